/*
 * Runs each posting case as one row of a data-driven Qt test, and builds the records and
 * expectations the cases are written with. addRows registers a row per case that carries its
 * index, and runRow looks that index up again, so both need the same list in the same order.
 * runRow seeds the store of a new TestWorld, takes a snapshot, calls the posting and compares its
 * answer and the tables with what the case states. The builders come in pairs, such as stockRow
 * for before and stockNow for after.
 */
#include "PostingCases.h"

#include "store/Store.h"

#include <QtTest>

namespace postingCases {

using namespace tables;

void addRows(const QList<Case>& cases)
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < cases.size(); ++index)
        QTest::newRow(cases.at(index).name) << index;
}

namespace {

// The store's first run makes the one 现金表 row; the cases bring their own.
void removeCashRow()
{
    StoreTable row;
    row.openStoreTable(cash::table);
    row.moveFirst();
    QVERIFY(row.deleteCurrent());
}

} // namespace

void runRow(const QList<Case>& cases)
{
    QFETCH(int, index);
    const Case& test = cases.at(index);
    TestWorld world;
    removeCashRow();
    for (const Record& record : test.before)
        records::addRecord(record.table, record.fields);
    // "INSERT ON 增加收款表" becomes a trigger run BEFORE INSERT ON 增加收款表 that aborts the statement. It
    // is made after the case's records are added, or it would refuse those of the same table as
    // well.
    if (!test.refusedWrite.isEmpty())
        QVERIFY(StoreConnection::shared()->exec("CREATE TRIGGER refused BEFORE " + test.refusedWrite
                                                + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Taken after the seeding, so a posting that is not done must leave exactly the seeded
    // records, with no half of its writes kept.
    const auto before = records::everything();

    const ledger::Result result = test.posting();
    QCOMPARE(result.kind, test.kind);
    QCOMPARE(result.text, test.text);
    if (test.kind != Kind::Done)
        QCOMPARE(records::everything(), before);
    for (const Expected& expected : test.after) {
        const Condition where = equalsCondition(expected.keyField, expected.key);
        QCOMPARE(records::storedRecord(expected.table, where, expected.fields.keys()), expected.fields);
    }
    for (auto count = test.countsAfter.begin(); count != test.countsAfter.end(); ++count)
        QCOMPARE(records::storedCount(count.key()), count.value());
    QVERIFY(world.messages->shown.isEmpty());
}

Record goodsItem(int opening)
{
    return {goods::table, {{goods::goodsCode, "SPMC001"}, {goods::openingQuantity, QString::number(opening)}}};
}

Record stockRow(int quantity, const QString& goodsCode)
{
    return {stock::table,
            {{stock::goodsCode, goodsCode}, {stock::goodsName, "旧名"}, {stock::quantity, QString::number(quantity)}}};
}

Expected stockNow(const QString& quantity, const QString& goodsCode)
{
    return {stock::table, stock::goodsCode, goodsCode, {{stock::quantity, quantity}}};
}

namespace {

Fields cashFields(const QStringList& texts)
{
    return {{cash::injected, texts.at(0)}, {cash::discount, texts.at(1)}, {cash::rebate, texts.at(2)},
            {cash::account, texts.at(3)}};
}

} // namespace

Record cashRow(const QStringList& texts) { return {cash::table, cashFields(texts)}; }
Expected cashNow(const QStringList& texts) { return {cash::table, "", "", cashFields(texts)}; }

Record supplierOwed(const QString& code, const QString& running)
{
    return {suppliers::table, {{suppliers::code, code}, {suppliers::payable, running}}};
}

Expected payableIs(const QString& running, const QString& code)
{
    return {suppliers::table, suppliers::code, code, {{suppliers::payable, running}}};
}

Record customerOwing(const QString& code, const QString& running)
{
    return {customers::table,
            {{customers::code, code},
             {customers::category, "零售"},
             {customers::customerName, code == "KH001" ? "张三" : "李四"},
             {customers::receivable, running}, {customers::openingReceivable, "40"}}};
}

Expected receivableIs(const QString& running, const QString& code)
{
    // The opening 40 is the one customerOwing stores; expecting it here shows that a posting moved
    // the running balance and left the opening alone.
    return {customers::table, customers::code, code,
            {{customers::receivable, running}, {customers::openingReceivable, "40"}}};
}

} // namespace postingCases
