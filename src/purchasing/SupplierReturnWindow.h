#pragma once
#include "forms/DocumentWindow.h"

// The goods, the supplier and the day a date range listed last, of the supplier-return window;
// kept for the whole run.
extern QString supplierReturnGoodsCode;
extern QString supplierReturnSupplierCode;
extern double supplierReturnFilterDay;

// "退货": goods sent back to their suppliers (退货表), today's by default. A return takes its
// quantity off the goods' stock and its amount off the supplier's payable. Its unit price comes
// from the price source "退货单价：": the goods' 进货单价, or typed ("自定义").
class SupplierReturnWindow : public GoodsDocumentWindow, public GoodsPickTarget, public SupplierPickTarget {
    Q_OBJECT
public:
    SupplierReturnWindow();

    // GoodsPickTarget: the goods at their 进货单价.
    QString goodsPriceKind() const override;
    GoodsBoxes goodsBoxes() override;
    // SupplierPickTarget: into the form.
    void takePickedSupplier(const PickedSupplier& supplier) override;

protected:
    ledger::Result add(const ledger::GoodsDocumentEntry& entry, ledger::StoredDocument* stored) override;
    ledger::Result modify(qint64 id, const ledger::GoodsDocumentEntry& entry) override;
    ledger::Result remove(qint64 id) override;
    void openCategoryDialog() override;
    void modeChanged(bool editing, bool modifying) override;
    void clearNoteAfterDelete() override;
};
