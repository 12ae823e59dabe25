#pragma once
#include <QString>
#include <functional>

class LegacySource;

// Told while a table is read: its name, the records read so far and its record count.
using ImportProgress = std::function<void(const QString& table, qint64 read, qint64 count)>;

namespace store {

// db1.mdb in the data folder: the store of the earlier program.
QString legacyStorePath();

// Copies the fourteen tables of a legacy store into a new store file at path, keyed with
// password: the known fields of each record in stored order, plain-text passwords hashed.
// Tables and fields the source lacks keep their defaults; others are left out. The file
// appears at path only when everything was read; on failure nothing is left and error says
// why (a value that does not fit its field names the table, the record and the field).
bool importLegacyStore(LegacySource& source, const QString& path, const QString& password, QString& error,
                       const ImportProgress& progress = {});

} // namespace store
