#include "store/Amount.h"

#include <QRegularExpression>
#include <cmath>

namespace {
constexpr double amountLimit = 1e15;
}

double toAmount(const QString& text)
{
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
