#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// What a column of a legacy store holds.
enum class LegacyKind { Text, Integer, Logical, DateTime, Other };

struct LegacyColumn {
    QString name;
    LegacyKind kind;
};

// The records of one legacy table, read once in stored order.
class LegacyRows {
public:
    virtual ~LegacyRows() = default;

    virtual const QList<LegacyColumn>& columns() const = 0;
    // The number of records the table says it holds.
    virtual qint64 count() const = 0;
    // Moves to the next record; false at the end, or when it cannot be read (error() tells why).
    virtual bool next() = 0;
    // A field of the current record: null when empty, else a QString (Text; Other in its text
    // form), qint64 (Integer), bool (Logical) or double (DateTime, days from 1899-12-30).
    virtual QVariant value(int column) const = 0;
    // Why reading stopped early; empty after the last record.
    virtual QString error() const = 0;
};

// A store file of an earlier program: its tables by name.
class LegacySource {
public:
    virtual ~LegacySource() = default;

    // The user tables, in the order the file keeps them.
    virtual QStringList tableNames() const = 0;
    // The records of one of tableNames(); null with error set when it cannot be read.
    // The rows must not outlive the source.
    virtual std::unique_ptr<LegacyRows> openTable(const QString& name, QString& error) = 0;
};
