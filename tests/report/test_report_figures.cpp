// The report's figures read from the store without a window: the lists over a period, the
// filters, the summary rows and the totals.
#include "ReportTestSupport.h"
#include "TestWorld.h"
#include "report/ReportFigures.h"

#include <QtTest>

using namespace reportRecords;

namespace {

// The worked example's period is 1 to 2 March 2024, both days included, and figuresOf() falls back
// on it when a test names no dates.
const QDate d1 = exampleFirstDay;
const QDate d2 = exampleLastDay;

// The mode comes in as the text a user picks, so reportModeOf() is exercised on the way; a text it
// does not know would give ReportMode::None and therefore blank figures.
ReportFigures figuresOf(const QString& mode, const QString& filterText, const QDate& start = d1,
                        const QDate& end = d2)
{
    const ReportTables tables;
    return readReportFigures(tables, {reportModeOf(mode), dayNumber(start), dayNumber(end), filterText});
}

// Row 0 is already a record here. The caption row that the window's grids carry at row 0 does not
// exist in ReportRows.
QStringList column(const ReportRows& rows, int column)
{
    QStringList cells;
    for (qsizetype row = 0; row < rows.size(); ++row)
        cells << rows.text(row, column);
    return cells;
}

// The fifteen totals run in tab order: 0-1 purchases, 2-3 sales, 4-5 supplier returns, 6-7
// customer returns, 8-9 payments, 10-11 receipts, then 12-14 for the summary's rebates, discounts
// and net profit. The tests below index figures.boxes by these positions.
QStringList boxes(const ReportFigures& figures) { return QStringList(figures.boxes.begin(), figures.boxes.end()); }

// Positions in ReportFigures::grids. They follow the order of the window's tabs, so grid number N
// in the window shows position N - 1.
constexpr int purchases = 0, sales = 1, payments = 4;

} // namespace

class ReportFiguresTest : public QObject {
    Q_OBJECT
private slots:
    void workedExample_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("totals");
        // Column 13 of the summary, one value per goods line; an empty list means that the summary
        // has no lines.
        QTest::addColumn<QStringList>("grossProfits");
        QTest::newRow("显示全部") << "显示全部" << "" << exampleTotalsShowAll << QStringList{"92", "15", "-2"};
        // The summary keeps its three goods lines, but bananas and pears have no listed movements
        // left and so show 0. Payments and receipts are not narrowed by a goods name, which gives
        // the net profit as 92 + 10 of rebates - 6.5 of discounts = 95.5.
        QTest::newRow("查找商品 苹果")
            << "查找商品" << "苹果"
            << QStringList{"150", "390", "50", "220", "", "", "2", "8", "250", "10", "203.5", "6.5", "10", "6.5", "95.5"}
            << QStringList{"92", "0", "0"};
        // A supplier filter leaves the customer tabs and the summary blank, not 0. The payments
        // fall from 250 to 200 because the 50 paid to 房东 does not match.
        QTest::newRow("查找供货商 甲")
            << "查找供货商" << "甲"
            << QStringList{"150", "390", "", "", "", "", "", "", "200", "10", "", "", "", "", ""} << QStringList{};
        // The mirror case: a customer filter fills sales, customer returns and receipts, and
        // blanks the supplier tabs and the summary with its net profit.
        QTest::newRow("查找客户 张三")
            << "查找客户" << "张三"
            << QStringList{"", "", "40", "150", "", "", "2", "8", "", "", "143.5", "6.5", "", "", ""} << QStringList{};
        QTest::newRow("a filter mode without text lists everything")
            << "查找客户" << "" << exampleTotalsShowAll << QStringList{"92", "15", "-2"};
    }

    void workedExample()
    {
        QFETCH(QString, mode);
        QFETCH(QString, filter);
        QFETCH(QStringList, totals);
        QFETCH(QStringList, grossProfits);
        // The world comes first, because addWorkedExample() needs a store to write to.
        TestWorld world;
        addWorkedExample();
        const ReportFigures figures = figuresOf(mode, filter);
        QCOMPARE(boxes(figures), totals);
        QCOMPARE(column(figures.grids[summaryGrid], 13), grossProfits);
        // The gross profit total is an empty text exactly when the summary has no lines, and a
        // number otherwise, even if that number is 0.
        QCOMPARE(figures.grossProfitTotal.isEmpty(), grossProfits.isEmpty());
    }

    void workedExampleSummaryRowsAndLists()
    {
        TestWorld world;
        addWorkedExample();
        const ReportFigures figures = figuresOf("显示全部", "");
        // Stock is purchased - returned to supplier - sold + returned by customers: 150 - 50 + 2 =
        // 102 for apples. Gross profit is sales - customer returns - purchase price × (sold -
        // returned): 220 - 8 - 2.5 × 48 = 92. Pears were only returned, one for 6 at a purchase
        // price of 4, hence -6 + 4 = -2. Sums without a record stay empty cells.
        const QList<QStringList> expected = {
            {"SPMC001", "苹果", "标准", "2.5", "150", "", "", "4", "50", "220", "4", "2", "102", "92"},
            {"SPMC002", "香蕉", "标准", "1.5", "40", "1.5", "5", "3", "10", "30", "", "", "25", "15"},
            {"SPMC003", "梨子", "标准", "4", "", "", "", "", "", "", "6", "1", "1", "-2"},
        };
        QCOMPARE(figures.grids[summaryGrid].toList(), expected);
        QCOMPARE(figures.grossProfitTotal, QString("105"));
        // The latest day on top, the record stored last on top within a day; 02-29 is left out.
        QCOMPARE(figures.grids[purchases].toList(),
                 QList<QStringList>({{"SPMC001", "2024-03-02", "苹果", "标准", "个", "2.8", "50", "140", "甲"},
                                     {"SPMC002", "2024-03-01", "香蕉", "标准", "个", "1.5", "40", "60", "乙"},
                                     {"SPMC001", "2024-03-01", "苹果", "标准", "个", "2.5", "100", "250", "甲"}}));
        QCOMPARE(column(figures.grids[sales], 8), QStringList({"零售：张三", "批发：李四", "零售：张三"}));
        QCOMPARE(figures.grids[payments].value(0),
                 QStringList({"FK2432001", "2024-03-02", tables::payments::supplierItem, "房东", "赵", "0", "50", ""}));
        // The day count is the last day minus the first, so a period of two days gives 1.
        QCOMPARE(figures.days.dayCount, 1);
        QCOMPARE(figures.days.lastDay, dayNumber(d2));
    }

    void aListHoldsThePeriodsDaysLatestFirstAsStored()
    {
        TestWorld world;
        // The fraction of a day number is the time of day: 0.75 is 18:00. The period ends with the
        // whole of d2, so this record must still be listed although its number is greater than
        // dayNumber(d2).
        const double evening = dayNumber(d2) + 0.75;
        // The storing order differs from the date order on purpose. C is stored after A on the
        // same day and must therefore stand above it, while "outside" and "after" miss the period
        // by one day at either end.
        addPurchase({"SPMC001", "苹果", d1, 1, "1", "1", "A"});
        addPurchase({"SPMC001", "苹果", d2, 1, "1", "1", "B"});
        addPurchase({"SPMC001", "苹果", d1.addDays(-1), 1, "1", "1", "outside"});
        addPurchase({"SPMC001", "苹果", d1, 1, "1", "1", "C"});
        addPurchase({"SPMC009", "梨子", evening, -3, "12.50", "-37.50", "D"});
        addPurchase({"SPMC001", "苹果", d2.addDays(1), 1, "1", "1", "after"});
        const ReportRows rows = figuresOf("显示全部", "").grids[purchases];
        QCOMPARE(column(rows, 8), QStringList({"D", "B", "C", "A"}));
        // A time of day is listed under its date; amounts as stored, quantities as decimal text.
        QCOMPARE(rows.value(0),
                 QStringList({"SPMC009", "2024-03-02 18:00:00", "梨子", "标准", "个", "12.50", "-3", "-37.50", "D"}));
        // Negative records count in the totals: quantities 1 + 1 + 1 - 3 = 0 and amounts 3 - 37.5
        // = -34.5. A sum loses the trailing zero that the stored "-37.50" keeps in its list.
        QCOMPARE(boxes(figuresOf("显示全部", "")).mid(0, 2), QStringList({"0", "-34.5"}));
    }

    void filtersCompareCharacters_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("case-sensitive, found") << "查找商品" << "App" << QStringList{"G1"};
        QTest::newRow("case-sensitive, other case") << "查找商品" << "app" << QStringList{};
        QTest::newRow("found twice, listed once") << "查找商品" << "苹果" << QStringList{"G3", "G2"};
        // The filter text is not trimmed: a single blank is a search for a blank, found in "红 苹果"
        // alone.
        QTest::newRow("one blank") << "查找商品" << " " << QStringList{"G3"};
        // In an SQL LIKE pattern "%" and "_" are wildcards and would list all six sales, and a
        // quote pasted into a statement would end its string. Here each must find just the name
        // that contains it.
        QTest::newRow("percent is a character") << "查找商品" << "%" << QStringList{"G4"};
        QTest::newRow("underscore is a character") << "查找商品" << "_" << QStringList{"G5"};
        QTest::newRow("quote is a character") << "查找商品" << "'" << QStringList{"G6"};
        // G1 and G4 were sold to 张三, yet a goods search must not look at the customer column.
        QTest::newRow("only the goods name is searched") << "查找商品" << "张三" << QStringList{};
        QTest::newRow("the colon is in every identity")
            << "查找客户" << "：" << QStringList{"G6", "G5", "G4", "G3", "G2", "G1"};
        QTest::newRow("a customer") << "查找客户" << "张三" << QStringList{"G4", "G1"};
        QTest::newRow("a category") << "查找客户" << "批发" << QStringList{"G5", "G2"};
        // In GBK the second byte of 张 and the first byte of 三 together are the code of 湃. A search
        // by bytes would list G1 and G4 here; a search by characters lists nothing.
        QTest::newRow("no match across characters") << "查找客户" << "湃" << QStringList{};
    }

    void filtersCompareCharacters()
    {
        QFETCH(QString, mode);
        QFETCH(QString, filter);
        QFETCH(QStringList, listed);
        TestWorld world;
        // The six sales share one day, so the lists come out in reverse storing order, which is
        // why the expected codes descend.
        addSale({"G1", "Apple", d1, 1, "1", "1", "零售：张三"});
        addSale({"G2", "苹果苹果", d1, 1, "1", "1", "批发：李四"});
        addSale({"G3", "红 苹果", d1, 1, "1", "1", "零售：王五"});
        addSale({"G4", "100%纯", d1, 1, "1", "1", "零售：张三"});
        addSale({"G5", "a_b", d1, 1, "1", "1", "批发：赵六"});
        addSale({"G6", "ab'", d1, 1, "1", "1", "零售：孙七"});
        QCOMPARE(column(figuresOf(mode, filter).grids[sales], 0), listed);
    }

    void summaryMatchesGoodsCodes()
    {
        TestWorld world;
        // Two goods items share one code under different names, so matching by name instead of by
        // code would leave the second line without movements.
        addGoods("SPMC001", "可乐", "9");
        addGoods("SPMC001", "可乐（旧）", "8");
        addGoods("SPMC002", "雪碧", "7");
        addPurchase({"SPMC001", "可乐", d1, 2, "12", "24", "甲"});
        addPurchase({"SPMC001", "可乐", d2, 3, "10", "30", "甲"});
        addPurchase({"SPMC404", "无名", d2, 4, "1", "4", "甲"});
        addCustomerReturn({"SPMC001", "可乐", d2, 1, "15", "15", "零售：张三"});
        const ReportFigures figures = figuresOf("显示全部", "");
        // The earliest purchase price stands lowest in the grid and is the one shown; both rows of
        // one code get the full sums; a goods item without movements shows its own price.
        const QList<QStringList> expected = {
            {"SPMC001", "可乐", "标准", "12", "5", "", "", "", "", "", "15", "1", "6", "-3"},
            {"SPMC001", "可乐（旧）", "标准", "12", "5", "", "", "", "", "", "15", "1", "6", "-3"},
            {"SPMC002", "雪碧", "标准", "7", "", "", "", "", "", "", "", "", "0", "0"},
        };
        QCOMPARE(figures.grids[summaryGrid].toList(), expected);
        // A movement of no goods item counts in its tab's totals alone.
        QCOMPARE(boxes(figures).mid(0, 2), QStringList({"9", "58"}));
        // Each of the two SPMC001 lines has a gross profit of -15 + 12 × 1 = -3, and the total
        // adds up lines, not codes, which gives -6.
        QCOMPARE(figures.boxes[14], QString("-6"));
    }

    void sumsAreWrittenOnce_data()
    {
        QTest::addColumn<QStringList>("rebates");
        QTest::addColumn<QStringList>("discounts");
        QTest::addColumn<QStringList>("summaryTotals");
        // In binary floating point 0.1 + 0.2 + 0.3 comes to 0.6000000000000001, so this row holds
        // only with decimal sums.
        QTest::newRow("tenths") << QStringList{"0.1", "0.2", "0.3"} << QStringList{"0.6"}
                                << QStringList{"0.6", "0.6", "0"};
        // A seven-digit total must be written out in full; a number format with six significant
        // digits would turn it into an exponent.
        QTest::newRow("large") << QStringList{"1234567", "1"} << QStringList{"0.5", ""}
                               << QStringList{"1234568", "0.5", "1234567.5"};
        // Records without a usable amount, here empty or "abc", give a total of "0".
        QTest::newRow("empty cells count 0") << QStringList{"", ""} << QStringList{"abc"}
                                             << QStringList{"0", "0", "0"};
        // Without records the two totals are blank, while the net profit is still "0".
        QTest::newRow("no rows") << QStringList{} << QStringList{} << QStringList{"", "", "0"};
    }

    void sumsAreWrittenOnce()
    {
        QFETCH(QStringList, rebates);
        QFETCH(QStringList, discounts);
        QFETCH(QStringList, summaryTotals);
        TestWorld world;
        // The same text is stored as the amount paid and as the rebate, so boxes 8 and 9 must
        // agree below.
        for (const QString& rebate : rebates)
            addPayment("FK", d1, "甲", rebate, rebate);
        for (const QString& discount : discounts)
            addReceipt("SK", d2, "零售：张三", discount, discount);
        const ReportFigures figures = figuresOf("显示全部", "");
        QCOMPARE(boxes(figures).mid(12), summaryTotals);
        QCOMPARE(figures.boxes[9], figures.boxes[12]);   // 回扣总额 on both tabs
        QCOMPARE(figures.boxes[11], figures.boxes[13]);  // 折扣总额 on both tabs
        QCOMPARE(figures.boxes[8], figures.boxes[9]);
        // There are no goods, so the summary has no lines and no gross profit total, although the
        // net profit is written.
        QCOMPARE(figures.grossProfitTotal, QString());
    }

    // The figures are exact decimals: a goods item's gross profit, the sales total and the net profit.
    void figuresAreExactDecimals_data()
    {
        QTest::addColumn<QString>("purchasePrice");
        QTest::addColumn<QStringList>("sales");  // quantity, amount, quantity, amount...
        QTest::addColumn<QString>("refund");     // a customer return of nothing, "" for none
        QTest::addColumn<QString>("discount");   // a receipt's, "" for none
        QTest::addColumn<QString>("salesTotal");
        QTest::addColumn<QString>("grossProfit");
        QTest::addColumn<QString>("netProfit");
        // In binary floating point this difference is 0.05999..., not 0.06.
        QTest::newRow("1234.56 − 1234.5") << "1234.5" << QStringList{"1", "1234.56"} << "" << "" << "1234.56" << "0.06"
                                          << "0.06";
        QTest::newRow("54.2 − 8 × 7.32") << "7.32" << QStringList{"3", "0.3", "5", "53.9"} << "" << "" << "54.2"
                                         << "-4.36" << "-4.36";
        QTest::newRow("0.1 + 0.2") << "0.15" << QStringList{"1", "0.1", "1", "0.2"} << "" << "" << "0.3" << "0" << "0";
        QTest::newRow("3 × 1.1") << "1.1" << QStringList{"3", "3.3"} << "" << "" << "3.3" << "0" << "0";
        QTest::newRow("19.99 × 3") << "19.99" << QStringList{"3", "60"} << "" << "" << "60" << "0.03" << "0.03";
        // A refund with quantity 0 lowers the sales amount but not the quantity sold: 100.005 -
        // 0.005 - 1 × 99.99 = 0.01. The sales total keeps the full 100.005.
        QTest::newRow("100.005 − 0.005") << "99.99" << QStringList{"1", "100.005"} << "0.005" << "" << "100.005"
                                         << "0.01" << "0.01";
        // The purchase price of 0 makes the gross profit the plain 1.2, so the subtraction under
        // test is that of the discount from it.
        QTest::newRow("a net profit of 1.2 − 1.1") << "0" << QStringList{"1", "1.2"} << "" << "1.1" << "1.2" << "1.2"
                                                   << "0.1";
    }

    void figuresAreExactDecimals()
    {
        QFETCH(QString, purchasePrice);
        QFETCH(QStringList, sales);
        QFETCH(QString, refund);
        QFETCH(QString, discount);
        QFETCH(QString, grossProfit);
        TestWorld world;
        // No purchase is stored, so the summary takes the purchase price from the goods item
        // itself.
        addGoods("SPMC001", "苹果", purchasePrice);
        // The list holds pairs of quantity and amount; the bound i + 1 keeps an unpaired last
        // entry from being read past the end.
        for (int i = 0; i + 1 < sales.size(); i += 2)
            addSale({"SPMC001", "苹果", d1, sales.at(i).toInt(), "1", sales.at(i + 1), "零售：张三"});
        if (!refund.isEmpty())
            addCustomerReturn({"SPMC001", "苹果", d2, 0, "1", refund, "零售：张三"});
        if (!discount.isEmpty())
            addReceipt("SK", d2, "零售：张三", "0", discount);
        const ReportFigures figures = figuresOf("显示全部", "");
        // QTEST fetches the expected value from the named data column itself, so these columns
        // need no QFETCH above.
        QTEST(figures.boxes[3], "salesTotal");
        QCOMPARE(column(figures.grids[summaryGrid], 13), QStringList{grossProfit});
        QCOMPARE(figures.grossProfitTotal, grossProfit);
        QTEST(figures.boxes[14], "netProfit");
    }

    void noModeReadsNothing()
    {
        TestWorld world;
        addWorkedExample();
        QCOMPARE(reportModeOf(""), ReportMode::None);
        // The text common to the filter modes is no mode by itself: a mode is recognised by its
        // whole text.
        QCOMPARE(reportModeOf("查找"), ReportMode::None);
        const ReportTables tables;
        int tablesRead = 0;
        // A filter text and a valid period are passed as well, so it is the missing mode alone
        // that stops the reading.
        const ReportFigures none =
            readReportFigures(tables, {ReportMode::None, dayNumber(d1), dayNumber(d2), "苹果"}, [&] { ++tablesRead; });
        QCOMPARE(tablesRead, 0);
        QVERIFY(std::all_of(none.grids.begin(), none.grids.end(), [](const ReportRows& rows) { return rows.isEmpty(); }));
        QCOMPARE(boxes(none), QStringList(15, QString()));
        // The same callback does fire once a mode is given, seven times for a full report, which
        // shows that the 0 above is no accident of an unused callback.
        readReportFigures(tables, {ReportMode::ShowAll, dayNumber(d1), dayNumber(d2), ""}, [&] { ++tablesRead; });
        QCOMPARE(tablesRead, 7);
    }
};

// No widget is used, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(ReportFiguresTest)
#include "test_report_figures.moc"
