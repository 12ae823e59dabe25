#pragma once
// The windows driven as a person would, over a fresh store per test (TestWorld.h).
#include "TestWorld.h"
#include "platform/WorkingWindow.h"

#include <QDialog>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>

class Grid;
class MainWindow;
class QWidget;

// As after a login of "管理员": the login timer stopped and every right applied to the menus.
void actAsAdministrator(MainWindow& main);

// The main window as a working window sees it: the logged-in user in status parts 1 and 2.
class FakeHost : public WorkingWindowHost {
public:
    FakeHost() { setWorkingWindowHost(this); }
    ~FakeHost() override { setWorkingWindowHost(nullptr); }
    QString mainStatusText(int part) const override
    {
        return part == 1 ? QStringLiteral("用户名：  老王") : part == 2 ? QStringLiteral("操作员：  王五") : QString();
    }
    void showMenusAndStatus() override { ++menusShown; }
    int menusShown = 0;
};

// A modal handler for the goods-category dialog: adds the category under the top item,
// selects it and presses "选中".
std::function<int(QDialog*)> choosingCategory(const QString& category);
// A modal handler for a picker: selects the row (from 0) of its list and presses "选中".
std::function<int(QDialog*)> choosingRow(int row);
// A modal handler for the date-range dialog: the two days, then "确定".
std::function<int(QDialog*)> choosingDays(const QDate& first, const QDate& last);

// Controls found by their object names, as tests and screen readers find them.
namespace ui {

// The control of that name and type; a test that names one that is not there ends at once.
template <typename Control>
Control* child(QWidget* window, const QString& name)
{
    auto* control = window->findChild<Control*>(name);
    if (!control)
        qFatal("no control %s", qPrintable(name));
    return control;
}

QLineEdit* box(QWidget* window, const QString& name);
// Clicks the button of that name (超级按钮1, or a caption); one that is hidden cannot be pressed.
void press(QWidget* window, const QString& name);
// The texts of one column of a grid's data rows, top to bottom.
QStringList gridColumn(const Grid* grid, int column);
// Which of the toolbar's buttons 超级按钮1 to 超级按钮7 show, by caption.
QStringList shownButtons(QWidget* window);
bool shown(QWidget* window, const QString& name);
// Chooses an item of a combo box as a person would; the list must be enabled.
void chooseItem(QWidget* window, const QString& listName, const QString& item);
// The text of a multi-line box.
QString note(QWidget* window, const QString& name);
// A white box that can be typed in, and a grey read-only one.
bool typeable(const QLineEdit* box);
bool greyReadOnly(const QLineEdit* box);
// The height of the working window's horizontal scroll bar where its controls reach beyond its
// width, else 0: the height its controls are placed for is the window's less this.
int acrossScrollBarHeight(QWidget* window);

} // namespace ui
