#pragma once
#include "forms/RecordListWindow.h"

// 仓库资料表, one row per goods item with its stock: listed, searched and printed, never changed.
class StockWindow : public RecordListWindow {
    Q_OBJECT
public:
    StockWindow();

protected:
    void openCategoryDialog() override;
};
