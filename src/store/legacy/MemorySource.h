#pragma once
#include "store/Schema.h"
#include "store/legacy/LegacySource.h"

// The legacy kind that holds values of one of our field kinds.
LegacyKind legacyKind(FieldKind kind);

// A legacy source held in memory, for tests and benchmarks.
class MemorySource : public LegacySource {
public:
    void addTable(const QString& name, const QList<LegacyColumn>& columns);
    // Appends a record to a table added before; one value per column.
    void addRow(const QString& table, const QVariantList& values);
    // Reading the table stops with this error instead of giving its record at index row.
    void failAt(const QString& table, int row, const QString& error);

    QStringList tableNames() const override;
    std::unique_ptr<LegacyRows> openTable(const QString& name, QString& error) override;

    struct Table {
        QString name;
        QList<LegacyColumn> columns;
        QList<QVariantList> rows;
        int failRow = -1;
        QString failError;
    };

private:
    Table* table(const QString& name);

    QList<Table> tables;
};
