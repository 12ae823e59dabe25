#include "store/legacy/JetSource.h"

#include "store/legacy/JetFile.h"
#include "store/legacy/JetReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <unistd.h>

namespace {

using jetReader::Answer;
using jetReader::Tag;

// What the reader may take for one answer; a legitimate file needs a small part of either.
constexpr qint64 memoryBudget = qint64(512) << 20;
constexpr qint64 answerTimeoutMs = 10000;
constexpr int pollMs = 50;

QString& chosenReaderProgram()
{
    static QString program;
    return program;
}

qint64 residentBytes(qint64 pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (pid <= 0 || !statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages.at(1).toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// One run of the reader program, each of its answers awaited within the budget.
class ReaderProcess {
public:
    explicit ReaderProcess(QString path) : path(std::move(path)) {}
    // A table read only in part, or a failure told: the reader is not needed any more.
    ~ReaderProcess()
    {
        process.kill();
        process.waitForFinished();
    }

    bool start(const QStringList& arguments, QString& error)
    {
        // libmdb writes a line for every value it cannot read; nothing of it is for the user.
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(JetSource::readerProgram(), arguments, QIODevice::ReadOnly);
        if (process.waitForStarted())
            return true;
        error = QStringLiteral("无法启动读取旧数据库的程序“%1”。").arg(JetSource::readerProgram());
        return false;
    }

    // The next answer; false, with error set, when none came within the budget or it is not
    // one the reader would send. A failure the reader reports comes back as its error.
    bool next(Answer& answer, QString& error)
    {
        QElapsedTimer waited;
        waited.start();
        jetReader::Take taken;
        while ((taken = jetReader::takeAnswer(buffer, answer)) == jetReader::Take::Incomplete) {
            const bool ended = process.state() == QProcess::NotRunning && process.bytesAvailable() == 0;
            if (ended || waited.elapsed() > answerTimeoutMs || residentBytes(process.processId()) > memoryBudget)
                return fail(error);
            process.waitForReadyRead(pollMs);
            buffer += process.readAllStandardOutput();
        }
        if (taken == jetReader::Take::Garbled)
            return fail(error);
        if (answer.tag == Tag::Failure) {
            error = answer.failure;
            return false;
        }
        return true;
    }

    // After its last answer the reader ends by itself, or what it sent is not trusted.
    bool ends(QString& error)
    {
        const bool ended = process.state() == QProcess::NotRunning || process.waitForFinished(answerTimeoutMs);
        buffer += process.readAllStandardOutput();
        if (ended && buffer.isEmpty() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        return fail(error);
    }

    bool fail(QString& error)
    {
        process.kill();
        process.waitForFinished();
        error = damagedJetFile(path);
        return false;
    }

private:
    QString path;
    QProcess process;
    QByteArray buffer;
};

class ReaderRows : public LegacyRows {
public:
    ReaderRows(std::unique_ptr<ReaderProcess> reader, const Answer& columns)
        : reader(std::move(reader)), columnList(columns.columns), records(columns.count)
    {
    }

    const QList<LegacyColumn>& columns() const override { return columnList; }
    qint64 count() const override { return records; }
    QVariant value(int column) const override { return current.values.value(column); }
    QString error() const override { return failed; }

    bool next() override
    {
        if (done)
            return false;
        if (reader->next(current, failed) && current.tag == Tag::Row && current.values.size() == columnList.size())
            return true;
        done = true;
        if (failed.isEmpty() && current.tag == Tag::End)
            reader->ends(failed);
        else if (failed.isEmpty())
            reader->fail(failed);
        return false;
    }

private:
    std::unique_ptr<ReaderProcess> reader;
    QList<LegacyColumn> columnList;
    qint64 records;
    Answer current;
    QString failed;
    bool done = false;
};

} // namespace

std::unique_ptr<JetSource> JetSource::open(const QString& path, QString& error)
{
    ReaderProcess reader(path);
    Answer answer;
    if (!reader.start({path}, error) || !reader.next(answer, error))
        return nullptr;
    if (answer.tag != Tag::Tables) {
        reader.fail(error);
        return nullptr;
    }
    if (!reader.ends(error))
        return nullptr;
    return std::unique_ptr<JetSource>(new JetSource(path, answer.names));
}

JetSource::JetSource(QString path, QStringList names) : path(std::move(path)), names(std::move(names)) {}

QStringList JetSource::tableNames() const { return names; }

std::unique_ptr<LegacyRows> JetSource::openTable(const QString& name, QString& error)
{
    auto reader = std::make_unique<ReaderProcess>(path);
    Answer answer;
    if (!reader->start({path, name}, error) || !reader->next(answer, error))
        return nullptr;
    if (answer.tag != Tag::Columns) {
        reader->fail(error);
        return nullptr;
    }
    return std::make_unique<ReaderRows>(std::move(reader), answer);
}

QString JetSource::readerProgram()
{
    const QString chosen = chosenReaderProgram();
    return chosen.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/lanlu-legacy-reader") : chosen;
}

void JetSource::setReaderProgram(const QString& program) { chosenReaderProgram() = program; }
