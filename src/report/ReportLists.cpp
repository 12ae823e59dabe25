/*
 * Holds the description of each detail table and turns it, with a mode and a period, into one
 * store query. reportLists() fixes which fields become which grid columns, listingIn picks how a
 * mode lists a table, and loadReportListForPeriod applies that choice together with the days from
 * reportDays. The totals and the summary address the resulting rows by column number, so the order
 * of fields here is part of their contract.
 */
#include "report/ReportLists.h"

#include "store/Dates.h"
#include "store/Tables.h"

#include <cmath>

using namespace tables;

namespace {

Listing every() { return {Listing::Every, {}}; }
Listing containing(const QString& field) { return {Listing::Containing, field}; }

// The fields that the three goods documents show before their price, quantity, amount and party.
const QStringList documentFields = {goodsDocument::goodsCode, goodsDocument::date, goodsDocument::goodsName,
                                    goodsDocument::model, goodsDocument::unit};

} // namespace

ReportMode reportModeOf(const QString& text)
{
    if (text == reportModeText::showAll)
        return ReportMode::ShowAll;
    if (text == reportModeText::byGoods)
        return ReportMode::ByGoods;
    if (text == reportModeText::bySupplier)
        return ReportMode::BySupplier;
    if (text == reportModeText::byCustomer)
        return ReportMode::ByCustomer;
    return ReportMode::None;
}

Listing ReportList::listingIn(ReportMode mode) const
{
    switch (mode) {
    case ReportMode::ShowAll: return every();
    case ReportMode::ByGoods: return byGoods;
    case ReportMode::BySupplier: return bySupplier;
    case ReportMode::ByCustomer: return byCustomer;
    case ReportMode::None: break;
    }
    // None ends here with a default Listing, whose kind is Empty.
    return {};
}

const std::array<ReportList, reportDetailCount>& reportLists()
{
    // The entries' order is the tab order, and the summary takes the first four as its goods
    // movements. Within an entry, positions 0, 5, 6 and 7 must stay code, price, quantity and
    // amount; for payments and receipts, 6 and 7 are the sum paid or received and the rebate or
    // discount, which the totals add up. The last three members are the listings by goods,
    // supplier and customer, where {} means the table stays empty in that mode.
    static const std::array<ReportList, reportDetailCount> lists = {{
        {purchases::table,
         documentFields
             + QStringList{purchases::price, purchases::quantity, purchases::amount, purchases::supplierName},
         containing(purchases::goodsName), containing(purchases::supplierName), {}},
        {sales::table,
         {sales::goodsCode, sales::date, sales::goodsName, sales::model, sales::unit, sales::price, sales::quantity,
          sales::amount, sales::customerIdentity},
         containing(sales::goodsName), {}, containing(sales::customerIdentity)},
        {supplierReturns::table,
         documentFields
             + QStringList{supplierReturns::price, supplierReturns::quantity, supplierReturns::amount,
                           supplierReturns::supplierName},
         containing(supplierReturns::goodsName), containing(supplierReturns::supplierName), {}},
        {customerReturns::table,
         documentFields
             + QStringList{customerReturns::price, customerReturns::quantity, customerReturns::amount,
                           customerReturns::customerName},
         containing(customerReturns::goodsName), {}, containing(customerReturns::customerName)},
        {payments::table,
         {payments::code, payments::date, payments::item, payments::supplierName, payments::contact,
          payments::payable, payments::paid, payments::rebate},
         every(), containing(payments::supplierName), {}},
        {receipts::table,
         {receipts::code, receipts::date, receipts::item, receipts::customerName, receipts::contact,
          receipts::receivable, receipts::received, receipts::discount},
         every(), {}, containing(receipts::customerName)},
    }};
    return lists;
}

QStringList ReportList::captions() const
{
    // Changes a copy, so queries and filters go on using the identity field.
    QStringList captions = fields;
    // The sale line's customer identity is captioned as the customer's name.
    for (QString& caption : captions)
        if (caption == sales::customerIdentity)
            caption = sales::customerName;
    return captions;
}

const QStringList& reportSummaryCaptions()
{
    static const QStringList captions = {"商品编码", "商品名称", "规格型号", "进货单价", "进货数量",
                                         "供退货单价", "供退货数量", "销售单价", "销售数量", "销售金额",
                                         "客退货单价", "客户退货", "库存数量", "毛利润"};
    return captions;
}

ReportDays reportDays(double startDate, double endDate)
{
    ReportDays days;
    // From day 100 to day 103 the count is 3 and four days are listed, 100 to 103. From 100 to 98
    // the count stays -2, but lastDay is held at 100.
    days.dayCount = int(std::trunc(endDate - startDate));
    days.firstDay = datePart(startDate);
    days.lastDay = days.firstDay + std::max(days.dayCount, 0);
    return days;
}

ReportRows loadReportListForPeriod(const StoreTable& records, const ReportList& list, const Listing& listing,
                                   const ReportDays& days, const QString& filterText)
{
    if (listing.kind == Listing::Empty)
        return {};
    RowFilter filter;
    // The order also decides the summary's prices: accumulateSummaryRows keeps the bottom-most
    // matching row's price, here that of the earliest day. Sales at 8 on day 101 and at 9 on day
    // 103 show 8.
    filter.onDays(days.firstDay, days.lastDay).inOrder(RowOrder::LatestDayFirstLastStoredFirst);
    if (listing.kind == Listing::Containing)
        filter.contains(listing.field, filterText);
    return records.readFilteredTexts(list.fields, filter);
}

ReportRows loadReportGoodsRows(const StoreTable& goods)
{
    namespace fields = tables::goods;
    // Neither the period nor the filter text applies, so goods without movements get a summary row
    // too. The purchase price must stay fourth, as the gross profit reads it from column 3.
    return goods.readFilteredTexts({fields::goodsCode, fields::goodsName, fields::model, fields::purchasePrice},
                                   RowFilter());
}
