#pragma once
#include "platform/TextRows.h"
#include "store/StoreTable.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class Grid;

// The list of a record list window: a group holding the grid 高级表格1, which lists records of one
// table in one filtered read and one model reset, row 0 its captions. Where the rows carry their
// records' stored ids, each id rides as its row's item data.
class RecordList : public QGroupBox {
    Q_OBJECT
public:
    RecordList(const QString& caption, const QStringList& captions, QStringList fields, QWidget* parent);

    Grid* grid() const { return listGrid; }
    StoreTable& table() { return records; }

    // From now on each row carries its record's stored id.
    void carryIds();
    // The records that filter keeps, in its order: the list's fields and the ids where carried.
    ListRows read(const RowFilter& filter) const;
    // Rebuilds the grid whole with rows; no row is selected then.
    void show(ListRows rows);

    // A row's text in column 0, and its stored id (0 for none).
    QString rowKey(int row) const;
    qint64 rowId(int row) const;

    // The group at its place, the grid inside it gridHeightLess lower, and column i of the grid its
    // width / columnDivisors[i] (none: every column an equal share).
    void place(const QRect& group, int gridHeightLess, const QList<int>& columnDivisors);

private:
    QStringList fields;
    QStringList readFields;  // the fields, then the stored key where the rows carry ids
    bool rowsCarryIds = false;
    Grid* listGrid;
    StoreTable records;
};
