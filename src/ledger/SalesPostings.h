#pragma once
#include "ledger/Posting.h"
#include "ledger/SaleCodes.h"
#include "store/Decimal.h"

#include <QStringList>
#include <optional>

// The sales counter's books. A sale line takes its quantity off stock and waits, "未结算" with the
// placeholder 结算编码 "JS", on the open ticket: every line of 销售表 that is "未结算". Changing or
// deleting an open line moves only stock. Settling the ticket posts its money once, from its
// lines as they are stored then, and writes its receipt to 增加收款表. Each posting keeps
// 库存数量 + Σ 数量 of a goods item's lines constant, and hands out what it read and made when it
// was done.
namespace ledger {

// The total of amount texts as the counter adds them: each step written back as an amount text;
// "0" for none.
QString ticketTotal(const QStringList& amounts);

// Whether the amount received is more than due, beyond 1e-7: a ticket so paid is not settled on
// credit.
bool paysMoreThanDue(const Decimal& received, const Decimal& due);

// A sale line as the counter's boxes hold it.
struct SaleLineEntry {
    QString code;          // the sale-code box: kept when free, else the next free code
    QString goodsCode;     // saleGoodsCode
    QString customerCode;  // saleCustomerCode
    double date = 0;       // 日期: the hidden sale date, without its time of day
    QString name, category, model, unit;  // the goods boxes
    QString price;         // 销售单价 as the price box shows it
    int quantity = 0;
    QString paymentMode;   // "现金收款", "欠账", or "" when neither radio is chosen
    QString customerCategory, customerName, contact;
    QString operatorText;  // 操作员
    double now = 0;        // the current date-time, for a code made here
};
// What a posting of a sale line left in its goods item's stock row: 库存数量 after it; none when
// the item has no stock row (a deletion goes on without one).
struct SaleLinePosted {
    std::optional<int> stockAfter;
};

// Takes the quantity off the goods' stock row and adds the line; its 应收款 is price × quantity.
// No stock row: Missing. Less in stock than the quantity: "库存数量不足".
Result postSaleLine(const SaleLineEntry& entry, SaleLinePosted* posted = nullptr);

// What "修改" writes into an open line.
struct SaleLineChange {
    QString goodsCode;  // saleGoodsCode: the price box holds this goods item's price
    QString price;      // the price box
    QString priceField; // "零售单价", "批发单价": the sale mode's price of the line's own goods, which
                        // the line takes when goodsCode names another item
    int quantity = 0;
    QString received, change;  // 实收款, 找零 as the boxes show them
    QString paymentMode;
    QString customerCategory, customerName;
    QString operatorText;
};
// The open line of this stored id takes the change, and its goods' stock moves by the stored
// quantity less the new one. A settled line: "此单已结算不能修改". No stock row: Missing.
// Less in stock than the new quantity beyond the stored one: "库存数量不足".
Result changeOpenSaleLine(qint64 id, const SaleLineChange& change, SaleLinePosted* posted = nullptr);
// Deletes the open line of this stored id and gives its stored quantity back to its goods' stock
// row, where there is one. A settled line: "此单已结算不能删除".
Result deleteOpenSaleLine(qint64 id, SaleLinePosted* posted = nullptr);

// The settlement of the open ticket as the counter's boxes hold it.
struct Settlement {
    enum class Payment { Cash, Credit };
    Payment payment = Payment::Cash;
    QString received;  // "实收款："
    QString discount;  // "折扣："
    QString customerCode, customerCategory, customerName, contact;  // the ticket's customer
    double date = 0;       // 日期 of the receipt, without its time of day
    QString operatorText;  // 操作员
    double now = 0;        // the current date-time, for the JS and SK codes
};
// What a settlement read and made: its codes and the totals as they stood before it.
struct TicketSettled {
    MadeCode settlementCode;  // JS
    MadeCode receiptCode;     // SK; its last is the last receipt before this one
    QString accountTotalBefore;   // 账户总额 of 现金表 before the settlement
    QString discountTotalBefore;  // 折扣总额
    std::optional<QString> receivableBefore;  // the customer's 应收款, read on credit only
};
// Settles every open line, summed as ticketTotal does. Cash: 账户总额 rises by the amount due less
// the discount. Credit, for a customer stored in 客户资料表 who may buy on credit, without a
// discount and with no more received than due: 账户总额 rises by the amount received and the
// customer's 应收款 by the rest. Both add the discount to 折扣总额, write the receipt with new SK
// and JS codes and give the lines "已结算" and the JS code (credit lines also "欠账").
Result settleOpenTicket(const Settlement& settlement, TicketSettled* settled = nullptr);

} // namespace ledger
