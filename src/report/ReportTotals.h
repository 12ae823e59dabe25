#pragma once
#include "report/ReportLists.h"

#include <QString>
#include <array>

// The report's figures from what its grids hold: the summary columns, the tab totals, and the
// rebate, discount and net profit. A sum is added exactly from each cell's amount and written
// once as amount text; a sum over no rows is "".

// The grids of the seven tabs in tab order; the last is the summary.
constexpr int reportGridCount = reportDetailCount + 1;
constexpr int summaryGrid = reportDetailCount;
using ReportGrids = std::array<ReportRows, reportGridCount>;

// The sum of one column over the rows, as amount text; "" without rows.
QString columnSumText(const ReportRows& rows, int column);

// Completes the summary rows from the goods movements' grids (purchases, sales, returns to
// suppliers, customer returns), matched on the goods code: each price column takes the text of
// the bottom-most matching row (the purchase price keeps the goods' own without one), each
// quantity and the sales amount their sums (empty without a matching row); then the net
// quantity moved and the gross profit, (sales amount − customer refunds) − (sold − returned by
// customers) × purchase price, for every row.
void accumulateSummaryRows(ReportGrids& grids);

// The totals under the six detail tabs in tab order, two per tab: the sum of column 6, then of
// column 7.
constexpr int tabTotalCount = 2 * reportDetailCount;
std::array<QString, tabTotalCount> computeReportTabTotals(const ReportGrids& grids);

// The totals under the summary tab. Net profit is always written: (gross profit − discounts) +
// rebates, an empty total counting as 0.
struct SummaryTotals {
    QString rebate;
    QString discount;
    QString grossProfit;
    QString netProfit;
};
SummaryTotals computeSummaryTotals(const ReportGrids& grids);
