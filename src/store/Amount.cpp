/*
 * Tests typed amount texts in two steps, first against a plain decimal pattern and then for range,
 * and words the first step that fails.
 */
#include "store/Amount.h"

#include <QRegularExpression>
#include <cmath>

bool isAmountText(const QString& text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    return decimal.match(text.trimmed()).hasMatch();
}

bool isAmountTextInRange(const QString& text)
{
    if (!isAmountText(text)) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if ((ok || std::isinf(value)) && !std::isfinite(value))
            return false;
    }
    return isAmountInRange(Decimal::of(text));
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
