/*
 * Checks that a store's identity is its own, that a store without one receives it on opening, and
 * that it decides which backup file may be overwritten. The helpers go through plain SQLite
 * connections, because opening by way of the program would itself supply an identity and hide the
 * state under test. Tests compare identities read from the files before and after such steps.
 */
#include "TestSupport.h"
#include "store/Store.h"
#include "store/StoreIdentity.h"
#include "store/Tables.h"
#include "store/legacy/LegacyImport.h"
#include "store/legacy/MemorySource.h"

#include <QFile>
#include <QSet>
#include <sqlcipher/sqlite3.h>
#include <QtTest>

namespace {
// Read without the program's connection, which would give the store an identity.
QString identityOf(const QString& path)
{
    sqlite3* db = nullptr;
    QString identity;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        identity = store::storeIdentity(db);
    // Runs after a failed open too, as SQLite may hand back a handle even then; closing a null
    // handle does nothing. The caller sees a failed open as an empty identity.
    sqlite3_close(db);
    return identity;
}

// As a store made before stores had identities.
void dropIdentity(const QString& path)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "DROP TABLE store_identity", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    // Confirms the starting state: were the identity still there, the tests that follow would pass
    // without showing anything.
    QVERIFY(identityOf(path).isEmpty());
}
} // namespace

class StoreIdentityTest : public QObject {
    Q_OBJECT
private slots:
    void everyNewOrImportedStoreHasAnIdentityOfItsOwn()
    {
        TestWorld world;
        const QString other = world.dataFolder() + "/other.sqlite";
        QVERIFY(store::createStore(other, QString(), "别的店", "pw"));
        MemorySource source;
        namespace users = tables::users;
        source.addTable(users::table, {{users::userName, LegacyKind::Text},
                                       {users::password, LegacyKind::Text},
                                       {users::fullName, LegacyKind::Text}});
        // The values follow the order in which the fields were added above: user name, password,
        // full name.
        source.addRow(users::table, {users::administrator, "pw", "甲"});
        const QString imported = world.dataFolder() + "/imported.sqlite";
        QString error;
        QVERIFY2(store::importLegacyStore(source, imported, QString(), error), qPrintable(error));

        const QStringList identities = {identityOf(store::storePath()), identityOf(other), identityOf(imported)};
        // Checked apart from the set below, since one empty identity beside two others would still
        // make three different values.
        for (const QString& identity : identities)
            QVERIFY(!identity.isEmpty());
        QCOMPARE(QSet<QString>(identities.begin(), identities.end()).size(), 3);
    }

    void anOlderStoreGetsOneWhenItFirstOpensAndKeepsIt()
    {
        TestWorld world;
        dropIdentity(store::storePath());
        // The first opening supplies the identity and the second must leave it alone, so the value
        // is read from the file after each.
        QVERIFY(StoreConnection::open(store::storePath(), QString()));
        const QString given = identityOf(store::storePath());
        QVERIFY(!given.isEmpty());
        QVERIFY(StoreConnection::open(store::storePath(), QString()));
        QCOMPARE(identityOf(store::storePath()), given);
    }

    void aBackupCopyCarriesItAndIsReplacedByItsOwnStoreOnly()
    {
        TestWorld world;
        const QString copy = world.backupFolder() + "/db1.sqlite";
        QCOMPARE(store::backupStoreFile(store::storePath(), copy, QString()), store::BackupResult::Copied);
        QCOMPARE(identityOf(copy), identityOf(store::storePath()));
        // The copy now exists and carries the same identity, so replacing it is allowed.
        QCOMPARE(store::backupStoreFile(store::storePath(), copy, QString()), store::BackupResult::Copied);

        const QString other = world.dataFolder() + "/other.sqlite";
        QVERIFY(store::createStore(other, QString(), "别的店", "pw"));
        QCOMPARE(store::backupStoreFile(other, copy, QString()), store::BackupResult::OtherStore);
        // The refusal has to leave the earlier backup as it was, so the copy still bears the first
        // store's identity.
        QCOMPARE(identityOf(copy), identityOf(store::storePath()));

        // A store without an identity cannot be told apart from another: it replaces nothing.
        dropIdentity(other);
        QCOMPARE(store::backupStoreFile(other, copy, QString()), store::BackupResult::OtherStore);
    }
};

QTEST_MAIN(StoreIdentityTest)
#include "test_store_identity.moc"
