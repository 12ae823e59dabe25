// Receipts, returns and payments posted one after another, accepted and refused: after every step
// each balance is where it started plus what the stored documents move.
#include "BookSteps.h"
#include "TestWorld.h"
#include "ledger/SupplierGoods.h"
#include "ledger/SupplierPayments.h"
#include "store/Store.h"

#include <QtTest>
#include <functional>

using namespace records;
using Kind = ledger::Result::Kind;

namespace {

// Serves receipts and supplier returns alike. Every entry carries the same code and number 1, so
// the steps pick out a document by the id they pass, not by its code.
ledger::GoodsDocumentEntry goods(const QString& goodsCode, const QString& supplierCode, int quantity,
                                 const QString& amount)
{
    ledger::GoodsDocumentEntry entry;
    entry.code = {"JH", QDate(2026, 12, 21), 1};
    entry.goodsCode = goodsCode;
    entry.partnerCode = supplierCode;
    entry.date = 46377;
    entry.goodsName = "螺丝刀";
    entry.quantity = quantity;
    entry.amount = amount;
    return entry;
}

ledger::MoneyDocumentEntry payment(const QString& item, const QString& supplierCode, const QString& paid,
                                     const QString& rebate)
{
    ledger::MoneyDocumentEntry entry;
    entry.code = {"FK", QDate(2026, 12, 21), 1};
    entry.item = item;
    entry.partnerCode = supplierCode;
    entry.date = 46377;
    entry.amount = paid;
    // For a payment, discount carries the rebate, which lowers the payable without leaving the
    // cash.
    entry.discount = rebate;
    return entry;
}

// While the trigger stands, SQLite aborts any update of a 现金表 row, so a posting that writes the
// cash fails, and none of its other writes may remain. The QVERIFY returns from this helper alone;
// the calling step runs on with the test marked as failed.
void refuseCashWrites(bool refuse)
{
    QVERIFY(StoreConnection::shared()->exec(refuse ? "CREATE TRIGGER refuse BEFORE UPDATE ON \"现金表\" BEGIN "
                                                     "SELECT RAISE(ABORT, 'refused'); END"
                                                   : "DROP TRIGGER refuse"));
}

} // namespace

class PurchasingBooksTest : public QObject {
    Q_OBJECT
private slots:
    void everyBalanceFollowsTheStoredDocuments()
    {
        using namespace ledger;
        TestWorld world;
        addRecord("仓库资料表", {{"商品编码", "SPMC001"}, {"库存数量", "10"}});
        addRecord("仓库资料表", {{"商品编码", "SPMC002"}, {"库存数量", "0"}});
        // The 100 comes from no document here; it is the start that the later steps add to.
        addRecord("供货商资料表", {{"编码", "GHS001"}, {"应付款", "100"}, {"初始应付款", "40"}});
        addRecord("供货商资料表", {{"编码", "GHS002"}, {"应付款", "0"}});
        changeRecord("现金表", {}, {{"账户总额", "5000"}, {"注入总额", "5000"}});
        // Each step has a name, a posting and the kind of answer it must give. Order matters: ids
        // 1 and 2 belong to documents added by earlier steps, counted separately for receipts,
        // returns and payments. Receipt 2 leaves GHS002 owed 50 and payment 1 brings that to 0, so
        // removing the receipt would give −50 and is refused. SPMC002 holds 5 when 2147483647 more
        // are entered, and the sum passes the largest 32-bit int. Only one return exists, so id 2
        // is Missing.
        invariants::followSteps({
            {"receipt 1", [] { return addPurchase(goods("SPMC001", "GHS001", 3, "37.5")); }, Kind::Done},
            {"receipt 2", [] { return addPurchase(goods("SPMC002", "GHS002", 5, "50")); }, Kind::Done},
            {"return 1", [] { return addSupplierReturn(goods("SPMC001", "GHS001", 2, "25")); }, Kind::Done},
            {"receipt 1 to 5", [] { return modifyPurchase(1, goods("SPMC001", "GHS001", 5, "62.5")); }, Kind::Done},
            {"payment 1 pays GHS002", [] { return addPayment(payment("供货商付款", "GHS002", "50", "")); }, Kind::Done},
            {"receipt 2 below a zero payable", [] { return removePurchase(2); }, Kind::Refused},
            {"payment 2 to another payee", [] { return addPayment(payment("其他付款", "GHS001", "20", "")); }, Kind::Done},
            {"payment 1 to GHS001 with rebate",
             [] { return modifyPayment(1, payment("供货商付款", "GHS001", "30", "5")); }, Kind::Done},
            {"payment 1 to another payee", [] { return modifyPayment(1, payment("其他付款", "", "30", "5")); },
             Kind::Done},
            {"payment 1 back to GHS002", [] { return modifyPayment(1, payment("供货商付款", "GHS002", "50", "")); },
             Kind::Done},
            {"receipt beyond 32 bits", [] { return addPurchase(goods("SPMC002", "GHS002", 2147483647, "1")); },
             Kind::Refused},
            {"return 2 is no return", [] { return modifySupplierReturn(2, goods("SPMC001", "GHS001", 1, "1")); },
             Kind::Missing},
            {"payment with the cash refusing writes",
             [] {
                 refuseCashWrites(true);
                 const Result result = addPayment(payment("供货商付款", "GHS001", "10", "1"));
                 // The trigger has to go before the result is returned; left in the store, it
                 // would fail later steps that write the cash, such as deleting payment 2.
                 refuseCashWrites(false);
                 return result;
             },
             Kind::Failed},
            {"return 1 to other goods", [] { return modifySupplierReturn(1, goods("SPMC002", "GHS002", 4, "40")); },
             Kind::Done},
            {"return 1 deleted", [] { return removeSupplierReturn(1); }, Kind::Done},
            {"receipt 1 to other goods and supplier",
             [] { return modifyPurchase(1, goods("SPMC002", "GHS002", 1, "12.5")); }, Kind::Done},
            {"payment 2 deleted", [] { return removePayment(2); }, Kind::Done},
            {"receipt 1 deleted", [] { return removePurchase(1); }, Kind::Done},
        });
        // The books did move: what is left is what the documents still hold.
        QCOMPARE(storedRecord("仓库资料表", equalsCondition("商品编码", "SPMC002"), {"库存数量"}).value("库存数量"),
                 QString("5"));
        // Receipt 2 and payment 1 are what GHS002 has left: 50 − 50 = 0.
        QCOMPARE(storedRecord("供货商资料表", equalsCondition("编码", "GHS002"), {"应付款"}).value("应付款"),
                 QString("0"));
        // 5000 − 50 for payment 1. The 20 of payment 2 came back when it was deleted, and the
        // failed payment of 10 took nothing.
        QCOMPARE(storedRecord("现金表", {}, {"账户总额"}).value("账户总额"), QString("4950"));
    }
};

QTEST_GUILESS_MAIN(PurchasingBooksTest)
#include "test_purchasing_books.moc"
