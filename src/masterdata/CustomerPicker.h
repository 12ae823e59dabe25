#pragma once
#include "forms/Picker.h"

// The account of the customer last selected in the customer picker, read from 客户资料表 when the
// selection moved to it, kept for the whole run: 应收款 alone (without 初始应收款) and 可否欠账.
extern QString pickedCustomerReceivable;
extern bool pickedCustomerNoCredit;

// "客户列表": a customer of 客户资料表, passed to the sales counter, customer returns or customer
// receipts (CustomerPickTarget), the one that opened it, else the first loaded of them: into its
// form, or as its list filter.
// "选中" without a row: "请选择客户".
class CustomerPicker : public CategoryPicker {
    Q_OBJECT
public:
    explicit CustomerPicker(QWidget* parent = nullptr);

    static const QStringList customerOpenerOrder;

    void loadCustomerPicker();
    void loadCustomerPickerByName();
    void loadCustomerPickerByContact();

public slots:
    void onCustomerPickerItemSelected();
    void chooseCustomer();

private:
    void initCustomerPicker();
    void readPickedCustomerAccount();
};

// Opens the customer picker modal; the customer buttons and filters call it.
void openCustomerPicker(QWidget* parent);
