#pragma once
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
    QStringList indexed;    // fields that are looked up

    const FieldDef* field(const QString& name) const;
};

// The fourteen tables of the store.
const QList<TableDef>& storeTables();
const TableDef* storeTable(const QString& name);

// The 29 permission fields of 用户表, in field order.
const QStringList& permissionFields();

// Creates every table and index; false on failure.
bool createSchema(sqlite3* db);

// Field names as SQL identifiers.
QString quotedName(const QString& name);
