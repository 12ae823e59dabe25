#pragma once
#include "ledger/Documents.h"
#include "ledger/Posting.h"

// Goods that customers bring back (客户退货表). A return raises the stock of its goods item
// (库存数量 of the stock row of its 商品编码) by its 数量 and takes its refund 应退款 off 账户总额
// of the one 现金表 row; it never touches a customer's 应收款. A goods item without a stock row is
// passed over; stock may fall below zero through a modify or a delete. A store without its 现金表
// row fails every posting here.
namespace ledger {

Result addCustomerReturn(const GoodsDocumentEntry& entry, StoredDocument* stored = nullptr);
// Rewrites every field but 编码; with the goods item unchanged its stock moves by the new 数量
// less the stored one, and 账户总额 by the stored 应退款 less the new one.
Result modifyCustomerReturn(qint64 id, const GoodsDocumentEntry& entry);
Result removeCustomerReturn(qint64 id);

} // namespace ledger
