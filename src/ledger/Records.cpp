/*
 * Turns a failed open or an absent id into an exception, so that a posting's steps need no return
 * checks.
 */
#include "ledger/Records.h"

#include "ledger/Posting.h"

namespace ledger {

void openForPosting(StoreTable& table, const QString& name)
{
    if (!table.openStoreTable(name))
        throw StoreError("the store cannot be reached");
}

void openStored(StoreTable& table, const QString& name, qint64 id)
{
    openForPosting(table, name);
    if (!table.findStored(id))
        throw Missing();
}

} // namespace ledger
