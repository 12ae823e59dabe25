/*
 * Overwrites the six texts that supplier documents share, in a by-value copy, and returns it with
 * the other members as given.
 */
#include "purchasing/SupplierGoods.h"


GoodsDocumentForm::Document ofSupplier(GoodsDocumentForm::Document document)
{
    document.formCaption = QStringLiteral("进货详细资料");
    document.listCaption = QStringLiteral("进货列表");
    document.nameSearch = QStringLiteral("名称查找");
    document.dateCaption = QStringLiteral("日期：");
    document.partnerCaption = QStringLiteral("供货商名称：");
    document.noPartner = QStringLiteral("请选择供货商");
    return document;
}
