#pragma once
#include "ledger/Documents.h"
#include "ledger/Posting.h"

// Goods that customers bring back (客户退货表). A return raises the stock of its goods item
// (库存数量 of the stock row of its 商品编码) by its 数量 and takes its refund 应退款 off 账户总额
// of the one 现金表 row; it never touches a customer's 应收款. A goods item without a stock row is
// passed over; stock may fall below zero through a modify or a delete. A store without its 现金表
// row fails every posting here.
namespace ledger {

// A return as its form holds it.
struct CustomerReturnEntry {
    DocumentCode code;     // 编码 as the form proposes it (adding only)
    QString goodsCode;     // 商品编码
    QString customerCode;  // 客户编码
    double date = 0;       // 日期, without a time of day
    QString goodsName;     // 商品名称
    QString model;         // 规格型号
    QString unit;          // 单位
    QString price;         // 退货单价
    int quantity = 0;      // 数量
    QString amount;        // 应退款
    QString customerName;  // 客户名称: the customer's identity text
    QString category;      // 类别 of the goods
    QString note;          // 备注
    QString operatorText;  // 操作员
};

Result addCustomerReturn(const CustomerReturnEntry& entry, StoredDocument* stored = nullptr);
// Rewrites every field but 编码; with the goods item unchanged its stock moves by the new 数量
// less the stored one, and 账户总额 by the stored 应退款 less the new one.
Result modifyCustomerReturn(qint64 id, const CustomerReturnEntry& entry);
Result removeCustomerReturn(qint64 id);

} // namespace ledger
