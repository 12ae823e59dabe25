/*
 * Lists goods items with one unit price and writes the chosen one into the boxes of a goods
 * document window. On opening, the served window's price kind goes into a global, which decides
 * the price field in the last column; the loads by code or name then filter that list. A choice
 * copies the row into the window's boxes by position.
 */
#include "masterdata/GoodsPicker.h"

#include "masterdata/CategoryDialog.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "store/Tables.h"

#include <QLineEdit>
#include <QPushButton>

namespace goods = tables::goods;

QString priceKind;

const QStringList GoodsPicker::goodsOpenerOrder = {windowName::purchase, windowName::supplierReturn,
                                                   windowName::sales, windowName::customerReturn};

GoodsPicker::GoodsPicker(QWidget* parent)
    : CategoryPicker({windowName::goodsPicker, QStringLiteral("商品列表"), goods::table, goods::goodsCode,
                      {"商品编码", "商品名称", "类别", "规格型号", "单位", "单价"}, QStringLiteral("按钮2")},
                     parent)
{
    setSearchModes({
        {QStringLiteral("显示全部商品"), ModeKind::ShowAll, [this] { loadGoodsPicker(); }},
        {QStringLiteral("查找商品类别"), ModeKind::Category,
         [this] { openGoodsCategoryDialog(this); }},
        {QStringLiteral("查找商品编码"), ModeKind::Typed, [this] { loadGoodsPickerByCode(); }},
        {QStringLiteral("查找商品名称"), ModeKind::Typed, [this] { loadGoodsPickerByName(); }},
    });
    // The fields are set in initGoodsPicker, not here, because the last one depends on the served
    // window.
    connect(chooseButton(), &QPushButton::clicked, this, &GoodsPicker::chooseGoods);
    initGoodsPicker();
}

void GoodsPicker::initGoodsPicker()
{
    // With no served window, priceKind keeps the value it had.
    if (const auto* target = windowRegistry::servedWindowAs<GoodsPickTarget>(parentWidget(), goodsOpenerOrder))
        priceKind = target->goodsPriceKind();
    QStringList fields = {goods::goodsCode, goods::goodsName, goods::category, goods::model, goods::unit};
    // A kind without a price field, such as "自定义", leaves five fields under the six captions.
    if (const QString price = goodsPriceField(priceKind); !price.isEmpty())
        fields.append(price);
    // Has to come before the load, which reads these fields.
    setListFields(fields);
    if (openPickerTable())
        loadGoodsPicker();
}

void GoodsPicker::loadGoodsPicker() { loadList(RowFilter()); }

void GoodsPicker::loadGoodsPickerByCode() { loadList(RowFilter().contains(goods::goodsCode, filterText())); }

void GoodsPicker::loadGoodsPickerByName() { loadList(RowFilter().contains(goods::goodsName, filterText())); }

void GoodsPicker::chooseGoods()
{
    QStringList row;
    auto* target = windowToServe<GoodsPickTarget>(goodsOpenerOrder, QStringLiteral("请选择商品"), row);
    if (!target)
        return;
    const GoodsPickTarget::GoodsBoxes boxes = target->goodsBoxes();
    *boxes.goodsCode = row.at(0);
    // The indexes follow the captions: 1 name, 2 category, 3 model, 4 unit, 5 price. Reordering
    // the fields means changing them here too.
    boxes.name->setText(row.at(1));
    boxes.category->setText(row.at(2));
    boxes.model->setText(row.at(3));
    boxes.unit->setText(row.at(4));
    // Last, so that the window's amount follows the price, also when the price is unchanged.
    writeBoxText(boxes.price, row.at(5));
    accept();
}

void openGoodsPicker(QWidget* parent)
{
    // A local object, destroyed on return, so no pointer to it may be kept.
    GoodsPicker picker(parent);
    services::openModal(&picker);
}
