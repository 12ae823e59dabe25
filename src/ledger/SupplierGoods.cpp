#include "ledger/SupplierGoods.h"

#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const QString supplierCodeField = QStringLiteral("供货商编码");
const Decimal payableTolerance(1, 7);

// How receipts and returns differ.
struct GoodsDocumentKind {
    GoodsDocumentFields fields;
    int sign;            // +1: the document adds to stock and payable; -1: it takes off
    bool needsSupplier;  // a modify or a delete ends, writing nothing, without the stored supplier
    bool payableFloor;   // a delete may not leave the supplier owing less than nothing
};

const GoodsDocumentKind receipts{{QStringLiteral("进货入库表"), QStringLiteral("进货单价"), QStringLiteral("应付款"),
                                  supplierCodeField, QStringLiteral("供货商名称"), QStringLiteral("进货单价"), QStringLiteral("进货数量")},
                                 1, true, true};
const GoodsDocumentKind returns{{QStringLiteral("退货表"), QStringLiteral("退货单价"), QStringLiteral("应退款"),
                                 supplierCodeField, QStringLiteral("供货商名称"), QStringLiteral("单价"), QStringLiteral("退货数量")},
                                -1, false, false};

void movePayable(const QString& supplierCode, const Decimal& change)
{
    moveRunningBalance(supplierAccount(), supplierCode, change);
}

// The stored payable of the document's supplier; a supplier that is gone ends the posting.
Decimal storedPayable(const QString& supplierCode)
{
    StoreTable suppliers;
    openForPosting(suppliers, supplierAccount().table);
    if (!suppliers.findFirst(QStringLiteral("编码"), supplierCode))
        throw Missing();
    return amountIn(suppliers.readText(supplierAccount().runningField));
}

Result addDocument(const GoodsDocumentKind& kind, const GoodsDocumentEntry& entry, StoredDocument* stored)
{
    return postAdding(stored, [&] {
        const GoodsPosted posted = goodsPostedBy(kind.fields, entry);
        const StoredDocument added = addDocumentRecord(
            kind.fields.table, entry.code, [&](StoreTable& document) { writeGoodsDocument(document, kind.fields, entry); });
        moveGoodsStock(posted.goodsCode, kind.sign * posted.quantity);
        movePayable(posted.partnerCode, posted.amount * kind.sign);
        return added;
    });
}

// The stored document is taken back and the entry posted in its place: the payable step by step,
// as the difference rule reads left to right; the stock in one move where the goods item stays.
Result modifyDocument(const GoodsDocumentKind& kind, qint64 id, const GoodsDocumentEntry& entry)
{
    return post([&] {
        const GoodsPosted now = goodsPostedBy(kind.fields, entry);
        StoreTable document;
        openStored(document, kind.fields.table, id);
        const GoodsPosted old = goodsPostedBy(kind.fields, document);
        if (kind.needsSupplier)
            storedPayable(old.partnerCode);
        writeGoodsDocument(document, kind.fields, entry);
        document.update();
        moveModifiedStock(old, now, kind.sign);
        movePayable(old.partnerCode, old.amount * -kind.sign);
        movePayable(now.partnerCode, now.amount * kind.sign);
    });
}

Result removeDocument(const GoodsDocumentKind& kind, qint64 id)
{
    return post([&] {
        StoreTable document;
        openStored(document, kind.fields.table, id);
        const GoodsPosted old = goodsPostedBy(kind.fields, document);
        if (kind.needsSupplier) {
            const Decimal payable = storedPayable(old.partnerCode);
            if (kind.payableFloor && payable - old.amount < -payableTolerance)
                throw Refusal(QStringLiteral("此数据不能删除"));
        }
        document.deleteCurrent();
        moveGoodsStock(old.goodsCode, -kind.sign * old.quantity);
        movePayable(old.partnerCode, old.amount * -kind.sign);
    });
}

} // namespace

Result addPurchase(const GoodsDocumentEntry& entry, StoredDocument* stored)
{
    return addDocument(receipts, entry, stored);
}

Result modifyPurchase(qint64 id, const GoodsDocumentEntry& entry) { return modifyDocument(receipts, id, entry); }

Result removePurchase(qint64 id) { return removeDocument(receipts, id); }

Result addSupplierReturn(const GoodsDocumentEntry& entry, StoredDocument* stored)
{
    return addDocument(returns, entry, stored);
}

Result modifySupplierReturn(qint64 id, const GoodsDocumentEntry& entry) { return modifyDocument(returns, id, entry); }

Result removeSupplierReturn(qint64 id) { return removeDocument(returns, id); }

} // namespace ledger
