#include "report/ReportTotals.h"

#include "store/Amount.h"

#include <QHash>
#include <optional>
#include <vector>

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

// What the rows of one movement grid add up to for one goods code; price is the text of the
// bottom-most matching row's price cell.
struct MovementSums {
    std::optional<QString> price;
    Decimal quantity;
    Decimal amount;
};
using GoodsSums = std::array<MovementSums, movementCount>;

// One pass over the movement grids: sums per goods code, in the order of first appearance in the
// summary grid (rows with one code share one entry). Codes of no goods row are passed over.
std::vector<GoodsSums> sumsOfGoods(const ReportGrids& grids, const QHash<QString, qsizetype>& places)
{
    std::vector<GoodsSums> sums(places.size());
    for (int movement = 0; movement < movementCount; ++movement) {
        for (const ReportRows::ConstRow row : grids[movement]) {
            const auto slot = places.constFind(row.at(reportColumn::code));
            if (slot == places.constEnd())
                continue;
            MovementSums& sum = sums[*slot][movement];
            sum.price = row.at(reportColumn::price);
            sum.quantity += Decimal::of(row.at(reportColumn::quantity));
            sum.amount += Decimal::of(row.at(reportColumn::amount));
        }
    }
    return sums;
}

void writeSummaryRow(const ReportRows::Row row, const GoodsSums& goods)
{
    for (int movement = 0; movement < movementCount; ++movement) {
        const MovementSums& sum = goods[movement];
        if (!sum.price)
            continue;
        const MovementColumns& columns = movementColumns[movement];
        row[columns.price] = *sum.price;
        row[columns.quantity] = amountText(sum.quantity);
        if (columns.amount >= 0)
            row[columns.amount] = amountText(sum.amount);
    }
    const MovementSums& bought = goods[Purchases];
    const MovementSums& sold = goods[Sales];
    const MovementSums& sentBack = goods[SupplierReturns];
    const MovementSums& returned = goods[CustomerReturns];
    row[summaryColumn::stock] = amountText(((bought.quantity - sold.quantity) - sentBack.quantity) + returned.quantity);
    const Decimal cost = (sold.quantity - returned.quantity) * Decimal::of(row[summaryColumn::purchasePrice]);
    row[summaryColumn::grossProfit] = amountText((sold.amount - returned.amount) - cost);
}

} // namespace

QString columnSumText(const ReportRows& rows, int column)
{
    if (rows.isEmpty())
        return {};
    Decimal sum;
    for (const ReportRows::ConstRow row : rows)
        sum += Decimal::of(row.value(column));
    return amountText(sum);
}

void accumulateSummaryRows(ReportGrids& grids)
{
    ReportRows& summary = grids[summaryGrid];
    QHash<QString, qsizetype> places;
    places.reserve(summary.size());
    for (const ReportRows::ConstRow row : std::as_const(summary))
        if (!places.contains(row.value(summaryColumn::code)))  // rows of one code share a slot
            places.insert(row.value(summaryColumn::code), places.size());
    const std::vector<GoodsSums> sums = sumsOfGoods(grids, places);
    summary.setColumnCount(summaryColumnCount);
    for (const ReportRows::Row row : summary)
        writeSummaryRow(row, sums[places.value(row.at(summaryColumn::code))]);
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
        amountText((Decimal::of(totals.grossProfit) - Decimal::of(totals.discount)) + Decimal::of(totals.rebate));
    return totals;
}
