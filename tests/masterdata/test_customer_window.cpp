#include "PartnerTestSupport.h"
#include "app/MainWindow.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/CustomerWindow.h"
#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"

#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

const QString table = QStringLiteral("客户资料表");

void addCustomer(const QString& code, const QString& name, const QString& opening = {},
                 const QString& running = QStringLiteral("0"))
{
    addRecord(table, {{"编码", code}, {"类别", "零售"}, {"客户名称", name}, {"联系人", "张三"}, {"电话", "5550100"},
                      {"地址", "湖滨路1号"}, {"初始应收款", opening}, {"应收款", running}, {"操作员", "老李"}});
}

bool storedNoCredit(const QString& code)
{
    StoreTable customers;
    customers.openStoreTable(table);
    customers.moveFirst();
    return customers.find(equalsCondition("编码", code)) && customers.readLogical("可否欠账");
}

void fill(CustomerWindow& window, const QStringList& values)  // name, contact, phone, address, opening
{
    const char* boxes[] = {"编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框7"};
    for (int i = 0; i < 5; ++i)
        box(&window, boxes[i])->setText(values.value(i));
}

QStringList form(CustomerWindow& window)  // code, name, contact, phone, category, address, opening
{
    QStringList values;
    for (const char* name : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框6", "编辑框5", "编辑框7"})
        values << box(&window, name)->text();
    return values;
}

QRadioButton* radio(CustomerWindow& window, const char* name) { return window.findChild<QRadioButton*>(name); }

// The user adds a category under the top item of the customer-category dialog and chooses it.
int chooseNewCategory(QDialog* dialog, const QString& category)
{
    auto* tree = dialog->findChild<QTreeWidget*>("树型框1");
    tree->setCurrentItem(tree->topLevelItem(0));
    dialog->findChild<QLineEdit*>("编辑框1")->setText(category);
    dialog->findChild<QPushButton*>("按钮2")->click();
    tree->setCurrentItem(tree->topLevelItem(0)->child(tree->topLevelItem(0)->childCount() - 1));
    dialog->findChild<QPushButton*>("按钮1")->click();
    return dialog->result();
}

} // namespace

class CustomerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void anEmptyTableListsCaptionsAndProposesKH001()
    {
        TestWorld world;
        CustomerWindow window;
        QCOMPARE(window.windowTitle(), QString("客户资料"));
        QCOMPARE(window.grid()->rowCount(), 1);
        QStringList captions;
        for (int column = 0; column < window.grid()->columnCount(); ++column)
            captions << window.grid()->cellText(0, column);
        QCOMPARE(captions, QStringList({"编码", "日期", "类别", "客户名称", "联系人", "电话", "地址", "应收款"}));
        QCOMPARE(box(&window, "编辑框8")->text(), QString("2026-12-21"));
        QVERIFY(radio(window, "单选框1")->isChecked());
        QVERIFY(window.findChild<QToolButton*>("超级按钮8")->isHidden());

        press(&window, "超级按钮1");
        QCOMPARE(box(&window, "编辑框1")->text(), QString("KH001"));
        QCOMPARE(toolbarShown(&window), editButtons);
        QVERIFY(!window.findChild<QToolButton*>("超级按钮8")->isHidden());
        QVERIFY(box(&window, "编辑框6")->isReadOnly());
    }

    void savingChecksTheFormInOrder_data()
    {
        QTest::addColumn<QStringList>("values");  // name, contact, phone, address, opening
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{"", "", "", "", ""} << "请输入客户名称";
        QTest::newRow("no name") << QStringList{"", "李四", "1", "路", "5"} << "请输入客户名称";
        QTest::newRow("no contact") << QStringList{"湖光", "", "1", "路", "5"} << "请输入联系人";
        QTest::newRow("no address") << QStringList{"湖光", "李四", "", "", "五十"} << "请输入地址";
        QTest::newRow("opening in words") << QStringList{"湖光", "李四", "", "路", "五十"} << "初始应收款必须是数字";
        QTest::newRow("opening with unit") << QStringList{"湖光", "李四", "", "路", "50元"} << "初始应收款必须是数字";
    }

    void savingChecksTheFormInOrder()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        TestWorld world;
        CustomerWindow window;
        press(&window, "超级按钮1");
        fill(window, values);
        const QStringList before = form(window);

        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({message}));
        QCOMPARE(form(window), before);
        QCOMPARE(toolbarShown(&window), editButtons);
        QCOMPARE(storedCount(table), 0);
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
        fill(window, {"湖光商贸", "李四", "5550101", "湖滨路2号", ""});
        radio(window, "单选框2")->setChecked(true);
        world.messages->answers = {true};
        press(&window, "超级按钮6");

        QCOMPARE(world.messages->texts(), QStringList({"你是否继续增加下一条客户数据"}));
        QCOMPARE(storedRecord(table, "KH001", {"日期", "类别", "客户名称", "联系人", "电话", "地址", "初始应收款", "应收款", "操作员"}),
                 Fields({{"日期", "2026-12-21"}, {"类别", "批发客户"}, {"客户名称", "湖光商贸"}, {"联系人", "李四"},
                         {"电话", "5550101"}, {"地址", "湖滨路2号"}, {"初始应收款", ""}, {"应收款", "0"},
                         {"操作员", "用户名：  老王"}}));
        QVERIFY(!storedNoCredit("KH001"));
        // yes: add mode again, a new code, an empty form and no credit
        QCOMPARE(toolbarShown(&window), editButtons);
        QCOMPARE(form(window), QStringList({"KH002", "", "", "", "", "", ""}));
        QVERIFY(radio(window, "单选框1")->isChecked());

        fill(window, {"山前", "王五", "", "山前路", "100"});
        world.messages->answers = {false};
        press(&window, "超级按钮6");
        QCOMPARE(toolbarShown(&window), browseButtons);
        QVERIFY(storedNoCredit("KH002"));
        QCOMPARE(window.grid()->rowCells(1),
                 QStringList({"KH001", "2026-12-21", "批发客户", "湖光商贸", "李四", "5550101", "湖滨路2号", "0"}));
        QCOMPARE(window.grid()->cellText(2, 7), QString("100"));

        window.grid()->setCursorRow(1);
        QVERIFY(radio(window, "单选框2")->isChecked());
        window.grid()->setCursorRow(2);
        QVERIFY(radio(window, "单选框1")->isChecked());
    }

    void theCategoryDialogFillsTheBoxInEveryModeAndStoresNothing()
    {
        TestWorld world;
        addCustomer("KH001", "甲");
        CustomerWindow window;
        window.grid()->setCursorRow(1);
        CustomerCategoryDialog dialog;  // as the customer picker would open it
        QVERIFY(dialog.findChild<QPushButton*>("按钮2")->isEnabled());
        QCOMPARE(chooseNewCategory(&dialog, "批发客户"), int(QDialog::Accepted));
        QCOMPARE(box(&window, "编辑框6")->text(), QString("批发客户"));
        QCOMPARE(storedRecord(table, "KH001", {"类别"}), Fields({{"类别", "零售"}}));
    }

    void browsingNeverStoresTheCreditChoice()
    {
        TestWorld world;
        addCustomer("KH001", "甲");
        CustomerWindow window;
        window.grid()->setCursorRow(1);
        radio(window, "单选框2")->click();
        QCOMPARE(storedNoCredit("KH001"), false);
        radio(window, "单选框1")->click();
        QCOMPARE(storedNoCredit("KH001"), false);
        QCOMPARE(storedCount(table), 1);
    }

    void modifyingRewritesTheSelectedCustomerButNeverItsReceivable()
    {
        TestWorld world;
        addCustomer("KH001", "甲", "10");
        addCustomer("KH002", "乙", "20");
        CustomerWindow window;
        press(&window, "超级按钮2");
        QCOMPARE(world.messages->texts(), QStringList({"请选择数据"}));

        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        window.grid()->setCursorRow(2);
        QCOMPARE(form(window), QStringList({"KH002", "乙", "张三", "5550100", "零售", "湖滨路1号", "20"}));
        changeRecord(table, "KH002", {{"应收款", "35.5"}});  // a credit sale settled meanwhile
        box(&window, "编辑框2")->setText("乙改");
        radio(window, "单选框1")->setChecked(true);
        press(&window, "超级按钮6");

        QCOMPARE(toolbarShown(&window), browseButtons);
        QCOMPARE(storedRecord(table, "KH002", {"客户名称", "初始应收款", "应收款"}),
                 Fields({{"客户名称", "乙改"}, {"初始应收款", "20"}, {"应收款", "35.5"}}));
        QVERIFY(storedNoCredit("KH002"));
        QCOMPARE(storedRecord(table, "KH001", {"客户名称"}), Fields({{"客户名称", "甲"}}));
        QCOMPARE(gridColumn(window.grid(), 7), QStringList({"10", "55.5"}));
    }

    // The customer window empties its mode flag at "增加", not at "取消": an add after a
    // cancelled modify still adds.
    void addingAfterACancelledModifyAdds()
    {
        TestWorld world;
        addCustomer("KH001", "甲");
        CustomerWindow window;
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        press(&window, "超级按钮7");
        QCOMPARE(toolbarShown(&window), browseButtons);
        press(&window, "超级按钮1");
        fill(window, {"丙", "赵六", "", "河西路", ""});
        press(&window, "超级按钮6");
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"KH001", "KH002"}));
        QCOMPARE(storedRecord(table, "KH001", {"客户名称"}), Fields({{"客户名称", "甲"}}));
    }

    void deletingNeedsAStoredBalanceOfZero_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("nothing owed") << "" << "0" << true;
        QTest::newRow("opening received") << "100" << "-100" << true;
        QTest::newRow("within 1e-7") << "0.3" << "-0.30000001" << true;
        QTest::newRow("half owed") << "" << "0.5" << false;
        QTest::newRow("opening owed") << "100" << "0" << false;
    }

    void deletingNeedsAStoredBalanceOfZero()
    {
        QFETCH(QString, opening);
        QFETCH(QString, running);
        QFETCH(bool, deletable);
        TestWorld world;
        addCustomer("KH001", "甲", opening, running);
        addCustomer("KH002", "乙");
        CustomerWindow window;
        window.grid()->setCursorRow(1);
        radio(window, "单选框2")->setChecked(true);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        if (deletable) {
            QCOMPARE(world.messages->texts(), QStringList({"你确定要删除‘甲’的客户信息吗？"}));
            QCOMPARE(gridColumn(window.grid(), 0), QStringList({"KH002"}));
            QCOMPARE(form(window), QStringList({"", "", "", "", "", "", ""}));
            QVERIFY(radio(window, "单选框2")->isChecked());  // the radio buttons keep their state
        } else {
            QCOMPARE(world.messages->texts(), QStringList({"应收款有数据不能删除"}));
            QCOMPARE(gridColumn(window.grid(), 0), QStringList({"KH001", "KH002"}));
        }
        QCOMPARE(storedCount(table), deletable ? 1 : 2);
    }

    void theGuardReadsTheBalanceAtTheMomentOfDeleting()
    {
        TestWorld world;
        addCustomer("KH001", "甲");
        addCustomer("KH002", "乙", "50");
        CustomerWindow window;
        changeRecord(table, "KH001", {{"应收款", "80"}});   // bought on credit meanwhile
        changeRecord(table, "KH002", {{"应收款", "-50"}});  // paid meanwhile
        QCOMPARE(gridColumn(window.grid(), 7), QStringList({"0", "50"}));

        window.grid()->setCursorRow(1);
        world.messages->answers = {true, true};
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList({"应收款有数据不能删除"}));
        window.grid()->setCursorRow(2);
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->last(), QString("你确定要删除‘乙’的客户信息吗？"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"KH001"}));
        QCOMPARE(storedCount(table), 1);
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
        const int divisors[] = {10, 8, 10, 6, 10, 8, 6, 10};
        for (int column = 0; column < 8; ++column)
            QCOMPARE(window.grid()->columnWidth(column), gridWidth / divisors[column]);
    }

    void printingPrintsTheListAsShown()
    {
        TestWorld world;
        addCustomer("KH001", "湖光商贸", "12.5");
        CustomerWindow window;
        press(&window, "超级按钮4");
        QCOMPARE(world.printer->jobs, 1);
        // pdftotext may give radicals (U+2F00..) for some ideographs; NFKC maps them back.
        const QString printed = pdfText(world.pdfPath());
        for (const char* text : {"客户名称", "应收款", "KH001", "零售", "湖光商贸", "12.5"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), qPrintable(printed));
    }

    void theMenuItemEmbedsTheWindow()
    {
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        main.menuAction("客户资料")->trigger();
        QWidget* window = windowRegistry::find("CustomerWindow");
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &main);
        press(window, "超级按钮5");
        QVERIFY(main.menusShown());
        QVERIFY(!windowRegistry::isLoaded("CustomerWindow"));
    }
};

QTEST_MAIN(CustomerWindowTest)
#include "test_customer_window.moc"
