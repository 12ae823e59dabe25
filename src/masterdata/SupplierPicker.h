#pragma once
#include "forms/Picker.h"

// 应付款 of the supplier last selected in the supplier picker, alone (without 初始应付款), read
// from 供货商资料表 when the selection moved to it, kept for the whole run.
extern QString pickedSupplierPayable;

// "供货商列表": a supplier of 供货商资料表, passed to purchases, supplier returns or supplier
// payments (SupplierPickTarget), the one that opened it, else the first loaded of them: into its
// form, or as the payments' list filter. "选中" without a row: "请选择供货商".
class SupplierPicker : public Picker {
    Q_OBJECT
public:
    explicit SupplierPicker(QWidget* parent = nullptr);

    static const QStringList supplierOpenerOrder;

    void loadSupplierPicker();
    void loadSupplierPickerByName();
    void loadSupplierPickerByContact();

public slots:
    void onSupplierPickerItemSelected();
    void chooseSupplier();

private:
    void initSupplierPicker();
    void readPickedSupplierPayable();
};

// Opens the supplier picker modal; the supplier buttons and the payments' filter call it.
void openSupplierPicker(QWidget* parent);
