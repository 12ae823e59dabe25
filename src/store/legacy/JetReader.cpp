#include "store/legacy/JetReader.h"

#include "store/legacy/JetFile.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>
#include <unistd.h>

// Beside LegacyColumn, where the list streaming of QDataStream finds them.
static QDataStream& operator<<(QDataStream& stream, const LegacyColumn& column)
{
    return stream << column.name << quint8(column.kind);
}

static QDataStream& operator>>(QDataStream& stream, LegacyColumn& column)
{
    quint8 kind = 0;
    stream >> column.name >> kind;
    if (kind > quint8(LegacyKind::Other))
        stream.setStatus(QDataStream::ReadCorruptData);
    column.kind = LegacyKind(kind);
    return stream;
}

namespace {

constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;
constexpr qsizetype lengthBytes = 4;

bool decode(const QByteArray& bytes, jetReader::Answer& answer)
{
    using jetReader::Tag;
    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    quint8 tag = 0;
    stream >> tag;
    answer.tag = Tag(tag);
    switch (answer.tag) {
    case Tag::Tables: stream >> answer.names; break;
    case Tag::Columns: stream >> answer.columns >> answer.count; break;
    case Tag::Row: stream >> answer.values; break;
    case Tag::End: break;
    case Tag::Failure: stream >> answer.failure; break;
    default: return false;
    }
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

class AnswerWriter {
public:
    AnswerWriter() { out.open(STDOUT_FILENO, QIODevice::WriteOnly); }
    ~AnswerWriter() { out.flush(); }

    void send(const jetReader::Answer& answer) { out.write(jetReader::encode(answer)); }
    void fail(const QString& failure) { send({jetReader::Tag::Failure, {}, {}, 0, {}, failure}); }

private:
    QFile out;
};

} // namespace

namespace jetReader {

QByteArray encode(const Answer& answer)
{
    QByteArray bytes(lengthBytes, '\0');
    QDataStream stream(&bytes, QIODevice::WriteOnly | QIODevice::Append);
    stream.setVersion(streamVersion);
    stream << quint8(answer.tag);
    switch (answer.tag) {
    case Tag::Tables: stream << answer.names; break;
    case Tag::Columns: stream << answer.columns << answer.count; break;
    case Tag::Row: stream << answer.values; break;
    case Tag::End: break;
    case Tag::Failure: stream << answer.failure; break;
    }
    qToBigEndian(quint32(bytes.size() - lengthBytes), bytes.data());
    return bytes;
}

Take takeAnswer(QByteArray& bytes, Answer& answer)
{
    if (bytes.size() < lengthBytes)
        return Take::Incomplete;
    const qsizetype length = qFromBigEndian<quint32>(bytes.constData());
    if (bytes.size() < lengthBytes + length)
        return Take::Incomplete;
    answer = Answer();
    const bool read = decode(bytes.mid(lengthBytes, length), answer);
    bytes.remove(0, lengthBytes + length);
    return read ? Take::Taken : Take::Garbled;
}

int serve(const QString& path, const QString& table)
{
    AnswerWriter writer;
    QString error;
    std::unique_ptr<JetFile> file = JetFile::open(path, error);
    if (!file) {
        writer.fail(error);
        return 0;
    }
    if (table.isEmpty()) {
        writer.send({Tag::Tables, file->tableNames(), {}, 0, {}, {}});
        return 0;
    }
    std::unique_ptr<LegacyRows> rows = file->openTable(table, error);
    if (!rows) {
        writer.fail(error);
        return 0;
    }
    writer.send({Tag::Columns, {}, rows->columns(), rows->count(), {}, {}});
    Answer row{Tag::Row, {}, {}, 0, {}, {}};
    while (rows->next()) {
        row.values.clear();
        for (int i = 0; i < rows->columns().size(); ++i)
            row.values.append(rows->value(i));
        writer.send(row);
    }
    if (rows->error().isEmpty())
        writer.send({Tag::End, {}, {}, 0, {}, {}});
    else
        writer.fail(rows->error());
    return 0;
}

} // namespace jetReader
