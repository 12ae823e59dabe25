#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Rows of texts held compactly: the texts as UTF-8 in one buffer and each cell a number naming
// its text. A column's repeated texts are kept once for as long as the column goes on repeating;
// a QString is made only when a cell is read. Every row has columnCount() cells. A text written
// over stays in the buffer until the rows are cleared.
class TextRows {
public:
    TextRows() = default;
    TextRows(const QList<QStringList>& rows);  // a list of rows converts as it is

    qsizetype size() const { return rowTotal; }
    bool isEmpty() const { return rowTotal == 0; }
    int columnCount() const { return int(columns.size()); }

    // A cell's text; "" outside the rows.
    QString text(qsizetype row, int column) const;
    std::string_view utf8(qsizetype row, int column) const;
    // A row's cells; empty outside the rows.
    QStringList value(qsizetype row) const;
    QList<QStringList> toList() const;

    // A row with more cells than columnCount() adds columns, "" in the rows before.
    void append(std::span<const std::string_view> cells);  // UTF-8 texts
    void append(const QStringList& cells);
    void insert(qsizetype at, const QStringList& cells);
    void removeAt(qsizetype at);
    void setText(qsizetype row, int column, const QString& text);
    void setColumnCount(int count);  // new cells are ""
    void clear();
    // Keeps the rows for which keep(row) holds, in their order.
    void keepRows(const std::function<bool(qsizetype row)>& keep);

    // A row as a view: its cells read as a QStringList's; on rows that may change, cells are
    // written through [].
    class ConstRow {
    public:
        ConstRow(const TextRows* rows, qsizetype index) : rows(rows), index(index) {}
        QString at(int column) const { return rows->text(index, column); }
        QString value(int column) const { return rows->text(index, column); }
        qsizetype row() const { return index; }

    private:
        const TextRows* rows;
        qsizetype index;
    };
    class Cell {
    public:
        Cell(TextRows* rows, qsizetype row, int column) : rows(rows), row(row), column(column) {}
        Cell& operator=(const QString& text)
        {
            rows->setText(row, column, text);
            return *this;
        }
        operator QString() const { return rows->text(row, column); }

    private:
        TextRows* rows;
        qsizetype row;
        int column;
    };
    class Row : public ConstRow {
    public:
        Row(TextRows* rows, qsizetype index) : ConstRow(rows, index), writable(rows) {}
        Cell operator[](int column) const { return Cell(writable, row(), column); }

    private:
        TextRows* writable;
    };
    template <typename View, typename Rows>
    class Iterator {
    public:
        Iterator(Rows* rows, qsizetype index) : rows(rows), index(index) {}
        View operator*() const { return View(rows, index); }
        Iterator& operator++()
        {
            ++index;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return index != other.index; }

    private:
        Rows* rows;
        qsizetype index;
    };
    Iterator<ConstRow, const TextRows> begin() const { return {this, 0}; }
    Iterator<ConstRow, const TextRows> end() const { return {this, rowTotal}; }
    Iterator<Row, TextRows> begin() { return {this, 0}; }
    Iterator<Row, TextRows> end() { return {this, rowTotal}; }

private:
    using TextId = quint32;
    class Utf8;
    // One column's cells (a QList, which also grows at its front cheaply), and the texts it has
    // seen while it repeats them (by hash).
    struct Column {
        QList<TextId> cells;
        std::unordered_multimap<size_t, TextId> seen;
        qsizetype reads = 0;
        bool sharing = true;
    };

    std::string_view textOf(TextId id) const;
    TextId intern(Column& column, std::string_view text);
    TextId store(std::string_view text);
    void insert(qsizetype at, const QStringList& cells, Utf8& utf8);
    void widen(qsizetype count);

    std::string buffer;                    // every text's bytes, one after the other
    std::vector<qsizetype> starts{0, 0};   // text id → its start; the next start ends it; id 0 is ""
    std::vector<Column> columns;
    qsizetype rowTotal = 0;
};

// The rows of a list and, where they carry them, their records' stored ids, one a row, which ride
// as the rows' item data (Grid::setRows).
struct ListRows {
    TextRows cells;
    QList<qint64> ids;
};
// Rows read with each record's stored id after its fields: the ids taken out of the last column.
ListRows takeIdColumn(TextRows rows);
