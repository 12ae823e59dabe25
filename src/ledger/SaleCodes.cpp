/*
 * Makes the next code for a sale line, a settlement or a receipt from what the sales and receipts
 * tables hold at the moment of the call. Each maker picks a previous code with its day and hands
 * both to nextCode, which leaves the numbering to nextDocumentCode. Nothing is written or reserved
 * here, so a code stays open to other records until the caller stores it.
 */
#include "ledger/SaleCodes.h"

#include "store/Codes.h"
#include "store/Dates.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const QString salesTable = QStringLiteral("销售表");
const QString receiptsTable = QStringLiteral("增加收款表");
const QString codeField = QStringLiteral("编码");
const QString settlementField = QStringLiteral("结算编码");
const QString dateField = QStringLiteral("日期");

struct PreviousCode {
    QString code;  // empty: none
    double day = 0;
};

MadeCode nextCode(const QString& prefix, const PreviousCode& previous, double now)
{
    const DocumentCode code = nextDocumentCode(prefix, dateOfValue(now), previous.code,
                                               previous.code.isEmpty() ? QDate() : dateOfValue(previous.day));
    return {code.text(), code.sequenceText()};
}

LastRecord lastRecordOf(const QString& table)
{
    StoreTable records;
    LastRecord last;
    // A table that cannot be opened gives the same found = false as an empty one; callers cannot
    // tell the two apart.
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

// Compares whole days: 09:00 and 17:00 of one date match, 23:59 and 00:01 of the next day do not.
bool isToday(double date, double now) { return datePart(date) == datePart(now); }

// The last open line: the last row of the open ticket.
PreviousCode lastOpenLine()
{
    StoreTable sales;
    if (!sales.openStoreTable(salesTable))
        return {};
    const Condition open = equalsCondition(QStringLiteral("结算"), QStringLiteral("未结算"));
    const QList<QVariantList> lines = sales.readRows({codeField, dateField}, &open);
    if (lines.isEmpty())
        return {};
    // An open line may date from an earlier day, so its own date travels with its code.
    return {lines.last().value(0).toString(), lines.last().value(1).toDouble()};
}

} // namespace

LastRecord readLastSaleLine() { return lastRecordOf(salesTable); }
LastRecord readLastReceipt() { return lastRecordOf(receiptsTable); }

MadeCode makeSaleCode(double now)
{
    const LastRecord last = readLastSaleLine();
    const PreviousCode previous = last.found && isToday(last.date, now) ? PreviousCode{last.code, last.date}
                                                                        : lastOpenLine();
    return nextCode(QStringLiteral("XS"), previous, now);
}

MadeCode makeSettlementCode(double now)
{
    StoreTable receipts;
    PreviousCode previous;
    if (receipts.openStoreTable(receiptsTable)) {
        const double today = datePart(now);
        const QList<QStringList> rows =
            receipts.readFilteredRows({settlementField}, RowFilter().onDays(today, today));
        // Walks back from the last row and passes over receipts without a settlement code, so the
        // latest filled one counts.
        for (auto row = rows.crbegin(); row != rows.crend(); ++row)
            if (!row->value(0).isEmpty()) {
                // The filter has already limited the rows to today, so today serves as the day of
                // the code found.
                previous = {row->value(0), today};
                break;
            }
    }
    return nextCode(QStringLiteral("JS"), previous, now);
}

MadeCode makeSaleReceiptCode(double now)
{
    const LastRecord last = readLastReceipt();
    const PreviousCode previous = last.found && isToday(last.date, now) ? PreviousCode{last.code, last.date}
                                                                        : PreviousCode{};
    return nextCode(QStringLiteral("SK"), previous, now);
}

} // namespace ledger
