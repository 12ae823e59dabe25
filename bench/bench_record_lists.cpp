// The record lists over 100,000 records each: the goods and stock windows' "显示全部", typed
// searches by code (one character that every code contains) and by name, and a category; the
// supplier and customer windows' lists. Each through the window against the raw and the bare
// SQLite read of the same rows and columns in the same order, the best of five runs.
#include "BenchFigures.h"
#include "TestSupport.h"
#include "masterdata/CustomerWindow.h"
#include "masterdata/GoodsWindow.h"
#include "masterdata/StockWindow.h"
#include "masterdata/SupplierWindow.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace {

constexpr int count = 100000;
constexpr int runs = 5;

// The stock rows of the goods, the suppliers and the customers, count of each.
void addBenchRecords()
{
    StoreTable stock, suppliers, customers;
    stock.openStoreTable("仓库资料表");
    suppliers.openStoreTable("供货商资料表");
    customers.openStoreTable("客户资料表");
    store::transact([&] {
        for (int i = 1; i <= count; ++i) {
            stock.addNew();
            stock.writeText("商品编码", QString("SPMC%1").arg(i, 3, 10, QChar('0')));
            stock.writeText("类别", QString("类别%1").arg(i % 20));
            stock.writeText("商品名称", QString("商品%1").arg(i));
            stock.writeText("规格型号", "标准");
            stock.writeText("单位", "个");
            stock.writeInteger("库存数量", i % 500);
            stock.writeInteger("最低库存", i % 7);
            stock.update();
            suppliers.addNew();
            suppliers.writeText("编码", QString("GHS%1").arg(i, 6, 10, QChar('0')));
            suppliers.writeDateTime("日期", 46000 + i % 300);
            suppliers.writeText("供货商名称", QString("供货商%1").arg(i));
            suppliers.writeText("联系人", QString("联系人%1").arg(i % 1000));
            suppliers.writeText("电话", QString("0755-%1").arg(i, 8, 10, QChar('0')));
            suppliers.writeText("地址", QString("深圳市%1号").arg(i % 5000));
            suppliers.writeText("初始应付款", QString::number(i % 300) + ".5");
            suppliers.writeText("应付款", QString::number(i % 900));
            suppliers.update();
            customers.addNew();
            customers.writeText("编码", QString("KH%1").arg(i, 6, 10, QChar('0')));
            customers.writeDateTime("日期", 46000 + i % 300);
            customers.writeText("类别", i % 3 == 0 ? "批发" : "零售");
            customers.writeText("客户名称", QString("客户%1").arg(i));
            customers.writeText("联系人", QString("联系人%1").arg(i % 1000));
            customers.writeText("电话", QString("138%1").arg(i, 8, 10, QChar('0')));
            customers.writeText("地址", QString("广州市%1号").arg(i % 5000));
            customers.writeText("初始应收款", QString::number(i % 200));
            customers.writeText("应收款", QString::number(i % 700) + ".25");
            customers.update();
        }
    });
}

// A window whose list (as at creation and after a save) can be rebuilt alone.
template <typename Window>
class Relisted : public Window {
public:
    using Window::rebuildList;
};

QString select(const QStringList& columns, const QString& table, const QString& rest)
{
    return "SELECT " + columnList(columns) + " FROM " + quotedName(table) + " " + rest;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestWorld world;
    addBenchGoods(count);
    addBenchRecords();

    GoodsWindow goods;
    StockWindow stock;
    Relisted<SupplierWindow> suppliers;
    Relisted<CustomerWindow> customers;
    for (QWidget* window : std::initializer_list<QWidget*>{&goods, &stock, &suppliers, &customers}) {
        window->resize(1200, 800);
        window->show();
    }
    const auto showAll = [](RecordListWindow& window) { return [&window] { window.chooseSearchMode(0); }; };
    const auto typing = [](RecordListWindow& window, int mode, const QString& text) {
        return [&window, mode, text] {
            window.chooseSearchMode(mode);
            window.filterBox()->setText(text);
        };
    };
    const auto category = [](RecordListWindow& window, const QString& name) {
        return [&window, name] {
            window.modeBox()->setText("类别查找");
            window.setCategoryFilterText(name);
            window.loadListByCategory();
        };
    };
    const QStringList goodsColumns = {"商品编码", "日期", "商品名称", "规格型号", "单位", "进货单价", "零售单价", "批发单价"};
    const QStringList stockColumns = {"商品编码", "类别", "商品名称", "规格型号", "单位", "库存数量", "最低库存"};
    const QString stored = "ORDER BY id";
    const QString byCode = "WHERE instr(\"商品编码\", ?) > 0 ORDER BY id";
    const QString byName = "WHERE instr(\"商品名称\", ?) > 0 ORDER BY id";
    const QString byCategory = "WHERE \"类别\" = ? ORDER BY id";
    const QList<GridListRead> reads = {
        {"goods_list_rebuild", goods.grid(), showAll(goods), select(goodsColumns, "商品资料表", stored), {}},
        {"goods_typed_search", goods.grid(), typing(goods, 1, "S"), select(goodsColumns, "商品资料表", byCode), {"S"}},
        {"goods_name_search", goods.grid(), typing(goods, 3, "商品9"), select(goodsColumns, "商品资料表", byName),
         {"商品9"}},
        {"goods_category", goods.grid(), category(goods, "类别3"), select(goodsColumns, "商品资料表", byCategory),
         {"类别3"}},
        {"stock_list_all", stock.grid(), showAll(stock), select(stockColumns, "仓库资料表", stored), {}},
        {"stock_code_search", stock.grid(), typing(stock, 1, "S"), select(stockColumns, "仓库资料表", byCode), {"S"}},
        {"stock_name_search", stock.grid(), typing(stock, 3, "商品9"), select(stockColumns, "仓库资料表", byName),
         {"商品9"}},
        {"stock_category", stock.grid(), category(stock, "类别3"), select(stockColumns, "仓库资料表", byCategory),
         {"类别3"}},
        {"suppliers_list", suppliers.grid(), [&] { suppliers.rebuildList(); },
         select({"编码", "日期", "供货商名称", "联系人", "电话", "地址", "应付款", "初始应付款"}, "供货商资料表", stored), {}},
        {"customers_list", customers.grid(), [&] { customers.rebuildList(); },
         select({"编码", "日期", "类别", "客户名称", "联系人", "电话", "地址", "应收款", "初始应收款"}, "客户资料表", stored),
         {}},
    };
    const RawStore raw;
    QList<ListFigures> figures;
    for (const GridListRead& read : reads)
        figures.append(compareGridList(read, runs, raw));
    // The first two reads: the goods list rebuilt and the goods typed search.
    std::printf("goods_typed_search_to_rebuild: %.2f ratio\n", figures.at(1).list / figures.at(0).list);
    const bool sameRows =
        std::all_of(figures.cbegin(), figures.cend(), [](const ListFigures& list) { return list.sameRows; });
    return benchOutcome(sameRows, true);
}
