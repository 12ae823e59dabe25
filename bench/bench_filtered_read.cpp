// The filtered read over 100,000 sale lines, each against the raw SQLite query of the same rows
// in the same order: a 30-day range latest day first, an equality, a "contains", and all three
// at once as the report reads them. Each figure is the best of five runs.
#include "BenchFigures.h"
#include "Shop.h"
#include "TestWorld.h"
#include "store/Dates.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using namespace tables;

constexpr int count = 100000;
constexpr int runs = 5;

// A hundred lines a day over a thousand days, on whole days as the windows store them, of 997
// goods items and fifty customers.
const shop::Plan plan{.goods = 997, .customers = 50, .saleLines = count, .lastDay = QDate(2025, 12, 8), .days = 1000};

const QStringList listed = {sales::code,  sales::date,     sales::goodsName, sales::model,  sales::unit,
                            sales::price, sales::quantity, sales::amount,    sales::settled};

QString rawSelect() { return selectFrom(sales::table, listed) + " "; }

struct Read {
    const char* name;
    RowFilter filter;
    QString rawSql;  // after the SELECT
    QVariantList rawValues;
};

QStringList codes(const QList<QStringList>& rows)
{
    QStringList column;
    for (const QStringList& row : rows)
        column << row.value(0);
    return column;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    TestWorld world;
    shop::build(plan);
    StoreTable lines;
    lines.openStoreTable(sales::table);
    const RawStore rawStore;

    const double firstDay = dayNumber(plan.lastDay) - plan.days + 1;
    const double rangeStart = firstDay + 500, rangeEnd = rangeStart + 29;
    const QString date = quotedName(sales::date);
    const QString key = quotedName(storedKey);
    const QString byDay = "ORDER BY CAST(" + date + " AS INTEGER) DESC, " + key;
    const QString name = quotedName(sales::goodsName);
    const QList<Read> reads = {
        {"filtered_read_30_days", RowFilter().onDays(rangeStart, rangeEnd).inOrder(RowOrder::LatestDayFirst),
         "WHERE " + date + " >= ? AND " + date + " < ? " + byDay, {rangeStart, rangeEnd + 1}},
        {"filtered_read_equality", RowFilter().equals(sales::category, shop::category(3)),
         "WHERE " + quotedName(sales::category) + " = ? ORDER BY " + key, {shop::category(3)}},
        {"filtered_read_contains", RowFilter().contains(sales::goodsName, "99"),
         "WHERE instr(" + name + ", ?) > 0 ORDER BY " + key, {"99"}},
        {"filtered_read_report", RowFilter()
                                     .equals(sales::customerIdentity, shop::identity(7))
                                     .contains(sales::goodsName, "7")
                                     .onDays(rangeStart, rangeEnd)
                                     .inOrder(RowOrder::LatestDayFirstLastStoredFirst),
         // As the store reads it: "+" keeps the identity's index out, so that the 日期 index answers.
         "WHERE " + date + " >= ? AND " + date + " < ? AND +(" + quotedName(sales::customerCategory) + " || '：' || "
             + quotedName(sales::customerName) + ") = ? AND instr(" + name + ", ?) > 0 ORDER BY CAST(" + date
             + " AS INTEGER) DESC, " + key + " DESC",
         {rangeStart, rangeEnd + 1, shop::identity(7), "7"}},
    };

    bool sameRows = true;
    for (const Read& read : reads) {
        QList<QStringList> filteredRows;
        sameRows = compareList(read.name, runs, [&] { filteredRows = lines.readFilteredRows(listed, read.filter); },
                               [&] { return codes(filteredRows); }, rawStore, rawSelect() + read.rawSql,
                               read.rawValues).sameRows && sameRows;
    }
    return sameRows ? 0 : 1;
}
