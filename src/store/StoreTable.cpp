#include "store/StoreTable.h"

#include "store/Schema.h"
#include "store/Store.h"

#include <limits>
#include <utility>
#include <sqlcipher/sqlite3.h>

namespace {

constexpr qint64 lowestKey = std::numeric_limits<qint64>::min();
constexpr qint64 highestKey = std::numeric_limits<qint64>::max();

QVariant columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL: return {};
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    }
}

bool bindValue(sqlite3_stmt* statement, int index, FieldKind kind, const QVariant& value)
{
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::Logical: return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
    case FieldKind::DateTime: return sqlite3_bind_double(statement, index, value.toDouble()) == SQLITE_OK;
    case FieldKind::Text: break;
    }
    const QByteArray text = value.toString().toUtf8();
    return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool bindText(sqlite3_stmt* statement, int index, const QString& value)
{
    return bindValue(statement, index, FieldKind::Text, value);
}

} // namespace

QString Condition::text() const
{
    QString doubled = value;
    doubled.replace('\'', QStringLiteral("''"));
    return field + QStringLiteral("='") + doubled + '\'';
}

Condition equalsCondition(const QString& field, const QString& value) { return {field, value}; }

StoreTable::StoreTable() = default;

StoreTable::~StoreTable()
{
    sqlite3_finalize(walkStatement);
}

bool StoreTable::openStoreTable(const QString& tableName)
{
    connection = StoreConnection::shared();
    table = storeTable(tableName);
    if (!connection || !table) {
        connection.reset();
        return false;
    }
    columns = QStringList{table->keyColumn};
    for (const FieldDef& field : table->fields)
        columns.append(field.name);
    for (int i = 0; i < columns.size(); ++i)
        columnIndex.insert(columns.at(i), i);
    return true;
}

QString StoreTable::tableName() const { return table ? table->name : QString(); }

QString StoreTable::selectColumns() const
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(quotedName(column));
    return quoted.join(QStringLiteral(", "));
}

bool StoreTable::atRecord() const { return position == Position::OnRecord; }

void StoreTable::endWalk()
{
    liveStatement = nullptr;
    sqlite3_finalize(walkStatement);
    walkStatement = nullptr;
    walkDirection = Walk::None;
}

void StoreTable::walk(Walk direction, qint64 from)
{
    endWalk();
    const QString key = quotedName(table->keyColumn);
    const QString sql = "SELECT " + selectColumns() + " FROM " + quotedName(table->name) + " WHERE " + key
                        + (direction == Walk::Forward ? " > ? ORDER BY " + key : " < ? ORDER BY " + key + " DESC");
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(connection->handle(), text.constData(), int(text.size()), &walkStatement, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(walkStatement);
        walkStatement = nullptr;
        return;
    }
    sqlite3_bind_int64(walkStatement, 1, from);
    walkDirection = direction;
    walkVersion = connection->version();
}

bool StoreTable::stepWalk()
{
    const Walk direction = walkDirection;
    if (walkStatement && sqlite3_step(walkStatement) == SQLITE_ROW) {
        // The walk's own statement holds the row until its next step: fields are read from it.
        row.clear();
        liveStatement = walkStatement;
        enterRecord(sqlite3_column_int64(walkStatement, 0));
        return true;
    }
    endWalk();
    position = direction == Walk::Backward ? Position::BeforeFirst : Position::AfterLast;
    row.clear();
    return false;
}

void StoreTable::loadRow(sqlite3_stmt* statement)
{
    liveStatement = nullptr;
    row.clear();
    row.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i)
        row.append(columnValue(statement, i));
    enterRecord(row.at(0).toLongLong());
}

void StoreTable::enterRecord(qint64 key)
{
    position = Position::OnRecord;
    currentKey = key;
    currentDeleted = false;
    rowVersion = connection->version();
    adding = false;
    pending.clear();
}

void StoreTable::moveFirst()
{
    if (!connection)
        return;
    walk(Walk::Forward, lowestKey);
    stepWalk();
}

void StoreTable::moveLast()
{
    if (!connection)
        return;
    walk(Walk::Backward, highestKey);
    stepWalk();
}

void StoreTable::moveNext()
{
    if (!connection || position == Position::AfterLast)
        return;
    const bool continuing = walkDirection == Walk::Forward && walkVersion == connection->version();
    if (!continuing)
        walk(Walk::Forward, position == Position::BeforeFirst ? lowestKey : currentKey);
    stepWalk();
}

void StoreTable::movePrevious()
{
    if (!connection || position == Position::BeforeFirst)
        return;
    const bool continuing = walkDirection == Walk::Backward && walkVersion == connection->version();
    if (!continuing)
        walk(Walk::Backward, position == Position::AfterLast ? highestKey : currentKey);
    stepWalk();
}

bool StoreTable::find(const Condition& condition)
{
    if (!connection || position == Position::AfterLast || !columnIndex.contains(condition.field))
        return false;
    const QString key = quotedName(table->keyColumn);
    sqlite3_stmt* statement = connection->cached("SELECT " + selectColumns() + " FROM " + quotedName(table->name)
                                                 + " WHERE " + key + " >= ? AND " + quotedName(condition.field)
                                                 + " = ? ORDER BY " + key + " LIMIT 1");
    if (!statement)
        return false;
    sqlite3_bind_int64(statement, 1, position == Position::BeforeFirst ? lowestKey : currentKey);
    bindText(statement, 2, condition.value);
    endWalk();
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    if (found) {
        loadRow(statement);
    } else {
        position = Position::AfterLast;
        row.clear();
    }
    sqlite3_reset(statement);
    return found;
}

int StoreTable::recordCount() const
{
    if (!connection)
        return 0;
    sqlite3_stmt* statement = connection->cached("SELECT count(*) FROM " + quotedName(table->name));
    if (!statement || sqlite3_step(statement) != SQLITE_ROW)
        return 0;
    const int count = sqlite3_column_int(statement, 0);
    sqlite3_reset(statement);
    return count;
}

void StoreTable::refreshIfStale() const
{
    if (rowVersion == connection->version())
        return;
    rowVersion = connection->version();
    liveStatement = nullptr;
    sqlite3_stmt* statement = connection->cached("SELECT " + selectColumns() + " FROM " + quotedName(table->name)
                                                 + " WHERE " + quotedName(table->keyColumn) + " = ?");
    if (!statement)
        return;
    sqlite3_bind_int64(statement, 1, currentKey);
    QVariantList fresh;
    if (sqlite3_step(statement) == SQLITE_ROW)
        for (int i = 0; i < columns.size(); ++i)
            fresh.append(columnValue(statement, i));
    sqlite3_reset(statement);
    row = fresh;
}

QVariant StoreTable::value(const QString& field) const
{
    if (!connection)
        return {};
    const auto changed = pending.constFind(field);
    if (changed != pending.constEnd())
        return *changed;
    if (adding || position != Position::OnRecord || currentDeleted)
        return {};
    refreshIfStale();
    const int index = columnIndex.value(field, -1);
    if (liveStatement)
        return index >= 0 ? columnValue(liveStatement, index) : QVariant();
    return index >= 0 && index < row.size() ? row.at(index) : QVariant();
}

QString StoreTable::readText(const QString& field) const
{
    const QVariant v = value(field);
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

int StoreTable::readInteger(const QString& field) const { return value(field).toInt(); }
bool StoreTable::readLogical(const QString& field) const { return value(field).toLongLong() != 0; }
double StoreTable::readDateTime(const QString& field) const { return value(field).toDouble(); }

void StoreTable::write(const QString& field, const QVariant& newValue)
{
    if (!connection)
        return;
    if (table->field(field))
        pending.insert(field, newValue);
    else
        unknownFieldWritten = true;
}

void StoreTable::writeText(const QString& field, const QString& value) { write(field, value); }
void StoreTable::writeInteger(const QString& field, int value) { write(field, value); }
void StoreTable::writeLogical(const QString& field, bool value) { write(field, value ? 1 : 0); }
void StoreTable::writeDateTime(const QString& field, double value) { write(field, value); }

void StoreTable::addNew()
{
    if (!connection)
        return;
    adding = true;
    pending.clear();
    unknownFieldWritten = false;
}

bool StoreTable::fail() const
{
    if (connection && connection->inTransaction())
        throw StoreError("the store refused a write");
    return false;
}

bool StoreTable::update()
{
    if (!connection)
        return fail();
    if (std::exchange(unknownFieldWritten, false)) {
        pending.clear();
        adding = false;
        return fail();
    }
    if (!adding && (position != Position::OnRecord || currentDeleted)) {
        pending.clear();
        return currentDeleted || fail();
    }
    if (!adding && pending.isEmpty())
        return true;

    const QStringList fields = pending.keys();
    QString sql;
    if (adding) {
        QStringList names, marks;
        for (const QString& field : fields) {
            names.append(quotedName(field));
            marks.append(QStringLiteral("?"));
        }
        sql = "INSERT INTO " + quotedName(table->name)
              + (fields.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                                  : " (" + names.join(", ") + ") VALUES (" + marks.join(", ") + ")");
    } else {
        QStringList sets;
        for (const QString& field : fields)
            sets.append(quotedName(field) + " = ?");
        sql = "UPDATE " + quotedName(table->name) + " SET " + sets.join(", ") + " WHERE "
              + quotedName(table->keyColumn) + " = ?";
    }
    sqlite3_stmt* statement = connection->cached(sql);
    bool ok = statement != nullptr;
    for (int i = 0; ok && i < fields.size(); ++i)
        ok = bindValue(statement, i + 1, table->field(fields.at(i))->kind, pending.value(fields.at(i)));
    if (ok && !adding)
        ok = sqlite3_bind_int64(statement, int(fields.size()) + 1, currentKey) == SQLITE_OK;
    ok = ok && sqlite3_step(statement) == SQLITE_DONE;
    // A record deleted through another table since it became current takes no changes.
    ok = ok && (adding || sqlite3_changes(connection->handle()) == 1);
    if (statement)
        sqlite3_reset(statement);
    if (!ok)
        return fail();

    connection->changed();
    if (adding) {
        currentKey = sqlite3_last_insert_rowid(connection->handle());
        position = Position::OnRecord;
        currentDeleted = false;
        adding = false;
        endWalk();
    }
    pending.clear();
    return true;
}

bool StoreTable::deleteCurrent()
{
    if (!connection || position != Position::OnRecord || currentDeleted)
        return fail();
    sqlite3_stmt* statement = connection->cached("DELETE FROM " + quotedName(table->name) + " WHERE "
                                                 + quotedName(table->keyColumn) + " = ?");
    const bool ok = statement && sqlite3_bind_int64(statement, 1, currentKey) == SQLITE_OK
                    && sqlite3_step(statement) == SQLITE_DONE;
    if (statement)
        sqlite3_reset(statement);
    if (!ok)
        return fail();
    currentDeleted = true;
    pending.clear();
    connection->changed();
    return true;
}

QList<QVariantList> StoreTable::readRows(const QStringList& fields, const Condition* where) const
{
    QList<QVariantList> rows;
    if (!connection)
        return rows;
    QStringList quoted;
    for (const QString& field : fields) {
        if (!columnIndex.contains(field))
            return rows;
        quoted.append(quotedName(field));
    }
    if (where && !columnIndex.contains(where->field))
        return rows;
    QString sql = "SELECT " + quoted.join(", ") + " FROM " + quotedName(table->name);
    if (where)
        sql += " WHERE " + quotedName(where->field) + " = ?";
    sql += " ORDER BY " + quotedName(table->keyColumn);
    sqlite3_stmt* statement = connection->cached(sql);
    if (!statement)
        return rows;
    if (where)
        bindText(statement, 1, where->value);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QVariantList values;
        values.reserve(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            values.append(columnValue(statement, i));
        rows.append(values);
    }
    sqlite3_reset(statement);
    return rows;
}
