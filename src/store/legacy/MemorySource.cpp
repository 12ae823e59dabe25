/*
 * Serves tables held in memory through the LegacySource interface. A table is added first, then
 * its rows and, if wanted, the row at which reading is to fail; openTable() then hands out a
 * reader that walks the rows in the order they were added. The reader keeps a reference to the
 * source's table instead of a copy, so no table may be added while one is in use.
 */
#include "store/legacy/MemorySource.h"

namespace {

class MemoryRows : public LegacyRows {
public:
    explicit MemoryRows(const MemorySource::Table& table) : table(table) {}

    const QList<LegacyColumn>& columns() const override { return table.columns; }
    qint64 count() const override { return table.rows.size(); }

    bool next() override
    {
        // Tested before the end of the table, so a failRow equal to the row count fails after the
        // last record. With failRow 2, two records are given and the third call fails; the default
        // -1 never matches, as current + 1 starts at 0.
        if (current + 1 == table.failRow) {
            failed = table.failError;
            return false;
        }
        if (current + 1 >= table.rows.size())
            return false;
        ++current;
        return true;
    }

    // Needs a next() that returned true, as current starts at -1. A row shorter than the column
    // list reads as null in the columns it lacks.
    QVariant value(int column) const override { return table.rows.at(current).value(column); }
    QString error() const override { return failed; }

private:
    const MemorySource::Table& table;
    qsizetype current = -1;
    QString failed;
};

} // namespace

void MemorySource::addTable(const QString& name, const QList<LegacyColumn>& columns)
{
    Table table;
    table.name = name;
    table.columns = columns;
    tables.append(table);
}

void MemorySource::addRow(const QString& name, const QVariantList& values)
{
    Table* t = table(name);
    Q_ASSERT_X(t, "MemorySource::addRow", "table not added");
    t->rows.append(values);
}

void MemorySource::failAt(const QString& name, int row, const QString& error)
{
    Table* t = table(name);
    Q_ASSERT_X(t, "MemorySource::failAt", "table not added");
    t->failRow = row;
    t->failError = error;
}

QStringList MemorySource::tableNames() const
{
    QStringList names;
    for (const Table& t : tables)
        names.append(t.name);
    return names;
}

std::unique_ptr<LegacyRows> MemorySource::openTable(const QString& name, QString& error)
{
    Table* t = table(name);
    if (!t) {
        error = QStringLiteral("没有表“%1”").arg(name);
        return nullptr;
    }
    return std::make_unique<MemoryRows>(*t);
}

MemorySource::Table* MemorySource::table(const QString& name)
{
    for (Table& t : tables)
        if (t.name == name)
            return &t;
    return nullptr;
}

LegacyKind legacyKind(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return LegacyKind::Text;
    case FieldKind::Integer: return LegacyKind::Integer;
    case FieldKind::Logical: return LegacyKind::Logical;
    case FieldKind::DateTime: return LegacyKind::DateTime;
    }
    return LegacyKind::Other;
}
