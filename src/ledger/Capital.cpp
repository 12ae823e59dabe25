/*
 * Writes or deletes one injection record and moves the cash totals by its amount, both inside a
 * single post call so that record and totals change together.
 */
#include "ledger/Capital.h"

#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

namespace ledger {
namespace {

namespace capital = tables::capital;

// Both totals take the same signed change: withdrawing an injection of 500 passes -500 and lowers
// each by 500.
void addToCapitalTotals(const Decimal& amount)
{
    CashChange change;
    change.injected = amount;
    change.account = amount;
    moveCashTotals(change);
}

} // namespace

Result injectCapital(const CapitalInjection& entry)
{
    return post([&] {
        // The number serves the totals, while the record below gets the text as typed.
        const Decimal amount = enteredAmount(entry.amount, QStringLiteral("金额"), true);
        StoreTable injections;
        openForPosting(injections, capital::table);
        injections.addNew();
        injections.writeDateTime(capital::date, entry.date);
        injections.writeText(capital::injector, entry.injector);
        injections.writeText(capital::idNumber, entry.identity);
        injections.writeText(capital::currency, entry.currency);
        injections.writeText(capital::amount, entry.amount);
        injections.writeText(capital::note, entry.note);
        injections.update();
        addToCapitalTotals(amount);
    });
}

Result withdrawCapital(qint64 number)
{
    return post([&] {
        StoreTable injections;
        openStored(injections, capital::table, number);
        // Read before the deletion, because the stored text is the only source of the amount to
        // take back.
        const Decimal amount = amountIn(injections.readText(capital::amount));
        injections.deleteCurrent();
        addToCapitalTotals(-amount);
    });
}

} // namespace ledger
