// The comprehensive report over 100,000 goods items and 100,000 records in each document table,
// spread over 365 days: the raw SQLite read of the rows it lists, "显示全部" over the year with its
// grids shown, one character typed in "查找商品", five typed at a person's pace against one
// refresh with the whole text, the same refresh over ten years holding the same records, and
// the refresh at 10,000 records per table. Each time is the best of three. The window's memory
// is measured in a process of its own over the same store.
#include "BenchFigures.h"
#include "ShopDocuments.h"
#include "TestSupport.h"
#include "platform/Grid.h"
#include "report/ComprehensiveReportWindow.h"
#include "report/PeriodDateBox.h"
#include "store/Dates.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using namespace tables;

constexpr int largeCount = 100000;
constexpr int smallCount = 10000;
constexpr int dayCount = 365;
const QDate firstDate(2024, 1, 1);
const QDate lastDate = firstDate.addDays(dayCount - 1);
constexpr int runs = 3;
const QString typed = QStringLiteral("7");
const QString typedAtPace = QStringLiteral("商品123");
constexpr int keystrokeGap = 150;  // ms
const char* const peakResidentRun = "--window-peak-resident";

// count goods items and count records in each document table, spread evenly over the days of the
// year, on whole days as the windows store them; fifty suppliers and two hundred customers.
void addReportRecords(int count)
{
    const shop::Plan plan{.goods = count, .suppliers = 50, .customers = 200, .saleLines = count,
                          .documents = count, .lastDay = lastDate, .days = dayCount};
    shop::build(plan);
    for (const ledger::GoodsDocumentKind* kind : {&ledger::purchase(), &ledger::supplierReturn(),
                                                  &ledger::customerReturn()})
        shop::addDocuments(*kind, plan);
    for (const ledger::MoneyDocumentKind* kind : {&ledger::supplierPayment(), &ledger::customerReceipt()})
        shop::addDocuments(*kind, plan);
}

// The rows the report lists, read with SQLite alone: each detail table over the year, latest day
// first and last stored first within a day, the goods movements by name when goodsName is given,
// then the goods in stored order.
qsizetype rawReportRows(const RawStore& raw, const QString& goodsName)
{
    using namespace ledger;
    const QStringList movement = {goodsDocument::goodsCode, goodsDocument::date, goodsDocument::goodsName,
                                  goodsDocument::model, goodsDocument::unit};
    const auto movementOf = [&](const GoodsDocumentKind& kind) {
        return movement + QStringList{kind.price, goodsDocument::quantity, kind.amount, kind.partnerName};
    };
    const auto moneyOf = [](const MoneyDocumentKind& kind) {
        return QStringList{moneyDocument::code, moneyDocument::date, kind.item,   kind.partnerName,
                           moneyDocument::contact, kind.balance,    kind.amount, kind.discount};
    };
    struct Table {
        QString name;
        QStringList columns;
        bool byGoods;
    };
    const QList<Table> lists = {
        {purchases::table, movementOf(purchase()), true},
        {sales::table, movement + QStringList{sales::price, sales::quantity, sales::amount, sales::customerIdentity},
         true},
        {supplierReturns::table, movementOf(supplierReturn()), true},
        {customerReturns::table, movementOf(customerReturn()), true},
        {payments::table, moneyOf(supplierPayment()), false},
        {receipts::table, moneyOf(customerReceipt()), false},
    };
    const double first = dayNumber(firstDate), last = dayNumber(lastDate);
    const QString date = quotedName(goodsDocument::date);
    // The identity of a sale line's customer, as the store reads it.
    const QString identity = quotedName(sales::customerCategory) + " || '：' || " + quotedName(sales::customerName);
    qsizetype rows = 0;
    for (const Table& table : lists) {
        const bool filtered = table.byGoods && !goodsName.isEmpty();
        QVariantList values = {first, last + 1};
        if (filtered)
            values.append(goodsName);
        QStringList columns;
        for (const QString& column : table.columns)
            columns << (column == sales::customerIdentity ? identity : quotedName(column));
        rows += raw.rows("SELECT " + columns.join(", ") + " FROM " + quotedName(table.name) + " WHERE " + date
                             + " >= ? AND " + date + " < ?"
                             + (filtered ? " AND instr(" + quotedName(goodsDocument::goodsName) + ", ?) > 0" : "")
                             + " ORDER BY CAST(" + date + " AS INTEGER) DESC, " + quotedName(storedKey) + " DESC",
                         values)
                    .size();
    }
    return rows + rawGoodsRows(raw, {goods::goodsCode, goods::goodsName, goods::model, goods::purchasePrice}).size();
}

// Runs prepare before each timed run and outside the clock, so a state can be reset without its
// cost entering the figure. The minimum is kept because other load on the machine only ever adds
// time.
double bestOf(const std::function<void()>& prepare, const std::function<void()>& timed)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        prepare();
        best = std::min(best, elapsed([&] {
            timed();
            QCoreApplication::processEvents();  // the grids painted
        }));
    }
    return best;
}

void chooseMode(QWidget* window, const QString& mode)
{
    auto* list = window->findChild<QComboBox*>("组合框1");
    // findText gives -1 for a text the list lacks, so mode must match an entry exactly.
    const int index = list->findText(mode);
    list->setCurrentIndex(index);
    // Qt emits activated only when a user picks an entry, not from setCurrentIndex, so it is
    // emitted by hand. It also fires when the index hasn't changed, which lets bestOf repeat the
    // same mode.
    emit list->activated(index);
}

// Adds up the seven grids, leaving out the heading row that each rowCount includes, so an empty
// grid adds nothing.
qsizetype listedRows(QWidget* window)
{
    qsizetype rows = 0;
    for (int number = 1; number <= 7; ++number)
        rows += window->findChild<Grid*>(QString("高级表格%1").arg(number))->rowCount() - 1;
    return rows;
}

// Every grid's cells and every totals box, as the window shows them.
QList<QStringList> shownLists(QWidget* window)
{
    QList<QStringList> shown;
    for (int number = 1; number <= 7; ++number) {
        const Grid* grid = window->findChild<Grid*>(QString("高级表格%1").arg(number));
        for (int row = 1; row < grid->rowCount(); ++row)
            shown.append(grid->rowCells(row));
    }
    QStringList boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>(QRegularExpression("^编辑框([2-9]|1[0-7])$")))
        boxes << box->objectName() + '=' + box->text();
    shown.append(boxes);
    return shown;
}

// The text typed into the box a character at a time, keystrokeGap apart: a character typed while
// the window is busy reaches it when the window takes input again. The time from the last
// keystroke to its lists shown.
double typeAtPace(QLineEdit* box, const QString& text)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < text.size(); ++i) {
        while (clock.elapsed() < qint64(i) * keystrokeGap)
            QCoreApplication::processEvents();
        box->insert(text.mid(i, 1));
    }
    QCoreApplication::processEvents();  // the grids painted
    return clock.nsecsElapsed() / 1e6 - double(text.size() - 1) * keystrokeGap;
}

// Times are in milliseconds. The two row counts are kept beside them so that main can check that
// both reads covered the same rows.
struct Figures {
    double raw = 0;
    double showAll = 0;
    qsizetype rawRows = 0;
    qsizetype listed = 0;
};

// "显示全部" over the year in a window opened on its last day, against the raw read.
Figures showAllOverTheYear(ComprehensiveReportWindow& window)
{
    // Set before any timing. The end of the range is not touched and stays as the window had it on
    // opening.
    window.findChild<PeriodDateBox*>("日期框1")->setDateQuietly(firstDate);
    const RawStore raw;
    Figures figures;
    // Each run overwrites rawRows with the count of the same query, so the value left after the
    // last run holds for all of them.
    figures.raw = bestOf([] {}, [&] { figures.rawRows = rawReportRows(raw, QString()); });
    figures.showAll = bestOf([] {}, [&] { chooseMode(&window, "显示全部"); });
    figures.listed = listedRows(&window);
    return figures;
}

// A fresh store with count records in each table, and the report opened on the year's last day.
struct ReportOver {
    explicit ReportOver(int count)
    {
        // The clock has to stand on the last day, and the records have to be stored, before the
        // window is built, because the report opens on the clock's day.
        world.clock->current = QDateTime(lastDate, QTime(18, 0));
        addReportRecords(count);
        window = std::make_unique<ComprehensiveReportWindow>();
        window->resize(1280, 800);
        window->show();
    }
    // Declared before window, so it is built first and destroyed last: the window never outlives
    // the world it was opened in.
    TestWorld world;
    std::unique_ptr<ComprehensiveReportWindow> window;
};

void print(const char* name, double value, const char* unit) { std::printf("%s: %.2f %s\n", name, value, unit); }

// This process's high-water mark of resident memory, in MB.
double peakResidentMb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression line("^VmHWM:\\s*(\\d+) kB", QRegularExpression::MultilineOption);
    return line.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() / 1024;
}

// The run of its own, on the store that the data folder holds: the report opened on the year's
// last day, "显示全部" over the year and each tab shown. False when it lists other than every row.
bool showWindowOverPreparedStore()
{
    auto clock = std::make_unique<FakeClock>();
    clock->current = QDateTime(lastDate, QTime(18, 0));
    services::setClock(std::move(clock));
    ComprehensiveReportWindow window;
    window.resize(1280, 800);
    window.show();
    window.findChild<PeriodDateBox*>("日期框1")->setDateQuietly(firstDate);
    chooseMode(&window, "显示全部");
    auto* tabs = window.findChild<QTabWidget*>("选择夹1");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();  // the tab's grid painted
    }
    print("report_window_peak_resident_mb", peakResidentMb(), "MB");
    return listedRows(&window) == 7 * largeCount;
}

// showWindowOverPreparedStore in a process of its own on this process's data folder; its
// figure is printed as it comes.
bool windowPeakResident()
{
    std::fflush(stdout);
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {peakResidentRun});
    return run.waitForFinished(-1) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (QCoreApplication::arguments().contains(peakResidentRun))
        return showWindowOverPreparedStore() ? 0 : 1;
    bool sameRows = true;

    double largeShowAll = 0;
    {
        ReportOver report(largeCount);
        ComprehensiveReportWindow& window = *report.window;
        sameRows = windowPeakResident() && sameRows;
        const Figures year = showAllOverTheYear(window);
        largeShowAll = year.showAll;
        sameRows = sameRows && year.listed == year.rawRows && year.listed == 7 * largeCount;
        std::printf("report_rows: %lld rows\n", static_cast<long long>(year.listed));
        print("report_raw_read", year.raw, "ms");
        print("report_show_all", year.showAll, "ms");
        print("report_show_all_to_raw", year.showAll / year.raw, "ratio");

        const RawStore raw;
        qsizetype rawTypedRows = 0;
        const double rawTyped = bestOf([] {}, [&] { rawTypedRows = rawReportRows(raw, typed); });
        auto* filter = window.findChild<QLineEdit*>("编辑框1");
        chooseMode(&window, "查找商品");
        const double typedRefresh = bestOf([&] { filter->clear(); }, [&] { filter->insert(typed); });
        sameRows = sameRows && listedRows(&window) == rawTypedRows;
        print("report_typed_raw_read", rawTyped, "ms");
        print("report_typed_character", typedRefresh, "ms");
        print("report_typed_character_to_raw", typedRefresh / rawTyped, "ratio");

        // One refresh with the whole text in the box, and the same text typed at a person's pace.
        const double oneRefresh = bestOf([&] { QSignalBlocker quiet(filter); filter->setText(typedAtPace); },
                                         [&] { chooseMode(&window, "查找商品"); });
        const QList<QStringList> refreshed = shownLists(&window);
        double lastToFinal = 1e300;
        for (int run = 0; run < runs; ++run) {
            filter->clear();
            QCoreApplication::processEvents();
            lastToFinal = std::min(lastToFinal, typeAtPace(filter, typedAtPace));
            sameRows = sameRows && shownLists(&window) == refreshed;
        }
        print("report_one_refresh", oneRefresh, "ms");
        print("report_typed_characters_last_to_final", lastToFinal, "ms");
        print("report_typed_characters_last_to_final_to_one_refresh", lastToFinal / oneRefresh, "ratio");

        window.findChild<PeriodDateBox*>("日期框1")->setDateQuietly(firstDate.addYears(-9));
        const double tenYears = bestOf([] {}, [&] { chooseMode(&window, "显示全部"); });
        sameRows = sameRows && listedRows(&window) == year.listed;
        print("report_show_all_ten_years", tenYears, "ms");
        print("report_show_all_ten_years_to_raw", tenYears / year.raw, "ratio");
        print("report_show_all_ten_years_to_one_year", tenYears / year.showAll, "ratio");
    }
    {
        ReportOver report(smallCount);
        const Figures year = showAllOverTheYear(*report.window);
        sameRows = sameRows && year.listed == year.rawRows;
        print("report_raw_read_10000", year.raw, "ms");
        print("report_show_all_10000", year.showAll, "ms");
        print("report_show_all_10000_to_raw", year.showAll / year.raw, "ratio");
        print("report_show_all_100000_to_10000", largeShowAll / year.showAll, "ratio");
    }
    return sameRows ? 0 : 1;
}
