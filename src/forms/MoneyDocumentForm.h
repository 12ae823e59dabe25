#pragma once
#include "forms/DocumentWindow.h"
#include "ledger/Documents.h"

class BoxOverList;
class QLabel;
class QLineEdit;
class QToolButton;

// Money documents: supplier payments and customer receipts, every one listed. A document of the
// partner item ("供货商付款", "客户收款") names a partner chosen in the partner picker, which
// fills the name, the contact and the balance ("应付款：", "应收款："); one of the other item
// ("其他付款", "其他收款") names a payee or payer typed in. A discount fixes the amount at the
// balance less the discount; without one the amount is typed, in browse mode too once a write
// of the discount (showing a document, emptying the form) left it empty. The partner button
// shows while a partner document is entered: the picker then fills the form, and otherwise
// (its list filter) narrows the list to that partner's name. The members state their names,
// texts and postings in a Money description, and pass what their picker chose to takePartner or
// filterListByPartner.
//
// The windows' routines, where they share them: chooseItem is choosePaymentItem
// (chooseReceiptItem), applyDiscount applyPaymentDiscount (applyReceiptDiscount),
// openPartnerPickerForForm openSupplierPickerForPayment (openCustomerPickerForReceipt).
class MoneyDocumentWindow : public DocumentWindow {
    Q_OBJECT
public:
    struct Money {
        QString className;   // "SupplierPaymentWindow"
        QString title;       // "增加付款"
        QString table;       // 增加付款表
        QString codePrefix;  // "FK"
        QString itemCaption;     // "付款项目：": the box, and without "：" its field and column
        QStringList items;       // the partner item, then the other item
        QString partnerCaption;  // "供货商名称：", likewise
        QString partnerCodeField;  // 供货商编码, 客户编码
        QString balanceCaption;  // "应付款：", likewise
        QString amountCaption;   // "实付款：", likewise
        QString discountField;   // 回扣, 折扣: the field of the box "折扣："
        QString partnerSearch;   // the search mode that opens the partner picker: "供货商名称"
        QString formCaption, listCaption;  // "付款详细", "付款列表"
        QString continueQuestion;   // asked after an add
        QString deleteQuestionEnd;  // "’的付款信息吗？"
        QString partnerButtonText;
        QString dateCaption = QStringLiteral("日期：");
        QString noPartner = {};  // refused when a partner document names no partner; none: the posting ties it
        bool otherItemForgetsPartner = false;     // choosing the other item empties the partner's code
        bool pickedBalanceWhileModifying = true;  // the picker writes the balance in modify mode too
        bool pickedBalanceFollowsDiscount = false;  // a discount fixes the amount after a picked balance
        bool shownAmountFollowsDiscount = false;  // a shown document's amount follows its discount
        QString noteShownWith = {};               // the field shown after 备注 in the note box
        bool noteReadOnlyWhileModifying = false;
        DocumentWindow::ModifyRewrites modifyRewrites = DocumentWindow::ModifyRewrites::Shown;
        bool modifyShowsAgain = false;
        bool cursorStaysAfterDelete = false;
        QString* partnerCode;  // paymentSupplierCode, receiptCustomerCode
        QString* nextNumber;   // nextPaymentNumber, nextReceiptNumber
        double* filterDay;     // paymentFilterDay, receiptFilterDay
        void (*openPartnerPicker)(QWidget* parent);
        ledger::Result (*add)(const ledger::MoneyDocumentEntry&, ledger::StoredDocument*);
        ledger::Result (*modify)(qint64, const ledger::MoneyDocumentEntry&);
        ledger::Result (*remove)(qint64);
    };

    explicit MoneyDocumentWindow(Money money);

public slots:
    void chooseItem();
    void applyDiscount();
    void openPartnerPickerForForm();

protected:
    // The partner picker's form case: while the partner button shows.
    bool partnerPickFiltersList() const;
    // The partner chosen for the form: its code, the text of its name box, its contact and its
    // balance (kept while modifying where the member says so).
    void takePartner(const QString& code, const QString& name, const QString& contact, const QString& balance);
    // The filter case: the list narrowed to the documents whose name is text.
    void filterListByPartner(const QString& text);

    bool checkForm() override;
    void showDocument(const StoreTable& record) override;
    void clearFormAfterDelete() override;
    ledger::Result postNew(const DocumentCode& code, ledger::StoredDocument* stored) override;
    ledger::Result postChanged(qint64 id) override;
    ledger::Result postRemoved(qint64 id) override;
    void codeMade(const DocumentCode& code) override;
    void modeChanged(bool editing, bool modifying) override;
    void chooseOtherSearchMode(const SearchGroup::Mode& mode) override;

private:
    ledger::MoneyDocumentEntry entry() const;
    bool ofPartner() const;
    void lockAmount();
    void writeDiscount(const QString& text);

    Money money;
    BoxOverList* item;          // 编辑框1 over 组合框2
    QLineEdit* name;            // 编辑框2
    QLabel* nameCaption;        // 标签2
    QToolButton* partnerButton; // 超级按钮8
    QLineEdit* code;            // 编辑框3
    QLineEdit* contact;         // 编辑框4
    QLineEdit* balance;         // 编辑框5
    QLineEdit* amount;          // 编辑框6
    QLineEdit* discount;        // 编辑框8
};
