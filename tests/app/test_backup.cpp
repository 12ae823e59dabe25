/*
 * Checks what a backup copies, what it refuses to replace and what it tells the user. Each test
 * sets up a TestWorld with a data folder and a backup folder, writes category files or unit
 * records, and runs backupData, which reports by message, or backupCopy, whose result can be
 * tested directly. The copies are then read back from disk. The number of unit records serves as a
 * mark of which store, and which state of it, a copy came from.
 */
#include "AccountsTestSupport.h"
#include "FileFixtures.h"
#include "app/Backup.h"
#include "platform/Settings.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <sqlcipher/sqlite3.h>
#include <QtTest>

using namespace tables;

namespace {
// Numbering starts at 0 on each call, so addUnits(2) followed by addUnits(1) leaves three records,
// two of them named 单位0. The tests that call it repeatedly rely on the count alone.
void addUnits(int count)
{
    StoreTable units;
    units.openStoreTable(units::table);
    store::transact([&] {
        for (int i = 0; i < count; ++i) {
            units.addNew();
            units.writeText(units::unit, QString("单位%1").arg(i));
            units.update();
        }
    });
}

// Counted read-only, so that looking does not change the copy.
int unitsIn(const QString& path, const QString& password = settings::storeDatabasePassword())
{
    sqlite3* db = nullptr;
    // Stays -1 when the file cannot be opened, decrypted or queried, which keeps an unreadable
    // copy apart from a readable one with 0 units.
    int count = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        const QByteArray key = password.toUtf8();
        // The key has to be set before the first statement. A wrong or absent one is noticed when
        // SQLite first reads the file, so the prepare below fails and -1 is returned.
        if (!key.isEmpty())
            sqlite3_key_v2(db, "main", key.constData(), int(key.size()));
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = ("SELECT count(*) FROM " + quotedName(units::table)).toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    // Reached after a failed open too, because SQLite usually hands out a connection even then,
    // and it must be closed.
    sqlite3_close(db);
    return count;
}

// Sets no key, so it works on unencrypted stores only.
bool runSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                    && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Tells whether a path still leads to the same file: a file renamed over it has the same path but
// another inode. Gives 0 when there is nothing at the path.
ino_t inodeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QString storeCopy(const TestWorld& world) { return world.backupFolder() + "/db1.sqlite"; }

// One page of 商品资料表 overwritten: the store still opens and 用户表 reads as before.
void damageGoodsTable()
{
    StoreTable goods;
    QVERIFY(goods.openStoreTable(goods::table));
    QVERIFY(store::transact([&] {
        for (int i = 0; i < 20; ++i) {
            goods.addNew();
            goods.writeText(goods::goodsName, QString("商品%1").arg(i));
            goods.update();
        }
    }));
    // SQLite is asked where the table's root page lies and how large a page is, so that the damage
    // hits the goods table and nothing else.
    int page = 0;
    int pageSize = 0;
    {
        const auto connection = StoreConnection::shared();
        sqlite3_stmt* root =
            connection->cached("SELECT rootpage FROM sqlite_master WHERE name = '" + goods::table + "'");
        QVERIFY(root && sqlite3_step(root) == SQLITE_ROW);
        page = sqlite3_column_int(root, 0);
        // Resetting ends the read that the statement began; otherwise it would still be in
        // progress while the file is overwritten.
        sqlite3_reset(root);
        sqlite3_stmt* size = connection->cached("PRAGMA page_size");
        QVERIFY(size && sqlite3_step(size) == SQLITE_ROW);
        pageSize = sqlite3_column_int(size, 0);
        sqlite3_reset(size);
    }
    QFile file(store::storePath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // SQLite numbers pages from 1: with pages of 4096 bytes, page 5 starts at byte 16384.
    QVERIFY(file.seek(qint64(page - 1) * pageSize));
    QCOMPARE(file.write(QByteArray(pageSize, '\x5a')), qint64(pageSize));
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
        // 0, not -1: the copy opens as a store and has its units table, which is empty.
        QCOMPARE(unitsIn(storeCopy(world)), 0);
    }

    void aCategoryFileNotWrittenYetIsNoFailure_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::newRow("a new installation") << QStringList{};
        QTest::newRow("the goods tree only") << QStringList{"文本文档.txt"};
    }
    void aCategoryFileNotWrittenYetIsNoFailure()
    {
        QFETCH(QStringList, present);
        TestWorld world;
        for (const QString& name : present)
            writeFile(world.dataFolder() + '/' + name, "tree");
        backupData(nullptr);
        QCOMPARE(world.messages->texts(), QStringList({"备份成功"}));
        QCOMPARE(unitsIn(storeCopy(world)), 0);
        // The whole listing is compared, so an absent category file must not leave an empty one
        // behind in the backup folder.
        QCOMPARE(QDir(world.backupFolder()).entryList(QDir::Files), QStringList{"db1.sqlite"} + present);
    }

    void aCategoryFileThatIsNoRegularFileIsNotCopied_data() { addNoRegularFileRows(); }
    void aCategoryFileThatIsNoRegularFileIsNotCopied()
    {
        QFETCH(QString, kind);
        TestWorld world;
        QVERIFY(makeNoRegularFile(kind, world.dataFolder() + "/文本文档.txt"));
        backupData(nullptr);
        QCOMPARE(world.messages->texts(), QStringList({"备份失败"}));
        // The store is copied even though the run as a whole reports a failure over the category
        // file.
        QCOMPARE(unitsIn(storeCopy(world)), 0);
        QVERIFY(!QFileInfo::exists(world.backupFolder() + "/文本文档.txt"));
    }

    void theSecondBackupReplacesTheFirst()
    {
        TestWorld world;
        writeFile(world.dataFolder() + "/文本文档.txt", "first");
        QVERIFY(backupCopy());
        writeFile(world.dataFolder() + "/文本文档.txt", "second");
        addUnits(3);
        QVERIFY(backupCopy());
        QCOMPARE(readFile(world.backupFolder() + "/文本文档.txt"), QByteArray("second"));
        QCOMPARE(unitsIn(storeCopy(world)), 3);
        // Hidden files are listed as well, so a temporary file left over from either run would
        // show up here.
        QCOMPARE(QDir(world.backupFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"db1.sqlite", "文本文档.txt"}));
    }

    void aFailedCopyKeepsThePreviousOne()
    {
        TestWorld world;
        addUnits(2);
        backupCopy();
        // With the store moved away, the second run finds none at its usual path. The 2 units of
        // the first copy must still be readable afterwards.
        QFile::rename(world.dataFolder() + "/db1.sqlite", world.dataFolder() + "/moved.sqlite");
        backupCopy();
        QCOMPARE(unitsIn(storeCopy(world)), 2);
    }

    void theStoreIsCopiedWholeWhileConnectionsAreOpen()
    {
        TestWorld world;
        StoreTable open;
        QVERIFY(open.openStoreTable(units::table));
        addUnits(500);
        open.moveFirst();  // a reader in the middle of a walk
        open.moveNext();
        backupCopy();
        QCOMPARE(unitsIn(storeCopy(world)), 500);
        // The reader stood on the second record, 单位1, when the backup ran, and must still stand
        // there.
        QCOMPARE(open.readText(units::unit), QString("单位1"));
        // The copy is one file of its own: no log beside it.
        QCOMPARE(readFile(storeCopy(world)).at(18), char(1));
    }

    // The three ways that start a backup differ in what the user hears: the menu item reports the
    // failure, while closing the window and changing the user show no message.
    void aDamagedStoreNeverReplacesTheGoodCopy_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("备份数据") << "备份数据" << QStringList{"备份失败"};
        QTest::newRow("closing the main window") << "closing" << QStringList{};
        QTest::newRow("更换用户") << "更换用户" << QStringList{};
    }
    void aDamagedStoreNeverReplacesTheGoodCopy()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, said);
        TestWorld world;
        addUnits(2);
        backupCopy();
        QCOMPARE(unitsIn(storeCopy(world)), 2);
        // The bytes are kept because a count of units would not notice the damage, which lies in
        // another table.
        const QByteArray good = readFile(storeCopy(world));
        damageGoodsTable();
        QVERIFY(accounts::userExists(users::administrator));  // the login still works

        auto main = accounts::mainWindow();
        world.messages->clear();
        if (how == "备份数据") {
            // trigger() does nothing on a disabled action, so the test enables it by hand.
            main->menuAction("备份数据")->setEnabled(true);
            main->menuAction("备份数据")->trigger();
        } else if (how == "更换用户") {
            main->menuAction("更换用户")->setEnabled(true);
            main->menuAction("更换用户")->trigger();
        } else {
            main->show();
            main->close();
        }

        QCOMPARE(world.messages->texts(), said);
        QCOMPARE(readFile(storeCopy(world)), good);
        QCOMPARE(QDir(world.backupFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"db1.sqlite"});
    }

    // Four files that a backup must not take for an earlier copy of this store. The first three
    // are real stores and differ in identity or password; the last is not a database at all.
    void theCopyOfAnotherStoreIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("another shop's store") << "other";
        QTest::newRow("a store made before stores had identities") << "older";
        QTest::newRow("a store under another password") << "password";
        QTest::newRow("a file that is no store") << "bytes";
    }
    void theCopyOfAnotherStoreIsNeverReplaced()
    {
        QFETCH(QString, kind);
        TestWorld world;
        const QString copy = storeCopy(world);
        if (kind == "bytes") {
            QByteArray bytes(8192, Qt::Uninitialized);
            // Filled as 2048 numbers of 4 bytes, which covers all 8192 bytes.
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            writeFile(copy, bytes);
        } else {
            QVERIFY(store::createStore(copy, kind == "password" ? "另一个密码" : "", "别的店", "pw"));
            if (kind == "older")
                QVERIFY(runSql(copy, "DROP TABLE store_identity"));
        }
        writeFile(world.backupFolder() + "/文本文档.txt", "their goods tree");
        writeFile(world.dataFolder() + "/文本文档.txt", "our goods tree");
        const QByteArray theirs = readFile(copy);

        backupData(nullptr);

        QCOMPARE(world.messages->texts(), QStringList({"备份失败"}));
        QCOMPARE(readFile(copy), theirs);
        // The refusal covers the whole backup: the category file beside the foreign store is left
        // alone too, although it could have been copied by itself.
        QCOMPARE(readFile(world.backupFolder() + "/文本文档.txt"), QByteArray("their goods tree"));
    }

    void twoDataFoldersNeverShareOneBackup()
    {
        TestWorld world;
        addUnits(2);
        writeFile(world.dataFolder() + "/文本文档.txt", "first shop");
        QVERIFY(backupCopy());

        // A second shop's fresh data folder whose settings name the same backup folder.
        QTemporaryDir second;
        const QString shared = world.backupFolder();
        // Set before the calls below, so that the settings and storePath() they use belong to the
        // second shop's folder.
        qputenv("STORE_DATA_DIR", QFile::encodeName(second.path()));
        settings::setValue("backupFolder", shared);
        QVERIFY(store::createStore(store::storePath(), QString(), "第二家", "pw"));
        writeFile(second.path() + "/文本文档.txt", "second shop");
        backupData(nullptr);
        QCOMPARE(world.messages->texts(), QStringList({"备份失败"}));

        // The second shop's store has no units, so 2 shows that the first shop's copy is still in
        // place.
        QCOMPARE(unitsIn(shared + "/db1.sqlite"), 2);
        QCOMPARE(readFile(shared + "/文本文档.txt"), QByteArray("first shop"));
    }

    // Two stores and two trees exist here, told apart by content: the installed store has no units
    // and the live one 3, so the count shows which was copied.
    void theLiveStoreIsCopiedAndTheTreesComeFromTheInstallation()
    {
        TestWorld world;
        const QString install = world.dataFolder() + "/安装";
        settings::setValue("installFolder", install);
        QVERIFY(QDir().mkpath(install));
        QVERIFY(store::createStore(install + "/db1.sqlite", QString(), "旧的", "pw"));
        writeFile(install + "/文本文档.txt", "installed tree");
        writeFile(world.dataFolder() + "/文本文档.txt", "live tree");
        addUnits(3);
        backupData(nullptr);
        QCOMPARE(world.messages->texts(), QStringList({"备份成功"}));
        QCOMPARE(unitsIn(storeCopy(world)), 3);
        QCOMPARE(readFile(world.backupFolder() + "/文本文档.txt"), QByteArray("installed tree"));
    }

    void aFolderThatHoldsTheLiveStoreIsRefused_data()
    {
        QTest::addColumn<QString>("spelling");  // {data}: the data folder
        QTest::addColumn<bool>("installElsewhere");
        // The same folder written in six ways; comparing paths as plain text would miss all but
        // the first. Each is tried with and without a separate installation folder, which makes
        // twelve rows, and the installation folder itself is the thirteenth.
        const QList<std::pair<const char*, QString>> spellings = {
            {"as it is", "{data}"},           {"with ./", "{data}/."},
            {"trailing slash", "{data}/"},    {"doubled slashes", "{data}//"},
            {"up from a folder", "{data}/备份/.."}, {"through a link", "{data}/备份/数据"},
        };
        for (const auto& [name, spelling] : spellings) {
            QTest::addRow("%s", name) << spelling << false;
            QTest::addRow("%s, installation elsewhere", name) << spelling << true;
        }
        QTest::newRow("the installation folder") << "{data}/安装" << true;
    }
    void aFolderThatHoldsTheLiveStoreIsRefused()
    {
        QFETCH(QString, spelling);
        QFETCH(bool, installElsewhere);
        TestWorld world;
        // Made for the spelling that goes through a link: 数据 inside the backup folder leads back
        // to the data folder.
        QVERIFY(QFile::link(world.dataFolder(), world.backupFolder() + "/数据"));
        const QString install = world.dataFolder() + "/安装";
        if (installElsewhere) {
            settings::setValue("installFolder", install);
            QVERIFY(QDir().mkpath(install));
            QVERIFY(store::createStore(install + "/db1.sqlite", QString(), "旧的", "pw"));
            writeFile(install + "/文本文档.txt", "installed tree");
        }
        writeFile(world.dataFolder() + "/文本文档.txt", "live tree");
        addUnits(2);
        settings::setValue("backupFolder", QString(spelling).replace("{data}", world.dataFolder()));
        // Remembered because a copy renamed onto the live store would leave the path valid while
        // open connections went on writing to the old file.
        const ino_t live = inodeOf(store::storePath());

        backupData(nullptr);

        QCOMPARE(world.messages->texts(), QStringList({"备份失败"}));
        // The live store is still the file its connections write to.
        QCOMPARE(inodeOf(store::storePath()), live);
        addUnits(1);
        // The 2 units from before and the 1 added after the refused backup, read through the path:
        // writes still arrive in the file that lies there.
        QCOMPARE(unitsIn(store::storePath()), 3);
        QCOMPARE(readFile(world.dataFolder() + "/文本文档.txt"), QByteArray("live tree"));
        // Neither an unfinished copy nor a hidden file may stay behind in the data folder.
        QCOMPARE(QDir(world.dataFolder()).entryList({"*.partial", ".*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    void linksInTheBackupFolderAreReplacedNotWrittenThrough()
    {
        TestWorld world;
        const QString elsewhere = world.dataFolder() + "/别处";
        writeFile(elsewhere + "/tree.txt", "someone else's file");
        // The first backup goes to the other folder so that the link made below leads to a copy of
        // this same store. A link to a foreign store would be refused for that reason, and the
        // handling of links would not be tested.
        settings::setValue("backupFolder", elsewhere);
        QVERIFY(backupCopy());  // a copy of this very store, kept elsewhere
        const QByteArray elsewhereCopy = readFile(elsewhere + "/db1.sqlite");
        settings::setValue("backupFolder", world.backupFolder());
        QVERIFY(QFile::link(elsewhere + "/tree.txt", world.backupFolder() + "/文本文档.txt"));
        QVERIFY(QFile::link(elsewhere + "/db1.sqlite", storeCopy(world)));
        writeFile(world.dataFolder() + "/文本文档.txt", "goods tree");
        writeFile(world.dataFolder() + "/文本文档 (2).txt", "customer tree");
        addUnits(2);

        backupData(nullptr);

        QCOMPARE(world.messages->texts(), QStringList({"备份成功"}));
        QCOMPARE(readFile(elsewhere + "/tree.txt"), QByteArray("someone else's file"));
        // This copy was made before the 2 units were added, so writing through the link would have
        // changed its bytes.
        QCOMPARE(readFile(elsewhere + "/db1.sqlite"), elsewhereCopy);
        QVERIFY(!QFileInfo(world.backupFolder() + "/文本文档.txt").isSymLink());
        QCOMPARE(readFile(world.backupFolder() + "/文本文档.txt"), QByteArray("goods tree"));
        QVERIFY(!QFileInfo(storeCopy(world)).isSymLink());
        QCOMPARE(unitsIn(storeCopy(world)), 2);
    }

    void theStoreTheCopiesAndTheBackupFolderAreTheOwnersAlone()
    {
        // With this mask, files created in the ordinary way get 0644 and folders 0755. Finding
        // 0600 and 0700 below therefore shows that the modes are set on purpose and do not come
        // from the environment.
        const mode_t umask = ::umask(022);
        TestWorld world;
        writeFile(world.dataFolder() + "/文本文档.txt", "goods tree");
        StoreTable open;
        QVERIFY(open.openStoreTable(units::table));
        QVERIFY(store::transact([&] {
            // Runs inside the outer transaction, so nothing is committed yet when the modes are
            // compared.
            addUnits(1);  // the journal is there until the commit
            for (const char* suffix : {"", "-journal"})
                QCOMPARE(modeOf(store::storePath() + suffix), mode_t(0600));
        }));

        const QString folder = world.dataFolder() + "/新的/备份数据";
        settings::setValue("backupFolder", folder);
        auto main = accounts::mainWindow();
        QVERIFY(accounts::logIn(world, users::administrator, TestWorld::adminPassword));
        // Neither level of the folder existed before. The modes are compared before backupCopy()
        // runs, so it is the login that created both.
        QCOMPARE(modeOf(world.dataFolder() + "/新的"), mode_t(0700));
        QCOMPARE(modeOf(folder), mode_t(0700));

        QVERIFY(backupCopy());
        QCOMPARE(modeOf(folder + "/db1.sqlite"), mode_t(0600));
        QCOMPARE(modeOf(folder + "/文本文档.txt"), mode_t(0600));
        ::umask(umask);
    }

    void anEncryptedStoreIsBackedUpEncrypted()
    {
        TestWorld world;
        // The world comes with a store of its own, which has to go before an encrypted one can be
        // created at the same path. The password in the settings must be the one the store is
        // created with, since unitsIn reads it from there by default.
        QFile::remove(store::storePath());
        settings::setValue("storeDatabasePassword", "秘密");
        QVERIFY(store::createStore(store::storePath(), "秘密", "系统管理员", "admin"));
        addUnits(4);
        QVERIFY(backupCopy());
        QCOMPARE(unitsIn(storeCopy(world)), 4);
        // Without the key the copy cannot be read. The next check looks at the bytes themselves:
        // an unencrypted SQLite file begins with that text.
        QCOMPARE(unitsIn(storeCopy(world), QString()), -1);
        QVERIFY(!readFile(storeCopy(world)).startsWith("SQLite format 3"));
        addUnits(1);
        QVERIFY(backupCopy());  // its own copy, told by the same password
        QCOMPARE(unitsIn(storeCopy(world)), 5);
    }
};

// Supplies main() with the application object that the windows in these tests need. The moc file
// is included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(BackupTest)
#include "test_backup.moc"
