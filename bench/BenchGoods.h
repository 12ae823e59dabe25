/*
 * Fills the goods table with generated items and reads it back through plain SQLite. The writer
 * goes through StoreTable inside one transaction; the reader opens the same store file on a
 * connection of its own, read-only, and orders by id so that repeated reads agree. The fill must
 * be committed before the read, which sees committed rows only.
 */
#pragma once
// Goods rows for the benchmarks, and the raw SQLite read that their figures are compared with.
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"

#include <QList>
#include <QStringList>
#include <sqlcipher/sqlite3.h>

inline void addBenchGoods(int count)
{
    StoreTable goods;
    goods.openStoreTable("商品资料表");
    store::transact([&] {
        for (int i = 1; i <= count; ++i) {
            goods.addNew();
            // Three digits is a minimum width: item 7 becomes SPMC007 and item 100000 becomes
            // SPMC100000.
            goods.writeText("商品编码", QString("SPMC%1").arg(i, 3, 10, QChar('0')));
            goods.writeDateTime("日期", 46000 + i % 300);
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

// The given columns of every goods row in stored order, read with SQLite alone as texts.
inline QList<QStringList> rawGoodsRows(const QStringList& fields)
{
    QStringList columns;
    for (const QString& field : fields)
        columns << quotedName(field);
    const QByteArray sql = ("SELECT " + columns.join(", ") + " FROM \"商品资料表\" ORDER BY id").toUtf8();
    sqlite3* db = nullptr;
    sqlite3_open_v2(store::storePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
    QList<QStringList> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList cells;
        // SQLite's text pointer lasts only until the next step, so fromUtf8 copies it here.
        for (int i = 0; i < fields.size(); ++i)
            cells.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
        rows.append(cells);
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one
    // open.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}
