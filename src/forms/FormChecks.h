#pragma once
#include "ledger/Posting.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;
class QWidget;

// The checks of a form and the answer of its save. Checks run in form order; the first that fails
// shows its message and leaves the form as it was.

// A box that may not be left empty, and the message shown when it is.
struct RequiredBox {
    const QLineEdit* box;
    QString message;
};
// The first empty box shows its message; true when none is empty.
bool requiredBoxesFilled(QWidget* parent, const QList<RequiredBox>& boxes);

enum class AmountSign { Any, NotNegative };
// An empty amount box, or a decimal number in range (and not below 0 where asked); otherwise the
// box's name followed by "必须是数字", "超出范围" or "不能为负数".
bool checkAmountBox(QWidget* parent, const QLineEdit* box, const QString& name, AmountSign sign = AmountSign::Any);
// The number in a quantity box truncated toward zero, an empty box counting as 0. A text that is
// no number gives name + "必须是数字", a number beyond 32 bits name + "超出范围".
std::optional<int> integerBoxValue(QWidget* parent, const QLineEdit* box, const QString& name);

// The number in a quantity box of whole numbers, 0 to 2147483647, an empty box counting as 0.
// Any text but digits gives name + "必须是数字", a larger number name + "超出范围".
std::optional<int> quantityBoxValue(QWidget* parent, const QLineEdit* box, const QString& name);

// Shows a posting's answer, once: the refusal's text, or "保存失败" when the store failed; nothing
// when it was done or its record was gone. True when it was done.
bool showResult(QWidget* parent, const ledger::Result& result);
// Runs the writes of one user action as one posting and shows its answer.
bool transactOrReport(QWidget* parent, const std::function<void()>& work);
