#pragma once
#include "ledger/Posting.h"

// Capital paid into the shop: the records of 现金账户表, each adding its 注入金额 to 注入总额 and
// 账户总额 of 现金表.
namespace ledger {

// One injection as the cash account form holds it.
struct CapitalInjection {
    double date = 0;  // 日期: the form's date, without its time of day
    QString injector, identity, currency;
    QString amount;   // 注入金额, stored as typed
    QString note;
};

// Adds the injection and its amount to both totals.
Result injectCapital(const CapitalInjection& entry);
// Deletes the injection of this 编号 and takes its stored amount off both totals.
Result withdrawCapital(qint64 number);

} // namespace ledger
