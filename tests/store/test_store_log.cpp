/*
 * Checks what lies beside the store file while it is in use, and that leftovers of a crash neither
 * damage a store nor bring back old data. A crash is imitated by reading or copying the files
 * while a connection is open, then putting them beside another store file or opening the copies.
 * The order matters in these tests: the files must be taken before the connection closes, because
 * SQLite clears its journal or log away on an orderly end.
 */
#include "TestSupport.h"
#include "store/Schema.h"
#include "platform/Settings.h"
#include "store/Store.h"
#include "store/StoreOpening.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <sqlcipher/sqlite3.h>

using namespace tables;

namespace {

// SQLite names the rollback journal after the database file with this suffix. The path is worked
// out anew on each call, so it follows storePath() when the data folder changes.
QString journalPath() { return store::storePath() + QStringLiteral("-journal"); }
QString logPath() { return store::storePath() + QStringLiteral("-wal"); }
QString logIndexPath() { return store::storePath() + QStringLiteral("-shm"); }
bool journalIsLeft() { return QFileInfo::exists(journalPath()); }

// Pads the number to three digits, so code(7) is SPMC007 and code(200) is SPMC200.
QString code(int number) { return QString("SPMC%1").arg(number, 3, 10, QChar('0')); }

// Adds one record holding just a code. A name before :: is looked up among namespaces and types,
// so the parameter goods does not hide the namespace goods; the tests below rely on the same rule.
void addGoods(StoreTable& goods, const QString& code)
{
    goods.addNew();
    goods.writeText(goods::goodsCode, code);
    QVERIFY(goods.update());
}

QStringList storedGoodsCodes()
{
    StoreTable goods;
    // Returns a marker instead of an empty list, so a store that cannot be opened is not taken for
    // one without goods.
    if (!goods.openStoreTable(goods::table))
        return {"<store not open>"};
    QStringList codes;
    for (goods.moveFirst(); goods.atRecord(); goods.moveNext())
        codes << goods.readText(goods::goodsCode);
    return codes;
}

bool administratorIsThere()
{
    StoreTable users;
    users.openStoreTable(users::table);
    // find searches forward from the current record, so the walk has to start at the first.
    users.moveFirst();
    return users.find(equalsCondition(users::userName, users::administrator));
}

// The files beside the store as a crash leaves them: as they are while the store is open.
struct CrashedLog {
    QMap<QString, QByteArray> files;  // by suffix
    void putBeside() const
    {
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            writeFile(store::storePath() + file.key(), file.value());
    }
};

// Must be called while the store is still open. Suffixes without a file are left out, so an empty
// map means nothing lay beside the store, and putBeside then writes nothing.
CrashedLog takeCrashedLog()
{
    CrashedLog crashed;
    for (const QString suffix : {"-journal", "-wal", "-shm"})
        if (QFileInfo::exists(store::storePath() + suffix))
            crashed.files.insert(suffix, readFile(store::storePath() + suffix));
    return crashed;
}

// The files of the data folder that this process has mapped into memory with write access.
QStringList storeFilesMappedForWriting()
{
    QFile maps("/proc/self/maps");
    // Without this listing the check could not see anything; the marker makes the comparison with
    // an empty list fail.
    if (!maps.open(QIODevice::ReadOnly))
        return {"<no /proc/self/maps>"};
    QStringList mapped;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The words of a line are address range, permissions, offset, device, inode and path.
        // Memory without a file has no sixth word and is skipped; permissions such as "rw-s"
        // contain the w looked for.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 6 && words.at(1).contains('w')
            && QString::fromUtf8(words.at(5)).startsWith(settings::dataFolder()))
            mapped << QString::fromUtf8(line);
    }
    return mapped;
}

} // namespace

class StoreLogTest : public QObject {
    Q_OBJECT
private slots:
    void noJournalIsLeftAfterAnyWriteWhileOtherTablesAreWalked()
    {
        TestWorld world;
        StoreTable writer, walker, users;
        writer.openStoreTable(goods::table);
        walker.openStoreTable(goods::table);
        users.openStoreTable(users::table);
        for (int i = 1; i <= 40; ++i)
            addGoods(writer, code(i));
        users.moveFirst();  // as the main window holds its user
        walker.moveFirst();
        walker.moveNext();

        // Starts with the walker on record 2 and moves it once in each of 20 rounds, so it ends on
        // SPMC022 while the table grows ahead of it.
        for (int i = 41; i <= 60; ++i) {
            addGoods(writer, code(i));
            QVERIFY(!journalIsLeft());
            walker.moveNext();
        }
        QVERIFY(store::transact([&] {
            addGoods(writer, "SPMC061");
            addGoods(writer, "SPMC062");
        }));
        QVERIFY(!journalIsLeft());
        // Looks for the log and its index as well as the journal, with three tables still open.
        QVERIFY(takeCrashedLog().files.isEmpty());

        // The walk goes on from where it was and meets the records added meanwhile.
        QCOMPARE(walker.readText(goods::goodsCode), QString("SPMC022"));
        int rest = 0;
        for (walker.moveNext(); walker.atRecord(); walker.moveNext())
            ++rest;
        // 62 records were added and the walker stands on the 22nd, which leaves 40.
        QCOMPARE(rest, 40);
        QCOMPARE(users.readText(users::userName), users::administrator);
    }

    void aBackupCopiedOverTheStoreAfterACrashDoesNotTakeInTheCrashedRun()
    {
        TestWorld world;
        const QString backup = world.backupFolder() + "/db1.sqlite";
        // Taken before any goods are added, so goods found later could come only from the crashed
        // run.
        QVERIFY(QFile::copy(store::storePath(), backup));
        CrashedLog crashed;
        {
            StoreTable goods, users;
            goods.openStoreTable(goods::table);
            users.openStoreTable(users::table);
            users.moveFirst();
            addGoods(goods, "SPMC001");
            QVERIFY(store::transact([&] { addGoods(goods, "SPMC002"); }));
            // Read inside the block, while both tables are open; leaving the block closes them
            // before the store file is replaced.
            crashed = takeCrashedLog();
        }
        // The user puts the backup in place of the crashed store; the crash's log is still there.
        QVERIFY(QFile::remove(store::storePath()));
        // QFile::copy does not overwrite, hence the removal first.
        QVERIFY(QFile::copy(backup, store::storePath()));
        crashed.putBeside();

        QCOMPARE(storedGoodsCodes(), QStringList());
        QVERIFY(administratorIsThere());
    }

    // Qt runs the test below once for each row. The second column is the suffix of the file that
    // the journal mode must leave behind.
    void aNewStoreInPlaceOfADeletedOneTakesInNothingLeftBesideIt_data()
    {
        QTest::addColumn<QByteArray>("journalMode");
        QTest::addColumn<QString>("left");
        QTest::newRow("a log with committed pages") << QByteArray("WAL") << "-wal";
        QTest::newRow("a journal of a write never finished") << QByteArray("DELETE") << "-journal";
    }
    void aNewStoreInPlaceOfADeletedOneTakesInNothingLeftBesideIt()
    {
        QFETCH(QByteArray, journalMode);
        QFETCH(QString, left);
        TestWorld world;
        // A run that ended in a crash: its log still holds committed pages, or its journal the
        // pages of a write it had begun.
        CrashedLog crashed;
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(store::storePath()).constData(), &db), SQLITE_OK);
            // The journal mode is set before BEGIN because it cannot change inside a transaction.
            // Without automatic checkpoints the committed pages stay in the log, and a cache of
            // one page pushes changes out before the commit, so the journal is really in use. The
            // UPDATE has no WHERE and renames every user to 旧店主, which would show up later if old
            // pages were taken in.
            const QByteArray run = ("PRAGMA journal_mode=" + journalMode
                                    + "; PRAGMA wal_autocheckpoint=0; PRAGMA cache_size=1; BEGIN; INSERT INTO "
                                    + quotedName(goods::table) + " (" + quotedName(goods::goodsCode)
                                    + ") VALUES ('SPMC001'); UPDATE " + quotedName(users::table) + " SET "
                                    + quotedName(users::fullName) + " = '旧店主';")
                                       .toUtf8();
            QCOMPARE(sqlite3_exec(db, run.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            // The log case commits; the journal case stays in its transaction, since a commit
            // would delete the journal.
            if (journalMode == "WAL")
                QCOMPARE(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
            crashed = takeCrashedLog();
            sqlite3_close(db);
        }
        // Guards the setup: with no leftover, or an empty one, the rest would pass without testing
        // anything.
        QVERIFY(crashed.files.value(left).size() > 0);
        QVERIFY(QFile::remove(store::storePath()));
        crashed.putBeside();

        QVERIFY(store::createStore(store::storePath(), QString(), "新店主", "secret"));
        QCOMPARE(storedGoodsCodes(), QStringList());
        StoreTable users;
        users.openStoreTable(users::table);
        users.moveFirst();
        // Would read 旧店主 if pages of the earlier run had got into the new store.
        QCOMPARE(users.readText(users::fullName), QString("新店主"));
        QCOMPARE(store::checkStore(store::storePath(), QString()), StoreProblem::None);
    }

    // A write to a mapped page of a file that can no longer be written kills the program.
    void noFileOfTheOpenStoreIsMappedForWriting()
    {
        TestWorld world;
        StoreTable goods, users;
        QVERIFY(goods.openStoreTable(goods::table));
        QVERIFY(users.openStoreTable(users::table));
        users.moveFirst();
        addGoods(goods, "SPMC001");
        QCOMPARE(storeFilesMappedForWriting(), QStringList());
        QVERIFY(store::transact([&] {
            addGoods(goods, "SPMC002");
            // Looked at again inside the transaction, while a write is under way.
            QCOMPARE(storeFilesMappedForWriting(), QStringList());
        }));
        QCOMPARE(storedGoodsCodes(), QStringList({"SPMC001", "SPMC002"}));
        QCOMPARE(storeFilesMappedForWriting(), QStringList());
    }

    // What a run stopped in the middle of a write leaves: the store file and its journal.
    void aWriteNeverFinishedIsTakenBackWhenTheStoreIsOpenedAgain()
    {
        TestWorld world;
        const QString crashFolder = world.dataFolder() + "/crash";
        QVERIFY(QDir().mkpath(crashFolder));
        {
            StoreTable goods;
            QVERIFY(goods.openStoreTable(goods::table));
            // Committed before the unfinished write begins, so this is the record that has to
            // survive.
            addGoods(goods, "SPMC001");
            StoreConnection::shared()->exec("PRAGMA cache_size=1");  // pages reach the file before the commit
            QVERIFY(store::transact([&] {
                for (int i = 2; i <= 200; ++i)
                    addGoods(goods, code(i));
                // Shows that the journal is in use at this moment. The copies below thus hold a
                // half-done write, although the transaction on the original store goes on to
                // commit.
                QVERIFY(QFileInfo(journalPath()).size() > 0);
                for (const QString suffix : {"", "-journal"})
                    QVERIFY(QFile::copy(store::storePath() + suffix, crashFolder + "/db1.sqlite" + suffix));
            }));
        }
        // From here storePath() has to lead to the copies. If it still led to the original, 200
        // codes would be found instead of one.
        qputenv("STORE_DATA_DIR", QFile::encodeName(crashFolder));
        QCOMPARE(store::checkStore(store::storePath(), QString()), StoreProblem::None);
        QCOMPARE(storedGoodsCodes(), QStringList({"SPMC001"}));
        // Opening the copy plays the journal back, which removes SPMC002 to SPMC200 as far as they
        // had reached the file, and then deletes it.
        QVERIFY(!journalIsLeft());
    }
};

QTEST_MAIN(StoreLogTest)
#include "test_store_log.moc"
