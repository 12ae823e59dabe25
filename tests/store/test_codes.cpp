/*
 * Checks how new codes are made for goods, suppliers and customers, and for documents numbered by
 * day. Each is built from a previous code by adding one to its number, then moved on while the
 * store already holds the result. Tests of that second step write rows to a TestWorld store
 * through addRow() or records::addRecord() and then ask for a code. The document functions look in
 * the store themselves, whereas nextRecordCode() is handed its check as a function.
 * freeDocumentCode() repeats the check for a code made earlier, just before it is stored.
 */
#include "TestSupport.h"
#include "store/Codes.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QtTest>

using namespace tables;

namespace {
// Writes a row with just the code filled in, which is enough for the in-use checks. A failing
// QVERIFY returns from this helper only: the failure is recorded, but the calling test goes on.
void addRow(const QString& tableName, const QString& field, const QString& code)
{
    StoreTable table;
    QVERIFY(table.openStoreTable(tableName));
    table.addNew();
    table.writeText(field, code);
    QVERIFY(table.update());
}
} // namespace

class CodesTest : public QObject {
    Q_OBJECT
private slots:
    void nextCodeFollowsTheLastRow_data()
    {
        QTest::addColumn<QString>("lastCode");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("number");
        // An empty last code counts as number 0, so every list starts at 1, padded to three
        // digits.
        QTest::newRow("empty goods list") << "" << "SPMC" << "SPMC001" << "1";
        QTest::newRow("empty supplier list") << "" << "GHS" << "GHS001" << "1";
        QTest::newRow("empty customer list") << "" << "KH" << "KH001" << "1";
        // 9 + 1 = 10, padded back to three digits as 010, while the number itself is kept
        // unpadded.
        QTest::newRow("one to two digits") << "SPMC009" << "SPMC" << "SPMC010" << "10";
        QTest::newRow("two to three digits") << "SPMC099" << "SPMC" << "SPMC100" << "100";
        // Three digits are a minimum width, not a limit: 999 + 1 is written out as 1000.
        QTest::newRow("past three digits") << "SPMC999" << "SPMC" << "SPMC1000" << "1000";
        QTest::newRow("four digits") << "SPMC1000" << "SPMC" << "SPMC1001" << "1001";
        QTest::newRow("supplier") << "GHS099" << "GHS" << "GHS100" << "100";
        QTest::newRow("supplier three digits") << "GHS100" << "GHS" << "GHS101" << "101";
        QTest::newRow("customer") << "KH009" << "KH" << "KH010" << "10";
        QTest::newRow("customer two digits") << "KH010" << "KH" << "KH011" << "11";
        // The ninth digit is dropped, not rounded in: 12345678 + 1 = 12345679.
        QTest::newRow("only eight digits read") << "SPMC123456789" << "SPMC" << "SPMC12345679" << "12345679";
        QTest::newRow("no digits counts as 0") << "SPMCX" << "SPMC" << "SPMC001" << "1";
        // Reading stops at the first character that is no digit: 12 is read, A5 ignored, and the
        // result is 013.
        QTest::newRow("leading digits only") << "KH12A5" << "KH" << "KH013" << "13";
    }
    void nextCodeFollowsTheLastRow()
    {
        QFETCH(QString, lastCode);
        QFETCH(QString, prefix);
        // The empty function means no code counts as taken, so these rows test the arithmetic
        // alone and need no store.
        const RecordCode code = nextRecordCode(lastCode, prefix, {});
        QTEST(code.code, "next");
        QTEST(code.number, "number");
    }

    void storedCodesAreSkipped()
    {
        TestWorld world;
        // The goods item SPMC003 was deleted, but its stock row and a sale of it remain;
        // SPMC004 only appears in a purchase receipt.
        addRow(goods::table, goods::goodsCode, "SPMC002");
        addRow(stock::table, stock::goodsCode, "SPMC003");
        addRow(sales::table, sales::goodsCode, "SPMC003");
        addRow(purchases::table, purchases::goodsCode, "SPMC004");
        const auto goodsInUse = [](const QString& code) { return masterCodeInUse("SPMC", code); };
        // Counting from 002, 003 is held by the stock and sales rows and 004 by the purchase,
        // which leaves 005.
        QCOMPARE(nextRecordCode("SPMC002", "SPMC", goodsInUse).code, QString("SPMC005"));
        QCOMPARE(nextRecordCode("SPMC002", "SPMC", goodsInUse).number, QString("5"));
        // A narrowed list whose last row is an older code never proposes a stored one.
        QCOMPARE(nextRecordCode("SPMC001", "SPMC", goodsInUse).code, QString("SPMC005"));
        // The search stops at the first free code after the last one given. 001 is free, so it is
        // proposed although higher codes are stored.
        QCOMPARE(nextRecordCode("", "SPMC", goodsInUse).code, QString("SPMC001"));

        addRow(payments::table, payments::supplierCode, "GHS001");
        addRow(customerReturns::table, customerReturns::customerCode, "KH001");
        addRow(receipts::table, receipts::customerCode, "KH002");
        // GHS001 appears only in a payment, with no supplier row, and still counts as taken.
        QCOMPARE(nextRecordCode("", "GHS", [](const QString& c) { return masterCodeInUse("GHS", c); }).code,
                 QString("GHS002"));
        // The two codes are held by different tables, KH001 by a customer return and KH002 by a
        // receipt, so both have to be searched.
        QCOMPARE(nextRecordCode("", "KH", [](const QString& c) { return masterCodeInUse("KH", c); }).code,
                 QString("KH003"));
        // Codes of one prefix do not block another's.
        QVERIFY(!masterCodeInUse("GHS", "SPMC003"));
    }

    void documentCodeFollowsThePreviousOfItsDay_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QDate>("previousDay");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("sequence");
        const QDate day(2025, 12, 19);
        // A document code is the prefix, the year in two digits, month and day without leading
        // zeros, then the sequence padded to at least three digits.
        QTest::newRow("none") << "XS" << day << "" << QDate() << "XS251219001" << "1";
        QTest::newRow("009") << "XS" << day << "XS251219009" << day << "XS251219010" << "10";
        QTest::newRow("099") << "XS" << day << "XS251219099" << day << "XS251219100" << "100";
        QTest::newRow("999") << "XS" << day << "XS251219999" << day << "XS2512191000" << "1000";
        QTest::newRow("1000") << "SK" << day << "SK2512191000" << day << "SK2512191001" << "1001";
        // The previous code's known day is stripped to find its sequence, 005. It is carried on
        // under today's date instead of starting again at 1.
        QTest::newRow("yesterday's open line") << "XS" << day << "XS251218005" << QDate(2025, 12, 18)
                                               << "XS251219006" << "6";
        // 5 January 2026 is written 2615, so the digits after it, 012, are the sequence.
        QTest::newRow("one-digit month and day") << "XS" << QDate(2026, 1, 5) << "XS2615012" << QDate(2026, 1, 5)
                                                 << "XS2615013" << "13";
        // Without a day for the previous code, its text is tried against today's: it begins with
        // XS2615, so 012 is continued.
        QTest::newRow("its day unknown, today's text") << "XS" << QDate(2026, 1, 5) << "XS2615012" << QDate()
                                                       << "XS2615013" << "13";
        QTest::newRow("KHT") << "KHT" << day << "KHT251219001" << day << "KHT251219002" << "2";
        QTest::newRow("KHT one-digit month") << "KHT" << QDate(2026, 1, 5) << "KHT2615009" << QDate(2026, 1, 5)
                                             << "KHT2615010" << "10";
        QTest::newRow("FK of its row's day") << "FK" << QDate(2024, 9, 8) << "FK2498010" << QDate(2024, 9, 8)
                                             << "FK2498011" << "11";
        // 2025-01-01's 1005th code reads as 2025-01-11's fifth unless its own day is read first.
        QTest::newRow("its own day read first") << "JH" << QDate(2025, 1, 11) << "JH25111005" << QDate(2025, 1, 1)
                                                << "JH251111006" << "1006";
        // The previous day is unknown and the text does not match today's either, so there is no
        // sequence to continue and it starts at 1.
        QTest::newRow("another day, neither text") << "TH" << day << "TH251217003" << QDate() << "TH251219001" << "1";
        QTest::newRow("another prefix") << "JS" << day << "SK251219004" << day << "JS251219001" << "1";
        QTest::newRow("no sequence digits") << "XS" << day << "XS251219" << day << "XS251219001" << "1";
        // The 12 at the end is not taken for a sequence, because the text does not begin with the
        // prefix and day.
        QTest::newRow("a code of another form") << "XS" << day << "旧单据12" << day << "XS251219001" << "1";
        // The year keeps its leading zero, while month and day have none: 05, 3, 7.
        QTest::newRow("year 2005") << "JH" << QDate(2005, 3, 7) << "" << QDate() << "JH0537001" << "1";
    }
    void documentCodeFollowsThePreviousOfItsDay()
    {
        QFETCH(QString, prefix);
        QFETCH(QDate, today);
        QFETCH(QString, previous);
        QFETCH(QDate, previousDay);
        // nextDocumentCode() looks up stored codes, so it needs a store even here. No document is
        // added, so nothing is skipped and the result rests on the previous code alone.
        TestWorld world;
        const DocumentCode code = nextDocumentCode(prefix, today, previous, previousDay);
        QTEST(code.text(), "next");
        QTEST(code.sequenceText(), "sequence");
        // The new code belongs to today even when its sequence was continued from another day's
        // code.
        QCOMPARE(code.day, today);
    }

    void storedDocumentCodesAreSkipped_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::newRow("XS") << "XS" << sales::table << sales::code;
        // Settlement codes are kept both on settled sale lines and on receipts, so JS has a row
        // for each place.
        QTest::newRow("JS settled line") << "JS" << sales::table << sales::settlementCode;
        QTest::newRow("JS receipt") << "JS" << receipts::table << receipts::settlementCode;
        QTest::newRow("SK") << "SK" << receipts::table << receipts::code;
        QTest::newRow("KHT") << "KHT" << customerReturns::table << customerReturns::code;
        QTest::newRow("JH") << "JH" << purchases::table << purchases::code;
        QTest::newRow("TH") << "TH" << supplierReturns::table << supplierReturns::code;
        QTest::newRow("FK") << "FK" << payments::table << payments::code;
    }
    void storedDocumentCodesAreSkipped()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, table);
        QFETCH(QString, field);
        TestWorld world;
        const QDate day(2025, 12, 19);
        const QString first = prefix + "251219001";
        // Checked before any row is added, so the later true can only come from the rows written
        // here.
        QVERIFY(!documentCodeInUse(prefix, first));
        addRow(table, field, first);
        addRow(table, field, prefix + "251219002");
        QVERIFY(documentCodeInUse(prefix, first));
        // No previous code is given, so counting starts at 001 and passes both stored codes to
        // reach 003.
        QCOMPARE(nextDocumentCode(prefix, day).text(), prefix + "251219003");
        // A code of that prefix stored elsewhere does not hold it.
        const bool sale = table == sales::table;
        // Picks a field that the tested prefix is not looked up in. For the JS receipt row this is
        // the sale line's own code, as JS is looked up in the settlement code field instead.
        addRow(sale ? supplierReturns::table : sales::table, sale ? supplierReturns::code : sales::code,
               prefix + "251219003");
        QCOMPARE(nextDocumentCode(prefix, day, prefix + "251219002", day).text(), prefix + "251219003");
    }

    void codesOfDifferentDaysThatReadAlikeStayDistinct()
    {
        TestWorld world;
        // 11 January and 1 November both write their first code as XS25111001.
        addRow(sales::table, sales::code, "XS25111001");
        // 1 November's first code is 2511, 1 and 001, the same text as the stored one. The check
        // compares whole texts, so the code moves on to 002.
        QCOMPARE(nextDocumentCode("XS", QDate(2025, 11, 1)).text(), QString("XS25111002"));
        QCOMPARE(nextDocumentCode("XS", QDate(2025, 11, 1)).sequenceText(), QString("2"));
    }

    void settlementCodeAfterAReceiptWithoutOne()
    {
        TestWorld world;
        // Today's settlement, then a receipt entered in the receipts window, which carries no
        // 结算编码 and so names no previous settlement code.
        records::addRecord(sales::table, {{sales::code, "XS251219001"},
                                          {sales::settled, sales::closed},
                                          {sales::settlementCode, "JS251219001"}});
        records::addRecord(receipts::table,
                           {{receipts::code, "SK251219001"}, {receipts::settlementCode, "JS251219001"}});
        records::addRecord(receipts::table, {{receipts::code, "SK251219002"}, {receipts::settlementCode, ""}});
        const QDate day(2025, 12, 19);
        // With no previous code the count would start at JS251219001 again. Only the look into the
        // store moves it to 002.
        QCOMPARE(nextDocumentCode("JS", day, "", day).text(), QString("JS251219002"));
        QCOMPARE(nextDocumentCode("SK", day, "SK251219002", day).text(), QString("SK251219003"));
    }

    void aCodeKeepsItsDayWhenStoredAfterMidnight()
    {
        TestWorld world;
        // The code is made on the 18th, continuing 004 of the same day.
        const DocumentCode made = nextDocumentCode("XS", QDate(2025, 12, 18), "XS251218004", QDate(2025, 12, 18));
        QCOMPARE(made.text(), QString("XS251218005"));
        // Stored on the 19th: still free, so it stays as made.
        QCOMPARE(freeDocumentCode(made).text(), QString("XS251218005"));
        // Taken meanwhile: the next one of the same day.
        addRow(sales::table, sales::code, "XS251218005");
        // Only the sequence moves on. The day stays that of the code as made, so the document is
        // not renumbered under the 19th.
        const DocumentCode stored = freeDocumentCode(made);
        QCOMPARE(stored.text(), QString("XS251218006"));
        QCOMPARE(stored.day, QDate(2025, 12, 18));
    }

    void theFreeCheckSeesItsOwnTransaction()
    {
        TestWorld world;
        QString inside;
        QVERIFY(store::transact([&] {
            records::addRecord(purchases::table, {{purchases::code, "JH251219001"}});
            // Asked before the transaction is committed. A check that saw only committed rows
            // would return 001 again, and two rows would share a code.
            inside = freeDocumentCode({"JH", QDate(2025, 12, 19), 1}).text();
        }));
        // Compared outside the lambda, because a failing QCOMPARE returns only from the function
        // it stands in.
        QCOMPARE(inside, QString("JH251219002"));
    }
};

// Supplies main() and runs every private slot of the class. The moc file has to be included below,
// since the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(CodesTest)
#include "test_codes.moc"
