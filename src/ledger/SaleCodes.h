#pragma once
#include <QString>

// The codes of the sales counter: "XS" for a sale line, "JS" for a settlement and "SK" for its
// receipt. Each follows the previous code of its kind that the stored records give, and is free:
// a code already stored is skipped. The postings make or re-check their codes with these, inside
// their transaction; the counter shows the next XS code before it posts.
namespace ledger {

// The last record of 销售表 or 增加收款表 in stored order; found is false for an empty table.
struct LastRecord {
    bool found = false;
    double date = 0;         // 日期
    QString code;            // 编码
    QString settlementCode;  // 结算编码
};

struct MadeCode {
    QString code;     // "XS251219007"
    QString serial;   // its sequence text, "7"
    LastRecord last;  // what the maker read: the last sale line (XS) or the last receipt (SK); JS
                      // reads today's receipts instead and leaves it empty
};

// now is the current date-time. XS follows the last sale line when it is of today, else the last
// open line; JS follows the last non-empty 结算编码 of today's receipts; SK the last receipt when
// it is of today.
MadeCode makeSaleCode(double now);
MadeCode makeSettlementCode(double now);
MadeCode makeSaleReceiptCode(double now);

} // namespace ledger
