// Customer returns, receipts and the counter's sales and settlements posted one after another,
// accepted and refused: after every step each balance is where it started plus what the stored
// documents move. A customer's 应收款 is its start plus Σ 应收款 of its settled sale lines less
// Σ (实收款 + 折扣) of its "客户收款" receipts, the settlements' receipts among them.
#include "BookSteps.h"
#include "TestWorld.h"
#include "ledger/CustomerReceipts.h"
#include "ledger/CustomerReturns.h"
#include "ledger/SalesPostings.h"

#include <QtTest>

using namespace records;
using Kind = ledger::Result::Kind;

namespace {

// A day is a whole number and the time of day its fraction, so now is noon of the day the
// documents here bear. The codes below name the same day as a QDate, and the two must be changed
// together.
constexpr double today = 46377;  // 2026-12-21
constexpr double now = today + 0.5;

// Each return is offered under number 1, so the second addition has to find a free code of its
// own. The amount is given apart from the quantity: the step beyond 32 bits pairs 2147483647 with
// an amount of 1, so the stock is what refuses it.
ledger::GoodsDocumentEntry goodsBack(const QString& goodsCode, int quantity, const QString& amount)
{
    ledger::GoodsDocumentEntry entry;
    entry.code = {"KHT", QDate(2026, 12, 21), 1};
    entry.goodsCode = goodsCode;
    entry.partnerCode = "KH001";
    entry.date = today;
    entry.quantity = quantity;
    entry.amount = amount;
    entry.partnerName = "零售：张三";
    return entry;
}

// The name must be the customer's 类别 and 客户名称 joined by ：, or a 客户收款 is refused, so it is chosen
// by the code. The balance stays 300 even for KH002, which starts at 0; no running balance is
// worked out from it.
ledger::MoneyDocumentEntry money(const QString& item, const QString& customerCode, const QString& received,
                                 const QString& discount = {})
{
    ledger::MoneyDocumentEntry entry;
    entry.code = {"SK", QDate(2026, 12, 21), 1};
    entry.partnerCode = customerCode;
    entry.date = today;
    entry.item = item;
    entry.partnerName = customerCode == "KH001" ? "零售：张三" : customerCode == "KH002" ? "批发：李四" : "路人";
    entry.balance = "300";
    entry.amount = received;
    entry.discount = discount;
    return entry;
}

// At 12.5 apiece sell(2) makes 25 due and sell(1) 12.5, the sums the settle steps pay: 20 with 5
// off, then 2.5 of 12.5 on credit. A settlement takes the open lines, so a sale has to come before
// it.
ledger::Result sell(int quantity)
{
    return ledger::postSaleLine({{}, "SPMC001", "KH001", today, "螺丝刀", "工具", "标准", "个", "12.5", quantity, "现金收款",
                                 "零售", "张三", "", "用户名：  收银", now});
}

ledger::Result settle(ledger::Settlement::Payment payment, const QString& received, const QString& discount = {})
{
    return ledger::settleOpenTicket(
        {payment, received, discount, "KH001", "零售", "张三", "", today, "用户名：  收银", now});
}

} // namespace

class CustomerBooksTest : public QObject {
    Q_OBJECT
private slots:
    // The steps share one store, so their order counts. Stored ids are written as numbers: the
    // receipts entered by hand take 1 to 3 and the settlements' 4 and 5, which holds because the
    // refused 客户收款 between them uses up none.
    void everyBalanceFollowsTheStoredDocuments()
    {
        using namespace ledger;
        using Payment = Settlement::Payment;
        TestWorld world;
        addRecord("仓库资料表", {{"商品编码", "SPMC001"}, {"库存数量", "10"}});
        addRecord("仓库资料表", {{"商品编码", "SPMC002"}, {"库存数量", "0"}});
        addRecord("客户资料表", {{"编码", "KH001"}, {"类别", "零售"}, {"客户名称", "张三"}, {"应收款", "300"}});
        // KH002 has to stay the last customer stored, since a later step deletes it with moveLast.
        addRecord("客户资料表", {{"编码", "KH002"}, {"类别", "批发"}, {"客户名称", "李四"}, {"应收款", "0"}});
        changeRecord("现金表", {}, {{"账户总额", "5000"}, {"注入总额", "5000"}, {"折扣总额", "0"}});

        invariants::followSteps({
            {"return 1", [] { return addCustomerReturn(goodsBack("SPMC001", 3, "37.5")); }, Kind::Done},
            {"return 2", [] { return addCustomerReturn(goodsBack("SPMC002", 2, "16")); }, Kind::Done},
            {"return 1 to 5", [] { return modifyCustomerReturn(1, goodsBack("SPMC001", 5, "62.5")); }, Kind::Done},
            {"return 2 to other goods", [] { return modifyCustomerReturn(2, goodsBack("SPMC001", 1, "12.5")); },
             Kind::Done},
            {"return 1 beyond 32 bits", [] { return modifyCustomerReturn(1, goodsBack("SPMC001", 2147483647, "1")); },
             Kind::Refused},
            {"receipt 1 of 张三", [] { return addReceipt(money("客户收款", "KH001", "200")); }, Kind::Done},
            {"receipt 2 of 李四 with a discount", [] { return addReceipt(money("客户收款", "KH002", "50", "5")); },
             Kind::Done},
            {"receipt 3 of someone else", [] { return addReceipt(money("其他收款", "", "30")); }, Kind::Done},
            {"a 客户收款 of no customer", [] { return addReceipt(money("客户收款", "", "30")); }, Kind::Refused},
            {"receipt 1 to 150", [] { return modifyReceipt(1, money("客户收款", "KH001", "150")); }, Kind::Done},
            {"receipt 1 to 李四", [] { return modifyReceipt(1, money("客户收款", "KH002", "150", "10")); }, Kind::Done},
            {"receipt 3 to 张三", [] { return modifyReceipt(3, money("客户收款", "KH001", "30")); }, Kind::Done},
            {"receipt 2 to someone else", [] { return modifyReceipt(2, money("其他收款", "", "50", "5")); },
             Kind::Done},
            {"a sale of 2", [] { return sell(2); }, Kind::Done},
            {"settled in cash with 5 off", [] { return settle(Payment::Cash, "20", "5"); }, Kind::Done},
            {"a sale of 1", [] { return sell(1); }, Kind::Done},
            {"settled on credit", [] { return settle(Payment::Credit, "2.5"); }, Kind::Done},
            {"the cash settlement's receipt deleted", [] { return removeReceipt(4); }, Kind::Done},
            {"the credit settlement's receipt modified", [] { return modifyReceipt(5, money("客户收款", "KH001", "12.5")); },
             Kind::Done},
            {"a receipt with the cash refusing writes",
             [] {
                 refuseWrites("现金表", "UPDATE");
                 const Result result = addReceipt(money("客户收款", "KH001", "1"));
                 // The trigger must go before the step returns, or the later deletions, which move
                 // the cash too, would fail as well; the result is therefore held in a variable.
                 StoreConnection::shared()->exec("DROP TRIGGER refuse_UPDATE");
                 return result;
             },
             Kind::Failed},
            {"return 1 deleted", [] { return removeCustomerReturn(1); }, Kind::Done},
            {"receipt 1 deleted after 李四 left",
             [] {
                 // With 李四 gone, receipt 1, moved to that customer earlier, takes its 150 and its
                 // discount of 10 back from the cash totals alone.
                 StoreTable customers;
                 customers.openStoreTable("客户资料表");
                 customers.moveLast();
                 customers.deleteCurrent();
                 return removeReceipt(1);
             },
             Kind::Done},
            {"receipt 9 is no receipt", [] { return removeReceipt(9); }, Kind::Missing},
        });
        // 300 − 30 (receipt 3) + 25 (the cash ticket, its receipt deleted) + 12.5 − 12.5 (the credit
        // ticket and its receipt as modified).
        QCOMPARE(receivableOf("KH001"), QString("295"));
        // 10 in stock, plus 1 of return 2 as moved here, less the 2 and 1 sold; return 1 was
        // deleted.
        QCOMPARE(stockOf("SPMC001"), QString("8"));
        QCOMPARE(stockOf("SPMC002"), QString("0"));
        // 5000 less the 12.5 of return 2, plus the receipts of 50, 30 and 12.5 still stored.
        QCOMPARE(cashTotal("账户总额"), QString("5080"));
        QCOMPARE(cashTotal("折扣总额"), QString("5"));
    }
};

QTEST_GUILESS_MAIN(CustomerBooksTest)
#include "test_customer_books.moc"
