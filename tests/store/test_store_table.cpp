/*
 * Checks the record tables that the forms work with, then the amount and date conversions behind
 * their text fields. Several tables open on the same data show how one sees another's changes, and
 * transactions show that a failed write undoes those before it. The amount tests cover exact
 * arithmetic, writing in 15 digits, reading and the range check, which all have to agree on where
 * 1e15 begins. Most tests make their own TestWorld, so no records pass from one to the next.
 */
#include "TestSupport.h"
#include "forms/FormChecks.h"
#include "platform/Grid.h"
#include "store/Amount.h"
#include "store/Dates.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QFile>
#include <QThread>
#include <QtTest>
#include <cmath>
#include <limits>

using namespace tables;

namespace {
// Adds one record with the given unit and leaves the table standing on it.
void addUnit(StoreTable& table, const QString& unit)
{
    table.addNew();
    table.writeText(units::unit, unit);
    QVERIFY(table.update());
}
// Puts the unit between quotes as it is, so it must not contain an apostrophe.
QString unitsWhere(const QString& unit)
{
    return quotedName(units::table) + " WHERE " + quotedName(units::unit) + " = '" + unit + "'";
}
} // namespace

class StoreTableTest : public QObject {
    Q_OBJECT
private slots:
    void walksInStoredOrder()
    {
        TestWorld world;
        StoreTable units;
        QVERIFY(units.openStoreTable(units::table));
        // The units are in neither alphabetical nor reverse order, so a sorted walk would be
        // noticed.
        for (const char* unit : {"箱", "个", "瓶"})
            addUnit(units, unit);

        QStringList forward;
        units.moveFirst();
        for (int i = 0; i < units.recordCount(); ++i, units.moveNext())
            forward << units.readText(units::unit);
        QCOMPARE(forward, QStringList({"箱", "个", "瓶"}));
        // Three moves from the first of three records go past the last one, where there is no
        // current record.
        QVERIFY(!units.atRecord());

        // Walking back from the last record and inserting each at the top gives stored order too.
        Grid grid;
        // The captions take row 0, so records start at row 1 and three of them make four rows.
        grid.setCaptions({"单位"});
        // The walk meets 瓶, 个, 箱; each goes in at row 1 and pushes the others down, which leaves 箱
        // on top.
        units.moveLast();
        for (int i = 0; i < units.recordCount(); ++i, units.movePrevious())
            grid.insertRow(1, {units.readText(units::unit)});
        QCOMPARE(grid.rowCount(), 4);
        QCOMPARE(grid.cellText(1, 0), QString("箱"));
        QCOMPARE(grid.cellText(3, 0), QString("瓶"));
    }

    void findSearchesForwardFromTheCurrentRecord()
    {
        TestWorld world;
        StoreTable units;
        units.openStoreTable(units::table);
        for (const char* unit : {"箱", "个", "箱", "瓶"})
            addUnit(units, unit);
        units.moveFirst();
        QVERIFY(units.find(equalsCondition(units::unit, "箱")));
        const int first = units.readInteger(storedKey);
        // find looks at the current record too, so without this step it would stop at the same 箱
        // again.
        units.moveNext();
        QVERIFY(units.find(equalsCondition(units::unit, "箱")));
        QVERIFY(units.readInteger(storedKey) > first);
        units.moveNext();
        // Only 瓶 is left from here on, so nothing matches and the search does not wrap round to
        // the start.
        QVERIFY(!units.find(equalsCondition(units::unit, "箱")));
        // A condition on a field the table does not have simply finds nothing.
        QVERIFY(!units.find(equalsCondition("不存在的字段", "箱")));
    }

    void changesAreSeenAtOnceThroughAnotherTable()
    {
        TestWorld world;
        StoreTable writer, reader;
        writer.openStoreTable(stock::table);
        reader.openStoreTable(stock::table);
        writer.addNew();
        writer.writeText(stock::goodsCode, "SPMC001");
        writer.writeInteger(stock::quantity, 5);
        QVERIFY(writer.update());

        reader.moveFirst();
        QVERIFY(reader.find(equalsCondition(stock::goodsCode, "SPMC001")));
        QCOMPARE(reader.readInteger(stock::quantity), 5);

        // After update the writer still stands on the record it added, so this changes that record
        // and adds none.
        writer.writeInteger(stock::quantity, 8);
        QVERIFY(writer.update());
        QCOMPARE(reader.readInteger(stock::quantity), 8);  // no move needed

        writer.deleteCurrent();
        writer.update();
        QCOMPARE(reader.recordCount(), 0);
        // The reader stood on the deleted record; its reads now give an empty value and not the
        // last one seen.
        QCOMPARE(reader.readText(stock::goodsCode), QString());
    }

    // A walk reads records ahead of the current one, and a table keeps the record it stands on;
    // what another table or another copy of the program changes meanwhile is what the next reads
    // meet (another copy's commits at the latest a millisecond after the store was last asked).
    void aWalkMeetsWhatAnotherTableChangedAheadOfIt_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("anotherCopy");
        QTest::newRow("forward") << true << false;
        QTest::newRow("backward") << false << false;
        QTest::newRow("forward, another copy") << true << true;
        QTest::newRow("backward, another copy") << false << true;
    }

    void aWalkMeetsWhatAnotherTableChangedAheadOfIt()
    {
        QFETCH(bool, forward);
        QFETCH(bool, anotherCopy);
        TestWorld world;
        StoreTable writer, walker, resting;
        writer.openStoreTable(units::table);
        walker.openStoreTable(units::table);
        resting.openStoreTable(units::table);
        // Long enough for the changes to fall ahead of the walker, at both its near and far end,
        // and on the resting table's record.
        constexpr int count = 40;
        for (int i = 1; i <= count; ++i)
            addUnit(writer, QString::number(i));
        const auto step = [&] { forward ? walker.moveNext() : walker.movePrevious(); };
        // Names the unit a given number of steps from the start of the walk: one step leads to "2"
        // forward and to "39" backward. The checks below can then be written once for both
        // directions.
        const auto unitAt = [&](int steps) { return QString::number(forward ? 1 + steps : count - steps); };
        // Deletes through the second table or as another copy of the program would. The writer
        // goes back to the first record before it searches, because find does not look behind the
        // current one.
        const auto remove = [&](const QString& unit) {
            if (anotherCopy)
                return writeAsAnotherCopy("DELETE FROM " + unitsWhere(unit));
            writer.moveFirst();
            QVERIFY(writer.find(equalsCondition(units::unit, unit)));
            QVERIFY(writer.deleteCurrent());
        };
        const auto rename = [&](const QString& unit, const QString& to) {
            if (anotherCopy)
                return writeAsAnotherCopy("UPDATE " + quotedName(units::table) + " SET " + quotedName(units::unit)
                                          + " = '" + to + "' WHERE " + quotedName(units::unit) + " = '" + unit
                                          + "'");
            writer.moveFirst();
            QVERIFY(writer.find(equalsCondition(units::unit, unit)));
            writer.writeText(units::unit, to);
            QVERIFY(writer.update());
        };
        // Changes made by another copy may go unseen for up to a millisecond, so the test waits
        // two before it reads.
        const auto afterAWhile = [&] {
            if (anotherCopy)
                QThread::msleep(2);
        };
        forward ? walker.moveFirst() : walker.moveLast();
        step();
        QCOMPARE(walker.readText(units::unit), unitAt(1));
        resting.moveFirst();
        QVERIFY(resting.find(equalsCondition(units::unit, "20")));

        // Forward this deletes "3" and renames "4"; backward it deletes "38" and renames "37".
        // Both lie just ahead of the walker, where records may have been read already.
        remove(unitAt(2));
        rename(unitAt(3), "改");
        rename("20", "中");
        afterAWhile();
        // The resting table has not moved, yet it must show the new text of its record.
        QCOMPARE(resting.readText(units::unit), QString("中"));
        step();
        // One step has to pass over the deleted record and land on the renamed one with its new
        // text.
        QCOMPARE(walker.readText(units::unit), QString("改"));

        // Deletes the last record of the walk, "40" forward or "1" backward, so the end has to be
        // met one record sooner.
        remove(unitAt(count - 1));
        afterAWhile();
        int rest = 0;
        for (step(); walker.atRecord(); step())
            ++rest;
        // Not counted are the records at steps 0 to 3, passed, deleted or stood on, and the one at
        // step 39: of 40 records 35 remain.
        QCOMPARE(rest, count - 5);
    }

    void aWriteToARecordDeletedElsewhereFails()
    {
        TestWorld world;
        StoreTable writer, other;
        writer.openStoreTable(stock::table);
        other.openStoreTable(stock::table);
        writer.addNew();
        writer.writeText(stock::goodsCode, "SPMC001");
        QVERIFY(writer.update());
        other.moveFirst();
        QVERIFY(other.find(equalsCondition(stock::goodsCode, "SPMC001")));
        QVERIFY(other.deleteCurrent());

        // The result of update is ignored inside the block on purpose; the failed write alone must
        // make the transaction fail and show the message.
        QVERIFY(!transactOrReport(nullptr, [&] {
            writer.writeInteger(stock::quantity, 7);
            writer.update();
        }));
        QCOMPARE(world.messages->texts(), QStringList({"保存失败"}));
        // Outside a transaction the failure comes back from update itself.
        writer.writeInteger(stock::quantity, 7);
        QVERIFY(!writer.update());
        // The refused write must not bring the deleted record back as a new one.
        QCOMPARE(writer.recordCount(), 0);
    }

    void apostrophesAreValuesNotSyntax()
    {
        TestWorld world;
        StoreTable users;
        users.openStoreTable(users::table);
        users.addNew();
        users.writeText(users::userName, "O'Brien");
        users.writeText(users::fullName, "奥布莱恩");
        QVERIFY(users.update());

        // The apostrophe is doubled, the way SQL writes one inside a quoted text.
        QCOMPARE(equalsCondition(users::userName, "O'Brien").text(), QString(users::userName + "='O''Brien'"));
        users.moveFirst();
        QVERIFY(users.find(equalsCondition(users::userName, "O'Brien")));
        QCOMPARE(users.readText(users::fullName), QString("奥布莱恩"));
        users.moveFirst();
        // Joined in without doubling, this text would close the quote and add a condition that is
        // true for every record. Taken as a value, it matches no user name.
        QVERIFY(!users.find(equalsCondition(users::userName, "O' OR '1'='1")));
    }

    void newRecordsTakeTheTableDefaults()
    {
        TestWorld world;
        StoreTable users;
        users.openStoreTable(users::table);
        users.addNew();
        users.writeText(users::userName, "新人");
        QVERIFY(users.update());
        QVERIFY(users.readLogical("商品资料"));  // new users are forbidden everything
        // A text field that was not written reads as empty.
        QCOMPARE(users.readText(users::password), QString());
    }

    void missingStoreLeavesTablesClosed()
    {
        TestWorld world;
        // With the file gone, the calls below must do no harm on a closed table: moves do nothing,
        // searches fail, and reads give 0 or an empty text.
        QFile::remove(store::storePath());
        StoreTable users;
        QVERIFY(!users.openStoreTable(users::table));
        users.moveFirst();
        users.moveLast();
        users.movePrevious();
        QVERIFY(!users.find(equalsCondition(users::userName, users::administrator)));
        QCOMPARE(users.recordCount(), 0);
        QCOMPARE(users.readText(users::userName), QString());
        QCOMPARE(users.readInteger(storedKey), 0);
        users.addNew();
        users.writeText(users::userName, "x");
        QVERIFY(!users.update());  // refused, not lost silently
        // SQLite creates an absent database by default, so this makes sure that neither the
        // opening nor the write did.
        QVERIFY(!QFile::exists(store::storePath()));
    }

    void transactionRollsBackWhenALaterWriteFails()
    {
        TestWorld world;
        StoreTable stock;
        stock.openStoreTable(stock::table);
        // The first record is written without trouble; the second names an unknown field. Both
        // results are ignored inside, so the transaction has to notice the failure itself and take
        // the first record back.
        const bool ok = store::transact([&] {
            stock.addNew();
            stock.writeText(stock::goodsCode, "SPMC001");
            stock.update();
            stock.addNew();
            stock.writeText("没有的字段", "x");
            stock.update();
        });
        QVERIFY(!ok);
        QCOMPARE(stock.recordCount(), 0);

        // A failed transaction must not spoil the next one, on the same table object.
        QVERIFY(transactOrReport(nullptr, [&] {
            stock.addNew();
            stock.writeText(stock::goodsCode, "SPMC002");
            stock.update();
        }));
        QCOMPARE(stock.recordCount(), 1);
        QVERIFY(world.messages->shown.isEmpty());

        QVERIFY(!transactOrReport(nullptr, [&] {
            stock.moveFirst();
            stock.deleteCurrent();
            stock.update();
            stock.deleteCurrent();  // the record is gone already
        }));
        QCOMPARE(world.messages->last(), QString("保存失败"));
        // The first deletion had succeeded, but the second one failed and the rollback restored
        // the record.
        QCOMPARE(stock.recordCount(), 1);
    }

    void readRowsKeepsStoredOrder()
    {
        TestWorld world;
        StoreTable units;
        units.openStoreTable(units::table);
        for (const char* unit : {"c", "a", "b", "a"})
            addUnit(units, unit);
        // Kept in a variable because readRows takes the condition by address.
        const Condition onlyA = equalsCondition(units::unit, "a");
        QCOMPARE(units.readRows({units::unit}).size(), 4);
        // "c" was added first; sorted rows would begin with "a". The repeated "a" counts as a row
        // of its own.
        QCOMPARE(units.readRows({units::unit}).first().first().toString(), QString("c"));
        QCOMPARE(units.readRows({units::unit}, &onlyA).size(), 2);
    }

    // Amounts are computed exactly in decimal from their texts; a text that is no plain decimal
    // counts at toAmount's value.
    void amountsAreComputedExactly_data()
    {
        // Shortens the rows below, which do their sums while the data is set up; the test itself
        // only compares the resulting texts.
        const auto of = [](const char* text) { return Decimal::of(text); };
        QTest::addColumn<QString>("computed");
        QTest::addColumn<QString>("text");
        QTest::newRow("1234.56 − 1234.5") << amountText(of("1234.56") - of("1234.5")) << "0.06";
        // 8 × 7.32 is 58.56, and 54.2 less that is -4.36.
        QTest::newRow("54.2 − 8 × 7.32") << amountText(of("54.2") - of("8") * of("7.32")) << "-4.36";
        QTest::newRow("0.1 + 0.2") << amountText(of("0.1") + of("0.2")) << "0.3";
        QTest::newRow("3 × 1.1") << amountText(of("1.1") * 3) << "3.3";
        QTest::newRow("19.99 × 3") << amountText(of("19.99") * 3) << "59.97";
        QTest::newRow("100.005 − 0.005") << amountText(of("100.005") - of("0.005")) << "100";
        // In binary floating point this leaves about -2.8e-17 instead of 0.
        QTest::newRow("0.3 − 0.1 − 0.2") << amountText(of("0.3") - of("0.1") - of("0.2")) << "0";
        QTest::newRow("37.49999999 − 37.5") << amountText(of("37.49999999") - of("37.5")) << "-0.00000001";
        QTest::newRow("negative less positive") << amountText(of("-0.1") - of("0.2")) << "-0.3";
        QTest::newRow("places of both kept") << amountText(of("12.50") + of("0.125")) << "12.625";
        // Both numbers are above the signed 64-bit limit of about 9.2e18, and a double would round
        // them to the same value.
        QTest::newRow("20 digits less 20 digits")
            << amountText(of("12345678901234567890") - of("12345678901234567889")) << "1";
        QTest::newRow("a tenth and 22 places")
            << amountText(of("0.1") + of("0.0000000000000000000001") - of("0.1")) << "0.0000000000000000000001";
        // The digits without their points multiply to about 1.2e23, past 64 bits; the text then
        // rounds the exact product to 15 digits.
        QTest::newRow("a product past 64 bits")
            << amountText(of("123456789.123") * of("987654321.987")) << "1.21932631355969e+17";
        // The product is 999999999999999000, one less than the amount taken away, so the last
        // digit has to survive the large step in between.
        QTest::newRow("past 64 bits and back") << amountText(of("999999999999.999") * 1000000 - of("999999999999999001"))
                                               << "-1";
        QTest::newRow("an exponent at toAmount's value") << amountText(of("1e2") + of("0.1")) << "100.1";
        // Texts that hold no number, an empty one and a lone sign among them, add nothing to the
        // sum.
        QTest::newRow("no number counts 0") << amountText(of("abc") + of("") + of("-") + of("2")) << "2";
        QTest::newRow("blanks around a decimal") << amountText(of(" 12.5 ") - of("+.5")) << "12";
        QTest::newRow("a compare of exact values")
            << QString(of("0.1") + of("0.2") == of("0.3") && of("-0.00000001") < of("0") && of("2.50") == of("2.5")
                           ? "equal" : "unequal")
            << "equal";
    }

    void amountsAreComputedExactly()
    {
        QFETCH(QString, computed);
        // QTEST compares with the column named here, so "text" has to match the name given in the
        // data function.
        QTEST(computed, "text");
    }

    // amountText writes at most 15 significant digits, rounded half away from zero only when the
    // amount has more, and an exponent only from 1e15 up; below 1e15 the text reads back.
    void amountsAreWrittenInFifteenDigits_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("zero") << "0" << "0" << true;
        // Zero is written without a sign, whatever the text it came from.
        QTest::newRow("negative zero") << "-0.000" << "0" << true;
        QTest::newRow("half") << "1234567.5" << "1234567.5" << true;
        QTest::newRow("tiny") << "0.0000001" << "0.0000001" << true;
        QTest::newRow("large") << "99999999.99" << "99999999.99" << true;
        QTest::newRow("negative") << "-3.25" << "-3.25" << true;
        QTest::newRow("whole") << "42" << "42" << true;
        QTest::newRow("negative whole") << "-2" << "-2" << true;
        QTest::newRow("trailing zeros") << "0012.500" << "12.5" << true;
        QTest::newRow("below 1e15") << "123456789012345" << "123456789012345" << true;
        // The 15 digits end in 345 and the next is 6, so the last one goes up to 346.
        QTest::newRow("sixteen digits rounded up") << "0.1234567890123456" << "0.123456789012346" << true;
        // The digit after the 15th is exactly 5, so 344 becomes 345; the next row shows that a
        // negative amount also moves away from zero.
        QTest::newRow("half rounded away from zero") << "0.1234567890123445" << "0.123456789012345" << true;
        QTest::newRow("negative half away from zero") << "-1.000000000000005" << "-1.00000000000001" << true;
        // What follows the 15th digit is 499999, just under half. The digits stay, and the zeros
        // after the point are dropped.
        QTest::newRow("below half rounded down") << "2.00000000000000499999" << "2" << true;
        // Rounding up carries through every nine and adds a place before the point.
        QTest::newRow("nines carried") << "9.9999999999999999" << "10" << true;
        // Zeros before the first other digit are not among the 15, so a very small amount keeps
        // its full precision.
        QTest::newRow("22 places") << "0.00000000000000000000012345678901234567"
                                   << "0.000000000000000000000123456789012346" << true;
        // Rounds up to 1e15 and is therefore out of range, though the amount itself lies below it;
        // the next row stays just under the half and remains in range.
        QTest::newRow("fifteen nines and a half") << "999999999999999.5" << "1e+15" << false;
        QTest::newRow("fifteen nines and less") << "999999999999999.4999" << "999999999999999" << true;
        QTest::newRow("1e15") << "1000000000000000" << "1e+15" << false;
        QTest::newRow("big") << "-1234567890123456789" << "-1.23456789012346e+18" << false;
        QTest::newRow("400 digits") << QString(400, '9') << "1e+400" << false;
    }

    void amountsAreWrittenInFifteenDigits()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(bool, inRange);
        const Decimal amount = Decimal::of(value);
        QCOMPARE(amountText(amount), text);
        QCOMPARE(isAmountInRange(amount), inRange);
        // What reads back is the rounded text, not the amount it came from: 0.123456789012346
        // gives the same text again. Texts out of range are not held to this.
        if (inRange)
            QCOMPARE(amountText(Decimal::of(text)), text);
    }

    // Plain decimals are read on a path of their own; every text reads as Qt's conversion reads it.
    void amountTextsReadAsQtReadsThem()
    {
        QStringList texts = {"0",  "-0",   "12",     "-3.5", "0.1",  "00012.50", "1.",    ".5",  "-.5",
                             "1e5", "+7", "1.2.3", "--1",  "5-",   "١٢",       "12元", "0.30000000000000004",
                             "123456789012345.67", "99999999999999999999999999", "-", "."};
        // Makes 2000 decimals with three places. For i = 11 the parts are 87109 and 19, and the
        // padding makes "87109.019"; without it the text would be 87109.19, a different number.
        for (int i = 0; i < 2000; ++i)
            texts << QString::number(i * 7919 % 100003) + "." + QString::number(i * 104729 % 1000).rightJustified(3, '0');
        for (const QString& text : texts) {
            bool ok = false;
            const double qt = text.toDouble(&ok);
            // Text that Qt cannot convert, or that is not finite, counts as 0.
            const double expected = ok && std::isfinite(qt) ? qt : 0.0;
            // Compared with == because QCOMPARE allows doubles a small difference. The sign bit is
            // checked as well, since -0.0 == 0.0 holds and "-0" would otherwise go untested.
            QVERIFY2(toAmount(text) == expected && std::signbit(toAmount(text)) == std::signbit(expected),
                     qPrintable(text));
        }
    }

    void amountTextsConvert()
    {
        QCOMPARE(toAmount(""), 0.0);
        QCOMPARE(toAmount("abc"), 0.0);
        QCOMPARE(toAmount(" 12.5 "), 12.5);
        QVERIFY(isAmountText("-3.5"));
        QVERIFY(isAmountText(".5"));
        // isAmountText is stricter than toAmount, which reads this text as 100000.
        QVERIFY(!isAmountText("1e5"));
        QVERIFY(!isAmountText("12元"));
        QVERIFY(!isAmountText(""));
    }

    // Whether an amount text reads back as the number written: finite, and below 1e15 in magnitude
    // once rounded to the 15 significant digits that amountText writes.
    void amountsReachingFifteenDigitsAreOutOfRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inRange");
        // Text without a number counts as 0 and so lies in range; whether it is a proper amount is
        // for isAmountText to say.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("no number") << "abc" << true;
        QTest::newRow("fifteen nines") << "999999999999999" << true;
        // The 15 digits are all nines and the next is 6, so the amount would be written as 1e15.
        QTest::newRow("rounded up to 1e15") << "999999999999999.6" << false;
        QTest::newRow("sixteen digits") << "1000000000000000" << false;
        QTest::newRow("negative sixteen digits") << "-1000000000000000" << false;
        QTest::newRow("digits past the 15th rounded") << "0.12345678901234567" << true;
        QTest::newRow("400 digits") << QString(400, '9') << false;
        // Far too small for a double, but small amounts are not out of range; the limit is on
        // magnitude upward.
        QTest::newRow("400 places") << "0." + QString(400, '0') + "1" << true;
        // toAmount gives 0 here, as it does for "abc", yet this text must be refused. The check
        // therefore has to tell a number that is too large from no number at all.
        QTest::newRow("too large for a double") << "1e400" << false;
        QTest::newRow("negative, too large for a double") << "-1e400" << false;
        QTest::newRow("an exponent in range") << "-9.99e14" << true;
    }
    void amountsReachingFifteenDigitsAreOutOfRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, inRange);
        QCOMPARE(isAmountTextInRange(text), inRange);
    }


    void datesHaveOneTextForm()
    {
        // A date is kept as a count of days from 1899-12-30, with the time of day as the fraction.
        const double day = dayNumber(QDate(2026, 12, 21));
        // A whole day number is written without a time; the value below has a fraction and shows
        // one.
        QCOMPARE(dateText(day), QString("2026-12-21"));
        QCOMPARE(dateText(dateTimeValue(QDateTime(QDate(2026, 12, 21), QTime(8, 5, 9)))),
                 QString("2026-12-21 08:05:09"));
        QCOMPARE(datePart(day + 0.75), day);
        QCOMPARE(dayNumber(QDate(1899, 12, 30)), 0.0);
        // Before the epoch the fraction still counts forward from midnight.
        QCOMPARE(dateText(-1.25), QString("1899-12-29 06:00:00"));
        // Day -1 is 1899-12-29 and the .25 is six hours after its midnight. The part before the
        // point is thus the day, where rounding down would give -2.
        QCOMPARE(datePart(-1.25), -1.0);
        QCOMPARE(dateText(dayNumber(QDate(9999, 12, 31))), QString("9999-12-31"));
        // The year is padded to four digits.
        QCOMPARE(dateText(dayNumber(QDate(100, 1, 1))), QString("0100-01-01"));
        // Beyond the dates a form takes, a stored value still reads.
        QCOMPARE(dateText(dayNumber(QDate(10000, 1, 1)) + 0.5), QString("10000-01-01 12:00:00"));
        // 2958465 is 9999-12-31, so noon on that last day is still accepted and the following
        // midnight is not.
        QVERIFY(isValidDateValue(2958465.5));
        QVERIFY(!isValidDateValue(2958466));
        // One day before 0100-01-01, the earliest date accepted.
        QVERIFY(!isValidDateValue(-657435));
    }
};

QTEST_MAIN(StoreTableTest)
#include "test_store_table.moc"
