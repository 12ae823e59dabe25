#pragma once
#include "store/legacy/LegacySource.h"

#include <QByteArray>

// The legacy reader program reads a Jet file in a process of its own and sends what it finds
// to the import on its standard output, one answer after another.
namespace jetReader {

enum class Tag : quint8 {
    Tables = 'T',   // names: the file's user tables
    Columns = 'C',  // columns and count of the table asked for
    Row = 'R',      // values: its next record
    End = 'D',      // after its last record
    Failure = 'E',  // failure: why the file or the table cannot be read
};

struct Answer {
    Tag tag = Tag::Failure;
    QStringList names;
    QList<LegacyColumn> columns;
    qint64 count = 0;
    QVariantList values;
    QString failure;
};

// An answer as sent: its length, then its tag and values.
QByteArray encode(const Answer& answer);

enum class Take { Incomplete, Taken, Garbled };
// Takes the first answer off the front of bytes once it has fully come.
Take takeAnswer(QByteArray& bytes, Answer& answer);

// The reader program's work: the table names of the Jet file at path or, given a table, its
// columns and record count, each record and the end. Returns the program's exit code.
int serve(const QString& path, const QString& table);

} // namespace jetReader
