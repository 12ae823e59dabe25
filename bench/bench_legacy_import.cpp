// Imports 100,000 sale lines through the in-memory legacy source into a new store and prints
// the time of each 10,000 records; a linear import keeps them level. Then reads every table of
// a Jet file as the import reads it.
#include "store/Schema.h"
#include "store/Store.h"
#include "store/Tables.h"
#include "store/legacy/JetSource.h"
#include "store/legacy/LegacyImport.h"
#include "store/legacy/MemorySource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int records = 100000;
constexpr int chunk = 10000;
// An odd count, so that the sorted times have a single middle one to print.
constexpr int jetReads = 5;

// The cell depends only on the kind and the record number, so fields of one kind hold equal values
// within a record. The date divides as integers, which gives whole days of up to a hundred records
// each: record 250 falls on 46002.0.
QVariant value(FieldKind kind, int record)
{
    switch (kind) {
    case FieldKind::Text: return QStringLiteral("XS26122%1").arg(record);
    case FieldKind::Integer: return qint64(record % 50);
    case FieldKind::Logical: return record % 2 == 0;
    case FieldKind::DateTime: return 46000.0 + record / 100;
    }
    // A kind without a case above gets an invalid QVariant.
    return {};
}

MemorySource salesSource()
{
    using namespace tables;
    const TableDef& lines = *storeTable(sales::table);
    QList<LegacyColumn> columns;
    for (const FieldDef& field : lines.fields)
        columns.append({field.name, legacyKind(field.kind)});
    MemorySource source;
    // A store without a user is refused.
    source.addTable(users::table, {{users::userName, LegacyKind::Text}});
    source.addRow(users::table, {users::administrator});
    source.addTable(lines.name, columns);
    for (int record = 1; record <= records; ++record) {
        QVariantList values;
        // Walks the fields in the same order as the columns were declared, since values are
        // matched to columns by position.
        for (const FieldDef& field : lines.fields)
            values.append(value(field.kind, record));
        source.addRow(lines.name, values);
    }
    return source;
}
// Milliseconds to read every record of every table of a Jet file; -1 when it cannot be read.
qint64 jetReadMs(const QString& path, qint64& records)
{
    QElapsedTimer timer;
    timer.start();
    QString error;
    std::unique_ptr<JetSource> source = JetSource::open(path, error);
    // Starts again at zero on each call, so repeated reads of one file don't add up.
    records = 0;
    // A source that did not open gives an empty list here, so the loop is skipped and the result
    // is -1.
    for (const QString& table : source ? source->tableNames() : QStringList()) {
        std::unique_ptr<LegacyRows> rows = source->openTable(table, error);
        while (rows && rows->next())
            ++records;
        if (!rows || !rows->error().isEmpty())
            source.reset();
    }
    return source ? timer.elapsed() : -1;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    // Built before the timers start, so that making the records is not counted as import time.
    MemorySource source = salesSource();

    QList<qint64> chunkMs;
    qint64 lastChunkEnd = 0;
    QElapsedTimer total;
    QElapsedTimer lap;
    total.start();
    // The first lap also holds whatever the import does before its first records.
    lap.start();
    QString error;
    const bool ok = store::importLegacyStore(source, folder.filePath(QStringLiteral("db1.sqlite")), QString(), error,
                                             [&](const QString&, qint64 read, qint64) {
                                                 // A report of 10,000 read meets 0 + 10,000: the
                                                 // lap's time is stored, the lap restarts and the
                                                 // next limit becomes 20,000. Time after the last
                                                 // limit counts only in the total.
                                                 if (read >= lastChunkEnd + chunk) {
                                                     chunkMs.append(lap.restart());
                                                     lastChunkEnd = read;
                                                 }
                                             });
    const qint64 totalMs = total.elapsed();
    if (!ok) {
        std::fprintf(stderr, "import failed: %s\n", error.toUtf8().constData());
        return 1;
    }
    std::printf("legacy_import_records: %d records\n", records);
    for (int i = 0; i < chunkMs.size(); ++i)
        std::printf("legacy_import_records_%d_to_%d: %lld ms\n", i * chunk + 1, (i + 1) * chunk, chunkMs.at(i));
    std::printf("legacy_import_total: %lld ms\n", totalMs);
    // A ratio near 1 means a level import. A first chunk of 0 ms is taken as 1, which avoids
    // dividing by zero.
    if (!chunkMs.isEmpty())
        std::printf("legacy_import_last_to_first_chunk: %.2f ratio\n",
                    double(chunkMs.last()) / double(std::max<qint64>(1, chunkMs.first())));

    JetSource::setReaderProgram(QStringLiteral(LEGACY_READER));
    QList<qint64> readMs;
    qint64 jetRecords = 0;
    for (int i = 0; i < jetReads; ++i)
        readMs.append(jetReadMs(QStringLiteral(STORE_FIXTURES "/nwind.mdb"), jetRecords));
    // Sorting serves two ends: a failed read's -1 comes first, so checking the first element finds
    // it, and the median lands at index 5 / 2 = 2.
    std::sort(readMs.begin(), readMs.end());
    if (readMs.first() < 0) {
        std::fprintf(stderr, "nwind.mdb could not be read\n");
        return 1;
    }
    std::printf("legacy_jet_read_nwind_records: %lld records\n", jetRecords);
    std::printf("legacy_jet_read_nwind: %lld ms\n", readMs.at(jetReads / 2));
    return 0;
}
