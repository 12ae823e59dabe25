/*
 * Checks filtered reads of a store table against a second, slower computation of the same answer.
 * A Filter turns itself into the RowFilter handed to the store, while walkAndFilter applies the
 * same conditions in C++ over a cursor walk; the two lists must agree cell for cell and in order.
 * In the data-driven test a hand-counted total also guards against both being wrong alike. The
 * other tests cover long reads, how cells are shown, refused field names and the named indexes. A
 * TestWorld has to exist before records are added, because the tables are opened in its store.
 */
#include "TestSupport.h"
#include "store/Dates.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QFile>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <sqlcipher/sqlite3.h>

using namespace tables;

namespace {

// A whole number is midnight and the fraction is the time of day, so day + 0.25 is 06:00 and day +
// 0.999 is still the same day.
constexpr double day = 46000;  // 2025-12-09

// The initialisers below rely on this member order. The size of each quantity is the line's place
// in the list, counted from 1 (the fifth is -5), so a wrong row in a failure message is easy to
// trace back.
struct SaleLine {
    double date;
    QString name, category, customerCategory, customerName, settled;
    int quantity;
};

// Sale lines over days with and without a time of day, before and after 1899-12-30, with
// names that hold LIKE's wildcards, quotes, Latin letters of both cases and Chinese.
const QList<SaleLine> saleLines = {
    {day, "苹果", "水果", "零售", "张三", sales::closed, 1},
    {day + 0.25, "Apple", "水果", "批发", "李四", sales::open, 2},
    {day + 0.999, "apple pie", "点心", "零售", "张三丰", sales::open, 3},
    {day + 1, "50%折扣", "杂货", "零售", "张三", sales::closed, 4},
    {day + 1.5, "a_b", "杂货", "批发", "O'Neil", sales::closed, -5},
    {day - 1, "it's", "杂货", "零售：张", "三", sales::open, 6},
    {day + 2, "红苹果汁", "水果", "零售", "张三", sales::open, 7},
    {day, "100%", "杂货", "批发", "李四", sales::closed, 8},
    {day + 1.75, "abc", "点心", "零售", "张三", sales::open, 9},
    {-1.25, "旧货", "杂货", "零售", "张三", sales::closed, 10},
    {-1.0, "旧货二", "杂货", "批发", "李四", sales::closed, 11},
    {-0.5, "元年半日", "杂货", "零售", "张三", sales::closed, 12},
    {0.0, "元年", "杂货", "零售", "张三", sales::open, 13},
    {0.5, "元年午后", "水果", "零售", "张三", sales::open, 14},
    {-2.75, "更早", "杂货", "批发", "李四", sales::closed, 15},
    {day + 0.5, "苹果", "水果", "零售", "张三", sales::open, 16},
};

void addSaleLines()
{
    StoreTable sales;
    QVERIFY(sales.openStoreTable(sales::table));
    // All lines go in through one transaction. The code is numbered from the list position, padded
    // to three digits, so the fifth line becomes XS2512005, a value that a later test expects.
    QVERIFY(store::transact([&] {
        int number = 0;
        for (const SaleLine& line : saleLines) {
            sales.addNew();
            sales.writeText(sales::code, QString("XS2512%1").arg(++number, 3, 10, QChar('0')));
            sales.writeDateTime(sales::date, line.date);
            sales.writeText(sales::goodsName, line.name);
            sales.writeText(sales::category, line.category);
            sales.writeText(sales::customerCategory, line.customerCategory);
            sales.writeText(sales::customerName, line.customerName);
            sales.writeText(sales::settled, line.settled);
            sales.writeInteger(sales::quantity, line.quantity);
            sales.update();
        }
    }));
}

// The stored key comes first so that two lines with equal texts still compare as different rows.
// walkAndFilter builds its cells in exactly this order; change one and the other has to follow.
const QStringList listedFields = {storedKey,       sales::code,     sales::date,
                                  sales::goodsName, sales::quantity, sales::customerIdentity};

// The test's own description of a read, kept apart from RowFilter so that the walk can look at the
// conditions itself. The data rows fill it by position (equal, contain, days, order), so
// reordering the members would change what those rows mean.
struct Filter {
    QList<QPair<QString, QString>> equal = {}, contain = {};
    std::optional<std::pair<double, double>> days = {};
    RowOrder order = RowOrder::Stored;

    RowFilter rowFilter() const
    {
        RowFilter filter;
        for (const auto& [field, value] : equal)
            filter.equals(field, value);
        for (const auto& [field, text] : contain)
            filter.contains(field, text);
        // No days means no date condition at all, which differs from a range that matches nothing.
        // Both ends go over as given, with any time of day and even when inverted, so that the
        // store has to deal with them.
        if (days)
            filter.onDays(days->first, days->second);
        return filter.inOrder(order);
    }
};

// The same records found the slow way: every record walked with the cursor, tested in C++,
// then sorted as the order says.
QList<QStringList> walkAndFilter(const Filter& filter)
{
    StoreTable sales;
    sales.openStoreTable(sales::table);
    // The customer text is put together here from its two fields with a full-width colon, so 零售
    // and 张三 give 零售：张三. The expected value thus does not depend on how the store works out that
    // field.
    const auto valueOf = [&](const QString& field) {
        return field == sales::customerIdentity
                   ? sales.readText(sales::customerCategory) + "：" + sales.readText(sales::customerName)
                   : sales.readText(field);
    };
    struct Kept {
        double day;
        int stored;
        QStringList cells;
    };
    // Sort keys are kept beside the cells, because the cells hold only text and the listed date
    // includes the time. The stored position counts every record walked, also those not kept,
    // which still preserves their relative order.
    QList<Kept> kept;
    int stored = 0;
    for (sales.moveFirst(); sales.atRecord(); sales.moveNext(), ++stored) {
        // Both the record and the ends of the range are cut to their day before comparing. A range
        // from day + 0.9 to day + 0.1 therefore means the single day 46000 and is not inverted.
        const double recordDay = datePart(sales.readDateTime(sales::date));
        bool keep = !filter.days || (recordDay >= datePart(filter.days->first) && recordDay <= datePart(filter.days->second));
        for (const auto& [field, value] : filter.equal)
            keep = keep && valueOf(field) == value;
        // With an empty text, contains() is true for any value, so an empty condition keeps every
        // record.
        for (const auto& [field, text] : filter.contain)
            keep = keep && valueOf(field).contains(text, Qt::CaseSensitive);
        if (keep)
            kept.append({recordDay, stored,
                         {QString::number(sales.readInteger(storedKey)), sales.readText(sales::code),
                          dateText(sales.readDateTime(sales::date)), sales.readText(sales::goodsName),
                          QString::number(sales.readInteger(sales::quantity)), valueOf(sales::customerIdentity)}});
    }
    // Days are compared without their time, so lines of one day fall back to the stored position.
    // For the three days from day on, the quantities run 7, 4, -5, 9, 1, 2, 3, 8, 16 with the
    // latest day first, and 7, 9, -5, 4, 16, 8, 3, 2, 1 when the last stored also comes first.
    std::stable_sort(kept.begin(), kept.end(), [&](const Kept& a, const Kept& b) {
        switch (filter.order) {
        case RowOrder::Stored: return a.stored < b.stored;
        case RowOrder::LatestDayFirst: return a.day != b.day ? a.day > b.day : a.stored < b.stored;
        case RowOrder::LatestDayFirstLastStoredFirst: return a.day != b.day ? a.day > b.day : a.stored > b.stored;
        }
        return false;
    });
    QList<QStringList> rows;
    for (const Kept& record : kept)
        rows.append(record.cells);
    return rows;
}

// Counts how many of the names exist as indexes, over a connection of its own that can neither
// create nor change the file. Index names are unique in a database, so a name adds 0 or 1 and a
// full set gives names.size().
int indexCount(const QStringList& names)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(store::storePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    int found = 0;
    for (const QString& name : names) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name = ?", -1,
                           &statement, nullptr);
        const QByteArray text = name.toUtf8();
        sqlite3_bind_text(statement, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            found += sqlite3_column_int(statement, 0);
        // Each statement is finalized before the connection closes, since sqlite3_close refuses to
        // close while a statement is still open.
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

} // namespace

// Lets a Filter travel through addColumn and QFETCH. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace and before the first use.
Q_DECLARE_METATYPE(Filter)

class FilteredReadTest : public QObject {
    Q_OBJECT
private slots:
    void keepsWhatAWalkKeepsInTheSameOrder_data()
    {
        using Pairs = QList<QPair<QString, QString>>;
        using Days = std::pair<double, double>;
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<int>("expectedCount");
        const RowOrder latest = RowOrder::LatestDayFirst;
        const RowOrder latestLast = RowOrder::LatestDayFirstLastStoredFirst;

        QTest::newRow("everything in stored order") << Filter{} << 16;
        QTest::newRow("everything, latest day first") << Filter{{}, {}, {}, latest} << 16;
        QTest::newRow("everything, latest day and last stored first") << Filter{{}, {}, {}, latestLast} << 16;
        QTest::newRow("one equality") << Filter{Pairs{{sales::settled, sales::closed}}} << 8;
        QTest::newRow("two equalities") << Filter{Pairs{{sales::settled, sales::open}, {sales::category, "水果"}}} << 4;
        // 张三丰 begins with the same text and must stay out, which separates equality from a prefix
        // match.
        QTest::newRow("equal customer text, not its longer names") << Filter{Pairs{{sales::customerIdentity, "零售：张三"}}} << 9;
        QTest::newRow("equal customer text that holds the colon twice")
            << Filter{Pairs{{sales::customerIdentity, "零售：张：三"}}} << 1;
        // 水 is only part of 水果; a substring match would return five records instead of none.
        QTest::newRow("equality matching nothing") << Filter{Pairs{{sales::category, "水"}}} << 0;
        QTest::newRow("contains Chinese") << Filter{{}, Pairs{{sales::goodsName, "苹果"}}} << 3;
        QTest::newRow("contains is case-sensitive") << Filter{{}, Pairs{{sales::goodsName, "apple"}}} << 1;
        // Only 50%折扣 and 100% hold the sign. Taken as a LIKE wildcard it would match all 16 names.
        QTest::newRow("contains percent literally") << Filter{{}, Pairs{{sales::goodsName, "%"}}} << 2;
        QTest::newRow("contains underscore literally") << Filter{{}, Pairs{{sales::goodsName, "_"}}} << 1;
        QTest::newRow("contains a quote") << Filter{{}, Pairs{{sales::goodsName, "'"}}} << 1;
        QTest::newRow("contains quote in customer text") << Filter{{}, Pairs{{sales::customerIdentity, "O'"}}} << 1;
        QTest::newRow("empty contains keeps all") << Filter{{}, Pairs{{sales::goodsName, ""}}} << 16;
        QTest::newRow("customer text contains the colon") << Filter{{}, Pairs{{sales::customerIdentity, "："}}} << 16;
        // The text starts in the category and ends in the name, so it is found only when the
        // joined text is searched. It matches the ten lines whose category is 零售 and the one whose
        // category is 零售：张.
        QTest::newRow("customer text contains across the colon") << Filter{{}, Pairs{{sales::customerIdentity, "售：张"}}} << 11;
        QTest::newRow("two contains") << Filter{{}, Pairs{{sales::goodsName, "元年"}, {sales::code, "XS2512"}}} << 3;
        QTest::newRow("one day, times of day included") << Filter{{}, {}, Days{day, day}} << 5;
        QTest::newRow("one day given with a time of day") << Filter{{}, {}, Days{day + 0.9, day + 0.1}} << 5;
        QTest::newRow("three days, latest first") << Filter{{}, {}, Days{day, day + 2}, latest} << 9;
        QTest::newRow("three days, latest and last stored first") << Filter{{}, {}, Days{day, day + 2}, latestLast} << 9;
        QTest::newRow("inverted range") << Filter{{}, {}, Days{day + 2, day}} << 0;
        QTest::newRow("day before the epoch") << Filter{{}, {}, Days{-1, -1}} << 2;
        // Cutting to the day goes toward zero, so -0.5 belongs to day 0 together with 0.0 and 0.5.
        // Rounding down would put it on day -1 and make this case 2 and the one above 3.
        QTest::newRow("the epoch's day from both sides") << Filter{{}, {}, Days{0, 0}} << 3;
        QTest::newRow("across the epoch, latest first") << Filter{{}, {}, Days{-2, 0}, latest} << 6;
        QTest::newRow("range that starts at the epoch") << Filter{{}, {}, Days{0, 1}} << 3;
        QTest::newRow("range that ends the day before the epoch") << Filter{{}, {}, Days{-3, -1}} << 3;
        // Apple and apple pie remain. They share a day, so the later stored apple pie must come
        // first.
        QTest::newRow("range with equality and contains")
            << Filter{Pairs{{sales::settled, sales::open}}, Pairs{{sales::goodsName, "p"}}, Days{day - 1, day + 2},
                      latestLast}
            << 2;
        QTest::newRow("range with customer text")
            << Filter{Pairs{{sales::customerIdentity, "零售：张三"}}, {}, Days{day, day + 2}, latest} << 5;
    }

    void keepsWhatAWalkKeepsInTheSameOrder()
    {
        QFETCH(Filter, filter);
        QFETCH(int, expectedCount);
        TestWorld world;
        addSaleLines();
        StoreTable sales;
        sales.openStoreTable(sales::table);
        const QList<QStringList> rows = sales.readFilteredRows(listedFields, filter.rowFilter());
        // The walk proves content and order, the fixed count proves the walk, and the compact form
        // must unfold to the very same rows.
        QCOMPARE(rows, walkAndFilter(filter));
        QCOMPARE(rows.size(), expectedCount);
        QCOMPARE(sales.readFilteredTexts(listedFields, filter.rowFilter()).toList(), rows);
    }

    // Cells that repeat are shared within a read, until a column stops repeating: a long read of
    // repeating and unique values, in both halves, gives the cells a walk gives, also held compactly.
    void longReadsGiveTheCellsAWalkGives()
    {
        TestWorld world;
        StoreTable sales;
        QVERIFY(sales.openStoreTable(sales::table));
        QVERIFY(store::transact([&] {
            // Names repeat in sevens up to record 1499 and are unique from 1500 on, while
            // quantities repeat up to 1999, so the columns stop repeating at different points of
            // one read.
            for (int i = 0; i < 3000; ++i) {
                sales.addNew();
                sales.writeText(sales::code, QString("XS%1").arg(i));
                sales.writeDateTime(sales::date, day + i % 40 + (i % 3 == 0 ? 0.5 : 0.0));
                sales.writeText(sales::goodsName, i < 1500 ? QString("商品%1").arg(i % 7) : QString("独有%1").arg(i));
                sales.writeInteger(sales::quantity, i < 2000 ? i % 5 : i);
                sales.writeText(sales::customerCategory, "零售");
                sales.writeText(sales::customerName, QString("客户%1").arg(i % 3));
                sales.update();
            }
        }));
        // The second filter keeps 26 of the 40 days, 75 records each, hence 1950 rows; its order
        // also mixes repeating and unique names instead of leaving them in two blocks.
        for (const Filter& filter : {Filter{}, Filter{{}, {}, std::pair{day + 5, day + 30}, RowOrder::LatestDayFirst}}) {
            const QList<QStringList> rows = sales.readFilteredRows(listedFields, filter.rowFilter());
            QCOMPARE(rows, walkAndFilter(filter));
            QCOMPARE(sales.readFilteredTexts(listedFields, filter.rowFilter()).toList(), rows);
        }
    }

    void listsCellsAsTheListsShowThem()
    {
        TestWorld world;
        addSaleLines();
        StoreTable sales;
        sales.openStoreTable(sales::table);
        const QList<QStringList> rows = sales.readFilteredRows(
            {sales::code, sales::date, sales::quantity, sales::customerIdentity},
            RowFilter().contains(sales::goodsName, "a_b").onDays(day + 1, day + 1));
        QCOMPARE(rows, QList<QStringList>({{"XS2512005", "2025-12-10 12:00:00", "-5", "批发：O'Neil"}}));
    }

    void refusesNamesThatAreNotTheTables()
    {
        TestWorld world;
        addSaleLines();
        StoreTable sales, users;
        sales.openStoreTable(sales::table);
        users.openStoreTable(users::table);
        QCOMPARE(users.readFilteredRows({users::userName}, RowFilter()), QList<QStringList>({{users::administrator}}));

        // One unknown field empties the whole result rather than just its own column. With 16
        // lines stored and no condition, an empty list can only mean a refusal.
        QVERIFY(sales.readFilteredRows({sales::code, "不存在"}, RowFilter()).isEmpty());
        QVERIFY(sales.readFilteredTexts({sales::code, "不存在"}, RowFilter()).isEmpty());
        QVERIFY(sales.readFilteredRows({sales::code}, RowFilter().equals("不存在", "x")).isEmpty());
        // An empty text would keep every line, so the empty result shows that the field name is
        // checked even when the condition would exclude nothing.
        QVERIFY(sales.readFilteredRows({sales::code}, RowFilter().contains("不存在", "")).isEmpty());
        // Eight quantities, 1 and 10 to 16, have a 1 among their digits, yet a contains condition
        // on an integer field is refused instead of matching them as text.
        QVERIFY(sales.readFilteredRows({sales::code}, RowFilter().contains(sales::quantity, "1")).isEmpty());
        QVERIFY(sales.readFilteredRows({sales::code}, RowFilter().equals(sales::code + "\" OR 1=1 --", "x")).isEmpty());
        QVERIFY(users.readFilteredRows({users::userName}, RowFilter().equals(sales::customerIdentity, "零售：张三")).isEmpty());
        QVERIFY(users.readFilteredRows({users::userName}, RowFilter().onDays(day, day)).isEmpty());
        QVERIFY(users.readFilteredRows({users::userName}, RowFilter().inOrder(RowOrder::LatestDayFirst)).isEmpty());
    }

    void aStoreWithoutTheNamedIndexesGetsThemWhenItOpens()
    {
        TestWorld world;
        // The explicit return type makes the lambda return a finished string. With Qt's string
        // builder switched on, the bare expression would have a type that refers to its operands.
        const auto index = [](const QString& table, const QString& field) -> QString { return table + '_' + field; };
        const QStringList named = {index(sales::table, sales::date),
                                   index(sales::table, sales::settlementCode),
                                   index(sales::table, sales::category),
                                   index(sales::table, sales::customerIdentity),
                                   index(receipts::table, receipts::settlementCode),
                                   index(receipts::table, receipts::customerName),
                                   index(purchases::table, purchases::category),
                                   index(supplierReturns::table, supplierReturns::category),
                                   index(payments::table, payments::supplierName),
                                   index(customerReturns::table, customerReturns::category),
                                   index(goods::table, goods::category),
                                   index(goods::table, goods::goodsName),
                                   index(customers::table, customers::category),
                                   index(customers::table, customers::customerName),
                                   index(suppliers::table, suppliers::supplierName)};
        QCOMPARE(indexCount(named), named.size());
        {
            // The indexes are dropped over a separate connection, closed before the store is
            // opened again. A name cannot be a bound parameter in DROP INDEX, so it is quoted into
            // the statement.
            sqlite3* db = nullptr;
            sqlite3_open(QFile::encodeName(store::storePath()).constData(), &db);
            for (const QString& name : named)
                QCOMPARE(sqlite3_exec(db, ("DROP INDEX " + quotedName(name)).toUtf8().constData(), nullptr,
                                      nullptr, nullptr),
                         SQLITE_OK);
            sqlite3_close(db);
        }
        QCOMPARE(indexCount(named), 0);
        StoreTable sales;
        // Opening a table is enough to bring the indexes back: the count goes from 15 to 0 and
        // then to 15 again.
        QVERIFY(sales.openStoreTable(sales::table));
        QCOMPARE(indexCount(named), named.size());
    }
};

// The macro supplies main(). The class with Q_OBJECT is defined in a .cpp, so its moc output has
// to be included here, after the class.
QTEST_MAIN(FilteredReadTest)
#include "test_filtered_read.moc"
