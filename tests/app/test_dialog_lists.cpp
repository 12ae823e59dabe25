// Which window a picker or dialog serves: every working window that a menu item embeds is driven
// through each control that may open a dialog, and each dialog opened, and what it opens in turn,
// must serve the window that opened it, not fall back on another of its list.
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "forms/DateRangeDialog.h"
#include "forms/ModeBar.h"
#include "forms/NotePopup.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/CustomerPicker.h"
#include "masterdata/GoodsPicker.h"
#include "masterdata/SupplierPicker.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

QStringList windowsOf(const QList<CategoryDialog::Serving>& order)
{
    QStringList names;
    for (const CategoryDialog::Serving& serving : order)
        names << serving.window;
    return names;
}

// Each dialog that serves a window, with the windows it serves in the order it tests them.
const QMap<QString, QStringList>& dialogLists()
{
    static const QMap<QString, QStringList> lists = {
        {windowName::goodsPicker, GoodsPicker::goodsOpenerOrder},
        {windowName::customerPicker, CustomerPicker::customerOpenerOrder},
        {windowName::supplierPicker, SupplierPicker::supplierOpenerOrder},
        {windowName::dateRange, DateRangeDialog::dateRangeOpenerOrder},
        {windowName::notePopup, NotePopup::noteWindowOrder},
        {windowName::goodsCategory, windowsOf(GoodsCategoryDialog::servingOrder)},
        {windowName::customerCategory, windowsOf(CustomerCategoryDialog::servingOrder)},
    };
    return lists;
}

struct Opening {
    QString opener;  // the object name of the window it was opened from
    QString dialog;
    bool known;      // the dialog is one of dialogLists()
    QString served;  // the registry name of the window it serves; empty: none
};

ModeBar* modeBarOf(QWidget* window)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (auto* bar = dynamic_cast<ModeBar*>(child))
            return bar;
    return nullptr;
}

// What a person can press: shown, enabled, neither the toolbar's mode buttons nor "返回".
bool pressable(QWidget* window, QAbstractButton* button, const ModeBar* bar)
{
    return button->isVisibleTo(window) && button->isEnabled() && !(bar && bar->isAncestorOf(button))
           && button->text() != QStringLiteral("返回");
}

// Opens every dialog a window can open, with the modal windows handed to it: each dialog is
// noted with the window it serves as it opens, then driven the same way and left.
class Exploration {
public:
    explicit Exploration(FakeModal& modal) : modal(modal) {}

    void exploreWorkingWindow(QWidget* window)
    {
        modal.handler = [this](QDialog* dialog) { return open(dialog); };
        explore(window);
        // Some openers are there only while a record is added.
        const ModeBar* bar = modeBarOf(window);
        if (QToolButton* add = bar ? bar->button(ModeBar::Button::Add) : nullptr;
            add && add->isVisibleTo(window) && add->isEnabled()) {
            add->click();
            explore(window);
        }
        modal.handler = nullptr;
    }

    QList<Opening> openings;

private:
    // Every item of every list, a double-click into every note box, every button.
    void explore(QWidget* window)
    {
        for (QComboBox* list : window->findChildren<QComboBox*>())
            for (int index = 0; index < list->count() && list->isEnabled(); ++index) {
                list->setCurrentIndex(index);
                emit list->activated(index);
            }
        for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
            QTest::mouseDClick(box->viewport(), Qt::LeftButton);
        const ModeBar* bar = modeBarOf(window);
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            if (pressable(window, button, bar))
                button->click();
    }

    int open(QDialog* dialog)
    {
        QWidget* opener = dialog->parentWidget();
        const auto list = dialogLists().constFind(dialog->objectName());
        const bool known = list != dialogLists().constEnd();
        QWidget* served = known ? windowRegistry::servedWindow(opener, *list) : nullptr;
        openings.append({opener ? opener->objectName() : QString(), dialog->objectName(), known,
                         windowRegistry::nameOf(served)});
        explore(dialog);
        return QDialog::Rejected;
    }

    FakeModal& modal;
};

// The windows the main window holds embedded.
QList<QWidget*> embeddedWindows(MainWindow& main)
{
    QList<QWidget*> windows;
    for (QWidget* child : main.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!windowRegistry::nameOf(child).isEmpty())
            windows << child;
    return windows;
}

} // namespace

class DialogListsTest : public QObject {
    Q_OBJECT
private slots:
    // Every item of every menu, then each working window they embedded is explored. They stay
    // loaded together, so that a dialog that does not serve its opener falls back on another.
    void initTestCase()
    {
        world = std::make_unique<TestWorld>();
        exploration = std::make_unique<Exploration>(*world->modal);
        MainWindow main;
        actAsAdministrator(main);
        for (const QString& caption : MainWindow::topMenuCaptions)
            for (QAction* item : main.topMenu(caption)->actions())
                if (!item->isSeparator())
                    item->trigger();
        const QList<QWidget*> windows = embeddedWindows(main);
        for (QWidget* window : windows)
            exploration->exploreWorkingWindow(window);
        for (QWidget* window : windows)
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase()
    {
        exploration.reset();
        world.reset();
    }

    void everyDialogServesTheWindowThatOpensIt()
    {
        QStringList wrong;
        for (const Opening& opening : exploration->openings)
            if (!opening.known)
                wrong << opening.opener + " opens " + opening.dialog + ", which has no list here";
            else if (opening.served != opening.opener)
                wrong << opening.opener + " opens " + opening.dialog + ", which serves "
                             + (opening.served.isEmpty() ? QStringLiteral("no window") : opening.served);
        wrong.removeDuplicates();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    // Each window of a dialog's list is reached and opens that dialog, so that none of the
    // openers above went unexplored.
    void everyWindowOfAListOpensItsDialog()
    {
        QStringList missed;
        for (auto list = dialogLists().cbegin(); list != dialogLists().cend(); ++list)
            for (const QString& window : list.value()) {
                const bool opens = std::any_of(exploration->openings.cbegin(), exploration->openings.cend(),
                                               [&](const Opening& opening) {
                                                   return opening.opener == window && opening.dialog == list.key();
                                               });
                if (!opens)
                    missed << window + " does not open " + list.key();
            }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join("; ")));
    }

private:
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<Exploration> exploration;
};

QTEST_MAIN(DialogListsTest)
#include "test_dialog_lists.moc"
