#include "store/StoreOpening.h"

#include "store/Tables.h"

#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

namespace {

const QByteArray plainHeader("SQLite format 3\0", 16);
// An encrypted store holds whole pages, and no page is smaller than this.
constexpr qint64 smallestPage = 512;

bool allows(const QString& path, int mode) { return ::access(QFile::encodeName(path).constData(), mode) == 0; }

// What a file says against itself before SQLite reads it.
StoreProblem fileProblem(const QFileInfo& file)
{
    if (!file.exists())
        return StoreProblem::Missing;
    // SQLite takes an empty file for an empty database: a store that has lost everything.
    if (!file.isFile() || file.size() == 0)
        return StoreProblem::Damaged;
    return StoreProblem::None;
}

// SQLite found no database in the file: whether the key does not fit or the file is damaged
// shows in what the file begins with and whether it holds whole pages.
StoreProblem notADatabase(const QString& path, const QString& password)
{
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(plainHeader.size()) : QByteArray();
    if (header == plainHeader)
        return password.isEmpty() ? StoreProblem::Damaged : StoreProblem::WrongPassword;
    if (file.size() % smallestPage != 0)
        return StoreProblem::Damaged;
    return password.isEmpty() ? StoreProblem::MissingPassword : StoreProblem::WrongPassword;
}

StoreProblem problemOf(int code, const QString& path, const QString& password)
{
    switch (code & 0xff) {
    case SQLITE_NOTADB:
        return notADatabase(path, password);
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StoreProblem::NotWritable;
    default:
        return StoreProblem::Damaged;
    }
}

bool passesQuickCheck(sqlite3* db)
{
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK
              && sqlite3_step(check) == SQLITE_ROW
              && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    sqlite3_finalize(check);
    return ok;
}

// Reads the catalogue, which is where a key that does not fit shows, and looks for the users
// table, without which it is no store of this program.
StoreProblem catalogueProblem(sqlite3* db, const QString& path, const QString& password)
{
    sqlite3_stmt* find = nullptr;
    const QByteArray users = tables::users::table.toUtf8();
    int code = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", -1, &find,
                                  nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_bind_text(find, 1, users.constData(), int(users.size()), SQLITE_TRANSIENT);
    if (code == SQLITE_OK)
        code = sqlite3_step(find);
    sqlite3_finalize(find);
    switch (code) {
    case SQLITE_ROW:
        return StoreProblem::None;
    case SQLITE_DONE:
        return StoreProblem::Damaged;
    default:
        return problemOf(code, path, password);
    }
}

} // namespace

namespace store {

sqlite3* openStoreFile(const QString& path, const QString& password, int flags, StoreProblem* problem)
{
    StoreProblem why = fileProblem(QFileInfo(path));
    sqlite3* db = nullptr;
    if (why == StoreProblem::None) {
        const int code = sqlite3_open_v2(path.toUtf8().constData(), &db, flags & ~SQLITE_OPEN_CREATE, nullptr);
        if (code == SQLITE_OK) {
            const QByteArray key = password.toUtf8();
            if (!key.isEmpty())
                sqlite3_key_v2(db, "main", key.constData(), int(key.size()));
            sqlite3_busy_timeout(db, 5000);
            why = catalogueProblem(db, path, password);
        } else {
            why = problemOf(code, path, password);
        }
        if (why == StoreProblem::None && (flags & SQLITE_OPEN_READWRITE) && sqlite3_db_readonly(db, "main") == 1)
            why = StoreProblem::NotWritable;
    }
    if (why != StoreProblem::None) {
        sqlite3_close(db);
        db = nullptr;
    }
    if (problem)
        *problem = why;
    return db;
}

StoreProblem checkStore(const QString& path, const QString& password)
{
    const QFileInfo file(path);
    if (!file.exists())
        return StoreProblem::Missing;
    if (!allows(file.absolutePath(), W_OK | X_OK))
        return StoreProblem::NotWritable;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        const QString part = path + QLatin1String(suffix);
        if (QFileInfo::exists(part) && !allows(part, R_OK | W_OK))
            return StoreProblem::NotWritable;
    }
    // Read-only, so that nothing of a damaged file is written back, not even at closing; but a
    // journal left by a run that ended in the middle of a write must be played back first.
    const bool interrupted = QFileInfo(path + QStringLiteral("-journal")).size() > 0;
    StoreProblem problem = StoreProblem::None;
    sqlite3* db =
        openStoreFile(path, password, interrupted ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, &problem);
    if (db && !passesQuickCheck(db))
        problem = StoreProblem::Damaged;
    sqlite3_close(db);
    return problem;
}

} // namespace store
