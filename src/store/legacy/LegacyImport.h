#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class LegacySource;

// Told while a table is read: its name, the records read so far and its record count.
using ImportProgress = std::function<void(const QString& table, qint64 read, qint64 count)>;

namespace store {

// db1.mdb in the data folder: the store of the earlier program.
QString legacyStorePath();

// The tables of ours that a legacy store lacks, in our order.
QStringList missingLegacyTables(const LegacySource& source);

// Copies the fourteen tables of a legacy store into a new store file at path, keyed with
// password: the known fields of each record in stored order, plain-text passwords hashed.
// Tables and fields the source lacks keep their defaults; others are left out. A source
// without 用户表, or whose 用户表 holds no user, is refused: nobody could log in. The file
// appears at path only when everything was read; on failure nothing is left and error says
// why (a value that does not fit its field names the table, the record and the field).
bool importLegacyStore(LegacySource& source, const QString& path, const QString& password, QString& error,
                       const ImportProgress& progress = {});

} // namespace store
