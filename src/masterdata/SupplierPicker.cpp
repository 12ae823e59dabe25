/*
 * Lets the user find a supplier and hands the choice to the window that asked for it. Selecting a
 * row looks up its record and keeps the payable in a global; choosing then joins that payable to
 * the row's texts, so selection has to come before the choice.
 */
#include "masterdata/SupplierPicker.h"

#include "forms/PickerTargets.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "store/Tables.h"

#include <QPushButton>

namespace suppliers = tables::suppliers;

// Held apart from the row because the payable is not among the list fields.
QString pickedSupplierPayable;

const QStringList SupplierPicker::supplierOpenerOrder = {windowName::purchase, windowName::supplierReturn,
                                                         windowName::supplierPayment};

SupplierPicker::SupplierPicker(QWidget* parent)
    : Picker({windowName::supplierPicker, QStringLiteral("供货商列表"), suppliers::table, suppliers::code,
              {"供货商编码", "供货商名称", "联系人", "电话"}, QStringLiteral("按钮3")},
             parent)
{
    setSearchModes({
        {QStringLiteral("显示全部"), ModeKind::ShowAll, [this] { loadSupplierPicker(); }},
        {QStringLiteral("查找名称"), ModeKind::Typed, [this] { loadSupplierPickerByName(); }},
        {QStringLiteral("查找联系人"), ModeKind::Typed, [this] { loadSupplierPickerByContact(); }},
    });
    // chooseSupplier() reads code, name and contact by position, 0 to 2, so these three must stay
    // first and in this order.
    setListFields({suppliers::code, suppliers::supplierName, suppliers::contact, suppliers::phone});
    connect(this, &Picker::itemSelected, this, &SupplierPicker::onSupplierPickerItemSelected);
    connect(chooseButton(), &QPushButton::clicked, this, &SupplierPicker::chooseSupplier);
    initSupplierPicker();
}

void SupplierPicker::initSupplierPicker()
{
    if (openPickerTable())
        loadSupplierPicker();
}

void SupplierPicker::loadSupplierPicker() { loadList(RowFilter()); }

void SupplierPicker::loadSupplierPickerByName() { loadList(RowFilter().contains(suppliers::supplierName, filterText())); }

void SupplierPicker::loadSupplierPickerByContact() { loadList(RowFilter().contains(suppliers::contact, filterText())); }

void SupplierPicker::onSupplierPickerItemSelected()
{
    if (findSelectedRecord())
        readPickedSupplierPayable();
}

void SupplierPicker::readPickedSupplierPayable() { pickedSupplierPayable = records().readText(suppliers::payable); }

void SupplierPicker::chooseSupplier()
{
    QStringList row;
    auto* target = windowToServe<SupplierPickTarget>(supplierOpenerOrder, QStringLiteral("请选择供货商"), row);
    // With no window to serve, the picker stays open and nothing is handed over.
    if (!target)
        return;
    const PickedSupplier supplier{row.at(0), row.at(1), row.at(2), pickedSupplierPayable};
    // The target decides the use: its list is filtered by the supplier, or its form takes the
    // supplier over.
    if (target->supplierPickFiltersList())
        target->filterListBySupplier(supplier);
    else
        target->takePickedSupplier(supplier);
    accept();
}

void openSupplierPicker(QWidget* parent)
{
    // The picker lives on the stack, so openModal() must not return before it is closed.
    SupplierPicker picker(parent);
    services::openModal(&picker);
}
