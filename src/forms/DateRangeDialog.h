#pragma once
#include <QDialog>
#include <QStringList>

class QDateTimeEdit;
class QPushButton;

// The number of days after the start day that the last "确定" listed.
extern int filterDayCount;

// "筛选日期": a range of days for the list of a document window of its order (DateRangeTarget):
// the one that opened it, else the first loaded of them. It opens on the month up to now; the
// checks keep start <= end <= now, each refusal with one message, and the values the checks write
// back start no check of their own. "确定" lists every day from the start date to the end date,
// the latest day first, and writes the range's text into the window's filter box.
class DateRangeDialog : public QDialog {
    Q_OBJECT
public:
    explicit DateRangeDialog(QWidget* parent = nullptr);
    ~DateRangeDialog() override;

    static const QStringList dateRangeOpenerOrder;

    QDateTimeEdit* startBox() const { return start; }
    QDateTimeEdit* endBox() const { return end; }

public slots:
    void checkEndDate();
    void checkStartDate();
    void applyDateRange();
    void closeDateRangeDialog();

private:
    void initDateRangeDialog();
    // A value the dialog writes itself, which starts no check.
    void writeDate(QDateTimeEdit* box, const QDateTime& value);

    QDateTimeEdit* start;
    QDateTimeEdit* end;
    QPushButton* confirm;
    QPushButton* quit;
};

// Opens the dialog modal; the lists' "日期查找" calls it.
void openDateRangeDialog(QWidget* parent);
