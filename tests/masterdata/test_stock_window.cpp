/*
 * Drives a StockWindow through its own widgets and compares what the grid, the filter box and the
 * printout then show. Where rows matter they go into the stock table before the window is built,
 * because the window lists the stock as it stood when it last read the table. A test then picks a
 * search mode, types a filter or lets the modal fake answer the category dialog, and reads the
 * listed codes back from the grid. Each test builds its own TestWorld first, so the expected codes
 * count only rows that test added.
 */
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/StockWindow.h"
#include "platform/Grid.h"
#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace tables;

namespace {

// Model, unit and minimum stock are the same for every row, so tests tell rows apart by code,
// category, name and quantity only. A failing QVERIFY here marks the test as failed but returns
// from this helper alone; the calling test runs on.
void addStock(const QString& code, const QString& category, const QString& name, int quantity)
{
    StoreTable stock;
    QVERIFY(stock.openStoreTable(stock::table));
    stock.addNew();
    stock.writeText(stock::goodsCode, code);
    stock.writeText(stock::category, category);
    stock.writeText(stock::goodsName, name);
    stock.writeText(stock::model, "500ml");
    stock.writeText(stock::unit, "瓶");
    stock.writeInteger(stock::quantity, quantity);
    stock.writeInteger(stock::minimumStock, 2);
    QVERIFY(stock.update());
}

// The stock rows of the goods list; no goods item stands behind any of them.
void addSampleStock()
{
    // The values are picked to separate near matches: 可乐 is also the start of 可乐零度, and 饮料 the
    // start of 饮料类. The quantities include a negative one and zero, which must be listed like the
    // others.
    addStock("SPMC001", "饮料", "可乐", -3);
    addStock("SPMC002", "零食", "薯片", 12);
    addStock("SPMC010", "饮料", "可乐零度", 0);
    addStock("SPMC011", "饮料类", "雪碧", 7);
}

// Column 0 holds the goods code. The header row is left out, so the list has one code per stock
// row, in grid order.
QStringList codes(const StockWindow& window) { return ui::gridColumn(window.grid(), 0); }

void chooseMode(StockWindow& window, const QString& mode)
{
    // QComboBox emits activated only when a user picks an item, not on setCurrentIndex, so the
    // signal is sent by hand. It goes out even if the mode was already the current one.
    auto* modes = window.findChild<QComboBox*>("组合框1");
    const int index = modes->findText(mode);
    QVERIFY(index >= 0);
    modes->setCurrentIndex(index);
    emit modes->activated(index);
}

QLineEdit* filterBox(StockWindow& window) { return window.findChild<QLineEdit*>("编辑框1"); }

// Typing as an input method does it, so that Chinese text reaches the box as a user's would.
// Input methods are off in read-only boxes.
void type(QLineEdit* box, const QString& text)
{
    // sendEvent delivers at once, so the list can be checked as soon as this helper returns. The
    // text is inserted at the cursor, not set as the whole content.
    QVERIFY(!box->isReadOnly());
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

} // namespace

class StockWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsEveryStockRowInStoredOrder()
    {
        TestWorld world;
        addSampleStock();
        StockWindow window;
        QCOMPARE(window.windowTitle(), QString("仓库资料"));
        QStringList captions;
        // Row 0 of the grid is the caption row; stock rows start at 1.
        for (int column = 0; column < window.grid()->columnCount(); ++column)
            captions << window.grid()->cellText(0, column);
        QCOMPARE(captions, QStringList({"商品编码", "类别", "商品名称", "规格型号", "单位", "库存数量", "最低库存"}));
        QCOMPARE(codes(window), QStringList({"SPMC001", "SPMC002", "SPMC010", "SPMC011"}));
        QCOMPARE(window.grid()->rowCells(1), QStringList({"SPMC001", "饮料", "可乐", "500ml", "瓶", "-3", "2"}));

        // The window is never shown in this test, so isVisible() would be false for every button.
        // isHidden() is true only for those hidden explicitly, which leaves the buttons a user
        // would get to see.
        QStringList shown;
        for (auto* button : window.findChildren<QToolButton*>())
            if (!button->isHidden())
                shown << button->text();
        shown.sort();
        QCOMPARE(shown, QStringList({"打印", "返回"}));
        window.grid()->setCursorRow(2);
        QCOMPARE(window.statusParts()->partText(3), QString());
    }

    void typedSearchesKeepStoredOrder_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        // A code search is case-sensitive: SPMC01 finds SPMC010 and SPMC011 but not SPMC001, while
        // lower-case spmc finds nothing. A name search matches anywhere in the name, so 零度 finds
        // 可乐零度.
        QTest::newRow("code") << "编码查找" << "SPMC01" << QStringList{"SPMC010", "SPMC011"};
        QTest::newRow("code, no match") << "编码查找" << "spmc" << QStringList{};
        QTest::newRow("name") << "名称查找" << "可乐" << QStringList{"SPMC001", "SPMC010"};
        QTest::newRow("name, inner text") << "名称查找" << "零度" << QStringList{"SPMC010"};
    }

    void typedSearchesKeepStoredOrder()
    {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        TestWorld world;
        addSampleStock();
        StockWindow window;
        QVERIFY(filterBox(window)->isReadOnly());  // nothing can be typed before a mode is chosen
        QTest::keyClicks(filterBox(window), "SPMC");
        QCOMPARE(filterBox(window)->text(), QString());
        QCOMPARE(codes(window).size(), 4);
        chooseMode(window, mode);
        // The second box repeats the name of the chosen mode.
        QCOMPARE(window.findChild<QLineEdit*>("编辑框3")->text(), mode);
        QVERIFY(!filterBox(window)->isReadOnly());
        QCOMPARE(filterBox(window)->palette().color(QPalette::Base), QColor(0xFFFFFF));
        QCOMPARE(codes(window).size(), 4);

        type(filterBox(window), text);
        QCOMPARE(codes(window), listed);
        // In the row without a match this means the list stays empty; clearing the box does not
        // bring the four rows back.
        filterBox(window)->clear();  // an empty filter leaves the list standing
        QCOMPARE(codes(window), listed);
    }

    void showAllListsTheCurrentStockAgain()
    {
        TestWorld world;
        addSampleStock();
        StockWindow window;
        chooseMode(window, "名称查找");
        type(filterBox(window), "雪碧");
        QCOMPARE(codes(window), QStringList({"SPMC011"}));
        addStock("SPMC012", "零食", "饼干", 4);  // the list is not refreshed meanwhile
        QCOMPARE(codes(window), QStringList({"SPMC011"}));

        // Choosing this mode reads the table again, which is why SPMC012, added behind the open
        // window, turns up only now. The box also goes back to its locked state: empty, read-only
        // and grey.
        chooseMode(window, "显示全部");
        QVERIFY(filterBox(window)->isReadOnly());
        QCOMPARE(filterBox(window)->palette().color(QPalette::Base), QColor(0xC0C0C0));
        QCOMPARE(filterBox(window)->text(), QString());
        QCOMPARE(codes(window), QStringList({"SPMC001", "SPMC002", "SPMC010", "SPMC011", "SPMC012"}));
    }

    void categorySearchListsExactlyTheChosenCategory()
    {
        TestWorld world;
        addSampleStock();
        StockWindow window;
        // The handler has to be set before the mode is chosen, because the dialog opens and is
        // answered inside chooseMode.
        world.modal->handler = choosingCategory("饮料");
        chooseMode(window, "类别查找");
        QCOMPARE(world.modal->opened, QStringList({"GoodsCategoryDialog"}));
        QVERIFY(filterBox(window)->isReadOnly());
        QCOMPARE(filterBox(window)->text(), QString("饮料"));
        // The category must match as a whole. A search by beginning or inner text would also list
        // SPMC011, whose category is 饮料类.
        QCOMPARE(codes(window), QStringList({"SPMC001", "SPMC010"}));  // not 饮料类
    }

    void closingTheCategoryDialogLeavesTheList()
    {
        TestWorld world;
        addSampleStock();
        StockWindow window;
        chooseMode(window, "编码查找");
        // Narrows the list to two rows first, so that a list left alone can be told from one that
        // was reloaded with all four. The box is emptied by the change of mode, yet the earlier
        // result stays.
        type(filterBox(window), "SPMC00");
        chooseMode(window, "类别查找");  // the handler-less fake closes the dialog unchosen
        QCOMPARE(world.modal->opened, QStringList({"GoodsCategoryDialog"}));
        QCOMPARE(filterBox(window)->text(), QString());
        QCOMPARE(codes(window), QStringList({"SPMC001", "SPMC002"}));
    }

    void theCategoryDialogChangesNothingOutsideTheCategorySearch()
    {
        TestWorld world;
        addSampleStock();
        StockWindow window;
        chooseMode(window, "名称查找");
        type(filterBox(window), "可乐");
        GoodsCategoryDialog dialog;  // opened from no window: the stock window comes first
        // The handler is called directly on the dialog, without the modal fake opening it. The
        // choice is accepted, but the stock window is in name search and must keep both its text
        // and its rows.
        QCOMPARE(choosingCategory("零食")(&dialog), int(QDialog::Accepted));
        QCOMPARE(filterBox(window)->text(), QString("可乐"));
        QCOMPARE(codes(window), QStringList({"SPMC001", "SPMC010"}));
    }

    void printingPrintsWhatTheLastSearchLeft()
    {
        TestWorld world;
        addSampleStock();
        StockWindow window;
        chooseMode(window, "名称查找");
        type(filterBox(window), "薯片");
        window.findChild<QToolButton*>("超级按钮4")->click();
        QCOMPARE(world.printer->jobs, 1);
        // pdftotext may give radicals (U+2F00..) for some ideographs; NFKC maps them back.
        const QString printed = pdfText(world.pdfPath());
        // 12 is the quantity of SPMC002. The check after the loop shows that rows filtered out of
        // the grid are not printed either.
        for (const char* text : {"商品编码", "库存数量", "最低库存", "SPMC002", "薯片", "12"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), qPrintable(printed));
        QVERIFY2(!printed.contains("SPMC001"), qPrintable(printed));
    }

    void layoutPlacesTheSearchGroupAndTheList()
    {
        TestWorld world;
        StockWindow window;
        // With a width of 1200 the search group starts at 600 - 356 = 244 and the list is 1178
        // wide. The seven columns share 1178 - 20 = 1158, which integer division makes 165 each.
        window.resize(1200, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QMap<QString, QRect> groups;
        for (auto* group : window.findChildren<QGroupBox*>())
            groups.insert(group->title(), group->geometry());
        QCOMPARE(groups.value("库存查询筛选条件").left(), 1200 / 2 - 356);
        QCOMPARE(groups.value("库存列表").width(), 1200 - 22);
        // H − 170 would reach under the status bar: the list ends above it.
        QCOMPARE(groups.value("库存列表").bottom() + 7, window.statusParts()->y());
        QVERIFY(groups.value("库存列表").height() < 700 - 170);
        QCOMPARE(window.grid()->columnWidth(3), (1200 - 22 - 20) / 7);
    }

    void theMenuItemEmbedsTheWindow()
    {
        TestWorld world;
        MainWindow main;
        // The rights are given before the menu item is triggered.
        actAsAdministrator(main);
        main.menuAction("仓库资料")->trigger();
        QWidget* window = windowRegistry::find("StockWindow");
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &main);
        // This button closes the window: the main menus come back and the registry no longer knows
        // it. The pointer is not used after the click.
        window->findChild<QToolButton*>("超级按钮5")->click();
        QVERIFY(main.menusShown());
        QVERIFY(!windowRegistry::isLoaded("StockWindow"));
    }
};

// Widgets need a QApplication, which this macro creates. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(StockWindowTest)
#include "test_stock_window.moc"
