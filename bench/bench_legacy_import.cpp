// Imports 100,000 sale lines through the in-memory legacy source into a new store and prints
// the time of each 10,000 records; a linear import keeps them level.
#include "store/Schema.h"
#include "store/Store.h"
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

QVariant value(FieldKind kind, int record)
{
    switch (kind) {
    case FieldKind::Text: return QStringLiteral("XS26122%1").arg(record);
    case FieldKind::Integer: return qint64(record % 50);
    case FieldKind::Logical: return record % 2 == 0;
    case FieldKind::DateTime: return 46000.0 + record / 100;
    }
    return {};
}

MemorySource salesSource()
{
    const TableDef& sales = *storeTable(QStringLiteral("销售表"));
    QList<LegacyColumn> columns;
    for (const FieldDef& field : sales.fields)
        columns.append({field.name, legacyKind(field.kind)});
    MemorySource source;
    // A store without a user is refused.
    source.addTable(QStringLiteral("用户表"), {{QStringLiteral("用户名"), LegacyKind::Text}});
    source.addRow(QStringLiteral("用户表"), {QStringLiteral("管理员")});
    source.addTable(sales.name, columns);
    for (int record = 1; record <= records; ++record) {
        QVariantList values;
        for (const FieldDef& field : sales.fields)
            values.append(value(field.kind, record));
        source.addRow(sales.name, values);
    }
    return source;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    MemorySource source = salesSource();

    QList<qint64> chunkMs;
    qint64 lastChunkEnd = 0;
    QElapsedTimer total;
    QElapsedTimer lap;
    total.start();
    lap.start();
    QString error;
    const bool ok = store::importLegacyStore(source, folder.filePath(QStringLiteral("db1.sqlite")), QString(), error,
                                             [&](const QString&, qint64 read, qint64) {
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
    if (!chunkMs.isEmpty())
        std::printf("legacy_import_last_to_first_chunk: %.2f ratio\n",
                    double(chunkMs.last()) / double(std::max<qint64>(1, chunkMs.first())));
    return 0;
}
