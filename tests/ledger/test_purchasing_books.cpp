// Receipts, returns and payments posted one after another, accepted and refused: after every step
// each balance is where it started plus what the stored documents move.
#include "BookSteps.h"
#include "Entries.h"
#include "TestWorld.h"
#include "ledger/Documents.h"
#include "store/Store.h"
#include "store/Tables.h"

#include <QtTest>
#include <functional>

using namespace records;
using namespace tables;
using Kind = ledger::Result::Kind;

namespace {

// The kind given here has to be the one passed to addDocument or modifyDocument beside it, since
// the entry is built for that kind.
ledger::GoodsDocumentEntry goodsOf(const ledger::GoodsDocumentKind& kind, const QString& goodsCode,
                                 const QString& supplierCode, int quantity, const QString& price)
{
    // Designated initialisers must keep the order in which the struct declares its fields. A field
    // not named here keeps its default.
    return entries::goodsEntry(
        kind, {.partnerCode = supplierCode, .quantity = quantity, .goodsCode = goodsCode, .price = price});
}

// Amounts are passed as entered text. An empty rebate means none was entered, and an empty
// supplier code is used when the payment goes to another payee.
ledger::MoneyDocumentEntry payment(const QString& item, const QString& supplierCode, const QString& paid,
                                   const QString& rebate)
{
    return entries::moneyEntry(ledger::supplierPayment(),
                               {.item = item, .partnerCode = supplierCode, .amount = paid, .discount = rebate});
}

} // namespace

// A single slot instead of a table of cases, because each step works on what the earlier ones
// stored and can't run alone.
class PurchasingBooksTest : public QObject {
    Q_OBJECT
private slots:
    void everyBalanceFollowsTheStoredDocuments()
    {
        using namespace ledger;
        TestWorld world;
        // The starting balances have no documents behind them, so a balance can't be checked
        // against the documents alone, only against its start plus their moves.
        addRecord(stock::table, {{stock::goodsCode, "SPMC001"}, {stock::quantity, "10"}});
        addRecord(stock::table, {{stock::goodsCode, "SPMC002"}, {stock::quantity, "0"}});
        addRecord(suppliers::table,
                  {{suppliers::code, "GHS001"}, {suppliers::payable, "100"}, {suppliers::openingPayable, "40"}});
        addRecord(suppliers::table, {{suppliers::code, "GHS002"}, {suppliers::payable, "0"}});
        changeRecord(cash::table, {}, {{cash::account, "5000"}, {cash::injected, "5000"}});
        const QString& toSupplier = payments::supplierItem;
        const QString& toAnyone = payments::otherItem;
        // Order matters, and documents are numbered per kind: return 2 is missing although receipt
        // 2 exists. Receipt 2 makes GHS002's payable 5 x 10 = 50 and payment 1 brings it to 0, so
        // deleting the receipt would leave -50 and is refused. Payment 1 then changes supplier and
        // item in turn, which works only if each modification takes back the old effect before
        // adding the new one. The huge receipt is refused because SPMC002 already holds 5, and 5 +
        // 2147483647 no longer fits in 32 bits.
        invariants::followSteps({
            {"receipt 1", [] { return addDocument(purchase(), goodsOf(purchase(), "SPMC001", "GHS001", 3, "12.5")); },
             Kind::Done},
            {"receipt 2", [] { return addDocument(purchase(), goodsOf(purchase(), "SPMC002", "GHS002", 5, "10")); },
             Kind::Done},
            {"return 1",
             [] { return addDocument(supplierReturn(), goodsOf(supplierReturn(), "SPMC001", "GHS001", 2, "12.5")); },
             Kind::Done},
            {"receipt 1 to 5",
             [] { return modifyDocument(purchase(), 1, goodsOf(purchase(), "SPMC001", "GHS001", 5, "12.5")); },
             Kind::Done},
            {"payment 1 pays GHS002",
             [&] { return addDocument(supplierPayment(), payment(toSupplier, "GHS002", "50", "")); }, Kind::Done},
            {"receipt 2 below a zero payable", [] { return removeDocument(purchase(), 2); }, Kind::Refused},
            {"payment 2 to another payee",
             [&] { return addDocument(supplierPayment(), payment(toAnyone, "GHS001", "20", "")); }, Kind::Done},
            {"payment 1 to GHS001 with rebate",
             [&] { return modifyDocument(supplierPayment(), 1, payment(toSupplier, "GHS001", "30", "5")); },
             Kind::Done},
            {"payment 1 to another payee",
             [&] { return modifyDocument(supplierPayment(), 1, payment(toAnyone, "", "30", "5")); }, Kind::Done},
            {"payment 1 back to GHS002",
             [&] { return modifyDocument(supplierPayment(), 1, payment(toSupplier, "GHS002", "50", "")); },
             Kind::Done},
            {"receipt beyond 32 bits",
             [] { return addDocument(purchase(), goodsOf(purchase(), "SPMC002", "GHS002", 2147483647, "1")); },
             Kind::Refused},
            {"return 2 is no return",
             [] { return modifyDocument(supplierReturn(), 2, goodsOf(supplierReturn(), "SPMC001", "GHS001", 1, "1")); },
             Kind::Missing},
            {"payment with the cash refusing writes",
             [&] {
                 // With updates of the cash table refused, the payment fails partway. Anything it
                 // had already written must be undone, or the balances would no longer match the
                 // stored documents.
                 refuseWrites(cash::table, "UPDATE");
                 const Result result = addDocument(supplierPayment(), payment(toSupplier, "GHS001", "10", "1"));
                 // The trigger has to go before the step ends, since later steps such as deleting
                 // payment 2 must update the cash again. The result is held in a variable so that
                 // the drop can come before the return.
                 StoreConnection::shared()->exec("DROP TRIGGER refuse_UPDATE");
                 return result;
             },
             Kind::Failed},
            {"return 1 to other goods",
             [] {
                 // Both goods must move: SPMC001 gets back the 2 that were returned, and SPMC002
                 // goes from 5 to 1.
                 return modifyDocument(supplierReturn(), 1, goodsOf(supplierReturn(), "SPMC002", "GHS002", 4, "10"));
             },
             Kind::Done},
            {"return 1 deleted", [] { return removeDocument(supplierReturn(), 1); }, Kind::Done},
            {"receipt 1 to other goods and supplier",
             [] { return modifyDocument(purchase(), 1, goodsOf(purchase(), "SPMC002", "GHS002", 1, "12.5")); },
             Kind::Done},
            {"payment 2 deleted", [] { return removeDocument(supplierPayment(), 2); }, Kind::Done},
            {"receipt 1 deleted", [] { return removeDocument(purchase(), 1); }, Kind::Done},
        });
        // The books did move: what is left is what the documents still hold.
        QCOMPARE(stockOf("SPMC002"), QString("5"));
        // Receipt 2 still adds 50 and payment 1 still takes 50 off.
        QCOMPARE(payableOf("GHS002"), QString("0"));
        // 5000 less the 50 of payment 1. The 20 of payment 2 came back with its deletion, and the
        // 10 of the failed payment never left.
        QCOMPARE(cashTotal(cash::account), QString("4950"));
    }
};

QTEST_GUILESS_MAIN(PurchasingBooksTest)
#include "test_purchasing_books.moc"
