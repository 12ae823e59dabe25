// A program posting at random on the store, killed at random moments: the store opened again is
// sound, its books hold, and it holds every posting that was reported done, and no half of one.
//
// LEDGER_KILLS=1000 kills that many times.
#include "ledger/Books.h"
#include "RandomPostings.h"
#include "StoreDigest.h"
#include "TestWorld.h"
#include "store/Store.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>
#include <csignal>
#include <sqlcipher/sqlite3.h>
#include <thread>

namespace {

constexpr int defaultKills = 30;
constexpr int killsPerStore = 25;  // then the run starts again from a store of the first day

QString integrityCheck()
{
    const auto store = StoreConnection::shared();
    sqlite3_stmt* check = nullptr;
    QString answer;
    if (sqlite3_prepare_v2(store->handle(), "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK)
        while (sqlite3_step(check) == SQLITE_ROW)
            answer += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
    sqlite3_finalize(check);
    return answer;
}

void copyStore(const QString& from, const QString& to)
{
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(to + suffix);
    QVERIFY(QFile::copy(from, to));
}

// What the run reported before it was killed.
struct Reported {
    QByteArray done;       // the digest of the store after the last posting reported done
    QByteArray inFlight;   // the digest the posting after it would have left, if it was begun
    int postings = 0;
    QSet<qint64> modifiedReceipts;  // the settlement receipts that postings reported done rewrote
    qint64 inFlightReceipt = 0;     // the one the posting begun rewrites
};

Reported readReport(const QList<QByteArray>& lines)
{
    Reported reported;
    for (const QByteArray& line : lines) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2 && words.at(0) == "start") {
            reported.done = words.at(1);
        } else if (words.size() >= 3 && words.at(0) == "would") {
            reported.inFlight = words.at(2);
            reported.inFlightReceipt = words.size() == 4 ? words.at(3).toLongLong() : 0;
        } else if (words.size() == 3 && words.at(0) == "done") {
            reported.done = words.at(2);
            reported.inFlight.clear();
            if (reported.inFlightReceipt)
                reported.modifiedReceipts.insert(reported.inFlightReceipt);
            reported.inFlightReceipt = 0;
            ++reported.postings;
        }
    }
    return reported;
}

} // namespace

class CrashesTest : public QObject {
    Q_OBJECT
private slots:
    void aKilledRunLeavesTheStoreWithWhatItReported()
    {
        TestWorld world;
        const QString firstDay = world.dataFolder() + "/first-day.sqlite";
        {
            const auto store = StoreConnection::shared();
            randomized::addShop();
        }  // closed: the whole store is in its file
        QVERIFY(QFile::copy(store::storePath(), firstDay));

        bool ok = false;
        const int chosen = qEnvironmentVariableIntValue("LEDGER_KILLS", &ok);
        const int kills = ok && chosen > 0 ? chosen : defaultKills;
        QRandomGenerator random(20261226);
        int asReported = 0, withTheNextPosting = 0, postings = 0, inTransaction = 0;
        QSet<qint64> modifiedReceipts;  // of the store as it stands
        for (int kill = 0; kill < kills; ++kill) {
            if (kill > 0 && kill % killsPerStore == 0) {
                copyStore(firstDay, store::storePath());
                modifiedReceipts.clear();
            }

            QProcess run;
            run.start(POSTING_RUN, {QString::number(1000 + kill)});
            QVERIFY(run.waitForStarted());
            QList<QByteArray> lines;
            const auto readLine = [&] {
                while (!run.canReadLine())
                    if (!run.waitForReadyRead(30000))
                        return false;
                lines << run.readLine().trimmed();
                return true;
            };
            QVERIFY2(readLine() && lines.first().startsWith("start"), run.readAllStandardError().constData());
            // Now in the midst of the postings, now right as one is about to be made for good.
            if (random.bounded(2) == 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(200000)));
            } else {
                for (int would = 1 + random.bounded(20); would > 0;)
                    if (!readLine() || lines.last().startsWith("would"))
                        --would;
                std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(4000)));
            }
            ::kill(pid_t(run.processId()), SIGKILL);
            QVERIFY(run.waitForFinished());
            while (run.canReadLine())
                lines << run.readLine().trimmed();
            const Reported reported = readReport(lines);
            postings += reported.postings;

            const auto store = StoreConnection::shared();  // opened again, as after a crash
            QVERIFY(store);
            QCOMPARE(integrityCheck(), QString("ok"));
            const QByteArray left = storeDigest();
            modifiedReceipts += reported.modifiedReceipts;
            if (left == reported.inFlight && reported.inFlightReceipt)
                modifiedReceipts.insert(reported.inFlightReceipt);
            const QStringList broken = ledger::books::booksBroken({}, modifiedReceipts);
            QVERIFY2(broken.isEmpty(), qPrintable(broken.join('\n')));
            if (left == reported.done)
                ++asReported;
            else if (left == reported.inFlight)
                ++withTheNextPosting;
            else
                QFAIL(qPrintable(QString("kill %1: the store holds neither what was reported done nor the posting "
                                         "after it:\n%2")
                                     .arg(kill)
                                     .arg(QString::fromUtf8(lines.join('\n')))));
            if (!reported.inFlight.isEmpty())
                ++inTransaction;
        }
        qInfo("%d kills after %d postings done: %d left the store as last reported, %d with the posting then "
              "being made (%d killed while one was being made)",
              kills, postings, asReported, withTheNextPosting, inTransaction);
    }
};

QTEST_GUILESS_MAIN(CrashesTest)
#include "test_crashes.moc"
