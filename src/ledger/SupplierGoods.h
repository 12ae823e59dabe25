#pragma once
#include "ledger/Documents.h"

// Goods received from suppliers and sent back to them, under the names the purchasing windows
// call: the postings of the kinds purchase() and supplierReturn().
namespace ledger {

inline Result addPurchase(const GoodsDocumentEntry& entry, StoredDocument* stored = nullptr)
{
    return addDocument(purchase(), entry, stored);
}
inline Result modifyPurchase(qint64 id, const GoodsDocumentEntry& entry)
{
    return modifyDocument(purchase(), id, entry);
}
inline Result removePurchase(qint64 id) { return removeDocument(purchase(), id); }

inline Result addSupplierReturn(const GoodsDocumentEntry& entry, StoredDocument* stored = nullptr)
{
    return addDocument(supplierReturn(), entry, stored);
}
inline Result modifySupplierReturn(qint64 id, const GoodsDocumentEntry& entry)
{
    return modifyDocument(supplierReturn(), id, entry);
}
inline Result removeSupplierReturn(qint64 id) { return removeDocument(supplierReturn(), id); }

} // namespace ledger
