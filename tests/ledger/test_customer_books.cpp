// Customer returns, receipts and the counter's sales and settlements posted one after another,
// accepted and refused: after every step each balance is where it started plus what the stored
// documents move. A customer's 应收款 is its start plus Σ 应收款 of its settled sale lines less
// Σ (实收款 + 折扣) of its "客户收款" receipts, the settlements' receipts among them.
#include "BookSteps.h"
#include "Entries.h"
#include "TestWorld.h"
#include "ledger/Documents.h"
#include "ledger/SalesPostings.h"
#include "store/Store.h"
#include "store/Tables.h"

#include <QtTest>

using namespace records;
using namespace tables;
using Kind = ledger::Result::Kind;

namespace {

// The whole part counts days and the fraction is the time of day, so .5 is noon. Sales and
// settlements share it, which puts a ticket's lines and its settlement on one day.
constexpr double now = 46377.5;  // 2026-12-21 at noon

ledger::GoodsDocumentEntry goodsBack(const QString& goodsCode, int quantity, const QString& price)
{
    return entries::goodsEntry(ledger::customerReturn(), {.partnerCode = "KH001",
                                                          .quantity = quantity,
                                                          .goodsCode = goodsCode,
                                                          .price = price,
                                                          .partnerName = "零售：张三"});
}

// The name follows the code, and an empty code gives 路人, so a receipt tied to no customer still
// carries a name. The balance text is 300 whoever pays and whatever is owed by then; the closing
// figures do not rest on it.
ledger::MoneyDocumentEntry money(const QString& item, const QString& customerCode, const QString& received,
                                 const QString& discount = {})
{
    return entries::moneyEntry(
        ledger::customerReceipt(),
        {.item = item,
         .partnerCode = customerCode,
         .amount = received,
         .discount = discount,
         .partnerName = customerCode == "KH001" ? "零售：张三" : customerCode == "KH002" ? "批发：李四" : "路人",
         .balance = "300"});
}

// The line stays on the open ticket until settle() is called: 2 at 12.5 leave 25 to settle.
ledger::Result sell(int quantity)
{
    return ledger::postSaleLine(
        entries::saleEntry({.quantity = quantity, .price = "12.5", .paymentMode = sales::cashMode, .now = now}));
}

// Takes in whatever lines are open, so a call must follow the sell() it is meant for. Of a ticket
// of 25, 20 received and 5 off leave nothing owing; of 12.5 on credit, 2.5 received leaves 10.
ledger::Result settle(ledger::Settlement::Payment payment, const QString& received, const QString& discount = {})
{
    return ledger::settleOpenTicket(
        entries::settlement({.payment = payment, .received = received, .discount = discount, .now = now}));
}

} // namespace

class CustomerBooksTest : public QObject {
    Q_OBJECT
private slots:
    // All steps run in one world and each starts from the balances the last one left, so
    // inserting, dropping or moving a step changes the closing figures and may change the ids that
    // later steps name.
    void everyBalanceFollowsTheStoredDocuments()
    {
        using namespace ledger;
        using Payment = Settlement::Payment;
        TestWorld world;
        addRecord(stock::table, {{stock::goodsCode, "SPMC001"}, {stock::quantity, "10"}});
        addRecord(stock::table, {{stock::goodsCode, "SPMC002"}, {stock::quantity, "0"}});
        addRecord(customers::table, {{customers::code, "KH001"}, {customers::category, "零售"},
                                     {customers::customerName, "张三"}, {customers::receivable, "300"}});
        addRecord(customers::table, {{customers::code, "KH002"}, {customers::category, "批发"},
                                     {customers::customerName, "李四"}, {customers::receivable, "0"}});
        changeRecord(cash::table, {}, {{cash::account, "5000"}, {cash::injected, "5000"}, {cash::discount, "0"}});

        // Returns and receipts are numbered apart, in the order they are stored. A refused receipt
        // must not use up an id: the two settlements' receipts are addressed as 4 and 5, right
        // after the three posted by hand. Modifying keeps the id, so receipt 1 is still receipt 1
        // once it belongs to 李四.
        invariants::followSteps({
            {"return 1", [] { return addDocument(customerReturn(), goodsBack("SPMC001", 3, "12.5")); }, Kind::Done},
            {"return 2", [] { return addDocument(customerReturn(), goodsBack("SPMC002", 2, "8")); }, Kind::Done},
            {"return 1 to 5", [] { return modifyDocument(customerReturn(), 1, goodsBack("SPMC001", 5, "12.5")); },
             Kind::Done},
            {"return 2 to other goods",
             [] { return modifyDocument(customerReturn(), 2, goodsBack("SPMC001", 1, "12.5")); },
             Kind::Done},
            {"return 1 beyond 32 bits",
             [] { return modifyDocument(customerReturn(), 1, goodsBack("SPMC001", 2147483647, "1")); },
             Kind::Refused},
            {"receipt 1 of 张三",
             [] { return addDocument(customerReceipt(), money(receipts::customerItem, "KH001", "200")); }, Kind::Done},
            {"receipt 2 of 李四 with a discount",
             [] { return addDocument(customerReceipt(), money(receipts::customerItem, "KH002", "50", "5")); },
             Kind::Done},
            {"receipt 3 of someone else",
             [] { return addDocument(customerReceipt(), money(receipts::otherItem, "", "30")); }, Kind::Done},
            {"a 客户收款 of no customer",
             [] { return addDocument(customerReceipt(), money(receipts::customerItem, "", "30")); }, Kind::Refused},
            {"receipt 1 to 150",
             [] { return modifyDocument(customerReceipt(), 1, money(receipts::customerItem, "KH001", "150")); },
             Kind::Done},
            {"receipt 1 to 李四",
             [] { return modifyDocument(customerReceipt(), 1, money(receipts::customerItem, "KH002", "150", "10")); },
             Kind::Done},
            {"receipt 3 to 张三",
             [] { return modifyDocument(customerReceipt(), 3, money(receipts::customerItem, "KH001", "30")); },
             Kind::Done},
            {"receipt 2 to someone else",
             [] { return modifyDocument(customerReceipt(), 2, money(receipts::otherItem, "", "50", "5")); },
             Kind::Done},
            {"a sale of 2", [] { return sell(2); }, Kind::Done},
            {"settled in cash with 5 off", [] { return settle(Payment::Cash, "20", "5"); }, Kind::Done},
            {"a sale of 1", [] { return sell(1); }, Kind::Done},
            {"settled on credit", [] { return settle(Payment::Credit, "2.5"); }, Kind::Done},
            {"the cash settlement's receipt deleted", [] { return removeDocument(customerReceipt(), 4); }, Kind::Done},
            {"the credit settlement's receipt modified",
             [] { return modifyDocument(customerReceipt(), 5, money(receipts::customerItem, "KH001", "12.5")); },
             Kind::Done},
            {"a receipt with the cash refusing writes",
             [] {
                 // The receipt has to move the cash as well as store itself, so refusing updates
                 // of the cash table breaks it partway. The answer is then Failed and not Refused,
                 // as nothing is wrong with the entry.
                 refuseWrites(cash::table, "UPDATE");
                 const Result result = addDocument(customerReceipt(), money(receipts::customerItem, "KH001", "1"));
                 // Dropped before the step returns, since the next step deletes a return and must
                 // update the cash again.
                 StoreConnection::shared()->exec("DROP TRIGGER refuse_UPDATE");
                 return result;
             },
             Kind::Failed},
            {"return 1 deleted", [] { return removeDocument(customerReturn(), 1); }, Kind::Done},
            {"receipt 1 deleted after 李四 left",
             [] {
                 // 李四 was added second and is the last row. Receipt 1 is his by now, and deleting
                 // it must still take its 150 out of the cash and its 10 out of the discounts with
                 // no customer left to charge.
                 StoreTable partners;
                 partners.openStoreTable(customers::table);
                 partners.moveLast();
                 partners.deleteCurrent();
                 return removeDocument(customerReceipt(), 1);
             },
             Kind::Done},
            {"receipt 9 is no receipt", [] { return removeDocument(customerReceipt(), 9); }, Kind::Missing},
        });
        // 300 − 30 (receipt 3) + 25 (the cash ticket, its receipt deleted) + 12.5 − 12.5 (the credit
        // ticket and its receipt as modified).
        QCOMPARE(receivableOf("KH001"), QString("295"));
        // 10 + 1 (return 2, moved here from SPMC002) − 2 − 1 (the sales); return 1 came and went.
        QCOMPARE(stockOf("SPMC001"), QString("8"));
        QCOMPARE(stockOf("SPMC002"), QString("0"));
        // 5000 − 12.5 (return 2) + 50 (receipt 2) + 30 (receipt 3) + 12.5 (receipt 5 as modified).
        QCOMPARE(cashTotal(cash::account), QString("5080"));
        // What is left is the 5 of receipt 2, which counts although the receipt no longer names a
        // customer.
        QCOMPARE(cashTotal(cash::discount), QString("5"));
    }
};

QTEST_GUILESS_MAIN(CustomerBooksTest)
#include "test_customer_books.moc"
