/*
 * Builds the report's figures by two routes, reading the store's tables or filtering rows already
 * listed. Both end in completeFigures, so totals follow from the rows in the same way. narrowsTo
 * tells whether the second route applies, and narrowReportFigures relies on that answer without
 * checking it again.
 */
#include "report/ReportFigures.h"

#include "store/Tables.h"

#include <algorithm>

namespace {

// The mode a query lists in: a filter mode without a filter text lists as "显示全部".
ReportMode listingMode(const ReportQuery& query)
{
    return query.filterText.isEmpty() ? ReportMode::ShowAll : query.mode;
}

bool hasSummary(ReportMode mode) { return mode == ReportMode::ShowAll || mode == ReportMode::ByGoods; }

// The summary from the goods rows and the detail grids, and every totals box of the mode.
void completeFigures(ReportFigures& figures, ReportMode mode)
{
    if (hasSummary(mode)) {
        // The grid gets a copy: accumulateSummaryRows adds its columns there, while figures.goods
        // stays as read for a later narrowing to start from. The columns must be filled before
        // computeSummaryTotals, which sums the gross profit column.
        figures.grids[summaryGrid] = figures.goods;
        accumulateSummaryRows(figures.grids);
        const SummaryTotals summary = computeSummaryTotals(figures.grids);
        figures.boxes[tabTotalCount] = summary.rebate;
        figures.boxes[tabTotalCount + 1] = summary.discount;
        figures.boxes[tabTotalCount + 2] = summary.netProfit;
        figures.grossProfitTotal = summary.grossProfit;
    }
    // These fill boxes 0 to 11; boxes 12 to 14 stay empty in a mode without a summary.
    const std::array<QString, tabTotalCount> tabTotals = computeReportTabTotals(figures.grids);
    std::copy(tabTotals.begin(), tabTotals.end(), figures.boxes.begin());
}

// The rows of one detail list that its listing keeps.
void narrowList(ReportRows& rows, const ReportList& list, const Listing& listing, const QString& filterText)
{
    if (listing.kind == Listing::Empty) {
        rows.clear();
    } else if (listing.kind == Listing::Containing) {
        // Grid columns follow list.fields, so the field's index is its column, 2 for the goods
        // name of a sale. A field outside list.fields would give -1.
        const int column = int(list.fields.indexOf(listing.field));
        const QByteArray text = filterText.toUtf8();
        const std::string_view wanted(text.constData(), size_t(text.size()));
        rows.keepRows([&](qsizetype row) { return rows.utf8(row, column).find(wanted) != std::string_view::npos; });
    }
}

} // namespace

ReportTables::ReportTables()
{
    for (int list = 0; list < reportDetailCount; ++list)
        details[list].openStoreTable(reportLists()[list].table);
    goodsTable.openStoreTable(tables::goods::table);
}

ReportFigures readReportFigures(const ReportTables& tables, const ReportQuery& query,
                                const std::function<void()>& betweenTables)
{
    ReportFigures figures;
    // Tested before listingMode, which would turn None with an empty filter text into ShowAll and
    // read the whole period.
    if (query.mode == ReportMode::None)
        return figures;
    const ReportMode mode = listingMode(query);

    figures.days = reportDays(query.startDate, query.endDate);
    for (int list = 0; list < reportDetailCount; ++list) {
        const ReportList& description = reportLists()[list];
        figures.grids[list] = loadReportListForPeriod(tables.detail(list), description, description.listingIn(mode),
                                                      figures.days, query.filterText);
        betweenTables();
    }
    if (hasSummary(mode)) {
        figures.goods = loadReportGoodsRows(tables.goods());
        betweenTables();
    }
    completeFigures(figures, mode);
    return figures;
}

bool narrowsTo(const ReportQuery& listed, const ReportQuery& query)
{
    // Rows listed for "ab" can be narrowed to "abc" but not to "a", which may match rows that were
    // dropped. An empty listed text is contained in any text, so a filter mode's unfiltered rows
    // narrow to the first text typed.
    return query.mode != ReportMode::None && query.mode == listed.mode && query.startDate == listed.startDate
           && query.endDate == listed.endDate && query.filterText.contains(listed.filterText);
}

ReportFigures narrowReportFigures(ReportGrids listed, const ReportRows& goods, const ReportQuery& query)
{
    ReportFigures figures;
    const ReportMode mode = listingMode(query);
    figures.days = reportDays(query.startDate, query.endDate);
    for (int list = 0; list < reportDetailCount; ++list) {
        const ReportList& description = reportLists()[list];
        figures.grids[list] = std::move(listed[list]);
        narrowList(figures.grids[list], description, description.listingIn(mode), query.filterText);
    }
    if (hasSummary(mode))
        figures.goods = goods;
    completeFigures(figures, mode);
    return figures;
}
