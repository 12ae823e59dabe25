/*
 * Checks the main window as the frame of the program: its menus and status parts at the start,
 * embedding and leaving working windows, resizing, closing, the tray and the help items. Embedding
 * a working window hides the menus and the status bar, and leaving it by returnToMain or close
 * brings them back and drops its entry in windowRegistry. Closing the main window backs up first,
 * then hides it if there is a notification area and deletes it if not. Deletions are deferred, so
 * the tests call flushDeletes before they look at a QPointer. Most tests build the window with
 * makeMainWindow, which stops the login timer.
 */
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "platform/Settings.h"
#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

namespace {
// A stand-in for an embedded window, registered under a working window's class name.
class StandInWindow : public WorkingWindow {
public:
    // One name serves as both arguments of WorkingWindow, and the tests later ask windowRegistry
    // for the window by that same name.
    explicit StandInWindow(const QString& name) : WorkingWindow(name, name) {}
};

// A new MainWindow has a running timer of 1 ms. It is stopped here so that it cannot fire in the
// middle of a test that lets events run.
std::unique_ptr<MainWindow> makeMainWindow()
{
    auto window = std::make_unique<MainWindow>();
    window->loginTimer()->stop();
    // Gives the tests a known size to start from, as the window otherwise begins maximized.
    window->resize(900, 600);
    return window;
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTitleMenusAndStatus()
    {
        TestWorld world;
        // Built directly and not by makeMainWindow, which would stop the timer and change the size
        // before they can be checked.
        MainWindow window;
        QCOMPARE(window.windowTitle(), QString("蓝麓商店管理系统"));
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QVERIFY(window.loginTimer()->isActive());
        QCOMPARE(window.loginTimer()->interval(), 1);
        QStringList shown;
        // The tray menu is hidden, as checked below, so only the visible actions are compared with
        // topMenuCaptions.
        for (QAction* action : window.menuBar()->actions())
            if (action->isVisible())
                shown << action->text();
        QCOMPARE(shown, MainWindow::topMenuCaptions);
        QVERIFY(!window.trayMenu()->menuAction()->isVisible());
        // Before a login the label has its two blanks in front. With a user they stand between the
        // label and the name, as in "用户名：  管理员".
        QCOMPARE(window.status()->partText(1), QString("  用户名："));
        QCOMPARE(window.status()->partText(2), QString("  操作员："));
        QVERIFY(window.usersTable().isOpen());
        for (const char* item : {"打开管理系统", "进入销售", "权限设置", "隐藏系统", "退出"})
            QVERIFY(!window.trayAction(item)->isEnabled());
        QVERIFY(!window.menuAction("备份数据")->isEnabled());
    }

    void everyMenuItemIsThere()
    {
        TestWorld world;
        auto window = makeMainWindow();
        QStringList items;
        // Puts the entries of all top menus into one flat list, with "-" for a separator, so an
        // item that is missing, added, moved or in the wrong menu order fails the comparison.
        for (const QString& caption : MainWindow::topMenuCaptions)
            for (QAction* action : window->topMenu(caption)->actions())
                items << (action->isSeparator() ? QString("-") : action->text());
        QCOMPARE(items, QStringList({"供货商资料", "客户资料", "-", "商品资料", "仓库资料", "-", "现金账户",
                                     "进货入库", "退货", "销售", "客户退货", "增加付款", "增加收款", "综合明细表",
                                     "员工资料", "操作员权限分配", "操作员个人设置", "-", "备份数据", "-",
                                     "用户注册", "-", "更换用户", "使用教程", "链接本站"}));
    }

    void embeddingHidesMenusUntilTheWindowIsLeft()
    {
        TestWorld world;
        auto window = makeMainWindow();
        // Set before the working window is built, because its own status parts are expected to
        // show the same text as soon as it exists.
        window->status()->setPartText(1, "用户名：  管理员");
        QPointer<StandInWindow> goods = new StandInWindow("GoodsWindow");
        QCOMPARE(goods->statusParts()->partText(1), QString("用户名：  管理员"));
        window->embedWorkingWindow(goods);
        QCOMPARE(goods->parentWidget(), window.get());
        QVERIFY(!window->menusShown());
        // The main window itself is never shown in this test, so isVisible would be false in any
        // case. isVisibleTo asks whether the bar would appear along with the window.
        QVERIFY(!window->status()->isVisibleTo(window.get()));
        // The working window takes the full width and 28 pixels less than the height, so a height
        // of 600 leaves 572.
        QCOMPARE(goods->size(), QSize(window->width(), window->height() - 28));

        goods->returnToMain();
        QVERIFY(window->menusShown());
        QVERIFY(window->status()->isVisibleTo(window.get()));
        // The registry entry goes at once, the object only with the deferred delete. A window of
        // the same name can therefore be loaded again without waiting.
        QVERIFY(!windowRegistry::isLoaded("GoodsWindow"));
        flushDeletes();
        QVERIFY(goods.isNull());

        QPointer<StandInWindow> stock = new StandInWindow("StockWindow");
        window->embedWorkingWindow(stock);
        // The window's close box has to have the same effect as returnToMain.
        QVERIFY(stock->close());
        QVERIFY(window->menusShown());
        flushDeletes();
        QVERIFY(stock.isNull());
    }

    // The menus come back as soon as one embedded window is left, even while another is still
    // loaded.
    void leavingEitherOfTwoWindowsShowsTheMenus()
    {
        TestWorld world;
        auto window = makeMainWindow();
        auto* goods = new StandInWindow("GoodsWindow");
        auto* sales = new StandInWindow("SalesWindow");
        window->embedWorkingWindow(goods);
        window->embedWorkingWindow(sales);
        sales->returnToMain();
        QVERIFY(window->menusShown());
        QVERIFY(windowRegistry::isLoaded("GoodsWindow"));
        // Embedding hides the menus again. Without this step they would still be shown from the
        // first half, and the last check would pass whatever goods->close() did.
        window->embedWorkingWindow(new StandInWindow("SalesWindow"));
        goods->close();
        QVERIFY(window->menusShown());
    }

    void resizeSetsPartWidthsAndWorkingWindowSizes()
    {
        TestWorld world;
        auto window = makeMainWindow();
        window->show();
        // The window starts maximized, and that state has to be cleared for the sizes set below to
        // count. It is shown first because Qt holds back resize events for a hidden widget.
        window->setWindowState(Qt::WindowNoState);
        window->resize(700, 500);
        // Part widths are fractions of the window width with the rest cut off: at 700 the parts 0,
        // 1 and 3 get 233, 140 and 200.
        QCOMPARE(window->status()->partWidth(0), 700 / 3);
        QCOMPARE(window->status()->partWidth(1), 700 / 5);
        QCOMPARE(window->status()->partWidth(3), int(700 / 3.5));
        auto* customers = new StandInWindow("CustomerWindow");
        auto* report = new StandInWindow("ComprehensiveReportWindow");
        window->embedWorkingWindow(customers);
        window->embedWorkingWindow(report);
        // Both working windows follow the new size, at 640 - 28 = 612 high, though the second was
        // embedded over the first. Part 2 gets a fifth of the width, 1000 / 5 = 200.
        window->resize(1000, 640);
        QCOMPARE(customers->size(), QSize(1000, 612));
        QCOMPARE(report->size(), QSize(1000, 612));
        QCOMPARE(window->status()->partWidth(2), 200);
    }

    void closingBacksUpSilentlyThenHidesToTheTrayOrEnds_data()
    {
        QTest::addColumn<bool>("trayAtStart");
        QTest::addColumn<bool>("trayAtClose");
        QTest::newRow("notification area") << true << true;
        QTest::newRow("no notification area") << false << false;
        // Shows that the notification area is looked up again on closing: relying on the answer
        // from the start would hide the window with no way back.
        QTest::newRow("notification area gone since the start") << true << false;
    }

    // Without a notification area a hidden program could not be reached again, and a user
    // without rights could not end it: the close box then ends it, as "退出" would.
    void closingBacksUpSilentlyThenHidesToTheTrayOrEnds()
    {
        QFETCH(bool, trayAtStart);
        QFETCH(bool, trayAtClose);
        TestWorld world;
        world.desktop->tray = trayAtStart;
        // Released from the unique_ptr because the window may delete itself on closing, and a
        // second owner would then delete it again.
        QPointer<MainWindow> window = makeMainWindow().release();
        window->show();
        QPointer<StandInWindow> goods = new StandInWindow("GoodsWindow");
        window->embedWorkingWindow(goods);
        world.desktop->tray = trayAtClose;
        window->close();
        // The backup is made in all three cases, whether the window then hides or ends.
        QVERIFY(QFile::exists(world.backupFolder() + "/db1.sqlite"));
        QVERIFY(world.messages->shown.isEmpty());
        flushDeletes();
        if (trayAtClose) {
            QVERIFY(window && window->isHidden());
            QVERIFY(windowRegistry::isLoaded("GoodsWindow"));
            // isHidden is true only for a widget that was itself hidden. The embedded window was
            // not, so it will reappear together with the main window.
            QVERIFY(!goods->isHidden());
            delete window;
        } else {
            QVERIFY(window.isNull());
            // The working window is a child of the main window and goes with it, and its entry in
            // the registry goes too.
            QVERIFY(goods.isNull());
            QVERIFY(!windowRegistry::isLoaded("GoodsWindow"));
        }
    }

    void changeUserBacksUpSilentlyBeforeTheLogin()
    {
        TestWorld world;
        writeFile(world.dataFolder() + "/文本文档.txt", "goods tree");
        auto window = makeMainWindow();
        // The item is disabled until someone logs in, and trigger() does nothing on a disabled
        // action.
        window->menuAction("更换用户")->setEnabled(true);
        bool copiedFirst = false;
        world.modal->handler = [&](QDialog* dialog) {
            // The handler runs while the dialog is open, so files found at this point were copied
            // before the login. A check after trigger() could not show the order.
            copiedFirst = dialog->objectName() == "LoginWindow"
                          && QFile::exists(world.backupFolder() + "/db1.sqlite")
                          && readFile(world.backupFolder() + "/文本文档.txt") == "goods tree";
            return int(QDialog::Accepted);
        };
        window->menuAction("更换用户")->trigger();
        QCOMPARE(world.modal->opened, QStringList({"LoginWindow"}));
        QVERIFY(copiedFirst);
        // "文本文档 (2).txt" is missing, yet nothing is said.
        QVERIFY(world.messages->shown.isEmpty());
    }

    void trayShowsAndHidesTheMainWindow()
    {
        TestWorld world;
        world.desktop->tray = true;
        auto window = makeMainWindow();
        // Tray items are disabled before a login as well, so the test enables them itself instead
        // of logging in.
        for (QAction* action : window->trayMenu()->actions())
            action->setEnabled(true);
        window->show();
        window->trayAction("隐藏系统")->trigger();
        QVERIFY(window->isHidden());
        // A double click is ignored; a single click, reported as Trigger, brings the window back.
        window->onTrayEvent(QSystemTrayIcon::DoubleClick);
        QVERIFY(window->isHidden());
        window->onTrayEvent(QSystemTrayIcon::Trigger);
        QVERIFY(window->isVisible());
        window->close();
        QVERIFY(window->isHidden());
        window->trayAction("打开管理系统")->trigger();
        QVERIFY(window->isVisible());
        // Opening from the tray restores the window maximized, whatever its size was before.
        QVERIFY(window->windowState() & Qt::WindowMaximized);
        // Hidden again to show that the permissions item brings up the main window as well as the
        // dialog.
        window->hide();
        window->trayAction("权限设置")->trigger();
        QVERIFY(window->isVisible());
        QCOMPARE(world.modal->opened, QStringList({"PermissionsWindow"}));
    }

    void exitEndsWithoutBackup()
    {
        TestWorld world;
        QPointer<MainWindow> window = new MainWindow;
        window->loginTimer()->stop();
        window->trayAction("退出")->setEnabled(true);
        window->trayAction("退出")->trigger();
        flushDeletes();
        QVERIFY(window.isNull());
        // Unlike closing the window, 退出 leaves no copy in the backup folder.
        QVERIFY(QDir(world.backupFolder()).isEmpty());
    }

    void helpItemsOpenTheMakersPages()
    {
        TestWorld world;
        settings::setValue("webSiteAddress", "https://shop.example/");
        auto window = makeMainWindow();
        actAsAdministrator(*window);
        window->menuAction("使用教程")->trigger();
        window->menuAction("链接本站")->trigger();
        // The tutorial address is the setting with a page and query put after it, the site link is
        // the setting alone. The setting's closing slash is what joins the two parts.
        QCOMPARE(world.desktop->openedAddresses,
                 QList<QUrl>({QUrl("https://shop.example/col.jsp?id=106"), QUrl("https://shop.example/")}));
    }

    void staffItemDoesNothing()
    {
        TestWorld world;
        auto window = makeMainWindow();
        window->menuAction("员工资料")->trigger();
        QVERIFY(world.messages->shown.isEmpty());
        QVERIFY(world.modal->opened.isEmpty());
        QVERIFY(window->menusShown());
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
