#include "ledger/Totals.h"

#include "ledger/Posting.h"
#include "ledger/Records.h"
#include "store/Amount.h"
#include "store/StoreTable.h"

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
    Decimal total = amountIn(record.readText(field));
    for (const Decimal& change : changes)
        total += change;
    if (!isAmountInRange(total))
        throw StoreError("a total would leave the range");
    record.writeText(field, amountText(total));
}

void addToStock(StoreTable& stockRow, qint64 change)
{
    const qint64 quantity = stockRow.readInteger(QStringLiteral("库存数量")) + change;
    if (quantity < std::numeric_limits<int>::min() || quantity > std::numeric_limits<int>::max())
        throw Refusal(QStringLiteral("库存数量超出范围"));
    stockRow.writeInteger(QStringLiteral("库存数量"), int(quantity));
}

void openCashTotals(StoreTable& cash)
{
    openForPosting(cash, QStringLiteral("现金表"));
    cash.moveFirst();
    if (!cash.atRecord())
        throw StoreError("现金表 holds no row");
}

void moveCashTotals(const CashChange& change)
{
    StoreTable cash;
    openCashTotals(cash);
    for (const auto& [field, moved] : {std::pair{QStringLiteral("注入总额"), &change.injected},
                                       std::pair{QStringLiteral("折扣总额"), &change.discount},
                                       std::pair{QStringLiteral("回扣总额"), &change.rebate},
                                       std::pair{QStringLiteral("账户总额"), &change.account}})
        if (*moved)
            addToAmount(cash, field, **moved);
    cash.update();
}

} // namespace ledger
