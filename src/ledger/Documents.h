#pragma once
#include "ledger/Posting.h"
#include "store/Codes.h"
#include "store/Decimal.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class StoreTable;

// What the document postings share.
namespace ledger {

// A new document as it was stored: its stored id and its code, which is the code the form
// proposed unless that was stored meanwhile (freeDocumentCode, inside the posting).
struct StoredDocument {
    qint64 id = 0;
    QString code;
};

// A goods document as its form holds it: a purchase receipt, a return to a supplier or a return
// from a customer. The partner is the supplier or the customer.
struct GoodsDocumentEntry {
    DocumentCode code;     // 编码 as the form proposes it (adding only)
    QString goodsCode;     // 商品编码
    QString partnerCode;   // 供货商编码, 客户编码
    double date = 0;       // 日期, without a time of day
    QString goodsName;     // 商品名称
    QString model;         // 规格型号
    QString unit;          // 单位
    QString price;         // 进货单价, 退货单价
    int quantity = 0;      // 数量
    QString amount;        // 应付款, 应退款
    QString partnerName;   // 供货商名称, 客户名称 (the customer's identity text)
    QString category;      // 类别 of the goods
    QString note;          // 备注
    QString operatorText;  // 操作员
};

// A goods document's amount: its price × its quantity, exactly.
Decimal goodsAmount(const Decimal& price, const Decimal& quantity);
// The amount as a goods document's form shows it beside its price and quantity: the number in
// each box (0 when empty), multiplied, unrounded.
QString goodsAmountText(const QString& price, const QString& quantity);

// Where the table of a goods document keeps what differs between the three.
struct GoodsDocumentFields {
    QString table;        // 进货入库表, 退货表, 客户退货表
    QString price;        // 进货单价, 退货单价
    QString amount;       // 应付款, 应退款
    QString partnerCode;  // 供货商编码, 客户编码
    QString partnerName;  // 供货商名称, 客户名称
    QString priceName;    // the price as its form names it in messages: 进货单价, 单价, 退货单价
    QString quantityName; // 进货数量, 退货数量
};
// What one goods document posts: its quantity to its goods item's stock, its amount to its partner
// or the cash.
struct GoodsPosted {
    QString goodsCode;
    qint64 quantity = 0;
    QString partnerCode;
    Decimal amount;
};
GoodsPosted goodsPostedBy(const GoodsDocumentFields& fields, const StoreTable& stored);
// What the entry will post; a price, quantity or amount that its form refuses is refused with the
// form's message, and a price × quantity out of range with the amount's name + "超出范围".
GoodsPosted goodsPostedBy(const GoodsDocumentFields& fields, const GoodsDocumentEntry& entry);
// The stock moved from the stored document to its modified entry, each quantity counted sign
// times: the difference where the goods item stays, else both items.
void moveModifiedStock(const GoodsPosted& old, const GoodsPosted& now, int sign);
// Writes every field of the entry but 编码 to the current record of a goods document.
void writeGoodsDocument(StoreTable& record, const GoodsDocumentFields& fields, const GoodsDocumentEntry& entry);

// A money document as its form holds it: a supplier payment or a customer receipt. Its item names
// the partner (供货商付款, 客户收款) or another payee or payer (其他付款, 其他收款).
struct MoneyDocumentEntry {
    DocumentCode code;     // 编码 as the form proposes it (adding only)
    QString partnerCode;   // 供货商编码, 客户编码: the partner chosen in the picker or shown last
    double date = 0;       // 日期, without a time of day
    QString item;          // 付款项目, 收款项目
    QString partnerName;   // 供货商名称, 客户名称: the partner's (a customer's identity text), or as typed
    QString contact;       // 联系人
    QString balance;       // 应付款, 应收款 as the form showed it
    QString amount;        // 实付款, 实收款
    QString discount;      // 回扣, 折扣
    QString note;          // 备注
    QString operatorText;  // 操作员
};

// Where the table of a money document keeps what differs between the two.
struct MoneyDocumentFields {
    QString table;        // 增加付款表, 增加收款表
    QString item;         // 付款项目, 收款项目
    QString partnerItem;  // "供货商付款", "客户收款": the item that names a partner
    QString partnerCode;  // 供货商编码, 客户编码
    QString partnerName;  // 供货商名称, 客户名称
    QString balance;      // 应付款, 应收款
    QString amount;       // 实付款, 实收款
    QString discount;     // 回扣, 折扣
};
// What one money document posts: to its partner, for the partner item, and to the cash totals.
struct MoneyPosted {
    bool toPartner = false;
    QString partnerCode;
    Decimal amount;
    Decimal discount;

    // The same item, and for the partner item the same partner.
    bool postsAs(const MoneyPosted& other) const;
};
MoneyPosted moneyPostedBy(const MoneyDocumentFields& fields, const StoreTable& stored);
// What the entry will post; an amount or discount that its form refuses is refused with the form's message.
MoneyPosted moneyPostedBy(const MoneyDocumentFields& fields, const MoneyDocumentEntry& entry);
// Writes the entry's 日期, item, name, contact, balance, amount, discount and 操作员 to the
// current record of a money document.
void writeMoneyDocument(StoreTable& record, const MoneyDocumentFields& fields, const MoneyDocumentEntry& entry);
// Writes the partner's code, empty for a document of another item.
void writePartnerCode(StoreTable& record, const MoneyDocumentFields& fields, const MoneyPosted& posted);

// Adds a document to table inside the caller's posting: 编码 is the code, or the next free one of
// its day when that was stored meanwhile; write fills the other fields.
StoredDocument addDocumentRecord(const QString& table, const DocumentCode& code,
                                 const std::function<void(StoreTable& record)>& write);
// Runs an adding posting, whose work gives the document it stored, and hands that document out
// when the posting was done.
Result postAdding(StoredDocument* stored, const std::function<StoredDocument()>& work);

} // namespace ledger
