/*
 * Turns the small structs a test fills in into the full entries that the ledger postings take, and
 * into the stored fields of documents already in the books. Each function copies what its struct
 * names and sets the remaining values to fixed texts. They keep no changing state between calls,
 * so they can be called in any order.
 */
#include "Entries.h"

#include "store/Dates.h"
#include "store/Tables.h"

namespace entries {
namespace {

const QString operatorText = QStringLiteral("用户名：  老王");

DocumentCode secondCode(const QString& prefix) { return {prefix, entryDay, 2}; }

} // namespace

ledger::GoodsDocumentEntry goodsEntry(const ledger::GoodsDocumentKind& kind, const GoodsLine& line)
{
    ledger::GoodsDocumentEntry entry;
    entry.code = secondCode(kind.codePrefix);
    entry.goodsCode = line.goodsCode;
    entry.partnerCode = line.partnerCode;
    entry.date = dayNumber(entryDay);
    entry.goodsName = QStringLiteral("螺丝刀");
    entry.model = QStringLiteral("十字");
    entry.unit = QStringLiteral("把");
    entry.price = line.price;
    entry.quantity = line.quantity;
    entry.partnerName = line.partnerName;
    entry.category = QStringLiteral("工具");
    entry.note = QStringLiteral("首批");
    entry.operatorText = operatorText;
    return entry;
}

ledger::MoneyDocumentEntry moneyEntry(const ledger::MoneyDocumentKind& kind, const MoneyLine& line)
{
    ledger::MoneyDocumentEntry entry;
    entry.code = secondCode(kind.codePrefix);
    entry.partnerCode = line.partnerCode;
    entry.date = dayNumber(entryDay);
    entry.item = line.item;
    entry.partnerName = line.partnerName;
    entry.contact = line.contact;
    entry.balance = line.balance;
    entry.amount = line.amount;
    entry.discount = line.discount;
    entry.note = QStringLiteral("货款");
    entry.operatorText = operatorText;
    return entry;
}

records::Fields storedGoodsDocument(const ledger::GoodsDocumentKind& kind, const QString& code, const GoodsLine& line)
{
    namespace fields = tables::goodsDocument;
    // The quantity becomes text once, and both its own field and the amount are made from that
    // text, so the two agree: price 12.5 and quantity 4 give an amount of 50.
    const QString quantity = QString::number(line.quantity);
    // Keys taken from kind are field names that vary with the kind of document; those from fields
    // are the same for every kind.
    return {{fields::code, code},
            {fields::goodsCode, line.goodsCode},
            {kind.partnerCode, line.partnerCode},
            {kind.price, line.price},
            {fields::quantity, quantity},
            {kind.amount, ledger::goodsAmountText(line.price, quantity)},
            {kind.partnerName, line.partnerName}};
}

records::Fields storedMoneyDocument(const ledger::MoneyDocumentKind& kind, const QString& code, const MoneyLine& line)
{
    // The line's balance and contact are not stored here, though moneyEntry passes both on.
    return {{tables::moneyDocument::code, code}, {kind.item, line.item},       {kind.partnerCode, line.partnerCode},
            {kind.partnerName, line.partnerName}, {kind.amount, line.amount}, {kind.discount, line.discount}};
}

ledger::SaleLineEntry saleEntry(const Sale& sale)
{
    // Values go by position, and many neighbours are texts, so two swapped ones would still
    // compile. The time goes in twice: as the day alone, 46010 for counterNoon, and whole,
    // 46010.5.
    return {sale.code,        sale.goodsCode,       sale.customerCode, datePart(sale.now), QStringLiteral("螺丝刀"),
            QStringLiteral("工具"), QStringLiteral("十字"), QStringLiteral("把"), sale.price, sale.quantity,
            sale.paymentMode, QStringLiteral("零售"), sale.customerName, QStringLiteral("李四"),
            QStringLiteral("用户名：  管理员"), sale.now};
}

ledger::SaleLineChange lineChange(const LineChange& change)
{
    // The 50 and 10 stay fixed whatever the price and quantity are; they are not worked out from
    // the line.
    return {change.goodsCode, change.price, change.priceField, change.quantity, QStringLiteral("50"),
            QStringLiteral("10"), change.paymentMode, QStringLiteral("零售"), QStringLiteral("王五"),
            QStringLiteral("用户名：  收银")};
}

ledger::Settlement settlement(const Settling& settling)
{
    return {settling.payment, settling.received, settling.discount, settling.customerCode, QStringLiteral("零售"),
            settling.customerName, QStringLiteral("李四"), datePart(settling.now), QStringLiteral("用户名：  管理员"),
            settling.now};
}

} // namespace entries
