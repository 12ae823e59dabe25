#pragma once
#include "ledger/SupplierPayments.h"
#include "masterdata/DocumentWindow.h"

class BoxOverList;
class QLabel;
class QLineEdit;
class QToolButton;

// The supplier of the payment in the form, the sequence of the last code "增加" made and the day
// a date range listed last; kept for the whole run.
extern QString paymentSupplierCode;
extern QString nextPaymentNumber;
extern double paymentFilterDay;

// "增加付款": the money the shop pays out (增加付款表), every payment listed. A "供货商付款" pays
// a supplier chosen in the supplier picker and lowers its payable by the amount paid and the
// rebate ("折扣：", stored as 回扣); "其他付款" pays a payee typed in. Every payment lowers the cash
// total by the amount paid and adds the rebate to the rebate total.
class SupplierPaymentWindow : public DocumentWindow, public SupplierPickTarget {
    Q_OBJECT
public:
    SupplierPaymentWindow();

    // SupplierPickTarget: the form while the supplier button shows, else the list's filter.
    bool supplierPickFiltersList() const override;
    void takePickedSupplier(const PickedSupplier& supplier) override;
    void filterListBySupplier(const PickedSupplier& supplier) override;

public slots:
    void choosePaymentItem();
    void applyPaymentDiscount();
    void openSupplierPickerForPayment();

protected:
    bool checkForm() override;
    void showDocument(const StoreTable& record) override;
    ledger::Result postNew(const DocumentCode& code, ledger::StoredDocument* stored) override;
    ledger::Result postChanged(qint64 id) override;
    ledger::Result postRemoved(qint64 id) override;
    void codeMade(const DocumentCode& code) override;
    void modeChanged(bool editing, bool modifying) override;
    void chooseOtherSearchMode(const SearchMode& mode) override;

private:
    ledger::MoneyDocumentEntry entry() const;
    bool toSupplier() const;

    BoxOverList* item;       // 编辑框1 over 组合框2
    QLineEdit* payee;        // 编辑框2
    QLabel* payeeCaption;    // 标签2
    QToolButton* supplierButton;  // 超级按钮8
    QLineEdit* code;         // 编辑框3
    QLineEdit* contact;      // 编辑框4
    QLineEdit* payable;      // 编辑框5
    QLineEdit* paid;         // 编辑框6
    QLineEdit* rebate;       // 编辑框8
};
