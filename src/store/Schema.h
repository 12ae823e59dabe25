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

// 销售表's customer identity text, 客户类别 + "：" + 客户名称: the one value beside the stored
// fields that a read may list, compare or search, with an index of its own.
inline const QString saleCustomerIdentity = QStringLiteral("客户类别：客户名称");

struct TableDef {
    QString name;
    QString keyColumn;      // INTEGER PRIMARY KEY AUTOINCREMENT: the stored order
    QList<FieldDef> fields; // in the table's field order, the key column not included
    QStringList indexed;    // fields (or saleCustomerIdentity) that are looked up; index "<table>_<field>"

    const FieldDef* field(const QString& name) const;
    // A value that reads may name: the key column, a field, or on 销售表 saleCustomerIdentity.
    bool hasValue(const QString& name) const;
    // That value as SQL; only for names that hasValue accepts.
    QString valueSql(const QString& name) const;
};

// The fourteen tables of the store.
const QList<TableDef>& storeTables();
const TableDef* storeTable(const QString& name);

// The 29 permission fields of 用户表, in field order.
const QStringList& permissionFields();

// Creates every table and index; false on failure.
bool createSchema(sqlite3* db);
// Adds the indexes a store lacks (stores made before an index was named), in one transaction.
bool ensureIndexes(sqlite3* db);

// Field names as SQL identifiers.
QString quotedName(const QString& name);
