#include "report/PeriodDateBox.h"

#include <QKeyEvent>

PeriodDateBox::PeriodDateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
    setCalendarPopup(true);
    told = date();
    connect(this, &QDateEdit::dateChanged, this, [this] {
        if (!quiet && (stepping || !typing))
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
    told = date();
    emit dateEdited();
}
