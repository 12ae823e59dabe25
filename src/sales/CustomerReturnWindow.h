#pragma once
#include "forms/GoodsDocumentForm.h"

// The goods, the customer and the day a date range listed last, of the customer-return window;
// kept for the whole run.
extern QString customerReturnGoodsCode;
extern QString customerReturnCustomerCode;
extern double customerReturnFilterDay;

// "客户退货": goods that customers bring back (客户退货表), today's by default. A return adds its
// quantity to the goods' stock and pays its refund out of the cash; the customer's receivable
// stays. Its unit price comes from the price source "退货单价：": the goods' 零售单价 or 批发单价,
// or typed ("自定义"), chosen while adding.
class CustomerReturnWindow : public GoodsDocumentWindow, public CustomerPickTarget {
    Q_OBJECT
public:
    CustomerReturnWindow();

    // CustomerPickTarget: always the form case, the customer shown by its identity text.
    bool customerPickFiltersList() const override { return false; }
    QString takePickedCustomer(const PickedCustomer& customer) override;
    void filterListByCustomer(const PickedCustomer& customer) override;

protected:
    void openGoodsPicker() override;
    void openPartnerPicker() override;
    void openCategoryDialog() override;
};
