#pragma once
#include "ledger/Documents.h"

// Goods that customers bring back, under the names the customer-return window calls: the postings
// of the kind customerReturn().
namespace ledger {

inline Result addCustomerReturn(const GoodsDocumentEntry& entry, StoredDocument* stored = nullptr)
{
    return addDocument(customerReturn(), entry, stored);
}
inline Result modifyCustomerReturn(qint64 id, const GoodsDocumentEntry& entry)
{
    return modifyDocument(customerReturn(), id, entry);
}
inline Result removeCustomerReturn(qint64 id) { return removeDocument(customerReturn(), id); }

} // namespace ledger
