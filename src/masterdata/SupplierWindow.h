#pragma once
#include "masterdata/PartnerWindow.h"

// 供货商资料表: the suppliers with their payable (应付款 with the opening 初始应付款).
class SupplierWindow : public PartnerWindow {
    Q_OBJECT
public:
    SupplierWindow();
};
