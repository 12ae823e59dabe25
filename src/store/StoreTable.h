#pragma once
#include "platform/TextRows.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class StoreConnection;
struct TableDef;
struct sqlite3_stmt;

// A condition "field='value'": one field of the table and a value, compared exactly.
// The value is bound as a parameter, never pasted into SQL; text() is the written form.
struct Condition {
    QString field;
    QString value;
    QString text() const;
};

Condition equalsCondition(const QString& field, const QString& value);

// The orders of a filtered read. A record's day is the date part of its 日期 (datePart).
enum class RowOrder {
    Stored,                     // stored order: the first record added first
    LatestDayFirst,             // the latest day first, stored order within a day (date ranges
                                // of the document windows)
    LatestDayFirstLastStoredFirst,  // the latest day first, the last stored first within a day
                                    // (the report's lists)
};

// What a filtered read keeps, and in which order. A record is kept when every condition holds.
// Each condition names a field of the table, or tables::sales::customerIdentity (Schema.h) on 销售表; its
// value is always bound, never pasted into SQL.
class RowFilter {
public:
    // The field equals value exactly, compared as find compares.
    RowFilter& equals(const QString& field, const QString& value);
    // The text field contains text: characters compared case-sensitively ("%", "_" and quotes
    // are plain characters). An empty text keeps every record.
    RowFilter& contains(const QString& field, const QString& text);
    // 日期 falls on a day from firstDay to lastDay, both included: day numbers as dayNumber
    // gives them, each taken by its date part. A record counts to the day of its date part,
    // whatever its time of day; before 1899-12-30 by datePart's rule. firstDay after lastDay
    // keeps nothing. Read on the 日期 index.
    RowFilter& onDays(double firstDay, double lastDay);
    RowFilter& inOrder(RowOrder order);

private:
    friend class StoreTable;
    struct Contains {
        QString field;
        QString text;
    };
    QList<Condition> equalities;
    QList<Contains> containments;
    bool dayRange = false;
    double firstDay = 0;
    double lastDay = 0;
    RowOrder order = RowOrder::Stored;
};

// One table as a window holds it: a cursor over the table's records in stored order.
// Every move and find asks the store afresh, so changes made through another StoreTable
// are seen at once. On a closed table moves do nothing, find finds nothing, reads give
// empty values and writes fail. No statement stays active after a call returns: the current
// record is copied out, and a move finds its place again by the record's key (a walk reads
// a batch of the next records ahead, and drops it at any change to the store).
class StoreTable {
public:
    StoreTable();
    ~StoreTable();
    StoreTable(const StoreTable&) = delete;
    StoreTable& operator=(const StoreTable&) = delete;

    bool openStoreTable(const QString& tableName);
    bool isOpen() const { return connection != nullptr; }
    QString tableName() const;
    // The store's count of changes, which grows with every change, another connection's
    // commits included: rows read at an equal count are still what the store holds. 0 when the
    // table is closed.
    quint64 storeVersion() const;

    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool atRecord() const;  // false before the first and after the last record
    bool find(const Condition& condition);
    // The first record whose field holds value.
    bool findFirst(const QString& field, const QString& value);
    // Makes the record with this stored id (the table's INTEGER PRIMARY KEY) current; false, and
    // after the last record, when none has it.
    bool findStored(qint64 id);
    // The stored id of the current record; 0 off a record and while adding.
    qint64 storedId() const;
    int recordCount() const;

    QString readText(const QString& field) const;
    int readInteger(const QString& field) const;
    bool readLogical(const QString& field) const;
    double readDateTime(const QString& field) const;

    void writeText(const QString& field, const QString& value);
    void writeInteger(const QString& field, int value);
    void writeLogical(const QString& field, bool value);
    void writeDateTime(const QString& field, double value);

    void addNew();
    // Stores the changes of the current record. False when the store refused them; inside a
    // transaction a refusal throws StoreError, so the whole transaction is rolled back.
    bool update();
    bool deleteCurrent();

    // Whole records in stored order, optionally those matching a condition, read in one query.
    QList<QVariantList> readRows(const QStringList& fields, const Condition* where = nullptr) const;

    // The records that filter keeps, in its order, read in one query whose statement is reset
    // before it returns: per record the cells of fields as a list shows them. Text fields as
    // stored, integers and logicals as decimal text, date-times as dateText; fields may name
    // the key column and, on 销售表, tables::sales::customerIdentity. Empty when the table is
    // closed or a name is not the table's (also a "contains" on a field that is no text, and a
    // day range or day order on a table without 日期).
    //
    // Lists read this way, for instance:
    //     the open ticket          RowFilter().equals(tables::sales::settled, tables::sales::open)
    //     a typed search           RowFilter().contains(tables::goods::goodsName, typedText)
    //     a document window's date range
    //                              RowFilter().onDays(first, last).inOrder(RowOrder::LatestDayFirst)
    //     a report list            RowFilter().contains(tables::purchases::supplierName, filterText)
    //                                  .onDays(first, last)
    //                                  .inOrder(RowOrder::LatestDayFirstLastStoredFirst)
    //
    // Sale lines of one customer over a date range with a typed name, the latest day on top:
    //
    //     using namespace tables::sales;
    //     StoreTable sales;
    //     sales.openStoreTable(table);
    //     const QList<QStringList> rows = sales.readFilteredRows(
    //         {code, date, goodsName, quantity, amount, customerIdentity},
    //         RowFilter()
    //             .equals(customerIdentity, "零售：张三")
    //             .contains(goodsName, typedText)
    //             .onDays(datePart(rangeStart), datePart(rangeEnd))
    //             .inOrder(RowOrder::LatestDayFirst));
    //     grid->setRows(rows);  // rows[i][1] reads "2026-12-21", rows[i][3] "5"
    QList<QStringList> readFilteredRows(const QStringList& fields, const RowFilter& filter) const;
    // The same read held compactly, as a grid holds its rows.
    TextRows readFilteredTexts(const QStringList& fields, const RowFilter& filter) const;

private:
    enum class Position { BeforeFirst, OnRecord, AfterLast };
    enum class Direction { Forward, Backward };

    // A record copied out of its statement: every column's type and bytes in one block.
    struct CopiedRow {
        QByteArray bytes;  // empty: no record
        QVariant value(int column) const;
        qint64 key() const;
    };

    // The records after the current one in the walk's direction, read in one query; good while
    // the store has not changed since.
    struct ReadAhead {
        Direction direction = Direction::Forward;
        quint64 version = 0;
        QList<CopiedRow> rows;
        qsizetype next = 0;
        int batch = 0;           // how many the last query asked for
        bool reachedEnd = false; // it found fewer: nothing lies beyond them
    };

    void step(Direction direction);
    bool readAheadFrom(Direction direction, qint64 key, int batch);
    void passEnd(Direction direction);
    CopiedRow copyRow(sqlite3_stmt* statement) const;
    void enterRow(CopiedRow copied);
    void refreshIfStale() const;
    // The record of this key as stored now, empty when there is none; nullopt when it cannot be read.
    std::optional<CopiedRow> storedRow(qint64 key) const;
    QVariant value(const QString& field) const;
    void write(const QString& field, const QVariant& value);
    bool fail() const;
    QString selectColumns() const;
    QString filteredReadSql(const QStringList& fields, const RowFilter& filter) const;
    // The filtered read's statement with its values bound; null when it cannot be read.
    sqlite3_stmt* filteredStatement(const QStringList& fields, const RowFilter& filter) const;

    std::shared_ptr<StoreConnection> connection;
    const TableDef* table = nullptr;
    QStringList columns;  // key column first
    QHash<QString, int> columnIndex;

    Position position = Position::BeforeFirst;
    qint64 currentKey = 0;
    bool currentDeleted = false;
    mutable CopiedRow row;
    mutable quint64 rowVersion = 0;
    ReadAhead ahead;

    bool adding = false;
    QHash<QString, QVariant> pending;
    bool unknownFieldWritten = false;
};
