/*
 * Builds a new store file from a legacy store, one table after another. importLegacyStore refuses
 * an existing target path and a source without a users table, then lets a temporary Importer fill
 * a NewStoreFile, and calls putInPlace last, once the import has succeeded. For each record,
 * storedValue converts the legacy values, passwords are hashed, and a single Insert statement per
 * table writes the row. The first failure ends the run: its text travels up in error while each
 * caller returns false.
 */
#include "store/legacy/LegacyImport.h"

#include "platform/Settings.h"
#include "store/Dates.h"
#include "store/Passwords.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/Tables.h"
#include "store/legacy/LegacySource.h"

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <optional>
#include <sqlcipher/sqlite3.h>

namespace {

// Progress is told before the first record, after each full step and after the last one: a table
// of 2500 records reports 0, 1000, 2000 and 2500.
constexpr qint64 progressStep = 1000;

// One prepared INSERT, reused for every record of a table.
class Insert {
public:
    // A failed prepare leaves statement null, so isReady() has to be asked before bind() or run().
    Insert(sqlite3* db, const QString& sql)
    {
        const QByteArray text = sql.toUtf8();
        sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr);
    }
    ~Insert() { sqlite3_finalize(statement); }

    bool isReady() const { return statement != nullptr; }

    // index counts from 1, as SQLite numbers parameters. The four outcomes of storedValue arrive
    // here: no value, double, qint64 and, through the default branch, QString.
    void bind(int index, const QVariant& value)
    {
        switch (value.typeId()) {
        case QMetaType::UnknownType:
            sqlite3_bind_null(statement, index);
            break;
        case QMetaType::Double:
            sqlite3_bind_double(statement, index, value.toDouble());
            break;
        case QMetaType::LongLong:
            sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        default: {
            const QByteArray text = value.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because text is destroyed at the end
            // of this block, before run() steps the statement.
            sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
    }

    bool run()
    {
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        // Without the reset the statement could not take new values for the next record. Bindings
        // survive a reset, so importTable binds every parameter again for each record.
        sqlite3_reset(statement);
        return done;
    }

private:
    sqlite3_stmt* statement = nullptr;
};

// A legacy column that has a field of ours.
struct Mapping {
    // The position in the legacy row, not the parameter number: that follows from the place of the
    // mapping in its list.
    int column;
    LegacyKind kind;
    const FieldDef* field;
};

// The value to store for a legacy value in a field of ours: null for an empty value, which
// takes the field's default; nothing when it does not fit, with why set.
std::optional<QVariant> storedValue(const QVariant& value, LegacyKind kind, FieldKind field, QString& why)
{
    // Tested before the kinds are compared, so an empty value fits a field of any kind, even from
    // a column of kind Other.
    if (value.isNull())
        return QVariant();
    switch (field) {
    case FieldKind::Text:
        if (kind == LegacyKind::Text)
            return value.toString();
        if (kind == LegacyKind::Integer)
            return QString::number(value.toLongLong());
        why = QStringLiteral("不是文本");
        return std::nullopt;
    case FieldKind::Integer: {
        bool ok = kind == LegacyKind::Integer || kind == LegacyKind::Text;
        // Both kinds go through their text: "12" gives 12, while "12.5" and "abc" clear ok. The
        // range is that of 32 bits, so 2147483647 is taken and 2147483648 refused.
        const qint64 number = ok ? value.toString().toLongLong(&ok) : 0;
        if (ok && number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max())
            return number;
        why = QStringLiteral("不是整数");
        return std::nullopt;
    }
    case FieldKind::Logical:
        if (kind == LegacyKind::Logical)
            return qint64(value.toBool());
        why = QStringLiteral("不是逻辑值");
        return std::nullopt;
    case FieldKind::DateTime:
        if (kind == LegacyKind::DateTime && isValidDateValue(value.toDouble()))
            return value.toDouble();
        why = QStringLiteral("不是 0100-01-01 至 9999-12-31 之间的日期");
        return std::nullopt;
    }
    return std::nullopt;
}

// The placeholders stand in the order of mappings, so parameter i + 1 belongs to mappings.at(i).
// Each is wrapped in COALESCE, which turns a bound null into the field's default; defaultSql goes
// into the statement as an SQL expression, not as a bound value.
QString insertSql(const TableDef& table, const QList<Mapping>& mappings)
{
    // An empty column list is not valid SQL. With no known column, each legacy record still
    // becomes one row, made of defaults.
    if (mappings.isEmpty())
        return "INSERT INTO " + quotedName(table.name) + " DEFAULT VALUES";
    QStringList names;
    QStringList values;
    for (const Mapping& mapping : mappings) {
        names.append(quotedName(mapping.field->name));
        values.append(QStringLiteral("COALESCE(?, %1)").arg(mapping.field->defaultSql));
    }
    return "INSERT INTO " + quotedName(table.name) + " (" + names.join(", ") + ") VALUES (" + values.join(", ")
           + ")";
}

class Importer {
public:
    Importer(LegacySource& source, store::NewStoreFile& target, const ImportProgress& progress)
        : source(source), target(target), progress(progress), names(source.tableNames())
    {
    }

    // Tables are filled in the order of storeTables(), not that of the source. Both checks after
    // the loop look at the new file, so they have to follow it: they judge what was stored, not
    // what the source claims.
    bool importTables(QString& error)
    {
        for (const TableDef& table : storeTables())
            if (names.contains(table.name) && !importTable(table, error))
                return false;
        if (!holdsAUser()) {
            error = QStringLiteral("其中的“用户表”没有用户，导入后无人能够登录。");
            return false;
        }
        return ensureCashRow(error);
    }

private:
    bool importTable(const TableDef& table, QString& error)
    {
        std::unique_ptr<LegacyRows> rows = source.openTable(table.name, error);
        if (!rows)
            return false;
        // Columns are matched by name, and those without a field of ours are dropped. If the
        // legacy columns are X, A, B and X is unknown, the mappings hold columns 1 and 2, bound as
        // parameters 1 and 2.
        QList<Mapping> mappings;
        for (int i = 0; i < rows->columns().size(); ++i)
            if (const FieldDef* field = table.field(rows->columns().at(i).name))
                mappings.append({i, rows->columns().at(i).kind, field});
        Insert insert(target.handle(), insertSql(table, mappings));
        if (!insert.isReady())
            return writeFailed(error);

        qint64 read = 0;
        report(table.name, read, rows->count());
        while (rows->next()) {
            // Counted before the values are converted, so an error names the first record as 1.
            ++read;
            for (int i = 0; i < mappings.size(); ++i) {
                const std::optional<QVariant> value = fieldValue(table, *rows, mappings.at(i), read, error);
                if (!value)
                    return false;
                insert.bind(i + 1, *value);
            }
            if (!insert.run())
                return writeFailed(error);
            if (read % progressStep == 0)
                report(table.name, read, rows->count());
        }
        // next() returns false at the end as well as on a failure, and error() is what tells them
        // apart: empty means the table was read to its last record.
        error = rows->error();
        report(table.name, read, rows->count());
        return error.isEmpty();
    }

    std::optional<QVariant> fieldValue(const TableDef& table, const LegacyRows& rows, const Mapping& mapping,
                                       qint64 record, QString& error)
    {
        const QVariant legacy = rows.value(mapping.column);
        QString why;
        std::optional<QVariant> value = storedValue(legacy, mapping.kind, mapping.field->kind, why);
        const bool password = table.name == tables::users::table && mapping.field->name == tables::users::password;
        if (!value) {
            // A password is never shown, not even one that does not fit.
            const QString shown = password ? QString() : QStringLiteral("的值“%1”").arg(legacy.toString());
            // The last arg() call replaces its three places in one pass, so a legacy value that
            // itself contains "%5" is shown as it is.
            error = QStringLiteral("表“%1”第 %2 条记录的字段“%3”%4%5。")
                        .arg(table.name)
                        .arg(record)
                        .arg(mapping.field->name, shown, why);
            return std::nullopt;
        }
        // An empty password comes back from hashedPassword as text, not null, so the field's
        // default does not apply to it.
        if (password)
            return hashedPassword(*value, error);
        return value;
    }

    // Passwords are kept as hashes only; a plain-text one is hashed on the way.
    std::optional<QVariant> hashedPassword(const QVariant& value, QString& error)
    {
        const QString password = value.toString();
        // Hashing an existing hash again would store the hash of a hash, which the user's password
        // no longer matches.
        if (isPasswordHash(password))
            return password;
        const QString hash = hashPassword(password);
        if (hash.isEmpty()) {
            error = QStringLiteral("无法保存用户的密码。");
            return std::nullopt;
        }
        return hash;
    }

    // A null name fails the comparison with '' just as an empty one does, so neither counts as a
    // user. A query that cannot be run also gives false, which refuses the import.
    bool holdsAUser()
    {
        sqlite3_stmt* count = nullptr;
        const QByteArray sql = ("SELECT count(*) FROM " + quotedName(tables::users::table) + " WHERE "
                                + quotedName(tables::users::userName) + " <> ''")
                                   .toUtf8();
        const bool found = sqlite3_prepare_v2(target.handle(), sql.constData(), -1, &count, nullptr) == SQLITE_OK
                           && sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int64(count, 0) > 0;
        sqlite3_finalize(count);
        return found;
    }

    // 现金表 always holds its one row of totals; a source without one starts from zero.
    bool ensureCashRow(QString& error)
    {
        sqlite3_stmt* count = nullptr;
        const QByteArray sql = ("SELECT count(*) FROM " + quotedName(tables::cash::table)).toUtf8();
        const bool empty = sqlite3_prepare_v2(target.handle(), sql.constData(), -1, &count, nullptr) == SQLITE_OK
                           && sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int64(count, 0) == 0;
        sqlite3_finalize(count);
        if (empty && !target.addCashRow())
            return writeFailed(error);
        return true;
    }

    bool writeFailed(QString& error)
    {
        error = QStringLiteral("无法写入新的数据库：%1").arg(target.lastError());
        return false;
    }

    void report(const QString& table, qint64 read, qint64 count)
    {
        // progress may be empty, as it is by default, and calling an empty std::function throws.
        if (progress)
            progress(table, read, count);
    }

    LegacySource& source;
    store::NewStoreFile& target;
    // A reference is enough: the default argument of importLegacyStore lives until that call ends,
    // longer than the Importer made inside it.
    const ImportProgress& progress;
    const QStringList names;
};

} // namespace

namespace store {

QString legacyStorePath() { return settings::dataFolder() + QStringLiteral("/db1.mdb"); }

QStringList missingLegacyTables(const LegacySource& source)
{
    const QStringList present = source.tableNames();
    QStringList missing;
    for (const TableDef& table : storeTables())
        if (!present.contains(table.name))
            missing.append(table.name);
    return missing;
}

bool importLegacyStore(LegacySource& source, const QString& path, const QString& password, QString& error,
                       const ImportProgress& progress)
{
    if (QFileInfo::exists(path)) {
        error = QStringLiteral("“%1”已经存在。").arg(QFileInfo(path).fileName());
        return false;
    }
    // Checked before any file is created. Only the users table is indispensable here, but the
    // message lists all the missing ones.
    const QStringList missing = missingLegacyTables(source);
    if (missing.contains(tables::users::table)) {
        error = QStringLiteral("其中没有“用户表”，导入后无人能够登录。缺少的表：%1。").arg(missing.join(QStringLiteral("、")));
        return false;
    }
    NewStoreFile target(path, password);
    if (!target.isReady()) {
        error = QStringLiteral("无法创建新的数据库：%1").arg(target.lastError());
        return false;
    }
    if (!Importer(source, target, progress).importTables(error))
        return false;
    if (!target.putInPlace()) {
        error = QStringLiteral("无法保存新的数据库“%1”。").arg(QFileInfo(path).fileName());
        return false;
    }
    return true;
}

} // namespace store
