/*
 * Several Qt signals can announce one date change, so the moments that may count all lead to
 * tellIfChanged, which compares the box with told, the date last reported. Three flags, each
 * raised only around a base class call, let the dateChanged handler tell a step from typing and
 * from the program's own write.
 */
#include "report/PeriodDateBox.h"

#include <QCalendarWidget>
#include <QKeyEvent>

PeriodDateBox::PeriodDateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    setCalendarPopup(true);
    // A click in the calendar sets the date twice, once as it is selected and once as it is
    // chosen; browsing sets it on every move.
    calendarWidget()->window()->installEventFilter(this);
    told = date();
    connect(this, &QDateEdit::dateChanged, this, [this] {
        // An arrow key reaches stepBy from within keyPressEvent, leaving both flags set; testing
        // stepping first reports it at once.
        if (!quiet && (stepping || (!typing && !calendarWidget()->isVisible())))
            tellIfChanged();
    });
    connect(this, &QDateEdit::editingFinished, this, &PeriodDateBox::tellIfChanged);
}

void PeriodDateBox::setDateQuietly(const QDate& date)
{
    quiet = true;
    setDate(date);
    quiet = false;
    told = this->date();
}

bool PeriodDateBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched == calendarWidget()->window())
        tellIfChanged();
    return QDateEdit::eventFilter(watched, event);
}

void PeriodDateBox::keyPressEvent(QKeyEvent* event)
{
    typing = true;
    QDateEdit::keyPressEvent(event);
    typing = false;
}

void PeriodDateBox::stepBy(int steps)
{
    stepping = true;
    QDateEdit::stepBy(steps);
    stepping = false;
}

void PeriodDateBox::tellIfChanged()
{
    if (date() == told)
        return;
    // Updated before the emit, so a slot that causes another check finds nothing new.
    told = date();
    emit dateEdited();
}
