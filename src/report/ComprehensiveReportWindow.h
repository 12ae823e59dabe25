#pragma once
#include "platform/WorkingWindow.h"
#include "report/ReportFigures.h"

#include <array>
#include <optional>

class BoxOverList;
class Grid;
class PeriodDateBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

// The window's globals: the days from its start to its end date and the last day listed, the
// filter text's length in GBK bytes, the day of the month less one when it opened (a refused
// start date goes back that many days from today) and the summary's gross profit total.
extern int reportDayCount;
extern double reportDay;
extern int reportFilterLength;
extern int daysSinceMonthStart;
extern QString grossProfitTotalText;

// The comprehensive report: over a period and an optional filter, every purchase, sale, return
// to a supplier, customer return, payment and receipt on six tabs with their totals, and one
// summary row per goods item with the quantities moved and the gross profit on the seventh, with
// the rebates, discounts and net profit. It writes no table; a refresh fills all seven tabs at
// once. A typed filter text that holds the text of the rows listed, in the same mode and period,
// narrows them while the store has not changed; every other refresh reads the store afresh.
class ComprehensiveReportWindow : public WorkingWindow {
    Q_OBJECT
public:
    ComprehensiveReportWindow();

public slots:
    void refreshReport();
    void onReportFilterModeChosen();
    void onReportFilterTextChanged();
    void onReportStartDateChanged();
    void onReportEndDateChanged();
    void onReportTabChanged(int tab);
    void onReportTabClicked();
    void printReportTab();
    void closeReportWindow();

protected:
    void placeControls(int width, int height) override;

private:
    // Narrowing: a change of the filter text, which may narrow the rows listed.
    enum class Refresh { Narrowing, Reading };
    // What the grids list: the query of the refresh that listed them, the store's version when
    // it read, and the goods rows it read.
    struct Listed {
        ReportQuery query;
        quint64 storeVersion = 0;
        ReportRows goods;
    };

    void refresh(Refresh kind);
    void showFigures(Refresh kind);
    ReportFigures figuresOf(Refresh kind, const ReportQuery& query);
    void buildToolbar();
    void buildPeriodAndFilter();
    void buildPages();
    void initReportWindow();
    void placePages();

    QWidget* canvas;
    QToolButton* printButton = nullptr;
    QToolButton* returnButton = nullptr;
    QFrame* separator = nullptr;
    QGroupBox* dateGroup = nullptr;
    PeriodDateBox* startBox = nullptr;
    PeriodDateBox* endBox = nullptr;
    QGroupBox* filterGroup = nullptr;
    BoxOverList* modeChoice = nullptr;
    QLineEdit* filterBox = nullptr;
    QTabWidget* tabs = nullptr;
    std::array<QGroupBox*, reportGridCount> groups{};
    std::array<Grid*, reportGridCount> grids{};
    std::array<QLabel*, reportBoxCount> totalLabels{};
    std::array<QLineEdit*, reportBoxCount> totalBoxes{};
    ReportTables tables;
    std::optional<Listed> listed;
    bool refreshing = false;
    std::optional<Refresh> refreshAgain;
};
