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

Result addPurchase(const GoodsDocumentEntry& entry, StoredDocument* stored = nullptr);
// Missing, with nothing written, when the receipt or its stored supplier is gone.
Result modifyPurchase(qint64 id, const GoodsDocumentEntry& entry);
// Missing when the receipt or its supplier is gone; refused with "此数据不能删除" when the
// supplier's stored payable less the receipt's amount would fall below zero by more than 1e-7.
Result removePurchase(qint64 id);

Result addSupplierReturn(const GoodsDocumentEntry& entry, StoredDocument* stored = nullptr);
Result modifySupplierReturn(qint64 id, const GoodsDocumentEntry& entry);
Result removeSupplierReturn(qint64 id);

} // namespace ledger
