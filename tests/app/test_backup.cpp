#include "TestSupport.h"
#include "app/Backup.h"
#include "platform/Settings.h"
#include "store/Store.h"
#include "store/StoreTable.h"

#include <QFile>
#include <sys/stat.h>
#include <sqlcipher/sqlite3.h>
#include <QtTest>

namespace {
void addUnits(int count)
{
    StoreTable units;
    units.openStoreTable("单位表");
    store::transact([&] {
        for (int i = 0; i < count; ++i) {
            units.addNew();
            units.writeText("单位", QString("单位%1").arg(i));
            units.update();
        }
    });
}

int unitsIn(const QString& path)
{
    const auto connection = StoreConnection::open(path, settings::storeDatabasePassword());
    if (!connection)
        return -1;
    sqlite3_stmt* count = connection->cached("SELECT count(*) FROM \"单位表\"");
    return count && sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
}
} // namespace

class BackupTest : public QObject {
    Q_OBJECT
private slots:
    void copiesTheThreeFiles()
    {
        TestWorld world;
        writeFile(world.dataFolder() + "/文本文档.txt", "goods tree");
        writeFile(world.dataFolder() + "/文本文档 (2).txt", "customer tree");
        backupData(nullptr);
        QCOMPARE(world.messages->texts(), QStringList({"备份成功"}));
        QCOMPARE(readFile(world.backupFolder() + "/文本文档.txt"), QByteArray("goods tree"));
        QCOMPARE(readFile(world.backupFolder() + "/文本文档 (2).txt"), QByteArray("customer tree"));
        QCOMPARE(unitsIn(world.backupFolder() + "/db1.sqlite"), 0);
    }

    void aMissingFileFailsButTheOthersAreCopied()
    {
        TestWorld world;
        writeFile(world.dataFolder() + "/文本文档.txt", "goods tree");
        backupData(nullptr);
        QCOMPARE(world.messages->texts(), QStringList({"备份失败"}));
        QVERIFY(QFile::exists(world.backupFolder() + "/db1.sqlite"));
        QVERIFY(QFile::exists(world.backupFolder() + "/文本文档.txt"));
    }

    void theSecondBackupReplacesTheFirst()
    {
        TestWorld world;
        writeFile(world.dataFolder() + "/文本文档.txt", "first");
        QVERIFY(!backupCopy());
        writeFile(world.dataFolder() + "/文本文档.txt", "second");
        addUnits(3);
        QVERIFY(!backupCopy());
        QCOMPARE(readFile(world.backupFolder() + "/文本文档.txt"), QByteArray("second"));
        QCOMPARE(unitsIn(world.backupFolder() + "/db1.sqlite"), 3);
        QVERIFY(!QFile::exists(world.backupFolder() + "/db1.sqlite.partial"));
    }

    void aFailedCopyKeepsThePreviousOne()
    {
        TestWorld world;
        addUnits(2);
        backupCopy();
        QFile::rename(world.dataFolder() + "/db1.sqlite", world.dataFolder() + "/moved.sqlite");
        backupCopy();
        QCOMPARE(unitsIn(world.backupFolder() + "/db1.sqlite"), 2);
    }

    void theStoreIsCopiedWholeWhileConnectionsAreOpen()
    {
        TestWorld world;
        StoreTable open;
        QVERIFY(open.openStoreTable("单位表"));
        addUnits(500);
        open.moveFirst();  // a reader in the middle of a walk
        open.moveNext();
        backupCopy();
        QCOMPARE(unitsIn(world.backupFolder() + "/db1.sqlite"), 500);
        QCOMPARE(open.readText("单位"), QString("单位1"));
    }

    void aBackupFolderThatIsTheInstallationFolderCopiesNothing()
    {
        TestWorld world;
        writeFile(world.dataFolder() + "/文本文档.txt", "goods tree");
        writeFile(world.dataFolder() + "/文本文档 (2).txt", "customer tree");
        addUnits(2);
        settings::setValue("backupFolder", world.dataFolder() + "/.");
        struct stat before {};
        QCOMPARE(::stat(QFile::encodeName(store::storePath()).constData(), &before), 0);

        backupData(nullptr);

        QCOMPARE(world.messages->texts(), QStringList({"备份失败"}));
        // The live store is still the file its connections write to.
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(store::storePath()).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        addUnits(1);
        QCOMPARE(unitsIn(store::storePath()), 3);
        QCOMPARE(readFile(world.dataFolder() + "/文本文档.txt"), QByteArray("goods tree"));
    }

    void anEncryptedStoreIsBackedUpEncrypted()
    {
        TestWorld world;
        QFile::remove(store::storePath());
        settings::setValue("storeDatabasePassword", "秘密");
        QVERIFY(store::createStore(store::storePath(), "秘密", "系统管理员", "admin"));
        addUnits(4);
        backupCopy();
        QCOMPARE(unitsIn(world.backupFolder() + "/db1.sqlite"), 4);
        QVERIFY(!StoreConnection::open(world.backupFolder() + "/db1.sqlite", QString()));
        QVERIFY(!readFile(world.backupFolder() + "/db1.sqlite").startsWith("SQLite format 3"));
    }
};

QTEST_MAIN(BackupTest)
#include "test_backup.moc"
