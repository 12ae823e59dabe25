/*
 * Does the arithmetic on stored totals: a value is read, changed, checked against its range and
 * written back. Stored data that cannot be used throws StoreError, while refused entries and a
 * stock quantity beyond int throw Refusal with a message.
 */
#include "ledger/Totals.h"

#include "ledger/Posting.h"
#include "ledger/Records.h"
#include "store/Amount.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <limits>
#include <utility>

namespace ledger {

Decimal amountIn(const QString& text)
{
    if (!isAmountTextInRange(text))
        throw StoreError("an amount is out of range");
    return Decimal::of(text);
}

Decimal enteredAmount(const QString& text, const QString& name, bool mayBeNegative)
{
    const QString fault = amountTextFault(text, mayBeNegative);
    if (!fault.isEmpty())
        throw Refusal(name + fault);
    return Decimal::of(text);
}

void checkEnteredQuantity(int quantity, const QString& name)
{
    if (quantity < 0)
        throw Refusal(name + QStringLiteral("必须是数字"));
}

void addToAmount(StoreTable& record, const QString& field, const Decimal& change)
{
    addToAmount(record, field, QList<Decimal>{change});
}

void addToAmount(StoreTable& record, const QString& field, const QList<Decimal>& changes)
{
    // The stored value and the final sum are checked, but not the steps between, so one change may
    // pass the limit if a later one brings the total back.
    Decimal total = amountIn(record.readText(field));
    for (const Decimal& change : changes)
        total += change;
    if (!isAmountInRange(total))
        throw StoreError("a total would leave the range");
    record.writeText(field, amountText(total));
}

void addToStock(StoreTable& stockRow, qint64 change)
{
    // Summed in 64 bits so the limits can be tested before narrowing: 2147483647 plus 1 is refused
    // instead of wrapping.
    const qint64 quantity = stockRow.readInteger(tables::stock::quantity) + change;
    if (quantity < std::numeric_limits<int>::min() || quantity > std::numeric_limits<int>::max())
        throw Refusal(QStringLiteral("库存数量超出范围"));
    stockRow.writeInteger(tables::stock::quantity, int(quantity));
}

void openCashTotals(StoreTable& cash)
{
    openForPosting(cash, tables::cash::table);
    cash.moveFirst();
    if (!cash.atRecord())
        throw StoreError("现金表 holds no row");
}

void moveCashTotals(const CashChange& change)
{
    StoreTable cash;
    openCashTotals(cash);
    using namespace tables::cash;
    // Each pair points at an optional, so *moved asks whether the total is named and **moved is
    // its amount. A named change of zero is still written.
    for (const auto& [field, moved] : {std::pair{&injected, &change.injected}, std::pair{&discount, &change.discount},
                                       std::pair{&rebate, &change.rebate}, std::pair{&account, &change.account}})
        if (*moved)
            addToAmount(cash, *field, **moved);
    cash.update();
}

} // namespace ledger
