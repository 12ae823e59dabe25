/*
 * Makes the next sale, settlement and receipt codes from what the store holds. Each maker looks
 * for a previous code of its kind, together with the day it belongs to, and nextCode passes both
 * to nextDocumentCode with the prefix and the current date. Nothing is written or reserved here,
 * so a code counts as used only once the caller has stored a record with it. The sale and receipt
 * makers also hand back the last record they read.
 */
#include "ledger/SaleCodes.h"

#include "store/Codes.h"
#include "store/Dates.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

namespace ledger {
namespace {

namespace sales = tables::sales;
namespace receipts = tables::receipts;
namespace codePrefixes = tables::codePrefixes;

// The code to count on from and the day it was given. day means something only when code is not
// empty; nextCode passes a null QDate otherwise.
struct PreviousCode {
    QString code;  // empty: none
    double day = 0;
};

MadeCode nextCode(const QString& prefix, const PreviousCode& previous, double now, const LastRecord& last = {})
{
    const DocumentCode code = nextDocumentCode(prefix, dateOfValue(now), previous.code,
                                               previous.code.isEmpty() ? QDate() : dateOfValue(previous.day));
    return {code.text(), code.sequenceText(), last};
}

// The last record of 销售表 or 增加收款表 in stored order.
LastRecord lastRecordOf(const QString& table, const QString& dateField, const QString& codeField,
                        const QString& settlementField)
{
    StoreTable records;
    LastRecord last;
    // A table that does not open and a table without records give the same answer, found false,
    // and the makers then go on without a last record.
    if (!records.openStoreTable(table))
        return last;
    records.moveLast();
    last.found = records.atRecord();
    if (!last.found)
        return last;
    last.date = records.readDateTime(dateField);
    last.code = records.readText(codeField);
    last.settlementCode = records.readText(settlementField);
    return last;
}

LastRecord readLastSaleLine()
{
    return lastRecordOf(sales::table, sales::date, sales::code, sales::settlementCode);
}

LastRecord readLastReceipt()
{
    return lastRecordOf(receipts::table, receipts::date, receipts::code, receipts::settlementCode);
}

// Compares the day parts only, so the time of day in now does not matter. found is tested first
// because an empty LastRecord has a date of 0.
bool isOfToday(const LastRecord& last, double now) { return last.found && datePart(last.date) == datePart(now); }

// The last open line: the last row of the open ticket.
PreviousCode lastOpenLine()
{
    StoreTable lines;
    if (!lines.openStoreTable(sales::table))
        return {};
    const Condition open = equalsCondition(sales::settled, sales::open);
    const QList<QVariantList> rows = lines.readRows({sales::code, sales::date}, &open);
    if (rows.isEmpty())
        return {};
    // The line's own date goes along with its code, so a ticket left open since yesterday is
    // counted from yesterday's day, not today's.
    return {rows.last().value(0).toString(), rows.last().value(1).toDouble()};
}

} // namespace

MadeCode makeSaleCode(double now)
{
    const LastRecord last = readLastSaleLine();
    // The open ticket is searched only when the last sale line is not of today. last is handed out
    // in both cases, even when the code was not counted from it.
    const PreviousCode previous = isOfToday(last, now) ? PreviousCode{last.code, last.date} : lastOpenLine();
    return nextCode(codePrefixes::saleLine.prefix, previous, now, last);
}

MadeCode makeSettlementCode(double now)
{
    StoreTable stored;
    PreviousCode previous;
    if (stored.openStoreTable(receipts::table)) {
        const double today = datePart(now);
        const QList<QStringList> rows =
            stored.readFilteredRows({receipts::settlementCode}, RowFilter().onDays(today, today));
        // Walks from the newest row back and stops at the first code that is not empty: of "JS…1",
        // "JS…2" and "", the second is taken. The filter lets in today's rows only, so today is
        // the right day for it.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            if (!row->value(0).isEmpty()) {
                previous = {row->value(0), today};
                break;
            }
    }
    return nextCode(codePrefixes::settlement.prefix, previous, now);
}

MadeCode makeSaleReceiptCode(double now)
{
    const LastRecord last = readLastReceipt();
    // A last receipt of an earlier day gives no previous code, yet the caller still gets it in
    // last.
    const PreviousCode previous = isOfToday(last, now) ? PreviousCode{last.code, last.date} : PreviousCode{};
    return nextCode(codePrefixes::receipt.prefix, previous, now, last);
}

} // namespace ledger
