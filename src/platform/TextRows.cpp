/*
 * Keeps a table of texts as numbers that index one shared byte buffer. Writing goes through widen,
 * which makes every column as long as the row total, then intern, which reuses a text's number or
 * has store append its bytes; reading goes from the number back to the bytes through textOf.
 * Moving or dropping rows and columns touches only numbers, so the bytes stay behind. Every change
 * must leave each column with exactly rowTotal cells, since reads check the row only against that
 * total.
 */
#include "platform/TextRows.h"

#include <QByteArray>
#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <functional>

namespace {

// A column goes on sharing its texts while no more than half of those it was given were new to
// it, judged once it has been given this many.
constexpr qsizetype sharingTrial = 1024;

} // namespace

// The UTF-8 of one text after another, written into one buffer used again for each.
class TextRows::Utf8 {
public:
    // The view points into bytes, so it holds only until the next call; intern copies what it
    // keeps before that.
    std::string_view of(const QString& text)
    {
        bytes.resize(size_t(encoder.requiredSpace(text.size())));
        const char* end = encoder.appendToBuffer(bytes.data(), text);
        return {bytes.data(), size_t(end - bytes.data())};
    }

private:
    // Stateless keeps half a surrogate pair at the end of one text from being carried into the
    // next.
    QStringEncoder encoder{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    std::string bytes;
};

TextRows::TextRows(const QList<QStringList>& rows)
{
    Utf8 utf8;
    for (const QStringList& cells : rows)
        insert(rowTotal, cells, utf8);
}


std::string_view TextRows::textOf(TextId id) const
{
    // The view points into buffer, so a later store that makes the buffer grow can leave it
    // dangling.
    return std::string_view(buffer).substr(size_t(starts[id]), size_t(starts[id + 1] - starts[id]));
}

std::string_view TextRows::utf8(qsizetype row, int column) const
{
    if (row < 0 || row >= rowTotal || column < 0 || column >= columnCount())
        return {};
    return textOf(columns[column].cells.at(row));
}

QString TextRows::text(qsizetype row, int column) const
{
    const std::string_view bytes = utf8(row, column);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

QStringList TextRows::value(qsizetype row) const
{
    QStringList cells;
    if (row < 0 || row >= rowTotal)
        return cells;
    cells.reserve(columnCount());
    for (int column = 0; column < columnCount(); ++column)
        cells.append(text(row, column));
    return cells;
}

QList<QStringList> TextRows::toList() const
{
    QList<QStringList> rows;
    rows.reserve(rowTotal);
    for (qsizetype row = 0; row < rowTotal; ++row)
        rows.append(value(row));
    return rows;
}

TextRows::TextId TextRows::store(std::string_view text)
{
    buffer.append(text);
    // With starts at 0, 0, storing "abc" makes it 0, 0, 3 and returns 3 - 2 = 1, whose text runs
    // from starts[1] to starts[2].
    starts.push_back(qsizetype(buffer.size()));
    return TextId(starts.size() - 2);
}

TextRows::TextId TextRows::intern(Column& column, std::string_view text)
{
    if (text.empty())
        return 0;
    if (!column.sharing)
        return store(text);
    ++column.reads;
    const size_t hash = std::hash<std::string_view>{}(text);
    // Different texts may share a hash, so the bytes are compared too. seen holds numbers, not
    // views, because buffer may move as it grows.
    const auto [first, last] = column.seen.equal_range(hash);
    for (auto known = first; known != last; ++known)
        if (textOf(known->second) == text)
            return known->second;
    const TextId id = store(text);
    column.seen.emplace(hash, id);
    // Empty texts are not counted. At 1024 reads, 512 stored texts keep the column sharing and 513
    // end it; numbers already handed out stay valid.
    if (column.reads >= sharingTrial && qsizetype(column.seen.size()) * 2 > column.reads) {
        column.sharing = false;
        column.seen = {};
    }
    return id;
}

void TextRows::widen(qsizetype count)
{
    if (count <= columnCount())
        return;
    columns.resize(size_t(count));
    for (Column& column : columns)
        column.cells.resize(rowTotal);
}

void TextRows::append(std::span<const std::string_view> cells)
{
    widen(qsizetype(cells.size()));
    for (size_t column = 0; column < columns.size(); ++column)
        columns[column].cells.append(column < cells.size() ? intern(columns[column], cells[column]) : 0);
    ++rowTotal;
}

void TextRows::append(const QStringList& cells) { insert(rowTotal, cells); }

void TextRows::insert(qsizetype at, const QStringList& cells)
{
    Utf8 utf8;
    insert(at, cells, utf8);
}

void TextRows::insert(qsizetype at, const QStringList& cells, Utf8& utf8)
{
    widen(cells.size());
    at = std::clamp<qsizetype>(at, 0, rowTotal);
    for (int column = 0; column < columnCount(); ++column) {
        Column& into = columns[column];
        const TextId id = column < cells.size() ? intern(into, utf8.of(cells.at(column))) : 0;
        into.cells.insert(at, id);
    }
    ++rowTotal;
}

void TextRows::removeAt(qsizetype at)
{
    if (at < 0 || at >= rowTotal)
        return;
    for (Column& column : columns)
        column.cells.removeAt(at);
    --rowTotal;
}

void TextRows::setText(qsizetype row, int column, const QString& text)
{
    if (row < 0 || row >= rowTotal || column < 0)
        return;
    widen(column + 1);
    Utf8 utf8;
    columns[column].cells[row] = intern(columns[column], utf8.of(text));
}

void TextRows::setColumnCount(int count)
{
    if (count < columnCount())
        columns.resize(size_t(std::max(count, 0)));
    else
        widen(count);
}

void TextRows::clear() { *this = TextRows(); }

void TextRows::keepRows(const std::function<bool(qsizetype row)>& keep)
{
    qsizetype kept = 0;
    for (qsizetype row = 0; row < rowTotal; ++row) {
        if (!keep(row))
            continue;
        // kept never passes row, so the rows that keep has yet to judge are still in place.
        // Keeping rows 0 and 2 of three copies row 2 to 1 and cuts the columns to 2.
        for (Column& column : columns)
            column.cells[kept] = column.cells.at(row);
        ++kept;
    }
    for (Column& column : columns)
        column.cells.resize(kept);
    rowTotal = kept;
}

ListRows takeIdColumn(TextRows rows)
{
    const int idColumn = rows.columnCount() - 1;
    ListRows list{std::move(rows), {}};
    list.ids.reserve(list.cells.size());
    for (qsizetype row = 0; row < list.cells.size(); ++row) {
        const std::string_view digits = list.cells.utf8(row, idColumn);
        qint64 id = 0;
        // Text that does not start with a number, or one too large for qint64, leaves the id at 0,
        // so ids still match the rows one to one.
        std::from_chars(digits.data(), digits.data() + digits.size(), id);
        list.ids.append(id);
    }
    list.cells.setColumnCount(idColumn);
    return list;
}
