#include "ledger/CustomerReturns.h"

#include "ledger/GoodsStock.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const QString returnTable = QStringLiteral("客户退货表");
const QString goodsCodeField = QStringLiteral("商品编码");
const QString quantityField = QStringLiteral("数量");
const QString amountField = QStringLiteral("应退款");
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
            amountIn(stored.readText(amountField))};
}

Posted postedBy(const GoodsDocumentEntry& entry) { return {entry.goodsCode, entry.quantity, amountIn(entry.amount)}; }

void writeReturn(StoreTable& stored, const GoodsDocumentEntry& entry)
{
    stored.writeText(goodsCodeField, entry.goodsCode);
    stored.writeText(QStringLiteral("客户编码"), entry.partnerCode);
    stored.writeDateTime(QStringLiteral("日期"), entry.date);
    stored.writeText(QStringLiteral("商品名称"), entry.goodsName);
    stored.writeText(QStringLiteral("规格型号"), entry.model);
    stored.writeText(QStringLiteral("单位"), entry.unit);
    stored.writeText(QStringLiteral("退货单价"), entry.price);
    stored.writeInteger(quantityField, entry.quantity);
    stored.writeText(amountField, entry.amount);
    stored.writeText(QStringLiteral("客户名称"), entry.partnerName);
    stored.writeText(QStringLiteral("类别"), entry.category);
    stored.writeText(QStringLiteral("备注"), entry.note);
    stored.writeText(QStringLiteral("操作员"), entry.operatorText);
}

} // namespace

Result addCustomerReturn(const GoodsDocumentEntry& entry, StoredDocument* stored)
{
    return postAdding(stored, [&] {
        const Posted now = postedBy(entry);
        const StoredDocument added =
            addDocumentRecord(returnTable, entry.code, [&](StoreTable& record) { writeReturn(record, entry); });
        moveGoodsStock(now.goodsCode, now.quantity);
        moveCashTotal(accountField, {-now.amount});
        return added;
    });
}

Result modifyCustomerReturn(qint64 id, const GoodsDocumentEntry& entry)
{
    return post([&] {
        StoreTable record;
        openStored(record, returnTable, id);
        const Posted old = postedBy(record);
        const Posted now = postedBy(entry);
        writeReturn(record, entry);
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
        openStored(record, returnTable, id);
        const Posted old = postedBy(record);
        record.deleteCurrent();
        moveGoodsStock(old.goodsCode, -old.quantity);
        moveCashTotal(accountField, {old.amount});
    });
}

} // namespace ledger
