#pragma once
#include "store/Decimal.h"

#include <QString>

// Amounts are decimal numbers kept as texts, computed as Decimal and written by amountText.
// Whether a typed text is a plain decimal number ("12", "-3.5", ".5").
bool isAmountText(const QString& text);

// Whether a text holds an amount in range (isAmountInRange). An empty or non-numeric text holds
// 0; a number too large for a double ("1e400") is out of range.
bool isAmountTextInRange(const QString& text);

// What keeps a typed text from being an amount, as the end of a message after the amount's name:
// "必须是数字" for a text that is no decimal number, "超出范围" for one too large to keep,
// "不能为负数" for one below 0 unless mayBeNegative; empty for an empty text or a good amount.
QString amountTextFault(const QString& text, bool mayBeNegative);
