/*
 * Keeps the two-part balance of suppliers and customers with one set of functions: a
 * PartnerAccount names the table and fields to use, so the same code serves both kinds of partner.
 * A balance is not stored but summed from the running and the opening text when it is needed. The
 * functions that write touch the running field alone and rely on the caller's posting to undo them
 * when a later step throws. partnerDeletion only packs its test into a Rule, which reads the store
 * when it is checked or required.
 */
#include "ledger/Partners.h"

#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/Amount.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

namespace ledger {
namespace {

// The bound on either side of zero, itself included: running 100 with opening -100 gives 0 and
// passes, while a balance of 0.01 or -0.01 does not.
const Decimal zeroBalance(1, 7);

Decimal balanceOf(const QString& running, const QString& opening) { return Decimal::of(running) + Decimal::of(opening); }

// A balance too large to be read is no zero balance.
bool isZeroBalance(const QString& running, const QString& opening)
{
    // The range test comes before the sum, so a text outside the range counts as a balance that
    // still stands and blocks the deletion.
    if (!isAmountTextInRange(running) || !isAmountTextInRange(opening))
        return false;
    const Decimal balance = balanceOf(running, opening);
    return -zeroBalance <= balance && balance <= zeroBalance;
}

} // namespace

const PartnerAccount& supplierAccount()
{
    using namespace tables::suppliers;
    // Built on the first call and kept for the whole run, so the reference stays valid. The values
    // follow the member order of PartnerAccount; all five are QString, so a swapped pair would
    // still compile.
    static const PartnerAccount account{table, code, payable, openingPayable, QStringLiteral("应付款有数据不能删除")};
    return account;
}

const PartnerAccount& customerAccount()
{
    using namespace tables::customers;
    static const PartnerAccount account{table, code, receivable, openingReceivable,
                                        QStringLiteral("应收款有数据不能删除")};
    return account;
}

QString customerIdentityText(const QString& category, const QString& name)
{
    return category + QStringLiteral("：") + name;
}

QString balanceText(const QString& running, const QString& opening)
{
    return amountText(balanceOf(running, opening));
}

void openPartnerBalance(const PartnerAccount& account, qint64 id)
{
    StoreTable records;
    openStored(records, account.table, id);
    records.writeText(account.runningField, QStringLiteral("0"));
    records.update();
}

bool moveRunningBalance(const PartnerAccount& account, const QString& code, const Decimal& change)
{
    return moveRunningBalance(account, code, QList<Decimal>{change});
}

// The changes are added to the current record first and stored by the one update at the end. A
// running balance of 100 with changes of 30 and -50 is stored as 80.
bool moveRunningBalance(const PartnerAccount& account, const QString& code, const QList<Decimal>& changes)
{
    StoreTable records;
    openForPosting(records, account.table);
    if (!records.findFirst(account.code, code))
        return false;
    addToAmount(records, account.runningField, changes);
    records.update();
    return true;
}

Rule partnerDeletion(const PartnerAccount& account, const QString& code)
{
    // account and code are captured by value because the Rule can outlive the arguments. Each run
    // opens the table afresh, so require inside the deletion's posting sees a balance that moved
    // after check.
    return Rule([account, code] {
        StoreTable records;
        openForPosting(records, account.table);
        if (!records.findFirst(account.code, code))
            throw Missing();
        if (!isZeroBalance(records.readText(account.runningField), records.readText(account.openingField)))
            throw Refusal(account.refusal);
    });
}

} // namespace ledger
