// The main window's menu items embed the customer-return and customer-receipt windows; "返回"
// gives the menus back.
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"

#include <QtTest>

// Opens each window through the menu of a real MainWindow and leaves it by its own button, so that
// both directions of the handover are checked.
class CustomerDocumentOpenersTest : public QObject {
    Q_OBJECT
private slots:
    void menuItemsEmbedTheirWindows_data()
    {
        // The caption serves three times: as the row name, as the menu item to trigger and as the
        // title expected of the embedded window.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        QTest::newRow("客户退货") << "客户退货" << windowName::customerReturn;
        QTest::newRow("增加收款") << "增加收款" << windowName::customerReceipt;
    }
    void menuItemsEmbedTheirWindows()
    {
        QFETCH(QString, item);
        QFETCH(QString, window);
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        // Size and user text are set before the menu item is triggered, since the embedded window
        // is expected to have taken over both: the full width of 1000, a height of 672, which is
        // 28 less than the main window's 700, and the text of status part 1.
        main.resize(1000, 700);
        main.status()->setPartText(1, "用户名：  管理员");
        main.menuAction(item)->trigger();
        QWidget* embedded = windowRegistry::find(window);
        QVERIFY(embedded);
        QCOMPARE(embedded->parentWidget(), &main);
        QCOMPARE(embedded->windowTitle(), item);
        QCOMPARE(embedded->size(), QSize(1000, 672));
        QCOMPARE(embedded->findChild<StatusParts*>()->partText(1), QString("用户名：  管理员"));
        QVERIFY(!main.menusShown());
        ui::press(embedded, "超级按钮5");
        QVERIFY(main.menusShown());
        QVERIFY(!windowRegistry::isLoaded(window));
        // No event loop runs inside the test function, so pending deferred deletions are delivered
        // here, while main and world still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(CustomerDocumentOpenersTest)
#include "test_customer_document_openers.moc"
