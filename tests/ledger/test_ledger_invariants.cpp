// The checks of the books against a small store made by hand: right as made, and each wrong in
// the one balance or record a case changes.
#include "ledger/Books.h"
#include "TestWorld.h"

#include <QtTest>
#include <functional>

using namespace records;

namespace {

// Every kind of document, with the balances they give: stock 10 + 5 − 2 − 3 + 1 = 11; GHS001 owes
// 62.5 − 25 − 35 = 2.5; KH001 owes 40 − 15 − 12 = 13; 账户总额 100 + 30 − 20 − 37 = 73.
void addBalancedStore()
{
    addRecord("商品资料表", {{"商品编码", "SPMC001"}, {"初始数量", "10"}});
    addRecord("仓库资料表", {{"商品编码", "SPMC001"}, {"库存数量", "11"}});
    addRecord("仓库资料表", {{"商品编码", "SPMC002"}, {"库存数量", "0"}});
    addRecord("供货商资料表", {{"编码", "GHS001"}, {"应付款", "2.5"}, {"初始应付款", "1000"}});
    addRecord("客户资料表", {{"编码", "KH001"}, {"应收款", "13"}, {"初始应收款", "1000"}});
    addRecord("客户资料表", {{"编码", "KH002"}, {"应收款", "0"}});
    addRecord("进货入库表", {{"编码", "JH251219001"}, {"商品编码", "SPMC001"}, {"供货商编码", "GHS001"},
                             {"进货单价", "12.5"}, {"数量", "5"}, {"应付款", "62.5"}});
    addRecord("退货表", {{"编码", "TH251219001"}, {"商品编码", "SPMC001"}, {"供货商编码", "GHS001"},
                         {"退货单价", "12.5"}, {"数量", "2"}, {"应退款", "25"}});
    addRecord("增加付款表", {{"编码", "FK251219001"}, {"供货商编码", "GHS001"}, {"付款项目", "供货商付款"},
                             {"实付款", "30"}, {"回扣", "5"}});
    addRecord("增加付款表", {{"编码", "FK251219002"}, {"供货商编码", "GHS001"}, {"付款项目", "其他付款"},
                             {"实付款", "7"}});
    addRecord("销售表", {{"编码", "XS251219001"}, {"商品编码", "SPMC001"}, {"客户编码", "KH001"},
                         {"销售单价", "20"}, {"数量", "2"}, {"应收款", "40"}, {"结算", "已结算"},
                         {"结算编码", "JS251219001"}});
    addRecord("销售表", {{"编码", "XS251219002"}, {"商品编码", "SPMC001"}, {"客户编码", "KH002"},
                         {"销售单价", "20"}, {"数量", "1"}, {"应收款", "20"}, {"结算", "未结算"}, {"结算编码", "JS"}});
    addRecord("增加收款表", {{"编码", "SK251219001"}, {"结算编码", "JS251219001"}, {"客户编码", "KH001"},
                             {"收款项目", "客户收款"}, {"应收款", "40"}, {"实收款", "15"}, {"欠款金额", "25"}});
    addRecord("增加收款表", {{"编码", "SK251219002"}, {"客户编码", "KH001"}, {"收款项目", "客户收款"},
                             {"实收款", "10"}, {"折扣", "2"}});
    addRecord("增加收款表", {{"编码", "SK251219003"}, {"客户编码", "KH002"}, {"收款项目", "其他收款"},
                             {"实收款", "5"}});
    addRecord("客户退货表", {{"编码", "KHT251219001"}, {"商品编码", "SPMC001"}, {"客户编码", "KH002"},
                             {"退货单价", "20"}, {"数量", "1"}, {"应退款", "20"}});
    addRecord("现金账户表", {{"注入金额", "100"}});
    changeRecord("现金表", {}, {{"注入总额", "100"}, {"折扣总额", "2"}, {"回扣总额", "5"}, {"账户总额", "73"}});
}

using Check = std::function<QStringList()>;

} // namespace

class LedgerInvariantsTest : public QObject {
    Q_OBJECT
private slots:
    void theBalancedStoreHoldsWhereverItsBalancesStart()
    {
        TestWorld world;
        addBalancedStore();
        QCOMPARE(ledger::books::booksBroken({}), QStringList());

        changeRecord("供货商资料表", equalsCondition("编码", "GHS001"), {{"应付款", "102.5"}});
        changeRecord("现金表", {}, {{"账户总额", "70"}});
        QCOMPARE(ledger::books::payablesBroken({}).size(), 1);
        ledger::books::Start start;
        start.payable.insert("GHS001", 100);
        start.cash.insert("账户总额", -3);
        QCOMPARE(ledger::books::booksBroken(start), QStringList());
        QCOMPARE(ledger::books::booksBroken(ledger::books::Start::now()), QStringList());
    }

    void eachWrongBalanceOrRecordIsNamed_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("keyField");
        QTest::addColumn<QString>("key");
        QTest::addColumn<Fields>("changed");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("named");
        QTest::newRow("stock") << "仓库资料表" << "商品编码" << "SPMC001" << Fields{{"库存数量", "12"}} << "stock"
                               << "库存数量 of SPMC001: stored 12, the documents give 11";
        QTest::newRow("stock of goods without documents")
            << "仓库资料表" << "商品编码" << "SPMC002" << Fields{{"库存数量", "-1"}} << "stock" << "库存数量 of SPMC002";
        QTest::newRow("payable") << "供货商资料表" << "编码" << "GHS001" << Fields{{"应付款", "2.6"}} << "payables"
                                 << "应付款 of GHS001: stored 2.6";
        QTest::newRow("receivable") << "客户资料表" << "编码" << "KH001" << Fields{{"应收款", "38"}} << "receivables"
                                    << "应收款 of KH001: stored 38, the documents give 13";
        QTest::newRow("receivable of a customer without documents")
            << "客户资料表" << "编码" << "KH002" << Fields{{"应收款", "20"}} << "receivables" << "应收款 of KH002";
        QTest::newRow("账户总额") << "现金表" << "" << "" << Fields{{"账户总额", "73.0000002"}} << "cash" << "账户总额";
        QTest::newRow("注入总额") << "现金表" << "" << "" << Fields{{"注入总额", "0"}} << "cash" << "注入总额";
        QTest::newRow("折扣总额") << "现金表" << "" << "" << Fields{{"折扣总额", "0"}} << "cash" << "折扣总额";
        QTest::newRow("回扣总额") << "现金表" << "" << "" << Fields{{"回扣总额", "0"}} << "cash" << "回扣总额";
        // The customer documents, each in the balances it moves.
        QTest::newRow("a customer return's quantity")
            << "客户退货表" << "编码" << "KHT251219001" << Fields{{"数量", "2"}, {"退货单价", "10"}} << "stock"
            << "库存数量 of SPMC001: stored 11, the documents give 12";
        QTest::newRow("a customer return's refund")
            << "客户退货表" << "编码" << "KHT251219001" << Fields{{"应退款", "25"}, {"退货单价", "25"}} << "cash"
            << "账户总额: stored 73, the documents give 68";
        QTest::newRow("the discount of a receipt of another item")
            << "增加收款表" << "编码" << "SK251219003" << Fields{{"折扣", "1"}} << "cash"
            << "折扣总额: stored 2, the documents give 3";
        QTest::newRow("a customer's receipt of another item")
            << "增加收款表" << "编码" << "SK251219002" << Fields{{"收款项目", "其他收款"}} << "receivables"
            << "应收款 of KH001: stored 13, the documents give 25";
        QTest::newRow("a receipt's amount") << "进货入库表" << "编码" << "JH251219001" << Fields{{"进货单价", "12"}}
                                            << "records" << "应付款 of 进货入库表 JH251219001";
        QTest::newRow("a customer return's amount") << "客户退货表" << "编码" << "KHT251219001"
                                                    << Fields{{"退货单价", "25"}} << "records" << "应退款 of 客户退货表";
        QTest::newRow("a sale line's amount") << "销售表" << "编码" << "XS251219002" << Fields{{"销售单价", "21"}}
                                              << "records" << "应收款 of 销售表 XS251219002";
        QTest::newRow("a settlement receipt's amount")
            << "增加收款表" << "编码" << "SK251219001" << Fields{{"应收款", "45"}} << "records"
            << "应收款 of the settlement receipt SK251219001";
        QTest::newRow("an open line under a settlement code")
            << "销售表" << "编码" << "XS251219002" << Fields{{"结算编码", "JS251219009"}} << "records"
            << "销售表 XS251219002 is 未结算 under JS251219009";
        QTest::newRow("a repeated code") << "退货表" << "编码" << "TH251219001" << Fields{} << "records"
                                         << "退货表 repeats 编码 TH251219001";
        QTest::newRow("a repeated settlement code")
            << "增加收款表" << "编码" << "SK251219002" << Fields{{"结算编码", "JS251219001"}, {"应收款", "40"}}
            << "records" << "增加收款表 repeats 结算编码 JS251219001";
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
        if (table == "退货表")  // a second return of the same code, posted as well
            addRecord(table, {{"编码", key}, {"商品编码", "SPMC002"}, {"数量", "0"}, {"应退款", "0"}});
        else
            changeRecord(table, equalsCondition(keyField, key), changed);
        const QMap<QString, Check> checks = {
            {"stock", [] { return ledger::books::stockBroken({}); }},
            {"payables", [] { return ledger::books::payablesBroken({}); }},
            {"receivables", [] { return ledger::books::receivablesBroken({}); }},
            {"cash", [] { return ledger::books::cashBroken({}); }},
            {"records", [] { return ledger::books::recordsBroken(); }},
        };
        const QStringList broken = checks.value(check)();
        QCOMPARE(broken.size(), 1);
        QVERIFY2(broken.first().startsWith(named), qPrintable(broken.first()));
        QCOMPARE(ledger::books::booksBroken({}), broken);
    }

    // A receipt modified in the receipt window no longer answers for its ticket.
    void aModifiedSettlementReceiptIsLeftOutOfItsTicket()
    {
        TestWorld world;
        addBalancedStore();
        changeRecord("增加收款表", equalsCondition("编码", "SK251219001"), {{"应收款", "45"}});
        QCOMPARE(ledger::books::recordsBroken({1}), QStringList());
        QCOMPARE(ledger::books::recordsBroken({2}).size(), 1);
    }
};

QTEST_GUILESS_MAIN(LedgerInvariantsTest)
#include "test_ledger_invariants.moc"
