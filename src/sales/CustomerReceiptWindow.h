#pragma once
#include "forms/DocumentWindow.h"

// The customer of the receipt in the form, the sequence of the last code "增加" made and the day
// a date range listed last; kept for the whole run.
extern QString receiptCustomerCode;
extern QString nextReceiptNumber;
extern double receiptFilterDay;

// "增加收款": the money the shop receives (增加收款表), every receipt listed, the settlements'
// included. A "客户收款" is paid by a customer chosen in the customer picker and lowers its
// receivable by the amount received and the discount; "其他收款" is paid by someone typed in.
// Every receipt raises the cash total by the amount received and the discount total by the
// discount. The note shows a receipt's 备注 with its 欠款金额 after it, and keeps the stored one
// through a modify.
class CustomerReceiptWindow : public MoneyDocumentWindow, public CustomerPickTarget {
    Q_OBJECT
public:
    CustomerReceiptWindow();

    // CustomerPickTarget: the form while the customer button shows, else the list's filter; a
    // customer is shown and stored by its identity text.
    bool customerPickFiltersList() const override;
    QString takePickedCustomer(const PickedCustomer& customer) override;
    // loadReceiptListByCustomer: the receipts whose 客户名称 is that identity text.
    void filterListByCustomer(const PickedCustomer& customer) override;

protected:
    ledger::Result add(const ledger::MoneyDocumentEntry& entry, ledger::StoredDocument* stored) override;
    ledger::Result modify(qint64 id, const ledger::MoneyDocumentEntry& entry) override;
    ledger::Result remove(qint64 id) override;
    void showDocument(const StoreTable& record) override;
    void modeChanged(bool editing, bool modifying) override;
    qint64 modifiedId() const override;
    void showRecordToModify(int row) override;
    void listAfterDelete() override;
};
