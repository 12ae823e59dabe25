// The customer-return and customer-receipt windows over 100,000 returns spread over 300 days and
// 100,000 receipts of 1,000 customers: today's returns (as "增加" shows them), every return and a
// 31-day range; every receipt, a 31-day range and one customer's receipts; each through the
// window against the raw SQLite read of the same rows in the same order. Then the postings (a
// return and a receipt added, modified and removed) at 100,000 documents against 1,000. Each
// figure is the best of five runs. The postings are timed in the thread's CPU time: every commit
// waits for the disk to sync, which makes its wall time the disk's.
#include "BenchFigures.h"
#include "TestSupport.h"
#include "ledger/CustomerReceipts.h"
#include "ledger/CustomerReturns.h"
#include "platform/Grid.h"
#include "sales/CustomerReceiptWindow.h"
#include "sales/CustomerReturnWindow.h"
#include "store/Dates.h"

#include <QApplication>
#include <QComboBox>

namespace {

constexpr int runs = 5;
constexpr int days = 300;
constexpr int goodsCount = 1000;
constexpr int customerCount = 1000;
const QDate lastDay(2026, 12, 21);  // the fake clock's day

QString goodsCode(int i) { return QString("SPMC%1").arg(i % goodsCount, 4, 10, QChar('0')); }
QString customerCode(int i) { return QString("KH%1").arg(i % customerCount, 4, 10, QChar('0')); }
QString customerName(int i) { return QString("客户%1").arg(i % customerCount); }
QString identity(int i) { return QStringLiteral("零售：") + customerName(i); }

// count returns and count receipts over the 300 days before lastDay, with the goods' stock rows,
// the customers they name and the cash totals.
void fillShop(int count)
{
    const double first = dayNumber(lastDay) - days + 1;
    store::transact([&] {
        StoreTable stock, customers, returns, receipts;
        stock.openStoreTable("仓库资料表");
        customers.openStoreTable("客户资料表");
        returns.openStoreTable("客户退货表");
        receipts.openStoreTable("增加收款表");
        for (int i = 0; i < goodsCount; ++i) {
            stock.addNew();
            stock.writeText("商品编码", goodsCode(i));
            stock.writeInteger("库存数量", 1000);
            stock.update();
        }
        for (int i = 0; i < customerCount; ++i) {
            customers.addNew();
            customers.writeText("编码", customerCode(i));
            customers.writeText("类别", "零售");
            customers.writeText("客户名称", customerName(i));
            customers.writeText("应收款", "100000000");
            customers.update();
        }
        for (int i = 0; i < count; ++i) {
            const double day = first + (i * qint64(days)) / count;
            returns.addNew();
            returns.writeText("编码", QString("KHT%1").arg(i, 9, 10, QChar('0')));
            returns.writeText("商品编码", goodsCode(i));
            returns.writeText("客户编码", customerCode(i));
            returns.writeDateTime("日期", day);
            returns.writeText("商品名称", QString("商品%1").arg(i % goodsCount));
            returns.writeText("规格型号", "标准");
            returns.writeText("单位", "个");
            returns.writeText("退货单价", QString::number(i % 90 + 1) + ".5");
            returns.writeInteger("数量", i % 9 + 1);
            returns.writeText("应退款", QString::number((i % 90 + 1.5) * (i % 9 + 1)));
            returns.writeText("客户名称", identity(i));
            returns.writeText("类别", QString("类别%1").arg(i % 20));
            returns.update();
            receipts.addNew();
            receipts.writeText("编码", QString("SK%1").arg(i, 9, 10, QChar('0')));
            receipts.writeText("客户编码", customerCode(i));
            receipts.writeDateTime("日期", day);
            receipts.writeText("收款项目", "客户收款");
            receipts.writeText("客户名称", identity(i));
            receipts.writeText("联系人", "联系人");
            receipts.writeText("实收款", QString::number(i % 500 + 1));
            receipts.writeText("折扣", QString::number(i % 5));
            receipts.update();
        }
    });
    records::changeRecord("现金表", {}, {{"账户总额", "100000000"}});
}

ledger::GoodsDocumentEntry returnEntry(int sequence, int quantity)
{
    ledger::GoodsDocumentEntry entry;
    entry.code = {"KHT", lastDay, sequence};
    entry.goodsCode = goodsCode(sequence);
    entry.partnerCode = customerCode(sequence);
    entry.date = dayNumber(lastDay);
    entry.goodsName = "商品";
    entry.price = "12.5";
    entry.quantity = quantity;
    entry.amount = QString::number(12.5 * quantity);
    entry.partnerName = identity(sequence);
    return entry;
}

ledger::MoneyDocumentEntry receiptEntry(int sequence, int received)
{
    ledger::MoneyDocumentEntry entry;
    entry.code = {"SK", lastDay, sequence};
    entry.partnerCode = customerCode(sequence);
    entry.date = dayNumber(lastDay);
    entry.item = ledger::customerReceiptItem;
    entry.partnerName = identity(sequence);
    entry.balance = "1000";
    entry.amount = QString::number(received);
    entry.discount = "2";
    return entry;
}

struct Postings {
    double addReturn = 1e300, modifyReturn = 1e300, removeReturn = 1e300;
    double addReceipt = 1e300, modifyReceipt = 1e300, removeReceipt = 1e300;
};

// Each posting, the best of its runs after one run to warm the store; the documents modified and
// removed are of the middle.
Postings postings(int count, bool& allDone)
{
    Postings best;
    for (int run = -1; run < runs; ++run) {
        const qint64 middle = count / 2 + run;
        timePosting(best.addReturn, allDone, [&] { return ledger::addCustomerReturn(returnEntry(run + 2, 3)); });
        timePosting(best.modifyReturn, allDone, [&] { return ledger::modifyCustomerReturn(middle, returnEntry(int(middle - 1), run + 4)); });
        timePosting(best.removeReturn, allDone, [&] { return ledger::removeCustomerReturn(middle + runs + 1); });
        timePosting(best.addReceipt, allDone, [&] { return ledger::addReceipt(receiptEntry(run + 2, 30)); });
        timePosting(best.modifyReceipt, allDone, [&] { return ledger::modifyReceipt(middle, receiptEntry(int(middle - 1), run + 40)); });
        timePosting(best.removeReceipt, allDone, [&] { return ledger::removeReceipt(middle + runs + 1); });
        if (run < 0)
            best = {};
    }
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    bool allDone = true;
    Postings small, large;
    {
        TestWorld world;
        fillShop(1000);
        small = postings(1000, allDone);
    }
    TestWorld world;
    fillShop(100000);
    large = postings(100000, allDone);

    CustomerReturnWindow returns;
    returns.resize(1400, 900);
    returns.show();
    CustomerReceiptWindow receipts;
    receipts.resize(1400, 900);
    receipts.show();
    const double today = dayNumber(lastDay);
    const double rangeStart = today - 30;
    const QString returnColumns =
        columnList({"编码", "日期", "商品名称", "规格型号", "单位", "退货单价", "数量", "应退款", "客户名称", "id"});
    const QString receiptColumns =
        columnList({"编码", "日期", "收款项目", "客户名称", "联系人", "应收款", "实收款", "折扣", "id"});
    const QString byDay = " WHERE \"日期\" >= ? AND \"日期\" < ? ORDER BY CAST(\"日期\" AS INTEGER) DESC, id";
    const QList<GridListRead> reads = {
        {"returns_today", returns.grid(),
         [&] {
             returns.startAdd();
             returns.cancelEdit();
         },
         "SELECT " + returnColumns + " FROM \"客户退货表\" WHERE \"日期\" = ? ORDER BY id", {today}},
        {"returns_all", returns.grid(), [&] { emit returns.modeList()->activated(0); },
         "SELECT " + returnColumns + " FROM \"客户退货表\" ORDER BY id", {}},
        {"returns_31_days", returns.grid(), [&] { returns.listDateRange(rangeStart, today); },
         "SELECT " + returnColumns + " FROM \"客户退货表\"" + byDay, {rangeStart, today + 1}},
        {"receipts_all", receipts.grid(), [&] { emit receipts.modeList()->activated(0); },
         "SELECT " + receiptColumns + " FROM \"增加收款表\" ORDER BY id", {}},
        {"receipts_31_days", receipts.grid(), [&] { receipts.listDateRange(rangeStart, today); },
         "SELECT " + receiptColumns + " FROM \"增加收款表\"" + byDay, {rangeStart, today + 1}},
        {"receipts_of_one_customer", receipts.grid(),
         [&] { receipts.filterListByCustomer({customerCode(7), customerName(7), "零售", "", "", false}); },
         "SELECT " + receiptColumns + " FROM \"增加收款表\" WHERE \"客户名称\" = ? ORDER BY id", {identity(7)}},
    };
    const RawStore raw;
    bool sameRows = true;
    for (const GridListRead& read : reads)
        sameRows = compareGridList(read, runs, raw).sameRows && sameRows;

    printScalings({
        {"add_customer_return", small.addReturn, large.addReturn},
        {"modify_customer_return", small.modifyReturn, large.modifyReturn},
        {"remove_customer_return", small.removeReturn, large.removeReturn},
        {"add_receipt", small.addReceipt, large.addReceipt},
        {"modify_receipt", small.modifyReceipt, large.modifyReceipt},
        {"remove_receipt", small.removeReceipt, large.removeReceipt},
    });
    return benchOutcome(sameRows, allDone);
}
