#include "report/ReportLists.h"

#include "store/Dates.h"
#include "store/Schema.h"

#include <cmath>

namespace {

Listing every() { return {Listing::Every, {}}; }
Listing containing(const QString& field) { return {Listing::Containing, field}; }

const QString goodsName = QStringLiteral("商品名称");
const QString supplierName = QStringLiteral("供货商名称");
const QString customerName = QStringLiteral("客户名称");

// The fields that the four goods movements show before their price, quantity, amount and party.
const QStringList movementFields = {"商品编码", "日期", goodsName, "规格型号", "单位"};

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
    return {};
}

const std::array<ReportList, reportDetailCount>& reportLists()
{
    static const std::array<ReportList, reportDetailCount> lists = {{
        {"进货入库表", movementFields + QStringList{"进货单价", "数量", "应付款", supplierName},
         containing(goodsName), containing(supplierName), {}},
        {"销售表", movementFields + QStringList{"销售单价", "数量", "应收款", tables::sales::customerIdentity},
         containing(goodsName), {}, containing(tables::sales::customerIdentity)},
        {"退货表", movementFields + QStringList{"退货单价", "数量", "应退款", supplierName},
         containing(goodsName), containing(supplierName), {}},
        {"客户退货表", movementFields + QStringList{"退货单价", "数量", "应退款", customerName},
         containing(goodsName), {}, containing(customerName)},
        {"增加付款表", {"编码", "日期", "付款项目", supplierName, "联系人", "应付款", "实付款", "回扣"},
         every(), containing(supplierName), {}},
        {"增加收款表", {"编码", "日期", "收款项目", customerName, "联系人", "应收款", "实收款", "折扣"},
         every(), {}, containing(customerName)},
    }};
    return lists;
}

QStringList ReportList::captions() const
{
    QStringList captions = fields;
    // The sale line's customer identity is captioned as the customer's name.
    for (QString& caption : captions)
        if (caption == tables::sales::customerIdentity)
            caption = customerName;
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
    filter.onDays(days.firstDay, days.lastDay).inOrder(RowOrder::LatestDayFirstLastStoredFirst);
    if (listing.kind == Listing::Containing)
        filter.contains(listing.field, filterText);
    return records.readFilteredTexts(list.fields, filter);
}

ReportRows loadReportGoodsRows(const StoreTable& goods)
{
    return goods.readFilteredTexts({"商品编码", "商品名称", "规格型号", "进货单价"}, RowFilter());
}
