#include "ledger/Documents.h"

#include "ledger/GoodsStock.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/Amount.h"
#include "store/StoreTable.h"

namespace ledger {

Decimal goodsAmount(const Decimal& price, const Decimal& quantity) { return price * quantity; }

QString goodsAmountText(const QString& price, const QString& quantity)
{
    return amountText(goodsAmount(Decimal::of(price), Decimal::of(quantity)));
}

GoodsPosted goodsPostedBy(const GoodsDocumentFields& fields, const StoreTable& stored)
{
    return {stored.readText(QStringLiteral("商品编码")), stored.readInteger(QStringLiteral("数量")),
            stored.readText(fields.partnerCode), amountIn(stored.readText(fields.amount))};
}

GoodsPosted goodsPostedBy(const GoodsDocumentFields& fields, const GoodsDocumentEntry& entry)
{
    const Decimal price = enteredAmount(entry.price, fields.priceName);
    checkEnteredQuantity(entry.quantity, fields.quantityName);
    if (!isAmountInRange(goodsAmount(price, Decimal(entry.quantity))))
        throw Refusal(fields.amount + QStringLiteral("超出范围"));
    return {entry.goodsCode, entry.quantity, entry.partnerCode, enteredAmount(entry.amount, fields.amount)};
}

void moveModifiedStock(const GoodsPosted& old, const GoodsPosted& now, int sign)
{
    if (old.goodsCode == now.goodsCode) {
        moveGoodsStock(now.goodsCode, sign * (now.quantity - old.quantity));
    } else {
        moveGoodsStock(old.goodsCode, -sign * old.quantity);
        moveGoodsStock(now.goodsCode, sign * now.quantity);
    }
}

void writeGoodsDocument(StoreTable& record, const GoodsDocumentFields& fields, const GoodsDocumentEntry& entry)
{
    record.writeText(QStringLiteral("商品编码"), entry.goodsCode);
    record.writeText(fields.partnerCode, entry.partnerCode);
    record.writeDateTime(QStringLiteral("日期"), entry.date);
    record.writeText(QStringLiteral("商品名称"), entry.goodsName);
    record.writeText(QStringLiteral("规格型号"), entry.model);
    record.writeText(QStringLiteral("单位"), entry.unit);
    record.writeText(fields.price, entry.price);
    record.writeInteger(QStringLiteral("数量"), entry.quantity);
    record.writeText(fields.amount, entry.amount);
    record.writeText(fields.partnerName, entry.partnerName);
    record.writeText(QStringLiteral("类别"), entry.category);
    record.writeText(QStringLiteral("备注"), entry.note);
    record.writeText(QStringLiteral("操作员"), entry.operatorText);
}

bool MoneyPosted::postsAs(const MoneyPosted& other) const
{
    return toPartner == other.toPartner && (!toPartner || partnerCode == other.partnerCode);
}

MoneyPosted moneyPostedBy(const MoneyDocumentFields& fields, const StoreTable& stored)
{
    return {stored.readText(fields.item) == fields.partnerItem, stored.readText(fields.partnerCode),
            amountIn(stored.readText(fields.amount)), amountIn(stored.readText(fields.discount))};
}

MoneyPosted moneyPostedBy(const MoneyDocumentFields& fields, const MoneyDocumentEntry& entry)
{
    return {entry.item == fields.partnerItem, entry.partnerCode, enteredAmount(entry.amount, fields.amount),
            enteredAmount(entry.discount, QStringLiteral("折扣"))};
}

void writeMoneyDocument(StoreTable& record, const MoneyDocumentFields& fields, const MoneyDocumentEntry& entry)
{
    record.writeDateTime(QStringLiteral("日期"), entry.date);
    record.writeText(fields.item, entry.item);
    record.writeText(fields.partnerName, entry.partnerName);
    record.writeText(QStringLiteral("联系人"), entry.contact);
    record.writeText(fields.balance, entry.balance);
    record.writeText(fields.amount, entry.amount);
    record.writeText(fields.discount, entry.discount);
    record.writeText(QStringLiteral("操作员"), entry.operatorText);
}

void writePartnerCode(StoreTable& record, const MoneyDocumentFields& fields, const MoneyPosted& posted)
{
    record.writeText(fields.partnerCode, posted.toPartner ? posted.partnerCode : QString());
}

StoredDocument addDocumentRecord(const QString& table, const DocumentCode& code,
                                 const std::function<void(StoreTable& record)>& write)
{
    StoreTable record;
    openForPosting(record, table);
    record.addNew();
    const QString free = freeDocumentCode(code).text();
    record.writeText(QStringLiteral("编码"), free);
    write(record);
    record.update();
    return {record.storedId(), free};
}

Result postAdding(StoredDocument* stored, const std::function<StoredDocument()>& work)
{
    StoredDocument added;
    const Result result = post([&] { added = work(); });
    if (result.done() && stored)
        *stored = added;
    return result;
}

} // namespace ledger
