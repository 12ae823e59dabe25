// The checks of the books against a small store made by hand: right as made, and each wrong in
// the one balance or record a case changes.
#include "Entries.h"
#include "TestWorld.h"
#include "ledger/Books.h"
#include "store/Tables.h"

#include <QtTest>
#include <functional>

using namespace records;
using namespace tables;

namespace {

// Every kind of document, with the balances they give: stock 10 + 5 − 2 − 3 + 1 = 11; GHS001 owes
// 62.5 − 25 − 35 = 2.5; KH001 owes 40 − 15 − 12 = 13; 账户总额 100 + 30 − 20 − 37 = 73.
void addBalancedStore()
{
    using namespace ledger;
    // The goods code is fixed, so the purchase, the supplier return and the customer return built
    // with this all move the one stock row of SPMC001.
    const auto goodsMoved = [](const QString& partnerCode, int quantity, const QString& price) {
        return entries::GoodsLine{.partnerCode = partnerCode, .quantity = quantity, .goodsCode = "SPMC001", .price = price};
    };
    const auto money = [](const QString& item, const QString& partnerCode, const QString& amount,
                          const QString& discount) {
        return entries::MoneyLine{.item = item, .partnerCode = partnerCode, .amount = amount, .discount = discount};
    };
    addRecord(goods::table, {{goods::goodsCode, "SPMC001"}, {goods::openingQuantity, "10"}});
    addRecord(stock::table, {{stock::goodsCode, "SPMC001"}, {stock::quantity, "11"}});
    // SPMC002 has no goods record and no document, so the documents give 0 for it. A case below
    // sets it to -1 to show that such a row is checked too.
    addRecord(stock::table, {{stock::goodsCode, "SPMC002"}, {stock::quantity, "0"}});
    // The opening payable of 1000 stays out of the sum: the books hold at 2.5, so a check that
    // added it in would report this supplier in the untouched store.
    addRecord(suppliers::table,
              {{suppliers::code, "GHS001"}, {suppliers::payable, "2.5"}, {suppliers::openingPayable, "1000"}});
    addRecord(customers::table,
              {{customers::code, "KH001"}, {customers::receivable, "13"}, {customers::openingReceivable, "1000"}});
    // KH002 has an open sale, a receipt of another item and a return, and still owes 0, because
    // none of the three moves 应收款.
    addRecord(customers::table, {{customers::code, "KH002"}, {customers::receivable, "0"}});
    addRecord(purchases::table,
              entries::storedGoodsDocument(purchase(), "JH251219001", goodsMoved("GHS001", 5, "12.5")));
    addRecord(supplierReturns::table,
              entries::storedGoodsDocument(supplierReturn(), "TH251219001", goodsMoved("GHS001", 2, "12.5")));
    // A rebate settles debt without cash: 应付款 falls by 30 + 5 = 35, 账户总额 by 30 alone, and 回扣总额
    // gains 5.
    addRecord(payments::table, entries::storedMoneyDocument(supplierPayment(), "FK251219001",
                                                            money(payments::supplierItem, "GHS001", "30", "5")));
    // Paying for another item takes 7 from 账户总额 and leaves the 应付款 of GHS001 as it is, although
    // that code is given here.
    addRecord(payments::table, entries::storedMoneyDocument(supplierPayment(), "FK251219002",
                                                            money(payments::otherItem, "GHS001", "7", "")));
    // The closed line of 2 × 20 = 40 shares its settlement code with receipt SK251219001, whose
    // 应收款 has to be the same 40.
    addRecord(sales::table,
              {{sales::code, "XS251219001"}, {sales::goodsCode, "SPMC001"}, {sales::customerCode, "KH001"},
                             {sales::price, "20"}, {sales::quantity, "2"}, {sales::amount, "40"},
                             {sales::settled, sales::closed}, {sales::settlementCode, "JS251219001"}});
    // The open line takes 1 from the stock, but its 20 counts neither as debt nor as cash while it
    // is 未结算.
    addRecord(sales::table,
              {{sales::code, "XS251219002"}, {sales::goodsCode, "SPMC001"}, {sales::customerCode, "KH002"},
                             {sales::price, "20"}, {sales::quantity, "1"}, {sales::amount, "20"},
                             {sales::settled, sales::open}, {sales::settlementCode, sales::openSettlementCode}});
    // Of the ticket's 40, 15 is received and 25 stays as debt. The next receipt takes 10 + 2 off
    // that, which leaves KH001 at 13.
    addRecord(receipts::table, {{receipts::code, "SK251219001"}, {receipts::settlementCode, "JS251219001"},
                                {receipts::customerCode, "KH001"}, {receipts::item, receipts::customerItem},
                                {receipts::receivable, "40"}, {receipts::received, "15"}, {receipts::debt, "25"}});
    addRecord(receipts::table, entries::storedMoneyDocument(customerReceipt(), "SK251219002",
                                                            money(receipts::customerItem, "KH001", "10", "2")));
    addRecord(receipts::table, entries::storedMoneyDocument(customerReceipt(), "SK251219003",
                                                            money(receipts::otherItem, "KH002", "5", "")));
    // The returned piece goes back into stock and its 20 is paid out of 账户总额; the 应收款 of KH002
    // does not move.
    addRecord(customerReturns::table,
              entries::storedGoodsDocument(customerReturn(), "KHT251219001", goodsMoved("KH002", 1, "20")));
    addRecord(capital::table, {{capital::amount, "100"}});
    // The totals are changed, not added, and under an empty condition, as this table is used
    // without a key. The receipts bring in 15 + 10 + 5 = 30 and the payments take out 30 + 7 = 37.
    changeRecord(cash::table, {},
                 {{cash::injected, "100"}, {cash::discount, "2"}, {cash::rebate, "5"}, {cash::account, "73"}});
}

using Check = std::function<QStringList()>;

} // namespace

// Each case builds the store anew and spoils one thing in it. The first slot shows that the
// untouched store gives no complaint, so a complaint in a later case can only come from its
// change.
class LedgerInvariantsTest : public QObject {
    Q_OBJECT
private slots:
    void theBalancedStoreHoldsWhereverItsBalancesStart()
    {
        TestWorld world;
        addBalancedStore();
        // An empty start means that each balance begins at 0. Comparing with an empty list, rather
        // than asking for its size, makes a failure show the complaints.
        QCOMPARE(ledger::books::booksBroken({}), QStringList());

        // Both balances are shifted off the sum of their documents: 2.5 + 100 = 102.5 and 73 − 3 =
        // 70.
        changeRecord(suppliers::table, equalsCondition(suppliers::code, "GHS001"), {{suppliers::payable, "102.5"}});
        changeRecord(cash::table, {}, {{cash::account, "70"}});
        // Without a start the shifted payable is a fault. This shows that the start given next is
        // what makes the books hold.
        QCOMPARE(ledger::books::payablesBroken({}).size(), 1);
        // A start holds what a balance had before its documents, by supplier code for payables and
        // by column for the cash: 100 + 2.5 = 102.5 and −3 + 73 = 70.
        ledger::books::Start start;
        start.payable.insert("GHS001", Decimal(100));
        start.cash.insert(cash::account, Decimal(-3));
        QCOMPARE(ledger::books::booksBroken(start), QStringList());
        // A start read from the store as it stands has to find the same shifts by itself, so
        // nothing is reported against it.
        QCOMPARE(ledger::books::booksBroken(ledger::books::Start::now()), QStringList());
    }

    // A row gives the record to change, its new fields, the one check that must complain and the
    // beginning of that complaint. A change that would upset a second check also needs a matching
    // field to keep that check quiet.
    void eachWrongBalanceOrRecordIsNamed_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Fields>("changed");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("named");
        QTest::newRow("stock") << stock::table << stock::goodsCode << "SPMC001" << Fields{{stock::quantity, "12"}}
                               << "stock" << "库存数量 of SPMC001: stored 12, the documents give 11";
        QTest::newRow("stock of goods without documents") << stock::table << stock::goodsCode << "SPMC002"
                                                          << Fields{{stock::quantity, "-1"}} << "stock"
                                                          << "库存数量 of SPMC002";
        QTest::newRow("payable") << suppliers::table << suppliers::code << "GHS001"
                                 << Fields{{suppliers::payable, "2.6"}} << "payables" << "应付款 of GHS001: stored 2.6";
        QTest::newRow("receivable") << customers::table << customers::code << "KH001"
                                    << Fields{{customers::receivable, "38"}} << "receivables"
                                    << "应收款 of KH001: stored 38, the documents give 13";
        // 20 is the amount of KH002's open sale, so this is the balance that counting an unsettled
        // line as debt would give.
        QTest::newRow("receivable of a customer without documents")
            << customers::table << customers::code << "KH002" << Fields{{customers::receivable, "20"}}
            << "receivables" << "应收款 of KH002";
        // The cash table has no key, hence the two empty texts. The stored value is off by only
        // 0.0000002, so a comparison with a tolerance that wide would miss it.
        QTest::newRow("账户总额") << cash::table << "" << "" << Fields{{cash::account, "73.0000002"}} << "cash" << "账户总额";
        QTest::newRow("注入总额") << cash::table << "" << "" << Fields{{cash::injected, "0"}} << "cash" << "注入总额";
        QTest::newRow("折扣总额") << cash::table << "" << "" << Fields{{cash::discount, "0"}} << "cash" << "折扣总额";
        QTest::newRow("回扣总额") << cash::table << "" << "" << Fields{{cash::rebate, "0"}} << "cash" << "回扣总额";
        // The customer documents, each in the balances it moves.
        QTest::newRow("a customer return's quantity")
            << customerReturns::table << customerReturns::code << "KHT251219001"
            << Fields{{customerReturns::quantity, "2"}, {customerReturns::price, "10"}} << "stock"
            << "库存数量 of SPMC001: stored 11, the documents give 12";
        // The cash becomes 100 + 30 − 25 − 37 = 68. The price changes along with the amount so
        // that 1 × 25 still agrees and the records check stays quiet, just as 2 × 10 keeps the 20
        // in the row above.
        QTest::newRow("a customer return's refund")
            << customerReturns::table << customerReturns::code << "KHT251219001"
            << Fields{{customerReturns::amount, "25"}, {customerReturns::price, "25"}} << "cash"
            << "账户总额: stored 73, the documents give 68";
        // 折扣总额 counts the discount of a receipt whatever its item, so 2 + 1 = 3, although no
        // customer's balance moves.
        QTest::newRow("the discount of a receipt of another item")
            << receipts::table << receipts::code << "SK251219003" << Fields{{receipts::discount, "1"}} << "cash"
            << "折扣总额: stored 2, the documents give 3";
        // As another item the receipt no longer lowers the debt, which goes back from 13 to 25.
        // The cash counts both items alike and stays right.
        QTest::newRow("a customer's receipt of another item")
            << receipts::table << receipts::code << "SK251219002" << Fields{{receipts::item, receipts::otherItem}}
            << "receivables" << "应收款 of KH001: stored 13, the documents give 25";
        // 5 × 12 = 60 no longer agrees with the stored amount of 62.5. The payables are summed
        // from the amount, so they still hold.
        QTest::newRow("a receipt's amount") << purchases::table << purchases::code << "JH251219001"
                                            << Fields{{purchases::price, "12"}} << "records"
                                            << "应付款 of 进货入库表 JH251219001";
        QTest::newRow("a customer return's amount")
            << customerReturns::table << customerReturns::code << "KHT251219001"
            << Fields{{customerReturns::price, "25"}} << "records" << "应退款 of 客户退货表";
        QTest::newRow("a sale line's amount") << sales::table << sales::code << "XS251219002"
                                              << Fields{{sales::price, "21"}} << "records"
                                              << "应收款 of 销售表 XS251219002";
        // The closed line under this settlement code comes to 40, not 45. The receivables check
        // must stay quiet, so it cannot be summing this field.
        QTest::newRow("a settlement receipt's amount")
            << receipts::table << receipts::code << "SK251219001" << Fields{{receipts::receivable, "45"}} << "records"
            << "应收款 of the settlement receipt SK251219001";
        QTest::newRow("an open line under a settlement code")
            << sales::table << sales::code << "XS251219002" << Fields{{sales::settlementCode, "JS251219009"}}
            << "records" << "销售表 XS251219002 is 未结算 under JS251219009";
        // No fields are changed here: the test adds a second record under this code instead.
        QTest::newRow("a repeated code") << supplierReturns::table << supplierReturns::code << "TH251219001"
                                         << Fields{} << "records" << "退货表 repeats 编码 TH251219001";
        // The copied code comes with the ticket's own 应收款 of 40, so the repeat is the only thing
        // wrong.
        QTest::newRow("a repeated settlement code")
            << receipts::table << receipts::code << "SK251219002"
            << Fields{{receipts::settlementCode, "JS251219001"}, {receipts::receivable, "40"}} << "records"
            << "增加收款表 repeats 结算编码 JS251219001";
    }
    void eachWrongBalanceOrRecordIsNamed()
    {
        QFETCH(QString, table);
        QFETCH(QString, keyField);
        QFETCH(QString, key);
        QFETCH(Fields, changed);
        QFETCH(QString, check);
        QFETCH(QString, named);
        TestWorld world;
        addBalancedStore();
        // The added return moves 0 pieces of SPMC002 for an amount of 0, so that no balance is
        // upset and only its code is at fault.
        if (table == supplierReturns::table)  // a second return of the same code, posted as well
            addRecord(table,
                      {{supplierReturns::code, key}, {supplierReturns::goodsCode, "SPMC002"},
                       {supplierReturns::quantity, "0"},
                           {supplierReturns::amount, "0"}});
        else
            changeRecord(table, equalsCondition(keyField, key), changed);
        // The names are those of the check column. A name without an entry here would yield an
        // empty function, and calling that throws.
        const QMap<QString, Check> checks = {
            {"stock", [] { return ledger::books::stockBroken({}); }},
            {"payables", [] { return ledger::books::payablesBroken({}); }},
            {"receivables", [] { return ledger::books::receivablesBroken({}); }},
            {"cash", [] { return ledger::books::cashBroken({}); }},
            {"records", [] { return ledger::books::recordsBroken(); }},
        };
        const QStringList broken = checks.value(check)();
        // A failed comparison leaves the slot, so first() below is not reached with an empty list.
        QCOMPARE(broken.size(), 1);
        QVERIFY2(broken.first().startsWith(named), qPrintable(broken.first()));
        // All the checks together must give this one complaint and no other, which shows that the
        // change disturbs nothing else.
        QCOMPARE(ledger::books::booksBroken({}), broken);
    }

    // A receipt modified in the receipt window no longer answers for its ticket.
    void aModifiedSettlementReceiptIsLeftOutOfItsTicket()
    {
        TestWorld world;
        addBalancedStore();
        changeRecord(receipts::table, equalsCondition(receipts::code, "SK251219001"), {{receipts::receivable, "45"}});
        // The ids given are those of modified receipts. Leaving out receipt 1 silences the
        // mismatch of 45 against 40, while leaving out receipt 2 does not help.
        QCOMPARE(ledger::books::recordsBroken({1}), QStringList());
        QCOMPARE(ledger::books::recordsBroken({2}).size(), 1);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_GUILESS_MAIN(LedgerInvariantsTest)
#include "test_ledger_invariants.moc"
