#include "forms/RecordList.h"

#include "platform/Controls.h"
#include "platform/Grid.h"
#include "store/Tables.h"

#include <QHeaderView>
#include <charconv>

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
    readFields = fields + QStringList{tables::storedKey};
}

RecordList::Rows RecordList::read(const RowFilter& filter) const
{
    Rows rows{records.readFilteredTexts(readFields, filter), {}};
    if (!rowsCarryIds)
        return rows;
    const int idColumn = int(fields.size());
    rows.ids.reserve(rows.cells.size());
    for (qsizetype row = 0; row < rows.cells.size(); ++row) {
        const std::string_view digits = rows.cells.utf8(row, idColumn);
        qint64 id = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), id);
        rows.ids.append(id);
    }
    rows.cells.setColumnCount(idColumn);
    return rows;
}

void RecordList::show(Rows rows) { listGrid->setRows(std::move(rows.cells), std::move(rows.ids)); }

QString RecordList::rowKey(int row) const { return row >= 1 ? listGrid->cellText(row, 0) : QString(); }

qint64 RecordList::rowId(int row) const { return listGrid->rowId(row); }

void RecordList::place(const QRect& group, int gridHeightLess, const QList<int>& columnDivisors)
{
    setGeometry(group);
    const int gridWidth = std::max(group.width() - 20, 0);
    listGrid->setGeometry(10, 25, gridWidth, std::max(group.height() - gridHeightLess, 0));
    const int columns = std::max(listGrid->columnCount(), 1);
    for (int column = 0; column < listGrid->columnCount(); ++column)
        listGrid->setColumnWidth(column, gridWidth / columnDivisors.value(column, columns));
}
