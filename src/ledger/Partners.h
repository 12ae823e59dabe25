#pragma once
#include "ledger/Posting.h"
#include "store/Decimal.h"

#include <QList>

// The accounts of suppliers and customers. A record's balance is its running balance, which the
// documents move and which starts at "0", plus the opening balance typed in its window.
namespace ledger {

struct PartnerAccount {
    QString table;         // 供货商资料表
    QString code;          // 编码
    QString runningField;  // 应付款
    QString openingField;  // 初始应付款
    QString refusal;       // "应付款有数据不能删除"
};

const PartnerAccount& supplierAccount();
const PartnerAccount& customerAccount();

// The text by which a customer is shown and stored in one text: 类别 + "：" + 客户名称.
QString customerIdentityText(const QString& category, const QString& name);

// The balance as the list shows it, from the two stored texts.
QString balanceText(const QString& running, const QString& opening);
// The record with this stored id has just been added: its running balance starts at "0", inside
// the posting of the window's save.
void openPartnerBalance(const PartnerAccount& account, qint64 id);
// Moves the running balance of the first record of this 编码 by change, in range, inside the
// caller's posting. False, with nothing written, when no record has that code: a document of a
// partner no longer stored posts nothing to it.
bool moveRunningBalance(const PartnerAccount& account, const QString& code, const Decimal& change);
// The same for the changes of one rule, the balance written once.
bool moveRunningBalance(const PartnerAccount& account, const QString& code, const QList<Decimal>& changes);
// Whether the record of this 编码 may be deleted: only at a stored balance of zero (within 1e-7).
Rule partnerDeletion(const PartnerAccount& account, const QString& code);

} // namespace ledger
