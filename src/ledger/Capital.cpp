#include "ledger/Capital.h"

#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const QString injectionTable = QStringLiteral("现金账户表");
const QString amountField = QStringLiteral("注入金额");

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
        const Decimal amount = enteredAmount(entry.amount, QStringLiteral("金额"), true);
        StoreTable injections;
        openForPosting(injections, injectionTable);
        injections.addNew();
        injections.writeDateTime(QStringLiteral("日期"), entry.date);
        injections.writeText(QStringLiteral("注入人"), entry.injector);
        injections.writeText(QStringLiteral("身份证号"), entry.identity);
        injections.writeText(QStringLiteral("币种"), entry.currency);
        injections.writeText(amountField, entry.amount);
        injections.writeText(QStringLiteral("备注"), entry.note);
        injections.update();
        addToCapitalTotals(amount);
    });
}

Result withdrawCapital(qint64 number)
{
    return post([&] {
        StoreTable injections;
        openStored(injections, injectionTable, number);
        const Decimal amount = amountIn(injections.readText(amountField));
        injections.deleteCurrent();
        addToCapitalTotals(-amount);
    });
}

} // namespace ledger
