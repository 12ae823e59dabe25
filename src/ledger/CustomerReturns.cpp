/*
 * Posts goods brought back by customers: the row is written through the shared goods document
 * routines, then stock and cash move in opposite directions. Removing a return undoes both moves,
 * and modifying one posts the difference between the stored row and the entry.
 */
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
const QString accountField = QStringLiteral("账户总额");

} // namespace

Result addCustomerReturn(const GoodsDocumentEntry& entry, StoredDocument* stored)
{
    return postAdding(stored, [&] {
        const GoodsPosted now = goodsPostedBy(returns, entry);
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
        // The entry is checked before the stored record is opened, so a refused price, quantity or
        // amount changes nothing.
        const GoodsPosted now = goodsPostedBy(returns, entry);
        StoreTable record;
        openStored(record, returns.table, id);
        const GoodsPosted old = goodsPostedBy(returns, record);
        writeGoodsDocument(record, returns, entry);
        record.update();
        // Sign 1, as a return adds to stock. Changing 5 pieces refunded at 50 to 3 refunded at 30
        // moves stock by -2 and the account by 50 - 30 = 20.
        moveModifiedStock(old, now, 1);
        moveCashTotal(accountField, {old.amount, -now.amount});
    });
}

Result removeCustomerReturn(qint64 id)
{
    return post([&] {
        StoreTable record;
        openStored(record, returns.table, id);
        const GoodsPosted old = goodsPostedBy(returns, record);
        record.deleteCurrent();
        moveGoodsStock(old.goodsCode, -old.quantity);
        moveCashTotal(accountField, {old.amount});
    });
}

} // namespace ledger
