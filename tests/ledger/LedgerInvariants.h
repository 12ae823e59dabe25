#pragma once
// The books recomputed from the stored documents. Whatever sequence of postings ran, accepted or
// refused, every balance stands where it started plus what the stored documents move: so
// "stored less moved" is the same before and after each posting (books()).
#include "store/Amount.h"
#include "store/StoreTable.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cmath>

namespace invariants {

// Every record of a table: the values of fields, in stored order.
inline QList<QVariantList> storedRows(const QString& table, const QStringList& fields)
{
    StoreTable records;
    records.openStoreTable(table);
    return records.readRows(fields);
}

// 库存数量 moved by the documents of this goods item: Σ 数量 of its receipts less Σ 数量 of its
// returns to suppliers.
inline qint64 stockMovedByDocuments(const QString& goodsCode)
{
    qint64 moved = 0;
    for (const QVariantList& row : storedRows(QStringLiteral("进货入库表"), {"商品编码", "数量"}))
        if (row.at(0).toString() == goodsCode)
            moved += row.at(1).toLongLong();
    for (const QVariantList& row : storedRows(QStringLiteral("退货表"), {"商品编码", "数量"}))
        if (row.at(0).toString() == goodsCode)
            moved -= row.at(1).toLongLong();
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

// The 现金表 totals moved by the documents: 账户总额 by −Σ 实付款 and 回扣总额 by Σ 回扣 of every
// payment, of either item; 注入总额 and 折扣总额 by none of them.
inline QMap<QString, double> cashMovedByDocuments()
{
    QMap<QString, double> moved{{"注入总额", 0}, {"折扣总额", 0}, {"回扣总额", 0}, {"账户总额", 0}};
    for (const QVariantList& row : storedRows(QStringLiteral("增加付款表"), {"实付款", "回扣"})) {
        moved["账户总额"] -= toAmount(row.at(0).toString());
        moved["回扣总额"] += toAmount(row.at(1).toString());
    }
    return moved;
}

// Each balance of the books less what the stored documents moved: per stock row, per supplier,
// per 现金表 total.
struct Books {
    QMap<QString, qint64> stock;    // 商品编码
    QMap<QString, double> payable;  // supplier 编码
    QMap<QString, double> cash;     // total's field name

    // Equal within 1e-7 per amount; the same rows, suppliers and totals.
    bool operator==(const Books& other) const
    {
        if (stock != other.stock || payable.keys() != other.payable.keys() || cash.keys() != other.cash.keys())
            return false;
        const auto near = [](const QMap<QString, double>& a, const QMap<QString, double>& b) {
            for (auto it = a.begin(); it != a.end(); ++it)
                if (std::fabs(it.value() - b.value(it.key())) > 1e-7)
                    return false;
            return true;
        };
        return near(payable, other.payable) && near(cash, other.cash);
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
    const QMap<QString, double> moved = cashMovedByDocuments();
    const QList<QVariantList> totals = storedRows(QStringLiteral("现金表"), moved.keys());
    if (!totals.isEmpty())
        for (int i = 0; i < moved.size(); ++i)
            left.cash.insert(moved.keys().at(i), toAmount(totals.first().at(i).toString()) - moved.values().at(i));
    return left;
}

} // namespace invariants
