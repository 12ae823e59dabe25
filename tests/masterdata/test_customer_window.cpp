// What only the customer window has: its category and its credit choice. What it shares with the
// supplier window is tested in test_partner_windows.cpp.
#include "PartnerTestSupport.h"
#include "masterdata/CategoryDialog.h"
#include "platform/Grid.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace records;
using namespace tables;
using namespace ui;

namespace {

// True for the stored text "1" and nothing else. A field missing from the result reads as empty
// text and gives false too, so false alone does not prove that the customer is stored.
bool storedNoCredit(const QString& code)
{
    return storedRecord(customer.table, customer.code(code), {customers::mayOwe}).value(customers::mayOwe)
           == "1";
}

QRadioButton* radio(CustomerWindow& window, const char* name) { return child<QRadioButton>(&window, name); }

// The user adds a category under the top item of the customer-category dialog and chooses it.
int chooseNewCategory(QDialog* dialog, const QString& category)
{
    auto* tree = child<QTreeWidget>(dialog, "树型框1");
    tree->setCurrentItem(tree->topLevelItem(0));
    box(dialog, "编辑框1")->setText(category);
    press(dialog, "按钮2");
    // The new category is taken to be the last child. The top item is fetched anew here, so the
    // step does not depend on the dialog keeping its items across the add.
    tree->setCurrentItem(tree->topLevelItem(0)->child(tree->topLevelItem(0)->childCount() - 1));
    press(dialog, "按钮1");
    return dialog->result();
}

} // namespace

// Each test declares its TestWorld first, so the world is in place before a window is built and,
// as locals are destroyed in reverse order, outlives it. 单选框1 stands for no credit and 单选框2 for
// credit.
class CustomerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithNoCreditAndShowsTheCategoryButtonOnlyWhileEditing()
    {
        TestWorld world;
        CustomerWindow window;
        QVERIFY(radio(window, "单选框1")->isChecked());
        QVERIFY(child<QToolButton>(&window, "超级按钮8")->isHidden());
        press(&window, "超级按钮1");
        QVERIFY(!child<QToolButton>(&window, "超级按钮8")->isHidden());
        QVERIFY(box(&window, "编辑框6")->isReadOnly());
    }

    void addingStoresCategoryAndCreditFromTheForm()
    {
        TestWorld world;
        FakeHost host;
        CustomerWindow window;
        press(&window, "超级按钮1");
        world.modal->handler = [](QDialog* dialog) { return chooseNewCategory(dialog, "批发客户"); };
        press(&window, "超级按钮8");
        QCOMPARE(world.modal->opened, QStringList({"CustomerCategoryDialog"}));
        QCOMPARE(box(&window, "编辑框6")->text(), QString("批发客户"));
        fill(customer, &window, {"湖光商贸", "李四", "5550101", "湖滨路2号", ""});
        radio(window, "单选框2")->setChecked(true);
        world.messages->answers = {true};
        press(&window, "超级按钮6");

        QCOMPARE(world.messages->texts(), QStringList({"你是否继续增加下一条客户数据"}));
        QCOMPARE(storedRecord(customer.table, customer.code("KH001"),
                              {customers::category, customers::customerName}),
                 Fields({{customers::category, "批发客户"}, {customers::customerName, "湖光商贸"}}));
        QVERIFY(!storedNoCredit("KH001"));
        // yes: add mode again, a new code, an empty category and no credit
        QCOMPARE(box(&window, "编辑框1")->text(), QString("KH002"));
        QCOMPARE(box(&window, "编辑框6")->text(), QString());
        QVERIFY(radio(window, "单选框1")->isChecked());

        fill(customer, &window, {"山前", "王五", "", "山前路", "100"});
        world.messages->answers = {false};
        press(&window, "超级按钮6");
        // This customer was saved with 单选框1 still checked from the fresh form, so both stored
        // values occur in one run: KH001 with credit, KH002 without.
        QVERIFY(storedNoCredit("KH002"));
        QCOMPARE(window.grid()->rowCells(1), customer.listRow({"KH001", "2026-12-21", "湖光商贸", "李四", "5550101",
                                                               "湖滨路2号", "0"},
                                                              "批发客户"));

        // Row 0 is the header, so row 1 is KH001 and row 2 is KH002. Their choices differ, so the
        // radio buttons have to follow the record and cannot just keep their last state.
        window.grid()->setCursorRow(1);
        QVERIFY(radio(window, "单选框2")->isChecked());
        window.grid()->setCursorRow(2);
        QVERIFY(radio(window, "单选框1")->isChecked());
    }

    void theCategoryDialogFillsTheBoxInEveryModeAndStoresNothing()
    {
        TestWorld world;
        addPartner(customer, "KH001", "甲");
        CustomerWindow window;
        window.grid()->setCursorRow(1);
        CustomerCategoryDialog dialog;  // opened from no window: the customer window comes first
        QVERIFY(child<QPushButton>(&dialog, "按钮2")->isEnabled());
        QCOMPARE(chooseNewCategory(&dialog, "批发客户"), int(QDialog::Accepted));
        QCOMPARE(box(&window, "编辑框6")->text(), QString("批发客户"));
        // Box and record now disagree: the choice reached the form, while the record keeps 零售
        // because nothing was saved.
        QCOMPARE(storedRecord(customer.table, customer.code("KH001"), {customers::category}),
                 Fields({{customers::category, "零售"}}));
    }

    void browsingNeverStoresTheCreditChoice()
    {
        TestWorld world;
        addPartner(customer, "KH001", "甲");
        CustomerWindow window;
        window.grid()->setCursorRow(1);
        // click() emits clicked as a user's press does, which setChecked() would not. The record
        // starts with credit, so the later click on 单选框1 is the one that would show a stray write.
        radio(window, "单选框2")->click();
        QCOMPARE(storedNoCredit("KH001"), false);
        radio(window, "单选框1")->click();
        QCOMPARE(storedNoCredit("KH001"), false);
        QCOMPARE(storedCount(customer.table), 1);
    }

    void modifyingStoresTheCreditChoice()
    {
        TestWorld world;
        addPartner(customer, "KH001", "甲");
        CustomerWindow window;
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        radio(window, "单选框1")->setChecked(true);
        press(&window, "超级按钮6");
        QVERIFY(storedNoCredit("KH001"));
    }

    void deletingKeepsTheCreditChoice()
    {
        TestWorld world;
        addPartner(customer, "KH001", "甲");
        CustomerWindow window;
        window.grid()->setCursorRow(1);
        // 单选框2 is not the choice a new window or a new add starts with, so a reset of the form on
        // delete would be seen.
        radio(window, "单选框2")->setChecked(true);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(storedCount(customer.table), 0);
        QVERIFY(radio(window, "单选框2")->isChecked());
    }

    void columnsTakeTheirShareOfTheGrid()
    {
        TestWorld world;
        CustomerWindow window;
        window.resize(1222, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int gridWidth = window.grid()->width();
        QCOMPARE(gridWidth, 1222 - 22 - 20);
        // The grid is 1180 wide, and integer division drops the fractions: 1180 / 10 = 118, 1180 /
        // 8 = 147, 1180 / 6 = 196. The eight columns add up to 1158, which leaves 22 free.
        const int divisors[] = {10, 8, 10, 6, 10, 8, 6, 10};
        for (int column = 0; column < 8; ++column)
            QCOMPARE(window.grid()->columnWidth(column), gridWidth / divisors[column]);
    }
};

// QTEST_MAIN creates the QApplication that widgets need and runs the private slots as tests. The
// moc include below it is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(CustomerWindowTest)
#include "test_customer_window.moc"
