// The postings of the books, called as a window calls them but without one: the records stored
// before, the posting, and what it answers and leaves stored.
#include "TestWorld.h"
#include "ledger/Capital.h"
#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/SupplierGoods.h"
#include "ledger/SupplierPayments.h"
#include "ledger/Totals.h"

#include <QtTest>
#include <functional>

using namespace records;
using Kind = ledger::Result::Kind;

namespace {

struct Record {
    QString table;
    Fields fields;
};

// The fields of the first record of a table that matches where; "" names the first record.
struct Expected {
    QString table;
    QString keyField, key;
    Fields fields;
};

struct Case {
    const char* name;
    QList<Record> before;
    std::function<ledger::Result()> posting;
    Kind kind;
    QString text;
    // For a posting that is done; any other leaves every table as it was.
    QList<Expected> after;
    QMap<QString, int> countsAfter = {};  // table, records
};

const QString goods = QStringLiteral("商品资料表");
const QString stock = QStringLiteral("仓库资料表");
const QString cash = QStringLiteral("现金表");
const QString injections = QStringLiteral("现金账户表");
const QString suppliers = QStringLiteral("供货商资料表");
const QString customers = QStringLiteral("客户资料表");
const QString huge = QString(400, '9');

const ledger::GoodsStock screwdriver{"工具", "螺丝刀", "十字", "把", 5, 2};

ledger::GoodsStock withOpening(int quantity)
{
    ledger::GoodsStock entry = screwdriver;
    entry.initialQuantity = quantity;
    return entry;
}

Record goodsItem(int opening) { return {goods, {{"商品编码", "SPMC001"}, {"初始数量", QString::number(opening)}}}; }
Record stockRow(int quantity)
{
    return {stock, {{"商品编码", "SPMC001"}, {"商品名称", "旧名"}, {"库存数量", QString::number(quantity)}}};
}
Record cashTotals(const QString& injected, const QString& account)
{
    return {cash, {{"注入总额", injected}, {"折扣总额", "7"}, {"回扣总额", "8"}, {"账户总额", account}}};
}
Record injection(const QString& amount) { return {injections, {{"注入人", "张三"}, {"注入金额", amount}}}; }
Record supplier(const QString& opening, const QString& running)
{
    return {suppliers, {{"编码", "GHS001"}, {"初始应付款", opening}, {"应付款", running}}};
}

Expected stockOf(const QString& quantity, const QString& name = "螺丝刀")
{
    return {stock, "商品编码", "SPMC001", {{"库存数量", quantity}, {"商品名称", name}}};
}
Expected openingOf(const QString& quantity) { return {goods, "商品编码", "SPMC001", {{"初始数量", quantity}}}; }
Expected totals(const QString& injected, const QString& account)
{
    return {cash, "", "", {{"注入总额", injected}, {"折扣总额", "7"}, {"回扣总额", "8"}, {"账户总额", account}}};
}

const ledger::CapitalInjection fifty{46000, "李四", "220101199202022222", "人民币", "50", "开业资金"};

ledger::CapitalInjection injecting(const QString& amount)
{
    ledger::CapitalInjection entry = fifty;
    entry.amount = amount;
    return entry;
}

// Purchasing: receipts and returns of 3 at 12.5 of the goods SPMC001 from the supplier GHS001.
const QString receipts = QStringLiteral("进货入库表");
const QString returns = QStringLiteral("退货表");
const QString payments = QStringLiteral("增加付款表");
constexpr double day = 46377;  // 2026-12-21

Record goodsDocument(const QString& table, int quantity, const QString& amount, const QString& goodsCode = "SPMC001")
{
    const bool receipt = table == receipts;
    return {table, {{"编码", receipt ? "JH261221001" : "TH261221001"}, {"商品编码", goodsCode}, {"供货商编码", "GHS001"},
                    {receipt ? "进货单价" : "退货单价", "12.5"}, {"数量", QString::number(quantity)},
                    {receipt ? "应付款" : "应退款", amount}, {"规格型号", "十字"}}};
}
Record receipt(int quantity, const QString& amount) { return goodsDocument(receipts, quantity, amount); }
Record supplierReturn(int quantity, const QString& amount) { return goodsDocument(returns, quantity, amount); }
Record stockRowOf(const QString& goodsCode, int quantity)
{
    return {stock, {{"商品编码", goodsCode}, {"规格型号", "十字"}, {"库存数量", QString::number(quantity)}}};
}
Record supplierOwed(const QString& code, const QString& running)
{
    return {suppliers, {{"编码", code}, {"应付款", running}}};
}
Record cashAccount(const QString& account, const QString& rebate)
{
    return {cash, {{"注入总额", "9"}, {"折扣总额", "7"}, {"回扣总额", rebate}, {"账户总额", account}}};
}
Record payment(const QString& item, const QString& supplierCode, const QString& paid, const QString& rebate)
{
    return {payments, {{"编码", "FK261221001"}, {"付款项目", item}, {"供货商编码", supplierCode}, {"实付款", paid},
                       {"回扣", rebate}}};
}

ledger::SupplierGoodsEntry goodsEntry(int quantity, const QString& amount, const QString& prefix = "JH")
{
    ledger::SupplierGoodsEntry entry;
    entry.code = {prefix, QDate(2026, 12, 21), 2};
    entry.goodsCode = "SPMC001";
    entry.supplierCode = "GHS001";
    entry.date = day;
    entry.goodsName = "螺丝刀";
    entry.model = "十字";
    entry.unit = "把";
    entry.price = "12.5";
    entry.quantity = quantity;
    entry.amount = amount;
    entry.supplierName = "湖光";
    entry.category = "工具";
    entry.note = "首批";
    entry.operatorText = "用户名：  老王";
    return entry;
}
ledger::SupplierGoodsEntry goodsEntryOf(const QString& goodsCode, const QString& supplierCode, int quantity,
                                        const QString& amount)
{
    ledger::SupplierGoodsEntry entry = goodsEntry(quantity, amount);
    entry.goodsCode = goodsCode;
    entry.supplierCode = supplierCode;
    return entry;
}

ledger::SupplierPaymentEntry paymentEntry(const QString& item, const QString& supplierCode, const QString& paid,
                                          const QString& rebate)
{
    ledger::SupplierPaymentEntry entry;
    entry.code = {"FK", QDate(2026, 12, 21), 2};
    entry.supplierCode = supplierCode;
    entry.date = day;
    entry.item = item;
    entry.payeeName = "湖光";
    entry.contact = "张三";
    entry.payable = "1000";
    entry.paid = paid;
    entry.note = "货款";
    entry.rebate = rebate;
    entry.operatorText = "用户名：  老王";
    return entry;
}

Expected stockIs(const QString& quantity, const QString& goodsCode = "SPMC001")
{
    return {stock, "商品编码", goodsCode, {{"库存数量", quantity}}};
}
Expected payableIs(const QString& running, const QString& code = "GHS001")
{
    return {suppliers, "编码", code, {{"应付款", running}}};
}
Expected cashIs(const QString& account, const QString& rebate)
{
    return {cash, "", "", {{"注入总额", "9"}, {"折扣总额", "7"}, {"回扣总额", rebate}, {"账户总额", account}}};
}

// The store's first run makes the one 现金表 row; the cases bring their own.
void removeCashRow()
{
    StoreTable row;
    row.openStoreTable(cash);
    row.moveFirst();
    QVERIFY(row.deleteCurrent());
}

const QList<Case>& cases()
{
    using namespace ledger;
    static const QList<Case> all = {
        // The goods item's stock row: stored id 1 is the goods item of the case.
        {"a new goods item gets its stock row", {goodsItem(0)}, [] { return openGoodsStock(1, screwdriver); },
         Kind::Done, {}, {openingOf("5"), stockOf("5"), {stock, "商品编码", "SPMC001", {{"最低库存", "2"}, {"类别", "工具"}}}},
         {{stock, 1}}},
        {"a stock row left by a deleted item stays", {goodsItem(0), stockRow(3)},
         [] { return openGoodsStock(1, screwdriver); }, Kind::Done, {}, {openingOf("5"), stockOf("3", "旧名")},
         {{stock, 1}}},
        {"a higher opening quantity raises the stock", {goodsItem(5), stockRow(7)},
         [] { return changeGoodsStock(1, withOpening(8)); }, Kind::Done, {}, {openingOf("8"), stockOf("10")}},
        {"a lower one takes it below zero", {goodsItem(5), stockRow(7)},
         [] { return changeGoodsStock(1, withOpening(-5)); }, Kind::Done, {}, {openingOf("-5"), stockOf("-3")}},
        {"without a stock row none is made",
         {goodsItem(5)}, [] { return changeGoodsStock(1, withOpening(8)); },
         Kind::Done, {}, {openingOf("8")}, {{stock, 0}}},
        {"a stock beyond 32 bits is refused", {goodsItem(5), stockRow(2147483000)},
         [] { return changeGoodsStock(1, withOpening(1000)); }, Kind::Refused, "库存数量超出范围", {}},
        {"a goods item that is gone",
         {goodsItem(5), stockRow(7)}, [] { return changeGoodsStock(2, withOpening(8)); },
         Kind::Missing, {}, {}},
        {"nothing in stock may be deleted",
         {stockRow(0)}, [] { return checkGoodsDeletion("SPMC001"); }, Kind::Done,
         {}, {}},
        {"less than nothing may be deleted",
         {stockRow(-3)}, [] { return checkGoodsDeletion("SPMC001"); }, Kind::Done,
         {}, {}},
        {"one in stock may not", {stockRow(1)}, [] { return checkGoodsDeletion("SPMC001"); }, Kind::Refused,
         "仓库中有数据不能删除", {}},
        {"without a stock row nothing is deleted",
         {goodsItem(0)}, [] { return checkGoodsDeletion("SPMC001"); },
         Kind::Missing, {}, {}},

        // Capital paid in and drawn out.
        {"an injection raises both totals", {cashTotals("100", "300")}, [] { return injectCapital(fifty); },
         Kind::Done, {},
         {totals("150", "350"),
          {injections, "", "", {{"日期", "2025-12-09"}, {"注入人", "李四"}, {"注入金额", "50"}, {"备注", "开业资金"}}}},
         {{injections, 1}}},
        {"cents add exactly",
         {cashTotals("0.1", "0.2")}, [] { return injectCapital(injecting("0.2")); }, Kind::Done,
         {}, {totals("0.3", "0.4")}},
        {"a total reaching 1e15 fails", {cashTotals("999999999999990", "0")},
         [] { return injectCapital(injecting("10")); }, Kind::Failed, {}, {}},
        {"an amount too large to read fails", {cashTotals("100", "300")},
         [] { return injectCapital(injecting(huge)); }, Kind::Failed, {}, {}},
        {"a stored total too large to read is not taken for 0", {cashTotals("100", huge)},
         [] { return injectCapital(fifty); }, Kind::Failed, {}, {}},
        {"without a cash row nothing is injected",
         {}, [] { return injectCapital(fifty); }, Kind::Failed, {}, {}},
        {"a withdrawal takes the stored amount off", {cashTotals("150", "350"), injection("50")},
         [] { return withdrawCapital(1); }, Kind::Done, {}, {totals("100", "300")}, {{injections, 0}}},
        {"a withdrawn injection that is gone", {cashTotals("150", "350"), injection("50")},
         [] { return withdrawCapital(2); }, Kind::Missing, {}, {}},
        {"without a cash row nothing is withdrawn", {injection("50")}, [] { return withdrawCapital(1); },
         Kind::Failed, {}, {}},

        // Suppliers and customers.
        {"a new supplier owes nothing", {{suppliers, {{"编码", "GHS001"}}}},
         [] { return openPartnerBalance(supplierAccount(), 1); }, Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "0"}}}}},
        {"a new customer owes nothing", {{customers, {{"编码", "KH001"}}}},
         [] { return openPartnerBalance(customerAccount(), 1); }, Kind::Done, {},
         {{customers, "编码", "KH001", {{"应收款", "0"}}}}},
        {"a settled supplier may be deleted", {supplier("200", "-200")},
         [] { return checkPartnerDeletion(supplierAccount(), "GHS001"); }, Kind::Done, {}, {}},
        {"a supplier owed money may not", {supplier("", "0.5")},
         [] { return checkPartnerDeletion(supplierAccount(), "GHS001"); }, Kind::Refused, "应付款有数据不能删除", {}},
        {"an opening too large to read is no zero", {supplier(huge, "0")},
         [] { return checkPartnerDeletion(supplierAccount(), "GHS001"); }, Kind::Refused, "应付款有数据不能删除", {}},
        {"a customer who owes may not", {{customers, {{"编码", "KH001"}, {"初始应收款", "100"}}}},
         [] { return checkPartnerDeletion(customerAccount(), "KH001"); }, Kind::Refused, "应收款有数据不能删除", {}},
        {"a supplier that is gone", {supplier("", "0")},
         [] { return checkPartnerDeletion(supplierAccount(), "GHS002"); }, Kind::Missing, {}, {}},
        {"a document moves the running balance alone", {supplier("100", "30")},
         [] { return post([] { QVERIFY(moveRunningBalance(supplierAccount(), "GHS001", -12.5)); }); }, Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "17.5"}, {"初始应付款", "100"}}}}},
        {"a partner no longer stored takes nothing", {supplier("100", "30")},
         [] { return post([] { QVERIFY(!moveRunningBalance(supplierAccount(), "GHS002", 5)); }); }, Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "30"}}}}},
        {"a balance leaving the range fails", {{customers, {{"编码", "KH001"}, {"应收款", "999999999999999"}}}},
         [] { return post([] { moveRunningBalance(customerAccount(), "KH001", 1); }); }, Kind::Failed, {}, {}},

        // The cash totals that documents move.
        {"each cash total moves by its own change", {cashTotals("100", "300")},
         [] { return post([] { moveCashTotals({0, 2.5, -1, 0.1}); }); }, Kind::Done, {},
         {{cash, "", "", {{"注入总额", "100"}, {"折扣总额", "9.5"}, {"回扣总额", "7"}, {"账户总额", "300.1"}}}}},
        {"without a cash row the totals cannot move",
         {}, [] { return post([] { moveCashTotals({0, 0, 0, 5}); }); },
         Kind::Failed, {}, {}},

        // Receipts: stock and payable rise by the receipt and move by the change of a modify.
        {"a receipt raises stock and payable", {stockRowOf("SPMC001", 10), supplier("50", "100")},
         [] { return addPurchase(goodsEntry(3, "37.5")); }, Kind::Done, {},
         {stockIs("13"), {suppliers, "编码", "GHS001", {{"应付款", "137.5"}, {"初始应付款", "50"}}},
          {receipts, "编码", "JH261221002",
           {{"商品编码", "SPMC001"}, {"供货商编码", "GHS001"}, {"日期", "2026-12-21"}, {"商品名称", "螺丝刀"},
            {"规格型号", "十字"}, {"单位", "把"}, {"进货单价", "12.5"}, {"数量", "3"}, {"应付款", "37.5"},
            {"供货商名称", "湖光"}, {"类别", "工具"}, {"备注", "首批"}, {"操作员", "用户名：  老王"}}}},
         {{receipts, 1}}},
        {"a receipt of nothing moves no stock", {stockRowOf("SPMC001", 10), supplierOwed("GHS001", "100")},
         [] { return addPurchase(goodsEntry(0, "0")); }, Kind::Done, {}, {stockIs("10"), payableIs("100")},
         {{receipts, 1}}},
        {"a code stored meanwhile gives way to the next free one",
         {{receipts, {{"编码", "JH261221002"}}}, {receipts, {{"编码", "JH261221003"}}}},
         [] { return addPurchase(goodsEntry(0, "0")); }, Kind::Done, {},
         {{receipts, "编码", "JH261221004", {{"数量", "0"}}}}, {{receipts, 3}}},
        {"a receipt without stock row or supplier is stored alone", {},
         [] { return addPurchase(goodsEntry(3, "37.5")); }, Kind::Done, {}, {}, {{receipts, 1}, {stock, 0}}},
        {"a receipt beyond 32 bits of stock is refused",
         {stockRowOf("SPMC001", 2147483647), supplierOwed("GHS001", "0")},
         [] { return addPurchase(goodsEntry(1, "12.5")); }, Kind::Refused, "库存数量超出范围", {}},
        {"a receipt modified to 5 moves both by the change",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "137.5"), receipt(3, "37.5")},
         [] { return modifyPurchase(1, goodsEntry(5, "62.5")); }, Kind::Done, {},
         {stockIs("15"), payableIs("162.5"),
          {receipts, "", "", {{"编码", "JH261221001"}, {"数量", "5"}, {"应付款", "62.5"}, {"备注", "首批"}}}}},
        {"a receipt modified to other goods moves both items",
         {stockRowOf("SPMC001", 13), stockRowOf("SPMC002", 1), supplierOwed("GHS001", "137.5"), receipt(3, "37.5")},
         [] { return modifyPurchase(1, goodsEntryOf("SPMC002", "GHS001", 5, "62.5")); }, Kind::Done, {},
         {stockIs("10"), stockIs("6", "SPMC002"), payableIs("162.5")}},
        {"a receipt modified to another supplier moves both payables",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "137.5"), supplierOwed("GHS002", "0"), receipt(3, "37.5")},
         [] { return modifyPurchase(1, goodsEntryOf("SPMC001", "GHS002", 3, "37.5")); }, Kind::Done, {},
         {stockIs("13"), payableIs("100"), payableIs("37.5", "GHS002")}},
        {"a receipt modified without its stock row changes the payable",
         {supplierOwed("GHS001", "137.5"), receipt(3, "37.5")},
         [] { return modifyPurchase(1, goodsEntry(5, "62.5")); }, Kind::Done, {}, {payableIs("162.5")}, {{stock, 0}}},
        {"a receipt whose supplier is gone is not modified", {stockRowOf("SPMC001", 13), receipt(3, "37.5")},
         [] { return modifyPurchase(1, goodsEntry(5, "62.5")); }, Kind::Missing, {}, {}},
        {"a receipt that is gone is not modified",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "137.5"), receipt(3, "37.5")},
         [] { return modifyPurchase(2, goodsEntry(5, "62.5")); }, Kind::Missing, {}, {}},
        {"a deleted receipt takes both back",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "37.5"), receipt(3, "37.5")},
         [] { return removePurchase(1); }, Kind::Done, {}, {stockIs("10"), payableIs("0")}, {{receipts, 0}}},
        {"a receipt deleted after sales leaves the stock below zero",
         {stockRowOf("SPMC001", 1), supplierOwed("GHS001", "37.5"), receipt(3, "37.5")},
         [] { return removePurchase(1); }, Kind::Done, {}, {stockIs("-2"), payableIs("0")}, {{receipts, 0}}},
        {"a receipt is deleted within 1e-7 of a zero payable",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "37.49999999"), receipt(3, "37.5")},
         [] { return removePurchase(1); }, Kind::Done, {}, {payableIs("-0.0000000100000008274037")}, {{receipts, 0}}},
        {"a receipt is not deleted below a zero payable",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "30"), receipt(3, "37.5")},
         [] { return removePurchase(1); }, Kind::Refused, "此数据不能删除", {}},
        {"a receipt whose supplier is gone is not deleted", {stockRowOf("SPMC001", 13), receipt(3, "37.5")},
         [] { return removePurchase(1); }, Kind::Missing, {}, {}},
        {"a receipt that is gone is not deleted",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "37.5"), receipt(3, "37.5")},
         [] { return removePurchase(2); }, Kind::Missing, {}, {}},

        // Returns take stock and payable off; neither has a floor.
        {"a return takes stock and payable off", {stockRowOf("SPMC001", 10), supplierOwed("GHS001", "100")},
         [] { return addSupplierReturn(goodsEntry(3, "37.5", "TH")); }, Kind::Done, {},
         {stockIs("7"), payableIs("62.5"),
          {returns, "编码", "TH261221002", {{"退货单价", "12.5"}, {"数量", "3"}, {"应退款", "37.5"}, {"供货商编码", "GHS001"}}}},
         {{returns, 1}}},
        {"a return modified to 5 takes the change off",
         {stockRowOf("SPMC001", 7), supplierOwed("GHS001", "62.5"), supplierReturn(3, "37.5")},
         [] { return modifySupplierReturn(1, goodsEntry(5, "62.5")); }, Kind::Done, {},
         {stockIs("5"), payableIs("37.5")}},
        {"a deleted return gives both back",
         {stockRowOf("SPMC001", 5), supplierOwed("GHS001", "37.5"), supplierReturn(5, "62.5")},
         [] { return removeSupplierReturn(1); }, Kind::Done, {}, {stockIs("10"), payableIs("100")}, {{returns, 0}}},
        {"a return beyond the stock and the payable leaves both negative",
         {stockRowOf("SPMC001", 4), supplierOwed("GHS001", "10")},
         [] { return addSupplierReturn(goodsEntry(10, "125")); }, Kind::Done, {}, {stockIs("-6"), payableIs("-115")}},
        {"a return deleted after its goods changed 规格型号 gives the stock back",
         {{stock, {{"商品编码", "SPMC001"}, {"规格型号", "大号"}, {"库存数量", "5"}}}, supplierOwed("GHS001", "37.5"),
          supplierReturn(5, "62.5")},
         [] { return removeSupplierReturn(1); }, Kind::Done, {}, {stockIs("10"), payableIs("100")}},
        {"a return modified without its supplier moves the stock",
         {stockRowOf("SPMC001", 7), supplierReturn(3, "37.5")},
         [] { return modifySupplierReturn(1, goodsEntry(5, "62.5")); }, Kind::Done, {},
         {stockIs("5"), {returns, "", "", {{"数量", "5"}}}}},
        {"a return deleted without its supplier gives the stock back",
         {stockRowOf("SPMC001", 7), supplierReturn(3, "37.5")},
         [] { return removeSupplierReturn(1); }, Kind::Done, {}, {stockIs("10")}, {{returns, 0}}},
        {"a return modified at the top of the stock range moves by the change alone",
         {stockRowOf("SPMC001", 2147483647), supplierOwed("GHS001", "0"), supplierReturn(5, "62.5")},
         [] { return modifySupplierReturn(1, goodsEntry(6, "75")); }, Kind::Done, {},
         {stockIs("2147483646"), payableIs("-12.5")}},
        {"a return that is gone is not deleted", {stockRowOf("SPMC001", 7), supplierReturn(3, "37.5")},
         [] { return removeSupplierReturn(2); }, Kind::Missing, {}, {}},

        // Payments: the worked example, then the items and the missing cash row.
        {"a payment with a rebate", {supplierOwed("GHS001", "1000"), cashAccount("5000", "0")},
         [] { return addPayment(paymentEntry("供货商付款", "GHS001", "980", "20")); }, Kind::Done, {},
         {payableIs("0"), cashIs("4020", "20"),
          {payments, "编码", "FK261221002",
           {{"供货商编码", "GHS001"}, {"日期", "2026-12-21"}, {"付款项目", "供货商付款"}, {"供货商名称", "湖光"},
            {"联系人", "张三"}, {"应付款", "1000"}, {"实付款", "980"}, {"备注", "货款"}, {"回扣", "20"},
            {"操作员", "用户名：  老王"}}}},
         {{payments, 1}}},
        {"a payment modified to 500 without rebate",
         {supplierOwed("GHS001", "0"), cashAccount("4020", "20"), payment("供货商付款", "GHS001", "980", "20")},
         [] { return modifyPayment(1, paymentEntry("供货商付款", "GHS001", "500", "")); }, Kind::Done, {},
         {payableIs("500"), cashIs("4500", "0"),
          {payments, "", "", {{"实付款", "500"}, {"回扣", ""}, {"编码", "FK261221001"}}}}},
        {"a deleted payment gives everything back",
         {supplierOwed("GHS001", "500"), cashAccount("4500", "0"), payment("供货商付款", "GHS001", "500", "")},
         [] { return removePayment(1); }, Kind::Done, {}, {payableIs("1000"), cashIs("5000", "0")}, {{payments, 0}}},
        {"another payment touches no supplier and names none",
         {supplierOwed("GHS001", "1000"), cashAccount("5000", "0")},
         [] { return addPayment(paymentEntry("其他付款", "GHS001", "50", "")); }, Kind::Done, {},
         {payableIs("1000"), cashIs("4950", "0"), {payments, "", "", {{"供货商编码", ""}, {"付款项目", "其他付款"}}}}},
        {"a payment to a supplier no longer stored moves the cash", {cashAccount("5000", "0")},
         [] { return addPayment(paymentEntry("供货商付款", "GHS009", "50", "5")); }, Kind::Done, {}, {cashIs("4950", "5")}},
        {"a payment made another payment gives the supplier back in full",
         {supplierOwed("GHS001", "0"), cashAccount("4020", "20"), payment("供货商付款", "GHS001", "980", "20")},
         [] { return modifyPayment(1, paymentEntry("其他付款", "GHS001", "980", "20")); }, Kind::Done, {},
         {payableIs("1000"), cashIs("4020", "20"), {payments, "", "", {{"供货商编码", ""}}}}},
        {"another payment made a supplier payment posts it whole",
         {supplierOwed("GHS001", "1000"), cashAccount("4950", "0"), payment("其他付款", "", "50", "")},
         [] { return modifyPayment(1, paymentEntry("供货商付款", "GHS001", "50", "")); }, Kind::Done, {},
         {payableIs("950"), cashIs("4950", "0"), {payments, "", "", {{"供货商编码", "GHS001"}}}}},
        {"a payment moved to another supplier moves both payables",
         {supplierOwed("GHS001", "0"), supplierOwed("GHS002", "300"), cashAccount("4020", "20"),
          payment("供货商付款", "GHS001", "980", "20")},
         [] { return modifyPayment(1, paymentEntry("供货商付款", "GHS002", "100", "")); }, Kind::Done, {},
         {payableIs("1000"), payableIs("200", "GHS002"), cashIs("4900", "0"),
          {payments, "", "", {{"供货商编码", "GHS002"}}}}},
        {"a payment without a cash row is not stored", {supplierOwed("GHS001", "1000")},
         [] { return addPayment(paymentEntry("供货商付款", "GHS001", "980", "20")); }, Kind::Failed, {}, {}},
        {"a payment without a cash row is not deleted",
         {supplierOwed("GHS001", "0"), payment("供货商付款", "GHS001", "980", "20")},
         [] { return removePayment(1); }, Kind::Failed, {}, {}},
        {"a payment that is gone is not modified",
         {supplierOwed("GHS001", "0"), cashAccount("4020", "20"), payment("供货商付款", "GHS001", "980", "20")},
         [] { return modifyPayment(2, paymentEntry("供货商付款", "GHS001", "500", "")); }, Kind::Missing, {}, {}},
    };
    return all;
}

} // namespace

class LedgerTest : public QObject {
    Q_OBJECT
private slots:
    void postingsMoveWhatTheyStateAndNothingElse_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < cases().size(); ++index)
            QTest::newRow(cases().at(index).name) << index;
    }
    void postingsMoveWhatTheyStateAndNothingElse()
    {
        QFETCH(int, index);
        const Case& test = cases().at(index);
        TestWorld world;
        removeCashRow();
        for (const Record& record : test.before)
            addRecord(record.table, record.fields);
        const auto before = everything();

        const ledger::Result result = test.posting();
        QCOMPARE(result.kind, test.kind);
        QCOMPARE(result.text, test.text);
        if (test.kind != Kind::Done)
            QCOMPARE(everything(), before);
        for (const Expected& expected : test.after) {
            const Condition where = equalsCondition(expected.keyField, expected.key);
            QCOMPARE(storedRecord(expected.table, where, expected.fields.keys()), expected.fields);
        }
        for (auto count = test.countsAfter.begin(); count != test.countsAfter.end(); ++count)
            QCOMPARE(storedCount(count.key()), count.value());
        QVERIFY(world.messages->shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LedgerTest)
#include "test_ledger.moc"
