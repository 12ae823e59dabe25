#pragma once
#include <QString>

struct sqlite3;

// Each store has an identity of its own, written when the store is made and kept in a small
// table of its own beside the fourteen, so that every copy of the file carries it: a backup
// replaces only a copy of the same store.
namespace store {

// Empty when the store has none.
QString storeIdentity(sqlite3* db);
// Gives the store an identity unless it has one; true when it has one afterwards.
bool writeStoreIdentity(sqlite3* db);

} // namespace store
