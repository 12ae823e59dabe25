#pragma once
#include "ledger/Partners.h"

#include <QString>

// The five kinds of document that the books post, each stated once: its table and the fields that
// differ between its kind and the others (Tables.h), the prefix of its codes, what it moves with
// which sign, the names its messages use and the partner it names. The postings (Documents.h) are
// written once over them.
namespace ledger {

// How a kind's rule writes a running total that one posting moves more than once: each amount in a
// write of its own, read left to right, or every change that the posting makes to one record in
// one write.
enum class Writes { EachAmount, EachRule };

// Where an amount goes, each with its sign: +1 adds it, -1 takes it off, 0 leaves the total alone.
struct AmountGoes {
    int partner = 0;    // the running balance of the partner the document names
    QString cashTotal;  // a total of 现金表, if any
    int cash = 0;
};

// A purchase receipt, a return to a supplier or a return from a customer: goods moved with their
// price, quantity and amount.
struct GoodsDocumentKind {
    QString table;
    QString price, amount, partnerCode, partnerName;
    QString codePrefix;
    const PartnerAccount& partner;  // the supplier or the customer the document names
    int stock;                      // its 数量 to the stock of its goods item: +1 or -1
    AmountGoes amountGoes;
    Writes writes;
    QString priceName, quantityName, amountName;  // as the messages name them
    bool needsPartner;  // a modify or a delete ends, writing nothing, without the stored partner
    bool partnerFloor;  // a delete may not leave the partner owing less than nothing
};

// A supplier payment or a customer receipt: money paid or received, with a discount. A document of
// the partner item moves its partner's balance; one of the other item names no partner.
struct MoneyDocumentKind {
    QString table;
    QString item, partnerCode, partnerName, balance, amount, discount;
    QString partnerItem, otherItem;
    QString codePrefix;
    const PartnerAccount& partner;
    AmountGoes amountGoes, discountGoes;  // the partner's share for the partner item only
    Writes writes;
    QString amountName, discountName;  // as the messages name them
    // A document of the partner item is tied to the stored customer whose identity text its name
    // box shows, else refused with "请选择客户"; its modify keeps the stored partner code unless it
    // moves to another account, and finds the stored document before it checks the entry.
    bool tied;
    QString debt;     // what the partner owes after the document, written with it; empty for none
    QString noteEnd;  // ends 备注 when the document is added, which then stays; empty: 备注 as entered
};

// Ends the 备注 of a receipt entered by hand; the form shows 欠款金额 after it.
inline const QString receiptNoteMarker = QStringLiteral("总欠款： ");

// 进货入库表: adds its 数量 to stock and its 应付款 to its supplier's 应付款.
const GoodsDocumentKind& purchase();
// 退货表: takes its 数量 off stock and its 应退款 off its supplier's 应付款.
const GoodsDocumentKind& supplierReturn();
// 客户退货表: adds its 数量 to stock and takes its 应退款 off 账户总额; the customer's 应收款 stays.
const GoodsDocumentKind& customerReturn();
// 增加付款表: takes 实付款 off 账户总额 and adds 回扣 to 回扣总额; "供货商付款" also takes both off
// its supplier's 应付款, each a step of its own.
const MoneyDocumentKind& supplierPayment();
// 增加收款表: adds 实收款 to 账户总额 and 折扣 to 折扣总额; "客户收款" also takes both off its
// customer's 应收款.
const MoneyDocumentKind& customerReceipt();

} // namespace ledger
