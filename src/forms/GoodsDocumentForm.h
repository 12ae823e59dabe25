#pragma once
#include "forms/DocumentWindow.h"
#include "ledger/Documents.h"
#include "store/StoreTable.h"

class BoxOverList;
class QLineEdit;
class QToolButton;

// Goods documents: purchase receipts, returns to suppliers and customer returns. The same form of
// one goods item from or to one partner (a supplier, a customer), a price times a quantity giving
// the amount, the same lists (today's by default) and searches, and for returns a price source.
// The members state their names, texts, partner and postings in a Goods description, and take
// the partner that their picker chooses (takePartner).
//
// The windows' routines, where they share them: computeAmount is computePurchaseAmount and
// onPurchasePriceChanged (computeSupplierReturnAmount, ..., onCustomerReturnPriceChanged);
// openGoodsPicker and openPartnerPicker are openGoodsPickerFor... and openSupplierPickerFor...
// or openCustomerPickerFor...; choosePriceSource and readGoodsPrice are
// chooseSupplierReturnPriceSource and readSupplierReturnGoodsPrice (and the customer return's);
// the note popup is the document layer's.
class GoodsDocumentWindow : public DocumentWindow, public GoodsPickTarget {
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
        QString formCaption = {}, listCaption = {};  // "进货详细资料", "进货列表"
        QString nameSearch = {};    // the search mode over 商品名称: "名称查找"
        QString dateCaption = {};   // "日期："
        QString dateBoxName, modeBoxName, noteBoxName;
        QString codeCaption;      // "入库编码："
        QString priceCaption;     // "进货单价："
        QString quantityCaption;  // "进货数量："
        QString amountCaption;    // "应付款："
        QString priceName;        // the price in messages: "进货单价"
        QString emptyPrice = {};  // the refusal of an empty price; none: an empty price counts 0
        QString goodsButtonText, partnerButtonText;
        QString partnerCaption = {};    // "供货商名称：": the box, and without "：" its field and column
        QString partnerCodeField = {};  // 供货商编码, 客户编码
        QString noPartner = {};         // the refusal of an empty partner box: "请选择供货商"
        QStringList priceSources = {};  // the items of the price source "退货单价："; none: no price source
        QString priceSourceBoxName = {};       // the box over the price source's list 组合框2
        bool priceSourceWhileModifying = false; // the price source can be chosen in modify mode too
        QString pickedPriceKind = {};  // the goods picker's price kind; empty: the price source's text
        bool modeFlagLabel;         // the flag is 标签9
        bool searchWhileModifying;  // the search-mode list stays enabled in modify mode
        bool deleteKeepsNote;
        QString* goodsCode;    // purchaseGoodsCode, supplierReturnGoodsCode, customerReturnGoodsCode
        QString* partnerCode;  // purchaseSupplierCode, ..., customerReturnCustomerCode
        double* filterDay;     // purchaseFilterDay, ...
        ledger::Result (*add)(const ledger::GoodsDocumentEntry&, ledger::StoredDocument*);
        ledger::Result (*modify)(qint64, const ledger::GoodsDocumentEntry&);
        ledger::Result (*remove)(qint64);
    };

    explicit GoodsDocumentWindow(Goods goods);

    // GoodsPickTarget
    QString goodsPriceKind() const override;
    GoodsBoxes goodsBoxes() override;

public slots:
    void computeAmount();
    void choosePriceSource();

protected:
    // The pickers of the goods and partner buttons, which the member opens.
    virtual void openGoodsPicker() = 0;
    virtual void openPartnerPicker() = 0;
    // Creation, once the member is built: the list, the goods table of the price source, and the
    // focus on the quantity.
    void initGoodsDocument();
    // The partner chosen in the picker: its code into the member's global, text into its box.
    void takePartner(const QString& code, const QString& text);

    bool checkForm() override;
    void showDocument(const StoreTable& record) override;
    ledger::Result postNew(const DocumentCode& code, ledger::StoredDocument* stored) override;
    ledger::Result postChanged(qint64 id) override;
    ledger::Result postRemoved(qint64 id) override;
    void modeChanged(bool editing, bool modifying) override;

private:
    ledger::GoodsDocumentEntry entry() const;
    void readGoodsPrice();

    Goods goods;
    QLineEdit* code;         // 编辑框1
    QLineEdit* goodsName;    // 编辑框2
    QLineEdit* model;        // 编辑框3
    QLineEdit* unit;         // 编辑框4
    QLineEdit* price;        // 编辑框5
    QLineEdit* quantity;     // 编辑框6
    QLineEdit* amount;       // 编辑框7
    QLineEdit* partner;      // 编辑框8
    QLineEdit* category;     // 编辑框9
    QToolButton* goodsButton;    // 超级按钮8
    QToolButton* partnerButton;  // 超级按钮9
    BoxOverList* priceSource = nullptr;  // over 组合框2
    StoreTable goodsTable;   // 商品资料表, for the price source
    int typedQuantity = 0;
};
