#pragma once
#include "store/Decimal.h"

#include <QString>
#include <QtGlobal>
#include <QList>
#include <optional>

class StoreTable;

// The running totals of the books: amount fields (balances and the 现金表 totals) and stock
// quantities, each changed on the current record as it is stored now. The caller updates the
// record after its writes.
namespace ledger {

// The amount a text holds (0 for an empty text); a text out of range fails the posting.
Decimal amountIn(const QString& text);
// The amount as its form entered it (0 for an empty text). A text that the form's
// checks refuse is refused here again with the form's message, name + "必须是数字", "超出范围" or
// (unless mayBeNegative) "不能为负数", so that no such text reaches a document or a total.
Decimal enteredAmount(const QString& text, const QString& name, bool mayBeNegative = false);
// A quantity as its form entered it: one below 0 is refused with name + "必须是数字", as its box of
// digits refuses a minus sign.
void checkEnteredQuantity(int quantity, const QString& name);
// Reads the amount text of field, adds change and writes the total back as amountText. A total
// out of range, stored or resulting, fails the posting: it would not read back.
void addToAmount(StoreTable& record, const QString& field, const Decimal& change);
// The same for the changes of one rule, the total written once.
void addToAmount(StoreTable& record, const QString& field, const QList<Decimal>& changes);
// Adds change to 库存数量 of a stock row; a quantity beyond 32 bits refuses with
// "库存数量超出范围".
void addToStock(StoreTable& stockRow, qint64 change);
// Opens 现金表 on its one row; a store without it fails the posting.
void openCashTotals(StoreTable& cash);

// What one posting moves in the 现金表 totals: only the totals it names.
struct CashChange {
    std::optional<Decimal> injected;  // 注入总额
    std::optional<Decimal> discount;  // 折扣总额
    std::optional<Decimal> rebate;    // 回扣总额
    std::optional<Decimal> account;   // 账户总额
};
// Adds the change to the totals it names of the one 现金表 row, each kept in range; the others are
// neither read nor written. A store without the row fails the posting.
void moveCashTotals(const CashChange& change);

} // namespace ledger
