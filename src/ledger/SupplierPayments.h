#pragma once
#include "ledger/Documents.h"
#include "ledger/Posting.h"

// Money the shop pays out (增加付款表). Every payment takes its 实付款 off 账户总额 and adds its 回扣
// to 回扣总额 of the one 现金表 row; a payment of the item "供货商付款" also takes 实付款 and 回扣
// off the running payable 应付款 of the supplier its 供货商编码 names, when that is still stored.
// A payment of another item ("其他付款") names no supplier: its 供货商编码 is stored empty.
//
// A modify reverses what the stored payment posted, whatever its item, and posts the entry. A store
// without its 现金表 row fails every posting here.
namespace ledger {

inline const QString supplierPaymentItem = QStringLiteral("供货商付款");

Result addPayment(const MoneyDocumentEntry& entry, StoredDocument* stored = nullptr);
// Rewrites every field but 编码, 供货商编码 included.
Result modifyPayment(qint64 id, const MoneyDocumentEntry& entry);
Result removePayment(qint64 id);

} // namespace ledger
