#pragma once
#include <QString>

// Amounts are decimal numbers kept as texts.
double toAmount(const QString& text);
QString amountText(double value);
// Whether a typed text is a plain decimal number ("12", "-3.5", ".5").
bool isAmountText(const QString& text);
