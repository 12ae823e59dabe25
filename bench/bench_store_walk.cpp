// Reads 100,000 goods rows three ways: raw SQLite, walking a StoreTable backwards, and
// filling the grid; prints the times and their ratios to the raw read.
#include "BenchRows.h"
#include "Shop.h"
#include "TestWorld.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {
using namespace tables;

// The order matters: walkBackwards reads positions 0 to 3 as text and position 4 as an integer,
// and fillGrid takes the same list as its captions.
const QStringList fields = {goods::goodsCode, goods::goodsName, goods::unit, goods::retailPrice,
                            goods::openingQuantity};

double rawRead(const RawStore& raw)
{
    QElapsedTimer timer;
    timer.start();
    const qsizetype rows = rawGoodsRows(raw, fields).size();
    return rows > 0 ? timer.nsecsElapsed() / 1e6 : -1;
}

QList<QStringList> walkBackwards(double* ms)
{
    QElapsedTimer timer;
    // Started before the table is opened, so the cost of opening counts in the walk.
    timer.start();
    StoreTable items;
    items.openStoreTable(goods::table);
    QList<QStringList> rows;
    items.moveLast();
    // The count is taken once. Each earlier record goes in front, so records read as 3, 2, 1 end
    // up listed as 1, 2, 3.
    for (int i = 0, n = items.recordCount(); i < n; ++i, items.movePrevious())
        rows.prepend({items.readText(fields[0]), items.readText(fields[1]), items.readText(fields[2]),
                      items.readText(fields[3]), QString::number(items.readInteger(fields[4]))});
    *ms = timer.nsecsElapsed() / 1e6;
    return rows;
}

double fillGrid(const QList<QStringList>& rows, int count)
{
    // Sizes beyond the table reuse its rows.
    Grid grid;
    grid.setCaptions(fields);
    QElapsedTimer timer;
    timer.start();
    {
        // The inner scope ends the batch before the time is read, so whatever closing it costs is
        // measured too.
        Grid::Batch batch(&grid);
        // Each insert at 1 pushes the previous ones down, so counting from the end leaves the rows
        // in order. With 100,000 rows and a count of 200,000, i = 199,999 takes row 99,999 and i =
        // 100,000 takes row 0. The rows must not be empty, as their number is the divisor.
        for (int i = count - 1; i >= 0; --i)
            grid.insertRow(1, rows.at(i % rows.size()));
    }
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    // Set before QApplication is built, which picks its platform then; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestWorld world;
    const int count = 100000;
    shop::build({.goods = count});

    const RawStore rawStore;
    rawRead(rawStore);  // once to warm the caches
    const double raw = rawRead(rawStore);
    double walk = 0;
    const QList<QStringList> rows = walkBackwards(&walk);
    // The best of three runs, at three sizes, to show how filling grows.
    auto bestFill = [&](int n) {
        double best = 1e300;
        for (int run = 0; run < 3; ++run)
            best = std::min(best, fillGrid(rows, n));
        return best;
    };
    const double quarterGrid = bestFill(count / 4);
    const double halfGrid = bestFill(count / 2);
    const double grid = bestFill(count);
    const double doubleGrid = bestFill(count * 2);
    const double quadrupleGrid = bestFill(count * 4);

    std::printf("raw_read: %.1f ms\n", raw);
    std::printf("store_table_walk: %.1f ms\n", walk);
    std::printf("grid_fill: %.1f ms\n", grid);
    std::printf("walk_to_raw: %.2f ratio\n", walk / raw);
    std::printf("grid_to_raw: %.2f ratio\n", grid / raw);
    std::printf("grid_fill_25000: %.1f ms\n", quarterGrid);
    std::printf("grid_fill_50000: %.1f ms\n", halfGrid);
    std::printf("grid_fill_200000: %.1f ms\n", doubleGrid);
    std::printf("grid_fill_400000: %.1f ms\n", quadrupleGrid);
    std::printf("grid_full_to_half: %.2f ratio\n", grid / halfGrid);
    std::printf("grid_400000_to_200000: %.2f ratio\n", quadrupleGrid / doubleGrid);
    // Fails the run when the walk did not bring back exactly the number of rows asked for.
    return rows.size() == count ? 0 : 1;
}
