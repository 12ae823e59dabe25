// The purchasing windows over 100,000 receipts, 100,000 returns and 100,000 payments spread over
// 300 days: the receipts' "显示全部", a 30-day range and a category, and one supplier's payments,
// each through the window against the raw SQLite read of the same rows in the same order; and the
// postings (a receipt added, modified and removed, a return added, a payment added) at 100,000
// records against 1,000. Each figure is the best of its runs. The postings are timed in the
// thread's CPU time: every commit waits for the disk to sync, which makes its wall time the disk's.
#include "BenchPostings.h"
#include "Entries.h"
#include "ShopDocuments.h"
#include "TestSupport.h"
#include "ledger/Documents.h"
#include "platform/Grid.h"
#include "purchasing/PurchaseWindow.h"
#include "purchasing/SupplierPaymentWindow.h"
#include "store/Dates.h"

#include <QApplication>
#include <QComboBox>

namespace {

using namespace tables;

constexpr int runs = 9;

// count of each document over the 300 days before the fake clock's day, with the goods, their
// stock and the suppliers they name, who owe enough for every receipt to be taken back.
shop::Plan planOf(int count)
{
    return {.goods = 1000, .suppliers = 100, .documents = count, .balance = "100000000"};
}

void fillShop(const shop::Plan& plan)
{
    shop::build(plan);
    for (const ledger::GoodsDocumentKind* kind : {&ledger::purchase(), &ledger::supplierReturn()})
        shop::addDocuments(*kind, plan);
    shop::addDocuments(ledger::supplierPayment(), plan);
}

// quantity at 12.5 of the goods item and from the supplier of this number.
ledger::GoodsDocumentEntry goodsEntry(const ledger::GoodsDocumentKind& kind, const shop::Plan& plan, int number,
                                      int quantity)
{
    return entries::goodsEntry(kind, {.partnerCode = shop::supplierCode(shop::partnerOf(plan, number, plan.suppliers)),
                                      .quantity = quantity,
                                      .goodsCode = shop::goodsCode(shop::goodsOf(plan, number)),
                                      .price = "12.5",
                                      .partnerName = shop::supplierName(shop::partnerOf(plan, number,
                                                                                        plan.suppliers))});
}

ledger::MoneyDocumentEntry paymentEntry(const shop::Plan& plan, int number)
{
    const int supplier = shop::partnerOf(plan, number, plan.suppliers);
    return entries::moneyEntry(ledger::supplierPayment(), {.item = payments::supplierItem,
                                                           .partnerCode = shop::supplierCode(supplier),
                                                           .amount = "30",
                                                           .discount = "2",
                                                           .partnerName = shop::supplierName(supplier)});
}

// CPU milliseconds, starting so high that the first measured time always replaces them.
struct Postings {
    double addReceipt = 1e300, modifyReceipt = 1e300, removeReceipt = 1e300, addReturn = 1e300, addPayment = 1e300;
};

// Each posting, the best of its runs; the receipts modified and removed are of the middle.
Postings postings(const shop::Plan& plan, bool& allDone)
{
    using namespace ledger;
    Postings best;
    for (int run = 0; run < runs; ++run) {
        const qint64 middle = plan.documents / 2 + run;
        timePosting(best.addReceipt, allDone,
                    [&] { return addDocument(purchase(), goodsEntry(purchase(), plan, run + 1, 3)); });
        timePosting(best.modifyReceipt, allDone,
                    [&] { return modifyDocument(purchase(), middle, goodsEntry(purchase(), plan, 1, run + 4)); });
        timePosting(best.removeReceipt, allDone, [&] { return removeDocument(purchase(), middle + runs); });
        timePosting(best.addReturn, allDone,
                    [&] { return addDocument(supplierReturn(), goodsEntry(supplierReturn(), plan, run + 1, 2)); });
        timePosting(best.addPayment, allDone,
                    [&] { return addDocument(supplierPayment(), paymentEntry(plan, run + 1)); });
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

    PurchaseWindow receiving;
    receiving.resize(1400, 900);
    receiving.show();
    SupplierPaymentWindow paying;
    paying.resize(1400, 900);
    paying.show();
    auto* modes = receiving.findChild<QComboBox*>("组合框1");
    const double today = dayNumber(plan.lastDay);
    const double rangeStart = today - 29;
    const ledger::GoodsDocumentKind& purchase = ledger::purchase();
    const ledger::MoneyDocumentKind& payment = ledger::supplierPayment();
    const QStringList receiptColumns = {purchases::code, purchases::date,     purchases::goodsName,
                                        purchases::model, purchases::unit,    purchase.price,
                                        purchases::quantity, purchase.amount, purchase.partnerName,
                                        storedKey};
    const QStringList paymentColumns = {payments::code,  payments::date, payment.item,   payment.partnerName,
                                        payments::contact, payment.balance, payment.amount, payment.discount,
                                        storedKey};
    const QString date = quotedName(purchases::date);
    const QString byKey = "ORDER BY " + quotedName(storedKey);
    const QList<GridListRead> reads = {
        {"receipts_all", receiving.grid(), [&] { emit modes->activated(0); },
         selectFrom(purchase.table, receiptColumns, byKey), {}},
        {"receipts_30_days", receiving.grid(), [&] { receiving.listDateRange(rangeStart, today); },
         selectFrom(purchase.table, receiptColumns,
                    "WHERE " + date + " >= ? AND " + date + " < ? ORDER BY CAST(" + date + " AS INTEGER) DESC, "
                        + quotedName(storedKey)),
         {rangeStart, today + 1}},
        {"receipts_category", receiving.grid(),
         [&] {
             receiving.setCategoryFilterText(shop::category(3));
             receiving.loadListByCategory();
         },
         selectFrom(purchase.table, receiptColumns, "WHERE " + quotedName(purchases::category) + " = ? " + byKey),
         {shop::category(3)}},
        {"payments_of_one_supplier", paying.grid(),
         [&] { paying.filterListBySupplier({shop::supplierCode(7), shop::supplierName(7), "", ""}); },
         selectFrom(payment.table, paymentColumns, "WHERE " + quotedName(payment.partnerName) + " = ? " + byKey),
         {shop::supplierName(7)}},
    };
    const RawStore raw;
    bool sameRows = true;
    for (const GridListRead& read : reads)
        sameRows = compareGridList(read, runs, raw).sameRows && sameRows;

    printScalings({
        {"add_purchase", small.addReceipt, large.addReceipt},
        {"modify_purchase", small.modifyReceipt, large.modifyReceipt},
        {"remove_purchase", small.removeReceipt, large.removeReceipt},
        {"add_supplier_return", small.addReturn, large.addReturn},
        {"add_payment", small.addPayment, large.addPayment},
    });
    return benchOutcome(sameRows, allDone);
}
