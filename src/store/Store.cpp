#include "store/Store.h"

#include "platform/Files.h"
#include "platform/Settings.h"
#include "store/Passwords.h"
#include "store/Schema.h"
#include "store/StoreIdentity.h"
#include "store/StoreOpening.h"
#include "store/Tables.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <cstdio>
#include <sqlcipher/sqlite3.h>

struct StoreConnection::Cache {
    QHash<QString, sqlite3_stmt*> statements;
};

namespace {

QMap<QString, std::weak_ptr<StoreConnection>>& openConnections()
{
    static QMap<QString, std::weak_ptr<StoreConnection>> connections;
    return connections;
}

// The files SQLite keeps beside a store file.
void removeCompanions(const QString& path)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

void removeStoreFile(const QString& path)
{
    QFile::remove(path);
    removeCompanions(path);
}

} // namespace

StoreConnection::StoreConnection(sqlite3* db, QString path)
    : db(db), path(std::move(path)), cache(std::make_unique<Cache>())
{
    // A rollback journal, not a write-ahead log: the log's index is mapped into memory, and a
    // write to it once the store can no longer be written kills the program (SIGBUS). The
    // journal is deleted at every commit, so nothing of a run is left beside the store.
    exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    exec(QStringLiteral("PRAGMA synchronous=FULL"));
    // Without the indexes a store still answers every read, only slower.
    ensureIndexes(db);
    checkOtherConnections();
}

StoreConnection::~StoreConnection()
{
    for (sqlite3_stmt* statement : std::as_const(cache->statements))
        sqlite3_finalize(statement);
    sqlite3_close_v2(db);
}

std::shared_ptr<StoreConnection> StoreConnection::shared()
{
    return open(store::storePath(), settings::storeDatabasePassword());
}

std::shared_ptr<StoreConnection> StoreConnection::open(const QString& path, const QString& password)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    if (auto existing = openConnections().value(key).lock())
        return existing;
    if (!QFileInfo::exists(key))
        return nullptr;
    // Only the user-interface thread uses the store, so SQLite need not lock around each call.
    sqlite3* db = store::openStoreFile(key, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
    if (!db)
        return nullptr;
    std::shared_ptr<StoreConnection> connection(new StoreConnection(db, key));
    store::writeStoreIdentity(db);  // a store made before identities gets one when it first opens
    openConnections().insert(key, connection);
    return connection;
}

sqlite3_stmt* StoreConnection::cached(const QString& sql)
{
    sqlite3_stmt*& statement = cache->statements[sql];
    if (!statement) {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(statement);
            cache->statements.remove(sql);
            return nullptr;
        }
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return statement;
}

quint64 StoreConnection::version()
{
    // Asking costs a lock of the file, too much for every field read of a walk.
    constexpr qint64 othersCheckMs = 1;
    if (othersChecked.hasExpired(othersCheckMs))
        checkOtherConnections();
    return changes;
}

quint64 StoreConnection::checkedVersion()
{
    checkOtherConnections();
    return changes;
}

void StoreConnection::checkOtherConnections()
{
    othersChecked.start();
    if (depth > 0)
        return;  // the open transaction holds the store: no other connection commits meanwhile
    sqlite3_stmt* statement = cached(QStringLiteral("PRAGMA data_version"));
    if (!statement)
        return;
    const qint64 seen = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : othersVersion;
    sqlite3_reset(statement);
    if (seen != othersVersion) {
        othersVersion = seen;
        changed();
    }
}

bool StoreConnection::exec(const QString& sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void StoreConnection::begin()
{
    if (depth == 0) {
        if (!exec(QStringLiteral("BEGIN IMMEDIATE")))
            throw StoreError("the store cannot start a transaction");
        writes = 0;
    }
    ++depth;
}

void StoreConnection::commit()
{
    if (depth == 1 && (refusesWrite() || !exec(QStringLiteral("COMMIT")))) {
        rollback();
        throw StoreError("the store did not commit");
    }
    --depth;
}

void StoreConnection::rollback()
{
    exec(QStringLiteral("ROLLBACK"));
    depth = 0;
    changed();
}

namespace store {

QString storePath() { return settings::dataFolder() + QStringLiteral("/db1.sqlite"); }

bool storeExists() { return QFileInfo::exists(storePath()); }

bool transact(const std::function<void()>& work)
{
    const auto connection = StoreConnection::shared();
    if (!connection)
        return false;
    if (connection->inTransaction()) {
        work();  // a failure unwinds to the outermost transaction
        return true;
    }
    try {
        connection->begin();
        work();
        connection->commit();
        return true;
    } catch (const StoreError&) {
        if (connection->inTransaction())
            connection->rollback();
        return false;
    }
}

NewStoreFile::NewStoreFile(const QString& path, const QString& password)
    : path(path), partial(path + QStringLiteral(".new"))
{
    removePartial();
    // Made first, so that SQLite opens a file for the owner alone and gives its companions that mode.
    if (!files::createPrivateFile(partial)
        || sqlite3_open_v2(QFile::encodeName(partial).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return;
    const QByteArray key = password.toUtf8();
    if (!key.isEmpty())
        sqlite3_key_v2(db, "main", key.constData(), int(key.size()));
    ready = exec("BEGIN") && createSchema(db) && writeStoreIdentity(db);
}

NewStoreFile::~NewStoreFile()
{
    sqlite3_close(db);
    if (!placed)
        removePartial();
}

bool NewStoreFile::exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

QString NewStoreFile::lastError() const { return QString::fromUtf8(sqlite3_errmsg(db)); }

bool NewStoreFile::addCashRow()
{
    using namespace tables::cash;
    const QByteArray sql = ("INSERT INTO " + quotedName(table) + " (" + quotedName(injected) + ", "
                            + quotedName(discount) + ", " + quotedName(rebate) + ", " + quotedName(account)
                            + ") VALUES ('0', '0', '0', '0')")
                               .toUtf8();
    return exec(sql.constData());
}

bool NewStoreFile::putInPlace()
{
    if (!ready || !exec("COMMIT") || sqlite3_close(db) != SQLITE_OK)
        return false;
    db = nullptr;
    const QString target = QFileInfo(path).absoluteFilePath();
    if (QFileInfo::exists(target) || openConnections().value(target).lock())
        return false;
    // A log or journal left beside a store that is gone would be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString stale = target + QLatin1String(suffix);
        if (!QFile::remove(stale) && QFileInfo::exists(stale))
            return false;
    }
    placed = QFile::rename(partial, target);
    return placed;
}

void NewStoreFile::removePartial() { removeStoreFile(partial); }

bool createStore(const QString& path, const QString& password, const QString& administratorName,
                 const QString& administratorPassword)
{
    NewStoreFile file(path, password);
    if (!file.isReady() || !file.addCashRow())
        return false;
    namespace users = tables::users;
    QString columns = quotedName(users::userName) + ", " + quotedName(users::password) + ", "
                      + quotedName(users::fullName);
    QString values = QStringLiteral("?, ?, ?");
    for (const QString& flag : users::permissions()) {
        columns += ", " + quotedName(flag);
        values += QStringLiteral(", 0");
    }
    const QByteArray sql =
        ("INSERT INTO " + quotedName(users::table) + " (" + columns + ") VALUES (" + values + ")").toUtf8();
    const QByteArray user = users::administrator.toUtf8();
    const QByteArray hash = hashPassword(administratorPassword).toUtf8();
    const QByteArray name = administratorName.toUtf8();
    sqlite3_stmt* insert = nullptr;
    const bool added =
        !hash.isEmpty() && sqlite3_prepare_v2(file.handle(), sql.constData(), -1, &insert, nullptr) == SQLITE_OK
        && sqlite3_bind_text(insert, 1, user.constData(), int(user.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_bind_text(insert, 2, hash.constData(), int(hash.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_bind_text(insert, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_finalize(insert);
    return added && file.putInPlace();
}

namespace {

// The identity of a store file that may be another store's copy; empty when it cannot be read.
QString identityOfFile(const QString& path, const QString& password)
{
    if (!QFileInfo(path).isFile())
        return {};
    sqlite3* db = store::openStoreFile(path, password, SQLITE_OPEN_READONLY);
    const QString identity = db ? storeIdentity(db) : QString();
    sqlite3_close(db);
    return identity;
}

bool passesQuickCheck(sqlite3* db)
{
    sqlite3_stmt* check = nullptr;
    const bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK
                    && sqlite3_step(check) == SQLITE_ROW
                    && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    sqlite3_finalize(check);
    return ok;
}

// Copies the open store into a new file at path; true when the copy is whole and sound. The copy
// keeps no write-ahead log, so it stands alone as one file.
bool copyChecked(sqlite3* from, const QString& path, const QString& password)
{
    removeStoreFile(path);
    sqlite3* to = nullptr;
    bool ok = files::createPrivateFile(path)
              && sqlite3_open_v2(QFile::encodeName(path).constData(), &to, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) {
        const QByteArray key = password.toUtf8();
        if (!key.isEmpty())
            sqlite3_key_v2(to, "main", key.constData(), int(key.size()));
        sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
        ok = ok && sqlite3_exec(to, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK
             && passesQuickCheck(to);
    }
    return sqlite3_close(to) == SQLITE_OK && ok;
}

} // namespace

BackupResult backupStoreFile(const QString& source, const QString& target, const QString& password)
{
    sqlite3* from = store::openStoreFile(source, password, SQLITE_OPEN_READONLY);
    if (!from)
        return BackupResult::Failed;
    const QString identity = storeIdentity(from);
    if (!files::isMissing(target) && (identity.isEmpty() || identityOfFile(target, password) != identity)) {
        sqlite3_close(from);
        return BackupResult::OtherStore;
    }
    const QString partial = target + QStringLiteral(".partial");
    const bool copied = copyChecked(from, partial, password);
    sqlite3_close(from);
    // A journal or log left beside the old copy would be played into the new one when it is opened.
    if (copied)
        removeCompanions(target);
    if (!copied || std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target).constData()) != 0) {
        removeStoreFile(partial);
        return BackupResult::Failed;
    }
    return BackupResult::Copied;
}

} // namespace store
