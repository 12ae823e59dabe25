#pragma once
#include "forms/Picker.h"
#include "forms/PickerTargets.h"

// The price kind of the goods picker's list, from the window it serves when it opens: "进货",
// "零售", "批发", or the customer return's price source as it reads ("自定义" lists no price).
extern QString priceKind;

// "商品列表": a goods item of 商品资料表 with the unit price of the served window's price kind,
// passed into that window's goods boxes (GoodsPickTarget): purchases, supplier returns, the sales
// counter, customer returns; the one that opened it, else the first loaded of them. "选中"
// without a row: "请选择商品".
class GoodsPicker : public CategoryPicker {
    Q_OBJECT
public:
    explicit GoodsPicker(QWidget* parent = nullptr);

    static const QStringList goodsOpenerOrder;

    void loadGoodsPicker();
    void loadGoodsPickerByCode();
    void loadGoodsPickerByName();

public slots:
    void chooseGoods();

private:
    void initGoodsPicker();
};

// Opens the goods picker modal; the goods buttons call it.
void openGoodsPicker(QWidget* parent);
