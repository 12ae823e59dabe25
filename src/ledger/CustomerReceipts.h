#pragma once
#include "ledger/Documents.h"
#include "store/Tables.h"

// Money the shop receives, under the names the receipt window calls: the postings of the kind
// customerReceipt().
namespace ledger {

inline const QString& customerReceiptItem = tables::receipts::customerItem;

inline Result addReceipt(const MoneyDocumentEntry& entry, StoredDocument* stored = nullptr)
{
    return addDocument(customerReceipt(), entry, stored);
}
inline Result modifyReceipt(qint64 id, const MoneyDocumentEntry& entry)
{
    return modifyDocument(customerReceipt(), id, entry);
}
inline Result removeReceipt(qint64 id) { return removeDocument(customerReceipt(), id); }

} // namespace ledger
