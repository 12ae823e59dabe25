#pragma once
#include "ledger/Documents.h"
#include "ledger/Posting.h"

// Money the shop receives (增加收款表), the receipts that settlements write included. Every
// receipt adds its 实收款 to 账户总额 and its 折扣 to 折扣总额 of the one 现金表 row; a receipt of
// the item "客户收款" also takes 实收款 and 折扣 off the running receivable 应收款 of the customer
// its 客户编码 names, when that is still stored. A receipt of another item ("其他收款") names no
// customer: its 客户编码 is stored empty.
//
// A modify reverses what the stored receipt posted and posts the entry; with item and customer
// unchanged that is the difference of the two, as the rule reads left to right. A store without
// its 现金表 row fails every posting here.
namespace ledger {

inline const QString customerReceiptItem = QStringLiteral("客户收款");
// Ends the 备注 of a receipt entered by hand; the form shows 欠款金额 after it.
inline const QString receiptNoteMarker = QStringLiteral("总欠款： ");

// A "客户收款" needs a stored customer of that code whose identity text the entry names, else it
// is refused with "请选择客户".
Result addReceipt(const MoneyDocumentEntry& entry, StoredDocument* stored = nullptr);
// Rewrites every field but 编码, 结算编码 and 备注; 客户编码 too when the item or the customer
// changes. A "客户收款" is tied as for an add when its item, its customer or its name changes.
Result modifyReceipt(qint64 id, const MoneyDocumentEntry& entry);
Result removeReceipt(qint64 id);

} // namespace ledger
