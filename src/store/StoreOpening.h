#pragma once
#include <QString>

struct sqlite3;

// Why a store file cannot be used.
enum class StoreProblem {
    None,
    Missing,          // no file at the path
    Damaged,          // not a store of this program: empty, a folder, not SQLite, or failing its check
    WrongPassword,    // the store password does not open it
    MissingPassword,  // it looks encrypted and no store password is set
    NotWritable,      // the file, its log or its folder cannot be written
};

namespace store {

// Opens an existing store file with its password; never creates one, and never takes an empty
// file or a database without the users table for a store. Null, with problem set when given,
// when it cannot be used.
sqlite3* openStoreFile(const QString& path, const QString& password, int flags, StoreProblem* problem = nullptr);

// Opens the store once, as the program is about to use it, and checks it whole. Reads only.
StoreProblem checkStore(const QString& path, const QString& password);

} // namespace store
