/*
 * Reads filtered records of one table and shows them in a grid beneath a caption row. read builds
 * the rows and show replaces the grid's contents with them, so a caller can alter the rows in
 * between.
 */
#include "forms/RecordList.h"

#include "platform/Controls.h"
#include "platform/Grid.h"
#include "store/Tables.h"

#include <QHeaderView>

RecordList::RecordList(const QString& caption, const QStringList& captions, QStringList listFields, QWidget* parent)
    : QGroupBox(caption, parent),
      fields(std::move(listFields)),
      readFields(fields),
      listGrid(named(new Grid(this), QStringLiteral("高级表格1"), caption))
{
    listGrid->setCaptions(captions);
    listGrid->setAlternatingRowColors(true);
    listGrid->horizontalHeader()->setHighlightSections(false);
}

// The stored key is read after the shown fields and taken out of the cells into the ids.
void RecordList::carryIds()
{
    rowsCarryIds = true;
    // Built from fields afresh, so a second call does not add the key column twice.
    readFields = fields + QStringList{tables::storedKey};
}

ListRows RecordList::read(const RowFilter& filter) const
{
    TextRows cells = records.readFilteredTexts(readFields, filter);
    return rowsCarryIds ? takeIdColumn(std::move(cells)) : ListRows{std::move(cells), {}};
}

void RecordList::show(ListRows rows) { listGrid->setRows(std::move(rows.cells), std::move(rows.ids)); }

// Row 0 holds the captions, so it answers with an empty key, as a negative row does.
QString RecordList::rowKey(int row) const { return row >= 1 ? listGrid->cellText(row, 0) : QString(); }

qint64 RecordList::rowId(int row) const { return listGrid->rowId(row); }

void RecordList::place(const QRect& group, int gridHeightLess, const QList<int>& columnDivisors)
{
    setGeometry(group);
    const int gridWidth = std::max(group.width() - 20, 0);
    listGrid->setGeometry(10, 25, gridWidth, std::max(group.height() - gridHeightLess, 0));
    const int columns = std::max(listGrid->columnCount(), 1);
    // A column without a divisor divides by the column count: a group 820 wide gives a grid of
    // 800, so divisor 8 makes 100 pixels, and five columns without divisors take 160 each.
    for (int column = 0; column < listGrid->columnCount(); ++column)
        listGrid->setColumnWidth(column, gridWidth / columnDivisors.value(column, columns));
}
