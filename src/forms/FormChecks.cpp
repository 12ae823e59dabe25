/*
 * Checks the texts of form boxes and reports the answers of postings, each failure with one
 * message to the user. The functions that read a number return nothing once they have shown their
 * message, so a caller only has to stop.
 */
#include "forms/FormChecks.h"

#include "platform/Services.h"
#include "store/Amount.h"

#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <limits>

bool requiredBoxesFilled(QWidget* parent, const QList<RequiredBox>& boxes)
{
    for (const RequiredBox& required : boxes) {
        if (required.box->text().isEmpty()) {
            services::inform(parent, required.message);
            return false;
        }
    }
    return true;
}

bool checkAmountBox(QWidget* parent, const QLineEdit* box, const QString& name, AmountSign sign)
{
    const QString fault = amountTextFault(box->text(), sign == AmountSign::Any);
    if (!fault.isEmpty())
        services::inform(parent, name + fault);
    return fault.isEmpty();
}

std::optional<int> integerBoxValue(QWidget* parent, const QLineEdit* box, const QString& name)
{
    const QString text = box->text();
    const QString fault = amountTextFault(text, true);
    if (!fault.isEmpty()) {
        services::inform(parent, name + fault);
        return std::nullopt;
    }
    // Truncated before the range test: 2147483647.9 passes as 2147483647, 2147483648 is refused,
    // and -3.7 gives -3. The test is made on the double, since converting one beyond the range of
    // int is undefined.
    const double value = std::trunc(toAmount(text));
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        services::inform(parent, name + QStringLiteral("超出范围"));
        return std::nullopt;
    }
    return int(value);
}

std::optional<int> quantityBoxValue(QWidget* parent, const QLineEdit* box, const QString& name)
{
    const QString text = box->text();
    // An empty text passes and gives 0 below. Signs, decimal points, blanks and full-width digits
    // are refused.
    if (!std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        services::inform(parent, name + QStringLiteral("必须是数字"));
        return std::nullopt;
    }
    qint64 value = 0;
    for (const QChar digit : text) {
        value = value * 10 + (digit.unicode() - u'0');
        // Tested after each digit, so the value never goes beyond 21474836479 and a text of any
        // length cannot overflow the 64 bits.
        if (value > std::numeric_limits<int>::max()) {
            services::inform(parent, name + QStringLiteral("超出范围"));
            return std::nullopt;
        }
    }
    return int(value);
}

bool showResult(QWidget* parent, const ledger::Result& result)
{
    switch (result.kind) {
    case ledger::Result::Kind::Done: return true;
    case ledger::Result::Kind::Refused: services::inform(parent, result.text); break;
    case ledger::Result::Kind::Failed: services::inform(parent, QStringLiteral("保存失败")); break;
    case ledger::Result::Kind::Missing: break;
    }
    return false;
}

bool transactOrReport(QWidget* parent, const std::function<void()>& work)
{
    return showResult(parent, ledger::post(work));
}
