#pragma once
#include "forms/DocumentWindow.h"

// The supplier of the payment in the form, the sequence of the last code "增加" made and the day
// a date range listed last; kept for the whole run.
extern QString paymentSupplierCode;
extern QString nextPaymentNumber;
extern double paymentFilterDay;

// "增加付款": the money the shop pays out (增加付款表), every payment listed. A "供货商付款" pays
// a supplier chosen in the supplier picker and lowers its payable by the amount paid and the
// rebate ("折扣：", stored as 回扣); "其他付款" pays a payee typed in. Every payment lowers the cash
// total by the amount paid and adds the rebate to the rebate total.
class SupplierPaymentWindow : public MoneyDocumentWindow, public SupplierPickTarget {
    Q_OBJECT
public:
    SupplierPaymentWindow();

    // SupplierPickTarget: the form while the supplier button shows, else the list's filter.
    bool supplierPickFiltersList() const override;
    void takePickedSupplier(const PickedSupplier& supplier) override;
    // loadPaymentListBySupplier: the payments to that name, whoever they were made to.
    void filterListBySupplier(const PickedSupplier& supplier) override;

protected:
    ledger::Result add(const ledger::MoneyDocumentEntry& entry, ledger::StoredDocument* stored) override;
    ledger::Result modify(qint64 id, const ledger::MoneyDocumentEntry& entry) override;
    ledger::Result remove(qint64 id) override;
    bool checkForm() override;

private slots:
    void forgetSupplierOfOtherItem();
};
