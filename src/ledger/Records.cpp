/*
 * Opens store tables and positions them on records for postings, turning an unreachable store or
 * an absent record into an exception that unwinds the surrounding transaction.
 */
#include "ledger/Records.h"

#include "ledger/Posting.h"
#include "store/Schema.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

QString keyColumn(const StoreTable& table)
{
    const TableDef* definition = storeTable(table.tableName());
    return definition ? definition->keyColumn : QString();
}

} // namespace

void openForPosting(StoreTable& table, const QString& name)
{
    if (!table.openStoreTable(name))
        throw StoreError("the store cannot be reached");
}

void findStored(StoreTable& table, qint64 id)
{
    // The key column comes from the table's schema definition, so one lookup by id serves tables
    // whose key columns are named differently.
    if (!table.findFirst(keyColumn(table), QString::number(id)))
        throw Missing();
}

void openStored(StoreTable& table, const QString& name, qint64 id)
{
    openForPosting(table, name);
    findStored(table, id);
}

qint64 storedId(const StoreTable& table) { return table.readText(keyColumn(table)).toLongLong(); }

} // namespace ledger
