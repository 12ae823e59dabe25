// The filtered read over 100,000 sale lines, each against the raw SQLite query of the same rows
// in the same order: a 30-day range latest day first, an equality, a "contains", and all three
// at once as the report reads them. Each figure is the best of five runs.
#include "BenchFigures.h"
#include "TestSupport.h"
#include "store/Dates.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int count = 100000;
constexpr int linesPerDay = 100;
constexpr double firstDay = 45000;
constexpr int runs = 5;

const QStringList listed = {"编码", "日期", "商品名称", "规格型号", "单位", "销售单价", "数量", "应收款", "结算"};

// A hundred lines a day, on whole days as the windows store them, ten goods categories, fifty
// customers, most lines settled.
void addSaleLines()
{
    StoreTable sales;
    sales.openStoreTable("销售表");
    store::transact([&] {
        for (int i = 0; i < count; ++i) {
            sales.addNew();
            sales.writeText("编码", QString("XS%1").arg(i, 6, 10, QChar('0')));
            sales.writeDateTime("日期", firstDay + i / linesPerDay);
            sales.writeText("商品名称", QString("商品%1").arg(i % 997));
            sales.writeText("类别", QString("类别%1").arg(i % 10));
            sales.writeText("规格型号", "标准");
            sales.writeText("单位", "个");
            sales.writeText("销售单价", QString::number(i % 100) + ".5");
            sales.writeInteger("数量", i % 7 + 1);
            sales.writeText("应收款", QString::number(i % 700) + ".5");
            sales.writeText("客户类别", "零售");
            sales.writeText("客户名称", QString("客户%1").arg(i % 50));
            sales.writeText("结算", i % 20 == 0 ? "未结算" : "已结算");
            sales.update();
        }
    });
}

QString rawSelect()
{
    QStringList columns;
    for (const QString& field : listed)
        columns << quotedName(field);
    return "SELECT " + columns.join(", ") + " FROM \"销售表\" ";
}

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
    addSaleLines();
    StoreTable sales;
    sales.openStoreTable("销售表");
    const RawStore rawStore;

    const double rangeStart = firstDay + 500, rangeEnd = rangeStart + 29;
    const QString byDay = "ORDER BY CAST(\"日期\" AS INTEGER) DESC, id";
    const QList<Read> reads = {
        {"filtered_read_30_days", RowFilter().onDays(rangeStart, rangeEnd).inOrder(RowOrder::LatestDayFirst),
         "WHERE \"日期\" >= ? AND \"日期\" < ? " + byDay, {rangeStart, rangeEnd + 1}},
        {"filtered_read_equality", RowFilter().equals("类别", "类别3"), "WHERE \"类别\" = ? ORDER BY id", {"类别3"}},
        {"filtered_read_contains", RowFilter().contains("商品名称", "99"), "WHERE instr(\"商品名称\", ?) > 0 ORDER BY id",
         {"99"}},
        {"filtered_read_report", RowFilter()
                                     .equals(tables::sales::customerIdentity, "零售：客户7")
                                     .contains("商品名称", "7")
                                     .onDays(rangeStart, rangeEnd)
                                     .inOrder(RowOrder::LatestDayFirstLastStoredFirst),
         // As the store reads it: "+" keeps the identity's index out, so that the 日期 index answers.
         "WHERE \"日期\" >= ? AND \"日期\" < ? AND +(\"客户类别\" || '：' || \"客户名称\") = ? "
         "AND instr(\"商品名称\", ?) > 0 ORDER BY CAST(\"日期\" AS INTEGER) DESC, id DESC",
         {rangeStart, rangeEnd + 1, "零售：客户7", "7"}},
    };

    bool sameRows = true;
    for (const Read& read : reads) {
        QList<QStringList> filteredRows;
        sameRows = compareList(read.name, runs, [&] { filteredRows = sales.readFilteredRows(listed, read.filter); },
                               [&] { return codes(filteredRows); }, rawStore, rawSelect() + read.rawSql,
                               read.rawValues).sameRows && sameRows;
    }
    return sameRows ? 0 : 1;
}
