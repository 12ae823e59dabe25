#pragma once
// The raw and bare SQLite reads that the benchmarks' figures are compared with.
#include "store/Dates.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <sqlcipher/sqlite3.h>
#include <string>
#include <string_view>
#include <vector>

// A bare read: every cell's stored bytes one after another in one buffer, nothing converted: a
// text's bytes as sqlite3_column_text gives them, a number's 8 bytes as stored.
struct BareRows {
    std::string bytes;
    std::vector<std::size_t> ends;  // per cell, row after row, where its bytes end
    int columns = 0;

    qsizetype size() const { return columns == 0 ? 0 : qsizetype(ends.size()) / columns; }
    std::string_view cell(qsizetype row, int column) const
    {
        const std::size_t at = std::size_t(row) * columns + column;
        const std::size_t start = at == 0 ? 0 : ends[at - 1];
        return std::string_view(bytes).substr(start, ends[at] - start);
    }
};

// SQLite alone on a connection of its own to the store, opened once, for the baselines of the
// lists: each query prepared once and reset after every read.
class RawStore {
public:
    RawStore() { sqlite3_open_v2(store::storePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr); }
    ~RawStore()
    {
        for (sqlite3_stmt* statement : std::as_const(statements))
            sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    // The rows of a query with its values bound in order (doubles as numbers, the rest as
    // texts), every column as text, a date column (REAL) as the lists show it (dateText).
    QList<QStringList> rows(const QString& sql, const QVariantList& values = {}) const
    {
        sqlite3_stmt* statement = prepared(sql, values);
        const int columns = sqlite3_column_count(statement);
        QList<bool> dates;
        for (int i = 0; i < columns; ++i)
            dates.append(qstrcmp(sqlite3_column_decltype(statement, i), "REAL") == 0);
        QList<QStringList> result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList cells;
            cells.reserve(columns);
            for (int i = 0; i < columns; ++i)
                cells.append(dates.at(i) ? dateText(sqlite3_column_double(statement, i))
                                         : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                                             sqlite3_column_bytes(statement, i)));
            result.append(cells);
        }
        sqlite3_reset(statement);
        return result;
    }

    // The same query read bare: sqlite3_step, and each cell's bytes into one buffer.
    BareRows bareRows(const QString& sql, const QVariantList& values = {}) const
    {
        sqlite3_stmt* statement = prepared(sql, values);
        BareRows result;
        result.columns = sqlite3_column_count(statement);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < result.columns; ++i) {
                appendCell(result.bytes, statement, i);
                result.ends.push_back(result.bytes.size());
            }
        }
        sqlite3_reset(statement);
        return result;
    }

private:
    static void appendCell(std::string& bytes, sqlite3_stmt* statement, int column)
    {
        switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(statement, column);
            bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
            break;
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(statement, column);
            bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
            break;
        }
        default:
            bytes.append(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                         std::size_t(sqlite3_column_bytes(statement, column)));
        }
    }

    // The query's statement, prepared on its first read, with values bound.
    sqlite3_stmt* prepared(const QString& sql, const QVariantList& values) const
    {
        sqlite3_stmt*& statement = statements[sql];
        if (!statement)
            sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
        sqlite3_clear_bindings(statement);
        for (int i = 0; i < values.size(); ++i) {
            if (values.at(i).typeId() == QMetaType::Double) {
                sqlite3_bind_double(statement, i + 1, values.at(i).toDouble());
            } else {
                const QByteArray text = values.at(i).toString().toUtf8();
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        return statement;
    }

    sqlite3* db = nullptr;
    mutable QHash<QString, sqlite3_stmt*> statements;
};

// The fields as the column list of a SELECT.
inline QString columnList(const QStringList& fields)
{
    QStringList columns;
    for (const QString& field : fields)
        columns << quotedName(field);
    return columns.join(", ");
}

// The SELECT of the fields of a table, followed by rest.
inline QString selectFrom(const QString& table, const QStringList& fields, const QString& rest = {})
{
    return "SELECT " + columnList(fields) + " FROM " + quotedName(table) + (rest.isEmpty() ? QString() : " " + rest);
}

// The given columns of every goods row in stored order, read with SQLite alone as texts.
inline QList<QStringList> rawGoodsRows(const RawStore& raw, const QStringList& fields)
{
    return raw.rows(selectFrom(tables::goods::table, fields, "ORDER BY " + quotedName(tables::storedKey)));
}
