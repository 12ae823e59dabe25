#pragma once
#include "forms/DocumentWindow.h"

// The goods, the supplier and the day a date range listed last, of the purchase window; kept for
// the whole run.
extern QString purchaseGoodsCode;
extern QString purchaseSupplierCode;
extern double purchaseFilterDay;

// "进货入库": goods received from suppliers (进货入库表), today's by default. A receipt adds its
// quantity to the goods' stock and its amount to the supplier's payable.
class PurchaseWindow : public GoodsDocumentWindow, public GoodsPickTarget, public SupplierPickTarget {
    Q_OBJECT
public:
    PurchaseWindow();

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
};
