#pragma once
#include "ledger/Documents.h"
#include "ledger/Posting.h"

// Goods received from suppliers (进货入库表) and sent back to them (退货表). A receipt raises the
// stock of its goods item (库存数量 of the stock row of its 商品编码) by its 数量 and the running
// payable 应付款 of its supplier (by 编码) by its amount 应付款; a return takes its 数量 and its
// 应退款 off both. Neither touches the cash totals.
//
// A modify reverses what the stored document posted and posts the entry; with goods and supplier
// unchanged that is the difference of the two. Stock may fall below zero. A goods item without a
// stock row and a supplier no longer stored are passed over, except where a receipt says so below.
namespace ledger {

// A receipt or a return as its form holds it.
struct SupplierGoodsEntry {
    DocumentCode code;     // 编码 as the form proposes it (adding only)
    QString goodsCode;     // 商品编码
    QString supplierCode;  // 供货商编码
    double date = 0;       // 日期, without a time of day
    QString goodsName;     // 商品名称
    QString model;         // 规格型号
    QString unit;          // 单位
    QString price;         // 进货单价, 退货单价
    int quantity = 0;      // 数量
    QString amount;        // 应付款, 应退款
    QString supplierName;  // 供货商名称
    QString category;      // 类别
    QString note;          // 备注
    QString operatorText;  // 操作员
};

Result addPurchase(const SupplierGoodsEntry& entry, StoredDocument* stored = nullptr);
// Missing, with nothing written, when the receipt or its stored supplier is gone.
Result modifyPurchase(qint64 id, const SupplierGoodsEntry& entry);
// Missing when the receipt or its supplier is gone; refused with "此数据不能删除" when the
// supplier's stored payable less the receipt's amount would fall below zero by more than 1e-7.
Result removePurchase(qint64 id);

Result addSupplierReturn(const SupplierGoodsEntry& entry, StoredDocument* stored = nullptr);
Result modifySupplierReturn(qint64 id, const SupplierGoodsEntry& entry);
Result removeSupplierReturn(qint64 id);

} // namespace ledger
