/*
 * Lets the user pick two days and hands them to the window it serves. The constructor fills the
 * end box first, and the start box is then derived from it. A change by the user runs one of the
 * two checks, which shows a message and puts a valid value back through writeDate. Confirming
 * looks up the target window, has it list the days and closes the dialog; quitting leaves the
 * target's list as it was.
 */
#include "forms/DateRangeDialog.h"

#include "forms/PickerTargets.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "store/Dates.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// Outlives the dialog: quitting leaves the count of the last confirmed range in place.
int filterDayCount = 0;

const QStringList DateRangeDialog::dateRangeOpenerOrder = {
    windowName::purchase,       windowName::supplierReturn,  windowName::sales,
    windowName::customerReturn, windowName::supplierPayment, windowName::customerReceipt};

namespace {

// The box displays only the day, but a value set by the program keeps its time of day, and the
// checks compare both.
QDateTimeEdit* dateBox(const QString& name, const QString& caption, QWidget* parent)
{
    auto* box = named(new QDateTimeEdit(parent), name, caption);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setCalendarPopup(true);
    box->setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0)), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
    return box;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* pushButton = named(new QPushButton(caption, parent), name, caption);
    // Push buttons in a QDialog are auto-default, so without this Enter in a date box could press
    // one of them.
    pushButton->setAutoDefault(false);
    return pushButton;
}

// Read afresh at each call, so the upper limit moves on while the dialog stays open.
QDateTime now() { return services::clock().now(); }

} // namespace

DateRangeDialog::DateRangeDialog(QWidget* parent)
    : QDialog(parent),
      start(dateBox(QStringLiteral("日期框1"), QStringLiteral("开始日期："), this)),
      end(dateBox(QStringLiteral("日期框2"), QStringLiteral("终止日期："), this)),
      confirm(button(QStringLiteral("按钮1"), QStringLiteral("确定"), this)),
      quit(button(QStringLiteral("按钮2"), QStringLiteral("退出"), this))
{
    setObjectName(windowName::dateRange);
    setWindowTitle(QStringLiteral("筛选日期"));
    setModal(true);
    windowRegistry::add(this, windowName::dateRange);

    auto* group = named(new QGroupBox(QStringLiteral("日期选择"), this), QStringLiteral("分组框1"), QStringLiteral("日期选择"));
    auto* dates = new QFormLayout(group);
    dates->addRow(QStringLiteral("开始日期："), start);
    dates->addRow(QStringLiteral("终止日期："), end);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(quit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    // Has to come before initDateRangeDialog, which counts the start back from this value.
    writeDate(end, now());
    connect(end, &QDateTimeEdit::dateTimeChanged, this, &DateRangeDialog::checkEndDate);
    connect(start, &QDateTimeEdit::dateTimeChanged, this, &DateRangeDialog::checkStartDate);
    connect(confirm, &QPushButton::clicked, this, &DateRangeDialog::applyDateRange);
    connect(quit, &QPushButton::clicked, this, &DateRangeDialog::closeDateRangeDialog);
    initDateRangeDialog();
}

DateRangeDialog::~DateRangeDialog() { windowRegistry::remove(this); }

void DateRangeDialog::writeDate(QDateTimeEdit* box, const QDateTime& value)
{
    // Blocks the box's signals until the function returns. Without it a correction made by a check
    // would emit dateTimeChanged and run that check again inside itself.
    const QSignalBlocker quiet(box);
    box->setDateTime(value);
}

void DateRangeDialog::initDateRangeDialog()
{
    // 50 pixels from the top, across the middle of the window it opens over.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    // Centred by the size hint: over a window at x 100 and 1000 wide, a dialog 300 wide goes to
    // 100 + 350 = 450. With no parent the x position is kept.
    move(over ? over->x() + (over->width() - sizeHint().width()) / 2 : x(), 50);
    confirm->setFocus();
    // One calendar month back; a day the earlier month lacks becomes its last (31 March: 28 or 29 February).
    writeDate(start, end->dateTime().addMonths(-1));
}

void DateRangeDialog::checkEndDate()
{
    if (end->dateTime() < start->dateTime()) {
        services::inform(this, QStringLiteral("终止日期不能小于开始日期"));
        writeDate(end, now());
    }
    // Picking another day keeps the time of day: in a dialog opened at 14:30, tomorrow means
    // tomorrow 14:30 and is refused, while today still passes.
    if (end->dateTime() > now()) {
        services::inform(this, QStringLiteral("终止日期不能大于当前日期"));
        writeDate(end, now());
    }
}

void DateRangeDialog::checkStartDate()
{
    // The refused start is not restored but derived again: with the end on 20 May, a start of 25
    // May becomes 20 April.
    if (start->dateTime() > end->dateTime()) {
        services::inform(this, QStringLiteral("开始日期不能大于终止日期"));
        writeDate(start, end->dateTime().addMonths(-1));
    }
}

void DateRangeDialog::applyDateRange()
{
    auto* target = windowRegistry::servedWindowAs<DateRangeTarget>(parentWidget(), dateRangeOpenerOrder);
    // With no target loaded nothing is listed and the dialog stays open.
    if (!target)
        return;
    // Counted between the dates, so that the end day is listed whatever the two times of day.
    const double first = dayNumber(start->date());
    const double last = dayNumber(end->date());
    // From 1 to 5 March this is 4, and five days are listed; the same day twice gives 0 and lists
    // that one day.
    filterDayCount = int(last - first);
    target->listDateRange(first, first + filterDayCount);
    target->setDateRangeText(dateText(first) + QStringLiteral(" ") + dateText(last));
    accept();
}

void DateRangeDialog::closeDateRangeDialog() { reject(); }

void openDateRangeDialog(QWidget* parent)
{
    // Lives on the stack, so its destructor takes it out of the window registry when this call
    // ends.
    DateRangeDialog dialog(parent);
    services::openModal(&dialog);
}
