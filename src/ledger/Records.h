#pragma once
#include "store/StoreTable.h"

#include <QString>
#include <QtGlobal>

// How a posting reaches the records it changes. Each move asks the store afresh, inside the
// posting's transaction.
namespace ledger {

// Opens a table for a posting; a store that cannot be reached fails the posting.
void openForPosting(StoreTable& table, const QString& name);
// Opens a table for a posting on the record with this stored id (StoreTable::findStored); a record
// that is gone ends the posting with Missing.
void openStored(StoreTable& table, const QString& name, qint64 id);

} // namespace ledger
