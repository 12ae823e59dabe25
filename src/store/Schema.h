#pragma once
#include "store/Tables.h"

#include <QList>
#include <QString>
#include <QStringList>

struct sqlite3;

enum class FieldKind { Text, Integer, Logical, DateTime };

struct FieldDef {
    QString name;
    FieldKind kind;
    QString defaultSql;  // the column's default, as SQL
};

struct TableDef {
    QString name;
    QString keyColumn;      // INTEGER PRIMARY KEY AUTOINCREMENT: the stored order
    QList<FieldDef> fields; // in the table's field order, the key column not included
    QStringList indexed;    // fields (or tables::sales::customerIdentity) that are looked up; index "<table>_<field>"

    const FieldDef* field(const QString& name) const;
    // A value that reads may name: the key column, a field, or on 销售表 its customerIdentity.
    bool hasValue(const QString& name) const;
    // That value as SQL; only for names that hasValue accepts.
    QString valueSql(const QString& name) const;
};

// The fourteen tables of the store.
const QList<TableDef>& storeTables();
const TableDef* storeTable(const QString& name);

// Creates every table and index; false on failure.
bool createSchema(sqlite3* db);
// Adds the indexes a store lacks (stores made before an index was named), in one transaction.
bool ensureIndexes(sqlite3* db);

// Field names as SQL identifiers.
QString quotedName(const QString& name);
