/*
 * Recomputes stock, partner balances and cash totals from the stored documents and reports each
 * stored value that disagrees. The helpers ending in Moved sum the documents by code or by total,
 * and a check compares a starting value plus that sum with the store. Start::now runs the same
 * sums backwards to find the starting values. Tables are read afresh by each check, so nothing
 * should be posted while one runs.
 */
#include "ledger/Books.h"

#include "store/Decimal.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QVariant>

namespace ledger::books {
namespace {

using namespace tables;
using Sums = QMap<QString, Decimal>;

// storedCash reads the columns in this order and names each value by its index here, so the order
// of the fields and of the names cannot drift apart.
const QString cashTotals[] = {cash::injected, cash::discount, cash::rebate, cash::account};

// The columns of each row come in the order of fields, and the callers pick them by position: a
// field added in the middle of a list shifts each index after it.
QList<QVariantList> storedRows(const QString& table, const QStringList& fields)
{
    StoreTable records;
    records.openStoreTable(table);
    return records.readRows(fields);
}

Decimal amountOf(const QVariant& text) { return Decimal::of(text.toString()); }

Decimal magnitude(const Decimal& value) { return value < Decimal() ? -value : value; }

// Within 1e-7, or within the 15 significant digits that an amount text keeps.
bool near(const Decimal& stored, const Decimal& expected)
{
    // Both allowances are added and the second grows with the expected value: for 1,000,000,000
    // they are 0.0000001 + 0.00001, while around 0 the fixed one alone counts. The magnitude keeps
    // the allowance positive for negative balances.
    return magnitude(stored - expected) <= Decimal(1, 7) + magnitude(expected) * Decimal(1, 14);
}

QString differs(const QString& what, const QString& stored, const QString& expected)
{
    return what + ": stored " + stored + ", the documents give " + expected;
}

QString differs(const QString& what, const Decimal& stored, const Decimal& expected)
{
    return differs(what, amountText(stored), amountText(expected));
}

// Σ 数量 per 商品编码 of the documents that move stock, each with its sign.
QMap<QString, qint64> stockMoved()
{
    QMap<QString, qint64> moved;
    // Goods coming in count as +1 and goods going out as -1. Purchases of 10, a supplier return of
    // 2, sales of 3 and a customer return of 1 give 10 - 2 - 3 + 1 = 6. The loop reads all four
    // tables by the goodsDocument column names, so those names must fit each of them.
    const QList<QPair<QString, int>> documents = {
        {purchases::table, 1}, {supplierReturns::table, -1}, {sales::table, -1}, {customerReturns::table, 1}};
    for (const auto& [table, sign] : documents)
        for (const QVariantList& row : storedRows(table, {goodsDocument::goodsCode, goodsDocument::quantity}))
            moved[row.at(0).toString()] += sign * row.at(1).toLongLong();
    return moved;
}

// Purchases raise what is owed to a supplier; returns and payments lower it, and a rebate settles
// debt just as paid money does. Purchases of 100, a return of 20 and a payment of 50 with a rebate
// of 5 leave 25. Payments for other items are passed over here but still count in cashMoved.
Sums payableMoved()
{
    Sums moved;
    for (const QVariantList& row : storedRows(purchases::table, {purchases::supplierCode, purchases::amount}))
        moved[row.at(0).toString()] += amountOf(row.at(1));
    for (const QVariantList& row :
         storedRows(supplierReturns::table, {supplierReturns::supplierCode, supplierReturns::amount}))
        moved[row.at(0).toString()] -= amountOf(row.at(1));
    for (const QVariantList& row :
         storedRows(payments::table, {payments::supplierCode, payments::item, payments::paid, payments::rebate}))
        if (row.at(1).toString() == payments::supplierItem)
            moved[row.at(0).toString()] -= amountOf(row.at(2)) + amountOf(row.at(3));
    return moved;
}

// A sale line counts only once it is settled. Settled lines of 200 against a receipt of 150 with a
// discount of 10 leave 40. Customer returns have no part here, as they lower the cash account
// instead.
Sums receivableMoved()
{
    Sums moved;
    for (const QVariantList& row : storedRows(sales::table, {sales::customerCode, sales::settled, sales::amount}))
        if (row.at(1).toString() == sales::closed)
            moved[row.at(0).toString()] += amountOf(row.at(2));
    for (const QVariantList& row :
         storedRows(receipts::table, {receipts::customerCode, receipts::item, receipts::received, receipts::discount}))
        if (row.at(1).toString() == receipts::customerItem)
            moved[row.at(0).toString()] -= amountOf(row.at(2)) + amountOf(row.at(3));
    return moved;
}

// Receipts and payments count whatever their item is, unlike in the partner sums. Discounts and
// rebates go to totals of their own and leave the account total alone: an injection of 1000, a
// receipt of 200 with discount 10, a customer return of 30 and a payment of 100 with rebate 5 give
// an account total of 1070.
Sums cashMoved()
{
    Sums moved;
    for (const QVariantList& row : storedRows(capital::table, {capital::amount})) {
        moved[cash::injected] += amountOf(row.at(0));
        moved[cash::account] += amountOf(row.at(0));
    }
    for (const QVariantList& row : storedRows(receipts::table, {receipts::received, receipts::discount})) {
        moved[cash::account] += amountOf(row.at(0));
        moved[cash::discount] += amountOf(row.at(1));
    }
    for (const QVariantList& row : storedRows(customerReturns::table, {customerReturns::amount}))
        moved[cash::account] -= amountOf(row.at(0));
    for (const QVariantList& row : storedRows(payments::table, {payments::paid, payments::rebate})) {
        moved[cash::account] -= amountOf(row.at(0));
        moved[cash::rebate] += amountOf(row.at(1));
    }
    return moved;
}

QMap<QString, qint64> openingQuantities()
{
    QMap<QString, qint64> opening;
    // Inserting replaces, so if a code were stored twice the later row's quantity would stand;
    // repeatedCodes is what reports such a pair.
    for (const QVariantList& row : storedRows(goods::table, {goods::goodsCode, goods::openingQuantity}))
        opening.insert(row.at(0).toString(), row.at(1).toLongLong());
    return opening;
}

// The running balance of each partner of a table, by 编码.
Sums balances(const QString& table, const QString& code, const QString& field)
{
    Sums stored;
    for (const QVariantList& row : storedRows(table, {code, field}))
        stored.insert(row.at(0).toString(), amountOf(row.at(1)));
    return stored;
}

QStringList partnersBroken(const QString& table, const QString& code, const QString& field,
                           const Sums& start, const Sums& moved)
{
    QStringList broken;
    const Sums stored = balances(table, code, field);
    // Goes by the stored partners, so documents whose partner is no longer stored are left out
    // rather than reported. A partner missing from start or moved counts as 0 there.
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const Decimal expected = start.value(it.key()) + moved.value(it.key());
        if (!near(it.value(), expected))
            broken << differs(field + " of " + it.key(), it.value(), expected);
    }
    return broken;
}

Sums storedCash()
{
    Sums stored;
    const QList<QVariantList> rows = storedRows(cash::table, QStringList(std::begin(cashTotals), std::end(cashTotals)));
    // Only the first row is read. Without a row the map stays empty, which cashBroken takes as the
    // sign that the row is missing.
    for (int i = 0; !rows.isEmpty() && i < rows.first().size(); ++i)
        stored.insert(cashTotals[i], amountOf(rows.first().at(i)));
    return stored;
}

QStringList amountsBroken(const QString& table, const QString& price, const QString& amount)
{
    QStringList broken;
    const QStringList fields = {storedKey, goodsDocument::code, price, goodsDocument::quantity, amount};
    for (const QVariantList& row : storedRows(table, fields)) {
        // The expected amount is worked out from the row's own price and quantity: 12.5 and 4 must
        // have 50 stored, give or take what near allows.
        const Decimal expected = amountOf(row.at(2)) * row.at(3).toLongLong();
        if (!near(amountOf(row.at(4)), expected))
            broken << differs(amount + " of " + table + " " + row.at(1).toString(), amountOf(row.at(4)), expected);
    }
    return broken;
}

// Works in two passes, and the order matters: the sale lines must all be summed by settlement code
// before a receipt can be held against its sum.
QStringList settlementsBroken(const QSet<qint64>& modifiedReceipts)
{
    QStringList broken;
    Sums due;
    for (const QVariantList& row :
         storedRows(sales::table, {sales::code, sales::settled, sales::settlementCode, sales::amount})) {
        const bool open = row.at(1).toString() == sales::open;
        // The two tests must agree, so the mismatch is reported both ways: an open line under a
        // real settlement code, and a line no longer open that still has the placeholder.
        if (open != (row.at(2).toString() == sales::openSettlementCode))
            broken << sales::table + " " + row.at(0).toString() + " is " + row.at(1).toString() + " under "
                          + row.at(2).toString();
        due[row.at(2).toString()] += amountOf(row.at(3));
    }
    for (const QVariantList& row :
         storedRows(receipts::table, {storedKey, receipts::code, receipts::settlementCode, receipts::receivable})) {
        const QString settlement = row.at(2).toString();
        // Receipts with an empty settlement code were not written for a settlement and have no
        // lines to match. For a code without sale lines the sum is 0, so a receipt with another
        // amount is reported.
        if (!settlement.isEmpty() && !modifiedReceipts.contains(row.at(0).toLongLong())
            && !near(amountOf(row.at(3)), due.value(settlement)))
            broken << differs(receipts::receivable + " of the settlement receipt " + row.at(1).toString(),
                              amountOf(row.at(3)), due.value(settlement));
    }
    return broken;
}

// Reports each occurrence after the first, so a code stored three times gives two lines. With
// skipEmpty, rows without a code are not held to be repeats of each other.
QStringList repeatedCodes(const QString& table, const QString& field, bool skipEmpty = false)
{
    QStringList broken;
    QSet<QString> seen;
    for (const QVariantList& row : storedRows(table, {field})) {
        const QString code = row.at(0).toString();
        if (skipEmpty && code.isEmpty())
            continue;
        if (seen.contains(code))
            broken << table + " repeats " + field + " " + code;
        seen.insert(code);
    }
    return broken;
}

} // namespace

// Solves the checks for their starting value: a stock row of 12 with 7 moved by documents started
// at 5. It must be taken before the postings to be checked, since a balance already wrong at that
// time is absorbed into the start.
Start Start::now()
{
    Start start;
    const QMap<QString, qint64> opening = openingQuantities();
    const QMap<QString, qint64> moved = stockMoved();
    for (const QVariantList& row : storedRows(stock::table, {stock::goodsCode, stock::quantity}))
        if (!opening.contains(row.at(0).toString()))
            start.stock.insert(row.at(0).toString(), row.at(1).toLongLong() - moved.value(row.at(0).toString()));
    const auto left = [](const Sums& stored, const Sums& moved) {
        Sums starts;
        // Each stored key gets a start, also one without documents, which then starts at its
        // present balance.
        for (auto it = stored.begin(); it != stored.end(); ++it)
            starts.insert(it.key(), it.value() - moved.value(it.key()));
        return starts;
    };
    start.payable = left(balances(suppliers::table, suppliers::code, suppliers::payable), payableMoved());
    start.receivable = left(balances(customers::table, customers::code, customers::receivable), receivableMoved());
    start.cash = left(storedCash(), cashMoved());
    return start;
}

QStringList stockBroken(const Start& start)
{
    QStringList broken;
    const QMap<QString, qint64> opening = openingQuantities();
    const QMap<QString, qint64> moved = stockMoved();
    for (const QVariantList& row : storedRows(stock::table, {stock::goodsCode, stock::quantity})) {
        const QString code = row.at(0).toString();
        // The opening quantity of the goods item goes first, even when it is 0; the given start
        // serves only codes without an item. Opening 5 and 6 moved must show 11, compared exactly
        // because quantities are whole numbers.
        const qint64 expected = opening.value(code, start.stock.value(code)) + moved.value(code);
        if (row.at(1).toLongLong() != expected)
            broken << differs(stock::quantity + " of " + code, QString::number(row.at(1).toLongLong()),
                              QString::number(expected));
    }
    return broken;
}

QStringList payablesBroken(const Start& start)
{
    return partnersBroken(suppliers::table, suppliers::code, suppliers::payable, start.payable, payableMoved());
}

QStringList receivablesBroken(const Start& start)
{
    return partnersBroken(customers::table, customers::code, customers::receivable, start.receivable,
                          receivableMoved());
}

QStringList cashBroken(const Start& start)
{
    QStringList broken;
    const Sums stored = storedCash();
    // Returns early with one line, as otherwise each missing total would be compared as if it were
    // 0.
    if (stored.isEmpty())
        return {cash::table + " holds no row"};
    const Sums moved = cashMoved();
    for (const QString& total : cashTotals) {
        const Decimal expected = start.cash.value(total) + moved.value(total);
        if (!near(stored.value(total), expected))
            broken << differs(total, stored.value(total), expected);
    }
    return broken;
}

QStringList recordsBroken(const QSet<qint64>& modifiedReceipts)
{
    QStringList broken = amountsBroken(purchases::table, purchases::price, purchases::amount)
                         + amountsBroken(supplierReturns::table, supplierReturns::price, supplierReturns::amount)
                         + amountsBroken(customerReturns::table, customerReturns::price, customerReturns::amount)
                         + amountsBroken(sales::table, sales::price, sales::amount)
                         + settlementsBroken(modifiedReceipts);
    const QList<QPair<QString, QString>> codes = {
        {goods::table, goods::goodsCode},   {stock::table, stock::goodsCode}, {suppliers::table, suppliers::code},
        {customers::table, customers::code}, {purchases::table, purchases::code},
        {supplierReturns::table, supplierReturns::code}, {payments::table, payments::code},
        {sales::table, sales::code},         {receipts::table, receipts::code},
        {customerReturns::table, customerReturns::code}};
    for (const auto& [table, field] : codes)
        broken += repeatedCodes(table, field);
    // Receipts are checked a second time by settlement code, so that one settlement has at most
    // one receipt; the empty codes of ordinary receipts may repeat.
    broken += repeatedCodes(receipts::table, receipts::settlementCode, true);
    return broken;
}

QStringList balancesBroken(const Start& start)
{
    return stockBroken(start) + payablesBroken(start) + receivablesBroken(start) + cashBroken(start);
}

QStringList booksBroken(const Start& start, const QSet<qint64>& modifiedReceipts)
{
    return balancesBroken(start) + recordsBroken(modifiedReceipts);
}

} // namespace ledger::books
