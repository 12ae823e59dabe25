/*
 * Keeps a goods item's opening quantity and its stock row in step, and moves the row's quantity
 * for the document postings. Opening and changing both write the item first, then look up the row
 * by the code stored in the item. The steps open their tables for posting, so they belong inside a
 * running posting.
 */
#include "ledger/GoodsStock.h"

#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

namespace ledger {
namespace {

namespace goods = tables::goods;
namespace stockRows = tables::stock;

// Writes the entry's opening quantity to the goods item and gives back the stored one and the code.
std::pair<int, QString> postOpeningQuantity(qint64 goodsId, const GoodsStock& entry)
{
    StoreTable item;
    openStored(item, goods::table, goodsId);
    // Read before the write below replaces it, because changeGoodsStock needs the old value to
    // work out the difference.
    const int stored = item.readInteger(goods::openingQuantity);
    const QString code = item.readText(goods::goodsCode);
    item.writeInteger(goods::openingQuantity, entry.initialQuantity);
    item.update();
    return {stored, code};
}

// Leaves the quantity out, since a changed item must keep what documents have moved: opening sets
// it outright, changing only shifts it.
void writeStockRow(StoreTable& stock, const QString& code, const GoodsStock& entry)
{
    stock.writeText(stockRows::goodsCode, code);
    stock.writeText(stockRows::category, entry.category);
    stock.writeText(stockRows::goodsName, entry.name);
    stock.writeText(stockRows::model, entry.model);
    stock.writeText(stockRows::unit, entry.unit);
    stock.writeInteger(stockRows::minimumStock, entry.minimumStock);
}

} // namespace

void openGoodsStock(qint64 goodsId, const GoodsStock& entry)
{
    const QString code = postOpeningQuantity(goodsId, entry).second;
    StoreTable stock;
    openForPosting(stock, stockRows::table);
    if (stock.findFirst(stockRows::goodsCode, code))
        return;
    stock.addNew();
    writeStockRow(stock, code, entry);
    stock.writeInteger(stockRows::quantity, entry.initialQuantity);
    stock.update();
}

void changeGoodsStock(qint64 goodsId, const GoodsStock& entry)
{
    const auto [stored, code] = postOpeningQuantity(goodsId, entry);
    StoreTable stock;
    openForPosting(stock, stockRows::table);
    if (!stock.findFirst(stockRows::goodsCode, code))
        return;
    writeStockRow(stock, code, entry);
    // With 7 in stock, raising the opening quantity from 10 to 25 gives 22. The subtraction is
    // done in 64 bits so that two distant int values cannot overflow.
    addToStock(stock, qint64(entry.initialQuantity) - stored);
    stock.update();
}

Rule goodsDeletion(const QString& code)
{
    // The code is captured by copy because the rule may run after the caller's string is gone.
    return Rule([code] {
        StoreTable stock;
        openForPosting(stock, stockRows::table);
        if (!stock.findFirst(stockRows::goodsCode, code))
            throw Missing();
        // A stock of zero or below does not block the deletion.
        if (stock.readInteger(stockRows::quantity) > 0)
            throw Refusal(QStringLiteral("仓库中有数据不能删除"));
    });
}

bool moveGoodsStock(const QString& goodsCode, qint64 change)
{
    StoreTable stock;
    openForPosting(stock, stockRows::table);
    if (!stock.findFirst(stockRows::goodsCode, goodsCode))
        return false;
    addToStock(stock, change);
    stock.update();
    return true;
}

} // namespace ledger
