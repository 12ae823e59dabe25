// The goods window over 100,000 goods items: its list rebuilt ("显示全部") and a typed search
// ("编码查找", one character that every code contains), each against the raw SQLite read of the
// same rows and columns. Each figure is the best of five runs.
#include "BenchFigures.h"
#include "TestSupport.h"
#include "masterdata/GoodsWindow.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int count = 100000;
constexpr int runs = 5;
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestWorld world;
    addBenchGoods(count);

    GoodsWindow window;
    window.resize(1200, 800);
    window.show();
    // Runs alternate, so that neither figure profits from the memory the other left.
    double raw = 1e300, rebuild = 1e300, search = 1e300;
    bool listedAll = true, foundAll = true;
    for (int run = 0; run < runs; ++run) {
        raw = std::min(raw, elapsed([] { rawGoodsRows({"商品编码", "日期", "商品名称", "规格型号", "单位", "进货单价", "零售单价", "批发单价"}); }));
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
