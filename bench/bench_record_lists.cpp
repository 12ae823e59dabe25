// The record lists over 100,000 records each: the goods and stock windows' "显示全部", typed
// searches by code (one character that every code contains) and by name, and a category; the
// supplier and customer windows' lists. Each through the window against the raw and the bare
// SQLite read of the same rows and columns in the same order, the best of five runs.
#include "BenchFigures.h"
#include "Shop.h"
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

using namespace tables;

// Fills one shop, opens four windows on it and sets the time each takes to show a list beside that
// of a plain SQL query for the same rows. An entry of reads carries both sides of a comparison: a
// callable that drives the window, and the statement with its bound values. compareGridList takes
// the entries in the order written and figures keeps that order, which the ratio printed at the
// end relies on. The windows stay open throughout, so a callable that searches sets its own mode
// and text first.
constexpr int count = 100000;
constexpr int runs = 5;

// A window whose list (as at creation and after a save) can be rebuilt alone.
template <typename Window>
class Relisted : public Window {
public:
    using Window::rebuildList;
};

} // namespace

int main(int argc, char* argv[])
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first;
    // it also overrides a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestWorld world;
    shop::build({.goods = count, .suppliers = count, .customers = count});

    GoodsWindow goodsWindow;
    StockWindow stockWindow;
    // Relisted makes rebuildList callable from main, which the last two reads need; the goods and
    // stock windows are relisted through search mode 0 instead.
    Relisted<SupplierWindow> supplierWindow;
    Relisted<CustomerWindow> customerWindow;
    for (QWidget* window :
         std::initializer_list<QWidget*>{&goodsWindow, &stockWindow, &supplierWindow, &customerWindow}) {
        window->resize(1200, 800);
        window->show();
    }
    // The inner closure refers to the window itself, not to the parameter, so it stays valid after
    // showAll returns for as long as the window lives.
    const auto showAll = [](RecordListWindow& window) { return [&window] { window.chooseSearchMode(0); }; };
    const auto typing = [](RecordListWindow& window, int mode, const QString& text) {
        return [&window, mode, text] {
            window.chooseSearchMode(mode);
            window.filterBox()->setText(text);
        };
    };
    const auto category = [](RecordListWindow& window, const QString& name) {
        return [&window, name] {
            // loadListByCategory takes no argument, so the mode and the category text have to be
            // in the window before it is called.
            window.modeBox()->setText("类别查找");
            window.setCategoryFilterText(name);
            window.loadListByCategory();
        };
    };
    const QStringList goodsColumns = {goods::goodsCode,     goods::date,        goods::goodsName,     goods::model,
                                      goods::unit,          goods::purchasePrice, goods::retailPrice,
                                      goods::wholesalePrice};
    const QStringList stockColumns = {stock::goodsCode, stock::category, stock::goodsName,   stock::model,
                                      stock::unit,      stock::quantity, stock::minimumStock};
    const QStringList supplierColumns = {suppliers::code,    suppliers::date,    suppliers::supplierName,
                                         suppliers::contact, suppliers::phone,   suppliers::address,
                                         suppliers::payable, suppliers::openingPayable};
    const QStringList customerColumns = {customers::code,    customers::date,    customers::category,
                                         customers::customerName, customers::contact, customers::phone,
                                         customers::address, customers::receivable, customers::openingReceivable};
    const QString stored = "ORDER BY " + quotedName(storedKey);
    // Serves names as well as codes. instr gives a position counted from 1, or 0 when the text is
    // absent, so > 0 keeps each row that contains the bound text anywhere, with no wildcards.
    const auto byCode = [&](const QString& field) { return "WHERE instr(" + quotedName(field) + ", ?) > 0 " + stored; };
    // Used for the stock table too, so it holds only while both tables give their category column
    // the same name. The goods queries filter on it without listing it.
    const QString byCategory = "WHERE " + quotedName(goods::category) + " = ? " + stored;
    // Keep the first two entries in place: the ratio below reads them by position. Each statement
    // needs as many bound values as it has question marks.
    const QList<GridListRead> reads = {
        {"goods_list_rebuild", goodsWindow.grid(), showAll(goodsWindow), selectFrom(goods::table, goodsColumns, stored),
         {}},
        {"goods_typed_search", goodsWindow.grid(), typing(goodsWindow, 1, "S"),
         selectFrom(goods::table, goodsColumns, byCode(goods::goodsCode)), {"S"}},
        {"goods_name_search", goodsWindow.grid(), typing(goodsWindow, 3, shop::goodsName(9)),
         selectFrom(goods::table, goodsColumns, byCode(goods::goodsName)), {shop::goodsName(9)}},
        {"goods_category", goodsWindow.grid(), category(goodsWindow, shop::category(3)),
         selectFrom(goods::table, goodsColumns, byCategory), {shop::category(3)}},
        {"stock_list_all", stockWindow.grid(), showAll(stockWindow), selectFrom(stock::table, stockColumns, stored),
         {}},
        {"stock_code_search", stockWindow.grid(), typing(stockWindow, 1, "S"),
         selectFrom(stock::table, stockColumns, byCode(stock::goodsCode)), {"S"}},
        {"stock_name_search", stockWindow.grid(), typing(stockWindow, 3, shop::goodsName(9)),
         selectFrom(stock::table, stockColumns, byCode(stock::goodsName)), {shop::goodsName(9)}},
        {"stock_category", stockWindow.grid(), category(stockWindow, shop::category(3)),
         selectFrom(stock::table, stockColumns, byCategory), {shop::category(3)}},
        {"suppliers_list", supplierWindow.grid(), [&] { supplierWindow.rebuildList(); },
         selectFrom(suppliers::table, supplierColumns, stored), {}},
        {"customers_list", customerWindow.grid(), [&] { customerWindow.rebuildList(); },
         selectFrom(customers::table, customerColumns, stored), {}},
    };
    const RawStore raw;
    QList<ListFigures> figures;
    for (const GridListRead& read : reads)
        figures.append(compareGridList(read, runs, raw));
    // The first two reads: the goods list rebuilt and the goods typed search.
    std::printf("goods_typed_search_to_rebuild: %.2f ratio\n", figures.at(1).list / figures.at(0).list);
    const bool sameRows =
        std::all_of(figures.cbegin(), figures.cend(), [](const ListFigures& list) { return list.sameRows; });
    // Nothing is posted here, so the second flag has nothing to report and is simply true.
    return benchOutcome(sameRows, true);
}
