/*
 * Lists the customers with search modes and hands the chosen one to the window being served. The
 * constructor sets modes, fields and signals, then loads the full list; the typed modes reload it
 * with a contains filter on name or contact. Selecting a row copies that customer's receivable and
 * credit flag into two globals, and the choice joins them to the row's texts, so the selection has
 * to be handled before the choice.
 */
#include "masterdata/CustomerPicker.h"

#include "forms/PickerTargets.h"
#include "masterdata/CategoryDialog.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "store/Tables.h"

#include <QPushButton>

namespace customers = tables::customers;

QString pickedCustomerReceivable;
bool pickedCustomerNoCredit = false;

const QStringList CustomerPicker::customerOpenerOrder = {windowName::sales, windowName::customerReturn,
                                                         windowName::customerReceipt};

CustomerPicker::CustomerPicker(QWidget* parent)
    : CategoryPicker({windowName::customerPicker, QStringLiteral("客户列表"), customers::table, customers::code,
                      {"编码", "客户名称", "类别", "联系人", "电话"}, QStringLiteral("按钮2")},
                     parent)
{
    setSearchModes({
        {QStringLiteral("显示全部客户"), ModeKind::ShowAll, [this] { loadCustomerPicker(); }},
        {QStringLiteral("查找客户类别"), ModeKind::Category,
         [this] { openCustomerCategoryDialog(this); }},
        {QStringLiteral("查找客户名称"), ModeKind::Typed, [this] { loadCustomerPickerByName(); }},
        {QStringLiteral("查找联系人"), ModeKind::Typed, [this] { loadCustomerPickerByContact(); }},
    });
    // chooseCustomer reads the row by position, 0 to 3: code, name, category, contact. The phone
    // in column 4 is shown but not passed on.
    setListFields({customers::code, customers::customerName, customers::category, customers::contact, customers::phone});
    connect(this, &Picker::itemSelected, this, &CustomerPicker::onCustomerPickerItemSelected);
    connect(chooseButton(), &QPushButton::clicked, this, &CustomerPicker::chooseCustomer);
    // Stays last, since the first load needs the list fields.
    initCustomerPicker();
}

void CustomerPicker::initCustomerPicker()
{
    if (openPickerTable())
        loadCustomerPicker();
}

void CustomerPicker::loadCustomerPicker() { loadList(RowFilter()); }

void CustomerPicker::loadCustomerPickerByName() { loadList(RowFilter().contains(customers::customerName, filterText())); }

void CustomerPicker::loadCustomerPickerByContact() { loadList(RowFilter().contains(customers::contact, filterText())); }

void CustomerPicker::onCustomerPickerItemSelected()
{
    // The account is read from the record the search has just reached, so a failed search must not
    // lead to a read.
    if (findSelectedRecord())
        readPickedCustomerAccount();
}

void CustomerPicker::readPickedCustomerAccount()
{
    pickedCustomerReceivable = records().readText(customers::receivable);
    // True means no credit: the customer window stores this field from its 不可欠账 button.
    pickedCustomerNoCredit = records().readLogical(customers::mayOwe);
}

void CustomerPicker::chooseCustomer()
{
    QStringList row;
    auto* target = windowToServe<CustomerPickTarget>(customerOpenerOrder, QStringLiteral("请选择客户"), row);
    if (!target)
        return;
    const PickedCustomer customer{row.at(0), row.at(1), row.at(2), row.at(3), pickedCustomerReceivable,
                                  pickedCustomerNoCredit};
    if (target->customerPickFiltersList()) {
        // Filtering a list cannot be refused. Filling a form can: the refusal text is shown and
        // the picker stays open for another choice.
        target->filterListByCustomer(customer);
    } else if (const QString refusal = target->takePickedCustomer(customer); !refusal.isEmpty()) {
        services::inform(this, refusal);
        return;
    }
    accept();
}

void openCustomerPicker(QWidget* parent)
{
    CustomerPicker picker(parent);
    services::openModal(&picker);
}
