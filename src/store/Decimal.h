#pragma once
#include <QString>
#include <QtGlobal>
#include <compare>
#include <memory>

// An amount computed exactly in decimal. Most amounts are a 64-bit count of units of their last
// decimal place; one that does not fit is kept as its decimal digits.
class Decimal {
public:
    Decimal() = default;
    // units × 10^-scale: Decimal(5) is 5, Decimal(1, 2) is 0.01.
    explicit Decimal(qint64 units, int scale = 0) : units(units), scale(scale) {}
    // The amount a text holds: a plain decimal ("12", "-3.5", " .5 ") exactly, any other text at
    // toAmount's value.
    static Decimal of(const QString& text);

    Decimal operator-() const;
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, qint64 whole) { return a * Decimal(whole); }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

    // At most 15 significant digits, rounded half away from zero only when the amount has more;
    // no trailing zeros, no point for a whole number, "0" for zero; an exponent ("1e+15") only
    // from 1e15 up.
    friend QString amountText(const Decimal& value);
    // Every digit, as amountText writes them but unrounded: where an amount must add up exactly.
    // Out of range, amountText's text.
    friend QString exactAmountText(const Decimal& value);
    // Whether the written text stays below 1e15 in magnitude, so that it reads back.
    friend bool isAmountInRange(const Decimal& value);

private:
    struct Digits;
    static Decimal ofDigits(Digits digits);
    Digits digitsOf() const;
    // As amountText writes it; scale may then fall below 0: "12" at -3 is 12000.
    static Digits writtenForm(Digits digits);
    static Digits withoutTrailingZeros(Digits digits);
    static QString textOf(const Digits& written);
    bool isWide() const { return wide != nullptr; }

    qint64 units = 0;  // the value is units × 10^-scale unless wide holds it
    int scale = 0;     // digits after the point, 0 or more
    std::shared_ptr<const Digits> wide;
};

QString amountText(const Decimal& value);
QString exactAmountText(const Decimal& value);
bool isAmountInRange(const Decimal& value);

// The number a text reads as (surrounding blanks allowed, any form QString::toDouble takes); 0 for
// an empty, non-numeric or non-finite text. Where a text is no plain decimal, this is its amount.
double toAmount(const QString& text);
