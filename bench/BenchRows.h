#pragma once
// Rows for the benchmarks, and the raw SQLite reads that their figures are compared with.
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <sqlcipher/sqlite3.h>

inline void addBenchGoods(int count)
{
    StoreTable goods;
    goods.openStoreTable("商品资料表");
    store::transact([&] {
        for (int i = 1; i <= count; ++i) {
            goods.addNew();
            goods.writeText("商品编码", QString("SPMC%1").arg(i, 3, 10, QChar('0')));
            // Goods entered through the window carry the time of day they were added.
            goods.writeDateTime("日期", 46000 + i % 300 + (i * 37 % 86400) / 86400.0);
            goods.writeText("商品名称", QString("商品%1").arg(i));
            goods.writeText("规格型号", "标准");
            goods.writeText("单位", "个");
            goods.writeText("进货单价", QString::number(i % 100) + ".25");
            goods.writeText("零售单价", QString::number(i % 100) + ".5");
            goods.writeText("批发单价", QString::number(i % 100) + ".4");
            goods.writeInteger("初始数量", i % 50);
            goods.update();
        }
    });
}

// SQLite alone on a connection of its own to the store, for the raw reads.
class RawStore {
public:
    RawStore() { sqlite3_open_v2(store::storePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr); }
    ~RawStore() { sqlite3_close(db); }
    RawStore(const RawStore&) = delete;
    RawStore& operator=(const RawStore&) = delete;

    // The rows of a query with its values bound in order (doubles as numbers, the rest as
    // texts), every column as text.
    QList<QStringList> rows(const QString& sql, const QVariantList& values = {}) const
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
        for (int i = 0; i < values.size(); ++i) {
            if (values.at(i).typeId() == QMetaType::Double) {
                sqlite3_bind_double(statement, i + 1, values.at(i).toDouble());
            } else {
                const QByteArray text = values.at(i).toString().toUtf8();
                sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            }
        }
        const int columns = sqlite3_column_count(statement);
        QList<QStringList> result;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList cells;
            cells.reserve(columns);
            for (int i = 0; i < columns; ++i)
                cells.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                               sqlite3_column_bytes(statement, i)));
            result.append(cells);
        }
        sqlite3_finalize(statement);
        return result;
    }

private:
    sqlite3* db = nullptr;
};

// The fields as the column list of a SELECT.
inline QString columnList(const QStringList& fields)
{
    QStringList columns;
    for (const QString& field : fields)
        columns << quotedName(field);
    return columns.join(", ");
}

// The given columns of every goods row in stored order, read with SQLite alone as texts.
inline QList<QStringList> rawGoodsRows(const QStringList& fields)
{
    return RawStore().rows("SELECT " + columnList(fields) + " FROM \"商品资料表\" ORDER BY id");
}
