// Every posting with each of its writes failing in turn, the commit included: it answers that it
// failed, and every table is as it was.
#include "Entries.h"
#include "TestWorld.h"
#include "ledger/Capital.h"
#include "ledger/Documents.h"
#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/SalesPostings.h"
#include "store/Store.h"
#include "store/Tables.h"

#include <QtTest>
#include <functional>

using namespace records;
using namespace tables;
using Kind = ledger::Result::Kind;

namespace {

// A whole number, so midnight; postings that need a time of day add 0.5 for noon.
constexpr double day = 46010;  // 2025-12-19

// 3 at 12.5 of the goods item from or back to the partner; what a document of stored id 1 holds.
entries::GoodsLine goodsLine(const QString& goodsCode, const QString& partnerCode, int quantity = 3)
{
    // No price is set here, so the one used is what the entries helpers supply. The quantity of 3
    // differs from that of the stored documents, which makes a modify to it a real change.
    return {.partnerCode = partnerCode, .quantity = quantity, .goodsCode = goodsCode};
}
entries::MoneyLine moneyLine(const QString& item, const QString& partnerCode, const QString& amount,
                             const QString& discount, const QString& name = {})
{
    return {.item = item, .partnerCode = partnerCode, .amount = amount, .discount = discount, .partnerName = name};
}

// Goods with and without a stock row, two suppliers, two customers, and one stored document of
// each kind (stored id 1), the ticket holding two open lines.
void addShop()
{
    using namespace ledger;
    // The order of adding fixes the ids the postings use: goods 1 has a stock row to change, while
    // goods 2 has none and is there for openGoodsStock to open.
    addRecord(goods::table, {{goods::goodsCode, "SPMC001"}, {goods::openingQuantity, "10"}});
    addRecord(goods::table, {{goods::goodsCode, "SPMC002"}, {goods::openingQuantity, "0"}});
    addRecord(stock::table, {{stock::goodsCode, "SPMC001"}, {stock::quantity, "10"}});
    addRecord(suppliers::table, {{suppliers::code, "GHS001"}, {suppliers::payable, "100"}});
    // Left without any balance field because openPartnerBalance works on this supplier, id 2. The
    // modify cases also move documents to it.
    addRecord(suppliers::table, {{suppliers::code, "GHS002"}});  // as its window has just added it
    addRecord(customers::table, {{customers::code, "KH001"}, {customers::category, "零售"},
                                 {customers::customerName, "张三"}, {customers::receivable, "50"}});
    addRecord(customers::table, {{customers::code, "KH002"}, {customers::category, "批发"},
                                 {customers::customerName, "李四"}, {customers::receivable, "0"}});
    // The one injection, id 1, is what withdrawCapital takes back; the cash row below holds the
    // same 50 as injected and on account.
    addRecord(capital::table, {{capital::amount, "50"}});
    changeRecord(cash::table, {}, {{cash::injected, "50"}, {cash::account, "50"}});
    // 2 at 12.5 make 25, well within the 100 owed to GHS001. A purchase cannot be deleted if that
    // takes the payable below zero, so a smaller balance here would turn removePurchase into a
    // refusal.
    addRecord(purchases::table,
              entries::storedGoodsDocument(purchase(), "JH251219001", goodsLine("SPMC001", "GHS001", 2)));
    addRecord(supplierReturns::table,
              entries::storedGoodsDocument(supplierReturn(), "TH251219001", goodsLine("SPMC001", "GHS001", 1)));
    addRecord(payments::table, entries::storedMoneyDocument(supplierPayment(), "FK251219001",
                                                            moneyLine(payments::supplierItem, "GHS001", "10", "1")));
    addRecord(customerReturns::table,
              entries::storedGoodsDocument(customerReturn(), "KHT251219001", goodsLine("SPMC001", "KH001", 1)));
    addRecord(receipts::table, entries::storedMoneyDocument(customerReceipt(), "SK251219001",
                                                            moneyLine(receipts::customerItem, "KH001", "10", "1")));
    // Two lines of 20 make a ticket of 40, which the cash settlement receives in full and the
    // credit one with 15, leaving 25 owing. With two lines, a settlement can also fail after the
    // first line is written and before the second.
    for (const char* code : {"XS251219001", "XS251219002"})
        addRecord(sales::table, {{sales::code, code}, {sales::goodsCode, "SPMC001"}, {sales::customerCode, "KH001"},
                                 {sales::price, "20"}, {sales::quantity, "1"}, {sales::amount, "20"},
                                 {sales::paymentMode, sales::cashMode}, {sales::settled, sales::open},
                                 {sales::settlementCode, sales::openSettlementCode}});
}

ledger::GoodsDocumentEntry goodsEntry(const ledger::GoodsDocumentKind& kind, const QString& goodsCode,
                                      const QString& partnerCode)
{
    return entries::goodsEntry(kind, goodsLine(goodsCode, partnerCode));
}

ledger::MoneyDocumentEntry paymentEntry(const QString& supplierCode)
{
    return entries::moneyEntry(ledger::supplierPayment(), moneyLine(payments::supplierItem, supplierCode, "30", "2"));
}

// The identity is the customer's category and name joined by "：", as in 零售：张三, and has to fit the
// code given. The balance of 50 is what addShop lets KH001 owe.
ledger::MoneyDocumentEntry receiptEntry(const QString& customerCode, const QString& identity)
{
    entries::MoneyLine line = moneyLine(receipts::customerItem, customerCode, "30", "2", identity);
    line.balance = "50";
    return entries::moneyEntry(ledger::customerReceipt(), line);
}

ledger::Settlement settlement(ledger::Settlement::Payment payment, const QString& received)
{
    return entries::settlement({.payment = payment, .received = received, .now = day + 0.5});
}

using Posting = std::function<ledger::Result()>;

// Built once and handed out by reference, so the index a data row carries means the same posting
// in the test. The entries are lambdas, so nothing is posted while the list is built, and each
// call builds its entry anew. A posting added here must succeed in the shop of addShop when no
// write fails: a refusal would end its row as an error.
const QList<QPair<const char*, Posting>>& postings()
{
    using namespace ledger;
    static const QList<QPair<const char*, Posting>> all = {
        {"injectCapital", [] { return injectCapital({day, "李四", "1", "人民币", "20", ""}); }},
        {"withdrawCapital", [] { return withdrawCapital(1); }},
        {"openGoodsStock", [] { return post([] { openGoodsStock(2, {"工具", "锤子", "大", "把", 4, 1}); }); }},
        {"changeGoodsStock", [] { return post([] { changeGoodsStock(1, {"工具", "螺丝刀", "十字", "把", 12, 1}); }); }},
        {"openPartnerBalance", [] { return post([] { openPartnerBalance(supplierAccount(), 2); }); }},
        {"addPurchase", [] { return addDocument(purchase(), goodsEntry(purchase(), "SPMC001", "GHS001")); }},
        {"modifyPurchase", [] { return modifyDocument(purchase(), 1, goodsEntry(purchase(), "SPMC001", "GHS002")); }},
        {"removePurchase", [] { return removeDocument(purchase(), 1); }},
        {"addSupplierReturn",
         [] { return addDocument(supplierReturn(), goodsEntry(supplierReturn(), "SPMC001", "GHS001")); }},
        {"modifySupplierReturn",
         [] { return modifyDocument(supplierReturn(), 1, goodsEntry(supplierReturn(), "SPMC001", "GHS002")); }},
        {"removeSupplierReturn", [] { return removeDocument(supplierReturn(), 1); }},
        {"addPayment", [] { return addDocument(supplierPayment(), paymentEntry("GHS001")); }},
        {"modifyPayment", [] { return modifyDocument(supplierPayment(), 1, paymentEntry("GHS002")); }},
        {"removePayment", [] { return removeDocument(supplierPayment(), 1); }},
        {"postSaleLine",
         [] {
             return postSaleLine(entries::saleEntry(
                 {.quantity = 2, .price = "20", .paymentMode = tables::sales::cashMode, .now = day + 0.5}));
         }},
        {"changeOpenSaleLine",
         [] {
             // Quantity 1 becomes 3 and cash becomes credit while the price stays 20, so both the
             // stock and the line have something to change.
             return changeOpenSaleLine(1, entries::lineChange({.quantity = 3,
                                                               .price = "20",
                                                               .priceField = goods::retailPrice,
                                                               .paymentMode = tables::sales::creditMode}));
         }},
        {"deleteOpenSaleLine", [] { return deleteOpenSaleLine(1); }},
        {"addCustomerReturn",
         [] { return addDocument(customerReturn(), goodsEntry(customerReturn(), "SPMC001", "KH001")); }},
        {"modifyCustomerReturn",
         [] { return modifyDocument(customerReturn(), 1, goodsEntry(customerReturn(), "SPMC001", "KH002")); }},
        {"removeCustomerReturn", [] { return removeDocument(customerReturn(), 1); }},
        {"addReceipt", [] { return addDocument(customerReceipt(), receiptEntry("KH001", "零售：张三")); }},
        {"modifyReceipt to another customer",
         [] { return modifyDocument(customerReceipt(), 1, receiptEntry("KH002", "批发：李四")); }},
        {"removeReceipt", [] { return removeDocument(customerReceipt(), 1); }},
        {"settleOpenTicket in cash", [] { return settleOpenTicket(settlement(Settlement::Payment::Cash, "40")); }},
        {"settleOpenTicket on credit", [] { return settleOpenTicket(settlement(Settlement::Payment::Credit, "15")); }},
    };
    return all;
}

} // namespace
// Each row takes one posting through as many rounds as it has writes, with a later write failing
// in each round, until a round gets through untouched.
class FailedWritesTest : public QObject {
    Q_OBJECT
private slots:
    void aPostingWhoseWriteFailsChangesNothing_data()
    {
        // Only the position in postings() travels through the data table; the row's name is the
        // posting's label, which tells failures apart.
        QTest::addColumn<int>("index");
        for (int i = 0; i < postings().size(); ++i)
            QTest::newRow(postings().at(i).first) << i;
    }
    // A posting of two writes and a commit fails at k = 1, 2 and 3; at k = 4 there is no fourth
    // write to fail, so it succeeds and the loop ends with failed at 3. The number of writes need
    // not be known beforehand. One world serves all rounds, which works only because a failed
    // round must leave it unchanged.
    void aPostingWhoseWriteFailsChangesNothing()
    {
        QFETCH(int, index);
        TestWorld world;
        addShop();
        const auto store = StoreConnection::shared();
        int failed = 0;
        // Has no end condition of its own: it stops at the first success, at a failed check, or at
        // the limit of 100 below.
        for (int k = 1;; ++k) {
            // Taken anew in each round and before the failure is armed, so it shows the state this
            // very attempt started from.
            const auto before = everything();
            StoreConnection::failWriteOfEachTransaction(k);
            const ledger::Result result = postings().at(index).second();
            // Switched off before any check, because a failing QCOMPARE or QVERIFY leaves the
            // function at once and would otherwise carry the failure over into the next row.
            StoreConnection::failWriteOfEachTransaction(0);
            if (result.done()) {
                // Success must show in the tables. Without this, a posting that wrote nothing and
                // still answered Done would pass.
                QVERIFY(everything() != before);
                break;
            }
            // Refused or Missing would mean the entry or the shop is wrong, not that the write
            // failed, so neither is accepted.
            QCOMPARE(result.kind, Kind::Failed);
            // Compares all tables and not just those the posting is known to touch, so a half-done
            // posting shows wherever it left something.
            QCOMPARE(everything(), before);
            ++failed;
            QVERIFY2(k < 100, "a posting that never ends");
        }
        // Each posting writes at least one record, and commits.
        QVERIFY(failed >= 2);
        // Reached only after a success, so the count logged is the full number of writes; a
        // posting that gains or loses one shows here without failing the test.
        qInfo("%s: %d writes, the commit included, each failed in turn", postings().at(index).first, failed);
    }
};

QTEST_GUILESS_MAIN(FailedWritesTest)
#include "test_failed_writes.moc"
