#pragma once
#include <QString>

// Amounts are decimal numbers kept as texts.
double toAmount(const QString& text);
QString amountText(double value);
// Whether a typed text is a plain decimal number ("12", "-3.5", ".5").
bool isAmountText(const QString& text);

// An amount that is not finite, or whose magnitude is 1e15 or more once rounded to the 15
// significant digits that amountText writes, is out of range: its text would not read back.
bool isAmountInRange(double value);
// Whether a text holds an amount in range. An empty or non-numeric text holds 0; a decimal
// number too large to be read (400 digits) is out of range.
bool isAmountTextInRange(const QString& text);

// What keeps a typed text from being an amount, as the end of a message after the amount's name:
// "必须是数字" for a text that is no decimal number, "超出范围" for one too large to keep,
// "不能为负数" for one below 0 unless mayBeNegative; empty for an empty text or a good amount.
QString amountTextFault(const QString& text, bool mayBeNegative);
