/*
 * Reads and creates the random UUID that tells one store from another. writeStoreIdentity asks
 * storeIdentity first, writes only when nothing is found, and reads again to confirm the result.
 */
#include "store/StoreIdentity.h"

#include <QUuid>
#include <sqlcipher/sqlite3.h>

namespace store {

// A store without the table fails at prepare, so a missing table, an empty one and a read error
// all come back as an empty string.
QString storeIdentity(sqlite3* db)
{
    sqlite3_stmt* read = nullptr;
    QString identity;
    if (sqlite3_prepare_v2(db, "SELECT \"identity\" FROM store_identity ORDER BY rowid LIMIT 1", -1, &read, nullptr)
            == SQLITE_OK
        && sqlite3_step(read) == SQLITE_ROW)
        identity = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(read, 0)));
    // The text is already copied into identity; SQLite's own buffer goes with the statement.
    // Finalizing null does nothing.
    sqlite3_finalize(read);
    return identity;
}

bool writeStoreIdentity(sqlite3* db)
{
    if (!storeIdentity(db).isEmpty())
        return true;
    const QByteArray identity = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    // Should another connection write an identity after the check above, the insert adds no row
    // and the first identity stays.
    sqlite3_stmt* insert = nullptr;
    // Each statement is whole by itself, so this joins a transaction that is open or runs alone.
    const bool written =
        sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS store_identity (\"identity\" TEXT NOT NULL)", nullptr, nullptr,
                     nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v2(db,
                              "INSERT INTO store_identity (\"identity\") "
                              "SELECT ?1 WHERE NOT EXISTS (SELECT 1 FROM store_identity)",
                              -1, &insert, nullptr)
               == SQLITE_OK
        && sqlite3_bind_text(insert, 1, identity.constData(), int(identity.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_finalize(insert);
    return written && !storeIdentity(db).isEmpty();
}

} // namespace store
