#pragma once
#include "purchasing/SupplierGoods.h"

// The goods, the supplier and the day a date range listed last, of the purchase window; kept for
// the whole run.
extern QString purchaseGoodsCode;
extern QString purchaseSupplierCode;
extern double purchaseFilterDay;

// "进货入库": goods received from suppliers (进货入库表), today's by default. A receipt adds its
// quantity to the goods' stock and its amount to the supplier's payable.
class PurchaseWindow : public SupplierGoodsWindow {
    Q_OBJECT
public:
    PurchaseWindow();
};
