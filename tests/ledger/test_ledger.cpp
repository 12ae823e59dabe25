// The postings of the books, called as a window calls them but without one: the records stored
// before, the posting, and what it answers and leaves stored.
#include "TestWorld.h"
#include "ledger/Capital.h"
#include "ledger/CustomerReceipts.h"
#include "ledger/CustomerReturns.h"
#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/SupplierGoods.h"
#include "ledger/SupplierPayments.h"
#include "ledger/Totals.h"
#include "ledger/SaleCodes.h"
#include "ledger/SalesPostings.h"
#include "store/Schema.h"
#include "store/Store.h"

#include <QtTest>
#include <functional>

using namespace records;
using Kind = ledger::Result::Kind;

namespace {

// A row to store before the call. The fields are column names with their text, numbers included,
// and a column left out keeps whatever the table gives a new row.
struct Record {
    QString table;
    Fields fields;
};

} // namespace

// The macro specialises a Qt template and so has to stand at global scope, which is why the
// unnamed namespace is closed and opened again around it. Qt Test needs it to carry a
// QList<Record> as a data column for the code tests below.
Q_DECLARE_METATYPE(Record)

namespace {

// The fields of the first record of a table that matches where; "" names the first record.
struct Expected {
    QString table;
    QString keyField, key;
    Fields fields;
};

// One row of the big table: the records to store, the call, and what must come of it. The last two
// members have defaults, so a case may stop at after.
struct Case {
    const char* name;
    // Stored in the order written. The first row of a table gets the stored id 1 and the second 2,
    // and the postings name their records by those numbers.
    QList<Record> before;
    // Called only after the records are in place; the entries built inside it are made at that
    // moment, not when the list is.
    std::function<ledger::Result()> posting;
    Kind kind;
    // Compared for each outcome, so an empty text states that the posting gives no message: a case
    // that is Missing or Failed expects none, a Refused one its full wording.
    QString text;
    // For a posting that is done; any other leaves every table as it was.
    QList<Expected> after;
    // Counts catch what after cannot: a second row beside the expected one, or a row that should
    // be gone. 0 states an empty table, as after a deletion.
    QMap<QString, int> countsAfter = {};  // table, records
    // The text is put behind BEFORE in a trigger made for the case. It stands for a write that
    // fails in the middle of a posting, which must then undo the writes already made.
    QString refusedWrite = {};  // "INSERT ON 增加收款表": the store refuses every such write
};

const QString goods = QStringLiteral("商品资料表");
const QString stock = QStringLiteral("仓库资料表");
const QString cash = QStringLiteral("现金表");
const QString injections = QStringLiteral("现金账户表");
const QString suppliers = QStringLiteral("供货商资料表");
const QString customers = QStringLiteral("客户资料表");
// 400 nines are past the largest double, about 1.8e308, so the text looks like a number but has no
// finite value. Typed into an entry it is refused; found in a stored cash total it makes the
// posting fail, as taking it for 0 would overwrite the total.
const QString huge = QString(400, '9');

// Opening quantity 5 and minimum 2: the new stock row takes the first as 库存数量 and the second as
// 最低库存.
const ledger::GoodsStock screwdriver{"工具", "螺丝刀", "十字", "把", 5, 2};

// A changed opening quantity moves the stock by the difference, not to the new value. From 5 with
// 7 in stock, 8 gives 7 + 3 = 10 and -5 gives 7 - 10 = -3; with 2147483000 in stock, 1000 adds 995
// and passes 2147483647, so it is refused.
ledger::GoodsStock withOpening(int quantity)
{
    ledger::GoodsStock entry = screwdriver;
    entry.initialQuantity = quantity;
    return entry;
}

// The goods item as stored, whose 初始数量 the change is counted from. Being the first row of its
// table it has the id 1 that openGoodsStock and changeGoodsStock are given.
Record goodsItem(int opening) { return {goods, {{"商品编码", "SPMC001"}, {"初始数量", QString::number(opening)}}}; }
// The old name tells whether a posting wrote to the row: openGoodsStock finds the row there and
// leaves both 旧名 and its quantity, while changeGoodsStock renames it to 螺丝刀 as it moves the stock.
Record stockRow(int quantity)
{
    return {stock, {{"商品编码", "SPMC001"}, {"商品名称", "旧名"}, {"库存数量", QString::number(quantity)}}};
}
// 折扣总额 and 回扣总额 start at 7 and 8, not 0, so a posting that wrote to them by mistake would show. A
// capital posting moves the other two by the same amount: 100 and 300 become 150 and 350 when 50
// is paid in.
Record cashTotals(const QString& injected, const QString& account)
{
    return {cash, {{"注入总额", injected}, {"折扣总额", "7"}, {"回扣总额", "8"}, {"账户总额", account}}};
}
// A withdrawal names the stored injection and takes off the amount found in it; with 50 here,
// totals of 150 and 350 fall to 100 and 300 and the record goes.
Record injection(const QString& amount) { return {injections, {{"注入人", "张三"}, {"注入金额", amount}}}; }
// Deletion looks at the two balances together: 200 and -200 cancel and the supplier may go, while
// an empty opening with 0.5 running still leaves 0.5 and may not. An opening that cannot be read
// counts as a balance.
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
// 注入总额, 折扣总额, 回扣总额 and 账户总额, as stored before and after.
Fields cashFields(const QStringList& texts)
{
    return {{"注入总额", texts.at(0)}, {"折扣总额", texts.at(1)}, {"回扣总额", texts.at(2)}, {"账户总额", texts.at(3)}};
}
Record cashStored(const QStringList& texts) { return {cash, cashFields(texts)}; }
Expected cashNow(const QStringList& texts) { return {cash, "", "", cashFields(texts)}; }

const ledger::CapitalInjection fifty{46000, "李四", "220101199202022222", "人民币", "50", "开业资金"};

// Varies the amount alone. 0.2 on a total of 0.1 must read back as 0.3, though the two doubles add
// up to slightly more; 10 on 999999999999990 reaches 1e15, which is out of range, and the posting
// fails.
ledger::CapitalInjection injecting(const QString& amount)
{
    ledger::CapitalInjection entry = fifty;
    entry.amount = amount;
    return entry;
}

// Purchasing: receipts and returns of 3 at 12.5 of the goods SPMC001 from the supplier GHS001.
const QString purchaseReceipts = QStringLiteral("进货入库表");
const QString returns = QStringLiteral("退货表");
const QString payments = QStringLiteral("增加付款表");
constexpr double day = 46377;  // 2026-12-21

// One builder for two tables of the same shape. The table decides the code prefix and the two
// columns that differ: 进货单价 and 应付款 for a receipt, 退货单价 and 应退款 for a return. The amount is not
// computed here, so a caller has to pass quantity times 12.5.
Record goodsDocument(const QString& table, int quantity, const QString& amount, const QString& goodsCode = "SPMC001")
{
    const bool receipt = table == purchaseReceipts;
    return {table, {{"编码", receipt ? "JH261221001" : "TH261221001"}, {"商品编码", goodsCode}, {"供货商编码", "GHS001"},
                    {receipt ? "进货单价" : "退货单价", "12.5"}, {"数量", QString::number(quantity)},
                    {receipt ? "应付款" : "应退款", amount}, {"规格型号", "十字"}}};
}
// What a modify or a deletion has to undo. With 3 for 37.5 stored, changing to 5 for 62.5 moves
// the stock from 13 to 15 and the payable from 137.5 to 162.5. Deletion is refused if it takes the
// payable clearly below 0: 30 - 37.5 does, while 37.49999999 - 37.5 is within the 1e-7 allowed.
Record receipt(int quantity, const QString& amount) { return goodsDocument(purchaseReceipts, quantity, amount); }
// The signs are turned round: a stored return of 3 modified to 5 takes 2 more off the stock, from
// 7 to 5, and deleting one of 5 gives 5 back.
Record supplierReturn(int quantity, const QString& amount) { return goodsDocument(returns, quantity, amount); }
// 规格型号 is the one the stored documents bear, though a row is not found by it: one case stores the
// row as 大号 and the return of 十字 still gives its stock back.
Record stockRowOf(const QString& goodsCode, int quantity)
{
    return {stock, {{"商品编码", goodsCode}, {"规格型号", "十字"}, {"库存数量", QString::number(quantity)}}};
}
// Sets the running balance alone; 初始应付款 is left out, as documents do not move it. Where a case
// stores no supplier, modifying or deleting a receipt answers Missing, while a return goes on and
// moves just the stock.
Record supplierOwed(const QString& code, const QString& running)
{
    return {suppliers, {{"编码", code}, {"应付款", running}}};
}
// 注入总额 and 折扣总额 are fixed at 9 and 7, since a supplier payment moves neither. Paying 980 with a
// rebate of 20 takes 5000 to 4020, raises the rebate total from 0 to 20 and settles a payable of
// 1000.
Record cashAccount(const QString& account, const QString& rebate)
{
    return {cash, {{"注入总额", "9"}, {"折扣总额", "7"}, {"回扣总额", rebate}, {"账户总额", account}}};
}
// The net of a modify is this payment taken back and the new entry posted. 980 with 20 off changed
// to 500 gives a payable of 0 + 1000 - 500 = 500, an account of 4020 + 980 - 500 = 4500 and a
// rebate total of 20 - 20 = 0.
Record payment(const QString& item, const QString& supplierCode, const QString& paid, const QString& rebate)
{
    return {payments, {{"编码", "FK261221001"}, {"付款项目", item}, {"供货商编码", supplierCode}, {"实付款", paid},
                       {"回扣", rebate}}};
}

// The code offered is number 2, one after the number 1 of the stored documents. A new document
// takes it, or the next free one: with 002 and 003 stored it becomes 004. A modify keeps the
// stored code instead.
ledger::GoodsDocumentEntry goodsEntry(int quantity, const QString& amount, const QString& prefix = "JH")
{
    ledger::GoodsDocumentEntry entry;
    entry.code = {prefix, QDate(2026, 12, 21), 2};
    entry.goodsCode = "SPMC001";
    entry.partnerCode = "GHS001";
    entry.date = day;
    entry.goodsName = "螺丝刀";
    entry.model = "十字";
    entry.unit = "把";
    entry.price = "12.5";
    entry.quantity = quantity;
    entry.amount = amount;
    entry.partnerName = "湖光";
    entry.category = "工具";
    entry.note = "首批";
    entry.operatorText = "用户名：  老王";
    return entry;
}
// Names the goods or partner of a modify that moves a document elsewhere. 3 of SPMC001 changed to
// 5 of SPMC002 brings the first from 13 to 10 and the second from 1 to 6; a change of supplier
// alone brings GHS001 from 137.5 to 100 and GHS002 from 0 to 37.5.
ledger::GoodsDocumentEntry goodsEntryOf(const QString& goodsCode, const QString& supplierCode, int quantity,
                                        const QString& amount)
{
    ledger::GoodsDocumentEntry entry = goodsEntry(quantity, amount);
    entry.goodsCode = goodsCode;
    entry.partnerCode = supplierCode;
    return entry;
}

// item decides what moves. 供货商付款 lowers the payable by paid plus rebate; 其他付款 moves the cash alone
// and is stored with an empty 供货商编码, even though a code is passed here.
ledger::MoneyDocumentEntry paymentEntry(const QString& item, const QString& supplierCode, const QString& paid,
                                          const QString& rebate)
{
    ledger::MoneyDocumentEntry entry;
    entry.code = {"FK", QDate(2026, 12, 21), 2};
    entry.partnerCode = supplierCode;
    entry.date = day;
    entry.item = item;
    entry.partnerName = "湖光";
    entry.contact = "张三";
    // Stored with the payment as its 应付款. The supplier's own balance moves from what the
    // supplier's record holds, not from this.
    entry.balance = "1000";
    entry.amount = paid;
    entry.note = "货款";
    entry.discount = rebate;
    entry.operatorText = "用户名：  老王";
    return entry;
}

Expected stockIs(const QString& quantity, const QString& goodsCode = "SPMC001")
{
    return {stock, "商品编码", goodsCode, {{"库存数量", quantity}}};
}
// The code comes last, with a default, so that a case moving a document between suppliers can
// check both.
Expected payableIs(const QString& running, const QString& code = "GHS001")
{
    return {suppliers, "编码", code, {{"应付款", running}}};
}
Expected cashIs(const QString& account, const QString& rebate)
{
    return {cash, "", "", {{"注入总额", "9"}, {"折扣总额", "7"}, {"回扣总额", rebate}, {"账户总额", account}}};
}

// Customers: returns of the goods SPMC001 by the customer KH001, receipts of it and of others.
const QString customerReturns = QStringLiteral("客户退货表");
const QString customerReceipts = QStringLiteral("增加收款表");

Record customerOwing(const QString& code, const QString& running)
{
    return {customers, {{"编码", code}, {"类别", "零售"}, {"客户名称", code == "KH001" ? "张三" : "李四"},
                        {"应收款", running}, {"初始应收款", "40"}}};
}
Record cashRow(const QString& account, const QString& discount)
{
    return {cash, {{"注入总额", "9"}, {"折扣总额", discount}, {"回扣总额", "8"}, {"账户总额", account}}};
}
Record storedReturn(int quantity, const QString& amount, const QString& goodsCode = "SPMC001")
{
    return {customerReturns, {{"编码", "KHT261221001"}, {"商品编码", goodsCode}, {"客户编码", "KH001"},
                              {"数量", QString::number(quantity)}, {"应退款", amount}, {"备注", "旧"}}};
}
// The name that a receipt's form shows: its customer's identity text, or the payer typed in.
QString receiptName(const QString& item, const QString& customerCode)
{
    if (item != "客户收款")
        return "路人甲";
    return customerCode == "KH001" ? "零售：张三" : "零售：李四";
}
// Stored under the name that its form shows, unless another is given.
Record storedReceipt(const QString& item, const QString& customerCode, const QString& received,
                     const QString& discount, const QString& name = {})
{
    const QString shown = name.isEmpty() ? receiptName(item, customerCode) : name;
    return {customerReceipts, {{"编码", "SK261221001"}, {"结算编码", "JS261221001"}, {"收款项目", item},
                               {"客户编码", customerCode}, {"客户名称", shown}, {"实收款", received},
                               {"折扣", discount}, {"备注", "货款总欠款：100"}}};
}

// A return of the goods entry's item by the customer KH001.
ledger::GoodsDocumentEntry returnEntry(int quantity, const QString& amount, const QString& goodsCode = "SPMC001")
{
    // The partner argument carries the customer here; the price, unit and note are those of the
    // purchasing entry.
    ledger::GoodsDocumentEntry entry = goodsEntryOf(goodsCode, "KH001", quantity, amount);
    // Number 2 again, since storedReturn holds number 1 under this prefix.
    entry.code = {"KHT", QDate(2026, 12, 21), 2};
    entry.partnerName = "零售：张三";
    return entry;
}

ledger::MoneyDocumentEntry receiptEntry(const QString& item, const QString& customerCode, const QString& received,
                                  const QString& discount, const QString& receivable = "300")
{
    ledger::MoneyDocumentEntry entry;
    entry.code = {"SK", QDate(2026, 12, 21), 2};
    entry.partnerCode = customerCode;
    entry.date = day;
    entry.item = item;
    entry.partnerName = receiptName("客户收款", customerCode);
    entry.contact = "小张";
    entry.balance = receivable;
    entry.amount = received;
    entry.discount = discount;
    entry.note = "货款";
    entry.operatorText = "用户名：  老王";
    return entry;
}
ledger::MoneyDocumentEntry otherReceipt(const QString& received)
{
    ledger::MoneyDocumentEntry entry = receiptEntry("其他收款", "KH001", received, "", "");
    entry.partnerName = receiptName("其他收款", "KH001");
    return entry;
}

// Expects the opening balance back with the running one, so a receipt posted to the wrong column
// fails.
Expected receivableIs(const QString& running, const QString& code = "KH001")
{
    return {customers, "编码", code, {{"应收款", running}, {"初始应收款", "40"}}};
}
Expected cashTotalsAre(const QString& account, const QString& discount)
{
    return {cash, "", "", {{"注入总额", "9"}, {"折扣总额", discount}, {"回扣总额", "8"}, {"账户总额", account}}};
}

// The counter on 2025-12-19 at noon: a goods item in stock, a customer, sale lines.
const QString sales = QStringLiteral("销售表");
const QString receipts = QStringLiteral("增加收款表");
// Half a day past 46010, the day the sale lines and settlements bear; the code tests at the end
// take it as the present.
constexpr double noon = 46010.5;

// A Record for the list of stored rows; the int argument picks it over the Expected of the same
// name above. It leaves 商品名称 and 规格型号 unset, which the cases using it do not read back from the
// stock row.
Record stockOf(int quantity, const QString& code) { return {stock, {{"商品编码", code}, {"库存数量", QString::number(quantity)}}}; }
// settled also decides the settlement code: an open line holds the bare prefix JS, a settled one
// the whole code of an earlier ticket. A ticket is the sum of the open lines: 60 and 40 make 100
// due, and a settled line of 20 beside them stays out and keeps its code.
Record saleLine(const QString& code, int quantity, const QString& amount, const QString& settled = "未结算",
                const QString& goodsCode = "SPMC001")
{
    return {sales,
            {{"编码", code}, {"商品编码", goodsCode}, {"客户编码", "KH001"}, {"日期", "46010"}, {"商品名称", "螺丝刀"},
             {"规格型号", "十字"}, {"单位", "把"}, {"销售单价", "20"}, {"数量", QString::number(quantity)},
             {"应收款", amount}, {"收款方式", "现金收款"}, {"结算", settled},
             {"结算编码", settled == "未结算" ? "JS" : "JS251218001"}}};
}
// In 可否欠账 a 1 bars buying on credit and a 0 allows it. Credit adds what remains unpaid to the 10
// here: 100 due with 30 received gives 80.
Record customer(bool noCredit = false, const QString& running = "10")
{
    return {customers, {{"编码", "KH001"}, {"类别", "零售"}, {"客户名称", "张三"}, {"应收款", running},
                        {"可否欠账", noCredit ? "1" : "0"}}};
}
// The two prices tell which one a changed line takes: with 批发单价 asked for, the line of SPMC002
// gets 2.5 and not 3, nor the 4 of the entry, and 2 pieces come to 5.
Record goodsPrices() { return {goods, {{"商品编码", "SPMC002"}, {"零售单价", "3"}, {"批发单价", "2.5"}}}; }

// The amount due is not given but worked out as price times quantity, 4 at 2.5 being 10. The stock
// may be sold out but not exceeded: with 4 stored, 4 leaves 0 and 5 is refused. A code already
// taken gives way to the next free one, here 002.
ledger::SaleLineEntry selling(int quantity, const QString& code = "XS251219001")
{
    return {code, "SPMC001", "KH001", 46010, "螺丝刀", "工具", "十字", "把", "2.5", quantity, "欠账", "零售", "张三",
            "李四", "用户名：  管理员", noon};
}
// What is available is the stock plus the line's old quantity. With 0 in stock and 5 on the line,
// 5 passes and 6 is refused; with 3 in stock, lowering 5 to 2 leaves 3 + 5 - 2 = 6. goodsCode
// names the goods picked now; a line that holds others keeps its own goods and takes their price.
ledger::SaleLineChange changing(int quantity, const QString& goodsCode = "SPMC001")
{
    // 50 and 10 are stored as 实收款 and 找零 and move no cash; 4 is the price for a line of the same
    // goods, so 5 pieces come to 20.
    return {goodsCode, "4", "批发单价", quantity, "50", "10", "现金收款", "零售", "王五", "用户名：  收银"};
}
// Gives no amount due: the posting adds up the open lines in the store. received and discount are
// texts, and an empty one differs from 0, since credit refuses a discount of 0 but takes an empty
// one.
ledger::Settlement settling(ledger::Settlement::Payment payment, const QString& received, const QString& discount)
{
    return {payment, received, discount, "KH001", "零售", "张三", "李四", 46010, "用户名：  管理员", noon};
}
// Received plus discount has to reach the amount due, with a leeway of 1e-7: against 100, 95 with
// 5 off passes, 99.99999999 passes and 99.99 is refused. What is paid over is change, not income,
// so 150 posts 100.
ledger::Settlement cashOf(const QString& received, const QString& discount = {})
{
    return settling(ledger::Settlement::Payment::Cash, received, discount);
}
// An empty received text means nothing was paid: the whole 100 is added to the receivable, from 10
// to 110. Received may not exceed the amount due, so 100.5 against 100 is refused, and the
// customer has to be stored and not barred from credit.
ledger::Settlement creditOf(const QString& received, const QString& discount = {})
{
    return settling(ledger::Settlement::Payment::Credit, received, discount);
}

// Finds a sale line by its code and takes the first where a code is stored twice, which lets one
// case prove that the line of id 2 changed and the first did not.
Expected line(const QString& code, const Fields& fields) { return {sales, "编码", code, fields}; }
// With no key the first row of the table is read. That is the receipt the settlement has just
// made, as these cases store none before it.
Expected receipt(const Fields& fields) { return {receipts, "", "", fields}; }
// discount comes first here. A ticket of 100 paid with 95 and 5 off takes totals of 7 and 300 to
// 12 and 395.
Expected cashAfter(const QString& discount, const QString& account)
{
    return {cash, "", "", {{"折扣总额", discount}, {"账户总额", account}}};
}
Expected receivableOf(const QString& running) { return {customers, "编码", "KH001", {{"应收款", running}}}; }
Expected stockNow(const QString& quantity, const QString& code = "SPMC001")
{
    return {stock, "商品编码", code, {{"库存数量", quantity}}};
}

// The store's first run makes the one 现金表 row; the cases bring their own.
void removeCashRow()
{
    // The row has to go because the cases read the first row of 现金表: one added behind it would not
    // be the one checked, and the cases that want no cash row would still have one.
    StoreTable row;
    row.openStoreTable(cash);
    row.moveFirst();
    // QVERIFY leaves just this function when it fails; the test is marked as failed but its caller
    // runs on.
    QVERIFY(row.deleteCurrent());
}

const QList<Case>& cases()
{
    using namespace ledger;
    static const QList<Case> all = {
        // The goods item's stock row: stored id 1 is the goods item of the case.
        {"a new goods item gets its stock row", {goodsItem(0)}, [] { return post([] { openGoodsStock(1, screwdriver); }); },
         Kind::Done, {}, {openingOf("5"), stockOf("5"), {stock, "商品编码", "SPMC001", {{"最低库存", "2"}, {"类别", "工具"}}}},
         {{stock, 1}}},
        {"a stock row left by a deleted item stays", {goodsItem(0), stockRow(3)},
         [] { return post([] { openGoodsStock(1, screwdriver); }); }, Kind::Done, {}, {openingOf("5"), stockOf("3", "旧名")},
         {{stock, 1}}},
        {"a higher opening quantity raises the stock", {goodsItem(5), stockRow(7)},
         [] { return post([] { changeGoodsStock(1, withOpening(8)); }); }, Kind::Done, {}, {openingOf("8"), stockOf("10")}},
        {"a lower one takes it below zero", {goodsItem(5), stockRow(7)},
         [] { return post([] { changeGoodsStock(1, withOpening(-5)); }); }, Kind::Done, {}, {openingOf("-5"), stockOf("-3")}},
        {"without a stock row none is made",
         {goodsItem(5)}, [] { return post([] { changeGoodsStock(1, withOpening(8)); }); },
         Kind::Done, {}, {openingOf("8")}, {{stock, 0}}},
        {"a stock beyond 32 bits is refused", {goodsItem(5), stockRow(2147483000)},
         [] { return post([] { changeGoodsStock(1, withOpening(1000)); }); }, Kind::Refused, "库存数量超出范围", {}},
        {"a goods item that is gone",
         {goodsItem(5), stockRow(7)}, [] { return post([] { changeGoodsStock(2, withOpening(8)); }); },
         Kind::Missing, {}, {}},
        {"nothing in stock may be deleted",
         {stockRow(0)}, [] { return goodsDeletion("SPMC001").check(); }, Kind::Done,
         {}, {}},
        {"less than nothing may be deleted",
         {stockRow(-3)}, [] { return goodsDeletion("SPMC001").check(); }, Kind::Done,
         {}, {}},
        {"one in stock may not", {stockRow(1)}, [] { return goodsDeletion("SPMC001").check(); }, Kind::Refused,
         "仓库中有数据不能删除", {}},
        {"without a stock row nothing is deleted",
         {goodsItem(0)}, [] { return goodsDeletion("SPMC001").check(); },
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
        {"an amount too large to read is refused", {cashTotals("100", "300")},
         [] { return injectCapital(injecting(huge)); }, Kind::Refused, "金额超出范围", {}},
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
         [] { return post([] { openPartnerBalance(supplierAccount(), 1); }); }, Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "0"}}}}},
        {"a new customer owes nothing", {{customers, {{"编码", "KH001"}}}},
         [] { return post([] { openPartnerBalance(customerAccount(), 1); }); }, Kind::Done, {},
         {{customers, "编码", "KH001", {{"应收款", "0"}}}}},
        {"a settled supplier may be deleted", {supplier("200", "-200")},
         [] { return partnerDeletion(supplierAccount(), "GHS001").check(); }, Kind::Done, {}, {}},
        {"a supplier owed money may not", {supplier("", "0.5")},
         [] { return partnerDeletion(supplierAccount(), "GHS001").check(); }, Kind::Refused, "应付款有数据不能删除", {}},
        {"an opening too large to read is no zero", {supplier(huge, "0")},
         [] { return partnerDeletion(supplierAccount(), "GHS001").check(); }, Kind::Refused, "应付款有数据不能删除", {}},
        {"a customer who owes may not", {{customers, {{"编码", "KH001"}, {"初始应收款", "100"}}}},
         [] { return partnerDeletion(customerAccount(), "KH001").check(); }, Kind::Refused, "应收款有数据不能删除", {}},
        {"a supplier that is gone", {supplier("", "0")},
         [] { return partnerDeletion(supplierAccount(), "GHS002").check(); }, Kind::Missing, {}, {}},
        {"a document moves the running balance alone", {supplier("100", "30")},
         [] { return post([] { QVERIFY(moveRunningBalance(supplierAccount(), "GHS001", Decimal(-125, 1))); }); },
         Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "17.5"}, {"初始应付款", "100"}}}}},
        {"a partner no longer stored takes nothing", {supplier("100", "30")},
         [] { return post([] { QVERIFY(!moveRunningBalance(supplierAccount(), "GHS002", Decimal(5))); }); }, Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "30"}}}}},
        {"a balance leaving the range fails", {{customers, {{"编码", "KH001"}, {"应收款", "999999999999999"}}}},
         [] { return post([] { moveRunningBalance(customerAccount(), "KH001", Decimal(1)); }); }, Kind::Failed, {}, {}},

        // The cash totals that documents move.
        {"each cash total moves by its own change", {cashTotals("100", "300")},
         [] { return post([] { moveCashTotals({Decimal(0), Decimal(25, 1), Decimal(-1), Decimal(1, 1)}); }); },
         Kind::Done, {},
         {{cash, "", "", {{"注入总额", "100"}, {"折扣总额", "9.5"}, {"回扣总额", "7"}, {"账户总额", "300.1"}}}}},
        {"without a cash row the totals cannot move",
         {}, [] { return post([] { moveCashTotals({{}, {}, {}, Decimal(5)}); }); },
         Kind::Failed, {}, {}},
        // Each posting writes the totals it names; the others stay as stored, read or not.
        {"a settlement leaves 注入总额 and 回扣总额 as stored",
         {cashStored({"100.00", "7.0", "7.50", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100")); }, Kind::Done, {}, {cashNow({"100.00", "7", "7.50", "100"})}},
        {"a settlement passes over the unread totals it does not name",
         {cashStored({huge, "7", "abc", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100")); }, Kind::Done, {}, {cashNow({huge, "7", "abc", "100"})}},
        {"a supplier payment leaves 注入总额 and 折扣总额 as stored",
         {supplierOwed("GHS001", "1000"), cashStored({"100.00", "7.50", "0.0", "5000"})},
         [] { return addPayment(paymentEntry("供货商付款", "GHS001", "980", "20")); }, Kind::Done, {},
         {cashNow({"100.00", "7.50", "20", "4020"})}},
        {"a supplier payment passes over the unread totals it does not name",
         {supplierOwed("GHS001", "1000"), cashStored({huge, "abc", "0", "5000"})},
         [] { return addPayment(paymentEntry("供货商付款", "GHS001", "980", "20")); }, Kind::Done, {},
         {cashNow({huge, "abc", "20", "4020"})}},
        {"a capital injection leaves 折扣总额 and 回扣总额 as stored", {cashStored({"100", "7.50", "8.00", "300.0"})},
         [] { return injectCapital(fifty); }, Kind::Done, {}, {cashNow({"150", "7.50", "8.00", "350"})}},
        {"a capital withdrawal passes over the unread totals it does not name",
         {cashStored({"150", huge, "abc", "350"}), injection("50")}, [] { return withdrawCapital(1); }, Kind::Done, {},
         {cashNow({"100", huge, "abc", "300"})}},
        {"a receipt rewrites 折扣总额 and leaves 注入总额 and 回扣总额 as stored",
         {customerOwing("KH001", "300"), cashStored({"100.00", "7.50", "8.00", "500"})},
         [] { return addReceipt(receiptEntry("客户收款", "KH001", "200", "")); }, Kind::Done, {},
         {cashNow({"100.00", "7.5", "8.00", "700"})}},
        {"a receipt passes over the unread totals it does not name",
         {customerOwing("KH001", "300"), cashStored({huge, "7", "abc", "500"})},
         [] { return addReceipt(receiptEntry("客户收款", "KH001", "200", "")); }, Kind::Done, {},
         {cashNow({huge, "7", "abc", "700"})}},

        // The books compute in exact decimals: 1234.56 − 1234.5, 54.2 − 8 × 7.32, 0.1 + 0.2, 3 × 1.1,
        // 19.99 × 3 and 100.005 − 0.005 as postings compute them.
        {"a receipt of 1234.5 against 1234.56 leaves 0.06", {customerOwing("KH001", "1234.56"), cashRow("500", "7")},
         [] { return addReceipt(receiptEntry("客户收款", "KH001", "1234.5", "", "1234.56")); }, Kind::Done, {},
         {receivableIs("0.06"), cashTotalsAre("1734.5", "7"), {customerReceipts, "", "", {{"欠款金额", "0.06"}}}}},
        {"a return of 53.9 modified to 8 at 7.32 takes an account of 0.3 to -4.36",
         {stockOf(13, "SPMC001"), cashRow("0.3", "7"), storedReturn(3, "53.9")},
         [] {
             GoodsDocumentEntry entry = returnEntry(8, "58.56");
             entry.price = "7.32";
             return modifyCustomerReturn(1, entry);
         },
         Kind::Done, {}, {cashTotalsAre("-4.36", "7")}},
        {"a receipt of 0.1 with 0.2 off against 0.3 leaves 0", {customerOwing("KH001", "0.3"), cashRow("500", "7")},
         [] { return addReceipt(receiptEntry("客户收款", "KH001", "0.1", "0.2", "0.3")); }, Kind::Done, {},
         {receivableIs("0"), cashTotalsAre("500.1", "7.2"), {customerReceipts, "", "", {{"欠款金额", "0"}}}}},
        {"3 at 1.1 on credit, 1.1 received, takes a receivable of -2.2 to 0",
         {stockRow(4), cashTotals("0", "0"), customer(false, "-2.2")},
         [] {
             SaleLineEntry entry = selling(3);
             entry.price = "1.1";
             if (const Result posted = postSaleLine(entry); !posted.done())
                 return posted;
             return settleOpenTicket(creditOf("1.1"));
         },
         Kind::Done, {},
         {line("XS251219001", {{"应收款", "3.3"}}), receivableOf("0"), receipt({{"应收款", "3.3"}, {"欠款金额", "2.2"}})}},
        {"3 at 19.99 on credit, 19.99 received, takes a receivable of -39.98 to 0",
         {stockRow(4), cashTotals("0", "0"), customer(false, "-39.98")},
         [] {
             SaleLineEntry entry = selling(3);
             entry.price = "19.99";
             if (const Result posted = postSaleLine(entry); !posted.done())
                 return posted;
             return settleOpenTicket(creditOf("19.99"));
         },
         Kind::Done, {},
         {line("XS251219001", {{"应收款", "59.97"}}), receivableOf("0"),
          receipt({{"应收款", "59.97"}, {"欠款金额", "39.98"}})}},
        {"a return of 100.005 modified to 0.005 takes an account of -100 to 0",
         {stockOf(13, "SPMC001"), cashRow("-100", "7"), storedReturn(1, "100.005")},
         [] { return modifyCustomerReturn(1, returnEntry(1, "0.005")); }, Kind::Done, {}, {cashTotalsAre("0", "7")}},

        // Receipts: stock and payable rise by the receipt and move by the change of a modify.
        {"a receipt raises stock and payable", {stockRowOf("SPMC001", 10), supplier("50", "100")},
         [] { return addPurchase(goodsEntry(3, "37.5")); }, Kind::Done, {},
         {stockIs("13"), {suppliers, "编码", "GHS001", {{"应付款", "137.5"}, {"初始应付款", "50"}}},
          {purchaseReceipts, "编码", "JH261221002",
           {{"商品编码", "SPMC001"}, {"供货商编码", "GHS001"}, {"日期", "2026-12-21"}, {"商品名称", "螺丝刀"},
            {"规格型号", "十字"}, {"单位", "把"}, {"进货单价", "12.5"}, {"数量", "3"}, {"应付款", "37.5"},
            {"供货商名称", "湖光"}, {"类别", "工具"}, {"备注", "首批"}, {"操作员", "用户名：  老王"}}}},
         {{purchaseReceipts, 1}}},
        {"a receipt of nothing moves no stock", {stockRowOf("SPMC001", 10), supplierOwed("GHS001", "100")},
         [] { return addPurchase(goodsEntry(0, "0")); }, Kind::Done, {}, {stockIs("10"), payableIs("100")},
         {{purchaseReceipts, 1}}},
        {"a code stored meanwhile gives way to the next free one",
         {{purchaseReceipts, {{"编码", "JH261221002"}}}, {purchaseReceipts, {{"编码", "JH261221003"}}}},
         [] { return addPurchase(goodsEntry(0, "0")); }, Kind::Done, {},
         {{purchaseReceipts, "编码", "JH261221004", {{"数量", "0"}}}}, {{purchaseReceipts, 3}}},
        {"a receipt without stock row or supplier is stored alone", {},
         [] { return addPurchase(goodsEntry(3, "37.5")); }, Kind::Done, {}, {}, {{purchaseReceipts, 1}, {stock, 0}}},
        {"a receipt beyond 32 bits of stock is refused",
         {stockRowOf("SPMC001", 2147483647), supplierOwed("GHS001", "0")},
         [] { return addPurchase(goodsEntry(1, "12.5")); }, Kind::Refused, "库存数量超出范围", {}},
        {"a receipt modified to 5 moves both by the change",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "137.5"), receipt(3, "37.5")},
         [] { return modifyPurchase(1, goodsEntry(5, "62.5")); }, Kind::Done, {},
         {stockIs("15"), payableIs("162.5"),
          {purchaseReceipts, "", "", {{"编码", "JH261221001"}, {"数量", "5"}, {"应付款", "62.5"}, {"备注", "首批"}}}}},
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
         [] { return removePurchase(1); }, Kind::Done, {}, {stockIs("10"), payableIs("0")}, {{purchaseReceipts, 0}}},
        {"a receipt deleted after sales leaves the stock below zero",
         {stockRowOf("SPMC001", 1), supplierOwed("GHS001", "37.5"), receipt(3, "37.5")},
         [] { return removePurchase(1); }, Kind::Done, {}, {stockIs("-2"), payableIs("0")}, {{purchaseReceipts, 0}}},
        {"a receipt is deleted within 1e-7 of a zero payable",
         {stockRowOf("SPMC001", 13), supplierOwed("GHS001", "37.49999999"), receipt(3, "37.5")},
         [] { return removePurchase(1); }, Kind::Done, {}, {payableIs("-0.00000001")}, {{purchaseReceipts, 0}}},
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
        // A sale line takes its quantity off stock and posts no money.
        {"a sale of all in stock", {stockRow(4), cashTotals("100", "300")}, [] { return postSaleLine(selling(4)); },
         Kind::Done, {},
         {stockNow("0"), totals("100", "300"),
          line("XS251219001", {{"商品编码", "SPMC001"}, {"客户编码", "KH001"}, {"日期", "2025-12-19"},
                                {"商品名称", "螺丝刀"}, {"类别", "工具"}, {"规格型号", "十字"}, {"单位", "把"},
                                {"销售单价", "2.5"}, {"数量", "4"}, {"应收款", "10"}, {"收款方式", "欠账"},
                                {"客户类别", "零售"}, {"客户名称", "张三"}, {"联系人", "李四"}, {"结算", "未结算"},
                                {"结算编码", "JS"}, {"操作员", "用户名：  管理员"}, {"实收款", ""}, {"找零", ""}})},
         {{sales, 1}}},
        {"one more than in stock", {stockRow(4)}, [] { return postSaleLine(selling(5)); }, Kind::Refused, "库存数量不足",
         {}},
        {"a quantity of 0", {stockRow(4)}, [] { return postSaleLine(selling(0)); }, Kind::Done, {},
         {stockNow("4"), line("XS251219001", {{"数量", "0"}, {"应收款", "0"}})}},
        {"goods without a stock row", {}, [] { return postSaleLine(selling(1)); }, Kind::Missing, {}, {}},
        {"a code taken meanwhile gives the next free one", {stockRow(4), saleLine("XS251219001", 1, "20")},
         [] { return postSaleLine(selling(1)); }, Kind::Done, {},
         {line("XS251219002", {{"数量", "1"}, {"结算", "未结算"}})}, {{sales, 2}}},

        // An open line changes or goes with its stored quantity and goods; no money moves.
        {"stock 0, old 5, new 5", {stockRow(0), saleLine("XS251219001", 5, "100"), cashTotals("1", "2")},
         [] { return changeOpenSaleLine(1, changing(5)); }, Kind::Done, {},
         {stockNow("0"), totals("1", "2"),
          line("XS251219001", {{"数量", "5"}, {"销售单价", "4"}, {"应收款", "20"}, {"实收款", "50"}, {"找零", "10"},
                                {"客户名称", "王五"}, {"操作员", "用户名：  收银"}, {"结算", "未结算"}, {"商品编码", "SPMC001"}})}},
        {"stock 0, old 5, new 6", {stockRow(0), saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(1, changing(6)); }, Kind::Refused, "库存数量不足", {}},
        {"a lower quantity gives stock back", {stockRow(3), saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Done, {}, {stockNow("6")}},
        {"a stock given back beyond 32 bits", {stockRow(2147483647), saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(1, changing(0)); }, Kind::Refused, "库存数量超出范围", {}},
        {"a deleted line's stock beyond 32 bits", {stockRow(2147483645), saleLine("XS251219001", 5, "100")},
         [] { return deleteOpenSaleLine(1); }, Kind::Refused, "库存数量超出范围", {}},
        {"a settled line is not changed", {stockRow(3), saleLine("XS251219001", 5, "100", "已结算")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Refused, "此单已结算不能修改", {}},
        {"a line without a stock row is not changed", {saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Missing, {}, {}},
        {"goods picked later leave the line its own goods and price",
         {stockRow(3), stockOf(9, "SPMC002"), goodsPrices(), saleLine("XS251219001", 5, "100", "未结算", "SPMC002")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Done, {},
         {stockNow("3"), stockNow("12", "SPMC002"),
          line("XS251219001", {{"商品编码", "SPMC002"}, {"销售单价", "2.5"}, {"应收款", "5"}})}},
        {"a repeated legacy code changes the line of its stored id",
         {stockRow(10), saleLine("XS251219001", 1, "20"), saleLine("XS251219001", 2, "40")},
         [] { return changeOpenSaleLine(2, changing(7)); }, Kind::Done, {},
         {stockNow("5"), line("XS251219001", {{"数量", "1"}, {"应收款", "20"}})}},
        {"a line that is gone", {stockRow(3), saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(9, changing(2)); }, Kind::Missing, {}, {}},
        {"a deleted line gives its quantity back", {stockRow(3), saleLine("XS251219001", 5, "100"), cashTotals("1", "2")},
         [] { return deleteOpenSaleLine(1); }, Kind::Done, {}, {stockNow("8"), totals("1", "2")}, {{sales, 0}}},
        {"a deleted line without a stock row", {saleLine("XS251219001", 5, "100")}, [] { return deleteOpenSaleLine(1); },
         Kind::Done, {}, {}, {{sales, 0}, {stock, 0}}},
        {"a settled line is not deleted", {stockRow(3), saleLine("XS251219001", 5, "100", "已结算")},
         [] { return deleteOpenSaleLine(1); }, Kind::Refused, "此单已结算不能删除", {}},

        // Settlement posts the stored open ticket.
        {"cash 100 with 5 off, 95 received",
         {cashTotals("0", "300"), saleLine("XS251219001", 3, "60"), saleLine("XS251219002", 2, "40"),
          saleLine("XS251218001", 1, "20", "已结算")},
         [] { return settleOpenTicket(cashOf("95", "5")); }, Kind::Done, {},
         {cashAfter("12", "395"),
          receipt({{"编码", "SK251219001"}, {"结算编码", "JS251219001"}, {"客户编码", "KH001"}, {"日期", "2025-12-19"},
                   {"收款项目", "客户收款"}, {"客户名称", "零售：张三"}, {"联系人", "李四"}, {"应收款", "100"},
                   {"实收款", "95"}, {"折扣", "5"}, {"备注", "总欠款："}, {"欠款金额", ""},
                   {"操作员", "用户名：  管理员"}}),
          line("XS251219001", {{"结算", "已结算"}, {"结算编码", "JS251219001"}, {"收款方式", "现金收款"}}),
          line("XS251219002", {{"结算", "已结算"}, {"结算编码", "JS251219001"}}),
          line("XS251218001", {{"结算编码", "JS251218001"}})},
         {{receipts, 1}}},
        {"cash paid over the amount due posts the amount due", {cashTotals("0", "0"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("150")); }, Kind::Done, {},
         {cashAfter("7", "100"), receipt({{"实收款", "100"}, {"折扣", ""}})}},
        {"cash short by less than 1e-7", {cashTotals("0", "0"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("99.99999999")); }, Kind::Done, {}, {cashAfter("7", "100")}},
        {"cash short by a cent", {cashTotals("0", "0"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("99.99")); }, Kind::Refused, "实收款金额不足", {}},
        {"a discount above the amount due", {cashTotals("0", "0"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("0", "150")); }, Kind::Refused, "折扣不能大于应收款", {}},
        {"nothing open to settle", {cashTotals("0", "0"), saleLine("XS251219001", 5, "100", "已结算")},
         [] { return settleOpenTicket(cashOf("10")); }, Kind::Refused, "不能重复结算", {}},
        {"without a cash row nothing is settled", {saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100")); }, Kind::Failed, {}, {}},
        {"credit 100 with 30 received", {cashTotals("0", "300"), customer(), saleLine("XS251219001", 3, "60"),
                                         saleLine("XS251219002", 2, "40")},
         [] { return settleOpenTicket(creditOf("30")); }, Kind::Done, {},
         {cashAfter("7", "330"), receivableOf("80"),
          receipt({{"应收款", "100"}, {"实收款", "30"}, {"折扣", ""}, {"欠款金额", "70"},
                   {"备注", "螺丝刀十字3把\r\n螺丝刀十字2把\r\n总欠款："}, {"客户名称", "零售：张三"}}),
          line("XS251219001", {{"结算", "已结算"}, {"收款方式", "欠账"}, {"结算编码", "JS251219001"}})}},
        {"credit with nothing received", {cashTotals("0", "300"), customer(), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Done, {},
         {cashAfter("7", "300"), receivableOf("110"), receipt({{"实收款", ""}, {"欠款金额", "100"}})}},
        {"credit for a customer not stored", {cashTotals("0", "0"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Refused, "请选择客户", {}},
        {"credit for a customer who may not buy on credit",
         {cashTotals("0", "0"), customer(true), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Refused, "零售：张三不能欠账", {}},
        {"credit with more received than due", {cashTotals("0", "0"), customer(), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("100.5")); }, Kind::Refused, "实付款大于应付款不能选择欠账", {}},
        {"credit with a discount", {cashTotals("0", "0"), customer(), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("", "0")); }, Kind::Refused, "折扣不能欠账", {}},
        {"a receivable leaving the range fails",
         {cashTotals("0", "0"), customer(false, "999999999999999"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Failed, {}, {}},

        // A write the store refuses takes every other write of the posting back.
        {"a sale line the store refuses", {stockRow(4)}, [] { return postSaleLine(selling(1)); }, Kind::Failed, {}, {},
         {}, "INSERT ON 销售表"},
        {"a line change whose stock the store refuses", {stockRow(4), saleLine("XS251219001", 1, "20")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Failed, {}, {}, {}, "UPDATE ON 仓库资料表"},
        {"a line deletion whose stock the store refuses", {stockRow(4), saleLine("XS251219001", 1, "20")},
         [] { return deleteOpenSaleLine(1); }, Kind::Failed, {}, {}, {}, "UPDATE ON 仓库资料表"},
        {"a settlement whose receipt the store refuses", {cashTotals("0", "0"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100")); }, Kind::Failed, {}, {}, {}, "INSERT ON 增加收款表"},
        {"a settlement whose lines the store refuses", {cashTotals("0", "0"), customer(), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Failed, {}, {}, {}, "UPDATE ON 销售表"},

        // What a form refuses, the books refuse again: a number that is none, or below 0.
        {"a receipt's price that is no number", {stockRowOf("SPMC001", 10), supplierOwed("GHS001", "0")},
         [] {
             GoodsDocumentEntry entry = goodsEntry(3, "0");
             entry.price = "12元";
             return addPurchase(entry);
         },
         Kind::Refused, "进货单价必须是数字", {}},
        {"a return of a negative quantity", {stockRowOf("SPMC001", 10), supplierOwed("GHS001", "100")},
         [] { return addSupplierReturn(goodsEntry(-3, "-37.5", "TH")); }, Kind::Refused, "退货数量必须是数字", {}},
        {"a negative payment", {cashAccount("100", "0"), supplierOwed("GHS001", "100")},
         [] { return addPayment(paymentEntry("供货商付款", "GHS001", "-5", "")); }, Kind::Refused, "实付款不能为负数", {}},
        {"a payment modified to a rebate that is no number",
         {cashAccount("100", "0"), supplierOwed("GHS001", "100"), payment("供货商付款", "GHS001", "10", "")},
         [] { return modifyPayment(1, paymentEntry("供货商付款", "GHS001", "10", "NaN")); }, Kind::Refused,
         "折扣必须是数字", {}},
        {"a sale line of a negative quantity", {stockRow(4)}, [] { return postSaleLine(selling(-2)); }, Kind::Refused,
         "数量必须是数字", {}},
        {"a purchase whose price × quantity reaches 1e15", {stockRowOf("SPMC001", 10), supplierOwed("GHS001", "0")},
         [] {
             GoodsDocumentEntry entry = goodsEntry(2, "1e+15");
             entry.price = "500000000000000";
             return addPurchase(entry);
         },
         Kind::Refused, "应付款超出范围", {}},
        {"a supplier return whose price × quantity reaches 1e15",
         {stockRowOf("SPMC001", 10), supplierOwed("GHS001", "0")},
         [] {
             GoodsDocumentEntry entry = goodsEntry(3, "1.5e+15", "TH");
             entry.price = "500000000000000";
             return addSupplierReturn(entry);
         },
         Kind::Refused, "应退款超出范围", {}},
        {"a customer return modified to a price × quantity of 1e15",
         {stockOf(13, "SPMC001"), cashRow("462.5", "7"), storedReturn(3, "37.5")},
         [] {
             GoodsDocumentEntry entry = returnEntry(2, "1e+15");
             entry.price = "500000000000000";
             return modifyCustomerReturn(1, entry);
         },
         Kind::Refused, "应退款超出范围", {}},
        {"a sale line whose amount leaves the range", {stockRow(4)},
         [] {
             SaleLineEntry entry = selling(2);
             entry.price = "999999999999999";
             return postSaleLine(entry);
         },
         Kind::Refused, "应收款超出范围", {}},
        {"a settlement of a discount too large to read", {cashTotals("0", "0"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100", huge)); }, Kind::Refused, "折扣超出范围", {}},
        // Customer returns: stock rises and the refund leaves the cash; the customer owes as before.
        {"a return of 3 at 12.5", {stockOf(10, "SPMC001"), customerOwing("KH001", "100"), cashRow("500", "7")},
         [] { return addCustomerReturn(returnEntry(3, "37.5")); }, Kind::Done, {},
         {stockNow("13"), cashTotalsAre("462.5", "7"), receivableIs("100"),
          {customerReturns, "编码", "KHT261221002",
           {{"商品编码", "SPMC001"}, {"客户编码", "KH001"}, {"日期", "2026-12-21"}, {"商品名称", "螺丝刀"},
            {"规格型号", "十字"}, {"单位", "把"}, {"退货单价", "12.5"}, {"数量", "3"}, {"应退款", "37.5"},
            {"客户名称", "零售：张三"}, {"类别", "工具"}, {"备注", "首批"}, {"操作员", "用户名：  老王"}}}},
         {{customerReturns, 1}}},
        {"a return modified to 5", {stockOf(13, "SPMC001"), cashRow("462.5", "7"), storedReturn(3, "37.5")},
         [] { return modifyCustomerReturn(1, returnEntry(5, "62.5")); }, Kind::Done, {},
         {stockNow("15"), cashTotalsAre("437.5", "7"),
          {customerReturns, "", "", {{"编码", "KHT261221001"}, {"数量", "5"}, {"应退款", "62.5"}, {"备注", "首批"}}}}},
        {"a return modified back to 1", {stockOf(15, "SPMC001"), cashRow("437.5", "7"), storedReturn(5, "62.5")},
         [] { return modifyCustomerReturn(1, returnEntry(1, "12.5")); }, Kind::Done, {},
         {stockNow("11"), cashTotalsAre("487.5", "7")}},
        {"a deleted return of 5 at 62.5", {stockOf(15, "SPMC001"), cashRow("437.5", "7"), storedReturn(5, "62.5")},
         [] { return removeCustomerReturn(1); }, Kind::Done, {}, {stockNow("10"), cashTotalsAre("500", "7")},
         {{customerReturns, 0}}},
        {"a return deleted after sales leaves the stock below zero",
         {stockOf(2, "SPMC001"), cashRow("437.5", "7"), storedReturn(5, "62.5")}, [] { return removeCustomerReturn(1); },
         Kind::Done, {}, {stockNow("-3"), cashTotalsAre("500", "7")}},
        {"a return without a stock row is stored and paid", {cashRow("500", "7")},
         [] { return addCustomerReturn(returnEntry(3, "37.5")); }, Kind::Done, {}, {cashTotalsAre("462.5", "7")},
         {{customerReturns, 1}, {stock, 0}}},
        {"a return of nothing moves nothing", {stockOf(10, "SPMC001"), cashRow("500", "7")},
         [] { return addCustomerReturn(returnEntry(0, "0")); }, Kind::Done, {},
         {stockNow("10"), cashTotalsAre("500", "7"), {customerReturns, "", "", {{"数量", "0"}}}}},
        {"a return modified to other goods moves both items",
         {stockOf(13, "SPMC001"), stockOf(1, "SPMC002"), cashRow("462.5", "7"), storedReturn(3, "37.5")},
         [] { return modifyCustomerReturn(1, returnEntry(2, "25", "SPMC002")); }, Kind::Done, {},
         {stockNow("10"), stockNow("3", "SPMC002"), cashTotalsAre("475", "7")}},
        {"a return takes the next free code when its own was stored meanwhile",
         {cashRow("500", "7"), {customerReturns, {{"编码", "KHT261221002"}}}},
         [] { return addCustomerReturn(returnEntry(0, "0")); }, Kind::Done, {},
         {{customerReturns, "编码", "KHT261221003", {{"商品名称", "螺丝刀"}}}}, {{customerReturns, 2}}},
        {"a return beyond 32 bits of stock is refused", {stockOf(2147483000, "SPMC001"), cashRow("500", "7")},
         [] { return addCustomerReturn(returnEntry(1000, "12500")); }, Kind::Refused, "库存数量超出范围", {}},
        {"a return modified beyond 32 bits of stock is refused",
         {stockOf(2147483000, "SPMC001"), cashRow("500", "7"), storedReturn(3, "37.5")},
         [] { return modifyCustomerReturn(1, returnEntry(1000, "12500")); }, Kind::Refused, "库存数量超出范围", {}},
        {"a return without a cash row is not stored", {stockOf(10, "SPMC001")},
         [] { return addCustomerReturn(returnEntry(3, "37.5")); }, Kind::Failed, {}, {}},
        {"a return whose cash total the store refuses is not stored", {stockOf(10, "SPMC001"), cashRow("500", "7")},
         [] { return addCustomerReturn(returnEntry(3, "37.5")); }, Kind::Failed, {}, {}, {}, "UPDATE ON 现金表"},
        {"a return without a cash row is not deleted", {stockOf(13, "SPMC001"), storedReturn(3, "37.5")},
         [] { return removeCustomerReturn(1); }, Kind::Failed, {}, {}},
        {"a refund too large to read is not stored", {stockOf(10, "SPMC001"), cashRow("500", "7")},
         [] { return addCustomerReturn(returnEntry(3, huge)); }, Kind::Refused, "应退款超出范围", {}},
        {"a return that is gone is not modified", {stockOf(13, "SPMC001"), cashRow("462.5", "7"), storedReturn(3, "37.5")},
         [] { return modifyCustomerReturn(2, returnEntry(5, "62.5")); }, Kind::Missing, {}, {}},
        {"a return that is gone is not deleted", {stockOf(13, "SPMC001"), cashRow("462.5", "7"), storedReturn(3, "37.5")},
         [] { return removeCustomerReturn(2); }, Kind::Missing, {}, {}},

        // Customer receipts: the cash totals for every item, the customer's 应收款 for "客户收款".
        {"a receipt of 200 against 300", {customerOwing("KH001", "300"), cashRow("500", "7")},
         [] { return addReceipt(receiptEntry("客户收款", "KH001", "200", "")); }, Kind::Done, {},
         {receivableIs("100"), cashTotalsAre("700", "7"),
          {customerReceipts, "编码", "SK261221002",
           {{"结算编码", ""}, {"客户编码", "KH001"}, {"日期", "2026-12-21"}, {"收款项目", "客户收款"},
            {"客户名称", "零售：张三"}, {"联系人", "小张"}, {"应收款", "300"}, {"实收款", "200"}, {"折扣", ""},
            {"备注", "货款总欠款： "}, {"欠款金额", "100"}, {"操作员", "用户名：  老王"}}}},
         {{customerReceipts, 1}}},
        {"a receipt of 290 with a discount of 10", {customerOwing("KH001", "300"), cashRow("500", "7")},
         [] { return addReceipt(receiptEntry("客户收款", "KH001", "290", "10")); }, Kind::Done, {},
         {receivableIs("0"), cashTotalsAre("790", "17"),
          {customerReceipts, "", "", {{"实收款", "290"}, {"折扣", "10"}, {"欠款金额", "0"}}}}},
        {"another receipt of 50 touches no customer and names none",
         {customerOwing("KH001", "300"), cashRow("500", "7")}, [] { return addReceipt(otherReceipt("50")); },
         Kind::Done, {},
         {receivableIs("300"), cashTotalsAre("550", "7"),
          {customerReceipts, "", "",
           {{"客户编码", ""}, {"收款项目", "其他收款"}, {"客户名称", "路人甲"}, {"应收款", ""}, {"欠款金额", "-50"}}}}},
        {"a receipt takes the next free code when its own was stored meanwhile",
         {customerOwing("KH001", "300"), cashRow("500", "7"), {customerReceipts, {{"编码", "SK261221002"}}}},
         [] { return addReceipt(otherReceipt("50")); }, Kind::Done, {},
         {{customerReceipts, "编码", "SK261221003", {{"客户名称", "路人甲"}}}}, {{customerReceipts, 2}}},
        {"a receipt of a customer not stored is refused", {customerOwing("KH001", "300"), cashRow("500", "7")},
         [] { return addReceipt(receiptEntry("客户收款", "KH009", "200", "")); }, Kind::Refused, "请选择客户", {}},
        {"a receipt naming another customer than its code is refused",
         {customerOwing("KH001", "300"), cashRow("500", "7")},
         [] {
             ledger::MoneyDocumentEntry typed = receiptEntry("客户收款", "KH001", "200", "");
             typed.partnerName = "张三";
             return addReceipt(typed);
         },
         Kind::Refused, "请选择客户", {}},
        {"a receipt modified from 200 to 150",
         {customerOwing("KH001", "100"), cashRow("700", "7"), storedReceipt("客户收款", "KH001", "200", "")},
         [] { return modifyReceipt(1, receiptEntry("客户收款", "KH001", "150", "")); }, Kind::Done, {},
         {receivableIs("150"), cashTotalsAre("650", "7"),
          {customerReceipts, "", "",
           {{"编码", "SK261221001"}, {"结算编码", "JS261221001"}, {"客户编码", "KH001"}, {"实收款", "150"},
            {"备注", "货款总欠款：100"}, {"欠款金额", "150"}}}}},
        {"a receipt of 290 with 10 off modified to 200 with 5 off",
         {customerOwing("KH001", "0"), cashRow("790", "17"), storedReceipt("客户收款", "KH001", "290", "10")},
         [] { return modifyReceipt(1, receiptEntry("客户收款", "KH001", "200", "5")); }, Kind::Done, {},
         {receivableIs("95"), cashTotalsAre("700", "12")}},
        {"a customer receipt given another name in a modify is refused",
         {customerOwing("KH001", "100"), cashRow("700", "7"), storedReceipt("客户收款", "KH001", "200", "")},
         [] {
             ledger::MoneyDocumentEntry typed = receiptEntry("客户收款", "KH001", "150", "");
             typed.partnerName = "王五";
             return modifyReceipt(1, typed);
         },
         Kind::Refused, "请选择客户", {}},
        {"a receipt of a customer renamed since is modified under its stored name",
         {customerOwing("KH001", "100"), cashRow("700", "7"),
          storedReceipt("客户收款", "KH001", "200", "", "零售：张老三")},
         [] {
             ledger::MoneyDocumentEntry kept = receiptEntry("客户收款", "KH001", "150", "");
             kept.partnerName = "零售：张老三";
             return modifyReceipt(1, kept);
         },
         Kind::Done, {},
         {receivableIs("150"), cashTotalsAre("650", "7"), {customerReceipts, "", "", {{"客户名称", "零售：张老三"}}}}},
        {"a receipt of a customer renamed since takes the customer's new name",
         {customerOwing("KH001", "100"), cashRow("700", "7"),
          storedReceipt("客户收款", "KH001", "200", "", "零售：张老三")},
         [] { return modifyReceipt(1, receiptEntry("客户收款", "KH001", "150", "")); }, Kind::Done, {},
         {receivableIs("150"), cashTotalsAre("650", "7"), {customerReceipts, "", "", {{"客户名称", "零售：张三"}}}}},
        {"a receipt modified without a stored customer moves the cash",
         {cashRow("700", "7"), storedReceipt("客户收款", "KH001", "200", "")},
         [] { return modifyReceipt(1, receiptEntry("客户收款", "KH001", "150", "")); }, Kind::Done, {},
         {cashTotalsAre("650", "7")}},
        {"a receipt made another receipt gives the customer back in full",
         {customerOwing("KH001", "100"), cashRow("700", "7"), storedReceipt("客户收款", "KH001", "200", "")},
         [] { return modifyReceipt(1, otherReceipt("50")); }, Kind::Done, {},
         {receivableIs("300"), cashTotalsAre("550", "7"),
          {customerReceipts, "", "", {{"客户编码", ""}, {"收款项目", "其他收款"}}}}},
        {"another receipt made a customer receipt posts it whole",
         {customerOwing("KH001", "300"), cashRow("550", "7"), storedReceipt("其他收款", "", "50", "")},
         [] { return modifyReceipt(1, receiptEntry("客户收款", "KH001", "50", "")); }, Kind::Done, {},
         {receivableIs("250"), cashTotalsAre("550", "7"), {customerReceipts, "", "", {{"客户编码", "KH001"}}}}},
        {"another receipt made a customer receipt of no customer is refused",
         {customerOwing("KH001", "300"), cashRow("550", "7"), storedReceipt("其他收款", "", "50", "")},
         [] { return modifyReceipt(1, receiptEntry("客户收款", "KH009", "50", "")); }, Kind::Refused, "请选择客户",
         {}},
        {"a receipt moved to another customer moves both",
         {customerOwing("KH001", "100"), customerOwing("KH002", "500"), cashRow("700", "7"),
          storedReceipt("客户收款", "KH001", "200", "")},
         [] { return modifyReceipt(1, receiptEntry("客户收款", "KH002", "250", "")); }, Kind::Done, {},
         {receivableIs("300"), receivableIs("250", "KH002"), cashTotalsAre("750", "7"),
          {customerReceipts, "", "", {{"客户编码", "KH002"}, {"客户名称", "零售：李四"}}}}},
        {"another receipt keeps the code it was stored with",
         {customerOwing("KH001", "300"), cashRow("550", "7"), storedReceipt("其他收款", "KH001", "50", "")},
         [] { return modifyReceipt(1, otherReceipt("60")); }, Kind::Done, {},
         {receivableIs("300"), cashTotalsAre("560", "7"), {customerReceipts, "", "", {{"客户编码", "KH001"}}}}},
        {"a deleted receipt of 290 with 10 off",
         {customerOwing("KH001", "0"), cashRow("790", "17"), storedReceipt("客户收款", "KH001", "290", "10")},
         [] { return removeReceipt(1); }, Kind::Done, {}, {receivableIs("300"), cashTotalsAre("500", "7")},
         {{customerReceipts, 0}}},
        {"a deleted other receipt moves the cash alone",
         {customerOwing("KH001", "300"), cashRow("550", "7"), storedReceipt("其他收款", "KH001", "50", "")},
         [] { return removeReceipt(1); }, Kind::Done, {}, {receivableIs("300"), cashTotalsAre("500", "7")}},
        {"a receipt of a customer no longer stored is deleted from the cash alone",
         {customerOwing("KH002", "0"), cashRow("790", "17"), storedReceipt("客户收款", "KH001", "290", "10")},
         [] { return removeReceipt(1); }, Kind::Done, {}, {receivableIs("0", "KH002"), cashTotalsAre("500", "7")}},
        {"a receipt without a cash row is not stored", {customerOwing("KH001", "300")},
         [] { return addReceipt(receiptEntry("客户收款", "KH001", "200", "")); }, Kind::Failed, {}, {}},
        {"a receipt whose cash totals the store refuses is not stored",
         {customerOwing("KH001", "300"), cashRow("500", "7")},
         [] { return addReceipt(receiptEntry("客户收款", "KH001", "200", "")); }, Kind::Failed, {}, {}, {},
         "UPDATE ON 现金表"},
        {"a modify whose customer the store refuses changes nothing",
         {customerOwing("KH001", "100"), cashRow("700", "7"), storedReceipt("客户收款", "KH001", "200", "")},
         [] { return modifyReceipt(1, receiptEntry("客户收款", "KH001", "150", "")); }, Kind::Failed, {}, {}, {},
         "UPDATE ON 客户资料表"},
        {"a receipt without a cash row is not deleted",
         {customerOwing("KH001", "100"), storedReceipt("客户收款", "KH001", "200", "")},
         [] { return removeReceipt(1); }, Kind::Failed, {}, {}},
        {"a receipt that is gone is not modified",
         {customerOwing("KH001", "100"), cashRow("700", "7"), storedReceipt("客户收款", "KH001", "200", "")},
         [] { return modifyReceipt(2, receiptEntry("客户收款", "KH001", "150", "")); }, Kind::Missing, {}, {}},
        {"a receipt that is gone is not deleted",
         {customerOwing("KH001", "100"), cashRow("700", "7"), storedReceipt("客户收款", "KH001", "200", "")},
         [] { return removeReceipt(2); }, Kind::Missing, {}, {}},
    };
    return all;
}

} // namespace

// Runs the two tables of this file: the postings with what they leave stored, and the codes the
// counter makes. Each row gets a TestWorld of its own, so no row depends on another.
class LedgerTest : public QObject {
    Q_OBJECT
private slots:
    // Rows carry an index into cases() because a Case holds a function, which then need not be
    // made known to Qt's meta types. The case's name is the row's, so one case can be run by name
    // from the command line.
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
        // The trigger is made after the records are in, since one on INSERT could refuse those as
        // well. RAISE(ABORT) makes SQLite reject the statement with an error, which the posting
        // must answer with Failed.
        if (!test.refusedWrite.isEmpty())
            QVERIFY(StoreConnection::shared()->exec("CREATE TRIGGER refused BEFORE " + test.refusedWrite
                                                    + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        // Taken after the preparation, so the comparison is about the posting alone.
        const auto before = everything();

        const ledger::Result result = test.posting();
        QCOMPARE(result.kind, test.kind);
        QCOMPARE(result.text, test.text);
        // A refused, missing or failed posting must leave no trace, so everything() is compared
        // and not just the tables the case names. This is why such cases have an empty after.
        if (test.kind != Kind::Done)
            QCOMPARE(everything(), before);
        for (const Expected& expected : test.after) {
            // An empty keyField with an empty key selects the first record, as for the one row of
            // 现金表.
            const Condition where = equalsCondition(expected.keyField, expected.key);
            // The keys of the expected fields are the columns asked for, so a difference between
            // the two maps comes down to a wrong value.
            QCOMPARE(storedRecord(expected.table, where, expected.fields.keys()), expected.fields);
        }
        // A count can cover a table that after does not: 仓库资料表 with 0 proves that a posting
        // without a stock row did not make one.
        for (auto count = test.countsAfter.begin(); count != test.countsAfter.end(); ++count)
            QCOMPARE(storedCount(count.key()), count.value());
        // A posting answers through its Result; showing a message is left to the caller, so none
        // may have been shown.
        QVERIFY(world.messages->shown.isEmpty());
    }

    // Which record the counter's codes follow; the rule itself is the store's (Codes.h).
    void counterCodesFollowTheRecordsTheirRuleNames_data()
    {
        QTest::addColumn<QList<Record>>("before");
        // The present as a day number with its fraction, handed to the makers so that the codes do
        // not depend on the clock.
        QTest::addColumn<double>("now");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("code");
        // A sale code depends on the day and the settled state of earlier lines, so the rows set
        // just those beside the code.
        const auto saleOn = [](const QString& code, const QString& day, const QString& settled) {
            return Record{sales, {{"编码", code}, {"日期", day}, {"结算", settled}}};
        };
        // An empty settlementCode stands for a receipt that no settlement made.
        const auto receiptOn = [](const QString& code, const QString& day, const QString& settlementCode) {
            return Record{receipts, {{"编码", code}, {"日期", day}, {"结算编码", settlementCode}}};
        };
        QTest::newRow("no line") << QList<Record>{} << noon << "XS" << "XS251219001";
        // The same day goes on counting, from 009 to 010, though the line is settled.
        QTest::newRow("today's last line") << QList<Record>{saleOn("XS251219009", "46010", "已结算")} << noon << "XS"
                                           << "XS251219010";
        // A settled line of an earlier day no longer counts: the number starts again at 001.
        QTest::newRow("yesterday's settled line")
            << QList<Record>{saleOn("XS251218005", "46009", "已结算")} << noon << "XS" << "XS251219001";
        // An open line still belongs to the ticket in hand, so the number goes on from 005 to 006
        // even across a change of day, while the code takes the new date.
        QTest::newRow("yesterday's open line")
            << QList<Record>{saleOn("XS251218005", "46009", "未结算")} << noon << "XS" << "XS251219006";
        // The later line, 007, is settled and of another day, so the open 003 beneath it is the
        // one followed and 004 comes next.
        QTest::newRow("the last open line under a settled one")
            << QList<Record>{saleOn("XS251218003", "46009", "未结算"), saleOn("XS251218007", "46009", "已结算")} << noon
            << "XS" << "XS251219004";
        // The codes write month and day without leading zeros, so 11 January and 1 November both
        // give 25111. January's XS25111001 is thus the very code November would start with, and
        // the new line has to go on to 002 although the stored one is settled and months old.
        QTest::newRow("1 November after 11 January")
            << QList<Record>{saleOn("XS25111001", "45668", "已结算")} << 45962.25 << "XS" << "XS25111002";
        // The last receipt has no settlement code to follow, so the one before it is taken:
        // JS251219003 leads to 004.
        QTest::newRow("JS after a receipt without one")
            << QList<Record>{receiptOn("SK251219003", "46010", "JS251219003"), receiptOn("SK251219004", "46010", "")}
            << noon << "JS" << "JS251219004";
        // Settlement codes start again each day as well; a receipt of the day before gives no
        // number to go on from.
        QTest::newRow("JS of yesterday") << QList<Record>{receiptOn("SK251218003", "46009", "JS251218003")} << noon
                                         << "JS" << "JS251219001";
        // A receipt code follows the day's last receipt whether or not a settlement made it, so
        // both kinds share one run of numbers, 004 then 005.
        QTest::newRow("SK after a receipt of the receipts window")
            << QList<Record>{receiptOn("SK251219004", "46010", "")} << noon << "SK" << "SK251219005";
        // Here the day alone decides; unlike a sale line, a receipt has no open state that would
        // carry its number over.
        QTest::newRow("SK of yesterday") << QList<Record>{receiptOn("SK251218004", "46009", "")} << noon << "SK"
                                         << "SK251219001";
    }
    void counterCodesFollowTheRecordsTheirRuleNames()
    {
        QFETCH(QList<Record>, before);
        QFETCH(double, now);
        QFETCH(QString, maker);
        TestWorld world;
        for (const Record& record : before)
            addRecord(record.table, record.fields);
        // SK is the case left over, so a further prefix would need a branch of its own.
        const ledger::MadeCode made = maker == "XS"   ? ledger::makeSaleCode(now)
                                      : maker == "JS" ? ledger::makeSettlementCode(now)
                                                      : ledger::makeSaleReceiptCode(now);
        // QTEST fetches the expected text from the column code of the current row, so there is no
        // QFETCH for it above.
        QTEST(made.code, "code");
    }
};

// Runs with a QCoreApplication, so a test in this file may not create a widget.
QTEST_GUILESS_MAIN(LedgerTest)
#include "test_ledger.moc"
