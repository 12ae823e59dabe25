// On the shop counter's 1024×768 screen and on 1000×700 every control of every working window can
// be reached, scrolled into view where the window is narrower than its groups, and no box clips
// the text it shows; where the window is wide enough, nothing scrolls.
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// The groups, the boxes and the controls a user presses, as the window shows them now.
QList<QWidget*> controls(QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window)
            && (qobject_cast<QGroupBox*>(widget) || qobject_cast<QLineEdit*>(widget)
                || qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractButton*>(widget)
                || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
                || qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QTabBar*>(widget)))
            found.append(widget);
    return found;
}

QString described(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString rectText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3×%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The control scrolled into view where it lies in a scroll area, then its rectangle in the window
// cut by the window and every widget it lies in: whole when the user can reach all of it.
QString unreachable(QWidget* control, QWidget* window)
{
    for (QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up))
            area->ensureWidgetVisible(control, 0, 0);
    const QRect whole(control->mapTo(window, QPoint(0, 0)), control->size());
    QRect shown = whole & window->rect();
    for (QWidget* up = control->parentWidget(); up && up != window; up = up->parentWidget())
        shown &= QRect(up->mapTo(window, QPoint(0, 0)), up->size());
    if (shown == whole)
        return {};
    return described(control) + QStringLiteral(" at ") + rectText(whole) + QStringLiteral(" shows ") + rectText(shown);
}

// A box's size hint is 17 'x' wide plus its frame and margins; its text needs its own width, the
// cursor's pixel and those, and the height of the box's smallest size.
QString clipped(const QLineEdit* box)
{
    const QFontMetrics metrics = box->fontMetrics();
    const int margins = box->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    const QSize needed(metrics.horizontalAdvance(box->text()) + 1 + margins, box->minimumSizeHint().height());
    if (box->width() >= needed.width() && box->height() >= needed.height())
        return {};
    return described(box) + QStringLiteral(" \"") + box->text() + QStringLiteral("\" is ") + rectText(box->rect())
           + QStringLiteral(", needs ") + rectText(QRect(QPoint(), needed));
}

QStringList faults(QWidget* window)
{
    QStringList found;
    for (QWidget* control : controls(window))
        if (const QString fault = unreachable(control, window); !fault.isEmpty())
            found << fault;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisibleTo(window))
            if (const QString fault = clipped(box); !fault.isEmpty())
                found << fault;
    return found;
}

// The faults of every page of the window's tab controls in turn, or of the window as it is.
QStringList faultsOfEveryPage(QWidget* window, const QString& state)
{
    QStringList found;
    const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
    if (tabs.isEmpty())
        found = faults(window);
    for (QTabWidget* tab : tabs)
        for (int page = 0; page < tab->count(); ++page) {
            tab->setCurrentIndex(page);
            found << faults(window);
        }
    found.removeDuplicates();
    for (QString& fault : found)
        fault.prepend(state + QStringLiteral(": "));
    return found;
}

struct OpenedWindow {
    const char* item;  // the menu item that opens it
    QString name;
};

// The working windows, and the cash account, which opens as a dialog at its own size.
const OpenedWindow windows[] = {
    {"商品资料", windowName::goods},
    {"仓库资料", windowName::stock},
    {"供货商资料", windowName::supplier},
    {"客户资料", windowName::customer},
    {"现金账户", windowName::cashAccount},
    {"进货入库", windowName::purchase},
    {"退货", windowName::supplierReturn},
    {"增加付款", windowName::supplierPayment},
    {"客户退货", windowName::customerReturn},
    {"增加收款", windowName::customerReceipt},
    {"销售", windowName::sales},
    {"综合明细表", windowName::report},
};

void addRows(const QList<QSize>& screens, bool withDialog)
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("screen");
    for (const QSize screen : screens)
        for (const auto& [item, window] : windows)
            if (withDialog || window != windowName::cashAccount)
                QTest::addRow("%s %dx%d", item, screen.width(), screen.height())
                    << QString::fromUtf8(item) << window << screen;
}

// The main window on a screen of that size, as after a login.
void showOnScreen(MainWindow& main, const QSize& screen)
{
    actAsAdministrator(main);
    main.setWindowState(Qt::WindowNoState);
    main.resize(screen);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
}

} // namespace

class SmallScreensTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlCanBeReachedAndNoBoxClipsItsText_data() { addRows({{1000, 700}, {1024, 768}}, true); }
    // Embedded as the main window embeds it, in browse mode and, where it adds, after "增加".
    void everyControlCanBeReachedAndNoBoxClipsItsText()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        TestWorld world;
        world.clock->current = QDateTime(QDate(2027, 1, 2), QTime(9, 30));
        MainWindow main;
        showOnScreen(main, screen);
        QStringList found;
        world.modal->handler = [&](QDialog* dialog) {
            dialog->show();
            if (dialog->width() > screen.width() || dialog->height() > screen.height())
                found << QStringLiteral("the dialog is ") + rectText(dialog->rect());
            found << faultsOfEveryPage(dialog, QStringLiteral("browse"));
            return int(QDialog::Rejected);
        };
        main.menuAction(item)->trigger();
        if (QWidget* embedded = windowRegistry::find(window)) {
            QCOMPARE(embedded->parentWidget(), &main);
            QCoreApplication::processEvents();
            found << faultsOfEveryPage(embedded, QStringLiteral("browse"));
            auto* add = embedded->findChild<QAbstractButton*>(QStringLiteral("超级按钮1"));
            if (add && add->text() == QStringLiteral("增加") && add->isVisibleTo(embedded)) {
                add->click();
                QCoreApplication::processEvents();
                found << faultsOfEveryPage(embedded, QStringLiteral("add"));
            }
        } else {
            QCOMPARE(world.modal->opened, QStringList{window});
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Where the window is wide enough for its groups, nothing scrolls: the controls stand where
    // they stand without a scroll area.
    void aWideEnoughWindowDoesNotScroll_data() { addRows({{1366, 768}, {1920, 1080}}, false); }
    void aWideEnoughWindowDoesNotScroll()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QSize, screen);
        TestWorld world;
        MainWindow main;
        showOnScreen(main, screen);
        main.menuAction(item)->trigger();
        QWidget* embedded = windowRegistry::find(window);
        QVERIFY(embedded);
        QCoreApplication::processEvents();
        const auto* area = embedded->findChild<QScrollArea*>();
        QVERIFY(area);
        QCOMPARE(area->widget()->size(), QSize(screen.width(), area->viewport()->height()));
        QCOMPARE(area->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(area->verticalScrollBar()->maximum(), 0);
    }
};

QTEST_MAIN(SmallScreensTest)
#include "test_small_screens.moc"
