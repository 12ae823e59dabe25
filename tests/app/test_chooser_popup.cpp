/*
 * Checks the front/back chooser, the note popup and the two help page openers as a user would meet
 * them. Data-driven slots take their rows from the slot of the same name ending in _data, and
 * QFETCH reads each column by that name. A TestWorld replaces the modal loop with a handler that
 * works on the open dialog, and its desktop records the addresses opened. The popup gets its text
 * from small windows put in the window registry. Permission flags and the web site setting are
 * state outside the test object, so they are set before the code that reads them runs.
 */
#include "app/CurrentUser.h"
#include "app/FrontBackChooser.h"
#include "app/HelpPages.h"
#include "app/MainWindow.h"
#include "app/Permissions.h"
#include "forms/NotePopup.h"
#include "platform/Settings.h"
#include "platform/WindowRegistry.h"

#include "TestSupport.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Stands in for a document window: registered under its class name, with a note box.
class StandInDocument : public QWidget, public NoteSource {
public:
    // The note box is a member with its own initializer, so it already exists when this body fills
    // it. Registration comes last, so the window is found only once its note is in place. There is
    // no matching removal here: dropping a destroyed window is left to the registry.
    StandInDocument(const QString& className, const QString& note)
    {
        box->setPlainText(note);
        windowRegistry::add(this, className);
    }
    QString noteText() const override { return box->toPlainText(); }

private:
    QPlainTextEdit* box = new QPlainTextEdit(this);
};

// The lookup goes by object name, so the popup's box has to keep the name "备注" for these tests to
// reach it.
QPlainTextEdit* popupBox(NotePopup& popup) { return popup.findChild<QPlainTextEdit*>("备注"); }

} // namespace

class ChooserPopupTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as each plain test, so flags set by one row
    // never reach the next. The list needs an entry for each flag the tests index, such as 10 and
    // 11.
    void init() { forbiddenFlags = QList<bool>(29, false); }

    // Flags 10 (销售管理) and 11 (销售): either one forbidden disables "销售前台".
    void salesFrontFollowsSalesFlags_data()
    {
        QTest::addColumn<bool>("salesManagement");
        QTest::addColumn<bool>("sales");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both allowed") << false << false << true;
        QTest::newRow("销售管理 forbidden") << true << false << false;
        QTest::newRow("销售 forbidden") << false << true << false;
        QTest::newRow("both forbidden") << true << true << false;
    }
    void salesFrontFollowsSalesFlags()
    {
        QFETCH(bool, salesManagement);
        QFETCH(bool, sales);
        forbiddenFlags[flag::SalesManagement] = salesManagement;
        forbiddenFlags[flag::Sales] = sales;
        // Forbidden in each row while "后台管理" is still expected to be enabled: this flag must not
        // disable that button.
        forbiddenFlags[flag::SystemManagement] = true;
        FrontBackChooser chooser;
        QTEST(chooser.findChild<QPushButton*>("销售前台")->isEnabled(), "enabled");
        QVERIFY(chooser.findChild<QPushButton*>("后台管理")->isEnabled());
    }

    void chooserButtons_data()
    {
        QTest::addColumn<QString>("press"); // a button, or "close box"
        QTest::addColumn<int>("result");
        // Going to the back office and closing the dialog give the same result, so a caller cannot
        // tell them apart by it. Only "销售前台" accepts.
        QTest::newRow("后台管理") << "后台管理" << int(QDialog::Rejected);
        QTest::newRow("close box") << "close box" << int(QDialog::Rejected);
        QTest::newRow("销售前台") << "销售前台" << int(QDialog::Accepted);
    }
    void chooserButtons()
    {
        QFETCH(QString, press);
        TestWorld world;
        MainWindow main;
        // Stopped so that its timeout cannot run in the middle of this test.
        main.loginTimer()->stop();
        // Neither Rejected (0) nor Accepted (1), so a handler that is never called fails each row.
        int result = -1;
        // Plays the user's part while the dialog is open. It is shown first because QDialog turns
        // a close into a rejection only while it is visible.
        world.modal->handler = [&](QDialog* dialog) {
            dialog->show();
            if (press == "close box")
                dialog->close();
            else
                QTest::mouseClick(dialog->findChild<QPushButton*>(press), Qt::LeftButton);
            result = dialog->result();
            return result;
        };
        FrontBackChooser chooser(&main);
        QCOMPARE(chooser.windowTitle(), QString("前台后台"));
        services::openModal(&chooser);
        // The handler showed the dialog, so being hidden now proves that the press or the close
        // ended it, not just that a result was set.
        QVERIFY(!chooser.isVisible());
        QTEST(result, "result");
    }

    void popupShowsItsOpenersNoteOrTheFirstLoaded_data()
    {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("opener");  // the loaded window it is opened from; none: ""
        QTest::addColumn<QString>("shown");
        // The loading order runs against the expected choice: supplier returns are registered
        // first, yet receipts are shown. The popup must therefore follow its own ranking, not the
        // order of registration.
        QTest::newRow("receipts first") << QStringList{"SupplierReturnWindow", "CustomerReceiptWindow"} << ""
                                        << "CustomerReceiptWindow";
        QTest::newRow("payments before purchases")
            << QStringList{"PurchaseWindow", "SupplierPaymentWindow"} << "" << "SupplierPaymentWindow";
        QTest::newRow("purchases before returns")
            << QStringList{"SupplierReturnWindow", "CustomerReturnWindow", "PurchaseWindow"} << "" << "PurchaseWindow";
        // An opener is named here, so this row does not settle how the two kinds of returns rank
        // against each other.
        QTest::newRow("customer returns") << QStringList{"SupplierReturnWindow", "CustomerReturnWindow"}
                                          << "CustomerReturnWindow" << "CustomerReturnWindow";
        QTest::newRow("supplier returns alone") << QStringList{"SupplierReturnWindow"} << "SupplierReturnWindow"
                                                << "SupplierReturnWindow";
        // The same two windows without an opener show payments, as in the row above; a served
        // opener goes ahead of the ranking.
        QTest::newRow("opened from purchases beside payments")
            << QStringList{"PurchaseWindow", "SupplierPaymentWindow"} << "PurchaseWindow" << "PurchaseWindow";
        QTest::newRow("opened from supplier returns beside receipts")
            << QStringList{"SupplierReturnWindow", "CustomerReceiptWindow"} << "SupplierReturnWindow"
            << "SupplierReturnWindow";
        // The sales window is loaded and is the opener, but its note is not used: the popup falls
        // back on purchases. In the next row there is nothing to fall back on, so it stays empty.
        QTest::newRow("opened from a window it does not serve") << QStringList{"SalesWindow", "PurchaseWindow"}
                                                                << "SalesWindow" << "PurchaseWindow";
        QTest::newRow("another window only") << QStringList{"SalesWindow"} << "SalesWindow" << "";
        QTest::newRow("none") << QStringList{} << "" << "";
    }
    void popupShowsItsOpenersNoteOrTheFirstLoaded()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QString, opener);
        QFETCH(QString, shown);
        // Declared before the popup, so destroyed after it. The popup may have one of these
        // windows as its parent, and a parent destroyed first would delete a popup that lives on
        // the stack.
        std::vector<std::unique_ptr<StandInDocument>> windows;
        QWidget* from = nullptr;
        for (const QString& name : loaded) {
            // The name at the start shows which window was read. The mixed line ends come back as
            // plain "\n", and the blank line before the last one must survive.
            windows.push_back(std::make_unique<StandInDocument>(name, name + " 第一行\n第二行\r\n\n末行"));
            if (name == opener)
                from = windows.back().get();
        }
        NotePopup popup(from);
        QCOMPARE(popup.pos(), QPoint(700, 50));
        QVERIFY(popupBox(popup)->isReadOnly());
        // With no window to serve, the title stays empty as well as the text.
        if (shown.isEmpty()) {
            QCOMPARE(popup.windowTitle(), QString());
            QCOMPARE(popupBox(popup)->toPlainText(), QString());
        } else {
            QCOMPARE(popup.windowTitle(), QString("备注详细"));
            QCOMPARE(popupBox(popup)->toPlainText(), shown + " 第一行\n第二行\n\n末行");
        }
    }

    // A window that has been destroyed is no longer read.
    void popupSkipsClosedWindow()
    {
        auto receipts = std::make_unique<StandInDocument>("CustomerReceiptWindow", "收款备注");
        StandInDocument purchases("PurchaseWindow", "进货备注");
        // Destroying the widget is all that is done to unload it, so the popup has to pass over it
        // without any explicit removal from the registry.
        receipts.reset();
        NotePopup popup;
        QCOMPARE(popupBox(popup)->toPlainText(), QString("进货备注"));
    }

    void openNotePopupIsModal()
    {
        TestWorld world;
        StandInDocument payments("SupplierPaymentWindow", "付款备注");
        QString seen;
        // The text is copied out while the popup is open. If the popup bypassed the modal service,
        // nothing would be copied and the last comparison would fail.
        world.modal->handler = [&](QDialog* dialog) {
            seen = dialog->findChild<QPlainTextEdit*>("备注")->toPlainText();
            return int(QDialog::Rejected);
        };
        openNotePopup(&payments);
        QCOMPARE(world.modal->opened, QStringList{"NotePopup"});
        QCOMPARE(seen, QString("付款备注"));
    }

    void helpPages_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("home");     // empty: nothing opened
        QTest::addColumn<QString>("tutorial");
        // The tutorial address is the configured one with the page name appended, so the setting
        // ends in a slash. The next row shows that a folder is kept.
        QTest::newRow("http") << "http://www.lanlu.example/" << "http://www.lanlu.example/"
                              << "http://www.lanlu.example/col.jsp?id=106";
        QTest::newRow("https with folder") << "https://lanlu.example/shop/" << "https://lanlu.example/shop/"
                                           << "https://lanlu.example/shop/col.jsp?id=106";
        QTest::newRow("not configured") << "" << "" << "";
        // From here on the setting is filled in but unusable: only http and https with a host may
        // be opened, and otherwise neither page is.
        QTest::newRow("no scheme") << "www.lanlu.example/" << "" << "";
        QTest::newRow("file") << "file:///etc/" << "" << "";
        QTest::newRow("script") << "javascript:alert(1)//" << "" << "";
        QTest::newRow("ftp") << "ftp://lanlu.example/" << "" << "";
        QTest::newRow("no host") << "http:///x/" << "" << "";
    }
    void helpPages()
    {
        QFETCH(QString, site);
        QFETCH(QString, home);
        QFETCH(QString, tutorial);
        TestWorld world;
        settings::setValue("webSiteAddress", site);
        openHomePage();
        openTutorialPage();
        QStringList expected;
        // Empty columns are dropped, so a refused site expects an empty list. The comparison also
        // fixes the order, home page before tutorial.
        for (const QString& address : {home, tutorial})
            if (!address.isEmpty())
                expected << address;
        QStringList opened;
        for (const QUrl& address : world.desktop->openedAddresses)
            opened << address.toString();
        QCOMPARE(opened, expected);
    }
};

QTEST_MAIN(ChooserPopupTest)
#include "test_chooser_popup.moc"
