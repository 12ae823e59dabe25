#pragma once
#include <QString>
#include <QtGlobal>

class StoreTable;

// How a posting reaches the records it changes. Each move asks the store afresh, inside the
// posting's transaction.
namespace ledger {

// Opens a table for a posting; a store that cannot be reached fails the posting.
void openForPosting(StoreTable& table, const QString& name);
// Makes the record with this stored id (the table's INTEGER PRIMARY KEY) current; a record that
// is gone ends the posting with Missing.
void findStored(StoreTable& table, qint64 id);
// Opens a table for a posting on the record with this stored id; a record that is gone ends the
// posting with Missing.
void openStored(StoreTable& table, const QString& name, qint64 id);
// Makes the first record in stored order whose field equals value current; false when none is.
// The stored id of the current record.
qint64 storedId(const StoreTable& table);

} // namespace ledger
