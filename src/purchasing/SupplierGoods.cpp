#include "purchasing/SupplierGoods.h"

#include "masterdata/CategoryDialog.h"
#include "masterdata/GoodsPicker.h"
#include "masterdata/SupplierPicker.h"

namespace {

GoodsDocumentWindow::Goods ofSupplier(GoodsDocumentWindow::Goods goods)
{
    goods.formCaption = QStringLiteral("进货详细资料");
    goods.listCaption = QStringLiteral("进货列表");
    goods.nameSearch = QStringLiteral("名称查找");
    goods.dateCaption = QStringLiteral("日期：");
    goods.partnerCaption = QStringLiteral("供货商名称：");
    goods.partnerCodeField = QStringLiteral("供货商编码");
    goods.noPartner = QStringLiteral("请选择供货商");
    goods.pickedPriceKind = QStringLiteral("进货");
    return goods;
}

} // namespace

SupplierGoodsWindow::SupplierGoodsWindow(Goods goods) : GoodsDocumentWindow(ofSupplier(std::move(goods))) {}

void SupplierGoodsWindow::takePickedSupplier(const PickedSupplier& picked) { takePartner(picked.code, picked.name); }

void SupplierGoodsWindow::openGoodsPicker() { ::openGoodsPicker(this); }

void SupplierGoodsWindow::openPartnerPicker() { openSupplierPicker(this); }

void SupplierGoodsWindow::openCategoryDialog() { openGoodsCategoryDialog(this); }

// Never asked: these windows take a supplier into their form only.
void SupplierGoodsWindow::filterListBySupplier(const PickedSupplier&) {}
