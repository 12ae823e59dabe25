#pragma once
#include "purchasing/SupplierGoods.h"

// The goods, the supplier and the day a date range listed last, of the supplier-return window;
// kept for the whole run.
extern QString supplierReturnGoodsCode;
extern QString supplierReturnSupplierCode;
extern double supplierReturnFilterDay;

// "退货": goods sent back to their suppliers (退货表), today's by default. A return takes its
// quantity off the goods' stock and its amount off the supplier's payable. Its unit price comes
// from the price source "退货单价：": the goods' 进货单价, or typed ("自定义").
class SupplierReturnWindow : public SupplierGoodsWindow {
    Q_OBJECT
public:
    SupplierReturnWindow();
};
