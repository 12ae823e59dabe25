/*
 * Gathers balance changes in memory and puts them into the store only in write. Each change goes
 * through add, which extends the record that joined picks or appends a new one. Accounts are kept
 * as pointers and compared by address, so an account must stay alive and in place until write has
 * run.
 */
#include "ledger/BalanceMoves.h"

#include "ledger/Totals.h"
#include "store/StoreTable.h"

#include <algorithm>

namespace ledger {

void BalanceMoves::toPartner(const PartnerAccount& account, const QString& code, const Decimal& change)
{
    add(&account, code, account.runningField, change);
}

void BalanceMoves::toCash(const QString& total, const Decimal& change) { add(nullptr, {}, total, change); }

QList<Decimal>* BalanceMoves::Record::changesOf(const QString& field)
{
    for (Field& written : fields)
        if (written.name == field)
            return &written.changes;
    return nullptr;
}

// The write a change joins: each rule, the one of its record; each amount, the last one when that
// is of its record and has not changed its field yet. Null: a write of its own.
BalanceMoves::Record* BalanceMoves::joined(const PartnerAccount* account, const QString& code, const QString& field)
{
    const auto ofRecord = [&](const Record& record) { return record.account == account && record.code == code; };
    if (writes == Writes::EachRule) {
        // Searches all records, so changes to A, B and A again end as two writes, the first
        // holding both changes of A.
        const auto found = std::find_if(records.begin(), records.end(), ofRecord);
        return found == records.end() ? nullptr : &*found;
    }
    // Looks at the last record alone: changes to A, B and A make three writes, and a second change
    // to the same field starts a new one.
    if (records.isEmpty() || !ofRecord(records.last()) || records.last().changesOf(field))
        return nullptr;
    return &records.last();
}

void BalanceMoves::add(const PartnerAccount* account, const QString& code, const QString& field, const Decimal& change)
{
    Record* record = joined(account, code, field);
    if (!record) {
        records.append({account, code, {}});
        // Taken after the append, which may move the list's elements.
        record = &records.last();
    }
    QList<Decimal>* changes = record->changesOf(field);
    if (!changes) {
        record->fields.append({field, {}});
        changes = &record->fields.last().changes;
    }
    changes->append(change);
}

void BalanceMoves::write() const
{
    for (const Record& record : records) {
        if (record.account) {
            // A partner's record has one field, since toPartner passes the account's runningField.
            moveRunningBalance(*record.account, record.code, record.fields.first().changes);
            continue;
        }
        StoreTable cash;
        openCashTotals(cash);
        for (const Field& field : record.fields)
            addToAmount(cash, field.name, field.changes);
        cash.update();
    }
}

} // namespace ledger
