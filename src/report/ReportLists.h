#pragma once
#include "store/StoreTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The report's lists: one description per detail table, read in one query over the period, and
// the goods rows of the summary.

using ReportRows = TextRows;

// The filter modes, as the mode box holds them.
enum class ReportMode { None, ShowAll, ByGoods, BySupplier, ByCustomer };

namespace reportModeText {
inline const QString showAll = QStringLiteral("显示全部");
inline const QString byGoods = QStringLiteral("查找商品");
inline const QString bySupplier = QStringLiteral("查找供货商");
inline const QString byCustomer = QStringLiteral("查找客户");
} // namespace reportModeText

// None for a text that is no mode (the mode box before a mode is chosen).
ReportMode reportModeOf(const QString& text);

// How one mode lists a table: not at all, every record of the period, or the records whose field
// contains the filter text.
struct Listing {
    enum Kind { Empty, Every, Containing };
    Kind kind = Empty;
    QString field;
};

// One detail table: the field shown in each column of its grid, and how each filter mode lists it
// ("显示全部" lists every record).
struct ReportList {
    QString table;
    QStringList fields;
    Listing byGoods;
    Listing bySupplier;
    Listing byCustomer;

    Listing listingIn(ReportMode mode) const;
    // Row 0 of the grid: each column captioned by its field.
    QStringList captions() const;
};

// The six detail lists, in tab order: purchases, sales, returns to suppliers, customer returns,
// payments, receipts.
constexpr int reportDetailCount = 6;
const std::array<ReportList, reportDetailCount>& reportLists();
// The detail grids' columns that the totals and the summary read.
namespace reportColumn {
constexpr int code = 0;
constexpr int price = 5;
constexpr int quantity = 6;
constexpr int amount = 7;
} // namespace reportColumn

// The summary grid's captions, one per column.
const QStringList& reportSummaryCaptions();
constexpr int summaryColumnCount = 14;

// The days a period lists: from the start day, reportDayCount more days (none when the count is
// 0 or less, so an inverted period lists its start day alone).
struct ReportDays {
    int dayCount = 0;  // whole days from start to end, truncated toward zero
    double firstDay = 0;
    double lastDay = 0;
};
ReportDays reportDays(double startDate, double endDate);

// The rows of one detail table over the days, as its mode lists them: the latest day on top and,
// within a day, the record stored last on top. Empty for a mode that does not list it.
ReportRows loadReportListForPeriod(const StoreTable& records, const ReportList& list, const Listing& listing,
                                   const ReportDays& days, const QString& filterText);

// One summary row per goods record in stored order: its code, name, model and purchase price
// (accumulateSummaryRows adds the other columns).
ReportRows loadReportGoodsRows(const StoreTable& goods);
