// Where the record-list and document patterns let one member window differ from the others, in
// a hook of its own file: each window driven as a person drives it, one row per window.
#include "TestSupport.h"
#include "forms/RecordListWindow.h"
#include "masterdata/CustomerWindow.h"
#include "masterdata/GoodsWindow.h"
#include "masterdata/SupplierWindow.h"
#include "platform/Grid.h"
#include "platform/WindowNames.h"
#include "purchasing/PurchaseWindow.h"
#include "purchasing/SupplierPaymentWindow.h"
#include "purchasing/SupplierReturnWindow.h"
#include "sales/CustomerReceiptWindow.h"
#include "sales/CustomerReturnWindow.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>
#include <memory>

using namespace records;
using namespace tables;
using namespace ui;

namespace {

// Builds the window a data row names and hands it over as its base type, so that one test body can
// drive them all. The caller owns it. Call it after openShop(): the tests select row 1 straight
// after opening, so the records must be stored by then.
std::unique_ptr<RecordListWindow> open(const QString& window)
{
    if (window == windowName::goods)
        return std::make_unique<GoodsWindow>();
    if (window == windowName::supplier)
        return std::make_unique<SupplierWindow>();
    if (window == windowName::customer)
        return std::make_unique<CustomerWindow>();
    if (window == windowName::purchase)
        return std::make_unique<PurchaseWindow>();
    if (window == windowName::supplierReturn)
        return std::make_unique<SupplierReturnWindow>();
    if (window == windowName::customerReturn)
        return std::make_unique<CustomerReturnWindow>();
    if (window == windowName::supplierPayment)
        return std::make_unique<SupplierPaymentWindow>();
    // The receipt window has no test of its own name: whatever matches nothing above ends here, so
    // a further window needs its branch before this line.
    return std::make_unique<CustomerReceiptWindow>();
}

// A goods item in stock, a supplier and a customer, and one record of today in each table.
void openShop()
{
    // The figures belong together: the documents below move 3 pieces of this item at its purchase
    // price of 12.5, which gives their amount of 37.5.
    addRecord(goods::table, {{goods::goodsCode, "SPMC001"}, {goods::goodsName, "螺钉"}, {goods::model, "M6"},
                             {goods::unit, "盒"}, {goods::purchasePrice, "12.5"}, {goods::category, "五金"}});
    addRecord(stock::table, {{stock::goodsCode, "SPMC001"}, {stock::quantity, "10"}});
    addRecord(suppliers::table, {{suppliers::code, "GHS001"}, {suppliers::supplierName, "湖光"},
                                 {suppliers::contact, "李四"}, {suppliers::payable, "100"}});
    addRecord(customers::table, {{customers::code, "KH001"}, {customers::category, "零售"},
                                 {customers::customerName, "张三"}, {customers::contact, "王五"}});
    changeRecord(cash::table, {}, {{cash::account, "5000"}});
    const QString today = day(2026, 12, 21);
    // The fields the three goods documents share. Each table gets its own copy with price, amount
    // and partner added, so the same code stands once in each table. The code carries the date,
    // 261221, and then 001.
    const Fields goodsDocument{{goodsDocument::code, "D261221001"}, {goodsDocument::date, today},
                               {goodsDocument::goodsCode, "SPMC001"}, {goodsDocument::goodsName, "螺钉"},
                               {goodsDocument::quantity, "3"}, {goodsDocument::category, "五金"}};
    Fields purchase = goodsDocument;
    purchase.insert({{purchases::price, "12.5"}, {purchases::amount, "37.5"}, {purchases::supplierCode, "GHS001"},
                     {purchases::supplierName, "湖光"}});
    addRecord(purchases::table, purchase);
    Fields supplierReturn = goodsDocument;
    supplierReturn.insert({{supplierReturns::price, "12.5"}, {supplierReturns::amount, "37.5"},
                           {supplierReturns::supplierCode, "GHS001"}, {supplierReturns::supplierName, "湖光"}});
    addRecord(supplierReturns::table, supplierReturn);
    Fields customerReturn = goodsDocument;
    // A customer return names its customer as category and name joined, "零售：张三", from the two
    // fields of the customer stored above.
    customerReturn.insert({{customerReturns::price, "12.5"}, {customerReturns::amount, "37.5"},
                           {customerReturns::customerCode, "KH001"}, {customerReturns::customerName, "零售：张三"}});
    addRecord(customerReturns::table, customerReturn);
    // Payment and receipt are of the other item, so the name field holds a free text such as "电费"
    // and no partner code is stored.
    addRecord(payments::table, {{payments::code, "FK261221001"}, {payments::date, today},
                                {payments::item, payments::otherItem}, {payments::supplierName, "电费"},
                                {payments::paid, "40"}});
    addRecord(receipts::table, {{receipts::code, "SK261221001"}, {receipts::date, today},
                                {receipts::item, receipts::otherItem}, {receipts::customerName, "房租"},
                                {receipts::received, "40"}});
}

// The list row 1 selected and "修改" pressed.
void modifyFirstRow(RecordListWindow& window)
{
    // Row 0 is the heading, so row 1 is the first record. It must be selected before the press, as
    // a modify starts from the selected row.
    window.grid()->setCursorRow(1);
    press(&window, "超级按钮2");
}

// One row per document window, for tests whose expectation can be worked out from the window's
// name alone. It adds to the test data table, so it must be called from a _data function.
void documentWindows()
{
    QTest::addColumn<QString>("window");
    for (const QString& window : {windowName::purchase, windowName::supplierReturn, windowName::customerReturn,
                                  windowName::supplierPayment, windowName::customerReceipt})
        QTest::newRow(qPrintable(window)) << window;
}

} // namespace

// Each test seeds the shop, opens the window its row names and presses the same buttons in all of
// them; the differing outcome comes from the row or from the window's name. In these windows 超级按钮1
// adds, 超级按钮2 modifies, 超级按钮6 saves and 超级按钮7 cancels.
class MemberHooksTest : public QObject {
    Q_OBJECT
private slots:
    // A modify rewrites the document the form shows, also when the user took the selection away
    // meanwhile; the receipt window's rewrites the selected row's, and with none selected there is
    // nothing to rewrite.
    void aModifyRewritesTheShownDocumentTheReceiptWindowTheSelectedOne_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::newRow("进货入库") << windowName::purchase << purchases::table << "编辑框6" << purchases::quantity << "7";
        QTest::newRow("退货") << windowName::supplierReturn << supplierReturns::table << "编辑框6"
                            << supplierReturns::quantity << "7";
        QTest::newRow("客户退货") << windowName::customerReturn << customerReturns::table << "编辑框6"
                              << customerReturns::quantity << "7";
        QTest::newRow("增加付款") << windowName::supplierPayment << payments::table << "编辑框6" << payments::paid << "7";
        // 40 is the amount openShop() stored: the save finds no selected row, so the 7 typed into
        // the box never reaches the table.
        QTest::newRow("增加收款") << windowName::customerReceipt << receipts::table << "编辑框6" << receipts::received
                              << "40";
    }
    void aModifyRewritesTheShownDocumentTheReceiptWindowTheSelectedOne()
    {
        QFETCH(QString, window);
        QFETCH(QString, table);
        QFETCH(QString, boxName);
        QFETCH(QString, field);
        QFETCH(QString, stored);
        TestWorld world;
        openShop();
        auto documents = open(window);
        modifyFirstRow(*documents);
        box(documents.get(), boxName)->setText("7");
        // Moving to the heading row takes the selection away between typing and saving. With row 1
        // still selected, the shown and the selected document would be the same and the windows
        // could not be told apart.
        documents->grid()->setCursorRow(0);
        press(documents.get(), "超级按钮6");
        // The empty condition is enough to find the document, since openShop() put a single one in
        // each of these tables.
        QCOMPARE(storedRecord(table, {}, {field}).value(field), stored);
        // A stored 7 means that the save went through and the form closed. The receipt window
        // keeps 40 and stays in edit mode, with the user's input still open.
        QCOMPARE(documents->inEditMode(), stored != "7");
    }

    // The price source of a return is chosen while adding; a supplier return's while modifying too.
    void thePriceSourceIsChosenWhileAddingASupplierReturnsWhileModifyingToo_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("whileModifying");
        QTest::newRow("退货") << windowName::supplierReturn << true;
        QTest::newRow("客户退货") << windowName::customerReturn << false;
    }
    void thePriceSourceIsChosenWhileAddingASupplierReturnsWhileModifyingToo()
    {
        QFETCH(QString, window);
        QFETCH(bool, whileModifying);
        TestWorld world;
        openShop();
        auto returns = open(window);
        auto* priceSource = child<QComboBox>(returns.get(), "组合框2");
        // While browsing the source is locked in both windows, so the enabled states below come
        // from the button pressed.
        QVERIFY(!priceSource->isEnabled());
        press(returns.get(), "超级按钮1");
        QVERIFY(priceSource->isEnabled());
        // The add is cancelled first, so that the modify starts from browsing and does not inherit
        // the box state of the add.
        press(returns.get(), "超级按钮7");
        modifyFirstRow(*returns);
        QCOMPARE(priceSource->isEnabled(), whileModifying);
    }

    // The search-mode list is closed while a document is added; it stays at hand while a purchase
    // or a customer return is modified.
    void theSearchStaysAtHandWhileAPurchaseOrACustomerReturnIsModified_data() { documentWindows(); }
    void theSearchStaysAtHandWhileAPurchaseOrACustomerReturnIsModified()
    {
        QFETCH(QString, window);
        TestWorld world;
        openShop();
        auto documents = open(window);
        // All five windows agree up to the cancel: open while browsing, closed while adding. They
        // part at the modify, where supplier returns, payments and receipts close the list too.
        QVERIFY(documents->modeList()->isEnabled());
        press(documents.get(), "超级按钮1");
        QVERIFY(!documents->modeList()->isEnabled());
        press(documents.get(), "超级按钮7");
        modifyFirstRow(*documents);
        QCOMPARE(documents->modeList()->isEnabled(),
                 window == windowName::purchase || window == windowName::customerReturn);
    }

    // "取消" empties the mode flag 标签9; the customer window's stays until the next "增加".
    void theCustomerWindowsModeFlagLastsUntilTheNextAdd_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("afterCancel");
        QTest::newRow("商品资料") << windowName::goods << "";
        QTest::newRow("供货商资料") << windowName::supplier << "";
        // After a cancelled modify the flag still reads "修改" here, so in the customer window the
        // flag alone does not prove that a modify is running.
        QTest::newRow("客户资料") << windowName::customer << "修改";
    }
    void theCustomerWindowsModeFlagLastsUntilTheNextAdd()
    {
        QFETCH(QString, window);
        QFETCH(QString, afterCancel);
        TestWorld world;
        openShop();
        auto records = open(window);
        auto* flag = child<QLabel>(records.get(), "标签9");
        modifyFirstRow(*records);
        QCOMPARE(flag->text(), QString("修改"));
        press(records.get(), "超级按钮7");
        QCOMPARE(flag->text(), afterCancel);
        // An add runs with an empty flag. For the customer window this press is what clears the
        // leftover "修改"; in the other two the flag is already empty.
        press(records.get(), "超级按钮1");
        QCOMPARE(flag->text(), QString());
    }
};

QTEST_MAIN(MemberHooksTest)
#include "test_member_hooks.moc"
