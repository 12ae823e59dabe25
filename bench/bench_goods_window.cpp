// The goods window over 100,000 goods items: its list rebuilt ("显示全部") and a typed search
// ("编码查找", one character that every code contains), each against the raw SQLite read of the
// same rows and columns. Each figure is the best of five runs.
#include "TestSupport.h"
#include "masterdata/GoodsWindow.h"
#include "platform/Grid.h"
#include "store/Store.h"
#include "store/StoreTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <sqlcipher/sqlite3.h>

namespace {
constexpr int count = 100000;
constexpr int runs = 5;

void fill()
{
    StoreTable goods;
    goods.openStoreTable("商品资料表");
    store::transact([&] {
        for (int i = 1; i <= count; ++i) {
            goods.addNew();
            goods.writeText("商品编码", QString("SPMC%1").arg(i, 3, 10, QChar('0')));
            goods.writeDateTime("日期", 46000 + i % 300);
            goods.writeText("商品名称", QString("商品%1").arg(i));
            goods.writeText("规格型号", "标准");
            goods.writeText("单位", "个");
            goods.writeText("进货单价", QString::number(i % 100) + ".25");
            goods.writeText("零售单价", QString::number(i % 100) + ".5");
            goods.writeText("批发单价", QString::number(i % 100) + ".4");
            goods.update();
        }
    });
}

// The eight listed columns, read with SQLite alone and turned into texts.
double rawRead()
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* db = nullptr;
    sqlite3_open_v2(store::storePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT \"商品编码\", \"日期\", \"商品名称\", \"规格型号\", \"单位\", \"进货单价\", \"零售单价\", "
                       "\"批发单价\" FROM \"商品资料表\" ORDER BY id",
                       -1, &statement, nullptr);
    QList<QStringList> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList cells;
        for (int i = 0; i < 8; ++i)
            cells.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
        rows.append(cells);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    const double ms = timer.nsecsElapsed() / 1e6;
    return rows.size() == count ? ms : -1;
}

double elapsed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestWorld world;
    fill();

    GoodsWindow window;
    window.resize(1200, 800);
    window.show();
    // Runs alternate, so that neither figure profits from the memory the other left.
    double raw = 1e300, rebuild = 1e300, search = 1e300;
    bool listedAll = true, foundAll = true;
    for (int run = 0; run < runs; ++run) {
        raw = std::min(raw, elapsed([] { rawRead(); }));
        rebuild = std::min(rebuild, elapsed([&] { window.chooseSearchMode(0); }));
        listedAll = listedAll && window.grid()->rowCount() == count + 1;
        window.chooseSearchMode(1);
        search = std::min(search, elapsed([&] { window.filterBox()->setText("S"); }));
        foundAll = foundAll && window.grid()->rowCount() == count + 1;
    }

    std::printf("goods_raw_read_%d: %.1f ms\n", count, raw);
    std::printf("goods_list_rebuild_%d: %.1f ms\n", count, rebuild);
    std::printf("goods_list_rebuild_to_raw: %.2f ratio\n", rebuild / raw);
    std::printf("goods_typed_search_%d: %.1f ms\n", count, search);
    std::printf("goods_typed_search_to_raw: %.2f ratio\n", search / raw);
    std::printf("goods_typed_search_to_rebuild: %.2f ratio\n", search / rebuild);
    return listedAll && foundAll ? 0 : 1;
}
