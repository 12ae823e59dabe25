#pragma once
#include "forms/DocumentWindow.h"

// The goods, the customer and the day a date range listed last, of the customer-return window;
// kept for the whole run.
extern QString customerReturnGoodsCode;
extern QString customerReturnCustomerCode;
extern double customerReturnFilterDay;

// "客户退货": goods that customers bring back (客户退货表), today's by default. A return adds its
// quantity to the goods' stock and pays its refund out of the cash; the customer's receivable
// stays. Its unit price comes from the price source "退货单价：": the goods' 零售单价 or 批发单价,
// or typed ("自定义"), chosen while adding.
class CustomerReturnWindow : public GoodsDocumentWindow, public GoodsPickTarget, public CustomerPickTarget {
    Q_OBJECT
public:
    CustomerReturnWindow();

    // GoodsPickTarget: the goods at the price of the price source.
    QString goodsPriceKind() const override;
    GoodsBoxes goodsBoxes() override;
    // CustomerPickTarget: into the form, the customer shown by its identity text.
    QString takePickedCustomer(const PickedCustomer& customer) override;

protected:
    ledger::Result add(const ledger::GoodsDocumentEntry& entry, ledger::StoredDocument* stored) override;
    ledger::Result modify(qint64 id, const ledger::GoodsDocumentEntry& entry) override;
    ledger::Result remove(qint64 id) override;
    bool checkForm() override;
    void openCategoryDialog() override;
    void modeChanged(bool editing, bool modifying) override;
};
