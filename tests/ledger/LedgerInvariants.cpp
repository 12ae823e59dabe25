/*
 * Recomputes the balances of the books from the stored documents and describes each disagreement
 * in a line of text, so an empty list means that the books agree. Start::now must be taken before
 * the postings under test: it keeps the part of each balance that the documents do not explain.
 * Later checks read the documents afresh and expect that start plus everything they move, so
 * changed or deleted documents are covered as well. Checks within the records, such as price times
 * quantity, settlements and repeated codes, need no start.
 */
#include "LedgerInvariants.h"

#include "store/Amount.h"
#include "store/StoreTable.h"

#include <QVariant>
#include <cmath>

namespace invariants {
namespace {

using Sums = QMap<QString, long double>;

// storedCash reads the fields in this order and matches values to names by position, and
// cashBroken checks each name listed here.
const QString cashTotals[] = {QStringLiteral("注入总额"), QStringLiteral("折扣总额"), QStringLiteral("回扣总额"),
                              QStringLiteral("账户总额")};

QList<QVariantList> storedRows(const QString& table, const QStringList& fields)
{
    // The values of a row stand in the order of fields, and callers pick them by that position.
    StoreTable records;
    records.openStoreTable(table);
    return records.readRows(fields);
}

long double amountOf(const QVariant& text) { return toAmount(text.toString()); }

// Within 1e-7, or within the 15 significant digits that an amount text keeps.
bool near(long double stored, long double expected)
{
    // The relative part matters only for large amounts: at 100 the tolerance is practically 1e-7,
    // while at 1,000,000,000 it is about 1e-5. The subtraction is done in long double, before
    // anything is narrowed.
    return std::fabs(double(stored - expected)) <= 1e-7 + std::fabs(double(expected)) * 1e-14;
}

// Seventeen significant digits tell any two doubles apart, so a reported difference never prints
// as two equal numbers.
QString number(long double value) { return QString::number(double(value), 'g', 17); }

QString differs(const QString& what, long double stored, long double expected)
{
    return what + ": stored " + number(stored) + ", the documents give " + number(expected);
}

// Σ 数量 per 商品编码 of the documents that move stock, each with its sign.
QMap<QString, qint64> stockMoved()
{
    // Purchases of 10, 2 sent back to the supplier, 3 sold and 1 returned by a customer give 10 -
    // 2 - 3 + 1 = 6. A code met for the first time starts from 0.
    QMap<QString, qint64> moved;
    const QList<QPair<QString, int>> documents = {
        {QStringLiteral("进货入库表"), 1}, {QStringLiteral("退货表"), -1}, {QStringLiteral("销售表"), -1},
        {QStringLiteral("客户退货表"), 1}};
    for (const auto& [table, sign] : documents)
        for (const QVariantList& row : storedRows(table, {"商品编码", "数量"}))
            moved[row.at(0).toString()] += sign * row.at(1).toLongLong();
    return moved;
}

Sums payableMoved()
{
    // A purchase raises what is owed to the supplier; a return lowers it, and so does a payment
    // together with its rebate. With 100 bought, 20 returned and 70 paid with a rebate of 10,
    // nothing remains.
    Sums moved;
    for (const QVariantList& row : storedRows(QStringLiteral("进货入库表"), {"供货商编码", "应付款"}))
        moved[row.at(0).toString()] += amountOf(row.at(1));
    for (const QVariantList& row : storedRows(QStringLiteral("退货表"), {"供货商编码", "应退款"}))
        moved[row.at(0).toString()] -= amountOf(row.at(1));
    // The table holds other payments too. Those leave the supplier's balance alone, but cashMoved
    // still counts them.
    for (const QVariantList& row : storedRows(QStringLiteral("增加付款表"), {"供货商编码", "付款项目", "实付款", "回扣"}))
        if (row.at(1).toString() == QStringLiteral("供货商付款"))
            moved[row.at(0).toString()] -= amountOf(row.at(2)) + amountOf(row.at(3));
    return moved;
}

Sums receivableMoved()
{
    // A sale counts only once it is settled. A receipt then lowers the balance by the money
    // received plus the discount: 100 settled, 90 received and 10 discounted leave 0. Customer
    // returns do not appear here; they are taken from the cash account instead.
    Sums moved;
    for (const QVariantList& row : storedRows(QStringLiteral("销售表"), {"客户编码", "结算", "应收款"}))
        if (row.at(1).toString() == QStringLiteral("已结算"))
            moved[row.at(0).toString()] += amountOf(row.at(2));
    for (const QVariantList& row : storedRows(QStringLiteral("增加收款表"), {"客户编码", "收款项目", "实收款", "折扣"}))
        if (row.at(1).toString() == QStringLiteral("客户收款"))
            moved[row.at(0).toString()] -= amountOf(row.at(2)) + amountOf(row.at(3));
    return moved;
}

Sums cashMoved()
{
    // Every receipt and payment counts here, whatever its item, unlike in the partner balances.
    // Paying in 1000, receiving 90 with a discount of 10, refunding 20 and paying 70 with a rebate
    // of 5 gives an account total of 1000 + 90 - 20 - 70 = 1000, with 10 in discounts and 5 in
    // rebates.
    Sums moved;
    for (const QVariantList& row : storedRows(QStringLiteral("现金账户表"), {"注入金额"})) {
        moved["注入总额"] += amountOf(row.at(0));
        moved["账户总额"] += amountOf(row.at(0));
    }
    for (const QVariantList& row : storedRows(QStringLiteral("增加收款表"), {"实收款", "折扣"})) {
        moved["账户总额"] += amountOf(row.at(0));
        moved["折扣总额"] += amountOf(row.at(1));
    }
    for (const QVariantList& row : storedRows(QStringLiteral("客户退货表"), {"应退款"}))
        moved["账户总额"] -= amountOf(row.at(0));
    for (const QVariantList& row : storedRows(QStringLiteral("增加付款表"), {"实付款", "回扣"})) {
        moved["账户总额"] -= amountOf(row.at(0));
        moved["回扣总额"] += amountOf(row.at(1));
    }
    return moved;
}

QMap<QString, qint64> openingQuantities()
{
    // Whether a code is present matters as much as its quantity: Start::now and stockBroken fall
    // back on a recorded start only for goods missing from this map.
    QMap<QString, qint64> opening;
    for (const QVariantList& row : storedRows(QStringLiteral("商品资料表"), {"商品编码", "初始数量"}))
        opening.insert(row.at(0).toString(), row.at(1).toLongLong());
    return opening;
}

// The running balance of each partner of a table, by 编码.
Sums balances(const QString& table, const QString& field)
{
    Sums stored;
    // With a repeated code the last row read wins; the repetition itself is reported by
    // recordsBroken.
    for (const QVariantList& row : storedRows(table, {"编码", field}))
        stored.insert(row.at(0).toString(), amountOf(row.at(1)));
    return stored;
}

QStringList partnersBroken(const QString& table, const QString& field, const QMap<QString, double>& start,
                           const Sums& moved)
{
    QStringList broken;
    const Sums stored = balances(table, field);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        // A partner added after the start was taken is absent from it and so begins at 0. A start
        // of 50 with 30 moved since must be stored as 80.
        const long double expected = start.value(it.key()) + moved.value(it.key());
        if (!near(it.value(), expected))
            broken << differs(field + " of " + it.key(), it.value(), expected);
    }
    return broken;
}

Sums storedCash()
{
    Sums stored;
    // Only the first row is used. Without a row the result stays empty, which cashBroken reports
    // separately.
    const QList<QVariantList> rows = storedRows(QStringLiteral("现金表"), QStringList(std::begin(cashTotals), std::end(cashTotals)));
    for (int i = 0; !rows.isEmpty() && i < rows.first().size(); ++i)
        stored.insert(cashTotals[i], amountOf(rows.first().at(i)));
    return stored;
}

QStringList amountsBroken(const QString& table, const QString& price, const QString& amount)
{
    QStringList broken;
    for (const QVariantList& row : storedRows(table, {"id", "编码", price, "数量", amount})) {
        // The product is not rounded, so the stored amount must match it within the tolerance of
        // near: 1.5 times 4 must be stored as 6.
        const long double expected = amountOf(row.at(2)) * row.at(3).toLongLong();
        if (!near(amountOf(row.at(4)), expected))
            broken << differs(amount + " of " + table + " " + row.at(1).toString(), amountOf(row.at(4)), expected);
    }
    return broken;
}

QStringList settlementsBroken(const QSet<qint64>& modifiedReceipts)
{
    QStringList broken;
    Sums due;
    for (const QVariantList& row : storedRows(QStringLiteral("销售表"), {"编码", "结算", "结算编码", "应收款"})) {
        const bool open = row.at(1).toString() == QStringLiteral("未结算");
        // Catches both mismatches: an open sale under a code other than JS, and a sale that is not
        // open but still carries JS.
        if (open != (row.at(2).toString() == QStringLiteral("JS")))
            broken << "销售表 " + row.at(0).toString() + " is " + row.at(1).toString() + " under " + row.at(2).toString();
        // Adds up the sales under each settlement code, to be compared with the receipt of that
        // code below.
        due[row.at(2).toString()] += amountOf(row.at(3));
    }
    for (const QVariantList& row : storedRows(QStringLiteral("增加收款表"), {"id", "编码", "结算编码", "应收款"})) {
        const QString settlement = row.at(2).toString();
        // Receipts without a settlement code have no sales to match, and the caller names by id
        // those whose amount may differ. A code that no sale carries gives a sum of 0, so its
        // receipt must be 0 too.
        if (!settlement.isEmpty() && !modifiedReceipts.contains(row.at(0).toLongLong())
            && !near(amountOf(row.at(3)), due.value(settlement)))
            broken << differs("应收款 of the settlement receipt " + row.at(1).toString(), amountOf(row.at(3)),
                              due.value(settlement));
    }
    return broken;
}

QStringList repeatedCodes(const QString& table, const QString& field, bool skipEmpty = false)
{
    QStringList broken;
    QSet<QString> seen;
    for (const QVariantList& row : storedRows(table, {field})) {
        const QString code = row.at(0).toString();
        if (skipEmpty && code.isEmpty())
            continue;
        // Each further occurrence is reported, so a code stored three times gives two lines.
        if (seen.contains(code))
            broken << table + " repeats " + field + " " + code;
        seen.insert(code);
    }
    return broken;
}

} // namespace

Start Start::now()
{
    Start start;
    const QMap<QString, qint64> opening = openingQuantities();
    const QMap<QString, qint64> moved = stockMoved();
    // Goods with a master record take their opening from 初始数量 at each check, so only the others
    // need a start. With 15 in stock and 6 moved by documents, the start is 9.
    for (const QVariantList& row : storedRows(QStringLiteral("仓库资料表"), {"商品编码", "库存数量"}))
        if (!opening.contains(row.at(0).toString()))
            start.stock.insert(row.at(0).toString(), row.at(1).toLongLong() - moved.value(row.at(0).toString()));
    // Takes what the documents have moved so far out of each stored balance. A balance that no
    // document touches is kept whole.
    const auto left = [](const Sums& stored, const Sums& moved) {
        QMap<QString, double> starts;
        for (auto it = stored.begin(); it != stored.end(); ++it)
            starts.insert(it.key(), double(it.value() - moved.value(it.key())));
        return starts;
    };
    start.payable = left(balances(QStringLiteral("供货商资料表"), QStringLiteral("应付款")), payableMoved());
    start.receivable = left(balances(QStringLiteral("客户资料表"), QStringLiteral("应收款")), receivableMoved());
    start.cash = left(storedCash(), cashMoved());
    return start;
}

QStringList stockBroken(const Start& start)
{
    QStringList broken;
    const QMap<QString, qint64> opening = openingQuantities();
    const QMap<QString, qint64> moved = stockMoved();
    for (const QVariantList& row : storedRows(QStringLiteral("仓库资料表"), {"商品编码", "库存数量"})) {
        const QString code = row.at(0).toString();
        // The opening quantity of the master record comes first, then the recorded start, then 0.
        // An opening of 5 with 6 moved must be stored as 11.
        const qint64 expected = opening.value(code, start.stock.value(code)) + moved.value(code);
        if (row.at(1).toLongLong() != expected)
            broken << differs("库存数量 of " + code, row.at(1).toLongLong(), expected);
    }
    return broken;
}

QStringList payablesBroken(const Start& start)
{
    return partnersBroken(QStringLiteral("供货商资料表"), QStringLiteral("应付款"), start.payable, payableMoved());
}

QStringList receivablesBroken(const Start& start)
{
    return partnersBroken(QStringLiteral("客户资料表"), QStringLiteral("应收款"), start.receivable, receivableMoved());
}

QStringList cashBroken(const Start& start)
{
    QStringList broken;
    const Sums stored = storedCash();
    // One clear line replaces a comparison of totals that are not there.
    if (stored.isEmpty())
        return {"现金表 holds no row"};
    const Sums moved = cashMoved();
    for (const QString& total : cashTotals) {
        const long double expected = start.cash.value(total) + moved.value(total);
        if (!near(stored.value(total), expected))
            broken << differs(total, stored.value(total), expected);
    }
    return broken;
}

QStringList recordsBroken(const QSet<qint64>& modifiedReceipts)
{
    // The set of modified receipts only eases the settlement check; the other record checks apply
    // to every row.
    QStringList broken = amountsBroken(QStringLiteral("进货入库表"), QStringLiteral("进货单价"), QStringLiteral("应付款"))
                         + amountsBroken(QStringLiteral("退货表"), QStringLiteral("退货单价"), QStringLiteral("应退款"))
                         + amountsBroken(QStringLiteral("客户退货表"), QStringLiteral("退货单价"), QStringLiteral("应退款"))
                         + amountsBroken(QStringLiteral("销售表"), QStringLiteral("销售单价"), QStringLiteral("应收款"))
                         + settlementsBroken(modifiedReceipts);
    const QList<QPair<QString, QString>> codes = {
        {"商品资料表", "商品编码"}, {"仓库资料表", "商品编码"}, {"供货商资料表", "编码"}, {"客户资料表", "编码"},
        {"进货入库表", "编码"},     {"退货表", "编码"},         {"增加付款表", "编码"},   {"销售表", "编码"},
        {"增加收款表", "编码"},     {"客户退货表", "编码"}};
    for (const auto& [table, field] : codes)
        broken += repeatedCodes(table, field);
    // A settlement may have at most one receipt. Receipts outside any settlement share the empty
    // code, so that is not counted as a repetition.
    broken += repeatedCodes(QStringLiteral("增加收款表"), QStringLiteral("结算编码"), true);
    return broken;
}

QStringList balancesBroken(const Start& start)
{
    // followSteps runs this part alone after each step.
    return stockBroken(start) + payablesBroken(start) + receivablesBroken(start) + cashBroken(start);
}

QStringList booksBroken(const Start& start, const QSet<qint64>& modifiedReceipts)
{
    return balancesBroken(start) + recordsBroken(modifiedReceipts);
}

} // namespace invariants
