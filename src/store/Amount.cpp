#include "store/Amount.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <optional>

namespace {
constexpr double amountLimit = 1e15;

// Most amount texts are plain decimals ("12", "-3.5"), which lists sum by the hundred thousand:
// they are read without Qt's general conversion, which is slow, to the same nearest double.
std::optional<double> plainDecimal(const QString& text)
{
    char ascii[40];
    const qsizetype size = text.size();
    if (size == 0 || size > qsizetype(sizeof ascii))
        return std::nullopt;
    bool point = false;
    bool digitBefore = false;  // a digit right before this character
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else if (c == '-' && i == 0) {
            digitBefore = false;
        } else if (c == '.' && !point && digitBefore && i + 1 < size) {
            point = true;
            digitBefore = false;
        } else {
            return std::nullopt;
        }
        ascii[i] = char(c);
    }
    if (!digitBefore)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + size, value);
    if (error != std::errc() || end != ascii + size || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

double toAmount(const QString& text)
{
    if (const std::optional<double> plain = plainDecimal(text))
        return *plain;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString amountText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    QString text;
    if (magnitude >= 1e15) {
        text = QString::number(value, 'g', 15);
    } else if (magnitude == 0.0) {
        return QStringLiteral("0");
    } else if (value == std::trunc(value)) {
        // A whole number has no decimals to drop; its integer text is the same, and quicker.
        return QString::number(qint64(value));
    } else {
        // 15 significant digits, written out in full.
        const int integerDigits = int(std::floor(std::log10(magnitude))) + 1;
        const int decimals = std::clamp(15 - integerDigits, 0, 340);
        text = QString::number(value, 'f', decimals);
        if (text.contains('.')) {
            while (text.endsWith('0'))
                text.chop(1);
            if (text.endsWith('.'))
                text.chop(1);
        }
    }
    if (text == QLatin1String("-0"))
        return QStringLiteral("0");
    return text;
}

bool isAmountText(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return decimal.match(text.trimmed()).hasMatch();
}

bool isAmountInRange(double value)
{
    // 999999999999999.5 is written "1000000000000000": the written text is what counts.
    return std::isfinite(value) && std::fabs(value) < amountLimit
           && std::fabs(amountText(value).toDouble()) < amountLimit;
}

bool isAmountTextInRange(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A text that does not read is either no number (0) or a decimal too large (infinite).
    return isAmountInRange(ok || std::isinf(value) ? value : 0.0);
}

QString amountTextFault(const QString& text, bool mayBeNegative)
{
    if (text.isEmpty())
        return {};
    if (!isAmountText(text))
        return QStringLiteral("必须是数字");
    if (!isAmountTextInRange(text))
        return QStringLiteral("超出范围");
    if (!mayBeNegative && toAmount(text) < 0)
        return QStringLiteral("不能为负数");
    return {};
}
