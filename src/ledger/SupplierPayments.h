#pragma once
#include "ledger/Documents.h"
#include "store/Tables.h"

// Money the shop pays out, under the names the payment window calls: the postings of the kind
// supplierPayment().
namespace ledger {

inline const QString& supplierPaymentItem = tables::payments::supplierItem;

inline Result addPayment(const MoneyDocumentEntry& entry, StoredDocument* stored = nullptr)
{
    return addDocument(supplierPayment(), entry, stored);
}
inline Result modifyPayment(qint64 id, const MoneyDocumentEntry& entry)
{
    return modifyDocument(supplierPayment(), id, entry);
}
inline Result removePayment(qint64 id) { return removeDocument(supplierPayment(), id); }

} // namespace ledger
