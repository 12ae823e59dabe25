/*
 * Shows compactly held text rows in a table view and prints them. Grid speaks in grid rows, with
 * the captions as row 0, and converts to the zero-based rows of GridModel, which holds the data
 * and notifies the view. Single edits send their own row or cell signals, while whole-list changes
 * run inside a Batch and end in one model reset. The ids list, when used, runs parallel to the
 * rows and has to change along with them.
 */
#include "platform/Grid.h"

#include "platform/Services.h"

#include <QAbstractTextDocumentLayout>
#include <QHeaderView>
#include <QPrinter>
#include <QTextDocument>
#include <utility>

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(captions.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // A row without an id yields an empty value, which rowId turns into 0.
    if (role == Qt::UserRole)
        return index.row() < ids.size() ? QVariant(ids.at(index.row())) : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    return rows.text(index.row(), index.column());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < captions.size() ? captions.at(section) : QVariant();
    return section + 1;
}

void GridModel::insertAt(int at, const QStringList& cells)
{
    // Within a batch a reset is already open, and row signals must not be mixed into it.
    if (!inBatch())
        beginInsertRows({}, at, at);
    rows.insert(at, cells);
    // An empty list means no ids are in use, so it stays empty; otherwise the new row gets 0 to
    // keep later ids beside their rows.
    if (!ids.isEmpty())
        ids.insert(at, 0);
    if (!inBatch())
        endInsertRows();
}

void GridModel::removeAt(int at)
{
    if (!inBatch())
        beginRemoveRows({}, at, at);
    rows.removeAt(at);
    if (!ids.isEmpty())
        ids.removeAt(at);
    if (!inBatch())
        endRemoveRows();
}

void GridModel::cellChanged(int at, int column)
{
    if (!inBatch())
        emit dataChanged(index(at, column), index(at, column));
}

void GridModel::beginBatch()
{
    // Only the outermost batch opens the reset. If deleteDataRows runs inside a caller's Batch,
    // the depth goes 0, 1, 2 and back, with one reset in all.
    if (batchDepth++ == 0)
        beginResetModel();
}

void GridModel::endBatch()
{
    if (--batchDepth == 0)
        endResetModel();
}

Grid::Grid(QWidget* parent) : QTableView(parent), gridModel(new GridModel(this))
{
    // Must come before the connect below, because setModel installs the selection model that is
    // connected to.
    setModel(gridModel);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // The cursor moves when a row becomes selected; a current cell without a selection (as
    // focus gives) is no cursor.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Losing the selection emits nothing, so listeners hear of rows gained, not of the cursor
        // going to -1.
        if (const int row = cursorRow(); row > 0)
            emit cursorMoved(row);
    });
}

void Grid::setCaptions(const QStringList& captions)
{
    // New captions change the column count, hence a full reset, which also drops the cursor.
    Batch batch(this);
    gridModel->captions = captions;
}

// With three data rows this is 4, and the valid data rows are 1 to 3.
int Grid::rowCount() const { return int(gridModel->rows.size()) + 1; }
int Grid::columnCount() const { return int(gridModel->captions.size()); }

QString Grid::cellText(int row, int column) const
{
    if (row == 0)
        return gridModel->captions.value(column);
    if (row < 1 || row > gridModel->rows.size())
        return {};
    return gridModel->rows.text(row - 1, column);
}

void Grid::setCellText(int row, int column, const QString& text)
{
    if (row < 1 || row > gridModel->rows.size() || column < 0 || column >= columnCount())
        return;
    gridModel->rows.setText(row - 1, column, text);
    gridModel->cellChanged(row - 1, column);
}

QStringList Grid::rowCells(int row) const
{
    return gridModel->rows.value(row - 1);
}

qint64 Grid::rowId(int row) const
{
    // A row out of range gives an invalid index and so 0; so does any row while no captions are
    // set, as there is no column 0 then.
    return gridModel->data(gridModel->index(row - 1, 0), Qt::UserRole).toLongLong();
}

void Grid::insertRow(int row, const QStringList& cells)
{
    // With three data rows, row 2 goes to index 1, and row 9 is clamped to index 3, the end.
    gridModel->insertAt(std::clamp(row - 1, 0, int(gridModel->rows.size())), cells);
}

// rowCount() includes the caption row, so it is already the number of the row after the last.
void Grid::appendRow(const QStringList& cells) { insertRow(rowCount(), cells); }

void Grid::deleteRow(int row)
{
    if (row < 1 || row > gridModel->rows.size())
        return;
    gridModel->removeAt(row - 1);
}

void Grid::deleteDataRows()
{
    Batch batch(this);
    gridModel->rows.clear();
    gridModel->ids.clear();
}

void Grid::setRows(TextRows rows, QList<qint64> ids)
{
    Batch batch(this);
    gridModel->rows = std::move(rows);
    gridModel->ids = std::move(ids);
}

TextRows Grid::takeRows()
{
    Batch batch(this);
    gridModel->ids.clear();
    // The rows are moved out before the Batch ends, so the view's reset finds the grid empty.
    return std::exchange(gridModel->rows, TextRows());
}

int Grid::cursorRow() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    // Both tests are needed: a row can be current without being selected. Model row 0 is returned
    // as 1.
    return current.isValid() && selectionModel()->isRowSelected(current.row(), {}) ? current.row() + 1 : -1;
}

void Grid::setCursorRow(int row)
{
    if (row < 1 || row > gridModel->rows.size()) {
        // The selection is cleared first; the handler then finds no selected row and emits
        // nothing.
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        return;
    }
    // Choosing the row that is already selected leaves the selection unchanged, so cursorMoved is
    // not emitted again.
    selectionModel()->setCurrentIndex(gridModel->index(row - 1, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Grid::print(const QString& jobName)
{
    PrinterService& printers = services::printer();
    QPrinter* printer = printers.beginJob(jobName);
    // No job was begun, so this path returns without endJob; otherwise the printer is handed back
    // after printing.
    if (!printer) {
        services::inform(this, QStringLiteral("没有可用的打印机"));
        return;
    }
    QString html = "<html><body><table border='1' cellspacing='0' cellpadding='3'><thead><tr>";
    for (const QString& caption : gridModel->captions)
        html += "<th>" + caption.toHtmlEscaped() + "</th>";
    // Rows in thead become the table's header rows, which Qt repeats when the table breaks across
    // pages.
    html += "</tr></thead>";
    for (const TextRows::ConstRow cells : std::as_const(gridModel->rows)) {
        html += "<tr>";
        // The captions set the width: cells beyond the last caption are not printed.
        for (int column = 0; column < gridModel->captions.size(); ++column)
            html += "<td>" + cells.value(column).toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    html += "</table></body></html>";
    // Laid out on the printer's own pages: a document left to paginate itself gets page numbers.
    QTextDocument document;
    // Device and page size must both be the printer's before printing, so that text is measured
    // and pages are broken in its resolution.
    document.documentLayout()->setPaintDevice(printer);
    document.setPageSize(printer->pageRect(QPrinter::DevicePixel).size());
    document.setHtml(html);
    document.print(printer);
    printers.endJob(printer);
}
