// The main window's menu items embed the document windows; "返回" gives the menus back. A window
// embedded last covers the ones below it, and one that is loaded is brought in front, not loaded again.
#include "AccountsTestSupport.h"
#include "app/MainWindow.h"
#include "forms/Picker.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "purchasing/PurchaseWindow.h"
#include "sales/SalesGlobals.h"
#include "sales/SalesWindow.h"
#include "store/Passwords.h"
#include "store/Tables.h"

#include <QPointer>
#include <QTreeView>
#include <QtTest>

namespace {

// A picker handler that notes the price column of the list before it chooses the first row.
std::function<int(QDialog*)> choosingFirstRowNoting(QStringList& prices)
{
    return [&prices](QDialog* dialog) {
        const QAbstractItemModel* list = static_cast<Picker*>(dialog)->list()->model();
        prices.clear();
        for (int row = 0; row < list->rowCount(); ++row)
            prices << list->index(row, 5).data().toString();
        return choosingRow(0)(dialog);
    };
}

// The embedded window that a click in the middle of the main window's working area reaches.
QWidget* windowInFront(MainWindow& main)
{
    QWidget* hit = main.childAt(main.width() / 2, (main.height() - 28) / 2);
    while (hit && hit->parentWidget() != &main)
        hit = hit->parentWidget();
    return hit;
}

QString counterStatus(QWidget* counter, int part) { return counter->findChild<StatusParts*>()->partText(part); }

} // namespace

class DocumentOpenersTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsEmbedTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("ready");  // the box that has the focus once shown; none: no check
        QTest::newRow("供货商资料") << "供货商资料" << windowName::supplier << "供货商资料" << "编辑框2";
        QTest::newRow("客户资料") << "客户资料" << windowName::customer << "客户资料" << "编辑框2";
        QTest::newRow("进货入库") << "进货入库" << windowName::purchase << "进货入库" << "编辑框6";
        QTest::newRow("退货") << "退货" << windowName::supplierReturn << "退货" << "编辑框6";
        QTest::newRow("增加付款") << "增加付款" << windowName::supplierPayment << "增加付款" << "";
        QTest::newRow("客户退货") << "客户退货" << windowName::customerReturn << "客户退货" << "编辑框6";
        QTest::newRow("增加收款") << "增加收款" << windowName::customerReceipt << "增加收款" << "";
    }
    void menuItemsEmbedTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QString, ready);
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        main.resize(1000, 700);
        main.show();
        main.status()->setPartText(1, "用户名：  管理员");
        main.menuAction(item)->trigger();
        QWidget* embedded = windowRegistry::find(window);
        QVERIFY(embedded);
        if (!ready.isEmpty())
            QCOMPARE(embedded->focusWidget(), ui::box(embedded, ready));
        QCOMPARE(embedded->parentWidget(), &main);
        QCOMPARE(embedded->windowTitle(), title);
        QCOMPARE(embedded->size(), QSize(1000, 672));
        QCOMPARE(embedded->findChild<StatusParts*>()->partText(1), QString("用户名：  管理员"));
        QVERIFY(!main.menusShown());
        ui::press(embedded, "超级按钮5");
        QVERIFY(main.menusShown());
        QVERIFY(!windowRegistry::isLoaded(window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tray embeds the counter beside an embedded purchase window: what each window opens
    // serves that window.
    void eachWindowSideBySideIsServedByWhatItOpens()
    {
        TestWorld world;
        namespace goods = tables::goods;
        records::addRecord(goods::table, {{goods::goodsCode, "SPMC001"}, {goods::goodsName, "螺钉"},
                                          {goods::category, "五金"}, {goods::model, "M6"}, {goods::unit, "盒"},
                                          {goods::purchasePrice, "12.5"}, {goods::retailPrice, "15"},
                                          {goods::wholesalePrice, "14"}});
        saleGoodsCode.clear();
        purchaseGoodsCode.clear();
        MainWindow main;
        actAsAdministrator(main);
        main.menuAction("进货入库")->trigger();
        main.trayAction("进入销售")->trigger();
        QWidget* purchases = windowRegistry::find(windowName::purchase);
        QWidget* counter = windowRegistry::find(windowName::sales);
        QVERIFY(purchases && counter);
        QCOMPARE(purchases->parentWidget(), &main);
        QCOMPARE(counter->parentWidget(), &main);

        world.modal->handler = choosingDays(QDate(2026, 12, 19), QDate(2026, 12, 21));
        ui::chooseItem(counter, "组合框1", "日期查找");
        QCOMPARE(ui::box(counter, "编辑框8")->text(), QString("2026-12-19 2026-12-21"));
        QCOMPARE(ui::box(purchases, "编辑框10")->text(), QString());
        world.modal->handler = choosingDays(QDate(2026, 12, 1), QDate(2026, 12, 20));
        ui::chooseItem(purchases, "组合框1", "日期查找");
        QCOMPARE(ui::box(purchases, "编辑框10")->text(), QString("2026-12-01 2026-12-20"));
        QCOMPARE(ui::box(counter, "编辑框8")->text(), QString("2026-12-19 2026-12-21"));

        world.modal->handler = choosingCategory("五金");
        ui::chooseItem(counter, "组合框1", "商品类别查找");
        QCOMPARE(ui::box(counter, "编辑框8")->text(), QString("五金"));
        QCOMPARE(ui::box(purchases, "编辑框10")->text(), QString("2026-12-01 2026-12-20"));

        // The counter's goods picker lists its retail prices and fills the counter.
        QStringList prices;
        world.modal->handler = choosingFirstRowNoting(prices);
        ui::press(counter, "超级按钮8");
        QCOMPARE(prices, QStringList({"15"}));
        QCOMPARE(saleGoodsCode, QString("SPMC001"));
        QCOMPARE(ui::box(counter, "编辑框2")->text(), QString("螺钉"));
        QCOMPARE(ui::box(counter, "编辑框5")->text(), QString("15"));
        QCOMPARE(purchaseGoodsCode, QString());
        QCOMPARE(ui::box(purchases, "编辑框2")->text(), QString());

        // The purchase window's lists purchase prices and fills the purchase window.
        ui::press(purchases, "超级按钮1");
        ui::press(purchases, "超级按钮8");
        QCOMPARE(prices, QStringList({"12.5"}));
        QCOMPARE(purchaseGoodsCode, QString("SPMC001"));
        QCOMPARE(ui::box(purchases, "编辑框2")->text(), QString("螺钉"));
        QCOMPARE(ui::box(purchases, "编辑框5")->text(), QString("12.5"));
        QCOMPARE(ui::box(counter, "编辑框5")->text(), QString("15"));
        QCOMPARE(world.messages->texts(), QStringList());
        QCOMPARE(world.modal->opened, QStringList({"DateRangeDialog", "DateRangeDialog", "GoodsCategoryDialog",
                                                   "GoodsPicker", "GoodsPicker"}));
    }

    // Where the counter has no control of its own, none of the purchase window below shows:
    // what is seen of the counter's area is the same with the purchase window hidden.
    void theWindowEmbeddedLastHidesTheOneBelowWhole()
    {
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        main.resize(1000, 700);
        main.show();
        main.menuAction("进货入库")->trigger();
        main.trayAction("进入销售")->trigger();
        QWidget* counter = windowRegistry::find(windowName::sales);
        QWidget* purchases = windowRegistry::find(windowName::purchase);
        QVERIFY(counter && purchases);
        // Painted once first, as the user sees it: an icon's first painting differs by a few pixels.
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCoreApplication::processEvents();
        const QImage seen = main.grab(counter->geometry()).toImage();
        purchases->hide();
        QCOMPARE(seen, main.grab(counter->geometry()).toImage());
    }

    // With the counter embedded, a purchase window over it and a goods window left (so the menus
    // show), each way to the counter brings that same counter in front, as the user filled it.
    void aLoadedCounterComesInFrontAndIsNotLoadedAgain_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("tray 进入销售") << "进入销售";
        QTest::newRow("menu 销售 after another window is left") << "销售";
        QTest::newRow("更换用户 then 销售前台") << "更换用户";
    }
    void aLoadedCounterComesInFrontAndIsNotLoadedAgain()
    {
        QFETCH(QString, way);
        TestWorld world;
        accounts::addUser("收银员", hashPassword("1234"), "小李");
        auto main = accounts::mainWindow();
        QVERIFY(accounts::logIn(world, tables::users::administrator, TestWorld::adminPassword));
        main->resize(1000, 700);
        main->show();
        main->menuAction("销售")->trigger();
        QPointer<QWidget> counter = windowRegistry::find(windowName::sales);
        ui::box(counter, "编辑框6")->setText("3");
        const QStringList operatorTexts = {counterStatus(counter, 1), counterStatus(counter, 2)};
        QCOMPARE(operatorTexts.first(), QString("用户名：  管理员"));
        main->menuAction("进货入库")->trigger();
        main->menuAction("商品资料")->trigger();
        ui::press(windowRegistry::find(windowName::goods), "超级按钮5");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(main->menusShown());
        QCOMPARE(windowInFront(*main), windowRegistry::find(windowName::purchase));

        if (way == "更换用户") {
            world.modal->handler = [](QDialog* dialog) {
                if (dialog->objectName() == "LoginWindow") {
                    accounts::type(dialog, "编辑框1", "收银员");
                    accounts::type(dialog, "编辑框2", "1234");
                    ui::press(dialog, "登录");
                } else if (dialog->objectName() == "FrontBackChooser") {
                    ui::press(dialog, "销售前台");
                }
                return dialog->result();
            };
            main->menuAction("更换用户")->trigger();
            QCOMPARE(world.modal->opened.mid(world.modal->opened.size() - 2),
                     QStringList({"LoginWindow", "FrontBackChooser"}));
            QCOMPARE(main->status()->partText(1), QString("用户名：  收银员"));
        } else if (way == "进入销售") {
            main->trayAction(way)->trigger();
        } else {
            main->menuAction(way)->trigger();
        }

        QVERIFY(counter);
        QCOMPARE(main->findChildren<SalesWindow*>(Qt::FindDirectChildrenOnly).size(), 1);
        QCOMPARE(windowRegistry::find(windowName::sales), counter.data());
        QCOMPARE(windowInFront(*main), counter.data());
        QCOMPARE(counter->geometry(), QRect(0, 0, 1000, 672));
        QVERIFY(!main->menusShown());
        QVERIFY(!main->status()->isVisibleTo(main.get()));
        QCOMPARE(ui::box(counter, "编辑框6")->text(), QString("3"));
        QCOMPARE(QStringList({counterStatus(counter, 1), counterStatus(counter, 2)}), operatorTexts);
    }
};

QTEST_MAIN(DocumentOpenersTest)
#include "test_document_openers.moc"
