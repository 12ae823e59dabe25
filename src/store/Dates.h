#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

// Date-times are days from 1899-12-30, the fraction being the time of day; before that day
// the whole part counts backwards while the fraction still runs forward from midnight.
double datePart(double dateTime);
QString dateText(double dateTime);

double dayNumber(const QDate& date);
double dateTimeValue(const QDateTime& dateTime);
QDate dateOfValue(double dateTime);
QDateTime dateTimeOfValue(double dateTime);

// Valid from 0100-01-01 to 9999-12-31.
bool isValidDateValue(double dateTime);
