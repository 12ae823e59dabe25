#pragma once
#include "platform/TextRows.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QStringList captions;
    TextRows rows;       // data rows, the first is grid row 1
    QList<qint64> ids;   // each data row's stored id, its item data (Qt::UserRole); empty: none

    void insertAt(int at, const QStringList& cells);
    void removeAt(int at);
    void cellChanged(int at, int column);

    void beginBatch();
    void endBatch();
    bool inBatch() const { return batchDepth > 0; }

private:
    int batchDepth = 0;
};

// A list of records: row 0 holds the captions (shown as the header), data rows count from 1,
// and the cursor row is -1 while no row is selected. Whole lists are rebuilt in one model reset.
// The rows are held compactly (TextRows): every data row has as many cells as the widest. A list
// may give each row its record's stored id, which rides as the row's item data (Qt::UserRole).
class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    void setCaptions(const QStringList& captions);
    int rowCount() const;      // caption row included
    int columnCount() const;
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    QStringList rowCells(int row) const;
    // The stored id a row carries; 0 for none.
    qint64 rowId(int row) const;

    void insertRow(int row, const QStringList& cells);  // row >= 1
    void appendRow(const QStringList& cells);
    void deleteRow(int row);
    void deleteDataRows();
    // The rows, and where given one stored id per row.
    void setRows(TextRows rows, QList<qint64> ids = {});
    // The data rows, taken out: the grid keeps its captions alone.
    TextRows takeRows();

    int cursorRow() const;
    void setCursorRow(int row);

    // Everything between begin and end reaches the view as one reset.
    class Batch {
    public:
        explicit Batch(Grid* grid) : model(grid->gridModel) { model->beginBatch(); }
        ~Batch() { model->endBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    private:
        GridModel* model;
    };

    // Prints the grid as shown, captions first and nothing added, on the default printer with
    // its own settings; says so when there is no printer. jobName names the job in the queue.
    void print(const QString& jobName);

signals:
    void cursorMoved(int row);

private:
    GridModel* gridModel;
};
