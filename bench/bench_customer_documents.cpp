// The customer-return and customer-receipt windows over 100,000 returns spread over 300 days and
// 100,000 receipts of 1,000 customers: today's returns (as "增加" shows them), every return and a
// 31-day range; every receipt, a 31-day range and one customer's receipts; each through the
// window against the raw SQLite read of the same rows in the same order. Then the postings (a
// return and a receipt added, modified and removed) at 100,000 documents against 1,000. Each
// figure is the best of five runs. The postings are timed in the thread's CPU time: every commit
// waits for the disk to sync, which makes its wall time the disk's.
#include "BenchPostings.h"
#include "Entries.h"
#include "ShopDocuments.h"
#include "TestSupport.h"
#include "ledger/Documents.h"
#include "platform/Grid.h"
#include "sales/CustomerReceiptWindow.h"
#include "sales/CustomerReturnWindow.h"
#include "store/Dates.h"

#include <QApplication>
#include <QComboBox>

namespace {

using namespace tables;

constexpr int runs = 5;

// count returns and count receipts over the 300 days before the fake clock's day, with the goods'
// stock rows, the customers they name and the cash totals.
shop::Plan planOf(int count) { return {.goods = 1000, .customers = 1000, .documents = count, .balance = "100000000"}; }

void fillShop(const shop::Plan& plan)
{
    shop::build(plan);
    shop::addDocuments(ledger::customerReturn(), plan);
    shop::addDocuments(ledger::customerReceipt(), plan);
}

// quantity at 12.5 of the goods item of this number, back from its customer.
ledger::GoodsDocumentEntry returnEntry(const shop::Plan& plan, int number, int quantity)
{
    const int customer = shop::partnerOf(plan, number, plan.customers);
    return entries::goodsEntry(ledger::customerReturn(),
                               {.partnerCode = shop::customerCode(customer),
                                .quantity = quantity,
                                .goodsCode = shop::goodsCode(shop::goodsOf(plan, number)),
                                .price = "12.5",
                                .partnerName = shop::identity(customer)});
}

ledger::MoneyDocumentEntry receiptEntry(const shop::Plan& plan, int number, int received)
{
    const int customer = shop::partnerOf(plan, number, plan.customers);
    return entries::moneyEntry(ledger::customerReceipt(), {.item = receipts::customerItem,
                                                           .partnerCode = shop::customerCode(customer),
                                                           .amount = QString::number(received),
                                                           .discount = "2",
                                                           .partnerName = shop::identity(customer)});
}

// CPU milliseconds of each posting. The huge start value lets the first measured time replace it
// in timePosting's minimum.
struct Postings {
    double addReturn = 1e300, modifyReturn = 1e300, removeReturn = 1e300;
    double addReceipt = 1e300, modifyReceipt = 1e300, removeReceipt = 1e300;
};

// Each posting, the best of its runs after one run to warm the store; the documents modified and
// removed are of the middle, each modified under its own customer.
Postings postings(const shop::Plan& plan, bool& allDone)
{
    using namespace ledger;
    Postings best;
    for (int run = -1; run < runs; ++run) {
        const int middle = plan.documents / 2 + run;
        timePosting(best.addReturn, allDone,
                    [&] { return addDocument(customerReturn(), returnEntry(plan, run + 2, 3)); });
        timePosting(best.modifyReturn, allDone,
                    [&] { return modifyDocument(customerReturn(), middle, returnEntry(plan, middle, run + 4)); });
        timePosting(best.removeReturn, allDone, [&] { return removeDocument(customerReturn(), middle + runs + 1); });
        timePosting(best.addReceipt, allDone,
                    [&] { return addDocument(customerReceipt(), receiptEntry(plan, run + 2, 30)); });
        timePosting(best.modifyReceipt, allDone,
                    [&] { return modifyDocument(customerReceipt(), middle, receiptEntry(plan, middle, run + 40)); });
        timePosting(best.removeReceipt, allDone, [&] { return removeDocument(customerReceipt(), middle + runs + 1); });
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
        fillShop(planOf(1000));
        small = postings(planOf(1000), allDone);
    }
    TestWorld world;
    const shop::Plan plan = planOf(100000);
    fillShop(plan);
    large = postings(plan, allDone);

    CustomerReturnWindow returning;
    returning.resize(1400, 900);
    returning.show();
    CustomerReceiptWindow receiving;
    receiving.resize(1400, 900);
    receiving.show();
    const double today = dayNumber(plan.lastDay);
    const double rangeStart = today - 30;
    const ledger::GoodsDocumentKind& ofReturns = ledger::customerReturn();
    const ledger::MoneyDocumentKind& ofReceipts = ledger::customerReceipt();
    const QStringList returnColumns = {customerReturns::code,  customerReturns::date, customerReturns::goodsName,
                                       customerReturns::model, customerReturns::unit, ofReturns.price,
                                       customerReturns::quantity, ofReturns.amount, ofReturns.partnerName,
                                       storedKey};
    const QStringList receiptColumns = {receipts::code,  receipts::date,    ofReceipts.item,   ofReceipts.partnerName,
                                        receipts::contact, ofReceipts.balance, ofReceipts.amount, ofReceipts.discount,
                                        storedKey};
    const QString date = quotedName(customerReturns::date);
    const QString key = quotedName(storedKey);
    const QString byDay =
        "WHERE " + date + " >= ? AND " + date + " < ? ORDER BY CAST(" + date + " AS INTEGER) DESC, " + key;
    const QList<GridListRead> reads = {
        {"returns_today", returning.grid(),
         [&] {
             returning.startAdd();
             returning.cancelEdit();
         },
         selectFrom(ofReturns.table, returnColumns, "WHERE " + date + " = ? ORDER BY " + key), {today}},
        {"returns_all", returning.grid(), [&] { emit returning.modeList()->activated(0); },
         selectFrom(ofReturns.table, returnColumns, "ORDER BY " + key), {}},
        {"returns_31_days", returning.grid(), [&] { returning.listDateRange(rangeStart, today); },
         selectFrom(ofReturns.table, returnColumns, byDay), {rangeStart, today + 1}},
        {"receipts_all", receiving.grid(), [&] { emit receiving.modeList()->activated(0); },
         selectFrom(ofReceipts.table, receiptColumns, "ORDER BY " + key), {}},
        {"receipts_31_days", receiving.grid(), [&] { receiving.listDateRange(rangeStart, today); },
         selectFrom(ofReceipts.table, receiptColumns, byDay), {rangeStart, today + 1}},
        {"receipts_of_one_customer", receiving.grid(),
         [&] {
             receiving.filterListByCustomer(
                 {shop::customerCode(7), shop::customerName(7), shop::customerCategory(7), "", "", false});
         },
         selectFrom(ofReceipts.table, receiptColumns,
                    "WHERE " + quotedName(ofReceipts.partnerName) + " = ? ORDER BY " + key),
         {shop::identity(7)}},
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
