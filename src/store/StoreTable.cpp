/*
 * Gives record-at-a-time access to one table of the store, with filtered bulk reads beside it. A
 * table is opened first; then moves and finds make a record current by copying its row out of a
 * cached statement. Field writes gather in pending until update turns them into one INSERT or
 * UPDATE, and a read looks in pending before the copied row. The connection's version number ties
 * this together: a write raises it, and a copied row or read-ahead taken at another version is
 * read again. Bulk reads leave the current record alone. A failed write returns false, or throws
 * StoreError inside a transaction.
 */
#include "store/StoreTable.h"

#include "store/Dates.h"
#include "store/Schema.h"
#include "store/Store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>
#include <sqlcipher/sqlite3.h>

namespace {

// These stand in for the current key when a walk starts before the first or after the last record.
constexpr qint64 lowestKey = std::numeric_limits<qint64>::min();
constexpr qint64 highestKey = std::numeric_limits<qint64>::max();

// Goes by the type SQLite stored, not by the field's declared kind.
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

// The index counts from 1, as SQLite's parameters do. An invalid value is bound as 0 or an empty
// text, not as NULL.
bool bindValue(sqlite3_stmt* statement, int index, FieldKind kind, const QVariant& value)
{
    switch (kind) {
    case FieldKind::Integer:
    case FieldKind::Logical: return sqlite3_bind_int64(statement, index, value.toLongLong()) == SQLITE_OK;
    case FieldKind::DateTime: return sqlite3_bind_double(statement, index, value.toDouble()) == SQLITE_OK;
    case FieldKind::Text: break;
    }
    const QByteArray text = value.toString().toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, since text is gone when this returns and
    // the statement runs later.
    return sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool bindText(sqlite3_stmt* statement, int index, const QString& value)
{
    return bindValue(statement, index, FieldKind::Text, value);
}

} // namespace

// Quotes in the value are doubled: field f with O'Neil gives f='O''Neil'. The reads below don't
// use this text; they bind the value as a parameter.
QString Condition::text() const
{
    QString doubled = value;
    doubled.replace('\'', QStringLiteral("''"));
    return field + QStringLiteral("='") + doubled + '\'';
}

Condition equalsCondition(const QString& field, const QString& value) { return {field, value}; }

StoreTable::StoreTable() = default;
StoreTable::~StoreTable() = default;

bool StoreTable::openStoreTable(const QString& tableName)
{
    connection = StoreConnection::shared();
    table = storeTable(tableName);
    if (!connection || !table) {
        // Dropping the connection for an unknown table lets the other methods test the connection
        // alone: where it is set, table is set too.
        connection.reset();
        return false;
    }
    // The key column comes first, because CopiedRow::key reads column 0.
    columns = QStringList{table->keyColumn};
    for (const FieldDef& field : table->fields)
        columns.append(field.name);
    for (int i = 0; i < columns.size(); ++i)
        columnIndex.insert(columns.at(i), i);
    return true;
}

QString StoreTable::tableName() const { return table ? table->name : QString(); }

// Asks the store at once, while the walks and field reads here use version(), which may lag behind
// other connections by a millisecond.
quint64 StoreTable::storeVersion() const { return connection ? connection->checkedVersion() : 0; }

// Selects in the order of columnIndex, so that an index from there fits a copied row.
QString StoreTable::selectColumns() const
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(quotedName(column));
    return quoted.join(QStringLiteral(", "));
}

bool StoreTable::atRecord() const { return position == Position::OnRecord; }

// Layout of a copied row: one offset per column (to its type byte), then per column its type
// byte and its bytes: 8 for an integer or a double, the UTF-8 of a text up to the next column.
StoreTable::CopiedRow StoreTable::copyRow(sqlite3_stmt* statement) const
{
    // Example with key 7 and the text "ab": the offsets take bytes 0 to 7 and hold 8 and 17; the
    // key's type is at 8 and its number at 9 to 16; the text's type is at 17 and its bytes at 18
    // and 19.
    const int count = int(columns.size());
    QByteArray bytes;
    bytes.reserve(count * qsizetype(sizeof(qint32) + 1 + sizeof(qint64)) + 256);
    bytes.resize(count * qsizetype(sizeof(qint32)));
    for (int i = 0; i < count; ++i) {
        const qint32 offset = qint32(bytes.size());
        // data() is asked for anew in each round, as the appends may have moved the buffer.
        std::memcpy(bytes.data() + i * sizeof(qint32), &offset, sizeof offset);
        const int type = sqlite3_column_type(statement, i);
        bytes.append(char(type));
        if (type == SQLITE_INTEGER) {
            const qint64 number = sqlite3_column_int64(statement, i);
            bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
        } else if (type == SQLITE_FLOAT) {
            const double number = sqlite3_column_double(statement, i);
            bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
        } else if (type != SQLITE_NULL) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            bytes.append(text, sqlite3_column_bytes(statement, i));
        }
    }
    return {bytes};
}

// An empty row, a column out of range and a stored NULL all give an invalid QVariant. Callers rely
// on this and pass -1 for an unknown field.
QVariant StoreTable::CopiedRow::value(int column) const
{
    const auto offsetAt = [this](qsizetype at) {
        qint32 offset;
        std::memcpy(&offset, bytes.constData() + at * sizeof offset, sizeof offset);
        return qsizetype(offset);
    };
    // The first column starts right after the offsets, so its offset tells how many there are: 8 /
    // 4 = 2 columns.
    const qsizetype count = bytes.isEmpty() ? 0 : offsetAt(0) / qsizetype(sizeof(qint32));
    if (column < 0 || column >= count)
        return {};
    const qsizetype start = offsetAt(column) + 1;
    // A text has no length of its own. It ends where the next column's type byte stands, or with
    // the buffer for the last column.
    const qsizetype end = column + 1 < count ? offsetAt(column + 1) : bytes.size();
    const char* data = bytes.constData() + start;
    switch (bytes.at(start - 1)) {
    case SQLITE_INTEGER: {
        qint64 number;
        // Copied out with memcpy because a number can start at an odd address, such as byte 9.
        std::memcpy(&number, data, sizeof number);
        return QVariant(qlonglong(number));
    }
    case SQLITE_FLOAT: {
        double number;
        std::memcpy(&number, data, sizeof number);
        return QVariant(number);
    }
    case SQLITE_NULL: return {};
    default: return QString::fromUtf8(data, end - start);
    }
}

// An empty row gives 0.
qint64 StoreTable::CopiedRow::key() const { return value(0).toLongLong(); }

// Reads the next records after key in the direction into the read-ahead, and resets the query.
bool StoreTable::readAheadFrom(Direction direction, qint64 key, int batch)
{
    const QString keyColumn = quotedName(table->keyColumn);
    sqlite3_stmt* statement = connection->cached(
        "SELECT " + selectColumns() + " FROM " + quotedName(table->name) + " WHERE " + keyColumn
        + (direction == Direction::Forward ? " > ? ORDER BY " + keyColumn : " < ? ORDER BY " + keyColumn + " DESC")
        + " LIMIT ?");
    // The version is taken before the rows are read, so a commit noticed later makes the batch
    // stale instead of letting it pass as fresh.
    ahead = ReadAhead{direction, connection->version(), {}, 0, batch, false};
    if (!statement)
        return false;
    sqlite3_bind_int64(statement, 1, key);
    sqlite3_bind_int(statement, 2, batch);
    ahead.rows.reserve(batch);
    while (sqlite3_step(statement) == SQLITE_ROW)
        ahead.rows.append(copyRow(statement));
    sqlite3_reset(statement);
    // With 20 records the second batch asks for 32, gets 4 and marks the end. With exactly 16 the
    // first batch is full, and the end shows when the next one comes back empty.
    ahead.reachedEnd = ahead.rows.size() < batch;
    return !ahead.rows.isEmpty();
}

// Serves the next record from the read-ahead and queries when that is used up or no longer fits. A
// query that cannot be prepared ends the walk like a table without further records.
void StoreTable::step(Direction direction)
{
    // A walk starts with a few records and reads more at a time the longer it goes on.
    constexpr int firstBatch = 16;
    constexpr int largestBatch = 1024;
    // The read-ahead goes on only from a current record, in the same direction and at the same
    // version. After a write, a turn or a restart by moveFirst or moveLast, the rest of it is
    // dropped.
    const bool continuing = ahead.direction == direction && ahead.version == connection->version()
                            && ahead.batch > 0 && position == Position::OnRecord;
    if (!continuing || ahead.next == ahead.rows.size()) {
        if (continuing && ahead.reachedEnd) {
            passEnd(direction);
            return;
        }
        // The current key is enough to go on from, even when its record has been deleted, since
        // the query looks for keys beyond it.
        const qint64 from = position == Position::OnRecord ? currentKey
                            : direction == Direction::Forward ? lowestKey
                                                              : highestKey;
        // An unbroken walk reads 16, 32, 64 and so on, reaching 1024 with the seventh batch; a
        // fresh start goes back to 16.
        const int batch = continuing ? std::min(ahead.batch * 2, largestBatch) : firstBatch;
        if (!readAheadFrom(direction, from, batch)) {
            passEnd(direction);
            return;
        }
    }
    // The row is moved out, which leaves its slot empty. That does no harm, as next has passed it
    // and a walk back reads afresh.
    enterRow(std::move(ahead.rows[ahead.next++]));
}

void StoreTable::passEnd(Direction direction)
{
    position = direction == Direction::Backward ? Position::BeforeFirst : Position::AfterLast;
    row = {};
    ahead = {};
}

// Making a record current drops a record being added and field writes not yet stored; update must
// come before the move to keep them.
void StoreTable::enterRow(CopiedRow copied)
{
    row = std::move(copied);
    position = Position::OnRecord;
    currentKey = row.key();
    currentDeleted = false;
    rowVersion = connection->version();
    adding = false;
    pending.clear();
}

void StoreTable::moveFirst()
{
    if (!connection)
        return;
    // Leaving the current record first makes step start from the lowest key with a new read-ahead.
    position = Position::BeforeFirst;
    step(Direction::Forward);
}

void StoreTable::moveLast()
{
    if (!connection)
        return;
    position = Position::AfterLast;
    step(Direction::Backward);
}

// From before the first record this goes to the first one; after the last it stays put.
void StoreTable::moveNext()
{
    if (connection && position != Position::AfterLast)
        step(Direction::Forward);
}

void StoreTable::movePrevious()
{
    if (connection && position != Position::BeforeFirst)
        step(Direction::Backward);
}

// In an empty table moveFirst ends after the last record, and find then returns false.
bool StoreTable::findFirst(const QString& field, const QString& value)
{
    moveFirst();
    return find(equalsCondition(field, value));
}

// Searches from the current record on, that record included, so calling it again without moveNext
// finds the same one. No match leaves the position after the last record, while an unknown field
// leaves it unchanged.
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
    CopiedRow found;
    if (sqlite3_step(statement) == SQLITE_ROW)
        found = copyRow(statement);
    // The query stopped on its one row and is still running; the reset ends it and lets go of its
    // read lock on the file.
    sqlite3_reset(statement);
    // The old read-ahead belongs to the place before the jump, so a later step must not go on from
    // it.
    ahead = {};
    // Empty bytes mean that no row was found: a copied row holds at least the key column.
    if (found.bytes.isEmpty()) {
        passEnd(Direction::Forward);
        return false;
    }
    enterRow(std::move(found));
    return true;
}

// A closed table or a failed query also gives 0, so 0 alone does not prove the table empty.
int StoreTable::recordCount() const
{
    if (!connection)
        return 0;
    sqlite3_stmt* statement = connection->cached("SELECT count(*) FROM " + quotedName(table->name));
    if (!statement)
        return 0;
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : 0;
    sqlite3_reset(statement);
    return count;
}

// When the query cannot be prepared, the position stays as it was; when there is no such record,
// it goes after the last one.
bool StoreTable::findStored(qint64 id)
{
    if (!connection)
        return false;
    std::optional<CopiedRow> found = storedRow(id);
    if (!found)
        return false;
    ahead = {};
    if (found->bytes.isEmpty()) {
        passEnd(Direction::Forward);
        return false;
    }
    enterRow(std::move(*found));
    return true;
}

// Reads through value, so it is 0 while a record is being added, off a record and after a delete.
// Right after an insert it gives the new record's key.
qint64 StoreTable::storedId() const { return connection ? value(table->keyColumn).toLongLong() : 0; }

// Tells two failures apart: nullopt when the query cannot be prepared, an empty row when no record
// has the key.
std::optional<StoreTable::CopiedRow> StoreTable::storedRow(qint64 key) const
{
    sqlite3_stmt* statement = connection->cached("SELECT " + selectColumns() + " FROM " + quotedName(table->name)
                                                 + " WHERE " + quotedName(table->keyColumn) + " = ?");
    if (!statement)
        return std::nullopt;
    sqlite3_bind_int64(statement, 1, key);
    CopiedRow found = sqlite3_step(statement) == SQLITE_ROW ? copyRow(statement) : CopiedRow();
    sqlite3_reset(statement);
    return found;
}

void StoreTable::refreshIfStale() const
{
    if (rowVersion == connection->version())
        return;
    rowVersion = connection->version();
    // If the query cannot be prepared, the old copy stays. If the record is gone, the copy becomes
    // empty and its fields read as invalid values.
    if (std::optional<CopiedRow> stored = storedRow(currentKey))
        row = std::move(*stored);
}

// Unsaved writes come first, so a caller reads back what it has just written. While a record is
// being added, its other fields are invalid, not the values of the record that was current before.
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
    return row.value(columnIndex.value(field, -1));
}

QString StoreTable::readText(const QString& field) const
{
    const QVariant v = value(field);
    // Fifteen digits hide the rounding of binary fractions: 0.30000000000000004 reads as "0.3".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// These three turn an invalid value into 0 or false, so a missing record reads like a stored zero.
int StoreTable::readInteger(const QString& field) const { return value(field).toInt(); }
bool StoreTable::readLogical(const QString& field) const { return value(field).toLongLong() != 0; }
double StoreTable::readDateTime(const QString& field) const { return value(field).toDouble(); }

// Stores nothing yet. A name outside the table's fields is remembered and makes the next update
// fail as a whole, rather than being lost unnoticed.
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

// The position and current key stay as they are until update has inserted the record.
void StoreTable::addNew()
{
    if (!connection)
        return;
    adding = true;
    pending.clear();
    unknownFieldWritten = false;
}

// Within a transaction the throw unwinds to store::transact, which rolls everything back. Outside
// one the result is false, so callers can return it directly.
bool StoreTable::fail() const
{
    if (connection && connection->inTransaction())
        throw StoreError("the store refused a write");
    return false;
}

// Inserts after addNew, otherwise changes the current record. When the statement itself fails,
// pending and adding are kept, so outside a transaction the same update can be tried again.
bool StoreTable::update()
{
    if (!connection)
        return fail();
    // The flag is cleared as it is read, so it fails this update and not the next.
    if (std::exchange(unknownFieldWritten, false)) {
        pending.clear();
        adding = false;
        return fail();
    }
    if (!adding && (position != Position::OnRecord || currentDeleted)) {
        pending.clear();
        // Changes to a record deleted through this table are dropped and count as success; having
        // no current record is a failure.
        return currentDeleted || fail();
    }
    if (!adding && pending.isEmpty())
        return true;

    // Taken once, so that the names in the SQL and the values bound below follow the same order.
    const QStringList fields = pending.keys();
    QString sql;
    if (adding) {
        QStringList names, marks;
        for (const QString& field : fields) {
            names.append(quotedName(field));
            marks.append(QStringLiteral("?"));
        }
        // Fields that were not written get the column's default; with none written, the whole
        // record consists of defaults.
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
    // refusesWrite counts the write as it answers, so it is to be called once per write.
    sqlite3_stmt* statement = connection->refusesWrite() ? nullptr : connection->cached(sql);
    bool ok = statement != nullptr;
    for (int i = 0; ok && i < fields.size(); ++i)
        ok = bindValue(statement, i + 1, table->field(fields.at(i))->kind, pending.value(fields.at(i)));
    // The key's mark follows those of the fields: with three fields it is parameter 4.
    if (ok && !adding)
        ok = sqlite3_bind_int64(statement, int(fields.size()) + 1, currentKey) == SQLITE_OK;
    ok = ok && sqlite3_step(statement) == SQLITE_DONE;
    // A record deleted through another table since it became current takes no changes.
    ok = ok && (adding || sqlite3_changes(connection->handle()) == 1);
    // Must come before fail, which may throw and would leave the cached statement in the middle of
    // its run.
    if (statement)
        sqlite3_reset(statement);
    if (!ok)
        return fail();

    // The raised version makes the copied row stale, so the next read fetches the record as
    // stored, defaults included.
    connection->changed();
    if (adding) {
        // The key column is the table's INTEGER PRIMARY KEY, so the last rowid is the new record's
        // key.
        currentKey = sqlite3_last_insert_rowid(connection->handle());
        position = Position::OnRecord;
        currentDeleted = false;
        adding = false;
    }
    pending.clear();
    return true;
}

bool StoreTable::deleteCurrent()
{
    // refusesWrite stands last, so a delete without a current record is not counted as a write.
    if (!connection || position != Position::OnRecord || currentDeleted || connection->refusesWrite())
        return fail();
    sqlite3_stmt* statement = connection->cached("DELETE FROM " + quotedName(table->name) + " WHERE "
                                                 + quotedName(table->keyColumn) + " = ?");
    const bool ok = statement && sqlite3_bind_int64(statement, 1, currentKey) == SQLITE_OK
                    && sqlite3_step(statement) == SQLITE_DONE;
    if (statement)
        sqlite3_reset(statement);
    if (!ok)
        return fail();
    // The position and key stay, so moveNext and movePrevious go on from where the record was.
    currentDeleted = true;
    pending.clear();
    connection->changed();
    return true;
}

// Gives the rows in stored order without moving the current record. An unknown field name gives an
// empty list, the same as no match.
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

// Conditions add up: a record must meet all of them. Returning the filter lets calls be chained.
RowFilter& RowFilter::equals(const QString& field, const QString& value)
{
    equalities.append({field, value});
    return *this;
}

RowFilter& RowFilter::contains(const QString& field, const QString& text)
{
    containments.append({field, text});
    return *this;
}

// Both days are included and their times are cut off, so 45000.75 counts as day 45000. A second
// call replaces the range.
RowFilter& RowFilter::onDays(double first, double last)
{
    dayRange = true;
    firstDay = datePart(first);
    lastDay = datePart(last);
    return *this;
}

RowFilter& RowFilter::inOrder(RowOrder rowOrder)
{
    order = rowOrder;
    return *this;
}

namespace {

const QString dateField = QStringLiteral("日期");

// The kind of a value that reads may name: the key column counts as an integer, and
// tables::sales::customerIdentity as a text.
FieldKind valueKind(const TableDef& table, const QString& name)
{
    const FieldDef* field = table.field(name);
    return field ? field->kind : name == table.keyColumn ? FieldKind::Integer : FieldKind::Text;
}

QList<FieldKind> valueKinds(const TableDef& table, const QStringList& fields)
{
    QList<FieldKind> kinds;
    for (const QString& field : fields)
        kinds.append(valueKind(table, field));
    return kinds;
}

// The bounds of 日期 for the records whose date part lies from firstDay to lastDay, as
// low < 日期 < high, so that the 日期 index answers. datePart truncates toward zero: day d
// holds [d, d + 1) from 1899-12-30 on, (d - 1, d] before it, and (-1, 1) for day 0.
std::pair<double, double> dateBounds(double firstDay, double lastDay)
{
    const double infinity = std::numeric_limits<double>::infinity();
    // Days 45000 to 45001 give the largest double below 45000 and 45002, so 45000.0 is in and
    // 45002.0 is out. Day 0 alone gives -1 and 1; day -2 alone gives -3 and the smallest double
    // above -2.
    const double low = firstDay > 0 ? std::nextafter(firstDay, -infinity) : firstDay - 1;
    const double high = lastDay >= 0 ? lastDay + 1 : std::nextafter(lastDay, infinity);
    return {low, high};
}

// The cells of one column of a read, by stored value. Lists repeat their values (days, units,
// prices, quantities, parties): the text of a value seen before is shared rather than made and
// stored again, as long as the column keeps repeating; a column of mostly different values is
// read without the look-up.
template <typename Value, typename Text = QString>
class ColumnTexts {
public:
    // make gives the text of value; own the value to keep, where value only views the statement.
    template <typename Make, typename Own>
    Text text(const Value& value, const Make& make, const Own& own)
    {
        if (!sharing)
            return make();
        ++reads;
        const auto known = seen.constFind(value);
        if (known != seen.constEnd())
            return *known;
        Text text = make();
        // The key is made by own, because value may view memory of the statement that the next
        // step overwrites.
        seen.insert(own(value), text);
        // At 1024 reads, 512 different values still share, as 1024 is not more than 1024, while
        // 513 end it. The test runs only when a new value comes in.
        if (reads >= 1024 && seen.size() * 2 > reads) {
            sharing = false;
            seen.clear();
        }
        return text;
    }

private:
    QHash<Value, Text> seen;
    qsizetype reads = 0;
    bool sharing = true;
};

} // namespace

// Gives an empty string when the read names something the table lacks or asks for days without a
// 日期 field. The order of the question marks is a contract with filteredStatement: day bounds,
// equalities, then texts to contain.
QString StoreTable::filteredReadSql(const QStringList& fields, const RowFilter& filter) const
{
    const bool byDay = filter.dayRange || filter.order != RowOrder::Stored;
    if (byDay && !table->field(dateField))
        return {};
    QStringList selected;
    for (const QString& field : fields) {
        if (!table->hasValue(field))
            return {};
        selected.append(table->valueSql(field));
    }
    QStringList conditions;
    if (filter.dayRange)
        conditions.append(quotedName(dateField) + " > ? AND " + quotedName(dateField) + " < ?");
    for (const Condition& equality : filter.equalities) {
        if (!table->hasValue(equality.field))
            return {};
        // With a day range the 日期 index answers; "+" keeps a text field's index out of it.
        const bool keepIndexOut = filter.dayRange && valueKind(*table, equality.field) == FieldKind::Text;
        conditions.append((keepIndexOut ? "+" : "") + table->valueSql(equality.field) + " = ?");
    }
    for (const RowFilter::Contains& contained : filter.containments) {
        if (!table->hasValue(contained.field) || valueKind(*table, contained.field) != FieldKind::Text)
            return {};
        if (!contained.text.isEmpty())  // an empty text is in every field
            conditions.append("instr(" + table->valueSql(contained.field) + ", ?) > 0");
    }

    const QString key = quotedName(table->keyColumn);
    // The cast cuts the time, as datePart does, so 45000.25 and 45000.75 tie and the key decides
    // between them.
    const QString day = "CAST(" + quotedName(dateField) + " AS INTEGER) DESC, ";
    QString order;
    switch (filter.order) {
    case RowOrder::Stored: order = key; break;
    case RowOrder::LatestDayFirst: order = day + key; break;
    case RowOrder::LatestDayFirstLastStoredFirst: order = day + key + " DESC"; break;
    }
    return "SELECT " + selected.join(", ") + " FROM " + quotedName(table->name)
           + (conditions.isEmpty() ? QString() : " WHERE " + conditions.join(" AND ")) + " ORDER BY " + order;
}

// Null when the table is closed or the read cannot be made. The statement belongs to the
// connection's cache: callers step and reset it but must not finalize it.
sqlite3_stmt* StoreTable::filteredStatement(const QStringList& fields, const RowFilter& filter) const
{
    if (!connection)
        return nullptr;
    const QString sql = filteredReadSql(fields, filter);
    sqlite3_stmt* statement = sql.isEmpty() ? nullptr : connection->cached(sql);
    if (!statement)
        return nullptr;
    int parameter = 1;
    if (filter.dayRange) {
        const auto [low, high] = dateBounds(filter.firstDay, filter.lastDay);
        sqlite3_bind_double(statement, parameter++, low);
        sqlite3_bind_double(statement, parameter++, high);
    }
    for (const Condition& equality : filter.equalities)
        bindText(statement, parameter++, equality.value);
    // Empty texts are skipped here as in filteredReadSql; binding one would shift the parameters
    // after it.
    for (const RowFilter::Contains& contained : filter.containments)
        if (!contained.text.isEmpty())
            bindText(statement, parameter++, contained.text);
    return statement;
}

QList<QStringList> StoreTable::readFilteredRows(const QStringList& fields, const RowFilter& filter) const
{
    QList<QStringList> rows;
    sqlite3_stmt* statement = filteredStatement(fields, filter);
    if (!statement)
        return rows;
    // Cells are read by the declared kind, so a NULL in an integer column shows as "0".
    const QList<FieldKind> kinds = valueKinds(*table, fields);
    // There is one cache per column and value type, and a column fills just the one of its kind.
    std::vector<ColumnTexts<QByteArray>> texts(kinds.size());
    std::vector<ColumnTexts<qint64>> integers(kinds.size());
    std::vector<ColumnTexts<double>> dates(kinds.size());
    const auto same = [](const auto& value) { return value; };
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList cells;
        cells.reserve(kinds.size());
        for (int i = 0; i < kinds.size(); ++i) {
            switch (kinds.at(i)) {
            case FieldKind::Text: {
                // The text is asked for before its size, because fetching it may convert the value
                // and change the byte count.
                const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                const int size = sqlite3_column_bytes(statement, i);
                // The look-up uses a view without copying; the bytes are copied only when a new
                // value is kept.
                cells.append(texts[i].text(
                    QByteArray::fromRawData(bytes, size), [&] { return QString::fromUtf8(bytes, size); },
                    [](const QByteArray& view) { return QByteArray(view.constData(), view.size()); }));
                break;
            }
            case FieldKind::Integer:
            case FieldKind::Logical: {
                const qint64 value = sqlite3_column_int64(statement, i);
                cells.append(integers[i].text(value, [&] { return QString::number(value); }, same));
                break;
            }
            case FieldKind::DateTime: {
                const double date = sqlite3_column_double(statement, i);
                cells.append(dates[i].text(date, [&] { return dateText(date); }, same));
                break;
            }
            }
        }
        rows.append(std::move(cells));
    }
    sqlite3_reset(statement);
    return rows;
}

// Makes the same read as readFilteredRows, but hands the cells over as UTF-8 bytes without
// building a QString for texts and numbers.
TextRows StoreTable::readFilteredTexts(const QStringList& fields, const RowFilter& filter) const
{
    TextRows rows;
    sqlite3_stmt* statement = filteredStatement(fields, filter);
    if (!statement)
        return rows;
    const QList<FieldKind> kinds = valueKinds(*table, fields);
    // Each row's cells as views: of the statement's texts, of the digits written for a number,
    // or of the date text kept for a day.
    std::vector<std::string_view> cells(kinds.size());
    // 24 characters are enough for a qint64, whose longest form is 20 characters with the sign.
    std::vector<std::array<char, 24>> digits(kinds.size());
    std::vector<QByteArray> dateBytes(kinds.size());
    std::vector<ColumnTexts<double, QByteArray>> dates(kinds.size());
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < kinds.size(); ++i) {
            switch (kinds.at(i)) {
            case FieldKind::Text:
                cells[i] = {reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                            size_t(sqlite3_column_bytes(statement, i))};
                break;
            case FieldKind::Integer:
            case FieldKind::Logical: {
                char* first = digits[i].data();
                const char* last = std::to_chars(first, first + digits[i].size(), sqlite3_column_int64(statement, i)).ptr;
                // to_chars writes no closing zero, so the length comes from the end it returns.
                cells[i] = {first, size_t(last - first)};
                break;
            }
            case FieldKind::DateTime: {
                const double date = sqlite3_column_double(statement, i);
                // dateBytes keeps the text alive for the view, also once the column has stopped
                // sharing its texts.
                dateBytes[i] = dates[i].text(date, [&] { return dateText(date).toUtf8(); }, [](double day) { return day; });
                cells[i] = {dateBytes[i].constData(), size_t(dateBytes[i].size())};
                break;
            }
            }
        }
        // The views hold only until the next step, which overwrites the statement's texts and the
        // digit buffers, so the row is handed over before that.
        rows.append(cells);
    }
    sqlite3_reset(statement);
    return rows;
}
