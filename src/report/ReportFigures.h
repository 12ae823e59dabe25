#pragma once
#include "report/ReportTotals.h"
#include "store/StoreTable.h"

#include <QString>
#include <array>
#include <functional>

// Everything the report shows, read afresh from the store for a mode, a period and a filter text.

// The report's seven tables, opened once: the six detail tables in tab order, then the goods.
// A table whose store cannot be opened stays closed and lists nothing.
class ReportTables {
public:
    ReportTables();
    const StoreTable& detail(int list) const { return details.at(list); }
    const StoreTable& goods() const { return goodsTable; }
    quint64 storeVersion() const { return goodsTable.storeVersion(); }

private:
    std::array<StoreTable, reportDetailCount> details;
    StoreTable goodsTable;
};

struct ReportQuery {
    ReportMode mode = ReportMode::None;
    double startDate = 0;
    double endDate = 0;
    QString filterText;
};

// The fifteen totals boxes in order: two under each detail tab, then the summary tab's rebate,
// discount and net profit.
constexpr int reportBoxCount = tabTotalCount + 3;

struct ReportFigures {
    ReportDays days;
    ReportGrids grids;
    std::array<QString, reportBoxCount> boxes;
    QString grossProfitTotal;
    ReportRows goods;  // the goods rows as read, before the summary; empty without a summary
};

// The figures of a query. "显示全部", and a filter mode with an empty filter text, list every table
// over the period with the summary; "查找商品" the goods movements whose name contains the text
// with every payment and receipt and the summary; "查找供货商" and "查找客户" the lists of that
// party, the summary grid and its totals empty. No mode reads and lists nothing. betweenTables
// runs after each table has been read.
ReportFigures readReportFigures(const ReportTables& tables, const ReportQuery& query,
                                const std::function<void()>& betweenTables = [] {});

// Whether the figures listed for one query hold every row of another, which may then be narrowed
// from them: the same mode and period, and a filter text that holds the listed one.
bool narrowsTo(const ReportQuery& listed, const ReportQuery& query);

// The figures of query from the detail grids and goods rows listed for a query that narrowsTo
// it, as readReportFigures gives them over a store that has not changed since.
ReportFigures narrowReportFigures(ReportGrids listed, const ReportRows& goods, const ReportQuery& query);
