// Every posting with each of its writes failing in turn, the commit included: it answers that it
// failed, and every table is as it was.
#include "TestWorld.h"
#include "ledger/Capital.h"
#include "ledger/CustomerReceipts.h"
#include "ledger/CustomerReturns.h"
#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/SalesPostings.h"
#include "ledger/SupplierGoods.h"
#include "ledger/SupplierPayments.h"
#include "store/Store.h"

#include <QtTest>
#include <functional>

using namespace records;
using Kind = ledger::Result::Kind;

namespace {

constexpr double day = 46010;  // 2025-12-19

// Goods with and without a stock row, two suppliers, two customers, and one stored document of
// each kind (stored id 1), the ticket holding two open lines.
void addShop()
{
    addRecord("商品资料表", {{"商品编码", "SPMC001"}, {"初始数量", "10"}});
    addRecord("商品资料表", {{"商品编码", "SPMC002"}, {"初始数量", "0"}});
    addRecord("仓库资料表", {{"商品编码", "SPMC001"}, {"库存数量", "10"}});
    addRecord("供货商资料表", {{"编码", "GHS001"}, {"应付款", "100"}});
    addRecord("供货商资料表", {{"编码", "GHS002"}});  // as its window has just added it
    addRecord("客户资料表", {{"编码", "KH001"}, {"类别", "零售"}, {"客户名称", "张三"}, {"应收款", "50"}});
    addRecord("客户资料表", {{"编码", "KH002"}, {"类别", "批发"}, {"客户名称", "李四"}, {"应收款", "0"}});
    addRecord("现金账户表", {{"注入金额", "50"}});
    changeRecord("现金表", {}, {{"注入总额", "50"}, {"账户总额", "50"}});
    addRecord("进货入库表", {{"编码", "JH251219001"}, {"商品编码", "SPMC001"}, {"供货商编码", "GHS001"},
                             {"进货单价", "12.5"}, {"数量", "2"}, {"应付款", "25"}});
    addRecord("退货表", {{"编码", "TH251219001"}, {"商品编码", "SPMC001"}, {"供货商编码", "GHS001"},
                         {"退货单价", "12.5"}, {"数量", "1"}, {"应退款", "12.5"}});
    addRecord("增加付款表", {{"编码", "FK251219001"}, {"供货商编码", "GHS001"}, {"付款项目", "供货商付款"},
                             {"实付款", "10"}, {"回扣", "1"}});
    addRecord("客户退货表", {{"编码", "KHT251219001"}, {"商品编码", "SPMC001"}, {"客户编码", "KH001"},
                             {"退货单价", "12.5"}, {"数量", "1"}, {"应退款", "12.5"}});
    addRecord("增加收款表", {{"编码", "SK251219001"}, {"客户编码", "KH001"}, {"收款项目", "客户收款"},
                             {"实收款", "10"}, {"折扣", "1"}});
    for (const char* code : {"XS251219001", "XS251219002"})
        addRecord("销售表", {{"编码", code}, {"商品编码", "SPMC001"}, {"客户编码", "KH001"}, {"销售单价", "20"},
                             {"数量", "1"}, {"应收款", "20"}, {"收款方式", "现金收款"}, {"结算", "未结算"},
                             {"结算编码", "JS"}});
}

ledger::GoodsDocumentEntry goodsEntry(const QString& prefix, const QString& goodsCode, const QString& supplierCode)
{
    ledger::GoodsDocumentEntry entry;
    entry.code = {prefix, QDate(2025, 12, 19), 2};
    entry.goodsCode = goodsCode;
    entry.partnerCode = supplierCode;
    entry.date = day;
    entry.price = "12.5";
    entry.quantity = 3;
    entry.amount = "37.5";
    return entry;
}

ledger::MoneyDocumentEntry paymentEntry(const QString& supplierCode)
{
    ledger::MoneyDocumentEntry entry;
    entry.code = {"FK", QDate(2025, 12, 19), 2};
    entry.partnerCode = supplierCode;
    entry.date = day;
    entry.item = ledger::supplierPaymentItem;
    entry.amount = "30";
    entry.discount = "2";
    return entry;
}

ledger::MoneyDocumentEntry receiptEntry(const QString& customerCode, const QString& identity)
{
    ledger::MoneyDocumentEntry entry;
    entry.code = {"SK", QDate(2025, 12, 19), 2};
    entry.partnerCode = customerCode;
    entry.partnerName = identity;
    entry.date = day;
    entry.item = ledger::customerReceiptItem;
    entry.balance = "50";
    entry.amount = "30";
    entry.discount = "2";
    return entry;
}

ledger::Settlement settlement(ledger::Settlement::Payment payment, const QString& received)
{
    return {payment, received, {}, "KH001", "零售", "张三", "", day, "用户名：  老王", day + 0.5};
}

using Posting = std::function<ledger::Result()>;

const QList<QPair<const char*, Posting>>& postings()
{
    using namespace ledger;
    static const QList<QPair<const char*, Posting>> all = {
        {"injectCapital", [] { return injectCapital({day, "李四", "1", "人民币", "20", ""}); }},
        {"withdrawCapital", [] { return withdrawCapital(1); }},
        {"openGoodsStock", [] { return post([] { openGoodsStock(2, {"工具", "锤子", "大", "把", 4, 1}); }); }},
        {"changeGoodsStock", [] { return post([] { changeGoodsStock(1, {"工具", "螺丝刀", "十字", "把", 12, 1}); }); }},
        {"openPartnerBalance", [] { return post([] { openPartnerBalance(supplierAccount(), 2); }); }},
        {"addPurchase", [] { return addPurchase(goodsEntry("JH", "SPMC001", "GHS001")); }},
        {"modifyPurchase", [] { return modifyPurchase(1, goodsEntry("JH", "SPMC001", "GHS002")); }},
        {"removePurchase", [] { return removePurchase(1); }},
        {"addSupplierReturn", [] { return addSupplierReturn(goodsEntry("TH", "SPMC001", "GHS001")); }},
        {"modifySupplierReturn", [] { return modifySupplierReturn(1, goodsEntry("TH", "SPMC001", "GHS002")); }},
        {"removeSupplierReturn", [] { return removeSupplierReturn(1); }},
        {"addPayment", [] { return addPayment(paymentEntry("GHS001")); }},
        {"modifyPayment", [] { return modifyPayment(1, paymentEntry("GHS002")); }},
        {"removePayment", [] { return removePayment(1); }},
        {"postSaleLine",
         [] {
             return postSaleLine({"", "SPMC001", "KH001", day, "螺丝刀", "工具", "十字", "把", "20", 2, "现金收款", "零售",
                                  "张三", "", "", day + 0.5});
         }},
        {"changeOpenSaleLine",
         [] { return changeOpenSaleLine(1, {"SPMC001", "20", "零售单价", 3, "", "", "欠账", "零售", "张三", ""}); }},
        {"deleteOpenSaleLine", [] { return deleteOpenSaleLine(1); }},
        {"addCustomerReturn", [] { return addCustomerReturn(goodsEntry("KHT", "SPMC001", "KH001")); }},
        {"modifyCustomerReturn", [] { return modifyCustomerReturn(1, goodsEntry("KHT", "SPMC001", "KH002")); }},
        {"removeCustomerReturn", [] { return removeCustomerReturn(1); }},
        {"addReceipt", [] { return addReceipt(receiptEntry("KH001", "零售：张三")); }},
        {"modifyReceipt to another customer", [] { return modifyReceipt(1, receiptEntry("KH002", "批发：李四")); }},
        {"removeReceipt", [] { return removeReceipt(1); }},
        {"settleOpenTicket in cash", [] { return settleOpenTicket(settlement(Settlement::Payment::Cash, "40")); }},
        {"settleOpenTicket on credit", [] { return settleOpenTicket(settlement(Settlement::Payment::Credit, "15")); }},
    };
    return all;
}

} // namespace

class FailedWritesTest : public QObject {
    Q_OBJECT
private slots:
    void aPostingWhoseWriteFailsChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < postings().size(); ++i)
            QTest::newRow(postings().at(i).first) << i;
    }
    void aPostingWhoseWriteFailsChangesNothing()
    {
        QFETCH(int, index);
        TestWorld world;
        addShop();
        const auto store = StoreConnection::shared();
        int failed = 0;
        for (int k = 1;; ++k) {
            const auto before = everything();
            StoreConnection::failWriteOfEachTransaction(k);
            const ledger::Result result = postings().at(index).second();
            StoreConnection::failWriteOfEachTransaction(0);
            if (result.done()) {
                QVERIFY(everything() != before);
                break;
            }
            QCOMPARE(result.kind, Kind::Failed);
            QCOMPARE(everything(), before);
            ++failed;
            QVERIFY2(k < 100, "a posting that never ends");
        }
        // Each posting writes at least one record, and commits.
        QVERIFY(failed >= 2);
        qInfo("%s: %d writes, the commit included, each failed in turn", postings().at(index).first, failed);
    }
};

QTEST_GUILESS_MAIN(FailedWritesTest)
#include "test_failed_writes.moc"
