/*
 * Drives the program's windows from tests by finding controls and clicking, choosing or reading
 * them. The choosing functions return handlers for FakeModal, which calls them with the dialog in
 * place of an event loop and passes their result back to the code that opened it. The ui functions
 * look controls up through child, which aborts the run on a missing name, so none of them checks
 * for null.
 */
#include "TestSupport.h"

#include "app/MainWindow.h"
#include "app/Permissions.h"
#include "forms/DateRangeDialog.h"
#include "forms/Picker.h"
#include "platform/Grid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

void actAsAdministrator(MainWindow& main)
{
    main.loginTimer()->stop();
    main.usersTable().moveFirst();
    applyPermissions();
}

std::function<int(QDialog*)> choosingCategory(const QString& category)
{
    // The category is captured by value because the handler runs later, when the caller's string
    // may be gone.
    return [category](QDialog* dialog) {
        auto* tree = dialog->findChild<QTreeWidget*>("树型框1");
        // Building the item with a parent puts it into the tree at once, and the tree owns it. The
        // dialog must already have a top-level item.
        auto* item = new QTreeWidgetItem(tree->topLevelItem(0), {category});
        tree->setCurrentItem(item);
        dialog->findChild<QPushButton*>("按钮1")->click();
        return dialog->result();
    };
}

std::function<int(QDialog*)> choosingRow(int row)
{
    return [row](QDialog* dialog) {
        auto* picker = qobject_cast<Picker*>(dialog);
        // The row is made current before the click, as the button acts on the list's current row.
        picker->list()->setCurrentIndex(picker->list()->model()->index(row, 0));
        picker->chooseButton()->click();
        return dialog->result();
    };
}

std::function<int(QDialog*)> choosingDays(const QDate& first, const QDate& last)
{
    return [first, last](QDialog* dialog) {
        auto* range = qobject_cast<DateRangeDialog*>(dialog);
        range->startBox()->setDate(first);
        range->endBox()->setDate(last);
        dialog->findChild<QPushButton*>("按钮1")->click();
        return dialog->result();
    };
}

namespace ui {

QLineEdit* box(QWidget* window, const QString& name) { return child<QLineEdit>(window, name); }

void press(QWidget* window, const QString& name)
{
    auto* button = child<QAbstractButton>(window, name);
    // A button nobody has shown or hidden explicitly also reports isHidden while its window has
    // not been shown, so only an explicit hide is refused. On failure the macro returns from press
    // alone, and the caller runs on without a click.
    QVERIFY2(!(button->isHidden() && button->testAttribute(Qt::WA_WState_ExplicitShowHide)), qPrintable(name));
    button->click();
}

QStringList gridColumn(const Grid* grid, int column)
{
    QStringList cells;
    // Row 0 is skipped as the heading, so a grid of one row gives an empty list.
    for (int row = 1; row < grid->rowCount(); ++row)
        cells << grid->cellText(row, column);
    return cells;
}

QStringList shownButtons(QWidget* window)
{
    QStringList captions;
    for (int number = 1; number <= 7; ++number) {
        auto* button = child<QToolButton>(window, QStringLiteral("超级按钮%1").arg(number));
        // isHidden looks at the button's own state; isVisible would also be false whenever the
        // window itself is not on screen.
        if (!button->isHidden())
            captions << button->text();
    }
    return captions;
}

bool shown(QWidget* window, const QString& name) { return !child<QWidget>(window, name)->isHidden(); }

void chooseItem(QWidget* window, const QString& listName, const QString& item)
{
    auto* list = child<QComboBox>(window, listName);
    const int index = list->findText(item);
    QVERIFY2(index >= 0 && list->isEnabled(), qPrintable(item));
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand for the slots that listen to it.
    emit list->activated(index);
}

QString note(QWidget* window, const QString& name) { return child<QPlainTextEdit>(window, name)->toPlainText(); }

bool typeable(const QLineEdit* box)
{
    // Both the flag and the colour must fit, so a white read-only box is neither typeable nor
    // greyReadOnly.
    return !box->isReadOnly() && box->palette().color(QPalette::Base) == QColor(0xFFFFFF);
}

bool greyReadOnly(const QLineEdit* box)
{
    return box->isReadOnly() && box->palette().color(QPalette::Base) == QColor(0xC0C0C0);
}

int acrossScrollBarHeight(QWidget* window)
{
    const QScrollBar* bar = child<QScrollArea>(window, QString())->horizontalScrollBar();
    // The bar's maximum stays 0 while the contents fit the width.
    return bar->maximum() > 0 ? bar->sizeHint().height() : 0;
}

} // namespace ui
