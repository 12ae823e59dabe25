#include "ledger/GoodsStock.h"

#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const QString goodsTable = QStringLiteral("商品资料表");
const QString stockTable = QStringLiteral("仓库资料表");
const QString codeField = QStringLiteral("商品编码");
const QString initialField = QStringLiteral("初始数量");

// Writes the entry's opening quantity to the goods item and gives back the stored one and the code.
std::pair<int, QString> postOpeningQuantity(qint64 goodsId, const GoodsStock& entry)
{
    StoreTable goods;
    openStored(goods, goodsTable, goodsId);
    const int stored = goods.readInteger(initialField);
    const QString code = goods.readText(codeField);
    goods.writeInteger(initialField, entry.initialQuantity);
    goods.update();
    return {stored, code};
}

void writeStockRow(StoreTable& stock, const QString& code, const GoodsStock& entry)
{
    stock.writeText(codeField, code);
    stock.writeText(QStringLiteral("类别"), entry.category);
    stock.writeText(QStringLiteral("商品名称"), entry.name);
    stock.writeText(QStringLiteral("规格型号"), entry.model);
    stock.writeText(QStringLiteral("单位"), entry.unit);
    stock.writeInteger(QStringLiteral("最低库存"), entry.minimumStock);
}

} // namespace

void openGoodsStock(qint64 goodsId, const GoodsStock& entry)
{
    const QString code = postOpeningQuantity(goodsId, entry).second;
    StoreTable stock;
    openForPosting(stock, stockTable);
    if (stock.findFirst(codeField, code))
        return;
    stock.addNew();
    writeStockRow(stock, code, entry);
    stock.writeInteger(QStringLiteral("库存数量"), entry.initialQuantity);
    stock.update();
}

void changeGoodsStock(qint64 goodsId, const GoodsStock& entry)
{
    const auto [stored, code] = postOpeningQuantity(goodsId, entry);
    StoreTable stock;
    openForPosting(stock, stockTable);
    if (!stock.findFirst(codeField, code))
        return;
    writeStockRow(stock, code, entry);
    addToStock(stock, qint64(entry.initialQuantity) - stored);
    stock.update();
}

Rule goodsDeletion(const QString& code)
{
    return Rule([code] {
        StoreTable stock;
        openForPosting(stock, stockTable);
        if (!stock.findFirst(codeField, code))
            throw Missing();
        if (stock.readInteger(QStringLiteral("库存数量")) > 0)
            throw Refusal(QStringLiteral("仓库中有数据不能删除"));
    });
}

bool moveGoodsStock(const QString& goodsCode, qint64 change)
{
    StoreTable stock;
    openForPosting(stock, stockTable);
    if (!stock.findFirst(codeField, goodsCode))
        return false;
    addToStock(stock, change);
    stock.update();
    return true;
}

} // namespace ledger
