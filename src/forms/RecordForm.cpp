/*
 * Keeps the widgets of one record's form in step with the mode of the window that holds it. Two
 * boxes carry the date: the hidden one is what date and setDate work on, while the read-only one
 * is filled once, at construction. The widget lists start empty, so showMode and clearEntries act
 * only on what was registered before the call.
 */
#include "forms/RecordForm.h"

#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "store/Dates.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>

RecordForm::RecordForm(const Description& description)
    : QGroupBox(description.caption),
      dateBox(named(new QDateTimeEdit(this), QStringLiteral("日期框1"), QStringLiteral("日期："))),
      dateTextBox(named(new QLineEdit(this), description.dateBoxName, QStringLiteral("日期："))),
      codeNumber(named(new QLabel(QStringLiteral("增加按钮专用"), this), QStringLiteral("标签10")))
{
    // Set before the first date is written, because the edit does not hold a value outside its
    // range.
    dateBox->setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0)),
                              QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    dateBox->hide();
    setBoxReadOnly(dateTextBox, true);
    codeNumber->hide();
    setDateNow();
    dateTextBox->setText(dateText(recordDate()));
    fitBoxToText(dateTextBox, dateTextBox->text());
}

double RecordForm::date() const { return dateTimeValue(dateBox->dateTime()); }

double RecordForm::recordDate() const { return datePart(date()); }

void RecordForm::setDate(double dateTime) { dateBox->setDateTime(dateTimeOfValue(dateTime)); }

void RecordForm::setDateNow() { setDate(dateTimeValue(services::clock().now())); }

void RecordForm::showMode(bool editing, bool modifying)
{
    for (QWidget* widget : std::as_const(editOnlyWidgets))
        widget->setVisible(editing);
    for (QWidget* list : std::as_const(editOnlyLists))
        list->setEnabled(editing);
    // Modifying passes true for both flags, so these widgets stay hidden then and appear only for
    // an addition (true, false).
    for (QWidget* widget : std::as_const(addOnlyWidgets))
        widget->setVisible(editing && !modifying);
}

void RecordForm::showCodeNumber(const QString& number) { codeNumber->setText(number); }

void RecordForm::clearEntries()
{
    for (QLineEdit* box : std::as_const(entryBoxes))
        box->clear();
}

void RecordForm::clearAfterDelete()
{
    if (code)
        code->clear();
    clearEntries();
    setDateNow();
}

void RecordForm::focusFirstEntry()
{
    if (firstEntry)
        firstEntry->setFocus();
}
