#include "store/Dates.h"

#include <cmath>

namespace {
const QDate epoch(1899, 12, 30);
constexpr double firstDay = -657434.0;
constexpr double lastDay = 2958465.0;
constexpr qint64 msPerDay = 86400000;

// Milliseconds of the time of day, rounded to the nearest second.
qint64 timeOfDayMs(double dateTime)
{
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
    return day < 0 ? day - fraction : day + fraction;
}

QString dateText(double dateTime)
{
    const QDateTime value = dateTimeOfValue(dateTime);
    if (value.time() == QTime(0, 0))
        return value.date().toString(QStringLiteral("yyyy-MM-dd"));
    return value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool isValidDateValue(double dateTime)
{
    return std::isfinite(dateTime) && datePart(dateTime) >= firstDay && datePart(dateTime) <= lastDay;
}
