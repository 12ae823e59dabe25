// Capital paid in and drawn out, and the 现金表 totals that every posting of money moves.
#include "PostingCases.h"
#include "ledger/Capital.h"
#include "ledger/Totals.h"

#include <QtTest>

using namespace postingCases;
using namespace tables;

namespace {

// Day 46000 comes back as 2025-12-09 in the first case, and the amount is what takes 100 to 150
// and 300 to 350 there. A value changed here has to change in the expected rows too.
const ledger::CapitalInjection fifty{46000, "李四", "220101199202022222", "人民币", "50", "开业资金"};

ledger::CapitalInjection injecting(const QString& amount)
{
    ledger::CapitalInjection entry = fifty;
    entry.amount = amount;
    return entry;
}

// Stands for an injection made earlier. The cases that use it store just one, so its id is 1:
// withdrawCapital(1) finds it, while withdrawCapital(2) has to end as Missing.
Record injection(const QString& amount)
{
    return {capital::table, {{capital::injector, "张三"}, {capital::amount, amount}}};
}

// 折扣总额 and 回扣总额 stand at 7 and 8.
Record cashTotals(const QString& injected, const QString& account) { return cashRow({injected, "7", "8", account}); }
// Expects 7 and 8 unchanged, so a capital posting that moved either of the two middle totals would
// fail its case.
Expected totals(const QString& injected, const QString& account) { return cashNow({injected, "7", "8", account}); }

const QList<Case>& cases()
{
    using namespace ledger;
    // The sums are picked to show exact decimals: 0.1 + 0.2 must be stored as 0.3, where binary
    // floating point gives 0.30000000000000004. 999999999999990 + 10 is 1e15, the first value out
    // of range. Decimal(25, 1) is 2.5, so the four changes 0, 2.5, -1 and 0.1 take 100, 7, 8, 300
    // to 100, 9.5, 7, 300.1. A total that is rewritten loses its trailing zeros ("300.0" becomes
    // "350"), which is how "7.50" left as it was shows that it was not written.
    static const QList<Case> all = {
        // Capital paid in and drawn out.
        {"an injection raises both totals", {cashTotals("100", "300")}, [] { return injectCapital(fifty); },
         Kind::Done, {},
         {totals("150", "350"),
          {capital::table, "", "",
           {{capital::date, "2025-12-09"}, {capital::injector, "李四"}, {capital::amount, "50"},
            {capital::note, "开业资金"}}}},
         {{capital::table, 1}}},
        {"cents add exactly", {cashTotals("0.1", "0.2")}, [] { return injectCapital(injecting("0.2")); }, Kind::Done,
         {}, {totals("0.3", "0.4")}},
        {"a total reaching 1e15 fails", {cashTotals("999999999999990", "0")},
         [] { return injectCapital(injecting("10")); }, Kind::Failed, {}, {}},
        {"an amount too large to read is refused", {cashTotals("100", "300")},
         [] { return injectCapital(injecting(huge)); }, Kind::Refused, "金额超出范围", {}},
        {"a stored total too large to read is not taken for 0", {cashTotals("100", huge)},
         [] { return injectCapital(fifty); }, Kind::Failed, {}, {}},
        {"without a cash row nothing is injected", {}, [] { return injectCapital(fifty); }, Kind::Failed, {}, {}},
        {"a withdrawal takes the stored amount off", {cashTotals("150", "350"), injection("50")},
         [] { return withdrawCapital(1); }, Kind::Done, {}, {totals("100", "300")}, {{capital::table, 0}}},
        {"a withdrawn injection that is gone", {cashTotals("150", "350"), injection("50")},
         [] { return withdrawCapital(2); }, Kind::Missing, {}, {}},
        {"without a cash row nothing is withdrawn", {injection("50")}, [] { return withdrawCapital(1); },
         Kind::Failed, {}, {}},

        // The cash totals that documents move.
        {"each cash total moves by its own change", {cashTotals("100", "300")},
         [] { return post([] { moveCashTotals({Decimal(0), Decimal(25, 1), Decimal(-1), Decimal(1, 1)}); }); },
         Kind::Done, {}, {cashNow({"100", "9.5", "7", "300.1"})}},
        {"without a cash row the totals cannot move", {},
         [] { return post([] { moveCashTotals({{}, {}, {}, Decimal(5)}); }); }, Kind::Failed, {}, {}},
        // Each posting writes the totals it names; the others stay as stored, read or not.
        {"a capital injection leaves 折扣总额 and 回扣总额 as stored", {cashRow({"100", "7.50", "8.00", "300.0"})},
         [] { return injectCapital(fifty); }, Kind::Done, {}, {cashNow({"150", "7.50", "8.00", "350"})}},
        {"a capital withdrawal passes over the unread totals it does not name",
         {cashRow({"150", huge, "abc", "350"}), injection("50")}, [] { return withdrawCapital(1); }, Kind::Done, {},
         {cashNow({"100", huge, "abc", "300"})}},
    };
    return all;
}

} // namespace

class CashPostingsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row added here.
    void postingsMoveWhatTheyStateAndNothingElse_data() { addRows(cases()); }
    void postingsMoveWhatTheyStateAndNothingElse() { runRow(cases()); }
};

QTEST_GUILESS_MAIN(CashPostingsTest)
#include "test_cash_postings.moc"
