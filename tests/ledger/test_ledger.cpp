// The postings of the books, called as a window calls them but without one: the records stored
// before, the posting, and what it answers and leaves stored.
#include "TestWorld.h"
#include "ledger/Capital.h"
#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/Totals.h"
#include "store/Schema.h"

#include <QtTest>
#include <functional>

using namespace records;
using Kind = ledger::Result::Kind;

namespace {

struct Record {
    QString table;
    Fields fields;
};

// The fields of the first record of a table that matches where; "" names the first record.
struct Expected {
    QString table;
    QString keyField, key;
    Fields fields;
};

struct Case {
    const char* name;
    QList<Record> before;
    std::function<ledger::Result()> posting;
    Kind kind;
    QString text;
    // For a posting that is done; any other leaves every table as it was.
    QList<Expected> after;
    QMap<QString, int> countsAfter = {};  // table, records
};

const QString goods = QStringLiteral("商品资料表");
const QString stock = QStringLiteral("仓库资料表");
const QString cash = QStringLiteral("现金表");
const QString injections = QStringLiteral("现金账户表");
const QString suppliers = QStringLiteral("供货商资料表");
const QString customers = QStringLiteral("客户资料表");
const QString huge = QString(400, '9');

const ledger::GoodsStock screwdriver{"工具", "螺丝刀", "十字", "把", 5, 2};

ledger::GoodsStock withOpening(int quantity)
{
    ledger::GoodsStock entry = screwdriver;
    entry.initialQuantity = quantity;
    return entry;
}

Record goodsItem(int opening) { return {goods, {{"商品编码", "SPMC001"}, {"初始数量", QString::number(opening)}}}; }
Record stockRow(int quantity)
{
    return {stock, {{"商品编码", "SPMC001"}, {"商品名称", "旧名"}, {"库存数量", QString::number(quantity)}}};
}
Record cashTotals(const QString& injected, const QString& account)
{
    return {cash, {{"注入总额", injected}, {"折扣总额", "7"}, {"回扣总额", "8"}, {"账户总额", account}}};
}
Record injection(const QString& amount) { return {injections, {{"注入人", "张三"}, {"注入金额", amount}}}; }
Record supplier(const QString& opening, const QString& running)
{
    return {suppliers, {{"编码", "GHS001"}, {"初始应付款", opening}, {"应付款", running}}};
}

Expected stockOf(const QString& quantity, const QString& name = "螺丝刀")
{
    return {stock, "商品编码", "SPMC001", {{"库存数量", quantity}, {"商品名称", name}}};
}
Expected openingOf(const QString& quantity) { return {goods, "商品编码", "SPMC001", {{"初始数量", quantity}}}; }
Expected totals(const QString& injected, const QString& account)
{
    return {cash, "", "", {{"注入总额", injected}, {"折扣总额", "7"}, {"回扣总额", "8"}, {"账户总额", account}}};
}

const ledger::CapitalInjection fifty{46000, "李四", "220101199202022222", "人民币", "50", "开业资金"};

ledger::CapitalInjection injecting(const QString& amount)
{
    ledger::CapitalInjection entry = fifty;
    entry.amount = amount;
    return entry;
}

// The store's first run makes the one 现金表 row; the cases bring their own.
void removeCashRow()
{
    StoreTable row;
    row.openStoreTable(cash);
    row.moveFirst();
    QVERIFY(row.deleteCurrent());
}

const QList<Case>& cases()
{
    using namespace ledger;
    static const QList<Case> all = {
        // The goods item's stock row: stored id 1 is the goods item of the case.
        {"a new goods item gets its stock row", {goodsItem(0)}, [] { return openGoodsStock(1, screwdriver); },
         Kind::Done, {}, {openingOf("5"), stockOf("5"), {stock, "商品编码", "SPMC001", {{"最低库存", "2"}, {"类别", "工具"}}}},
         {{stock, 1}}},
        {"a stock row left by a deleted item stays", {goodsItem(0), stockRow(3)},
         [] { return openGoodsStock(1, screwdriver); }, Kind::Done, {}, {openingOf("5"), stockOf("3", "旧名")},
         {{stock, 1}}},
        {"a higher opening quantity raises the stock", {goodsItem(5), stockRow(7)},
         [] { return changeGoodsStock(1, withOpening(8)); }, Kind::Done, {}, {openingOf("8"), stockOf("10")}},
        {"a lower one takes it below zero", {goodsItem(5), stockRow(7)},
         [] { return changeGoodsStock(1, withOpening(-5)); }, Kind::Done, {}, {openingOf("-5"), stockOf("-3")}},
        {"without a stock row none is made", {goodsItem(5)}, [] { return changeGoodsStock(1, withOpening(8)); },
         Kind::Done, {}, {openingOf("8")}, {{stock, 0}}},
        {"a stock beyond 32 bits is refused", {goodsItem(5), stockRow(2147483000)},
         [] { return changeGoodsStock(1, withOpening(1000)); }, Kind::Refused, "库存数量超出范围", {}},
        {"a goods item that is gone", {goodsItem(5), stockRow(7)}, [] { return changeGoodsStock(2, withOpening(8)); },
         Kind::Missing, {}, {}},
        {"nothing in stock may be deleted", {stockRow(0)}, [] { return checkGoodsDeletion("SPMC001"); }, Kind::Done,
         {}, {}},
        {"less than nothing may be deleted", {stockRow(-3)}, [] { return checkGoodsDeletion("SPMC001"); }, Kind::Done,
         {}, {}},
        {"one in stock may not", {stockRow(1)}, [] { return checkGoodsDeletion("SPMC001"); }, Kind::Refused,
         "仓库中有数据不能删除", {}},
        {"without a stock row nothing is deleted", {goodsItem(0)}, [] { return checkGoodsDeletion("SPMC001"); },
         Kind::Missing, {}, {}},

        // Capital paid in and drawn out.
        {"an injection raises both totals", {cashTotals("100", "300")}, [] { return injectCapital(fifty); },
         Kind::Done, {},
         {totals("150", "350"),
          {injections, "", "", {{"日期", "2025-12-09"}, {"注入人", "李四"}, {"注入金额", "50"}, {"备注", "开业资金"}}}},
         {{injections, 1}}},
        {"cents add exactly", {cashTotals("0.1", "0.2")}, [] { return injectCapital(injecting("0.2")); }, Kind::Done,
         {}, {totals("0.3", "0.4")}},
        {"a total reaching 1e15 fails", {cashTotals("999999999999990", "0")},
         [] { return injectCapital(injecting("10")); }, Kind::Failed, {}, {}},
        {"an amount too large to read fails", {cashTotals("100", "300")},
         [] { return injectCapital(injecting(huge)); }, Kind::Failed, {}, {}},
        {"a stored total too large to read is not taken for 0", {cashTotals("100", huge)},
         [] { return injectCapital(fifty); }, Kind::Failed, {}, {}},
        {"without a cash row nothing is injected", {}, [] { return injectCapital(fifty); }, Kind::Failed, {}, {}},
        {"a withdrawal takes the stored amount off", {cashTotals("150", "350"), injection("50")},
         [] { return withdrawCapital(1); }, Kind::Done, {}, {totals("100", "300")}, {{injections, 0}}},
        {"a withdrawn injection that is gone", {cashTotals("150", "350"), injection("50")},
         [] { return withdrawCapital(2); }, Kind::Missing, {}, {}},
        {"without a cash row nothing is withdrawn", {injection("50")}, [] { return withdrawCapital(1); },
         Kind::Failed, {}, {}},

        // Suppliers and customers.
        {"a new supplier owes nothing", {{suppliers, {{"编码", "GHS001"}}}},
         [] { return openPartnerBalance(supplierAccount(), 1); }, Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "0"}}}}},
        {"a new customer owes nothing", {{customers, {{"编码", "KH001"}}}},
         [] { return openPartnerBalance(customerAccount(), 1); }, Kind::Done, {},
         {{customers, "编码", "KH001", {{"应收款", "0"}}}}},
        {"a settled supplier may be deleted", {supplier("200", "-200")},
         [] { return checkPartnerDeletion(supplierAccount(), "GHS001"); }, Kind::Done, {}, {}},
        {"a supplier owed money may not", {supplier("", "0.5")},
         [] { return checkPartnerDeletion(supplierAccount(), "GHS001"); }, Kind::Refused, "应付款有数据不能删除", {}},
        {"an opening too large to read is no zero", {supplier(huge, "0")},
         [] { return checkPartnerDeletion(supplierAccount(), "GHS001"); }, Kind::Refused, "应付款有数据不能删除", {}},
        {"a customer who owes may not", {{customers, {{"编码", "KH001"}, {"初始应收款", "100"}}}},
         [] { return checkPartnerDeletion(customerAccount(), "KH001"); }, Kind::Refused, "应收款有数据不能删除", {}},
        {"a supplier that is gone", {supplier("", "0")},
         [] { return checkPartnerDeletion(supplierAccount(), "GHS002"); }, Kind::Missing, {}, {}},
        {"a document moves the running balance alone", {supplier("100", "30")},
         [] { return post([] { QVERIFY(moveRunningBalance(supplierAccount(), "GHS001", -12.5)); }); }, Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "17.5"}, {"初始应付款", "100"}}}}},
        {"a partner no longer stored takes nothing", {supplier("100", "30")},
         [] { return post([] { QVERIFY(!moveRunningBalance(supplierAccount(), "GHS002", 5)); }); }, Kind::Done, {},
         {{suppliers, "编码", "GHS001", {{"应付款", "30"}}}}},
        {"a balance leaving the range fails", {{customers, {{"编码", "KH001"}, {"应收款", "999999999999999"}}}},
         [] { return post([] { moveRunningBalance(customerAccount(), "KH001", 1); }); }, Kind::Failed, {}, {}},

        // The cash totals that documents move.
        {"each cash total moves by its own change", {cashTotals("100", "300")},
         [] { return post([] { moveCashTotals({0, 2.5, -1, 0.1}); }); }, Kind::Done, {},
         {{cash, "", "", {{"注入总额", "100"}, {"折扣总额", "9.5"}, {"回扣总额", "7"}, {"账户总额", "300.1"}}}}},
        {"without a cash row the totals cannot move", {}, [] { return post([] { moveCashTotals({0, 0, 0, 5}); }); },
         Kind::Failed, {}, {}},
    };
    return all;
}

// Every stored value of every table, to show that a posting changed nothing.
QList<QList<QVariantList>> everything()
{
    QList<QList<QVariantList>> tables;
    for (const TableDef& table : storeTables()) {
        StoreTable records;
        records.openStoreTable(table.name);
        QStringList fields{table.keyColumn};
        for (const FieldDef& field : table.fields)
            fields << field.name;
        tables << records.readRows(fields);
    }
    return tables;
}

} // namespace

class LedgerTest : public QObject {
    Q_OBJECT
private slots:
    void postingsMoveWhatTheyStateAndNothingElse_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < cases().size(); ++index)
            QTest::newRow(cases().at(index).name) << index;
    }
    void postingsMoveWhatTheyStateAndNothingElse()
    {
        QFETCH(int, index);
        const Case& test = cases().at(index);
        TestWorld world;
        removeCashRow();
        for (const Record& record : test.before)
            addRecord(record.table, record.fields);
        const auto before = everything();

        const ledger::Result result = test.posting();
        QCOMPARE(result.kind, test.kind);
        QCOMPARE(result.text, test.text);
        if (test.kind != Kind::Done)
            QCOMPARE(everything(), before);
        for (const Expected& expected : test.after) {
            const Condition where = equalsCondition(expected.keyField, expected.key);
            QCOMPARE(storedRecord(expected.table, where, expected.fields.keys()), expected.fields);
        }
        for (auto count = test.countsAfter.begin(); count != test.countsAfter.end(); ++count)
            QCOMPARE(storedCount(count.key()), count.value());
        QVERIFY(world.messages->shown.isEmpty());
    }
};

QTEST_GUILESS_MAIN(LedgerTest)
#include "test_ledger.moc"
