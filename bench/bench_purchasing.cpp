// The purchasing windows over 100,000 receipts, 100,000 returns and 100,000 payments spread over
// 300 days: the receipts' "显示全部", a 30-day range and a category, and one supplier's payments,
// each through the window against the raw SQLite read of the same rows in the same order; and the
// postings (a receipt added, modified and removed, a return added, a payment added) at 100,000
// records against 1,000. Each figure is the best of its runs. The postings are timed in the
// thread's CPU time: every commit waits for the disk to sync, which makes its wall time the disk's.
#include "BenchFigures.h"
#include "TestSupport.h"
#include "ledger/SupplierGoods.h"
#include "ledger/SupplierPayments.h"
#include "platform/Grid.h"
#include "purchasing/PurchaseWindow.h"
#include "purchasing/SupplierPaymentWindow.h"
#include "store/Dates.h"

#include <QApplication>
#include <QComboBox>

namespace {

constexpr int runs = 9;
constexpr int days = 300;
constexpr int goodsCount = 1000;
constexpr int supplierCount = 100;
const QDate lastDay(2026, 12, 21);  // the fake clock's day

QString goodsCode(int i) { return QString("SPMC%1").arg(i % goodsCount, 4, 10, QChar('0')); }
QString supplierCode(int i) { return QString("GHS%1").arg(i % supplierCount, 3, 10, QChar('0')); }
QString supplierName(int i) { return QString("供货商%1").arg(i % supplierCount); }

void writeGoodsDocument(StoreTable& document, int i, double day, const QString& priceField, const QString& amountField)
{
    document.addNew();
    document.writeText("编码", QString("%1%2").arg(priceField == "进货单价" ? "JH" : "TH").arg(i, 9, 10, QChar('0')));
    document.writeText("商品编码", goodsCode(i));
    document.writeText("供货商编码", supplierCode(i));
    document.writeDateTime("日期", day);
    document.writeText("商品名称", QString("商品%1").arg(i % goodsCount));
    document.writeText("规格型号", "标准");
    document.writeText("单位", "个");
    document.writeText(priceField, QString::number(i % 90 + 1) + ".5");
    document.writeInteger("数量", i % 9 + 1);
    document.writeText(amountField, QString::number((i % 90 + 1.5) * (i % 9 + 1)));
    document.writeText("供货商名称", supplierName(i));
    document.writeText("类别", QString("类别%1").arg(i % 20));
    document.update();
}

// count of each document over the 300 days before lastDay, with the goods, their stock and the
// suppliers they name.
void fillShop(int count)
{
    const double first = dayNumber(lastDay) - days + 1;
    store::transact([&] {
        StoreTable stock, suppliers, receipts, returns, payments;
        stock.openStoreTable("仓库资料表");
        suppliers.openStoreTable("供货商资料表");
        receipts.openStoreTable("进货入库表");
        returns.openStoreTable("退货表");
        payments.openStoreTable("增加付款表");
        for (int i = 0; i < goodsCount; ++i) {
            stock.addNew();
            stock.writeText("商品编码", goodsCode(i));
            stock.writeInteger("库存数量", 1000);
            stock.update();
        }
        for (int i = 0; i < supplierCount; ++i) {
            suppliers.addNew();
            suppliers.writeText("编码", supplierCode(i));
            suppliers.writeText("供货商名称", supplierName(i));
            suppliers.writeText("应付款", "100000000");
            suppliers.update();
        }
        for (int i = 0; i < count; ++i) {
            const double day = first + (i * qint64(days)) / count;
            writeGoodsDocument(receipts, i, day, "进货单价", "应付款");
            writeGoodsDocument(returns, i, day, "退货单价", "应退款");
            payments.addNew();
            payments.writeText("编码", QString("FK%1").arg(i, 9, 10, QChar('0')));
            payments.writeText("供货商编码", supplierCode(i));
            payments.writeDateTime("日期", day);
            payments.writeText("付款项目", "供货商付款");
            payments.writeText("供货商名称", supplierName(i));
            payments.writeText("联系人", "联系人");
            payments.writeText("实付款", QString::number(i % 500 + 1));
            payments.writeText("回扣", QString::number(i % 5));
            payments.update();
        }
    });
}

ledger::GoodsDocumentEntry goodsEntry(const QString& prefix, int sequence, int quantity)
{
    ledger::GoodsDocumentEntry entry;
    entry.code = {prefix, lastDay, sequence};
    entry.goodsCode = goodsCode(sequence);
    entry.partnerCode = supplierCode(sequence);
    entry.date = dayNumber(lastDay);
    entry.goodsName = "商品";
    entry.price = "12.5";
    entry.quantity = quantity;
    entry.amount = QString::number(12.5 * quantity);
    entry.partnerName = supplierName(sequence);
    return entry;
}

ledger::MoneyDocumentEntry paymentEntry(int sequence)
{
    ledger::MoneyDocumentEntry entry;
    entry.code = {"FK", lastDay, sequence};
    entry.partnerCode = supplierCode(sequence);
    entry.date = dayNumber(lastDay);
    entry.item = ledger::supplierPaymentItem;
    entry.partnerName = supplierName(sequence);
    entry.amount = "30";
    entry.discount = "2";
    return entry;
}

struct Postings {
    double addReceipt = 1e300, modifyReceipt = 1e300, removeReceipt = 1e300, addReturn = 1e300, addPayment = 1e300;
};

// Each posting, the best of its runs; the receipts modified and removed are of the middle.
Postings postings(int count, bool& allDone)
{
    Postings best;
    for (int run = 0; run < runs; ++run) {
        const qint64 middle = count / 2 + run;
        timePosting(best.addReceipt, allDone, [&] { return ledger::addPurchase(goodsEntry("JH", run + 1, 3)); });
        timePosting(best.modifyReceipt, allDone, [&] { return ledger::modifyPurchase(middle, goodsEntry("JH", 0, run + 4)); });
        timePosting(best.removeReceipt, allDone, [&] { return ledger::removePurchase(middle + runs); });
        timePosting(best.addReturn, allDone, [&] { return ledger::addSupplierReturn(goodsEntry("TH", run + 1, 2)); });
        timePosting(best.addPayment, allDone, [&] { return ledger::addPayment(paymentEntry(run + 1)); });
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

    PurchaseWindow purchases;
    purchases.resize(1400, 900);
    purchases.show();
    SupplierPaymentWindow payments;
    payments.resize(1400, 900);
    payments.show();
    auto* modes = purchases.findChild<QComboBox*>("组合框1");
    const double today = dayNumber(lastDay);
    const double rangeStart = today - 29;
    const QString receiptColumns =
        columnList({"编码", "日期", "商品名称", "规格型号", "单位", "进货单价", "数量", "应付款", "供货商名称", "id"});
    const QString paymentColumns =
        columnList({"编码", "日期", "付款项目", "供货商名称", "联系人", "应付款", "实付款", "回扣", "id"});
    const QList<GridListRead> reads = {
        {"receipts_all", purchases.grid(), [&] { emit modes->activated(0); },
         "SELECT " + receiptColumns + " FROM \"进货入库表\" ORDER BY id", {}},
        {"receipts_30_days", purchases.grid(), [&] { purchases.listDateRange(rangeStart, today); },
         "SELECT " + receiptColumns + " FROM \"进货入库表\" WHERE \"日期\" >= ? AND \"日期\" < ? "
         "ORDER BY CAST(\"日期\" AS INTEGER) DESC, id",
         {rangeStart, today + 1}},
        {"receipts_category", purchases.grid(),
         [&] {
             purchases.setCategoryFilterText("类别3");
             purchases.loadListByCategory();
         },
         "SELECT " + receiptColumns + " FROM \"进货入库表\" WHERE \"类别\" = ? ORDER BY id", {"类别3"}},
        {"payments_of_one_supplier", payments.grid(),
         [&] { payments.filterListBySupplier({"GHS007", supplierName(7), "", ""}); },
         "SELECT " + paymentColumns + " FROM \"增加付款表\" WHERE \"供货商名称\" = ? ORDER BY id", {supplierName(7)}},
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
