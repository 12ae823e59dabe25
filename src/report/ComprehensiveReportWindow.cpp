/*
 * Shows seven report tabs, six detail lists and a summary, for one period and one filter. Each
 * change of date, filter mode or filter text leads to refresh, which lets one run finish before
 * the next begins. A run takes the inputs as a query, gets the figures by reading the store or by
 * narrowing the rows already listed, and then fills all grids and total boxes, whichever tab is in
 * front. The controls are placed by hand, and the page contents are placed again whenever the tab
 * control has laid itself out.
 */
#include "report/ComprehensiveReportWindow.h"

#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Grid.h"
#include "platform/ImageButton.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "report/PeriodDateBox.h"
#include "store/Dates.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

int reportDayCount = 0;
double reportDay = 0;
int reportFilterLength = 0;
// Counted once when the window opens, and used again to reset a refused start date.
int daysSinceMonthStart = 0;
QString grossProfitTotalText;

namespace {

const QString caption = QStringLiteral("综合明细");

// One tab: its caption, its group's caption, the captions of its totals and its filter choices.
struct Page {
    QString tab;
    QString groupCaption;
    QStringList totals;
    QStringList choices;
};

// The index is that of the tab, its group and its grid. The totals of all pages form one running
// sequence that the box arrays follow: the first six pages take boxes 0 to 11, the summary 12 to
// 14. Reordering pages or totals here shifts which figure lands in which box.
const std::array<Page, reportGridCount>& pages()
{
    using namespace reportModeText;
    static const std::array<Page, reportGridCount> all = {{
        {"进货报表", "进货详情列表", {"商品总数量：", "应付款总额："}, {showAll, byGoods, bySupplier}},
        {"销售报表", "销售详情列表", {"商品总数量：", "应收款总额："}, {showAll, byGoods, byCustomer}},
        {"供货商退货报表", "供货商退货详情列表", {"商品总数量：", "应退款总额："}, {showAll, byGoods, bySupplier}},
        {"客户退货报表", "客户退货详情列表", {"商品总数量：", "应退款总额："}, {showAll, byGoods, byCustomer}},
        {"付款报表", "付款详情列表", {"实付款总额：", "回扣总额："}, {showAll, bySupplier}},
        {"收款报表", "收款详情列表", {"实收款总额：", "折扣总额："}, {showAll, byCustomer}},
        {"综合报表", "综合详情列表", {"回扣总额：", "折扣总额：", "净利润："}, {showAll, byGoods}},
    }};
    return all;
}

// The tab control; it has its pages' contents placed again whenever it has laid its pages out.
class ReportTabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;
    // Empty until buildPages has created every box that placePages touches, hence the test before
    // each call.
    std::function<void()> pagesLaidOut;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The base class goes first, because placePages measures where the first page lies after
        // the layout.
        QTabWidget::resizeEvent(event);
        if (pagesLaidOut)
            pagesLaidOut();
    }
    void showEvent(QShowEvent* event) override
    {
        QTabWidget::showEvent(event);
        if (pagesLaidOut)
            pagesLaidOut();
    }
};

// The report's image buttons fit its narrow toolbar: the caption beside a small picture.
QToolButton* toolbarButton(const QString& name, const QString& caption, QStyle::StandardPixmap picture,
                           QWidget* parent)
{
    QToolButton* button = imageButton(name, caption, picture, parent);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIconSize({12, 12});
    button->setFixedSize(48, 24);
    return button;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* shown = named(new QLabel(text, parent), name, text);
    shown->setGeometry(geometry);
    return shown;
}

// Tables are read with the window painted and input held back until the refresh is done.
void repaintBetweenTables() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

} // namespace

ComprehensiveReportWindow::ComprehensiveReportWindow()
    : WorkingWindow(windowName::report, caption), canvas(new QWidget)
{
    body()->addWidget(canvas, 1);
    buildToolbar();
    buildPeriodAndFilter();
    buildPages();
    // Comes last, as it fills the filter choices, date boxes and grids that the three builders
    // create.
    initReportWindow();
}

void ComprehensiveReportWindow::buildToolbar()
{
    printButton = toolbarButton(QStringLiteral("超级按钮4"), QStringLiteral("打印"), QStyle::SP_ComputerIcon, canvas);
    printButton->move(8, 0);
    returnButton = toolbarButton(QStringLiteral("超级按钮5"), QStringLiteral("返回"), QStyle::SP_ArrowBack, canvas);
    // Directly beside the first button: 8 from the left plus its width of 48.
    returnButton->move(56, 0);
    separator = named(new QFrame(canvas), QStringLiteral("分隔条1"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(0, 24, 744, 4);
    connect(printButton, &QToolButton::clicked, this, &ComprehensiveReportWindow::printReportTab);
    connect(returnButton, &QToolButton::clicked, this, &ComprehensiveReportWindow::closeReportWindow);
}

void ComprehensiveReportWindow::buildPeriodAndFilter()
{
    dateGroup = named(new QGroupBox(QStringLiteral("筛选日期"), canvas), QStringLiteral("分组框9"));
    dateGroup->setGeometry(8, 40, 424, 56);
    label(QStringLiteral("标签2"), QStringLiteral("起始日期："), dateGroup, {8, 16, 64, 24});
    startBox = named(new PeriodDateBox(dateGroup), QStringLiteral("日期框1"), QStringLiteral("起始日期："));
    startBox->setGeometry(72, 16, 136, 24);
    label(QStringLiteral("标签4"), QStringLiteral("终止日期："), dateGroup, {216, 16, 64, 24});
    endBox = named(new PeriodDateBox(dateGroup), QStringLiteral("日期框2"), QStringLiteral("终止日期："));
    endBox->setGeometry(280, 16, 136, 24);

    filterGroup = named(new QGroupBox(QStringLiteral("筛选条件"), canvas), QStringLiteral("分组框1"));
    // Only the size is set here; placeControls moves the group beside the date group.
    filterGroup->resize(392, 56);
    label(QStringLiteral("标签3"), QStringLiteral("筛选条件："), filterGroup, {16, 16, 64, 24});
    modeChoice = new BoxOverList(QStringLiteral("编辑框3"), QStringLiteral("组合框1"), QStringLiteral("筛选条件："),
                                 filterGroup);
    modeChoice->setGeometry(80, 16, 100, 24);
    setBoxReadOnly(modeChoice->box(), true);
    label(QStringLiteral("标签1"), QStringLiteral("筛选内容："), filterGroup, {184, 16, 64, 24});
    filterBox = named(new QLineEdit(filterGroup), QStringLiteral("编辑框1"), QStringLiteral("筛选内容："));
    filterBox->setGeometry(248, 16, 136, 24);
    setBoxReadOnly(filterBox, false);

    connect(startBox, &PeriodDateBox::dateEdited, this, &ComprehensiveReportWindow::onReportStartDateChanged);
    connect(endBox, &PeriodDateBox::dateEdited, this, &ComprehensiveReportWindow::onReportEndDateChanged);
    connect(modeChoice, &BoxOverList::chosen, this, &ComprehensiveReportWindow::onReportFilterModeChosen);
    connect(filterBox, &QLineEdit::textChanged, this, &ComprehensiveReportWindow::onReportFilterTextChanged);
}

void ComprehensiveReportWindow::buildPages()
{
    auto* tabControl = named(new ReportTabs(canvas), QStringLiteral("选择夹1"));
    tabs = tabControl;
    tabs->setGeometry(8, 104, 656, 360);
    // Runs on across the pages and is not reset for each, so it indexes labels and boxes of all
    // tabs.
    int box = 0;
    for (int page = 0; page < reportGridCount; ++page) {
        const Page& spec = pages()[page];
        auto* area = new QWidget;
        tabs->addTab(area, spec.tab);
        // Names run from 分组框2 to 分组框8, because the filter group has 1 and the date group has 9.
        groups[page] = named(new QGroupBox(spec.groupCaption, area), QStringLiteral("分组框%1").arg(page + 2));
        grids[page] = named(new Grid(groups[page]), QStringLiteral("高级表格%1").arg(page + 1), spec.groupCaption);
        for (const QString& total : spec.totals) {
            totalLabels[box] = named(new QLabel(total, area), QStringLiteral("标签%1").arg(box + 5), total);
            // The box names skip 编辑框3, which belongs to the filter mode: box 0 is 编辑框2, box 1 is
            // 编辑框4 and box 14 is 编辑框17.
            totalBoxes[box] = named(new QLineEdit(area), QStringLiteral("编辑框%1").arg(box == 0 ? 2 : box + 3), total);
            setBoxReadOnly(totalBoxes[box], true);
            ++box;
        }
    }
    placePages();
    // Hooked up after all pages exist; from here on each resize or show of the tab control places
    // them again.
    tabControl->pagesLaidOut = [this] { placePages(); };
    // Connected after the tabs are added, since adding the first one already changes the current
    // index; initReportWindow sets that tab's choices itself.
    connect(tabs, &QTabWidget::currentChanged, this, &ComprehensiveReportWindow::onReportTabChanged);
    connect(tabs, &QTabWidget::tabBarClicked, this, &ComprehensiveReportWindow::onReportTabClicked);
}

void ComprehensiveReportWindow::initReportWindow()
{
    setOpeningFocus(filterBox);
    modeChoice->setItems(pages()[0].choices);
    setWindowTitle(caption);
    // The clock is read once, so that the day and the month it counts back in agree.
    const QDate today = services::clock().now().date();
    // On the 17th this is 16, and 16 days back from today is the 1st.
    daysSinceMonthStart = today.day() - 1;
    startBox->setDateQuietly(today.addDays(-daysSinceMonthStart));
    endBox->setDateQuietly(today);
    for (int list = 0; list < reportDetailCount; ++list)
        grids[list]->setCaptions(reportLists()[list].captions());
    // The summary has its own captions and is not among the detail lists that the loop above
    // covers.
    grids[summaryGrid]->setCaptions(reportSummaryCaptions());
    for (Grid* grid : grids) {
        grid->setAlternatingRowColors(true);
        grid->horizontalHeader()->setHighlightSections(false);
    }
}

// Tabs

void ComprehensiveReportWindow::onReportTabChanged(int tab)
{
    // Qt reports -1 when no tab is current, which must not index pages(). Only the choices are
    // swapped here; the grids of the other tabs were already filled by the last refresh.
    if (tab >= 0 && tab < reportGridCount)
        modeChoice->setItems(pages()[tab].choices);
}

// tabBarClicked also comes for the tab already in front, so the focus returns to the filter even
// when the tab does not change.
void ComprehensiveReportWindow::onReportTabClicked() { filterBox->setFocus(); }

void ComprehensiveReportWindow::printReportTab()
{
    // The clamp turns a current index of -1 into 0, so that a grid is found in any case.
    grids.at(std::clamp(tabs->currentIndex(), 0, reportGridCount - 1))->print(caption);
}

void ComprehensiveReportWindow::closeReportWindow() { returnToMain(); }

// Refresh

void ComprehensiveReportWindow::onReportFilterModeChosen() { refreshReport(); }

void ComprehensiveReportWindow::onReportFilterTextChanged()
{
    const ReportMode mode = reportModeOf(modeChoice->text());
    // Also stops the signal that showFigures causes when it clears the box in show-all mode; that
    // would otherwise ask for another refresh.
    if (mode != ReportMode::None && mode != ReportMode::ShowAll)
        refresh(Refresh::Narrowing);
}

void ComprehensiveReportWindow::refreshReport() { refresh(Refresh::Reading); }

// A refresh asked for while one runs (by an event handled between its tables) follows it; it
// reads unless every refresh asked for meanwhile was a narrowing one.
void ComprehensiveReportWindow::refresh(Refresh kind)
{
    if (refreshing) {
        // The stronger request wins, with Reading ranking above Narrowing. If a narrowing and then
        // a reading arrive during a run, they merge into a single reading afterwards.
        refreshAgain = std::max(refreshAgain.value_or(kind), kind);
        return;
    }
    refreshing = true;
    // The exchange empties refreshAgain before the next run starts, so a request made during that
    // run is kept for yet another one.
    for (std::optional<Refresh> next = kind; next; next = std::exchange(refreshAgain, std::nullopt))
        showFigures(*next);
    refreshing = false;
}

void ComprehensiveReportWindow::showFigures(Refresh kind)
{
    const ReportMode mode = reportModeOf(modeChoice->text());
    // Set before the early return below, so that the box can be typed into when no mode is
    // recognised; the lists then stay as they were.
    setBoxReadOnly(filterBox, mode == ReportMode::ShowAll);
    if (mode == ReportMode::ShowAll)
        filterBox->clear();
    if (mode == ReportMode::None)
        return;
    // A snapshot of the inputs: events handled while the tables are read may change the boxes, and
    // the rows must be remembered with the query they were made for.
    const ReportQuery query{mode, dayNumber(startBox->date()), dayNumber(endBox->date()), filterBox->text()};
    if (mode != ReportMode::ShowAll)
        reportFilterLength = gbkByteLength(query.filterText);

    // Taken before the figures are made. If the store changes during the reading, the rows are
    // remembered under the older version, and the next narrowing falls back to a reading.
    const quint64 storeVersion = tables.storeVersion();
    ReportFigures figures = figuresOf(kind, query);
    // Replaced only now, because figuresOf may still need the previous listing to narrow from.
    listed = Listed{query, storeVersion, std::move(figures.goods)};
    reportDayCount = figures.days.dayCount;
    reportDay = figures.days.lastDay;
    grossProfitTotalText = figures.grossProfitTotal;
    for (int grid = 0; grid < reportGridCount; ++grid)
        grids[grid]->setRows(std::move(figures.grids[grid]));
    for (int box = 0; box < reportBoxCount; ++box)
        totalBoxes[box]->setText(figures.boxes[box]);
}

// Narrowed from the rows listed where the filter text allows it, else read from the store.
ReportFigures ComprehensiveReportWindow::figuresOf(Refresh kind, const ReportQuery& query)
{
    // Rows can be reused only if there is a listing, the store has not changed since, and
    // narrowsTo accepts the step from the old query to the new one. The test of listed has to
    // precede its use.
    if (kind == Refresh::Narrowing && listed && listed->storeVersion == tables.storeVersion()
        && narrowsTo(listed->query, query)) {
        ReportGrids rows;
        // The rows go from the grids through narrowReportFigures and return to them by setRows in
        // showFigures.
        for (int grid = 0; grid < reportGridCount; ++grid)
            rows[grid] = grids[grid]->takeRows();
        return narrowReportFigures(std::move(rows), listed->goods, query);
    }
    // The old lists go first, so that the new ones take their memory.
    listed.reset();
    // Rows and listing are dropped together, so no later narrowing can start from emptied grids.
    for (Grid* grid : grids)
        grid->deleteDataRows();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The callback handles events between tables, and these can lead back into refresh; its
    // refreshing flag then queues the request instead of starting a second reading.
    ReportFigures figures = readReportFigures(tables, query, repaintBetweenTables);
    // Qt stacks override cursors, so each one set needs its own restore.
    QApplication::restoreOverrideCursor();
    return figures;
}

// Period

void ComprehensiveReportWindow::onReportEndDateChanged()
{
    const QDate end = endBox->date();
    QString refusal;
    // The order decides the message: an end before the start is reported first. An end equal to
    // the start passes as a period of one day.
    if (end < startBox->date())
        refusal = QStringLiteral("终止日期不能小于起始日期");
    else if (end > services::clock().now().date())  // the end day is later than now only after today
        refusal = QStringLiteral("终止日期不能大于当前日期");
    if (refusal.isEmpty()) {
        refreshReport();
        return;
    }
    services::inform(this, refusal);
    // A refused end day becomes today, not the day that stood there before, and this path asks for
    // no refresh.
    endBox->setDateQuietly(services::clock().now().date());
}

void ComprehensiveReportWindow::onReportStartDateChanged()
{
    // No check against today is made here, since the end day is the bound and has its own check.
    if (startBox->date() <= endBox->date()) {
        refreshReport();
        return;
    }
    services::inform(this, QStringLiteral("起始日期不能大于终止日期"));
    startBox->setDateQuietly(services::clock().now().date().addDays(-daysSinceMonthStart));
}

// Layout

void ComprehensiveReportWindow::placeControls(int w, int h)
{
    // With the date group 424 wide, the filter group starts at 434.
    filterGroup->move(dateGroup->width() + 10, dateGroup->y());
    separator->resize(w, separator->height());
    tabs->resize(w - 20, h - 160);
    // Called directly as well, because Qt holds back the resize event of a widget that is not
    // shown yet.
    placePages();
}

// Page contents are placed from the tab control's corner: a page starts below the tab strip, so
// its offset is taken off.
void ComprehensiveReportWindow::placePages()
{
    // The first page stands for all of them, as they share one area. If it starts at (1, 25), a
    // group meant for (8, 32) in the tab control goes to (7, 7) in its page.
    const QPoint offset = tabs->widget(0)->mapTo(tabs, QPoint(0, 0));
    const int tabWidth = tabs->width();
    const int tabHeight = tabs->height();
    const int gridWidth = tabWidth - 30;
    const int gridHeight = tabHeight - 90;
    for (int page = 0; page < reportGridCount; ++page) {
        // For a tab control of 656 by 360 the group is 641 by 290 and the grid in it 626 by 270.
        // The group ends at 322 and the totals row starts at 330, both counted from the control's
        // top.
        groups[page]->setGeometry(8 - offset.x(), 32 - offset.y(), tabWidth - 15, tabHeight - 70);
        grids[page]->setGeometry(8, 16, gridWidth, gridHeight);
    }
    // The totals row: labels 80 wide (the first tab's first one 88, from further left), boxes 96.
    const int totalsTop = gridHeight + 60 - offset.y();
    int box = 0;
    for (int page = 0; page < reportGridCount; ++page) {
        for (int total = 0; total < pages()[page].totals.size(); ++total, ++box) {
            const bool wideFirst = page == 0 && total == 0;
            // Each label ends where its box begins: 8 + 88 and 16 + 80 both give 96, and the
            // second total has its label from 208 to 288 and its box from 288.
            totalLabels[box]->setGeometry((wideFirst ? 8 : 16 + 192 * total) - offset.x(), totalsTop,
                                          wideFirst ? 88 : 80, 24);
            totalBoxes[box]->setGeometry(96 + 192 * total - offset.x(), totalsTop, 96, 24);
        }
    }
    for (int list = 0; list < reportDetailCount; ++list) {
        const int columns = grids[list]->columnCount();
        // A grid that has no columns skips this loop, which also avoids dividing by zero.
        for (int column = 0; column < columns; ++column)
            grids[list]->setColumnWidth(column, gridWidth / columns);
    }
    Grid* summary = grids[summaryGrid];
    // The summary's columns are not equal: at a grid width of 626 the first three get 44, 78 and
    // 62, and the remaining ones 39 each, rounded down.
    summary->setColumnWidth(0, gridWidth / 14);
    summary->setColumnWidth(1, gridWidth / 8);
    summary->setColumnWidth(2, gridWidth / 10);
    for (int column = 3; column < summaryColumnCount; ++column)
        summary->setColumnWidth(column, gridWidth / 16);
}
