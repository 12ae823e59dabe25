#include "TestSupport.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <sqlcipher/sqlite3.h>

using namespace tables;

namespace {

QString logPath() { return store::storePath() + QStringLiteral("-wal"); }
QString logIndexPath() { return store::storePath() + QStringLiteral("-shm"); }
qint64 logSize() { return QFileInfo(logPath()).size(); }

QString code(int number) { return QString("SPMC%1").arg(number, 3, 10, QChar('0')); }

void addGoods(StoreTable& goods, const QString& code)
{
    goods.addNew();
    goods.writeText(goods::goodsCode, code);
    QVERIFY(goods.update());
}

QStringList storedGoodsCodes()
{
    StoreTable goods;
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
    users.moveFirst();
    return users.find(equalsCondition(users::userName, users::administrator));
}

// The log and its index as a crash leaves them: the files as they are while the store is open.
struct CrashedLog {
    QByteArray log, index;
    void putBeside() const
    {
        writeFile(logPath(), log);
        writeFile(logIndexPath(), index);
    }
};

CrashedLog takeCrashedLog() { return {readFile(logPath()), readFile(logIndexPath())}; }

} // namespace

class StoreLogTest : public QObject {
    Q_OBJECT
private slots:
    void theLogIsEmptiedAfterEveryWriteWhileOtherTablesAreWalked()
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

        for (int i = 41; i <= 60; ++i) {
            addGoods(writer, code(i));
            QCOMPARE(logSize(), 0);
            walker.moveNext();
        }
        QVERIFY(store::transact([&] {
            addGoods(writer, "SPMC061");
            addGoods(writer, "SPMC062");
        }));
        QCOMPARE(logSize(), 0);

        // The walk goes on from where it was and meets the records added meanwhile.
        QCOMPARE(walker.readText(goods::goodsCode), QString("SPMC022"));
        int rest = 0;
        for (walker.moveNext(); walker.atRecord(); walker.moveNext())
            ++rest;
        QCOMPARE(rest, 40);
        QCOMPARE(users.readText(users::userName), users::administrator);
    }

    void aBackupCopiedOverTheStoreAfterACrashDoesNotTakeInTheCrashedRun()
    {
        TestWorld world;
        const QString backup = world.backupFolder() + "/db1.sqlite";
        QVERIFY(QFile::copy(store::storePath(), backup));
        CrashedLog crashed;
        {
            StoreTable goods, users;
            goods.openStoreTable(goods::table);
            users.openStoreTable(users::table);
            users.moveFirst();
            addGoods(goods, "SPMC001");
            QVERIFY(store::transact([&] { addGoods(goods, "SPMC002"); }));
            crashed = takeCrashedLog();
        }
        // The user puts the backup in place of the crashed store; the crash's log is still there.
        QVERIFY(QFile::remove(store::storePath()));
        QVERIFY(QFile::copy(backup, store::storePath()));
        crashed.putBeside();

        QCOMPARE(storedGoodsCodes(), QStringList());
        QVERIFY(administratorIsThere());
    }

    void aNewStoreInPlaceOfADeletedOneTakesInNoLogLeftBesideIt()
    {
        TestWorld world;
        // A run that ended in a crash with committed pages still in its log.
        CrashedLog crashed;
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(store::storePath()).constData(), &db), SQLITE_OK);
            const QByteArray run = ("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; INSERT INTO "
                                    + quotedName(goods::table) + " (" + quotedName(goods::goodsCode)
                                    + ") VALUES ('SPMC001'); UPDATE " + quotedName(users::table) + " SET "
                                    + quotedName(users::fullName) + " = '旧店主';")
                                       .toUtf8();
            QCOMPARE(sqlite3_exec(db, run.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            crashed = takeCrashedLog();
            sqlite3_close(db);
        }
        QVERIFY(crashed.log.size() > 0);
        QVERIFY(QFile::remove(store::storePath()));
        crashed.putBeside();

        QVERIFY(store::createStore(store::storePath(), QString(), "新店主", "secret"));
        QCOMPARE(storedGoodsCodes(), QStringList());
        StoreTable users;
        users.openStoreTable(users::table);
        users.moveFirst();
        QCOMPARE(users.readText(users::fullName), QString("新店主"));
    }
};

QTEST_MAIN(StoreLogTest)
#include "test_store_log.moc"
