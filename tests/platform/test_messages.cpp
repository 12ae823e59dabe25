/*
 * Brings up the real message boxes and checks that each shows its text as typed under the right
 * icon, and that ask returns true on Yes. A box blocks the call that opens it, so a timer queued
 * beforehand reads and answers it from within its event loop.
 */
#include "platform/Services.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class MessagesTest : public QObject {
    Q_OBJECT
private slots:
    void showsTextsAsTyped_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("inform") << 0 << int(QMessageBox::Information);
        QTest::newRow("error") << 1 << int(QMessageBox::Critical);
        QTest::newRow("ask") << 2 << int(QMessageBox::Question);
    }

    void showsTextsAsTyped()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        services::setMessages(nullptr);
        // A label that took this as rich text would show Tom in bold and lose the tags.
        const QString text = QStringLiteral("你确定要删除‘<b>Tom</b>’的用户吗？");
        // Read the box as a screen reader would, then answer it.
        QString shown;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        const QMessageBox::StandardButton button = kind == 2 ? QMessageBox::Yes : QMessageBox::Ok;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // This is the object name Qt gives to the text label inside a QMessageBox.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            shown = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
            shownIcon = box->icon();
            box->button(button)->click();
        });
        bool answer = false;
        if (kind == 0)
            services::inform(nullptr, text);
        else if (kind == 1)
            services::showError(nullptr, text);
        else
            answer = services::ask(nullptr, text);
        QCOMPARE(shown, text);
        QCOMPARE(int(shownIcon), icon);
        // For the first two kinds answer keeps its initial false.
        QCOMPARE(answer, kind == 2);
    }
};

QTEST_MAIN(MessagesTest)
#include "test_messages.moc"
