#pragma once
#include "ledger/SupplierGoods.h"
#include "masterdata/DocumentWindow.h"

class QLineEdit;
class QToolButton;

// Purchase receipts and supplier returns: the same form of one goods item from one supplier,
// a price times a quantity giving the amount, the same lists (today's by default) and searches.
// The members state their names, texts and postings in a Goods description.
//
// The Parts' routines, where the two windows share them: computeAmount is
// computePurchaseAmount and onPurchasePriceChanged (computeSupplierReturnAmount,
// onSupplierReturnPriceChanged); openGoodsPicker and openSupplierPicker are
// openGoodsPickerFor... and openSupplierPickerFor...; the note popup is the document layer's.
class SupplierGoodsWindow : public DocumentWindow, public GoodsPickTarget, public SupplierPickTarget {
    Q_OBJECT
public:
    struct Goods {
        QString className;  // "PurchaseWindow"
        QString title;      // "进货入库"
        QString table;      // 进货入库表
        QString codePrefix; // "JH"
        QString priceField;   // 进货单价, 退货单价
        QString amountField;  // 应付款, 应退款
        QString continueQuestion;   // asked after an add
        QString deleteQuestionEnd;  // "’的进货入库信息吗？"
        QString dateBoxName, modeBoxName, noteBoxName;
        QString codeCaption;      // "入库编码："
        QString priceCaption;     // "进货单价："
        QString quantityCaption;  // "进货数量："
        QString amountCaption;    // "应付款："
        QString goodsButtonText, supplierButtonText;
        bool modeFlagLabel;         // the flag is 标签9
        bool searchWhileModifying;  // the search-mode list stays enabled in modify mode
        bool deleteKeepsNote;
        QString* goodsCode;     // purchaseGoodsCode, supplierReturnGoodsCode
        QString* supplierCode;  // purchaseSupplierCode, supplierReturnSupplierCode
        double* filterDay;      // purchaseFilterDay, supplierReturnFilterDay
        ledger::Result (*add)(const ledger::GoodsDocumentEntry&, ledger::StoredDocument*);
        ledger::Result (*modify)(qint64, const ledger::GoodsDocumentEntry&);
        ledger::Result (*remove)(qint64);
    };

    explicit SupplierGoodsWindow(Goods goods);

    // GoodsPickTarget
    QString goodsPriceKind() const override;
    GoodsBoxes goodsBoxes() override;
    // SupplierPickTarget: always the form case.
    bool supplierPickFiltersList() const override { return false; }
    void takePickedSupplier(const PickedSupplier& supplier) override;
    void filterListBySupplier(const PickedSupplier& supplier) override;

public slots:
    void computeAmount();
    void openGoodsPicker();
    void openSupplierPicker();

protected:
    QLineEdit* priceBox() const { return price; }
    // Creation, once the form is built: the list, and the focus on the quantity.
    void initGoodsDocument();

    bool checkForm() override;
    void showDocument(const StoreTable& record) override;
    ledger::Result postNew(const DocumentCode& code, ledger::StoredDocument* stored) override;
    ledger::Result postChanged(qint64 id) override;
    ledger::Result postRemoved(qint64 id) override;
    void modeChanged(bool editing, bool modifying) override;

private:
    ledger::GoodsDocumentEntry entry() const;

    Goods goods;
    QLineEdit* code;         // 编辑框1
    QLineEdit* goodsName;    // 编辑框2
    QLineEdit* model;        // 编辑框3
    QLineEdit* unit;         // 编辑框4
    QLineEdit* price;        // 编辑框5
    QLineEdit* quantity;     // 编辑框6
    QLineEdit* amount;       // 编辑框7
    QLineEdit* supplier;     // 编辑框8
    QLineEdit* category;     // 编辑框9
    QToolButton* goodsButton;     // 超级按钮8
    QToolButton* supplierButton;  // 超级按钮9
    int typedQuantity = 0;
};
