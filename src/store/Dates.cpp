/*
 * Converts between Qt dates or texts and numbers whose whole part counts days and whose fraction
 * is the time. Reading takes the seconds from timeOfDayMs and the day from dateOfValue. Both cast
 * to integers, so values must be finite and in range, which isValidDateValue tests.
 */
#include "store/Dates.h"

#include <cmath>
#include <cstdio>

namespace {
const QDate epoch(1899, 12, 30);
constexpr double firstDay = -657434.0;
constexpr double lastDay = 2958465.0;
constexpr qint64 msPerDay = 86400000;

// Milliseconds of the time of day, rounded to the nearest second.
qint64 timeOfDayMs(double dateTime)
{
    // The fraction counts forward from midnight even below zero, so -1.25 is 06:00 on 1899-12-29.
    // A fraction such as 0.999999 rounds to a full msPerDay, which callers wrap to 00:00.
    const double fraction = std::fabs(dateTime - std::trunc(dateTime));
    return std::llround(fraction * 86400.0) * 1000;
}
} // namespace

double datePart(double dateTime) { return std::trunc(dateTime); }

double dayNumber(const QDate& date) { return double(epoch.daysTo(date)); }

QDate dateOfValue(double dateTime)
{
    qint64 day = qint64(std::trunc(dateTime));
    if (timeOfDayMs(dateTime) >= msPerDay)
        day += dateTime < 0 ? -1 : 1;
    return epoch.addDays(day);
}

QDateTime dateTimeOfValue(double dateTime)
{
    const qint64 ms = timeOfDayMs(dateTime) % msPerDay;
    return QDateTime(dateOfValue(dateTime), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

double dateTimeValue(const QDateTime& dateTime)
{
    const double day = dayNumber(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / double(msPerDay);
    // Before day 0 the fraction is subtracted so that truncation gives the day back: 06:00 on day
    // -1 is -1.25, whereas adding would give -0.75 and day 0.
    return day < 0 ? day - fraction : day + fraction;
}

// Written by hand: lists show one date text per record, and a QDateTime with its time zone
// costs several times the read of the record.
QString dateText(double dateTime)
{
    const QDate date = dateOfValue(dateTime);
    const int seconds = int(timeOfDayMs(dateTime) % msPerDay / 1000);
    char text[24];
    const int length = seconds == 0
                           ? std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year(), date.month(), date.day())
                           : std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year(),
                                           date.month(), date.day(), seconds / 3600, seconds / 60 % 60, seconds % 60);
    return QString::fromLatin1(text, length);
}

bool isValidDateValue(double dateTime)
{
    // Comparing whole days lets every time on lastDay pass.
    return std::isfinite(dateTime) && datePart(dateTime) >= firstDay && datePart(dateTime) <= lastDay;
}
