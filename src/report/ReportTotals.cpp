#include "report/ReportTotals.h"

#include "store/Amount.h"

#include <QHash>

namespace {

enum Movement { Purchases, Sales, SupplierReturns, CustomerReturns, movementCount };

namespace summaryColumn {
constexpr int code = 0;
constexpr int purchasePrice = 3;
constexpr int stock = 12;
constexpr int grossProfit = 13;
} // namespace summaryColumn

// Where one movement shows in a summary row: its price, its quantity and (sales alone) its amount.
struct MovementColumns {
    int price;
    int quantity;
    int amount;  // -1: not shown
};
// In grid order.
constexpr MovementColumns movementColumns[movementCount] = {{3, 4, -1}, {7, 8, 9}, {5, 6, -1}, {10, 11, -1}};

// What the rows of one movement grid add up to for one goods code.
struct MovementSums {
    bool matched = false;
    QString price;
    double quantity = 0;
    double amount = 0;
};
using GoodsSums = std::array<MovementSums, movementCount>;

QHash<QString, GoodsSums> sumsByGoodsCode(const ReportGrids& grids)
{
    QHash<QString, GoodsSums> sums;
    for (int movement = 0; movement < movementCount; ++movement) {
        for (const QStringList& row : grids[movement]) {
            MovementSums& sum = sums[row.value(reportColumn::code)][movement];
            sum.matched = true;
            sum.price = row.value(reportColumn::price);  // the bottom-most row's stays
            sum.quantity += toAmount(row.value(reportColumn::quantity));
            sum.amount += toAmount(row.value(reportColumn::amount));
        }
    }
    return sums;
}

void writeSummaryRow(QStringList& row, const GoodsSums& goods)
{
    for (int movement = 0; movement < movementCount; ++movement) {
        const MovementSums& sum = goods[movement];
        if (!sum.matched)
            continue;
        const MovementColumns& columns = movementColumns[movement];
        row[columns.price] = sum.price;
        row[columns.quantity] = amountText(sum.quantity);
        if (columns.amount >= 0)
            row[columns.amount] = amountText(sum.amount);
    }
    const MovementSums& bought = goods[Purchases];
    const MovementSums& sold = goods[Sales];
    const MovementSums& sentBack = goods[SupplierReturns];
    const MovementSums& returned = goods[CustomerReturns];
    row[summaryColumn::stock] = amountText(((bought.quantity - sold.quantity) - sentBack.quantity) + returned.quantity);
    const double cost = (sold.quantity - returned.quantity) * toAmount(row[summaryColumn::purchasePrice]);
    row[summaryColumn::grossProfit] = amountText((sold.amount - returned.amount) - cost);
}

} // namespace

QString columnSumText(const ReportRows& rows, int column)
{
    if (rows.isEmpty())
        return {};
    double sum = 0;
    for (const QStringList& row : rows)
        sum += toAmount(row.value(column));
    return amountText(sum);
}

void accumulateSummaryRows(ReportGrids& grids)
{
    const QHash<QString, GoodsSums> sums = sumsByGoodsCode(grids);
    const GoodsSums unmoved;
    for (QStringList& row : grids[summaryGrid]) {
        row.resize(summaryColumnCount);
        const auto found = sums.constFind(row.at(summaryColumn::code));
        writeSummaryRow(row, found == sums.constEnd() ? unmoved : *found);
    }
}

std::array<QString, tabTotalCount> computeReportTabTotals(const ReportGrids& grids)
{
    std::array<QString, tabTotalCount> totals;
    for (int grid = 0; grid < reportDetailCount; ++grid) {
        totals[2 * grid] = columnSumText(grids[grid], reportColumn::quantity);
        totals[2 * grid + 1] = columnSumText(grids[grid], reportColumn::amount);
    }
    return totals;
}

SummaryTotals computeSummaryTotals(const ReportGrids& grids)
{
    constexpr int payments = 4, receipts = 5;
    SummaryTotals totals;
    totals.rebate = columnSumText(grids[payments], reportColumn::amount);
    totals.discount = columnSumText(grids[receipts], reportColumn::amount);
    totals.grossProfit = columnSumText(grids[summaryGrid], summaryColumn::grossProfit);
    totals.netProfit =
        amountText((toAmount(totals.grossProfit) - toAmount(totals.discount)) + toAmount(totals.rebate));
    return totals;
}
