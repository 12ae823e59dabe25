#pragma once
#include "ledger/DocumentKinds.h"
#include "ledger/Posting.h"
#include "store/Codes.h"
#include "store/Decimal.h"

#include <QString>
#include <QtGlobal>

// The document postings, written once over the kinds (DocumentKinds.h). A document posts its
// quantity to the stock of its goods item (库存数量 of the stock row of its 商品编码) and its amounts
// where its kind says; a goods item without a stock row and a partner no longer stored are passed
// over, and stock may fall below zero. A modify reverses what the stored document posted and posts
// the entry; a delete reverses it. A kind that moves a 现金表 total fails every posting in a store
// without its 现金表 row.
namespace ledger {

// A new document as it was stored: its stored id and its code, which is the code the form
// proposed unless that was stored meanwhile (freeDocumentCode, inside the posting).
struct StoredDocument {
    qint64 id = 0;
    QString code;
};

// A goods document as its form holds it. The partner is the supplier or the customer. Its amount
// (应付款, 应退款) is its price × its quantity (goodsAmountText), which the posting stores.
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
    QString partnerName;   // 供货商名称, 客户名称 (the customer's identity text)
    QString category;      // 类别 of the goods
    QString note;          // 备注
    QString operatorText;  // 操作员
};

// A money document as its form holds it. Its item names the partner (供货商付款, 客户收款) or
// another payee or payer (其他付款, 其他收款).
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

// The amount as a goods document's form shows it beside its price and quantity: the number in
// each box (0 when empty), multiplied, unrounded.
QString goodsAmountText(const QString& price, const QString& quantity);

// Adds the document under the code the entry proposes, or the next free one of its day, and
// writes every field of the entry (a goods document's amount as its price × its quantity). A
// price, quantity, amount or discount that the form refuses is refused with the form's message; a
// price × quantity out of range with the amount's name + "超出范围".
Result addDocument(const GoodsDocumentKind& kind, const GoodsDocumentEntry& entry, StoredDocument* stored = nullptr);
Result addDocument(const MoneyDocumentKind& kind, const MoneyDocumentEntry& entry, StoredDocument* stored = nullptr);
// Rewrites every field but 编码 of the document of this stored id, as its kind keeps them. Moved
// balances are the stored document's taken back and the entry's posted, as the kind writes them;
// the stock moves by the difference where the goods item stays, else on both items.
Result modifyDocument(const GoodsDocumentKind& kind, qint64 id, const GoodsDocumentEntry& entry);
Result modifyDocument(const MoneyDocumentKind& kind, qint64 id, const MoneyDocumentEntry& entry);
// A kind with a partner floor refuses with "此数据不能删除" when the partner's stored balance less
// the document's amount would fall below zero by more than 1e-7.
Result removeDocument(const GoodsDocumentKind& kind, qint64 id);
Result removeDocument(const MoneyDocumentKind& kind, qint64 id);

} // namespace ledger
