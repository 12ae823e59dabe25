#pragma once
// The books recomputed from the stored documents. Whatever sequence of postings ran, accepted or
// refused, every balance stands where it started plus what the stored documents move: so
// "stored less moved" is the same before and after each posting (books()).
#include "ledger/Posting.h"
#include "store/Amount.h"
#include "store/StoreTable.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtTest>
#include <cmath>
#include <functional>
#include <utility>

namespace invariants {

// Every record of a table: the values of fields, in stored order.
inline QList<QVariantList> storedRows(const QString& table, const QStringList& fields)
{
    StoreTable records;
    records.openStoreTable(table);
    return records.readRows(fields);
}

// 库存数量 moved by the documents of this goods item: Σ 数量 of its receipts and its customers'
// returns, less Σ 数量 of its returns to suppliers and of its sale lines.
inline qint64 stockMovedByDocuments(const QString& goodsCode)
{
    qint64 moved = 0;
    for (const auto& [table, sign] : {std::pair{"进货入库表", 1}, std::pair{"客户退货表", 1}, std::pair{"退货表", -1},
                                      std::pair{"销售表", -1}})
        for (const QVariantList& row : storedRows(QString::fromUtf8(table), {"商品编码", "数量"}))
            if (row.at(0).toString() == goodsCode)
                moved += sign * row.at(1).toLongLong();
    return moved;
}

// 应付款 moved by the documents naming this supplier: Σ 应付款 of its receipts, less Σ 应退款 of
// its returns, less Σ (实付款 + 回扣) of its "供货商付款" payments.
inline double payableMovedByDocuments(const QString& supplierCode)
{
    double moved = 0;
    for (const QVariantList& row : storedRows(QStringLiteral("进货入库表"), {"供货商编码", "应付款"}))
        if (row.at(0).toString() == supplierCode)
            moved += toAmount(row.at(1).toString());
    for (const QVariantList& row : storedRows(QStringLiteral("退货表"), {"供货商编码", "应退款"}))
        if (row.at(0).toString() == supplierCode)
            moved -= toAmount(row.at(1).toString());
    for (const QVariantList& row : storedRows(QStringLiteral("增加付款表"), {"供货商编码", "付款项目", "实付款", "回扣"}))
        if (row.at(0).toString() == supplierCode && row.at(1).toString() == QStringLiteral("供货商付款"))
            moved -= toAmount(row.at(2).toString()) + toAmount(row.at(3).toString());
    return moved;
}

// 应收款 moved by the documents naming this customer: Σ 应收款 of its settled sale lines, less
// Σ (实收款 + 折扣) of its "客户收款" receipts, the settlements' receipts among them.
inline double receivableMovedByDocuments(const QString& customerCode)
{
    double moved = 0;
    for (const QVariantList& row : storedRows(QStringLiteral("销售表"), {"客户编码", "结算", "应收款"}))
        if (row.at(0).toString() == customerCode && row.at(1).toString() == QStringLiteral("已结算"))
            moved += toAmount(row.at(2).toString());
    for (const QVariantList& row : storedRows(QStringLiteral("增加收款表"), {"客户编码", "收款项目", "实收款", "折扣"}))
        if (row.at(0).toString() == customerCode && row.at(1).toString() == QStringLiteral("客户收款"))
            moved -= toAmount(row.at(2).toString()) + toAmount(row.at(3).toString());
    return moved;
}

// The 现金表 totals moved by the documents: 账户总额 by −Σ 实付款 of every payment, −Σ 应退款 of
// every customer return and +Σ 实收款 of every receipt; 回扣总额 by Σ 回扣 of the payments and 折扣总额
// by Σ 折扣 of the receipts, of either item; 注入总额 by none of them.
inline QMap<QString, double> cashMovedByDocuments()
{
    QMap<QString, double> moved{{"注入总额", 0}, {"折扣总额", 0}, {"回扣总额", 0}, {"账户总额", 0}};
    for (const QVariantList& row : storedRows(QStringLiteral("增加付款表"), {"实付款", "回扣"})) {
        moved["账户总额"] -= toAmount(row.at(0).toString());
        moved["回扣总额"] += toAmount(row.at(1).toString());
    }
    for (const QVariantList& row : storedRows(QStringLiteral("客户退货表"), {"应退款"}))
        moved["账户总额"] -= toAmount(row.at(0).toString());
    for (const QVariantList& row : storedRows(QStringLiteral("增加收款表"), {"实收款", "折扣"})) {
        moved["账户总额"] += toAmount(row.at(0).toString());
        moved["折扣总额"] += toAmount(row.at(1).toString());
    }
    return moved;
}

// Each balance of the books less what the stored documents moved: per stock row, per supplier,
// per customer, per 现金表 total. A partner no longer stored is left out.
struct Books {
    QMap<QString, qint64> stock;       // 商品编码
    QMap<QString, double> payable;     // supplier 编码
    QMap<QString, double> receivable;  // customer 编码
    QMap<QString, double> cash;        // total's field name

    // Every balance stored now stands as in start, within 1e-7 per amount: the same stock rows
    // and totals, and each partner still stored as it was (one deleted since is left out).
    bool standsAsIn(const Books& start) const
    {
        if (stock != start.stock || cash.keys() != start.cash.keys())
            return false;
        const auto near = [](const QMap<QString, double>& now, const QMap<QString, double>& then) {
            for (auto it = now.begin(); it != now.end(); ++it)
                if (!then.contains(it.key()) || std::fabs(it.value() - then.value(it.key())) > 1e-7)
                    return false;
            return true;
        };
        return near(payable, start.payable) && near(receivable, start.receivable) && near(cash, start.cash);
    }
};

inline Books books()
{
    Books left;
    for (const QVariantList& row : storedRows(QStringLiteral("仓库资料表"), {"商品编码", "库存数量"})) {
        const QString code = row.at(0).toString();
        left.stock.insert(code, row.at(1).toLongLong() - stockMovedByDocuments(code));
    }
    for (const QVariantList& row : storedRows(QStringLiteral("供货商资料表"), {"编码", "应付款"})) {
        const QString code = row.at(0).toString();
        left.payable.insert(code, toAmount(row.at(1).toString()) - payableMovedByDocuments(code));
    }
    for (const QVariantList& row : storedRows(QStringLiteral("客户资料表"), {"编码", "应收款"})) {
        const QString code = row.at(0).toString();
        left.receivable.insert(code, toAmount(row.at(1).toString()) - receivableMovedByDocuments(code));
    }
    const QMap<QString, double> moved = cashMovedByDocuments();
    const QList<QVariantList> totals = storedRows(QStringLiteral("现金表"), moved.keys());
    if (!totals.isEmpty())
        for (int i = 0; i < moved.size(); ++i)
            left.cash.insert(moved.keys().at(i), toAmount(totals.first().at(i).toString()) - moved.values().at(i));
    return left;
}

// The books as a text, for a failing comparison.
inline QString described(const Books& books)
{
    QStringList parts;
    for (auto it = books.stock.begin(); it != books.stock.end(); ++it)
        parts << it.key() + "=" + QString::number(it.value());
    for (const QMap<QString, double>* amounts : {&books.payable, &books.receivable, &books.cash})
        for (auto it = amounts->begin(); it != amounts->end(); ++it)
            parts << it.key() + "=" + QString::number(it.value(), 'g', 17);
    return parts.join(' ');
}

// A posting of a sequence and how it must end.
struct Step {
    const char* name;
    std::function<ledger::Result()> posting;
    ledger::Result::Kind kind;
};

// Runs the steps in order: each ends as it must, and after each the books are as they were
// before the first.
inline void followSteps(const QList<Step>& steps)
{
    const Books start = books();
    for (const Step& step : steps) {
        QVERIFY2(step.posting().kind == step.kind, step.name);
        const Books now = books();
        QVERIFY2(now.standsAsIn(start), qPrintable(QString(step.name) + ": " + described(now) + " / " + described(start)));
    }
}

} // namespace invariants
