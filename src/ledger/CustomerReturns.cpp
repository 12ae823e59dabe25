#include "ledger/CustomerReturns.h"

#include "ledger/GoodsStock.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const GoodsDocumentFields returns{QStringLiteral("客户退货表"), QStringLiteral("退货单价"), QStringLiteral("应退款"),
                                  QStringLiteral("客户编码"), QStringLiteral("客户名称"), QStringLiteral("退货单价"),
                                  QStringLiteral("退货数量")};
const QString goodsCodeField = QStringLiteral("商品编码");
const QString quantityField = QStringLiteral("数量");
const QString accountField = QStringLiteral("账户总额");

// What one return posts: its quantity to its goods item's stock, its refund out of the cash.
struct Posted {
    QString goodsCode;
    qint64 quantity = 0;
    double amount = 0;
};

Posted postedBy(const StoreTable& stored)
{
    return {stored.readText(goodsCodeField), stored.readInteger(quantityField),
            amountIn(stored.readText(returns.amount))};
}

Posted postedBy(const GoodsDocumentEntry& entry)
{
    checkGoodsEntry(returns, entry);
    return {entry.goodsCode, entry.quantity, amountIn(entry.amount)};
}

} // namespace

Result addCustomerReturn(const GoodsDocumentEntry& entry, StoredDocument* stored)
{
    return postAdding(stored, [&] {
        const Posted now = postedBy(entry);
        const StoredDocument added =
            addDocumentRecord(returns.table, entry.code, [&](StoreTable& record) { writeGoodsDocument(record, returns, entry); });
        moveGoodsStock(now.goodsCode, now.quantity);
        moveCashTotal(accountField, {-now.amount});
        return added;
    });
}

Result modifyCustomerReturn(qint64 id, const GoodsDocumentEntry& entry)
{
    return post([&] {
        const Posted now = postedBy(entry);
        StoreTable record;
        openStored(record, returns.table, id);
        const Posted old = postedBy(record);
        writeGoodsDocument(record, returns, entry);
        record.update();
        if (old.goodsCode == now.goodsCode) {
            moveGoodsStock(now.goodsCode, now.quantity - old.quantity);
        } else {
            moveGoodsStock(old.goodsCode, -old.quantity);
            moveGoodsStock(now.goodsCode, now.quantity);
        }
        moveCashTotal(accountField, {old.amount, -now.amount});
    });
}

Result removeCustomerReturn(qint64 id)
{
    return post([&] {
        StoreTable record;
        openStored(record, returns.table, id);
        const Posted old = postedBy(record);
        record.deleteCurrent();
        moveGoodsStock(old.goodsCode, -old.quantity);
        moveCashTotal(accountField, {old.amount});
    });
}

} // namespace ledger
