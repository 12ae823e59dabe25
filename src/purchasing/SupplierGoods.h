#pragma once
#include "forms/GoodsDocumentForm.h"
#include "ledger/SupplierGoods.h"

// Purchase receipts and supplier returns: goods documents of a supplier, chosen in the supplier
// picker (always into the form). The members state the rest of their Goods description; the
// supplier's part is stated here.
class SupplierGoodsWindow : public GoodsDocumentWindow, public SupplierPickTarget {
    Q_OBJECT
public:
    explicit SupplierGoodsWindow(Goods goods);

    // SupplierPickTarget: always the form case.
    bool supplierPickFiltersList() const override { return false; }
    void takePickedSupplier(const PickedSupplier& supplier) override;
    void filterListBySupplier(const PickedSupplier& supplier) override;

protected:
    void openGoodsPicker() override;
    void openPartnerPicker() override;
    void openCategoryDialog() override;
};
