#pragma once
// Customer returns and receipts over a small shop: two goods items in stock, two customers, the
// cash totals, and the pickers driven as a person drives them.
#include "SalesTestSupport.h"

#include <QPlainTextEdit>
#include <functional>

namespace customers {

// 螺丝刀 (零售 12.5, 批发 10, 工具, 10 in stock) and 胶水 (8, 6, 化工, 4 in stock); 零售：张三 (KH001)
// owing 300 and 批发：李四 (KH002) owing nothing; 5000 in the cash account, no discounts yet.
inline void open()
{
    sales::addGoods("SPMC001", "螺丝刀", "12.5", "10", 10);
    sales::addGoods("SPMC002", "胶水", "8", "6", 4, 0, "化工");
    sales::addCustomer("KH001", "零售", "张三", false, "300");
    sales::addCustomer("KH002", "批发", "李四");
    namespace cash = tables::cash;
    records::changeRecord(cash::table, {}, {{cash::account, "5000"}, {cash::injected, "5000"}, {cash::discount, "0"}});
}

// Presses a picker button and chooses the row (from 0) of the picker's list.
inline void pick(TestWorld& world, QWidget* window, const QString& button, int row)
{
    world.modal->handler = choosingRow(row);
    ui::press(window, button);
    world.modal->handler = {};
}

inline void setNote(QWidget* window, const QString& name, const QString& text)
{
    ui::child<QPlainTextEdit>(window, name)->setPlainText(text);
}

// A form filled in up to one fault, and the message that the fault gives at "保存".
template <typename Window>
struct Refusal {
    const char* name;
    std::function<void(TestWorld&, Window&)> fill;
    QString message;
};

// A test row per refusal, by its index.
template <typename Window>
void refusalRows(const QList<Refusal<Window>>& refusals)
{
    QTest::addColumn<int>("index");
    for (int index = 0; index < refusals.size(); ++index)
        QTest::newRow(refusals.at(index).name) << index;
}

// Fills the form as the refusal says and saves: its message alone is shown, nothing is stored,
// and the form and the edit mode (adding or modifying) stay.
template <typename Window>
void checkRefusal(const Refusal<Window>& refusal, const std::function<QStringList(QWidget*)>& form)
{
    TestWorld world;
    open();
    Window window;
    refusal.fill(world, window);
    const QStringList filled = form(&window);
    const QStringList buttons = ui::shownButtons(&window);
    const QString mode = window.modeFlag();
    const auto before = records::everything();
    world.messages->clear();
    ui::press(&window, "超级按钮6");
    QCOMPARE(world.messages->texts(), QStringList({refusal.message}));
    QCOMPARE(records::everything(), before);
    QCOMPARE(form(&window), filled);
    QVERIFY(window.inEditMode());
    QCOMPARE(ui::shownButtons(&window), buttons);
    QCOMPARE(window.modeFlag(), mode);
}

// The text that the note popup shows when the note box is double-clicked.
inline QString notePopupText(TestWorld& world, QWidget* window, const QString& noteBox, const QString& text)
{
    window->resize(1280, 800);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    auto* note = ui::child<QPlainTextEdit>(window, noteBox);
    note->setPlainText(text);
    QString shown;
    world.modal->handler = [&shown](QDialog* dialog) {
        shown = dialog->findChild<QPlainTextEdit*>()->toPlainText();
        return int(QDialog::Rejected);
    };
    QTest::mouseDClick(note->viewport(), Qt::LeftButton);
    world.modal->handler = {};
    return world.modal->opened == QStringList({"NotePopup"}) ? shown : QString();
}

} // namespace customers
