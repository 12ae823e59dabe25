#pragma once
#include "forms/DocumentForm.h"
#include "forms/FormChecks.h"
#include "forms/PickerTargets.h"
#include "forms/RecordListWindow.h"
#include "ledger/Documents.h"
#include "store/StoreTable.h"

class BoxOverList;
class QLineEdit;
class QToolButton;

// The form of a goods document (purchase receipts, returns to suppliers, customer returns): one
// goods item from or to one partner (a supplier, a customer), a price times a quantity giving the
// amount, and for returns a price source ("退货单价："). The goods button (超级按钮8) and the
// partner button (超级按钮9) show while adding; they open the pickers through the hooks that the
// window fills.
class GoodsDocumentForm : public DocumentForm {
    Q_OBJECT
public:
    using Entry = ledger::GoodsDocumentEntry;

    // A goods document window as it differs from the others: its kind (its table, its fields, its
    // code prefix and the names its messages use), its list, texts and names, and the globals it
    // keeps for the whole run.
    struct Document {
        QString className;  // "PurchaseWindow"
        QString title;      // "进货入库"
        const ledger::GoodsDocumentKind& kind;  // ledger::purchase(), ...; its partner name is the
                                                // list's last column
        QString continueQuestion;   // asked after an add
        QString deleteQuestionEnd;  // "’的进货入库信息吗？"
        QString formCaption = {}, listCaption = {};  // "进货详细资料", "进货列表"
        QString nameSearch = {};     // the search mode over 商品名称: "名称查找"
        QString dateCaption = {};    // "日期："
        QString modeFlagName = {};   // "标签9"; none: the flag is a text the window keeps
        QString dateBoxName, modeBoxName, noteBoxName;
        QString codeCaption;      // "入库编码："
        QString priceCaption;     // "进货单价："
        QString quantityCaption;  // "进货数量："
        QString amountCaption;    // "应付款："
        QString partnerCaption = {};   // "供货商名称："
        QString noPartner = {};        // the refusal of an empty partner box: "请选择供货商"
        QString goodsButtonText, partnerButtonText;
        QStringList priceSources = {};  // the items of the price source; none: no price source
        QString priceSourceBoxName = {};  // the box over the price source's list 组合框2
        QString* goodsCode;    // purchaseGoodsCode, supplierReturnGoodsCode, customerReturnGoodsCode
        QString* partnerCode;  // purchaseSupplierCode, ..., customerReturnCustomerCode
        double* filterDay;     // purchaseFilterDay, ...
    };
    // The window's list: today's, its columns, its searches and texts.
    static RecordListWindow::Member listOf(const Document& document);

    explicit GoodsDocumentForm(const Document& document);

    // Opens the goods picker.
    std::function<void()> openGoodsPicker;

    // The boxes that may not be empty, in form order: the goods name, the partner, the boxes the
    // window requires as well, the quantity; then the price an amount not below 0 and the quantity
    // a whole number in 32 bits.
    bool check(QWidget* parent, const QList<RequiredBox>& alsoRequired = {});
    // The amount ends as stored, though the price and the quantity recompute it on the way.
    void show(const StoreTable& record);
    Entry entry() const;
    const QString& partnerNameField() const { return document.kind.partnerName; }
    QWidget* openingFocus() const;

    // The goods picker's boxes (GoodsPickTarget).
    GoodsPickTarget::GoodsBoxes goodsBoxes();
    // The partner chosen in its picker: its code into the window's global, its text into its box.
    void takePartner(const QString& code, const QString& text);
    QLineEdit* priceBox() const { return price; }
    // The price source over 组合框2; null without one.
    BoxOverList* priceSourceBox() const { return priceSource; }

    // The picker buttons while adding; the price source chosen while adding.
    void showMode(bool editing, bool modifying) override;

public slots:
    // The amount the books make of the price and quantity boxes (ledger::goodsAmountText).
    void computeAmount();
    void choosePriceSource();

private:
    void readGoodsPrice();

    Document document;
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
