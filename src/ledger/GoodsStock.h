#pragma once
#include "ledger/Posting.h"

// A goods item's stock row in 仓库资料表, keyed like the item by 商品编码. The item's opening
// quantity 初始数量 is posted to the row's 库存数量: these steps write both, inside the posting of
// the goods window's save.
namespace ledger {

// What a stock row takes from its goods form.
struct GoodsStock {
    QString category, name, model, unit;
    int initialQuantity = 0;  // 初始数量
    int minimumStock = 0;     // 最低库存
};

// The goods item with this stored id has just been added: it takes its opening quantity, and its
// code gets a stock row with that quantity in stock. A stock row that the code has already (left
// by a deleted item) stays as it is.
void openGoodsStock(qint64 goodsId, const GoodsStock& entry);
// The goods item with this stored id is modified: its stock row takes the entry and its stock
// moves by the new opening quantity less the stored one. Without a stock row no row is made.
void changeGoodsStock(qint64 goodsId, const GoodsStock& entry);
// Whether the goods item of this code may be deleted: Missing without a stock row, refused with
// "仓库中有数据不能删除" while one or more are in stock.
Rule goodsDeletion(const QString& code);
// Moves 库存数量 of the stock row of this 商品编码 by change, in range, inside the caller's
// posting. False, with nothing written, when the goods item has no stock row.
bool moveGoodsStock(const QString& goodsCode, qint64 change);

} // namespace ledger
