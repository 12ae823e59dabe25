// A shop's days drawn at random, every operation through the posting its window calls, valid and
// invalid ones mixed: each answers as the books must, a refused one changes nothing, a done one
// stores what it entered, and after each the books hold.
//
// LEDGER_OPS=10000 runs that many operations per seed; LEDGER_SEED=n runs seed n alone.
#include "ledger/Books.h"
#include "RandomPostings.h"
#include "TestWorld.h"
#include "store/Store.h"

#include <QtTest>

namespace {

// Seeds that once found a fault stay here, with the fault they found.
const QList<quint64> seeds = {1, 2, 3, 4};
constexpr int defaultOperations = 750;

int operationCount()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("LEDGER_OPS", &ok);
    return ok && count > 0 ? count : defaultOperations;
}

QString answer(const ledger::Result& result)
{
    switch (result.kind) {
    case ledger::Result::Kind::Done: return QStringLiteral("done");
    case ledger::Result::Kind::Refused: return "refused: " + result.text;
    case ledger::Result::Kind::Missing: return QStringLiteral("missing");
    case ledger::Result::Kind::Failed: return QStringLiteral("failed");
    }
    return {};
}

QString expected(const randomized::Operation& op)
{
    switch (op.expect) {
    case randomized::Expect::Done: return QStringLiteral("done");
    case randomized::Expect::Refused: return "refused: " + op.refusal;
    case randomized::Expect::Missing: return QStringLiteral("missing");
    }
    return {};
}

// What an operation does, without its codes and amounts: the words it begins with.
QString kindOf(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("^[a-z]+$"));
    QStringList words;
    for (const QString& part : text.split(' '))
        if (word.match(part).hasMatch())
            words << part;
        else
            break;
    return words.join(' ');
}

} // namespace

class RandomPostingsTest : public QObject {
    Q_OBJECT
private slots:
    void everyOperationKeepsTheBooks_data()
    {
        QTest::addColumn<quint64>("seed");
        bool ok = false;
        const quint64 chosen = qEnvironmentVariable("LEDGER_SEED").toULongLong(&ok);
        for (const quint64 seed : ok ? QList<quint64>{chosen} : seeds)
            QTest::addRow("seed %llu", seed) << seed;
    }
    void everyOperationKeepsTheBooks()
    {
        QFETCH(quint64, seed);
        TestWorld world;
        // Open all along, as the program keeps it; what a crash keeps is the crash test's.
        const auto store = StoreConnection::shared();
        store->exec("PRAGMA synchronous=OFF");
        randomized::addShop();
        const ledger::books::Start start = ledger::books::Start::now();
        QCOMPARE(ledger::books::booksBroken(start), QStringList());

        randomized::Operations operations(seed);
        QSet<qint64> modifiedReceipts;
        QStringList done;
        QMap<QString, int> answers;
        QMap<QString, int> kinds;
        const int count = operationCount();
        for (int i = 0; i < count; ++i) {
            const randomized::Operation op = operations.next();
            // A posting that must not be done must leave the store as it found it.
            const bool refusable = op.expect != randomized::Expect::Done;
            const auto before = refusable ? records::everything() : QList<QList<QVariantList>>();
            const ledger::Result result = op.run();
            const QString answered = answer(result);
            done << QString::number(i + 1) + ". " + op.text + ": " + answered;
            ++answers[answered];
            ++kinds[kindOf(op.text)];
            if (op.modifiedSettlementReceipt && result.done())
                modifiedReceipts.insert(op.modifiedSettlementReceipt);
            if (op.removedReceipt && result.done())
                modifiedReceipts.remove(op.removedReceipt);

            QStringList wrong;
            if (answered != expected(op))
                wrong << "answered " + answered + ", not " + expected(op);
            if (refusable && !result.done() && records::everything() != before)
                wrong << "a posting that was not done changed the store";
            if (result.done())
                wrong += op.storedDiffers();
            wrong += ledger::books::booksBroken(start, modifiedReceipts);
            if (!wrong.isEmpty())
                QFAIL(qPrintable(QString("seed %1, after these operations:\n%2\n%3")
                                     .arg(seed)
                                     .arg(done.join('\n'), wrong.join('\n'))));
        }
        const auto counted = [](const QMap<QString, int>& counts) {
            QStringList lines;
            for (auto it = counts.begin(); it != counts.end(); ++it)
                lines << QString::number(it.value()) + " " + it.key();
            return lines.join(", ");
        };
        qInfo("seed %llu: %d operations, %s", seed, count, qPrintable(counted(answers)));
        qInfo("seed %llu: %s", seed, qPrintable(counted(kinds)));
    }
};

QTEST_GUILESS_MAIN(RandomPostingsTest)
#include "test_random_postings.moc"
