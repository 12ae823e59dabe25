#pragma once
#include "store/Decimal.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the postings keep, stated apart from them: the books recomputed from the stored documents
// alone and held against the balances the store keeps. The postings do not call these; the tests
// hold every posting against them. Each check gives one line per balance or record that is wrong,
// none when the books hold; amounts are compared within 1e-7.
namespace ledger::books {

// Where the balances stood before the documents: what a check adds the documents to. A supplier
// or customer not named starts at 0, as one added through its window does; the cash totals start
// at 0 unless named; a stock row starts at 初始数量 of its goods item, or, without one, as named
// here (else 0).
struct Start {
    QMap<QString, Decimal> payable;     // supplier 编码
    QMap<QString, Decimal> receivable;  // customer 编码
    QMap<QString, Decimal> cash;        // 注入总额, 折扣总额, 回扣总额, 账户总额
    QMap<QString, qint64> stock;       // 商品编码 of a stock row without a goods item

    // The balances as they stand less what the stored documents move: from here on every check
    // holds again after each posting, accepted or refused.
    static Start now();
};

// 库存数量 of each stock row = its start + Σ 数量 of 进货入库表 − Σ 数量 of 退货表 − Σ 数量 of 销售表
// (open and settled lines alike) + Σ 数量 of 客户退货表, each of its 商品编码.
QStringList stockBroken(const Start& start);
// 应付款 of each supplier = its start + Σ 应付款 of its receipts − Σ 应退款 of its returns
// − Σ (实付款 + 回扣) of its "供货商付款" payments, each by 供货商编码.
QStringList payablesBroken(const Start& start);
// 应收款 of each customer = its start + Σ 应收款 of its settled sale lines − Σ (实收款 + 折扣) of its
// "客户收款" receipts, the receipts that settlements wrote included, each by 客户编码. So a cash
// settlement nets to zero, a credit one leaves what was not paid, and a deleted settlement
// receipt leaves the ticket owed.
QStringList receivablesBroken(const Start& start);
// The 现金表 totals: 账户总额 = start + Σ 注入金额 of 现金账户表 + Σ 实收款 of 增加收款表
// − Σ 应退款 of 客户退货表 − Σ 实付款 of 增加付款表; 注入总额 = start + Σ 注入金额; 折扣总额 = start
// + Σ 折扣 of 增加收款表; 回扣总额 = start + Σ 回扣 of 增加付款表.
QStringList cashBroken(const Start& start);
// The records: each goods document's amount is its price × 数量; each settlement receipt (one with
// a 结算编码) not named in modifiedReceipts has 应收款 = Σ 应收款 of the lines of its 结算编码; a line
// is "未结算" exactly while its 结算编码 is the placeholder "JS"; codes are distinct in each table
// (编码 of every document and partner table, 商品编码 of goods and of stock rows, the non-empty
// 结算编码 of receipts).
QStringList recordsBroken(const QSet<qint64>& modifiedReceipts = {});

// The four balance checks above.
QStringList balancesBroken(const Start& start);
// Every check above.
QStringList booksBroken(const Start& start, const QSet<qint64>& modifiedReceipts = {});

} // namespace ledger::books
