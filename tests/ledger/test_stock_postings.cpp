// The goods window's stock steps and its deletion rule.
#include "PostingCases.h"
#include "ledger/GoodsStock.h"

#include <QtTest>

using namespace postingCases;
using namespace tables;

namespace {

// The values follow the field order of GoodsStock; the last two are the opening quantity 5 and the
// minimum stock 2, which the first case looks for in the stored rows.
const ledger::GoodsStock screwdriver{"工具", "螺丝刀", "十字", "把", 5, 2};

// Changes a copy, so the shared entry keeps its opening quantity of 5 for the other cases.
ledger::GoodsStock withOpening(int quantity)
{
    ledger::GoodsStock entry = screwdriver;
    entry.initialQuantity = quantity;
    return entry;
}

// The default is the name in the entry, so a case that changes the stock also checks that the name
// reached the stock row. A case whose row must stay untouched passes the old name instead.
Expected stockNamed(const QString& quantity, const QString& name = "螺丝刀")
{
    return {stock::table, stock::goodsCode, "SPMC001", {{stock::quantity, quantity}, {stock::goodsName, name}}};
}
// The opening quantity is kept in the goods table, apart from the running quantity in the stock
// table, so the two are checked separately.
Expected openingOf(const QString& quantity)
{
    return {goods::table, goods::goodsCode, "SPMC001", {{goods::openingQuantity, quantity}}};
}

const QList<Case>& cases()
{
    using namespace ledger;
    // A change moves the stock by the difference between the new and the stored opening quantity:
    // 7 + (8 - 5) = 10, and 7 + (-5 - 5) = -3, which is allowed. From 2147483000, a change from 5
    // to 1000 adds 995 and passes 2147483647, so it is refused. The trailing table and number
    // pairs give the expected row count, which shows that opening adds no second stock row and
    // changing creates none. Deletion is refused from a quantity of 1 upwards, and a missing stock
    // row answers Missing, not Done.
    static const QList<Case> all = {
        // The goods item's stock row: stored id 1 is the goods item of the case.
        {"a new goods item gets its stock row", {goodsItem(0)},
         [] { return post([] { openGoodsStock(1, screwdriver); }); },
         Kind::Done, {},
         {openingOf("5"), stockNamed("5"),
          {stock::table, stock::goodsCode, "SPMC001", {{stock::minimumStock, "2"}, {stock::category, "工具"}}}},
         {{stock::table, 1}}},
        {"a stock row left by a deleted item stays", {goodsItem(0), stockRow(3)},
         [] { return post([] { openGoodsStock(1, screwdriver); }); }, Kind::Done, {},
         {openingOf("5"), stockNamed("3", "旧名")}, {{stock::table, 1}}},
        {"a higher opening quantity raises the stock", {goodsItem(5), stockRow(7)},
         [] { return post([] { changeGoodsStock(1, withOpening(8)); }); }, Kind::Done, {},
         {openingOf("8"), stockNamed("10")}},
        {"a lower one takes it below zero", {goodsItem(5), stockRow(7)},
         [] { return post([] { changeGoodsStock(1, withOpening(-5)); }); }, Kind::Done, {},
         {openingOf("-5"), stockNamed("-3")}},
        {"without a stock row none is made", {goodsItem(5)},
         [] { return post([] { changeGoodsStock(1, withOpening(8)); }); }, Kind::Done, {}, {openingOf("8")},
         {{stock::table, 0}}},
        {"a stock beyond 32 bits is refused", {goodsItem(5), stockRow(2147483000)},
         [] { return post([] { changeGoodsStock(1, withOpening(1000)); }); }, Kind::Refused, "库存数量超出范围", {}},
        {"a goods item that is gone", {goodsItem(5), stockRow(7)},
         [] { return post([] { changeGoodsStock(2, withOpening(8)); }); }, Kind::Missing, {}, {}},

        // The rule before a goods item is deleted.
        {"nothing in stock may be deleted", {stockRow(0)}, [] { return goodsDeletion("SPMC001").check(); }, Kind::Done,
         {}, {}},
        {"less than nothing may be deleted", {stockRow(-3)}, [] { return goodsDeletion("SPMC001").check(); },
         Kind::Done, {}, {}},
        {"one in stock may not", {stockRow(1)}, [] { return goodsDeletion("SPMC001").check(); }, Kind::Refused,
         "仓库中有数据不能删除", {}},
        {"without a stock row nothing is deleted", {goodsItem(0)}, [] { return goodsDeletion("SPMC001").check(); },
         Kind::Missing, {}, {}},
    };
    return all;
}

} // namespace

class StockPostingsTest : public QObject {
    Q_OBJECT
private slots:
    void postingsMoveWhatTheyStateAndNothingElse_data() { addRows(cases()); }
    void postingsMoveWhatTheyStateAndNothingElse() { runRow(cases()); }
};

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(StockPostingsTest)
#include "test_stock_postings.moc"
