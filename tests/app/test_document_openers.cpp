// The main window's menu items embed the document windows; "返回" gives the menus back.
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"

#include <QtTest>

// Runs one round trip per menu item: trigger it, find the window through the registry, compare it
// with the main window, then return to the menus.
class DocumentOpenersTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsEmbedTheirWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("进货入库") << "进货入库" << windowName::purchase << "进货入库";
        QTest::newRow("退货") << "退货" << windowName::supplierReturn << "退货";
        QTest::newRow("增加付款") << "增加付款" << windowName::supplierPayment << "增加付款";
        QTest::newRow("客户退货") << "客户退货" << windowName::customerReturn << "客户退货";
        QTest::newRow("增加收款") << "增加收款" << windowName::customerReceipt << "增加收款";
    }
    void menuItemsEmbedTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        QFETCH(QString, title);
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        main.resize(1000, 700);
        // Set before the item is triggered, so that the embedded window's own status bar can be
        // checked for the same user text.
        main.status()->setPartText(1, "用户名：  管理员");
        main.menuAction(item)->trigger();
        QWidget* embedded = windowRegistry::find(window);
        QVERIFY(embedded);
        QCOMPARE(embedded->parentWidget(), &main);
        QCOMPARE(embedded->windowTitle(), title);
        // The main window is 1000 by 700, so the embedded one takes the full width and leaves 28
        // pixels of height.
        QCOMPARE(embedded->size(), QSize(1000, 672));
        QCOMPARE(embedded->findChild<StatusParts*>()->partText(1), QString("用户名：  管理员"));
        QVERIFY(!main.menusShown());
        ui::press(embedded, "超级按钮5");
        QVERIFY(main.menusShown());
        // The name must be free as soon as the button is pressed, before any deferred deletion is
        // delivered.
        QVERIFY(!windowRegistry::isLoaded(window));
        // Delivers pending deleteLater calls now, while the main window and TestWorld still exist.
        // The embedded pointer must not be used after this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(DocumentOpenersTest)
#include "test_document_openers.moc"
