/*
 * Keeps the open sales ticket in memory and carries its changes to the ledger. open() must come
 * first, since it opens both tables and does the first reading. After that a change goes through a
 * posting, and only when that is done are the globals updated and the lines, the amount due and
 * the day's takings read again. The line table also serves as a cursor: a find moves it to a
 * record, and the reads that follow take their values from there.
 */
#include "sales/SalesTicket.h"

#include "ledger/Partners.h"
#include "platform/Services.h"
#include "sales/SalesGlobals.h"
#include "store/Amount.h"
#include "store/Dates.h"
#include "store/Tables.h"

namespace {

namespace sales = tables::sales;
namespace customers = tables::customers;
namespace receipts = tables::receipts;

double now() { return dateTimeValue(services::clock().now()); }

// The customer a line names; whether it may buy on credit the line does not say.
SaleCustomer customerOfLine(const StoreTable& line, bool noCredit)
{
    // Filled by position, so the order must follow the fields of SaleCustomer: code, category,
    // name, contact, credit flag.
    return {line.readText(sales::customerCode), line.readText(sales::customerCategory),
            line.readText(sales::customerName), line.readText(sales::contact), noCredit};
}

// 可否欠账 of the stored customer of this code; fallback when none is stored.
bool noCreditOf(const QString& code, bool fallback)
{
    StoreTable record;
    if (record.openStoreTable(customers::table) && record.findFirst(customers::code, code))
        return record.readLogical(customers::mayOwe);
    // Reached both when the customer table cannot be opened and when no record has this code.
    return fallback;
}

ShownSaleLine shownLine(const StoreTable& line)
{
    // Filled by position as well. The quantity is read as an integer and written back as text, so
    // the box gets a whole number.
    return {line.readText(sales::goodsCode),
            line.readText(sales::goodsName),
            line.readText(sales::model),
            line.readText(sales::unit),
            line.readText(sales::price),
            QString::number(line.readInteger(sales::quantity)),
            line.readText(sales::amount),
            line.readText(sales::category),
            line.readText(sales::received),
            line.readText(sales::change),
            line.readText(sales::operatorName)};
}

std::optional<SaleCustomer> readDefaultSaleCustomer()
{
    StoreTable record;
    record.openStoreTable(customers::table);
    record.moveFirst();
    // Without a first record there is no default customer, and open() then leaves the ticket with
    // the one taken from the globals.
    if (!record.atRecord())
        return {};
    return SaleCustomer{record.readText(customers::code), record.readText(customers::category),
                        record.readText(customers::customerName), record.readText(customers::contact),
                        record.readLogical(customers::mayOwe)};
}

} // namespace

QString SaleCustomer::identityText() const { return ledger::customerIdentityText(category, name); }

const QStringList& SalesTicket::listedFields()
{
    // The order must match the Column enum, which indexes the cells: entry 6 is the quantity, and
    // so is Quantity. The stored key stays last, outside the listed columns, because it is split
    // off as the row's id.
    static const QStringList fields = {sales::code,  sales::date,     sales::goodsName, sales::model,   sales::unit,
                                       sales::price, sales::quantity, sales::amount,    sales::settled, tables::storedKey};
    return fields;
}

// Category and name start empty because the globals do not keep them; they are filled once a
// customer is taken.
SalesTicket::SalesTicket() : taken{saleCustomerCode, {}, {}, saleCustomerContact, saleCustomerNoCredit} {}

bool SalesTicket::open()
{
    const bool readable = lineTable.openStoreTable(sales::table);
    receiptTable.openStoreTable(receipts::table);
    reload();
    makeSaleCode();
    sumTodayReceipts();
    if (openLines.cells.isEmpty()) {
        // reload() has to run before this test, which relies on the lines it read. The other
        // branch finds the first open line again only to place the table on it for
        // readOpenTicketCustomer().
        if (const std::optional<SaleCustomer> first = readDefaultSaleCustomer())
            take(*first);
    } else if (lineTable.findFirst(sales::settled, sales::open)) {
        readOpenTicketCustomer();
    }
    return readable;
}

// The first open line names the customer; whether it may buy on credit is read from the store.
void SalesTicket::readOpenTicketCustomer()
{
    // Needs the line table to stand on an open line already; the caller's findFirst sees to that.
    SaleCustomer customer = customerOfLine(lineTable, taken.noCredit);
    customer.noCredit = noCreditOf(customer.code, customer.noCredit);
    takeLine(customer, lineTable.readText(sales::paymentMode));
}

ListRows SalesTicket::listed(const RowFilter& filter) const
{
    return takeIdColumn(lineTable.readFilteredTexts(listedFields(), filter));
}

void SalesTicket::reload()
{
    openLines = listed(RowFilter().equals(sales::settled, sales::open));
    QStringList amounts;
    for (qsizetype row = 0; row < openLines.cells.size(); ++row)
        amounts.append(openLines.cells.text(row, Amount));
    due = ledger::ticketTotal(amounts);
}

bool SalesTicket::hasOpenLine() { return lineTable.findFirst(sales::settled, sales::open); }

QString SalesTicket::takeCustomer(const SaleCustomer& customer)
{
    // Asks the table rather than the lines last read, so a line stored since then also blocks the
    // change of customer.
    if (hasOpenLine())
        return QStringLiteral("此客户未结算不能选择其他客户");
    take(customer);
    return {};
}

std::optional<ShownSaleLine> SalesTicket::showLine(qint64 id)
{
    if (!lineTable.findStored(id))
        return {};
    // The line is taken with the credit flag the ticket already has; unlike open(), this does not
    // look it up in the customer table.
    takeLine(customerOfLine(lineTable, taken.noCredit), lineTable.readText(sales::paymentMode));
    return shownLine(lineTable);
}

QString SalesTicket::change(const SalePayment& payment)
{
    // The discount lowers what has to be paid, so it adds to the change: 100 received for 80 with
    // a discount of 5 gives 25.
    return amountText(Decimal::of(payment.received) - Decimal::of(payment.amount) + Decimal::of(payment.discount));
}

bool SalesTicket::overpaid(const SalePayment& payment)
{
    // The discount plays no part here: only the amount received and the amount shown are compared.
    return ledger::paysMoreThanDue(Decimal::of(payment.received), Decimal::of(payment.amount));
}

QStringList SalesTicket::creditRefusals(const SalePayment& payment) const
{
    QStringList refusals;
    if (taken.noCredit)
        refusals.append(taken.identityText() + QStringLiteral("不能欠账"));
    if (overpaid(payment))
        refusals.append(QStringLiteral("实付款大于应付款不能选择欠账"));
    // Tests the text and not its value, so even a typed "0" stands against credit.
    if (!payment.discount.isEmpty())
        refusals.append(QStringLiteral("折扣不能欠账"));
    return refusals;
}

ledger::Result SalesTicket::add(const ledger::SaleLineEntry& entry)
{
    ledger::SaleLinePosted posted;
    const ledger::Result result = ledger::postSaleLine(entry, &posted);
    if (result.done()) {
        keepSaleLinePosted(posted);
        // The line just stored has used the current code, so a new one is made for the next line.
        readAfterPosting(NextCode::Made);
    }
    return result;
}

ledger::Result SalesTicket::modify(qint64 id, const ledger::SaleLineChange& change)
{
    ledger::SaleLinePosted posted;
    const ledger::Result result = ledger::changeOpenSaleLine(id, change, &posted);
    if (result.done()) {
        keepSaleLinePosted(posted);
        readAfterPosting(NextCode::Kept);
    }
    return result;
}

ledger::Result SalesTicket::remove(qint64 id)
{
    ledger::SaleLinePosted posted;
    const ledger::Result result = ledger::deleteOpenSaleLine(id, &posted);
    if (result.done()) {
        keepSaleLinePosted(posted);
        readAfterPosting(NextCode::Made);
    }
    return result;
}

ledger::Result SalesTicket::settle(const ledger::Settlement& settlement, ledger::TicketSettled* settled)
{
    ledger::TicketSettled made;
    const ledger::Result result = ledger::settleOpenTicket(settlement, &made);
    if (result.done()) {
        // The globals are set first, then the ticket is read again; the caller's copy is written
        // only on success, and a null pointer is accepted.
        keepSettlement(made);
        readAfterPosting(NextCode::Kept);
        if (settled)
            *settled = made;
    }
    return result;
}

void SalesTicket::take(const SaleCustomer& customer)
{
    taken = customer;
    keepSaleCustomer(taken);
}

void SalesTicket::takeLine(const SaleCustomer& customer, const QString& paymentMode)
{
    take(customer);
    lineMode = paymentMode;
    keepSalePaymentMode(lineMode);
}

void SalesTicket::readAfterPosting(NextCode code)
{
    reload();
    if (code == NextCode::Made)
        makeSaleCode();
    sumTodayReceipts();
}

void SalesTicket::makeSaleCode()
{
    const ledger::MadeCode made = ledger::makeSaleCode(now());
    keepSaleCode(made);
    next = made.code;
}

// Every receipt dated today, of either item.
void SalesTicket::sumTodayReceipts()
{
    const double today = datePart(now());
    QStringList amounts;
    // The same day at both ends of the range keeps that one day's receipts.
    for (const QStringList& row : receiptTable.readFilteredRows({receipts::received}, RowFilter().onDays(today, today)))
        amounts.append(row.value(0));
    takings = ledger::ticketTotal(amounts);
}
