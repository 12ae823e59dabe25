// The report window driven as a user would: opening, tabs, layout, printing, leaving, the worked
// example, the refresh and the period rules.
#include "ReportTestSupport.h"
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "platform/Grid.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "report/ComprehensiveReportWindow.h"
#include "report/PeriodDateBox.h"
#include "store/Schema.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace reportRecords;

namespace {

// The report as the menu command opens it, in a main window of the given size.
struct OpenedReport {
    // Owns the main window, and through it the report, which is its child widget.
    std::unique_ptr<MainWindow> main;
    // A QPointer turns null when the report is destroyed; the leaving test relies on this to see
    // the destruction.
    QPointer<ComprehensiveReportWindow> window;
};

// The report gets the main window's width and 28 pixels less than its height, so the default size
// gives a report of 1024 × 700.
OpenedReport openReport(const QSize& mainSize = {1024, 728})
{
    OpenedReport opened{std::make_unique<MainWindow>(), nullptr};
    actAsAdministrator(*opened.main);
    // Parts 1 and 2 are set before the menu command, since the opened report is expected to show
    // the same user and operator in its own status parts.
    opened.main->status()->setPartText(1, "用户名：  管理员");
    opened.main->status()->setPartText(2, "操作员：  系统管理员");
    opened.main->show();
    // A maximised window would not take the size asked for, so the state is reset before resizing.
    opened.main->setWindowState(Qt::WindowNoState);
    opened.main->resize(mainSize);
    opened.main->menuAction("综合明细表")->trigger();
    opened.window = qobject_cast<ComprehensiveReportWindow*>(windowRegistry::find(windowName::report));
    // QVERIFY returns without a value and cannot be used in a function that returns one. Without a
    // report none of the callers can go on, so the run ends here.
    if (!opened.window)
        qFatal("the report did not open");
    return opened;
}

// The last stored purchase of apples: copied as another copy's new purchase, or deleted.
void copyTheLastApplePurchaseElsewhere()
{
    namespace purchases = tables::purchases;
    const QString table = quotedName(purchases::table);
    // The columns are named from the schema instead of by hand, so the copy stays complete when
    // the table gains a field. The key column picks the row: the highest key is the record stored
    // last.
    QStringList fields;
    for (const FieldDef& field : storeTable(purchases::table)->fields)
        fields << quotedName(field.name);
    writeAsAnotherCopy("INSERT INTO " + table + " (" + fields.join(", ") + ") SELECT " + fields.join(", ") + " FROM "
                       + table + " WHERE " + quotedName(purchases::goodsName) + " = '苹果' ORDER BY "
                       + quotedName(storeTable(purchases::table)->keyColumn) + " DESC LIMIT 1");
}

// Deletes the apple purchase with the highest key, the same row that the copying function would
// pick. In the worked example one of the two apple purchases is left.
void deleteTheLastApplePurchaseElsewhere()
{
    namespace purchases = tables::purchases;
    const QString table = quotedName(purchases::table);
    const QString key = quotedName(storeTable(purchases::table)->keyColumn);
    writeAsAnotherCopy("DELETE FROM " + table + " WHERE " + key + " = (SELECT max(" + key + ") FROM " + table
                       + " WHERE " + quotedName(purchases::goodsName) + " = '苹果')");
}

// Grids are numbered from 1 in tab order: 1 to 6 are the lists, 7 is the summary.
Grid* grid(QWidget* window, int number) { return ui::child<Grid>(window, QString("高级表格%1").arg(number)); }

// Row 0 of a Grid holds the captions. An empty grid therefore has a row count of 1, and records
// start at row 1, which the row counts expected in this file include.
QStringList gridCaptions(const Grid* grid)
{
    QStringList captions;
    for (int column = 0; column < grid->columnCount(); ++column)
        captions << grid->cellText(0, column);
    return captions;
}

// The total boxes in the order of ReportFigures::boxes, so an index means the same in both test
// files: 编辑框6 is index 3, the sales total, and 编辑框17 is index 14, the net profit. The numbers 1
// and 3 are absent because those boxes hold the filter and the mode.
const QStringList boxNames = {"编辑框2",  "编辑框4",  "编辑框5",  "编辑框6",  "编辑框7",
                              "编辑框8",  "编辑框9",  "编辑框10", "编辑框11", "编辑框12",
                              "编辑框13", "编辑框14", "编辑框15", "编辑框16", "编辑框17"};

QStringList totals(QWidget* window)
{
    QStringList texts;
    for (const QString& name : boxNames)
        texts << ui::box(window, name)->text();
    return texts;
}

// The list offers the choices of the current tab and loses its selection when the tab changes. The
// mode in force is the text of modeBox(), which may be one that the list does not offer.
QComboBox* modeList(QWidget* window) { return ui::child<QComboBox>(window, "组合框1"); }
QLineEdit* modeBox(QWidget* window) { return ui::box(window, "编辑框3"); }
QLineEdit* filterBox(QWidget* window) { return ui::box(window, "编辑框1"); }
QTabWidget* tabs(QWidget* window) { return ui::child<QTabWidget>(window, "选择夹1"); }
PeriodDateBox* startBox(QWidget* window) { return ui::child<PeriodDateBox>(window, "日期框1"); }
PeriodDateBox* endBox(QWidget* window) { return ui::child<PeriodDateBox>(window, "日期框2"); }

QStringList items(QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Picks a mode as a user does. The mode must be offered by the current tab, so tests switch tabs
// first where needed. Picking the mode already in force counts as a new choice and refreshes
// again.
void chooseMode(QWidget* window, const QString& mode)
{
    QComboBox* list = modeList(window);
    const int index = list->findText(mode);
    // A failed check leaves just this helper; the calling test runs on and fails at its own
    // comparisons.
    QVERIFY2(index >= 0, qPrintable(mode));
    list->setCurrentIndex(index);
    // QComboBox emits activated() for a user's choice but not for setCurrentIndex(), so the signal
    // is raised by hand.
    emit list->activated(index);
}

// Typed as an input method commits it, so that Chinese reaches the box as a user's would.
void type(QLineEdit* box, const QString& text)
{
    // The whole text arrives in one commit, so a text of several characters causes one change of
    // the box. typeEach() is there for a change per character.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

// Typed into the box section by section, then Enter ends the edit.
void enterDate(PeriodDateBox* box, const QDate& date)
{
    // Keys are sent as digits without separators: the box moves on to the next section when one is
    // full, so 20240305 fills year, month and day, starting from the selected year. The half-typed
    // dates on the way must not be checked, and periodRules() counts on one refresh or one message
    // per call.
    box->setFocus();
    box->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(box, date.toString("yyyyMMdd"));
    QTest::keyClick(box, Qt::Key_Enter);
}

// Grey marks a box that cannot be edited, white one that can; the tests check the colour together
// with isReadOnly().
bool isGrey(const QLineEdit* box) { return box->palette().color(QPalette::Base) == QColor(192, 192, 192); }
bool isWhite(const QLineEdit* box) { return box->palette().color(QPalette::Base) == QColor(255, 255, 255); }

// Counts the refreshes that reach the grids: each empties every grid, then fills it, each in one
// model reset.
class RefreshCount {
public:
    // Grid 1 stands for all the grids. Counting starts with construction, so the counter is
    // created after the set-up steps whose refreshes must not count.
    explicit RefreshCount(QWidget* window) : spy(grid(window, 1)->model(), &QAbstractItemModel::modelReset) {}
    // One refresh makes two resets of the model, one for emptying and one for filling, hence the
    // halving.
    int count() const { return int(spy.count()) / 2; }

private:
    QSignalSpy spy;
};

// The report takes its opening period from this clock, so the day has to be set before the window
// is constructed.
void setToday(TestWorld& world, const QDate& day) { world.clock->current = QDateTime(day, QTime(10, 0)); }

// A fresh store holding the worked example, the clock on its last day.
struct WorkedExampleWorld : TestWorld {
    // The TestWorld base is complete before this body runs, so its clock and store can be used
    // here. A report opened in this world starts with the period 1 to 2 March 2024.
    WorkedExampleWorld()
    {
        setToday(*this, exampleLastDay);
        addWorkedExample();
    }
};

// Everything a refresh shows: every grid's rows, the totals, the filter box and the globals.
QList<QStringList> shownFigures(QWidget* window)
{
    // The result is one flat list of rows. Each grid's rows follow a row with its name, so a row
    // that moved from one grid to another makes a difference even if the sequence of the other
    // rows stays the same.
    QList<QStringList> shown;
    for (int number = 1; number <= 7; ++number) {
        shown.append({QString("高级表格%1").arg(number)});
        for (int row = 1; row < grid(window, number)->rowCount(); ++row)
            shown.append(grid(window, number)->rowCells(row));
    }
    shown.append(totals(window));
    // The globals belong to the comparison as well, because a refresh sets them beside the visible
    // figures.
    shown.append({filterBox(window)->text(), QString::number(reportDayCount), QString::number(reportDay),
                  QString::number(reportFilterLength), grossProfitTotalText});
    return shown;
}

// What a person does in the window between choosing a filter mode and reading the lists.
using Edits = std::function<void(QWidget* window)>;

// Each character is a separate input event, so the report refreshes after every one, as it does
// for a person typing.
void typeEach(QWidget* window, const QString& text)
{
    for (const QChar character : text)
        type(filterBox(window), character);
}

} // namespace

// QtTest keeps data columns in QVariants, so the function type must be known to the meta-type
// system. The macro specialises a Qt template and has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Edits)

class ReportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithEveryControl()
    {
        TestWorld world;
        addWorkedExample();
        OpenedReport report = openReport();
        ComprehensiveReportWindow* window = report.window;
        // The main window's menus are hidden for as long as the report is open; the leaving test
        // checks that they return.
        QVERIFY(!report.main->menusShown());
        QCOMPARE(window->parentWidget(), report.main.get());
        QCOMPARE(window->windowTitle(), QString("综合明细"));
        QStringList tabCaptions;
        for (int tab = 0; tab < tabs(window)->count(); ++tab)
            tabCaptions << tabs(window)->tabText(tab);
        QCOMPARE(tabCaptions, QStringList({"进货报表", "销售报表", "供货商退货报表", "客户退货报表", "付款报表",
                                           "收款报表", "综合报表"}));
        QCOMPARE(tabs(window)->currentIndex(), 0);
        // Column counts by tab: nine for the four goods lists, eight for payments and receipts,
        // fourteen for the summary.
        const QList<int> columns = {9, 9, 9, 9, 8, 8, 14};
        for (int number = 1; number <= 7; ++number) {
            QCOMPARE(grid(window, number)->columnCount(), columns.at(number - 1));
            QCOMPARE(grid(window, number)->rowCount(), 1);
        }
        QCOMPARE(gridCaptions(grid(window, 2)), QStringList({"商品编码", "日期", "商品名称", "规格型号", "单位",
                                                             "销售单价", "数量", "应收款", "客户名称"}));
        QCOMPARE(gridCaptions(grid(window, 5)), QStringList({"编码", "日期", "付款项目", "供货商名称", "联系人",
                                                             "应付款", "实付款", "回扣"}));
        QCOMPARE(gridCaptions(grid(window, 7)),
                 QStringList({"商品编码", "商品名称", "规格型号", "进货单价", "进货数量", "供退货单价", "供退货数量",
                              "销售单价", "销售数量", "销售金额", "客退货单价", "客户退货", "库存数量", "毛利润"}));
        QCOMPARE(totals(window), QStringList(15, QString()));
        for (const QString& name : boxNames)
            QVERIFY(ui::box(window, name)->isReadOnly() && isGrey(ui::box(window, name)));
        QCOMPARE(ui::child<QLabel>(window, "标签19")->text(), QString("净利润："));
        QCOMPARE(modeBox(window)->text(), QString());
        QVERIFY(modeBox(window)->isReadOnly() && isGrey(modeBox(window)));
        QCOMPARE(items(modeList(window)), QStringList({"显示全部", "查找商品", "查找供货商"}));
        // No entry is preselected, so the first choice is a real change whichever entry it is.
        QCOMPARE(modeList(window)->currentIndex(), -1);
        // The mode box lies over the list, which shows its drop button beside it.
        QCOMPARE(modeBox(window)->mapTo(window, QPoint(0, 0)), modeList(window)->mapTo(window, QPoint(0, 0)));
        QVERIFY(modeBox(window)->isVisible() && modeList(window)->isVisible());
        // The box is narrower than the list beneath it, or it would cover the drop button as well.
        QVERIFY(modeBox(window)->width() < modeList(window)->width());
        QVERIFY(!filterBox(window)->isReadOnly() && isWhite(filterBox(window)));
        QCOMPARE(window->focusWidget(), filterBox(window));
        QCOMPARE(window->statusParts()->partText(1), QString("用户名：  管理员"));
        QCOMPARE(window->statusParts()->partText(2), QString("操作员：  系统管理员"));
        QCOMPARE(window->statusParts()->partText(3), QString());
        QVERIFY(world.messages->shown.isEmpty());

        // Before a mode is chosen typing lists nothing.
        type(filterBox(window), "苹果");
        QCOMPARE(grid(window, 1)->rowCount(), 1);
        QCOMPARE(totals(window), QStringList(15, QString()));
    }

    void theStartDateIsTheFirstOfTheMonth_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("daysBack");
        QTest::addColumn<QDate>("start");
        // The days back are the day of the month less one: 15 - 1 = 14.
        QTest::newRow("15 March") << QDateTime(QDate(2024, 3, 15), QTime(10, 0)) << 14 << QDate(2024, 3, 1);
        QTest::newRow("the first") << QDateTime(QDate(2024, 3, 1), QTime(0, 0)) << 0 << QDate(2024, 3, 1);
        // One second before midnight must still count as 31 May; rounding the time up would open
        // the period on the wrong day.
        QTest::newRow("31 May, before midnight") << QDateTime(QDate(2024, 5, 31), QTime(23, 59, 59)) << 30
                                                 << QDate(2024, 5, 1);
    }

    void theStartDateIsTheFirstOfTheMonth()
    {
        QFETCH(QDateTime, now);
        QFETCH(int, daysBack);
        QFETCH(QDate, start);
        TestWorld world;
        // The clock is set before the window exists, because the constructor reads it for both
        // date boxes and for daysSinceMonthStart.
        world.clock->current = now;
        ComprehensiveReportWindow window;
        QCOMPARE(daysSinceMonthStart, daysBack);
        QCOMPARE(startBox(&window)->date(), start);
        QCOMPARE(endBox(&window)->date(), now.date());
        QCOMPARE(startBox(&window)->minimumDate(), QDate(100, 1, 1));
        QVERIFY(world.messages->shown.isEmpty());
    }

    void eachTabOffersItsChoices_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("choices");
        QTest::newRow("进货报表") << 0 << QStringList{"显示全部", "查找商品", "查找供货商"};
        QTest::newRow("销售报表") << 1 << QStringList{"显示全部", "查找商品", "查找客户"};
        QTest::newRow("供货商退货报表") << 2 << QStringList{"显示全部", "查找商品", "查找供货商"};
        QTest::newRow("客户退货报表") << 3 << QStringList{"显示全部", "查找商品", "查找客户"};
        QTest::newRow("付款报表") << 4 << QStringList{"显示全部", "查找供货商"};
        QTest::newRow("收款报表") << 5 << QStringList{"显示全部", "查找客户"};
        QTest::newRow("综合报表") << 6 << QStringList{"显示全部", "查找商品"};
    }

    void eachTabOffersItsChoices()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, choices);
        TestWorld world;
        ComprehensiveReportWindow window;
        // Setting the index a tab widget already has emits no change. Tab 0 is current at the
        // start, so another tab is selected first and the choices are filled by a real change.
        tabs(&window)->setCurrentIndex(tab == 0 ? 1 : 0);
        tabs(&window)->setCurrentIndex(tab);
        QCOMPARE(items(modeList(&window)), choices);
        QCOMPARE(modeList(&window)->currentIndex(), -1);
    }

    void aTabChangeKeepsTheModeAndTheLists()
    {
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        chooseMode(&window, "查找商品");
        type(filterBox(&window), "苹");
        const QStringList shown = totals(&window);
        QCOMPARE(shown.at(14), QString("95.5"));
        // Stored while the lists are on show, this payment works as a probe: the payment total
        // stays at 250 until something refreshes and then becomes 251.
        addPayment("FK2432002", exampleLastDay, "甲", "1", "1");
        RefreshCount refreshes(&window);

        tabs(&window)->setCurrentIndex(4);
        QCOMPARE(items(modeList(&window)), QStringList({"显示全部", "查找供货商"}));
        QCOMPARE(modeList(&window)->currentIndex(), -1);
        // The list now offers neither goods nor customers, but the mode in force is still the
        // goods filter of the first tab.
        QCOMPARE(modeBox(&window)->text(), QString("查找商品"));
        tabs(&window)->setCurrentIndex(5);
        tabs(&window)->setCurrentIndex(6);
        QCOMPARE(items(modeList(&window)), QStringList({"显示全部", "查找商品"}));
        tabs(&window)->setCurrentIndex(5);
        QCOMPARE(items(modeList(&window)), QStringList({"显示全部", "查找客户"}));
        // Neither a counted refresh nor a changed total: switching tabs must not read the store.
        QCOMPARE(refreshes.count(), 0);
        QCOMPARE(totals(&window), shown);

        // Typing on refreshes with the mode in the box, though the tab does not offer it.
        type(filterBox(&window), "果");
        QCOMPARE(refreshes.count(), 1);
        QCOMPARE(ui::gridColumn(grid(&window, 1), 2), QStringList({"苹果", "苹果"}));
        // 编辑框11 is the total of payments, which a goods filter does not narrow. The payment added
        // above shows up here because this refresh read the store again.
        QCOMPARE(ui::box(&window, "编辑框11")->text(), QString("251"));
    }

    void layoutFollowsTheWindowSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("tabSize");
        QTest::addColumn<QSize>("groupSize");
        QTest::addColumn<QSize>("gridSize");
        QTest::addColumn<int>("totalsTop");
        QTest::addColumn<QList<int>>("statusWidths");
        QTest::addColumn<QList<int>>("columnWidths");  // grid 1, grid 5, grid 7 columns 0 to 3
        // The sizes nest by fixed margins: the tabs are 20 × 160 smaller than the window, a group
        // 15 × 70 smaller than the tabs, a grid 15 × 20 smaller than its group, and the totals
        // start 30 above the lower edge of the tabs. Column widths are whole fractions of the grid
        // width: 950 / 9 gives 105, 950 / 14 gives 67.
        QTest::newRow("1000 × 700") << QSize(1000, 700) << QSize(980, 540) << QSize(965, 470) << QSize(950, 450)
                                    << 510 << QList<int>{333, 200, 200, 285} << QList<int>{105, 118, 67, 118, 95, 59};
        // At 744 pixels the window is narrower than the right edge of the filter group, which
        // brings in the horizontal scroll bar.
        QTest::newRow("744 × 517") << QSize(744, 517) << QSize(724, 357) << QSize(709, 287) << QSize(694, 267) << 327
                                   << QList<int>{248, 148, 148, 212} << QList<int>{77, 86, 49, 86, 69, 43};
    }

    void layoutFollowsTheWindowSize()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, tabSize);
        QFETCH(QSize, groupSize);
        QFETCH(QSize, gridSize);
        QFETCH(int, totalsTop);
        QFETCH(QList<int>, statusWidths);
        QFETCH(QList<int>, columnWidths);
        TestWorld world;
        // The added 28 is the part of the main window's height that the report does not get; the
        // next check confirms that the report has exactly the wanted size.
        OpenedReport report = openReport({size.width(), size.height() + 28});
        ComprehensiveReportWindow* window = report.window;
        QCOMPARE(window->size(), size);
        QCOMPARE(ui::child<QGroupBox>(window, "分组框1")->geometry(), QRect(434, 40, 392, 56));
        // A window narrower than its filter group scrolls across: its controls are placed for its
        // height less the scroll bar.
        const QSize bar(0, ui::acrossScrollBarHeight(window));
        // The filter group ends at 434 + 392 = 826, so the bar must appear at a width of 744 and
        // must not at 1000.
        QCOMPARE(bar.height() > 0, 434 + 392 > size.width());
        // The bar takes height but no width, so it is subtracted from the heights and from this
        // position, while the widths stay as listed.
        totalsTop -= bar.height();
        QCOMPARE(tabs(window)->geometry(), QRect(QPoint(8, 104), tabSize - bar));
        for (int page = 0; page < 7; ++page) {
            // Each page is made current before it is measured, so that the layout checked is the
            // one a user sees.
            tabs(window)->setCurrentIndex(page);
            auto* group = ui::child<QGroupBox>(window, QString("分组框%1").arg(page + 2));
            QCOMPARE(group->mapTo(tabs(window), QPoint(0, 0)), QPoint(8, 32));
            QCOMPARE(group->size(), groupSize - bar);
            QCOMPARE(grid(window, page + 1)->geometry(), QRect(QPoint(8, 16), gridSize - bar));
        }
        for (const QString& name : boxNames) {
            QLineEdit* box = ui::box(window, name);
            // Positions are mapped to the tab widget because the boxes sit on different pages;
            // measured this way they share one top edge.
            QCOMPARE(box->mapTo(tabs(window), QPoint(0, 0)).y(), totalsTop);
            QVERIFY2(box->parentWidget()->rect().contains(box->geometry()), qPrintable(name));  // still on its page
        }
        QCOMPARE(ui::box(window, "编辑框17")->mapTo(tabs(window), QPoint(0, 0)).x(), 480);
        QCOMPARE(ui::child<QLabel>(window, "标签5")->mapTo(tabs(window), QPoint(0, 0)), QPoint(8, totalsTop));
        QList<int> shownStatus;
        for (int part = 0; part < 4; ++part)
            shownStatus << window->statusParts()->partWidth(part);
        QCOMPARE(shownStatus, statusWidths);
        // Grids 1 and 5 are represented by their last column. From grid 7 come columns 0, 1, 2 and
        // 13, in the order of the expected widths.
        const QList<int> shownColumns = {grid(window, 1)->columnWidth(8), grid(window, 5)->columnWidth(7),
                                         grid(window, 7)->columnWidth(0), grid(window, 7)->columnWidth(1),
                                         grid(window, 7)->columnWidth(2), grid(window, 7)->columnWidth(13)};
        QCOMPARE(shownColumns, columnWidths);
    }

    void printingPrintsTheCurrentGridAlone()
    {
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        ui::press(&window, "超级按钮4");  // an empty grid prints its captions
        QCOMPARE(world.printer->jobs, 1);
        // The text is read back from the PDF, so these checks cover what was really printed, not
        // what the grid holds. Each print has to be read before the next one.
        QString printed = pdfText(world.pdfPath());
        QVERIFY2(printed.contains("进货单价") && printed.contains("供货商名称"), qPrintable(printed));
        QVERIFY2(!printed.contains("SPMC"), qPrintable(printed));

        chooseMode(&window, "显示全部");
        tabs(&window)->setCurrentIndex(6);
        ui::press(&window, "超级按钮4");
        printed = pdfText(world.pdfPath());
        // 102 is the stock of apples and -2 the gross profit of pears, both found in the summary.
        for (const char* text : {"毛利润", "库存数", "梨子", "102", "-2"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), qPrintable(printed));
        // Neither a detail grid, the totals nor the period.
        for (const char* text : {"2024-03", "108.5", "净利润"})
            QVERIFY2(!printed.contains(QString::fromUtf8(text)), qPrintable(printed));

        // Bananas are the goods returned to the supplier, five at 1.5, which makes the 7.5. Apples
        // would mean that another list was printed too.
        tabs(&window)->setCurrentIndex(2);
        ui::press(&window, "超级按钮4");
        printed = pdfText(world.pdfPath());
        QVERIFY2(printed.contains("退货单价") && printed.contains("7.5") && printed.contains("2024-03-02"),
                 qPrintable(printed));
        QVERIFY2(!printed.contains("苹果") && !printed.contains("毛利润"), qPrintable(printed));
        QCOMPARE(world.printer->jobs, 3);
        QVERIFY(world.messages->shown.isEmpty());
    }

    void leavingRestoresTheMenusAndDestroysTheWindow_data()
    {
        QTest::addColumn<bool>("byReturnButton");
        QTest::newRow("返回") << true;
        QTest::newRow("closing") << false;
    }

    void leavingRestoresTheMenusAndDestroysTheWindow()
    {
        QFETCH(bool, byReturnButton);
        WorkedExampleWorld world;
        OpenedReport report = openReport();
        // The lists are filled before leaving, so that the reopened window below would show any
        // state carried over.
        chooseMode(report.window, "显示全部");
        if (byReturnButton)
            ui::press(report.window, "超级按钮5");
        else
            QVERIFY(report.window->close());
        QVERIFY(report.main->menusShown());
        QVERIFY(report.main->status()->isVisibleTo(report.main.get()));
        // The window is out of the registry as soon as it closes, before the object itself is
        // deleted. Otherwise the menu command could find a window about to vanish.
        QVERIFY(!windowRegistry::isLoaded(windowName::report));
        // Deferred deletions wait for the event loop, which a test function does not return to, so
        // they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(report.window.isNull());

        report.main->menuAction("综合明细表")->trigger();
        auto* again = qobject_cast<ComprehensiveReportWindow*>(windowRegistry::find(windowName::report));
        QVERIFY(again);
        // The reopened report is a new window: caption row only, no mode, first tab.
        QCOMPARE(grid(again, 7)->rowCount(), 1);
        QCOMPARE(modeBox(again)->text(), QString());
        QCOMPARE(tabs(again)->currentIndex(), 0);
    }

    void workedExampleThroughTheWindow()
    {
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        QCOMPARE(startBox(&window)->date(), exampleFirstDay);

        chooseMode(&window, "显示全部");
        QCOMPARE(totals(&window), exampleTotalsShowAll);
        QCOMPARE(ui::gridColumn(grid(&window, 7), 12), QStringList({"102", "25", "1"}));
        QCOMPARE(ui::gridColumn(grid(&window, 7), 13), QStringList({"92", "15", "-2"}));
        QCOMPARE(grossProfitTotalText, QString("105"));
        QCOMPARE(reportDayCount, 1);
        QCOMPARE(reportDay, dayNumber(exampleLastDay));
        QCOMPARE(ui::gridColumn(grid(&window, 1), 7), QStringList({"140", "60", "250"}));

        chooseMode(&window, "查找商品");
        type(filterBox(&window), "苹果");
        // The global counts 4 for the two characters of 苹果, so it is not the length that QString
        // reports.
        QCOMPARE(reportFilterLength, 4);
        QCOMPARE(ui::gridColumn(grid(&window, 7), 13), QStringList({"92", "0", "0"}));
        QCOMPARE(ui::box(&window, "编辑框17")->text(), QString("95.5"));
        // Receipts carry no goods name, so the goods filter leaves the whole list: 28.5 + 60 + 115
        // = 203.5.
        QCOMPARE(ui::gridColumn(grid(&window, 6), 6), QStringList({"28.5", "60", "115"}));

        filterBox(&window)->clear();
        // The text is typed while the goods mode is still in force and kept when the supplier mode
        // is chosen. Only a choice of "显示全部" empties the box.
        type(filterBox(&window), "甲");
        chooseMode(&window, "查找供货商");
        QCOMPARE(totals(&window), QStringList({"150", "390", "", "", "", "", "", "", "200", "10", "", "", "", "", ""}));
        QCOMPARE(grid(&window, 7)->rowCount(), 1);

        filterBox(&window)->clear();
        // The customer mode is offered on the sales, customer return and receipt tabs, so the tab
        // has to change before chooseMode() can find it.
        tabs(&window)->setCurrentIndex(1);
        type(filterBox(&window), "张三");
        chooseMode(&window, "查找客户");
        QCOMPARE(totals(&window),
                 QStringList({"", "", "40", "150", "", "", "2", "8", "", "", "143.5", "6.5", "", "", ""}));
        QCOMPARE(ui::gridColumn(grid(&window, 2), 8), QStringList({"零售：张三", "零售：张三"}));
        QCOMPARE(grossProfitTotalText, QString());
        QVERIFY(world.messages->shown.isEmpty());
    }

    // The window shows exact decimals: sales of 0.3 and 53.9 less 8 × 7.32 leave -4.36.
    void exactFiguresThroughTheWindow()
    {
        TestWorld world;
        setToday(world, exampleLastDay);
        // Without a stored purchase the price of 7.32 comes from the goods item. There are no
        // payments or receipts either, so the net profit equals the gross profit.
        addGoods("SPMC001", "苹果", "7.32");
        addSale({"SPMC001", "苹果", exampleFirstDay, 3, "0.1", "0.3", "零售：张三"});
        addSale({"SPMC001", "苹果", exampleLastDay, 5, "10.78", "53.9", "零售：张三"});
        ComprehensiveReportWindow window;
        chooseMode(&window, "显示全部");
        QCOMPARE(ui::gridColumn(grid(&window, 7), 13), QStringList({"-4.36"}));
        QCOMPARE(ui::box(&window, "编辑框6")->text(), QString("54.2"));
        QCOMPARE(ui::box(&window, "编辑框17")->text(), QString("-4.36"));
    }

    void periodsListTheirDaysLatestFirst_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("one day") << QDate(2024, 3, 5) << QDate(2024, 3, 5) << QStringList{"5"};
        QTest::newRow("four days") << QDate(2024, 3, 5) << QDate(2024, 3, 8) << QStringList{"8", "7", "6", "5"};
    }

    void periodsListTheirDaysLatestFirst()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QStringList, listed);
        TestWorld world;
        // With the clock on 10 March the window opens on 1 to 10 March, which covers all ten
        // payments: ten rows and the captions make 11.
        setToday(world, QDate(2024, 3, 10));
        // The day of the month serves as the payment's code, so column 0 tells directly which days
        // are listed.
        for (int day = 1; day <= 10; ++day)
            addPayment(QString::number(day), QDate(2024, 3, day), "甲", "1", "");
        ComprehensiveReportWindow window;
        chooseMode(&window, "显示全部");
        QCOMPARE(grid(&window, 5)->rowCount(), 11);
        enterDate(endBox(&window), end);
        enterDate(startBox(&window), start);
        QCOMPARE(ui::gridColumn(grid(&window, 5), 0), listed);
        // The count is the distance between the dates: 0 for a single day, 3 for the four days
        // from 5 to 8 March.
        QCOMPARE(reportDayCount, int(start.daysTo(end)));
        QVERIFY(world.messages->shown.isEmpty());
    }

    void showAllEmptiesAndLocksTheFilterInOneRefresh()
    {
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        chooseMode(&window, "查找商品");
        type(filterBox(&window), "苹");
        QCOMPARE(grid(&window, 1)->rowCount(), 3);
        RefreshCount refreshes(&window);
        chooseMode(&window, "显示全部");
        // Choosing the mode also empties the filter box. That change of text must not set off a
        // second refresh of its own.
        QCOMPARE(refreshes.count(), 1);
        QCOMPARE(filterBox(&window)->text(), QString());
        QVERIFY(filterBox(&window)->isReadOnly() && isGrey(filterBox(&window)));
        QCOMPARE(grid(&window, 1)->rowCount(), 4);

        // Nothing can be typed in "显示全部".
        QTest::keyClicks(filterBox(&window), "a");
        QCOMPARE(filterBox(&window)->text(), QString());
        // The refused key must not refresh either, as it leaves the text unchanged.
        QCOMPARE(refreshes.count(), 1);

        // A filter mode unlocks the box and lists everything until something is typed.
        chooseMode(&window, "查找商品");
        QVERIFY(!filterBox(&window)->isReadOnly() && isWhite(filterBox(&window)));
        QCOMPARE(refreshes.count(), 2);
        QCOMPARE(grid(&window, 1)->rowCount(), 4);
    }

    void deletingTheFilterTextListsEverything()
    {
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        chooseMode(&window, "查找商品");
        type(filterBox(&window), "苹");
        QCOMPARE(ui::gridColumn(grid(&window, 2), 2), QStringList({"苹果", "苹果"}));
        QCOMPARE(ui::box(&window, "编辑框6")->text(), QString("220"));
        // Backspace removes the last character. The filter mode stays in force with an empty text,
        // which lists the same as "显示全部" but leaves the box editable.
        QTest::keyClick(filterBox(&window), Qt::Key_Backspace);
        QCOMPARE(filterBox(&window)->text(), QString());
        QCOMPARE(ui::gridColumn(grid(&window, 2), 2), QStringList({"香蕉", "苹果", "苹果"}));
        QCOMPARE(totals(&window), exampleTotalsShowAll);
        QVERIFY(!filterBox(&window)->isReadOnly() && isWhite(filterBox(&window)));
    }

    // However the filter text came to be, character by character, the lists and boxes are those
    // of one refresh with the whole text.
    void typedTextListsAsOneRefresh_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<int>("purchases");  // rows listed at the end, to show the edits filter
        // The helpers capture their arguments by value, because the edits run in the test
        // function, long after this data function has returned.
        const auto key = [](Qt::Key pressed) { return [pressed](QWidget* window) { QTest::keyClick(filterBox(window), pressed); }; };
        const auto typing = [](const QString& text) { return [text](QWidget* window) { typeEach(window, text); }; };
        const auto inTurn = [](QList<Edits> steps) {
            return Edits([steps](QWidget* window) {
                for (const Edits& step : steps)
                    step(window);
            });
        };
        QTest::newRow("one by one") << "查找商品" << Edits(typing("苹果")) << 2;
        // The text grows at its front. Rows found for 果 may be narrowed for 苹果, but not by
        // treating the new character as an appended one.
        QTest::newRow("typed before the text") << "查找商品" << inTurn({typing("果"), key(Qt::Key_Home), typing("苹")}) << 2;
        // The text ends as 苹蕉, which no goods name contains, although 苹 and 蕉 each occur in one.
        QTest::newRow("a character deleted, then typed again")
            << "查找商品" << inTurn({typing("苹果"), key(Qt::Key_Backspace), typing("蕉")}) << 0;
        // The new text does not contain the old one: the apples found for 果 are of no use, and the
        // banana purchase has to come back.
        QTest::newRow("the text typed over")
            << "查找商品" << inTurn({typing("果"), [](QWidget* window) { filterBox(window)->selectAll(); }, typing("蕉")})
            << 1;
        QTest::newRow("the box emptied, then typed")
            << "查找商品" << inTurn({typing("苹"), key(Qt::Key_Backspace), typing("香")}) << 1;
        QTest::newRow("a supplier") << "查找供货商" << Edits(typing("甲")) << 2;
        QTest::newRow("a supplier, then more of the name") << "查找供货商" << Edits(typing("房东")) << 0;
        // A customer mode empties the purchase list, so 0 is expected here; the sales found are
        // covered by the comparison of all the grids.
        QTest::newRow("customers") << "查找客户" << Edits(typing("零售：张")) << 0;
        // The new apple purchase must be in the result. Narrowing the rows read for the first
        // character would list 2 instead of 3.
        QTest::newRow("the store changed between characters")
            << "查找商品"
            << inTurn({typing("苹"),
                       [](QWidget*) { addPurchase({"SPMC001", "苹果", exampleLastDay, 1, "2", "2", "丙"}); },
                       typing("果")})
            << 3;
        // The same with a record that was not written through this program's own functions, so the
        // report cannot rely on having been told of the change.
        QTest::newRow("another copy saved between characters")
            << "查找商品"
            << inTurn({typing("苹"), [](QWidget*) { copyTheLastApplePurchaseElsewhere(); }, typing("果")})
            << 3;
        // The reverse case: a row already listed for 苹 has to disappear with the next character.
        QTest::newRow("another copy deleted between characters")
            << "查找商品"
            << inTurn({typing("苹"), [](QWidget*) { deleteTheLastApplePurchaseElsewhere(); }, typing("果")})
            << 1;
        // A refused start date is replaced without a refresh: the next character lists the
        // period the boxes show.
        QTest::newRow("a start date refused between characters")
            << "查找商品"
            << inTurn({typing("苹"), [](QWidget* window) { enterDate(startBox(window), exampleLastDay); },
                       [](QWidget* window) { enterDate(startBox(window), exampleLastDay.addDays(1)); }, typing("果")})
            << 2;
    }

    void typedTextListsAsOneRefresh()
    {
        QFETCH(QString, mode);
        QFETCH(Edits, edits);
        QFETCH(int, purchases);
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        // The customer mode is not offered on the first tab, where chooseMode() would not find it.
        tabs(&window)->setCurrentIndex(mode == "查找客户" ? 1 : 0);
        chooseMode(&window, mode);
        edits(&window);
        // Taken before refreshReport() runs, because that call replaces the very state the edits
        // have produced.
        const QList<QStringList> typed = shownFigures(&window);
        QCOMPARE(grid(&window, 1)->rowCount() - 1, purchases);
        window.refreshReport();
        QCOMPARE(typed, shownFigures(&window));
    }

    void eachRefreshReadsTheStoreAfresh()
    {
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        chooseMode(&window, "显示全部");
        addSale({"SPMC002", "香蕉", exampleFirstDay, 1, "3", "3", "零售：张三"});
        addGoods("SPMC004", "葡萄", "5");
        // Storing a sale does not update the open window; the grid still shows three sales and the
        // captions.
        QCOMPARE(grid(&window, 2)->rowCount(), 4);
        // Choosing the mode already in force reads the store again: the sales total grows from 250
        // by the new 3 to 253, and the goods item without movements gets a summary line of its
        // own.
        chooseMode(&window, "显示全部");
        QCOMPARE(grid(&window, 2)->rowCount(), 5);
        QCOMPARE(ui::box(&window, "编辑框6")->text(), QString("253"));
        QCOMPARE(ui::gridColumn(grid(&window, 7), 1), QStringList({"苹果", "香蕉", "梨子", "葡萄"}));
    }

    void aLongRefreshShowsTheBusyCursor()
    {
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        QList<Qt::CursorShape> seen;
        int rowsMeanwhile = -1;
        // A timer runs between the tables being read: the cursor is busy, the grids not yet filled.
        QTimer::singleShot(0, &window, [&] {
            seen << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor);
            rowsMeanwhile = grid(&window, 1)->rowCount();
        });
        chooseMode(&window, "显示全部");
        QCOMPARE(seen, QList<Qt::CursorShape>{Qt::WaitCursor});
        // One row is the captions: the grids are filled after the reading is over, not table by
        // table.
        QCOMPARE(rowsMeanwhile, 1);
        QCOMPARE(grid(&window, 1)->rowCount(), 4);
        // The override cursor has to be taken back, or the whole application would go on looking
        // busy.
        QVERIFY(!QApplication::overrideCursor());
    }

    void periodRules_data()
    {
        QTest::addColumn<QDate>("start");  // before the edit; the window opens on 20 May
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("editsEnd");
        QTest::addColumn<QDate>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QDate>("startAfter");
        QTest::addColumn<QDate>("endAfter");
        const QDate first(2024, 5, 1), today(2024, 5, 20);
        QTest::newRow("end equal to start") << first << today << true << first << "" << first << first;
        QTest::newRow("end today") << first << QDate(2024, 5, 10) << true << today << "" << first << today;
        QTest::newRow("end before start") << QDate(2024, 5, 10) << today << true << QDate(2024, 5, 9)
                                          << "终止日期不能小于起始日期" << QDate(2024, 5, 10) << today;
        // A refused end date becomes today, not the date the box held before the edit: 10 May
        // turns into 20 May.
        QTest::newRow("end after today") << first << QDate(2024, 5, 10) << true << QDate(2024, 5, 21)
                                         << "终止日期不能大于当前日期" << first << today;
        // 22 May breaks both rules, being before the start of 25 May and after today. The
        // comparison with the start comes first and gives the one message. The replacement, today,
        // is itself before the start and is left so.
        QTest::newRow("end before start and after today")
            << QDate(2024, 5, 25) << QDate(2024, 5, 26) << true << QDate(2024, 5, 22) << "终止日期不能小于起始日期"
            << QDate(2024, 5, 25) << today;
        QTest::newRow("start equal to end") << first << QDate(2024, 5, 10) << false << QDate(2024, 5, 10) << ""
                                            << QDate(2024, 5, 10) << QDate(2024, 5, 10);
        // A refused start date becomes the first of the month the window was opened in, here 1
        // May.
        QTest::newRow("start after end") << first << QDate(2024, 5, 10) << false << QDate(2024, 5, 11)
                                         << "起始日期不能大于终止日期" << first << QDate(2024, 5, 10);
        // A start date is compared with the end date alone, so a day in the future is accepted as
        // long as the end is not earlier.
        QTest::newRow("start after today, not after end")
            << first << QDate(2024, 5, 26) << false << QDate(2024, 5, 22) << "" << QDate(2024, 5, 22)
            << QDate(2024, 5, 26);
    }

    void periodRules()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, editsEnd);
        QFETCH(QDate, typed);
        QFETCH(QString, message);
        QFETCH(QDate, startAfter);
        QFETCH(QDate, endAfter);
        TestWorld world;
        setToday(world, QDate(2024, 5, 20));
        ComprehensiveReportWindow window;
        chooseMode(&window, "显示全部");
        // The program's own writes run no rule.
        startBox(&window)->setDateQuietly(start);
        endBox(&window)->setDateQuietly(end);
        RefreshCount refreshes(&window);
        // One edit has one outcome: either the date is accepted and the lists refresh once, or one
        // message appears, the date is replaced and nothing is refreshed.
        enterDate(editsEnd ? endBox(&window) : startBox(&window), typed);
        QCOMPARE(world.messages->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(startBox(&window)->date(), startAfter);
        QCOMPARE(endBox(&window)->date(), endAfter);
        QCOMPARE(refreshes.count(), message.isEmpty() ? 1 : 0);
        // Leaving the box after the edit tells nothing more.
        QCOMPARE(QMetaObject::invokeMethod(editsEnd ? endBox(&window) : startBox(&window), "editingFinished"), true);
        QCOMPARE(world.messages->shown.size(), message.isEmpty() ? 0 : 1);
        QCOMPARE(refreshes.count(), message.isEmpty() ? 1 : 0);
    }

    // A step with the arrow keys and a pick from the calendar are checked at once.
    void stepsAndCalendarPicksAreCheckedAtOnce()
    {
        TestWorld world;
        setToday(world, QDate(2024, 5, 20));
        ComprehensiveReportWindow window;
        chooseMode(&window, "显示全部");
        RefreshCount refreshes(&window);
        endBox(&window)->setSelectedSection(QDateTimeEdit::DaySection);
        // One step up from today is 21 May, which is refused without Enter or a change of focus;
        // the box returns to 20 May and nothing refreshes.
        QTest::keyClick(endBox(&window), Qt::Key_Up);
        QCOMPARE(world.messages->texts(), QStringList{"终止日期不能大于当前日期"});
        QCOMPARE(endBox(&window)->date(), QDate(2024, 5, 20));
        QTest::keyClick(endBox(&window), Qt::Key_Down);
        QCOMPARE(endBox(&window)->date(), QDate(2024, 5, 19));
        QCOMPARE(refreshes.count(), 1);

        // A click in the open calendar selects the day, then chooses it and closes the calendar.
        QCalendarWidget* calendar = startBox(&window)->calendarWidget();
        // The calendar lives in a popup of its own, so that window is shown, not the calendar
        // widget alone.
        calendar->window()->show();
        // Moving the selection with a key is not yet a choice: no message and no refresh comes
        // from it, as the counts below show.
        QTest::keyClick(calendar, Qt::Key_Right);
        // Qt changes the selection first and then emits clicked(), so the two steps are made in
        // that order. 25 May is later than the end date, now 19 May, and is refused.
        calendar->setSelectedDate(QDate(2024, 5, 25));
        emit calendar->clicked(QDate(2024, 5, 25));
        QVERIFY(!calendar->isVisible());
        QCOMPARE(world.messages->texts(), QStringList({"终止日期不能大于当前日期", "起始日期不能大于终止日期"}));
        QCOMPARE(startBox(&window)->date(), QDate(2024, 5, 1));
        QCOMPARE(refreshes.count(), 1);

        // The refused pick closed the calendar as well, so it has to be opened again.
        calendar->window()->show();
        calendar->setSelectedDate(QDate(2024, 5, 10));
        emit calendar->clicked(QDate(2024, 5, 10));
        QCOMPARE(startBox(&window)->date(), QDate(2024, 5, 10));
        QCOMPARE(world.messages->shown.size(), 2);
        // The two refreshes are the step down to 19 May and this accepted pick; the two refusals
        // added none.
        QCOMPARE(refreshes.count(), 2);
    }

    void aRefusedStartGoesBackTheDaysCountedAtOpening()
    {
        TestWorld world;
        // Opening on 31 January fixes daysSinceMonthStart at 30 and the end date at 31 January.
        setToday(world, QDate(2024, 1, 31));
        ComprehensiveReportWindow window;
        setToday(world, QDate(2024, 2, 1));
        enterDate(startBox(&window), QDate(2024, 2, 1));
        QCOMPARE(world.messages->texts(), QStringList{"起始日期不能大于终止日期"});
        // The days counted at opening are taken from the present day: 1 February - 30 days = 2
        // January. The result is the first of the month only while the window stays open within
        // one day.
        QCOMPARE(startBox(&window)->date(), QDate(2024, 1, 2));
    }

    void aReplacedStartCanInvertThePeriod()
    {
        TestWorld world;
        setToday(world, QDate(2024, 5, 10));
        // The codes are month and day, so the lists below show directly which payments were found.
        for (const QDate& day : {QDate(2024, 4, 15), QDate(2024, 4, 20), QDate(2024, 5, 1), QDate(2024, 5, 2)})
            addPayment(day.toString("MMdd"), day, "甲", "1", "");
        ComprehensiveReportWindow window;
        chooseMode(&window, "显示全部");
        // The start is moved back first: an end of 15 April would be refused while the start is
        // still 1 May.
        enterDate(startBox(&window), QDate(2024, 4, 1));
        enterDate(endBox(&window), QDate(2024, 4, 15));
        QCOMPARE(ui::gridColumn(grid(&window, 5), 0), QStringList{"0415"});
        enterDate(startBox(&window), QDate(2024, 4, 20));
        QCOMPARE(world.messages->texts(), QStringList{"起始日期不能大于终止日期"});
        // The refused start goes back to 10 May - 9 days = 1 May, which lies after the end date of
        // 15 April. The replacement is not checked against the end.
        QCOMPARE(startBox(&window)->date(), QDate(2024, 5, 1));
        // A refusal does not refresh, so the list still shows the earlier period while the box
        // already shows the new start.
        QCOMPARE(ui::gridColumn(grid(&window, 5), 0), QStringList{"0415"});
        chooseMode(&window, "显示全部");
        // The next refresh uses the inverted period as it stands. It lists the payment of the
        // start day, gives no message, and counts 15 April - 1 May = -16 days.
        QCOMPARE(ui::gridColumn(grid(&window, 5), 0), QStringList{"0501"});
        QCOMPARE(reportDayCount, -16);
        QCOMPARE(world.messages->shown.size(), 1);
    }

    void aDateChangeBeforeAModeListsNothing()
    {
        WorkedExampleWorld world;
        ComprehensiveReportWindow window;
        RefreshCount refreshes(&window);
        // The date itself is accepted and stays in the box; with no mode chosen there is just
        // nothing to list yet.
        enterDate(startBox(&window), QDate(2024, 2, 1));
        QCOMPARE(refreshes.count(), 0);
        QCOMPARE(grid(&window, 1)->rowCount(), 1);
        QVERIFY(!filterBox(&window)->isReadOnly() && isWhite(filterBox(&window)));

        // In a filter mode without text an accepted date lists the new period whole.
        chooseMode(&window, "查找商品");
        // From 1 February on, the purchase of 29 February is listed too: four purchases and the
        // captions. With the start back on 1 March it drops out.
        QCOMPARE(grid(&window, 1)->rowCount(), 5);
        enterDate(startBox(&window), exampleFirstDay);
        QCOMPARE(grid(&window, 1)->rowCount(), 4);
    }
};

// The window and its controls are widgets, so this test needs a full QApplication.
QTEST_MAIN(ReportWindowTest)
#include "test_report_window.moc"
