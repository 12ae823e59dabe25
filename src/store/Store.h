#pragma once
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// A write that the store refused.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one connection of the process to a store file, shared by every StoreTable on it.
class StoreConnection {
public:
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    // The store of the data folder, or null when it is missing or cannot be opened.
    static std::shared_ptr<StoreConnection> shared();
    // Opens an existing file; never creates one.
    static std::shared_ptr<StoreConnection> open(const QString& path, const QString& password);

    sqlite3* handle() const { return db; }
    // A prepared statement kept for reuse; reset before it is handed out.
    sqlite3_stmt* cached(const QString& sql);
    // Runs a statement without results.
    bool exec(const QString& sql);

    // Grows with every change, so cursors know when what they read may be stale: with this
    // connection's own writes at once, and with another connection's commits when the store is
    // next asked, which is at most a millisecond after it was last asked.
    quint64 version();
    // The same, with the store asked now.
    quint64 checkedVersion();
    void changed() { ++changes; }

    bool inTransaction() const { return depth > 0; }
    void begin();
    void commit();
    void rollback();
    // Counts a write of the open transaction (a record stored or deleted, or the commit); true
    // when the test hook below makes this one fail.
    bool refusesWrite() { return failingWrite != 0 && depth > 0 && ++writes == failingWrite; }

    // For tests: from now on the k-th write of every transaction fails as a refused write does;
    // 0, the default, turns this off.
    static void failWriteOfEachTransaction(int k) { failingWrite = k; }

private:
    StoreConnection(sqlite3* db, QString path);
    void checkOtherConnections();

    sqlite3* db;
    QString path;
    quint64 changes = 0;
    qint64 othersVersion = 0;  // the store's data_version, which another connection's commit changes
    QElapsedTimer othersChecked;
    int depth = 0;
    int writes = 0;  // of the open transaction
    static inline int failingWrite = 0;
    struct Cache;
    std::unique_ptr<Cache> cache;
};

namespace store {

QString storePath();          // db1.sqlite in the data folder
bool storeExists();

// Runs work as one transaction on the store: every write lands, or none does.
// Nested calls join the outer transaction. False when a write failed or the store is closed.
bool transact(const std::function<void()>& work);

// A store file being written under a temporary name: every table is created in one open
// transaction, and the file appears at its path only when put in place; otherwise it is removed.
class NewStoreFile {
public:
    NewStoreFile(const QString& path, const QString& password);
    ~NewStoreFile();
    NewStoreFile(const NewStoreFile&) = delete;
    NewStoreFile& operator=(const NewStoreFile&) = delete;

    bool isReady() const { return ready; }
    sqlite3* handle() const { return db; }
    bool exec(const char* sql);
    QString lastError() const;
    // The single 现金表 row, with "0" in each total.
    bool addCashRow();
    // Commits and renames the file to its path, which must not exist yet.
    bool putInPlace();

private:
    void removePartial();

    QString path;
    QString partial;
    sqlite3* db = nullptr;
    bool ready = false;
    bool placed = false;
};

// A new store with every table, the one 现金表 row and the administrator "管理员".
bool createStore(const QString& path, const QString& password, const QString& administratorName,
                 const QString& administratorPassword);

enum class BackupResult { Copied, Failed, OtherStore };
// A consistent copy of a store file, also while connections to it are open. The target is
// replaced only by a complete copy that passes SQLite's quick check (Failed otherwise), and only
// when it is a copy of the same store or there is none yet: the copy of another store, or of a
// file that cannot be told to be this store, is left alone (OtherStore).
BackupResult backupStoreFile(const QString& source, const QString& target, const QString& password);

} // namespace store
