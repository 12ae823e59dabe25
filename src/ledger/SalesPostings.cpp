/*
 * Posts the sales counter's work: adding, changing and deleting lines of the open ticket, and
 * settling that ticket. Each public posting runs its steps through postMaking, where a throw from
 * any step rolls back the writes before it, so stock may be moved before the line is written. The
 * line postings keep stock and line quantity in step. Settlement reads the ticket once, checks it,
 * and then uses that same list for the total, the receipt note and the lines it closes. Checks and
 * readings of old totals come before the writes they concern.
 */
#include "ledger/SalesPostings.h"

#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/Amount.h"
#include "store/Codes.h"
#include "store/Schema.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

namespace ledger {
namespace {

namespace sales = tables::sales;
namespace stock = tables::stock;
namespace goods = tables::goods;
namespace customers = tables::customers;
namespace receipts = tables::receipts;
namespace cash = tables::cash;

// The slack in the settlement's comparisons: received against due, and discount against due. A
// difference of exactly this size still counts as equal.
const Decimal tolerance(1, 7);

// Runs a posting whose work fills what it made, and hands that out when the posting was done.
template <typename Made, typename Work>
Result postMaking(Made* out, Work work)
{
    // The work fills a local value, and out is written only after a posting that is done. After a
    // refusal or failure the caller's struct is unchanged; a null out means that the caller does
    // not want the values.
    Made made;
    const Result result = post([&] { work(made); });
    if (result.done() && out)
        *out = made;
    return result;
}

// 应收款 of a line: its price times its quantity, in range.
QString lineAmount(const QString& price, int quantity)
{
    const Decimal amount = amountIn(price) * quantity;
    // The product is checked before it becomes text. The refusal may come after stock was moved,
    // and the rollback then takes that move back too.
    if (!isAmountInRange(amount))
        throw Refusal(QStringLiteral("应收款超出范围"));
    return amountText(amount);
}

// The quantity and the price as the counter's boxes must hold them.
void checkLineEntry(int quantity, const QString& price)
{
    // Runs before the store is touched. The amount that enteredAmount returns is dropped here,
    // since lineAmount reads the price text again.
    checkEnteredQuantity(quantity, QStringLiteral("数量"));
    enteredAmount(price, QStringLiteral("单价"));
}

// The stock row of a goods item; false when it has none.
bool findStockRow(StoreTable& stockRow, const QString& goodsCode)
{
    openForPosting(stockRow, stock::table);
    return stockRow.findFirst(stock::goodsCode, goodsCode);
}

// Moves the stock row's 库存数量 by change and tells what it holds then.
int moveStock(StoreTable& stockRow, int inStock, qint64 change)
{
    // inStock must be the quantity just read from this same row, because the result is computed
    // from it and not read back. change is 64 bits wide, so the sum is formed before it is
    // narrowed to int.
    addToStock(stockRow, change);
    stockRow.update();
    return int(inStock + change);
}

// The open line of a stored id, refused with refusal once it is settled.
void findOpenLine(StoreTable& line, qint64 id, const QString& refusal)
{
    openStored(line, sales::table, id);
    if (line.readText(sales::settled) != sales::open)
        throw Refusal(refusal);
}

// A goods item's price field; fallback when the item or the field is gone.
QString goodsPrice(const QString& goodsCode, const QString& field, const QString& fallback)
{
    StoreTable item;
    openForPosting(item, goods::table);
    // The schema is asked for the field first, so a field name that the goods table does not have
    // gives the fallback and never reaches readText.
    if (!storeTable(goods::table)->field(field) || !item.findFirst(goods::goodsCode, goodsCode))
        return fallback;
    return item.readText(field);
}

// An empty mode writes nothing, so a changed line keeps the payment mode it had.
void writePaymentMode(StoreTable& line, const QString& mode)
{
    if (!mode.isEmpty())
        line.writeText(sales::paymentMode, mode);
}

// The open ticket as stored now, in stored order.
struct OpenLine {
    // The stored id, by which markSettled finds the line again after the other steps of the
    // settlement.
    qint64 id;
    QString goodsList;  // 商品名称 + 规格型号 + 数量 + 单位 and a line break
    QString amount;
    QString paymentMode;
};

// Settlement works from this one reading. The positions used in values.at follow the order of the
// field list passed to readRows, so a field added in the middle shifts all those after it.
QList<OpenLine> openTicket()
{
    StoreTable lines;
    openForPosting(lines, sales::table);
    const Condition open = equalsCondition(sales::settled, sales::open);
    QList<OpenLine> ticket;
    for (const QVariantList& values : lines.readRows(
             {tables::storedKey, sales::goodsName, sales::model, sales::quantity, sales::unit, sales::amount,
              sales::paymentMode},
             &open)) {
        ticket.append({values.at(0).toLongLong(),
                       values.at(1).toString() + values.at(2).toString() + QString::number(values.at(3).toLongLong())
                           + values.at(4).toString() + QStringLiteral("\r\n"),
                       values.at(5).toString(), values.at(6).toString()});
        // The value is dropped here; ticketTotal reads the amount texts again when it sums them.
        amountIn(ticket.last().amount);
    }
    return ticket;
}

// A credit settlement: a stored customer who may buy on credit, paying no more than due, without
// a discount. The customer's record is left current.
void checkCredit(StoreTable& customer, const Settlement& settlement, const Decimal& received, const Decimal& due)
{
    // customer belongs to the caller and stays on the record found here, which moveReceivable
    // later changes without searching again.
    openForPosting(customer, customers::table);
    if (!customer.findFirst(customers::code, settlement.customerCode))
        throw Refusal(QStringLiteral("请选择客户"));
    if (customer.readLogical(customers::mayOwe))
        throw Refusal(customerIdentityText(settlement.customerCategory, settlement.customerName)
                      + QStringLiteral("不能欠账"));
    if (paysMoreThanDue(received, due))
        throw Refusal(QStringLiteral("实付款大于应付款不能选择欠账"));
    if (!settlement.discount.isEmpty())
        throw Refusal(QStringLiteral("折扣不能欠账"));
}

// Adds the settlement's discount to 折扣总额 and account to 账户总额, and tells both as they stood.
void moveSettlementCash(const Decimal& discount, const Decimal& account, TicketSettled& settled)
{
    StoreTable totals;
    openCashTotals(totals);
    // Both totals are read before addToAmount changes them, as the caller is to get the values
    // from before the settlement. One update then stores the two changes together.
    settled.discountTotalBefore = totals.readText(cash::discount);
    settled.accountTotalBefore = totals.readText(cash::account);
    addToAmount(totals, cash::discount, discount);
    addToAmount(totals, cash::account, account);
    totals.update();
}

// Adds owed to the current customer's 应收款 and tells it as it stood.
void moveReceivable(StoreTable& customer, const Decimal& owed, TicketSettled& settled)
{
    // Works on whatever record is current, so checkCredit must have run on the same customer
    // object. A cash settlement does not come here and leaves receivableBefore without a value.
    settled.receivableBefore = customer.readText(customers::receivable);
    addToAmount(customer, customers::receivable, owed);
    customer.update();
}

// The receipt's texts that depend on the kind of payment. debt is written for credit only.
struct Receipt {
    QString due, received, note, debt;
};

void addReceipt(const Settlement& settlement, const Receipt& receipt, const QString& settlementCode,
                const QString& receiptCode)
{
    StoreTable record;
    openForPosting(record, receipts::table);
    record.addNew();
    record.writeText(receipts::code, receiptCode);
    record.writeText(receipts::settlementCode, settlementCode);
    record.writeText(receipts::customerCode, settlement.customerCode);
    record.writeDateTime(receipts::date, settlement.date);
    record.writeText(receipts::item, receipts::customerItem);
    record.writeText(receipts::customerName, customerIdentityText(settlement.customerCategory, settlement.customerName));
    record.writeText(receipts::contact, settlement.contact);
    record.writeText(receipts::receivable, receipt.due);
    record.writeText(receipts::received, receipt.received);
    record.writeText(receipts::discount, settlement.discount);
    record.writeText(receipts::note, receipt.note);
    // A cash receipt leaves the debt field unwritten.
    if (settlement.payment == Settlement::Payment::Credit)
        record.writeText(receipts::debt, receipt.debt);
    record.writeText(receipts::operatorName, settlement.operatorText);
    record.update();
}

void markSettled(const QList<OpenLine>& ticket, const QString& settlementCode, bool credit)
{
    StoreTable line;
    openForPosting(line, sales::table);
    for (const OpenLine& open : ticket) {
        // Each line is found again by its id. One that is gone ends the whole settlement with
        // Missing, since its amount is already in the total, the cash and the receipt.
        if (!line.findStored(open.id))
            throw Missing();
        line.writeText(sales::settled, sales::closed);
        line.writeText(sales::settlementCode, settlementCode);
        // Only lines entered as cash are turned to credit; a line with another mode, or with none,
        // keeps it.
        if (credit && open.paymentMode == sales::cashMode)
            line.writeText(sales::paymentMode, sales::creditMode);
        line.update();
    }
}

} // namespace

QString ticketTotal(const QStringList& amounts)
{
    QString total;
    // The sum goes back to text after each amount, so any rounding by amountText happens at each
    // step and not once at the end. Settlement takes its due from here, so both must add in the
    // same way.
    for (const QString& amount : amounts)
        total = amountText(Decimal::of(amount) + Decimal::of(total));
    return total.isEmpty() ? QStringLiteral("0") : total;
}

// Strictly more than the tolerance: 100.01 against 100 is more, while 100.00000005 against 100 is
// not.
bool paysMoreThanDue(const Decimal& received, const Decimal& due) { return received - due > tolerance; }

Result postSaleLine(const SaleLineEntry& entry, SaleLinePosted* posted)
{
    return postMaking(posted, [&](SaleLinePosted& made) {
        checkLineEntry(entry.quantity, entry.price);
        StoreTable stockRow;
        if (!findStockRow(stockRow, entry.goodsCode))
            throw Missing();
        const int inStock = stockRow.readInteger(stock::quantity);
        // Checked before the move, so stock does not fall below zero here: 10 in stock and a
        // quantity of 3 leave 7, while a quantity of 11 is refused.
        if (inStock < entry.quantity)
            throw Refusal(QStringLiteral("库存数量不足"));
        made.stockAfter = moveStock(stockRow, inStock, -qint64(entry.quantity));

        const QString& linePrefix = tables::codePrefixes::saleLine.prefix;
        // The shown code may have been stored by another sale since, so it is tested again inside
        // the transaction. This comes before addNew, so makeSaleCode reads the lines that stood
        // before this one.
        const QString code = entry.code.isEmpty() || documentCodeInUse(linePrefix, entry.code)
                                 ? makeSaleCode(entry.now).code
                                 : entry.code;
        StoreTable line;
        openForPosting(line, sales::table);
        line.addNew();
        line.writeText(sales::code, code);
        line.writeText(sales::goodsCode, entry.goodsCode);
        line.writeText(sales::customerCode, entry.customerCode);
        line.writeDateTime(sales::date, entry.date);
        line.writeText(sales::goodsName, entry.name);
        line.writeText(sales::category, entry.category);
        line.writeText(sales::model, entry.model);
        line.writeText(sales::unit, entry.unit);
        line.writeText(sales::price, entry.price);
        line.writeInteger(sales::quantity, entry.quantity);
        // The amount is computed from the price text and quantity stored on this same line, so the
        // three agree.
        line.writeText(sales::amount, lineAmount(entry.price, entry.quantity));
        writePaymentMode(line, entry.paymentMode);
        line.writeText(sales::customerCategory, entry.customerCategory);
        line.writeText(sales::customerName, entry.customerName);
        line.writeText(sales::contact, entry.contact);
        line.writeText(sales::settled, sales::open);
        line.writeText(sales::settlementCode, sales::openSettlementCode);
        line.writeText(sales::operatorName, entry.operatorText);
        line.update();
    });
}

Result changeOpenSaleLine(qint64 id, const SaleLineChange& change, SaleLinePosted* posted)
{
    return postMaking(posted, [&](SaleLinePosted& made) {
        checkLineEntry(change.quantity, change.price);
        enteredAmount(change.received, QStringLiteral("实收款"));
        StoreTable line;
        findOpenLine(line, id, QStringLiteral("此单已结算不能修改"));
        const QString goodsCode = line.readText(sales::goodsCode);
        const int stored = line.readInteger(sales::quantity);
        StoreTable stockRow;
        if (!findStockRow(stockRow, goodsCode))
            throw Missing();
        const int inStock = stockRow.readInteger(stock::quantity);
        // The stored quantity counts as available because the line gives it back. With 2 in stock
        // and 5 on the line, 7 can be sold: a new quantity of 6 moves stock by -1 to 1, and 8 is
        // refused. The 64-bit sum cannot overflow.
        if (qint64(inStock) + stored < change.quantity)
            throw Refusal(QStringLiteral("库存数量不足"));
        made.stockAfter = moveStock(stockRow, inStock, qint64(stored) - change.quantity);

        // The price box belongs to the goods item selected at the counter. When that is not the
        // line's own item, the price comes from the line's goods record, or stays as stored if
        // none is found there. The line's goods code itself does not change.
        const QString price = change.goodsCode == goodsCode
                                  ? change.price
                                  : goodsPrice(goodsCode, change.priceField, line.readText(sales::price));
        line.writeText(sales::price, price);
        line.writeInteger(sales::quantity, change.quantity);
        line.writeText(sales::amount, lineAmount(price, change.quantity));
        line.writeText(sales::received, change.received);
        line.writeText(sales::change, change.change);
        writePaymentMode(line, change.paymentMode);
        line.writeText(sales::customerCategory, change.customerCategory);
        line.writeText(sales::customerName, change.customerName);
        line.writeText(sales::operatorName, change.operatorText);
        line.update();
    });
}

Result deleteOpenSaleLine(qint64 id, SaleLinePosted* posted)
{
    return postMaking(posted, [&](SaleLinePosted& made) {
        StoreTable line;
        findOpenLine(line, id, QStringLiteral("此单已结算不能删除"));
        // Goods code and quantity are read before deleteCurrent, while the line is still the
        // current record.
        const QString goodsCode = line.readText(sales::goodsCode);
        const int quantity = line.readInteger(sales::quantity);
        line.deleteCurrent();
        StoreTable stockRow;
        // Without a stock row the deletion still goes through, and stockAfter stays without a
        // value.
        if (findStockRow(stockRow, goodsCode))
            made.stockAfter = moveStock(stockRow, stockRow.readInteger(stock::quantity), quantity);
    });
}

Result settleOpenTicket(const Settlement& settlement, TicketSettled* settled)
{
    return postMaking(settled, [&](TicketSettled& made) {
        const bool credit = settlement.payment == Settlement::Payment::Credit;
        const Decimal received = enteredAmount(settlement.received, QStringLiteral("实收款"));
        const Decimal discount = enteredAmount(settlement.discount, QStringLiteral("折扣"));
        const QList<OpenLine> lines = openTicket();
        QStringList amounts;
        for (const OpenLine& line : lines)
            amounts.append(line.amount);
        const QString dueText = ticketTotal(amounts);
        const Decimal due = Decimal::of(dueText);
        // For cash, money and discount together must cover the due. With 100 due, 95 received and
        // a discount of 5 pass, while 90 and 5 fall short by 5 and are refused. Credit skips this,
        // as the rest becomes debt.
        if (!credit && received + discount - due < -tolerance)
            throw Refusal(QStringLiteral("实收款金额不足"));
        // An empty ticket has a due of "0", so a cash entry of nothing passes the check above and
        // is refused here.
        if (lines.isEmpty())
            throw Refusal(QStringLiteral("不能重复结算"));
        if (!credit && discount - due > tolerance)
            throw Refusal(QStringLiteral("折扣不能大于应收款"));
        StoreTable customer;
        if (credit)
            checkCredit(customer, settlement, received, due);

        // Both codes are made before addReceipt writes its record, so neither maker sees the
        // receipt of this settlement, and receiptCode.last is the one before it.
        made.settlementCode = makeSettlementCode(settlement.now);
        made.receiptCode = makeSaleReceiptCode(settlement.now);
        if (credit)
            moveReceivable(customer, due - received, made);
        // Cash books what is kept, not what was handed over: with 100 due, a discount of 5 and 200
        // received, the account rises by 95. On credit with 100 due and 30 received, the account
        // rises by 30 and the customer's debt by 70.
        moveSettlementCash(discount, credit ? received : due - discount, made);
        Receipt receipt{dueText, amountText(due - discount), QStringLiteral("总欠款："), {}};
        if (credit) {
            // Credit replaces the cash value, due less discount, with the received text as
            // entered. The goods list is put in front of the note's label.
            receipt.received = settlement.received;
            receipt.debt = amountText(due - received);
            QString goodsList;
            for (const OpenLine& line : lines)
                goodsList += line.goodsList;
            receipt.note = goodsList + receipt.note;
        }
        addReceipt(settlement, receipt, made.settlementCode.code, made.receiptCode.code);
        // Closes exactly the lines that were summed, under the same settlement code that the
        // receipt carries, which ties the two together.
        markSettled(lines, made.settlementCode.code, credit);
    });
}

} // namespace ledger
