/*
 * Converts between day numbers held as doubles and Qt dates and times, and writes them as text.
 * The time of day is rounded to whole seconds and can thus come out as a full day; dateOfValue
 * then changes the date, while the functions that also need the time take it modulo one day.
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
    // The sign is dropped so that the time runs forward before the epoch too: -1.25 gives 0.25,
    // which is 06:00.
    const double fraction = std::fabs(dateTime - std::trunc(dateTime));
    return std::llround(fraction * 86400.0) * 1000;
}
} // namespace

double datePart(double dateTime) { return std::trunc(dateTime); }

double dayNumber(const QDate& date) { return double(epoch.daysTo(date)); }

QDate dateOfValue(double dateTime)
{
    qint64 day = qint64(std::trunc(dateTime));
    // For 10.999999 the fraction rounds to 86400 seconds, so the date is that of day 11.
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
    // 1899-12-29 06:00 is day -1 with fraction 0.25 and becomes -1.25, which timeOfDayMs reads
    // back as 06:00.
    return day < 0 ? day - fraction : day + fraction;
}

// Written by hand: lists show one date text per record, and a QDateTime with its time zone
// costs several times the read of the record; so does snprintf, kept for years beyond four digits.
QString dateText(double dateTime)
{
    const QDate date = dateOfValue(dateTime);
    const int seconds = int(timeOfDayMs(dateTime) % msPerDay / 1000);
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999) {
        char text[40];
        const int length = seconds == 0
                               ? std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day)
                               : std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day,
                                               seconds / 3600, seconds / 60 % 60, seconds % 60);
        return QString::fromLatin1(text, length);
    }
    // Holds exactly a date and a time, with no terminator, so both returns below give the length.
    char16_t text[19];
    // Fills the places from the right, padding with zeros: put(5, 3, 2) writes "03" at 5 and 6.
    const auto put = [&text](int at, int value, int digits) {
        for (int i = at + digits - 1; i >= at; --i, value /= 10)
            text[i] = char16_t(u'0' + value % 10);
    };
    put(0, year, 4);
    text[4] = u'-';
    put(5, month, 2);
    text[7] = u'-';
    put(8, day, 2);
    if (seconds == 0)
        return QString(reinterpret_cast<const QChar*>(text), 10);
    text[10] = u' ';
    put(11, seconds / 3600, 2);
    text[13] = u':';
    put(14, seconds / 60 % 60, 2);
    text[16] = u':';
    put(17, seconds % 60, 2);
    return QString(reinterpret_cast<const QChar*>(text), 19);
}

bool isValidDateValue(double dateTime)
{
    // The whole part is compared, so a time on the last day, such as 2958465.75, is still valid.
    return std::isfinite(dateTime) && datePart(dateTime) >= firstDay && datePart(dateTime) <= lastDay;
}
