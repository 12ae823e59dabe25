#include "TestSupport.h"
#include "store/Dates.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"

#include <QFile>
#include <QtTest>
#include <algorithm>
#include <optional>
#include <sqlcipher/sqlite3.h>

namespace {

constexpr double day = 46000;  // 2025-12-09

struct SaleLine {
    double date;
    QString name, category, customerCategory, customerName, settled;
    int quantity;
};

// Sale lines over days with and without a time of day, before and after 1899-12-30, with
// names that hold LIKE's wildcards, quotes, Latin letters of both cases and Chinese.
const QList<SaleLine> saleLines = {
    {day, "苹果", "水果", "零售", "张三", "已结算", 1},
    {day + 0.25, "Apple", "水果", "批发", "李四", "未结算", 2},
    {day + 0.999, "apple pie", "点心", "零售", "张三丰", "未结算", 3},
    {day + 1, "50%折扣", "杂货", "零售", "张三", "已结算", 4},
    {day + 1.5, "a_b", "杂货", "批发", "O'Neil", "已结算", -5},
    {day - 1, "it's", "杂货", "零售：张", "三", "未结算", 6},
    {day + 2, "红苹果汁", "水果", "零售", "张三", "未结算", 7},
    {day, "100%", "杂货", "批发", "李四", "已结算", 8},
    {day + 1.75, "abc", "点心", "零售", "张三", "未结算", 9},
    {-1.25, "旧货", "杂货", "零售", "张三", "已结算", 10},
    {-1.0, "旧货二", "杂货", "批发", "李四", "已结算", 11},
    {-0.5, "元年半日", "杂货", "零售", "张三", "已结算", 12},
    {0.0, "元年", "杂货", "零售", "张三", "未结算", 13},
    {0.5, "元年午后", "水果", "零售", "张三", "未结算", 14},
    {-2.75, "更早", "杂货", "批发", "李四", "已结算", 15},
    {day + 0.5, "苹果", "水果", "零售", "张三", "未结算", 16},
};

void addSaleLines()
{
    StoreTable sales;
    QVERIFY(sales.openStoreTable("销售表"));
    QVERIFY(store::transact([&] {
        int number = 0;
        for (const SaleLine& line : saleLines) {
            sales.addNew();
            sales.writeText("编码", QString("XS2512%1").arg(++number, 3, 10, QChar('0')));
            sales.writeDateTime("日期", line.date);
            sales.writeText("商品名称", line.name);
            sales.writeText("类别", line.category);
            sales.writeText("客户类别", line.customerCategory);
            sales.writeText("客户名称", line.customerName);
            sales.writeText("结算", line.settled);
            sales.writeInteger("数量", line.quantity);
            sales.update();
        }
    }));
}

const QStringList listedFields = {"id", "编码", "日期", "商品名称", "数量", tables::sales::customerIdentity};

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
    sales.openStoreTable("销售表");
    const auto valueOf = [&](const QString& field) {
        return field == tables::sales::customerIdentity ? sales.readText("客户类别") + "：" + sales.readText("客户名称")
                                             : sales.readText(field);
    };
    struct Kept {
        double day;
        int stored;
        QStringList cells;
    };
    QList<Kept> kept;
    int stored = 0;
    for (sales.moveFirst(); sales.atRecord(); sales.moveNext(), ++stored) {
        const double recordDay = datePart(sales.readDateTime("日期"));
        bool keep = !filter.days || (recordDay >= datePart(filter.days->first) && recordDay <= datePart(filter.days->second));
        for (const auto& [field, value] : filter.equal)
            keep = keep && valueOf(field) == value;
        for (const auto& [field, text] : filter.contain)
            keep = keep && valueOf(field).contains(text, Qt::CaseSensitive);
        if (keep)
            kept.append({recordDay, stored,
                         {QString::number(sales.readInteger("id")), sales.readText("编码"),
                          dateText(sales.readDateTime("日期")), sales.readText("商品名称"),
                          QString::number(sales.readInteger("数量")), valueOf(tables::sales::customerIdentity)}});
    }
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
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return found;
}

} // namespace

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
        QTest::newRow("one equality") << Filter{Pairs{{"结算", "已结算"}}} << 8;
        QTest::newRow("two equalities") << Filter{Pairs{{"结算", "未结算"}, {"类别", "水果"}}} << 4;
        QTest::newRow("equal customer text, not its longer names") << Filter{Pairs{{tables::sales::customerIdentity, "零售：张三"}}} << 9;
        QTest::newRow("equal customer text that holds the colon twice")
            << Filter{Pairs{{tables::sales::customerIdentity, "零售：张：三"}}} << 1;
        QTest::newRow("equality matching nothing") << Filter{Pairs{{"类别", "水"}}} << 0;
        QTest::newRow("contains Chinese") << Filter{{}, Pairs{{"商品名称", "苹果"}}} << 3;
        QTest::newRow("contains is case-sensitive") << Filter{{}, Pairs{{"商品名称", "apple"}}} << 1;
        QTest::newRow("contains percent literally") << Filter{{}, Pairs{{"商品名称", "%"}}} << 2;
        QTest::newRow("contains underscore literally") << Filter{{}, Pairs{{"商品名称", "_"}}} << 1;
        QTest::newRow("contains a quote") << Filter{{}, Pairs{{"商品名称", "'"}}} << 1;
        QTest::newRow("contains quote in customer text") << Filter{{}, Pairs{{tables::sales::customerIdentity, "O'"}}} << 1;
        QTest::newRow("empty contains keeps all") << Filter{{}, Pairs{{"商品名称", ""}}} << 16;
        QTest::newRow("customer text contains the colon") << Filter{{}, Pairs{{tables::sales::customerIdentity, "："}}} << 16;
        QTest::newRow("customer text contains across the colon") << Filter{{}, Pairs{{tables::sales::customerIdentity, "售：张"}}} << 11;
        QTest::newRow("two contains") << Filter{{}, Pairs{{"商品名称", "元年"}, {"编码", "XS2512"}}} << 3;
        QTest::newRow("one day, times of day included") << Filter{{}, {}, Days{day, day}} << 5;
        QTest::newRow("one day given with a time of day") << Filter{{}, {}, Days{day + 0.9, day + 0.1}} << 5;
        QTest::newRow("three days, latest first") << Filter{{}, {}, Days{day, day + 2}, latest} << 9;
        QTest::newRow("three days, latest and last stored first") << Filter{{}, {}, Days{day, day + 2}, latestLast} << 9;
        QTest::newRow("inverted range") << Filter{{}, {}, Days{day + 2, day}} << 0;
        QTest::newRow("day before the epoch") << Filter{{}, {}, Days{-1, -1}} << 2;
        QTest::newRow("the epoch's day from both sides") << Filter{{}, {}, Days{0, 0}} << 3;
        QTest::newRow("across the epoch, latest first") << Filter{{}, {}, Days{-2, 0}, latest} << 6;
        QTest::newRow("range that starts at the epoch") << Filter{{}, {}, Days{0, 1}} << 3;
        QTest::newRow("range that ends the day before the epoch") << Filter{{}, {}, Days{-3, -1}} << 3;
        QTest::newRow("range with equality and contains")
            << Filter{Pairs{{"结算", "未结算"}}, Pairs{{"商品名称", "p"}}, Days{day - 1, day + 2}, latestLast} << 2;
        QTest::newRow("range with customer text")
            << Filter{Pairs{{tables::sales::customerIdentity, "零售：张三"}}, {}, Days{day, day + 2}, latest} << 5;
    }

    void keepsWhatAWalkKeepsInTheSameOrder()
    {
        QFETCH(Filter, filter);
        QFETCH(int, expectedCount);
        TestWorld world;
        addSaleLines();
        StoreTable sales;
        sales.openStoreTable("销售表");
        const QList<QStringList> rows = sales.readFilteredRows(listedFields, filter.rowFilter());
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
        QVERIFY(sales.openStoreTable("销售表"));
        QVERIFY(store::transact([&] {
            for (int i = 0; i < 3000; ++i) {
                sales.addNew();
                sales.writeText("编码", QString("XS%1").arg(i));
                sales.writeDateTime("日期", day + i % 40 + (i % 3 == 0 ? 0.5 : 0.0));
                sales.writeText("商品名称", i < 1500 ? QString("商品%1").arg(i % 7) : QString("独有%1").arg(i));
                sales.writeInteger("数量", i < 2000 ? i % 5 : i);
                sales.writeText("客户类别", "零售");
                sales.writeText("客户名称", QString("客户%1").arg(i % 3));
                sales.update();
            }
        }));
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
        sales.openStoreTable("销售表");
        const QList<QStringList> rows = sales.readFilteredRows(
            {"编码", "日期", "数量", tables::sales::customerIdentity},
            RowFilter().contains("商品名称", "a_b").onDays(day + 1, day + 1));
        QCOMPARE(rows, QList<QStringList>({{"XS2512005", "2025-12-10 12:00:00", "-5", "批发：O'Neil"}}));
    }

    void refusesNamesThatAreNotTheTables()
    {
        TestWorld world;
        addSaleLines();
        StoreTable sales, users;
        sales.openStoreTable("销售表");
        users.openStoreTable("用户表");
        QCOMPARE(users.readFilteredRows({"用户名"}, RowFilter()), QList<QStringList>({{"管理员"}}));

        QVERIFY(sales.readFilteredRows({"编码", "不存在"}, RowFilter()).isEmpty());
        QVERIFY(sales.readFilteredTexts({"编码", "不存在"}, RowFilter()).isEmpty());
        QVERIFY(sales.readFilteredRows({"编码"}, RowFilter().equals("不存在", "x")).isEmpty());
        QVERIFY(sales.readFilteredRows({"编码"}, RowFilter().contains("不存在", "")).isEmpty());
        QVERIFY(sales.readFilteredRows({"编码"}, RowFilter().contains("数量", "1")).isEmpty());
        QVERIFY(sales.readFilteredRows({"编码"}, RowFilter().equals("编码\" OR 1=1 --", "x")).isEmpty());
        QVERIFY(users.readFilteredRows({"用户名"}, RowFilter().equals(tables::sales::customerIdentity, "零售：张三")).isEmpty());
        QVERIFY(users.readFilteredRows({"用户名"}, RowFilter().onDays(day, day)).isEmpty());
        QVERIFY(users.readFilteredRows({"用户名"}, RowFilter().inOrder(RowOrder::LatestDayFirst)).isEmpty());
    }

    void aStoreWithoutTheNamedIndexesGetsThemWhenItOpens()
    {
        TestWorld world;
        const QStringList named = {"销售表_日期", "销售表_结算编码", "销售表_类别", "销售表_" + tables::sales::customerIdentity,
                                   "增加收款表_结算编码", "增加收款表_客户名称", "进货入库表_类别", "退货表_类别",
                                   "增加付款表_供货商名称", "客户退货表_类别", "商品资料表_类别", "商品资料表_商品名称",
                                   "客户资料表_类别", "客户资料表_客户名称", "供货商资料表_供货商名称"};
        QCOMPARE(indexCount(named), named.size());
        {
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
        QVERIFY(sales.openStoreTable("销售表"));
        QCOMPARE(indexCount(named), named.size());
    }
};

QTEST_MAIN(FilteredReadTest)
#include "test_filtered_read.moc"
