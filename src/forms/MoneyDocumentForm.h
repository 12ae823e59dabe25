#pragma once
#include "forms/DocumentForm.h"
#include "forms/RecordListWindow.h"
#include "ledger/Documents.h"

class BoxOverList;
class QLabel;
class QLineEdit;
class QToolButton;

// The form of a money document (supplier payments, customer receipts). A document of the partner
// item ("供货商付款", "客户收款") names a partner chosen in the partner's picker, which fills the
// name, the contact and the balance ("应付款：", "应收款："); one of the other item ("其他付款",
// "其他收款") names a payee or payer typed in. A discount fixes the amount at the balance less the
// discount; without one the amount is typed, in browse mode too once a write of the discount
// (showing a document, emptying the form) left it empty. The partner button (超级按钮8) shows while
// a partner document is added: the picker then fills the form, and otherwise (the list's filter)
// narrows the list to that partner's documents. The button and "修改" empty the search boxes.
class MoneyDocumentForm : public DocumentForm {
    Q_OBJECT
public:
    using Entry = ledger::MoneyDocumentEntry;

    // A money document window as it differs from the other: its kind (its table, its fields and
    // items, its code prefix and the names its messages use; the box "折扣：" shows its discount),
    // its texts and the globals it keeps for the whole run.
    struct Document {
        QString className;   // "SupplierPaymentWindow"
        QString title;       // "增加付款"
        const ledger::MoneyDocumentKind& kind;  // ledger::supplierPayment(), ledger::customerReceipt()
        QString itemCaption;     // "付款项目："
        QString partnerCaption;  // "供货商名称："
        QString balanceCaption;  // "应付款："
        QString amountCaption;   // "实付款："
        QString partnerSearch;   // the search mode that opens the partner's picker: "供货商名称"
        QString formCaption, listCaption;  // "付款详细", "付款列表"
        QString continueQuestion;   // asked after an add
        QString deleteQuestionEnd;  // "’的付款信息吗？"
        QString partnerButtonText;
        QString dateCaption = QStringLiteral("日期：");
        QString noteBoxName = QStringLiteral("编辑框7");
        QString* partnerCode;  // paymentSupplierCode, receiptCustomerCode
        QString* nextNumber;   // nextPaymentNumber, nextReceiptNumber
        double* filterDay;     // paymentFilterDay, receiptFilterDay
    };
    // The window's list: every document, its columns, its searches and texts.
    static RecordListWindow::Member listOf(const Document& document);

    explicit MoneyDocumentForm(const Document& document);

    bool ofPartner() const;
    // The partner picker's form case: while the partner button shows.
    bool partnerPickFiltersList() const;
    // The partner chosen for the form: its code, the text of its name box and its contact.
    void takePartner(const QString& code, const QString& name, const QString& contact);
    void showBalance(const QString& text);
    // Every write of the discount runs its rule, one that leaves the text as it was too.
    void writeDiscount(const QString& text);

    // The empty boxes, then the amounts not below 0 (an amount that a discount made negative
    // included). The discount comes first: the amount is made from it, and a discount that is no
    // number is named as such.
    bool check(QWidget* parent) { return requiredFilled(parent) && amountsValid(parent); }
    bool requiredFilled(QWidget* parent) const;
    bool amountsValid(QWidget* parent) const;
    // The amount ends as stored.
    void show(const StoreTable& record);
    Entry entry() const;
    const QString& partnerNameField() const { return document.kind.partnerName; }
    QWidget* openingFocus() const { return nullptr; }

    // The discount typed only while editing, and the amount where no discount fixes it; "修改"
    // empties the search boxes.
    void showMode(bool editing, bool modifying) override;
    // Also the window's global of the number.
    void showCodeNumber(const QString& number) override;
    // The discount emptied too, which opens the amount.
    void clearAfterDelete() override;

signals:
    // The item was chosen and the form follows it.
    void itemChosen();

public slots:
    void chooseItem();
    void applyDiscount();
    void openPartnerPickerForForm();

private:
    void lockAmount();

    Document document;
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
