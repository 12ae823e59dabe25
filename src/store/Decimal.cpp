/*
 * Computes amounts exactly, as a 64-bit count of units while that fits and as a string of digits
 * otherwise. The operators try the 64-bit way first; when a step would overflow, they go through
 * digitsOf to the digit helpers, and ofDigits returns the result to the short form if 18 digits
 * hold it. Signs are kept apart, so the helpers work on magnitudes alone. Writing an amount passes
 * through its own trimmed form, whose scale may be negative, and textOf.
 */
#include "store/Decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// The wide form: sign, the magnitude's digits and the places after the point.
struct Decimal::Digits {
    bool negative = false;
    std::string digits;  // most significant first, no leading zero; empty for 0
    int scale = 0;       // below 0 only once written: "12" at scale -3 is 12000
};

namespace {

using DigitText = std::string;

// The index is the exponent. 10 to the 18th is the largest power of ten that fits qint64.
constexpr qint64 powersOfTen[] = {1,
                                  10,
                                  100,
                                  1000,
                                  10000,
                                  100000,
                                  1000000,
                                  10000000,
                                  100000000,
                                  1000000000,
                                  10000000000,
                                  100000000000,
                                  1000000000000,
                                  10000000000000,
                                  100000000000000,
                                  1000000000000000,
                                  10000000000000000,
                                  100000000000000000,
                                  1000000000000000000};
constexpr int fastDigits = 18;     // a unit count of 18 digits always fits 64 bits
constexpr int writtenDigits = 15;  // significant digits that amountText writes
constexpr qint64 writtenLimit = powersOfTen[writtenDigits];

// Unsigned subtraction also handles the smallest qint64, whose positive counterpart does not fit
// the signed type.
quint64 magnitude(qint64 units) { return units < 0 ? 0 - quint64(units) : quint64(units); }

// units brought from one scale to a larger one; false when they would not fit.
bool rescale(qint64& units, int from, int to)
{
    // The scale to must not be below from, or the index would be negative. A failed multiplication
    // still overwrites units, so callers pass copies.
    const int shift = to - from;
    return shift <= fastDigits && !__builtin_mul_overflow(units, powersOfTen[shift], &units);
}

// For zeros alone the search returns npos, which erases the whole text and leaves the empty form
// of 0.
void dropLeadingZeros(DigitText& digits) { digits.erase(0, digits.find_first_not_of('0')); }

int compareMagnitudes(const DigitText& a, const DigitText& b)
{
    // Neither text may have leading zeros; only then is the longer one larger and does text order
    // equal number order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

DigitText addMagnitudes(const DigitText& a, const DigitText& b)
{
    // One place more than the longer number takes the last carry: 99 + 1 fills "100".
    DigitText sum(std::max(a.size(), b.size()) + 1, '0');
    int carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const int x = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int digit = x + y + carry;
        sum[sum.size() - 1 - i] = char('0' + digit % 10);
        carry = digit / 10;
    }
    dropLeadingZeros(sum);
    return sum;
}

// a − b for a ≥ b.
DigitText subtractMagnitudes(const DigitText& a, const DigitText& b)
{
    DigitText difference = a;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int y = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        int digit = a[a.size() - 1 - i] - '0' - y - borrow;
        borrow = digit < 0;
        // A negative digit gets 10 back and the next place pays for it: in 12 − 5, 2 − 5 gives 7
        // and the 1 becomes 0. With a ≥ b no borrow is left at the end.
        difference[a.size() - 1 - i] = char('0' + digit + 10 * borrow);
    }
    dropLeadingZeros(difference);
    return difference;
}

DigitText multiplyMagnitudes(const DigitText& a, const DigitText& b)
{
    // Column i + j + 1 collects the products, and carries are settled afterwards. For 15 × 15 the
    // columns are 0, 1, 10, 25, then 0, 2, 2, 5, which is 225.
    std::vector<int> product(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;)
            product[i + j + 1] += (a[i] - '0') * (b[j] - '0');
    for (std::size_t k = product.size(); k-- > 1;) {
        product[k - 1] += product[k] / 10;
        product[k] %= 10;
    }
    DigitText digits;
    for (const int digit : product)
        digits += char('0' + digit);
    dropLeadingZeros(digits);
    return digits;
}

// The text of a double in full, as few digits as read back to it.
QString fixedText(double value)
{
    // The smallest double, 5e-324, takes 326 characters in this form, so 400 are enough.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    return QString::fromLatin1(text, written.ptr - text);
}

} // namespace

Decimal Decimal::of(const QString& text)
{
    const QChar* chars = text.constData();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && chars[begin].isSpace())
        ++begin;
    while (end > begin && chars[end - 1].isSpace())
        --end;
    if (begin == end)
        return {};
    const bool negative = chars[begin] == u'-';
    if (negative || chars[begin] == u'+')
        ++begin;
    quint64 units = 0;
    int significant = 0;
    int places = 0;
    bool point = false;
    bool digit = false;
    for (qsizetype i = begin; i < end; ++i) {
        const char16_t c = chars[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digit = true;
            // point counts as 1 once it has been seen, so only digits after it add to places.
            places += point;
            // Leading zeros are not significant: "-0.050" gives units 50, two significant digits
            // and three places. Beyond 18 digits units stops growing while the count goes on,
            // which sends the text to the wide form below.
            if ((significant > 0 || c != u'0') && ++significant <= fastDigits)
                units = units * 10 + (c - u'0');
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            // "1e3" comes here at its e and is read again as "1000". fixedText writes a finite
            // number with only a sign, digits and a point, so the second call does not return to
            // this branch.
            return of(fixedText(toAmount(text)));
        }
    }
    if (!digit)
        return {};  // "-", ".": toAmount reads no number
    if (significant <= fastDigits)
        return Decimal(negative ? -qint64(units) : qint64(units), places);
    // The loop above has let through only digits and one point, and begin is past the sign, so the
    // digits can be copied as they are.
    DigitText wide;
    for (qsizetype i = begin; i < end; ++i)
        if (chars[i] != u'.')
            wide += char(chars[i].unicode());
    return ofDigits({negative, wide, places});
}

Decimal Decimal::ofDigits(Decimal::Digits wide)
{
    dropLeadingZeros(wide.digits);
    // Zeros are dropped only behind the point, which keeps scale at 0 or more: "1200" at scale 1
    // becomes "120" at 0.
    while (wide.scale > 0 && !wide.digits.empty() && wide.digits.back() == '0') {
        wide.digits.pop_back();
        --wide.scale;
    }
    // Zero loses its sign and scale here, so a wide amount is never 0.
    if (wide.digits.empty())
        return {};
    if (int(wide.digits.size()) <= fastDigits) {
        const qint64 units = qint64(std::stoull(wide.digits));
        return Decimal(wide.negative ? -units : units, wide.scale);
    }
    Decimal decimal;
    // units and scale stay 0 beside the digits, so isWide must be asked before they are used.
    // Copies of the amount share the digits, which is why they are const.
    decimal.wide = std::make_shared<const Digits>(std::move(wide));
    return decimal;
}

Decimal::Digits Decimal::digitsOf() const
{
    if (isWide())
        return *wide;
    return {units < 0, units ? std::to_string(magnitude(units)) : DigitText(), scale};
}

Decimal Decimal::operator-() const
{
    // The smallest qint64 cannot be negated in 64 bits; its magnitude has 19 digits and goes to
    // the wide form.
    if (!isWide() && units != std::numeric_limits<qint64>::min())
        return Decimal(-units, scale);
    Digits negated = digitsOf();
    negated.negative = !negated.negative;
    return ofDigits(negated);
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    if (!a.isWide() && !b.isWide()) {
        // Both terms are brought to the larger scale: 1.5 + 0.25 becomes 150 + 25 = 175 at scale
        // 2.
        const int scale = std::max(a.scale, b.scale);
        qint64 x = a.units;
        qint64 y = b.units;
        qint64 sum = 0;
        if (rescale(x, a.scale, scale) && rescale(y, b.scale, scale) && !__builtin_add_overflow(x, y, &sum))
            return Decimal(sum, scale);
    }
    Decimal::Digits x = a.digitsOf();
    Decimal::Digits y = b.digitsOf();
    const int scale = std::max(x.scale, y.scale);
    for (Decimal::Digits* term : {&x, &y}) {
        // A 0 stays empty, since appended zeros would be leading zeros and mislead
        // compareMagnitudes.
        if (!term->digits.empty())
            term->digits.append(scale - term->scale, '0');
        term->scale = scale;
    }
    if (x.negative == y.negative)
        return Decimal::ofDigits({x.negative, addMagnitudes(x.digits, y.digits), scale});
    const int order = compareMagnitudes(x.digits, y.digits);
    if (order == 0)
        return {};
    // With unlike signs the smaller magnitude is taken from the larger, whose sign the result
    // keeps: 3 + -5 is -(5 − 3).
    const Decimal::Digits& larger = order > 0 ? x : y;
    const Decimal::Digits& smaller = order > 0 ? y : x;
    return Decimal::ofDigits({larger.negative, subtractMagnitudes(larger.digits, smaller.digits), scale});
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    // Scales add up: 1.25 × 0.2 is 125 × 2 = 250 at scale 3. The trailing zero stays until the
    // amount is written.
    qint64 product = 0;
    if (!a.isWide() && !b.isWide() && !__builtin_mul_overflow(a.units, b.units, &product))
        return Decimal(product, a.scale + b.scale);
    const Decimal::Digits x = a.digitsOf();
    const Decimal::Digits y = b.digitsOf();
    return Decimal::ofDigits({x.negative != y.negative, multiplyMagnitudes(x.digits, y.digits), x.scale + y.scale});
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // The sign of the difference decides, so 1.5 and 1.50 are equal although their units and
    // scales differ.
    const Decimal difference = a - b;
    if (difference.isWide())
        return difference.wide->negative ? std::strong_ordering::less : std::strong_ordering::greater;
    return difference.units <=> 0;
}

// 15 significant digits at most, rounded half away from zero, without trailing zeros.
Decimal::Digits Decimal::writtenForm(Digits wide)
{
    if (wide.digits.size() > std::size_t(writtenDigits)) {
        // The first dropped digit decides the rounding. "1234567890123456" at scale 2 ends in 6,
        // so it becomes "123456789012346" at scale 1.
        const bool up = wide.digits[writtenDigits] >= '5';
        wide.scale -= int(wide.digits.size()) - writtenDigits;
        wide.digits.resize(writtenDigits);
        int i = writtenDigits - 1;
        for (; up && i >= 0 && wide.digits[i] == '9'; --i)
            wide.digits[i] = '0';
        // When all the digits kept were 9 they are now 0, and a 1 goes in front. The extra place
        // is a trailing zero, removed below.
        if (up && i < 0)
            wide.digits.insert(0, 1, '1');
        else if (up)
            ++wide.digits[i];
    }
    return withoutTrailingZeros(std::move(wide));
}

Decimal::Digits Decimal::withoutTrailingZeros(Digits wide)
{
    // Unlike ofDigits this does not stop at the point, so the result is meant for writing and
    // measuring, not for keeping in a Decimal.
    while (!wide.digits.empty() && wide.digits.back() == '0') {
        wide.digits.pop_back();
        --wide.scale;
    }
    return wide;
}

// Digits without trailing zeros as a plain decimal, or with an exponent from 1e15 up.
QString Decimal::textOf(const Digits& written)
{
    if (written.digits.empty())
        return QStringLiteral("0");
    const std::string& digits = written.digits;
    // Counts the digits before the point; 0 or less means zeros follow the point. "5" at scale 3
    // gives -2 and is written "0.005", while "12" at scale -14 gives 16 and is written "1.2e+15".
    const int whole = int(written.digits.size()) - written.scale;
    std::string text = written.negative ? "-" : "";
    if (whole > writtenDigits) {
        text += digits.front();
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        text += "e+" + std::to_string(whole - 1);
    } else if (written.scale <= 0) {
        text += digits + std::string(-written.scale, '0');
    } else if (whole > 0) {
        text += digits.substr(0, whole) + '.' + digits.substr(whole);
    } else {
        text += "0." + std::string(-whole, '0') + digits;
    }
    return QString::fromLatin1(text);
}

QString amountText(const Decimal& value)
{
    // A whole number this small needs neither rounding nor a point, so the digit form is skipped.
    if (!value.isWide() && value.scale == 0 && magnitude(value.units) < quint64(writtenLimit))
        return QString::number(value.units);
    return Decimal::textOf(Decimal::writtenForm(value.digitsOf()));
}

QString exactAmountText(const Decimal& value)
{
    if (!isAmountInRange(value))
        return amountText(value);
    return Decimal::textOf(Decimal::withoutTrailingZeros(value.digitsOf()));
}

bool isAmountInRange(const Decimal& value)
{
    // scale is never negative here, so the value is no larger than its units.
    if (!value.isWide() && magnitude(value.units) < quint64(writtenLimit))
        return true;
    // The range is judged after rounding: 999999999999999.5 is written as 1e+15 and is therefore
    // out of range.
    const Decimal::Digits written = Decimal::writtenForm(value.digitsOf());
    return int(written.digits.size()) - written.scale <= writtenDigits;
}

double toAmount(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}
