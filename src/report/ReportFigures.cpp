/*
 * Turns a query into finished grids and box texts. Each detail table is loaded with the listing
 * its mode prescribes, the summary is then computed from those grids rather than from further
 * queries, and the tab totals come last. The tables are opened once by ReportTables and only read
 * here.
 */
#include "report/ReportFigures.h"

#include <algorithm>

ReportTables::ReportTables()
{
    for (int list = 0; list < reportDetailCount; ++list)
        details[list].openStoreTable(reportLists()[list].table);
    goodsTable.openStoreTable(QStringLiteral("商品资料表"));
}

ReportFigures readReportFigures(const ReportTables& tables, const ReportQuery& query,
                                const std::function<void()>& betweenTables)
{
    ReportFigures figures;
    if (query.mode == ReportMode::None)
        return figures;
    const ReportMode mode = query.filterText.isEmpty() ? ReportMode::ShowAll : query.mode;

    figures.days = reportDays(query.startDate, query.endDate);
    for (int list = 0; list < reportDetailCount; ++list) {
        const ReportList& description = reportLists()[list];
        figures.grids[list] = loadReportListForPeriod(tables.detail(list), description, description.listingIn(mode),
                                                      figures.days, query.filterText);
        betweenTables();
    }
    if (mode == ReportMode::ShowAll || mode == ReportMode::ByGoods) {
        figures.grids[summaryGrid] = loadReportGoodsRows(tables.goods());
        betweenTables();
        // The order matters: the detail grids and goods rows must be loaded before this call, and
        // computeSummaryTotals sums the gross profit column that it writes.
        accumulateSummaryRows(figures.grids);
        const SummaryTotals summary = computeSummaryTotals(figures.grids);
        figures.boxes[tabTotalCount] = summary.rebate;
        figures.boxes[tabTotalCount + 1] = summary.discount;
        figures.boxes[tabTotalCount + 2] = summary.netProfit;
        figures.grossProfitTotal = summary.grossProfit;
    }
    // These fill boxes 0 to 11; boxes 12 to 14 hold the summary's figures or stay empty.
    const std::array<QString, tabTotalCount> tabTotals = computeReportTabTotals(figures.grids);
    std::copy(tabTotals.begin(), tabTotals.end(), figures.boxes.begin());
    return figures;
}
