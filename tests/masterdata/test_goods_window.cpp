/*
 * Tests the goods window from the outside: presses its buttons, fills its boxes, and then compares
 * the grid, the messages shown and the stored records. Each test builds a TestWorld, which
 * supplies the clock, the message answers, the modal dialogs and the printer, and only then a
 * window. The helpers at the top drive the form, read or change the store past the window, or
 * build expected rows. Answers and dialog handlers have to be set before the press that needs
 * them, and messages pile up until a test clears them.
 */
#include "TestSupport.h"
#include "app/MainWindow.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/GoodsWindow.h"
#include "platform/Grid.h"
#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"
#include "store/Dates.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

using namespace records;
using namespace ui;
namespace stock = tables::stock;
namespace units = tables::units;

namespace {

using Form = QList<QPair<QString, QString>>;  // box name, text

// 商品名称, 规格型号, 单位, 进货单价, 零售单价, 批发单价, 类别, 初始数量, 最低库存
Form goods(const QString& name, const QString& model = "标准", const QString& quantity = "0")
{
    // The code box 编辑框1 and the date box 编辑框13 are left out, since the window fills them itself.
    // The defaults pass the window's checks, so a test changes just the box it is about.
    return {{"编辑框2", name}, {"编辑框3", model}, {"编辑框4", "个"},  {"编辑框5", "1.5"}, {"编辑框6", "3"},
            {"编辑框7", "2.5"}, {"编辑框8", "工具"}, {"编辑框11", quantity}, {"编辑框12", "2"}};
}

// Boxes are filled in list order, so of two entries for one box the later wins. Tests use this to
// override a default: goods("A", "a", "2.7") with an appended empty 编辑框12 ends with no minimum.
void fill(QWidget* window, const Form& form)
{
    for (const auto& [name, text] : form)
        box(window, name)->setText(text);
}

QStringList formTexts(QWidget* window)
{
    QStringList texts;
    for (const char* name : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8",
                             "编辑框11", "编辑框12"})
        texts << box(window, name)->text();
    return texts;
}

// Adds through the window and answers no to the continue question.
void addGoods(TestWorld& world, GoodsWindow& window, const Form& form)
{
    press(&window, "超级按钮1");
    fill(&window, form);
    // The answer has to be queued before the save, which is where the question comes. The question
    // stays in the message list afterwards, so tests that check later messages clear it first.
    world.messages->answers = {false};
    press(&window, "超级按钮6");
}

// found tells a missing row from a stored row with quantity 0, as both read 0 in the numbers.
struct StockRow {
    bool found = false;
    int quantity = 0, minimum = 0;
    QString name;
};

StockRow stockRow(const QString& code)
{
    // The local variable hides the alias of the same name, yet stock::table still compiles: a name
    // before :: is looked up only among namespaces, types and templates. A table opened anew on
    // each call reads what is stored, not what a window holds.
    StoreTable stock;
    stock.openStoreTable(stock::table);
    stock.moveFirst();
    if (!stock.find(equalsCondition(stock::goodsCode, code)))
        return {};
    return {true, stock.readInteger(stock::quantity), stock.readInteger(stock::minimumStock),
            stock.readText(stock::goodsName)};
}

void setStock(const QString& code, int quantity)
{
    // Bypasses the window. The opening quantity in the goods record stays as it was, so the two
    // may differ afterwards, which the tests of modifying build on.
    changeRecord(stock::table, equalsCondition(stock::goodsCode, code), {{stock::quantity, QString::number(quantity)}});
}

// Goods whose codes and names differ in letter case, width, bytes and composed characters, a name
// with LIKE's wildcards and a quote, a name that holds a code and a model that holds a name.
struct StoredGoods {
    QString code, name, model;
};
// The position counts: storeSearchedGoods and searchedRows both derive an item's date from its
// index, 46000.25 for the first and 46011.25 for the twelfth. An entry put in the middle moves the
// later dates in both at once.
const QList<StoredGoods> searchedGoods = {
    {"SPMC001", "Cola可乐", "瓶"},   {"SPMC002", "cola零度", "罐"},      {"SPMC003", "ＣＯＬＡ全角", "瓶"},
    {"SPMC004", "第三", "盒"},       {"SPMC005", "单位", "盒"},          {"SPMC006", "果汁😀", "瓶"},
    {"SPMC007", "100%_纯", "瓶"},    {"SPMC008", "O'Neil薯片", "袋"},    {"SPMC009", "caf\u00e9", "杯"},
    {"SPMC010", "cafe\u0301", "杯"}, {"SPMC011", "SPMC001号", "可乐型"}, {"spmc012", "雪碧", "可乐型"},
};

// Each stored on its own day with a time of day, as the window stores goods.
void storeSearchedGoods()
{
    namespace goods = tables::goods;
    // The fraction .25 is a quarter of a day, 06:00. Two fixed decimals keep it in the text;
    // QString::number without them gives six significant digits and would lose the last one.
    for (qsizetype i = 0; i < searchedGoods.size(); ++i)
        addRecord(goods::table, {{goods::goodsCode, searchedGoods[i].code},
                                 {goods::date, QString::number(46000.25 + i, 'f', 2)},
                                 {goods::goodsName, searchedGoods[i].name}, {goods::model, searchedGoods[i].model},
                                 {goods::unit, "个"}, {goods::purchasePrice, "1.5"}, {goods::retailPrice, "3"},
                                 {goods::wholesalePrice, "2.5"}});
}

// The list rows of the searched goods with these codes, in stored order.
QList<QStringList> searchedRows(const QStringList& codes)
{
    // Loops over the stored goods and not over the codes asked for, so the order of the codes does
    // not matter, and a code that is not among the goods adds no row.
    QList<QStringList> rows;
    for (qsizetype i = 0; i < searchedGoods.size(); ++i)
        if (codes.contains(searchedGoods[i].code))
            rows.append({searchedGoods[i].code, dateText(46000.25 + i), searchedGoods[i].name, searchedGoods[i].model,
                         "个", "1.5", "3", "2.5"});
    return rows;
}

QList<QStringList> gridRows(const Grid* grid)
{
    QList<QStringList> rows;
    for (int row = 1; row < grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells << grid->cellText(row, column);
        rows.append(cells);
    }
    return rows;
}

// A goods item with only its code, and no stock row.
void addBareGoods(const QString& code) { addRecord(tables::goods::table, {{tables::goods::goodsCode, code}}); }

int goodsCount() { return storedCount(tables::goods::table); }

QString storedField(const QString& code, const QString& field)
{
    return storedRecord(tables::goods::table, equalsCondition(tables::goods::goodsCode, code), {field})
        .value(field, "<none>");
}

// The store refuses every write of one kind ("INSERT", "UPDATE") to a table from now on.
void refuse(const QString& write, const QString& table)
{
    // RAISE(ABORT) undoes the failing statement but leaves an open transaction open, so what a
    // save wrote earlier goes away only with a rollback. The trigger is named after the write
    // alone, so one store takes one INSERT and one UPDATE refusal. A failed QVERIFY here leaves
    // this function, not the calling test.
    QVERIFY(StoreConnection::shared()->exec("CREATE TRIGGER refuse_" + write + " BEFORE " + write + " ON \"" + table
                                            + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
}

int storedUnitCount() { return storedCount(units::table); }

} // namespace

// The buttons go by number: 超级按钮1 starts adding, 2 starts modifying, 3 deletes, 4 prints, 5 closes
// the window, 6 saves, 7 gives up the edit and 8 opens the category dialog. 组合框1 offers the units
// and 组合框2 the search modes.
class GoodsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensWithItsListAndForm()
    {
        TestWorld world;
        GoodsWindow window;
        QCOMPARE(window.windowTitle(), QString("商品资料"));
        QCOMPARE(window.grid()->rowCount(), 1);
        // rowCells gives nothing for the header row, so the captions have to be read cell by cell.
        QCOMPARE(window.grid()->rowCells(0), QStringList());
        QStringList captions;
        for (int col = 0; col < window.grid()->columnCount(); ++col)
            captions << window.grid()->cellText(0, col);
        QCOMPARE(captions, QStringList({"商品编码", "日期", "商品名称", "规格型号", "单位", "进货单价", "零售单价", "批发单价"}));
        QCOMPARE(box(&window, "编辑框13")->text(), QString("2026-12-21"));
        QVERIFY(box(&window, "编辑框1")->isReadOnly());
        QVERIFY(window.findChild<QToolButton*>("超级按钮8")->isHidden());
        // The two combo boxes are enabled in turn: units while editing, search modes while
        // browsing. The test of the category button checks the other half.
        QVERIFY(!window.findChild<QComboBox*>("组合框1")->isEnabled());
        QVERIFY(window.findChild<QComboBox*>("组合框2")->isEnabled());
        QCOMPARE(window.findChild<QLabel*>("标签9")->text(), QString("修改按钮专用"));
    }

    void addsInStoredOrderWithStockAndUnit()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("A", "a", "5"));
        QCOMPARE(world.messages->texts(), QStringList({"你是否继续增加下一条商品数据"}));
        QVERIFY(!window.inEditMode());
        QCOMPARE(box(&window, "编辑框2")->text(), QString("A"));  // the form keeps the saved values
        // The save of a new item also makes its stock row, starting at the initial quantity of 5.
        const StockRow row = stockRow("SPMC001");
        QVERIFY(row.found);
        QCOMPARE(row.quantity, 5);
        QCOMPARE(row.minimum, 2);
        QCOMPARE(storedField("SPMC001", tables::goods::operatorName), window.statusParts()->partText(1));

        // Yes to the question starts the next one with a new code and an empty form.
        press(&window, "超级按钮1");
        fill(&window, goods("B", "b"));
        box(&window, "编辑框4")->setText("箱");
        world.messages->answers = {true};
        press(&window, "超级按钮6");
        QVERIFY(window.inEditMode());
        QCOMPARE(box(&window, "编辑框1")->text(), QString("SPMC003"));
        QCOMPARE(box(&window, "编辑框2")->text(), QString());
        fill(&window, goods("C", "c"));
        world.messages->answers = {false};
        press(&window, "超级按钮6");

        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SPMC001", "SPMC002", "SPMC003"}));
        QCOMPARE(gridColumn(window.grid(), 2), QStringList({"A", "B", "C"}));
        QCOMPARE(window.grid()->rowCells(1),
                 QStringList({"SPMC001", "2026-12-21 09:30:00", "A", "a", "个", "1.5", "3", "2.5"}));
        // After this save no row is selected, so a test that goes on with an item has to set the
        // cursor again.
        QCOMPARE(window.grid()->cursorRow(), -1);
        auto* units = window.findChild<QComboBox*>("组合框1");
        // Three items but two units: A and C share 个, which is stored once.
        QCOMPARE(units->count(), 2);
        QCOMPARE(units->itemText(1), QString("箱"));
    }

    // "增加" takes the date and time of the moment; a save keeps the time it shows, also one imported.
    void theDateKeepsItsTimeOfDay()
    {
        TestWorld world;
        StoreTable imported;
        QVERIFY(imported.openStoreTable(tables::goods::table));
        // The second time is midnight, which the list shows as a bare date, while the first shows
        // its time. Both records go in past the window and have no stock row.
        for (const auto& [code, when] : {std::pair("SPMC001", QDateTime(QDate(2020, 3, 4), QTime(8, 15, 30))),
                                         std::pair("SPMC002", QDateTime(QDate(2021, 6, 7), QTime(0, 0)))}) {
            imported.addNew();
            imported.writeText(tables::goods::goodsCode, code);
            imported.writeDateTime(tables::goods::date, dateTimeValue(when));
            QVERIFY(imported.update());
        }
        GoodsWindow window;
        QCOMPARE(gridColumn(window.grid(), 1), QStringList({"2020-03-04 08:15:30", "2021-06-07"}));

        // The clock moves on after the window has opened. The new item must take this later
        // moment, while the date box still shows the opening day.
        world.clock->current = QDateTime(QDate(2026, 12, 22), QTime(14, 5, 9));
        addGoods(world, window, goods("A"));
        QCOMPARE(storedField("SPMC003", tables::goods::date), QString("2026-12-22 14:05:09"));

        for (int row : {1, 2}) {
            window.grid()->setCursorRow(row);
            press(&window, "超级按钮2");
            fill(&window, goods("改"));
            press(&window, "超级按钮6");
        }
        // Without this check the unchanged dates would also pass if the two modifies had not been
        // saved at all.
        QCOMPARE(storedField("SPMC001", tables::goods::goodsName), QString("改"));
        QCOMPARE(gridColumn(window.grid(), 1),
                 QStringList({"2020-03-04 08:15:30", "2021-06-07", "2026-12-22 14:05:09"}));
        // The date box keeps the day the window opened on.
        QCOMPARE(box(&window, "编辑框13")->text(), QString("2026-12-21"));
    }

    void checksRunInFormOrder_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << "编辑框2" << "" << "请输入商品名称";
        QTest::newRow("model") << "编辑框3" << "" << "请输入规格型号";
        QTest::newRow("unit") << "编辑框4" << "" << "请选择单位";
        QTest::newRow("purchase price") << "编辑框5" << "" << "请输入进货单价";
        QTest::newRow("retail price") << "编辑框6" << "" << "请输入零售单价";
        QTest::newRow("wholesale price") << "编辑框7" << "" << "请输入批发单价";
        QTest::newRow("category") << "编辑框8" << "" << "请选择类别";
        QTest::newRow("price no number") << "编辑框6" << "-" << "零售单价必须是数字";
        // One step beyond the largest 32-bit value, 2147483647; the next row goes one step below
        // the smallest, -2147483648.
        QTest::newRow("quantity above 32 bits") << "编辑框11" << "2147483648" << "初始数量超出范围";
        QTest::newRow("quantity below 32 bits") << "编辑框11" << "-2147483649" << "初始数量超出范围";
        QTest::newRow("huge minimum") << "编辑框12" << "99999999999999999999" << "最低库存超出范围";
        // A lone point, like the lone minus sign above, has no digit: it is reported as no number,
        // not as an empty box and not as zero.
        QTest::newRow("quantity no number") << "编辑框11" << "." << "初始数量必须是数字";
        // 400 digits exceed what a double can hold, about 1.8e308. The message must still speak of
        // the range and not call the text no number.
        QTest::newRow("quantity of 400 digits") << "编辑框11" << QString(400, '9') << "初始数量超出范围";
        QTest::newRow("price of 16 digits") << "编辑框6" << "1000000000000000" << "零售单价超出范围";
    }
    void checksRunInFormOrder()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        TestWorld world;
        GoodsWindow window;
        press(&window, "超级按钮1");
        fill(&window, goods("A"));
        // For an empty box, the later required boxes are empty too: only the first check speaks.
        bool later = false;
        // This relies on goods() listing the boxes in the order of the checks. With an empty 编辑框6,
        // for example, 编辑框7 and 编辑框8 are cleared too, and only the message for 编辑框6 may come.
        for (const auto& [name, value] : goods("A")) {
            if (later && text.isEmpty() && name != "编辑框11" && name != "编辑框12")
                box(&window, name)->clear();
            later = later || name == boxName;
        }
        box(&window, boxName)->setText(text);
        const QStringList before = formTexts(&window);
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({message}));
        QCOMPARE(formTexts(&window), before);
        QVERIFY(window.inEditMode());
        QCOMPARE(goodsCount(), 0);
        QVERIFY(!stockRow("SPMC001").found);
    }

    void truncatesAndDefaultsQuantities()
    {
        TestWorld world;
        GoodsWindow window;
        Form form = goods("A", "a", "2.7");
        // Comes after the 编辑框12 entry of goods(), so the box ends up empty. An empty minimum is
        // stored as 0, and the 2.7 loses its fraction and is stored as 2.
        form.append(qMakePair(QString("编辑框12"), QString()));
        addGoods(world, window, form);
        QCOMPARE(stockRow("SPMC001").quantity, 2);
        QCOMPARE(stockRow("SPMC001").minimum, 0);
        // The form keeps its values after a save, so the row has to be selected to load the stored
        // numbers.
        window.grid()->setCursorRow(1);
        QCOMPARE(box(&window, "编辑框11")->text(), QString("2"));
        QCOMPARE(box(&window, "编辑框12")->text(), QString("0"));
    }

    void aClickedRowDuringAddIsReportedAsStored()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("A"));
        press(&window, "超级按钮1");
        QCOMPARE(box(&window, "编辑框1")->text(), QString("SPMC002"));
        // Selecting a row loads its record even in add mode and replaces the proposed code. The
        // save is then still an add, but with a code already taken, so it is refused.
        window.grid()->setCursorRow(1);
        QCOMPARE(box(&window, "编辑框1")->text(), QString("SPMC001"));
        world.messages->clear();
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"此商品已存在"}));
        QVERIFY(window.inEditMode());
        QCOMPARE(goodsCount(), 1);
    }

    void modifyMovesStockByTheStoredOpeningQuantity()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("A", "a", "5"));
        addGoods(world, window, goods("B", "b", "1"));
        setStock("SPMC001", 7);  // two sold, four bought since

        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        QCOMPARE(window.findChild<QLabel*>("标签9")->text(), QString("修改"));
        // The stock moves by the change of the opening quantity: from 5 to 8 is 3 more, so 7
        // becomes 10. Writing 8 straight into the stock would lose the movements since.
        box(&window, "编辑框11")->setText("8");
        press(&window, "超级按钮6");
        QCOMPARE(stockRow("SPMC001").quantity, 10);
        QVERIFY(!window.inEditMode());
        QCOMPARE(window.findChild<QLabel*>("标签9")->text(), QString());

        // Saving the same record again unchanged moves nothing.
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        // The opening quantity is compared with the 8 stored last and not with the first 5, so the
        // difference is 0.
        press(&window, "超级按钮6");
        QCOMPARE(stockRow("SPMC001").quantity, 10);

        // Down by more than the stock goes below zero.
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        // From 8 to -5 is 13 less: 10 - 13 = -3.
        box(&window, "编辑框11")->setText("-5");
        press(&window, "超级按钮6");
        QCOMPARE(stockRow("SPMC001").quantity, -3);
        QCOMPARE(stockRow("SPMC002").quantity, 1);
    }

    // Goods item, unit and stock row land together or not at all.
    void aRefusedStockWriteStoresNothingOfTheSave()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("A", "a", "5"));
        world.messages->clear();

        refuse("INSERT", stock::table);
        press(&window, "超级按钮1");
        Form form = goods("B", "b", "3");
        // 箱 is a new unit, so a unit write that outlived the failed save would raise the unit
        // count from 1 to 2.
        form.append(qMakePair(QString("编辑框4"), QString("箱")));
        fill(&window, form);
        const QStringList before = formTexts(&window);
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"保存失败"}));
        QCOMPARE(goodsCount(), 1);
        QCOMPARE(storedUnitCount(), 1);
        QVERIFY(!stockRow("SPMC002").found);
        QVERIFY(window.inEditMode());
        QCOMPARE(formTexts(&window), before);
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SPMC001"}));
        press(&window, "超级按钮7");

        refuse("UPDATE", stock::table);
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        box(&window, "编辑框2")->setText("A2");
        box(&window, "编辑框4")->setText("盒");
        // From 5 to 8, so the save has a stock change to write and runs into the UPDATE trigger.
        box(&window, "编辑框11")->setText("8");
        world.messages->clear();
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"保存失败"}));
        QCOMPARE(storedField("SPMC001", tables::goods::goodsName), QString("A"));
        QCOMPARE(storedField("SPMC001", tables::goods::openingQuantity), QString("5"));
        QCOMPARE(storedUnitCount(), 1);
        QCOMPARE(stockRow("SPMC001").quantity, 5);
        QVERIFY(window.inEditMode());
    }

    // The books refuse a stock beyond 32 bits: that refusal is all the user is told.
    void aStockBeyond32BitsIsRefusedOnceAndNothingIsWritten()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("A", "a", "5"));
        // Leaves room for 647 more. Raising the opening quantity from 5 to 1000 adds 995, which
        // would make 2147483995 and pass the 32-bit limit of 2147483647.
        setStock("SPMC001", 2147483000);
        world.messages->clear();

        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        box(&window, "编辑框2")->setText("A2");
        box(&window, "编辑框11")->setText("1000");
        press(&window, "超级按钮6");
        // Exactly one message: the general 保存失败 must not follow the one that names the cause.
        QCOMPARE(world.messages->texts(), QStringList({"库存数量超出范围"}));
        QCOMPARE(storedField("SPMC001", tables::goods::goodsName), QString("A"));
        QCOMPARE(storedField("SPMC001", tables::goods::openingQuantity), QString("5"));
        QCOMPARE(stockRow("SPMC001").quantity, 2147483000);
        QVERIFY(window.inEditMode());
    }

    void modifyRewritesTheRowSelectedAtSaveTime()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("A", "a", "5"));
        addGoods(world, window, goods("B", "b", "1"));
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        // The cursor moves after the modify has begun. The form now shows B, so the save must go
        // to B, and the row on which the edit began stays as it was.
        window.grid()->setCursorRow(2);
        QCOMPARE(box(&window, "编辑框2")->text(), QString("B"));
        box(&window, "编辑框2")->setText("B2");
        box(&window, "编辑框4")->setText("盒");
        press(&window, "超级按钮6");
        QCOMPARE(storedField("SPMC001", tables::goods::goodsName), QString("A"));
        QCOMPARE(storedField("SPMC002", tables::goods::goodsName), QString("B2"));
        QCOMPARE(stockRow("SPMC002").name, QString("B2"));
        QCOMPARE(stockRow("SPMC002").quantity, 1);
        QCOMPARE(window.grid()->cellText(2, 2), QString("B2"));
        QCOMPARE(window.findChild<QComboBox*>("组合框1")->itemText(1), QString("盒"));

        // After a modify, "增加" and "保存" add; they do not rewrite the modified item.
        addGoods(world, window, goods("C"));
        // A third item proves an insert: had the window still aimed at the modified record, the
        // count would be 2 and B2 would now be C.
        QCOMPARE(goodsCount(), 3);
        QCOMPARE(storedField("SPMC002", tables::goods::goodsName), QString("B2"));
    }

    void modifyWithoutSelectionAsksForOne()
    {
        TestWorld world;
        GoodsWindow window;
        // A new window has no row selected, and modifying and deleting both need one, so each
        // press brings its own message.
        press(&window, "超级按钮2");
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList({"请选择数据", "请选择数据"}));
        QVERIFY(!window.inEditMode());
    }

    void deleteIsGuardedByStock()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("螺丝刀", "十字", "1"));
        addGoods(world, window, goods("扳手", "大", "0"));
        world.messages->clear();

        window.grid()->setCursorRow(1);
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList({"仓库中有数据不能删除"}));
        QCOMPARE(goodsCount(), 2);

        // The refusal keeps the row selected, so the next presses of 超级按钮3 need no new cursor.
        setStock("SPMC001", 0);
        world.messages->clear();
        world.messages->answers = {false};
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList({"你确定要删除‘螺丝刀十字’的商品信息吗？"}));
        QCOMPARE(goodsCount(), 2);

        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(goodsCount(), 1);
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SPMC002"}));
        QVERIFY(stockRow("SPMC001").found);  // the stock row stays
        // Deleting empties the form and the status part, so no values of a record that is gone
        // stay on screen.
        QCOMPARE(box(&window, "编辑框1")->text(), QString());
        QCOMPARE(box(&window, "编辑框2")->text(), QString());
        QCOMPARE(window.statusParts()->partText(3), QString());
    }

    // Stock that arrives while the question is open still keeps the goods item.
    void stockArrivingDuringTheQuestionKeepsTheItem()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("螺丝刀", "十字", "0"));
        world.messages->clear();
        window.grid()->setCursorRow(1);
        world.messages->answers = {true};
        // Runs for each message shown. The size is 1 only for the question, so the stock is set
        // once, while the question is open and after the first stock check has passed.
        world.messages->onShow = [&] {
            if (world.messages->shown.size() == 1)
                setStock("SPMC001", 2);
        };
        press(&window, "超级按钮3");
        world.messages->onShow = {};
        // The order shows that the stock is checked a second time after the yes; the question
        // alone would mean that the first result was used.
        QCOMPARE(world.messages->texts(),
                 QStringList({"你确定要删除‘螺丝刀十字’的商品信息吗？", "仓库中有数据不能删除"}));
        QCOMPARE(goodsCount(), 1);
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SPMC001"}));
    }

    void deleteWithoutStockRowDoesNothing()
    {
        TestWorld world;
        addBareGoods("SPMC001");
        GoodsWindow window;
        window.grid()->setCursorRow(1);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        // No question and no refusal: without a stock row the delete ends silently and the item
        // stays, although a yes is waiting.
        QCOMPARE(world.messages->texts(), QStringList());
        QCOMPARE(goodsCount(), 1);
    }

    void modifyWithoutStockRowMakesNone()
    {
        TestWorld world;
        addBareGoods("SPMC001");
        GoodsWindow window;
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        fill(&window, goods("A", "a", "5"));
        press(&window, "超级按钮6");
        // No continue question either: it follows an add, not a modify.
        QCOMPARE(world.messages->texts(), QStringList());
        QVERIFY(!window.inEditMode());
        QCOMPARE(storedField("SPMC001", tables::goods::goodsName), QString("A"));
        QCOMPARE(storedUnitCount(), 1);
        QVERIFY(!stockRow("SPMC001").found);
    }

    void aDeletedCodeIsNeverProposedAgain()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("A"));
        addGoods(world, window, goods("B"));
        // Deletes the item with the highest code, the case in which the same number could come up
        // again. Its stock row stays, so a new SPMC002 would meet the old item's stock.
        window.grid()->setCursorRow(2);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SPMC001"}));

        addGoods(world, window, goods("新", "n", "4"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SPMC001", "SPMC003"}));
        QCOMPARE(stockRow("SPMC003").quantity, 4);
        QCOMPARE(stockRow("SPMC002").name, QString("B"));  // the old row stays the old item's
    }

    void searchesByCodeNameAndCategory()
    {
        TestWorld world;
        GoodsWindow window;
        for (int i = 1; i <= 12; ++i) {
            Form form = goods(i % 2 ? QString("甲%1").arg(i) : QString("乙%1").arg(i));
            form.append(qMakePair(QString("编辑框8"), QString(i <= 2 ? "饮料" : "工具")));
            addGoods(world, window, form);
        }
        auto* modes = window.findChild<QComboBox*>("组合框2");
        QLineEdit* filter = box(&window, "编辑框10");
        // Qt emits activated for a user's choice and not for setCurrentIndex, so the signal is
        // sent by hand.
        emit modes->activated(1);  // 编码查找
        QCOMPARE(box(&window, "编辑框9")->text(), QString("编码查找"));
        QCOMPARE(window.grid()->rowCount(), 13);
        filter->setText("SPMC01");
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SPMC010", "SPMC011", "SPMC012"}));
        filter->clear();
        // The header and the three found rows: emptying the box does not bring the full list back.
        QCOMPARE(window.grid()->rowCount(), 4);

        emit modes->activated(3);  // 名称查找
        // 甲1 lies outside the three rows shown before, so the search runs over all goods and not
        // over the current list.
        filter->setText("甲1");
        QCOMPARE(gridColumn(window.grid(), 2), QStringList({"甲1", "甲11"}));

        // Only the category's own text: a search keeps the same stored order.
        world.modal->handler = choosingCategory("饮料");
        emit modes->activated(2);
        QCOMPARE(world.modal->opened, QStringList({"GoodsCategoryDialog"}));
        QCOMPARE(filter->text(), QString("饮料"));
        QVERIFY(filter->isReadOnly());
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SPMC001", "SPMC002"}));

        // "增加" proposes a free code from the narrowed list.
        press(&window, "超级按钮1");
        // The list shows just SPMC001 and SPMC002, so a code derived from the visible rows would
        // be SPMC003, which is taken.
        QCOMPARE(box(&window, "编辑框1")->text(), QString("SPMC013"));
        QCOMPARE(box(&window, "编辑框9")->text(), QString());
        QCOMPARE(filter->text(), QString());
        press(&window, "超级按钮7");
        filter->setText("乙");  // no mode chosen: nothing filtered
        // The header and the two 饮料 rows: the list is still narrowed by the category, and the
        // typed text changes nothing.
        QCOMPARE(window.grid()->rowCount(), 3);

        emit modes->activated(0);
        QCOMPARE(window.grid()->rowCount(), 13);
        QCOMPARE(filter->palette().color(QPalette::Base), QColor(0xC0C0C0));
    }

    // A typed search lists the whole rows of the records whose searched field holds the text as
    // characters, exactly as typed: letter case, width and composition count; wildcards and
    // quotes are plain; the other fields are not searched.
    void typedSearchListsTheRowsWhoseFieldHoldsTheText_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("name, letter case") << 3 << "Cola" << QStringList{"SPMC001"};
        QTest::newRow("name, lower case") << 3 << "cola" << QStringList{"SPMC002"};
        QTest::newRow("name, full width") << 3 << "ＣＯＬＡ" << QStringList{"SPMC003"};
        QTest::newRow("name, a character whose GBK bytes end another's") << 3 << "单" << QStringList{"SPMC005"};
        QTest::newRow("name, beyond the basic plane") << 3 << "😀" << QStringList{"SPMC006"};
        QTest::newRow("name, percent") << 3 << "%" << QStringList{"SPMC007"};
        // As a LIKE pattern 1_0 would match the 100 in 100%_纯, because _ stands for any one
        // character. Taken as plain text it is found nowhere.
        QTest::newRow("name, underscore") << 3 << "1_0" << QStringList{};
        QTest::newRow("name, quote") << 3 << "O'N" << QStringList{"SPMC008"};
        // This accented letter is one character, while the next row has an e followed by a
        // combining accent. They look alike but do not match each other, so each finds one item.
        QTest::newRow("name, composed accent") << 3 << "caf\u00e9" << QStringList{"SPMC009"};
        QTest::newRow("name, combining accent") << 3 << "e\u0301" << QStringList{"SPMC010"};
        QTest::newRow("name, not the model") << 3 << "可乐" << QStringList{"SPMC001"};
        QTest::newRow("name, a code in the name") << 3 << "SPMC001" << QStringList{"SPMC011"};
        QTest::newRow("name, nothing") << 3 << "可乐型" << QStringList{};
        QTest::newRow("code, not the name") << 1 << "SPMC001" << QStringList{"SPMC001"};
        QTest::newRow("code, letter case") << 1 << "spmc" << QStringList{"spmc012"};
        // Finds SPMC010 and SPMC011 but not spmc012, whose small c breaks the match; SPMC001 has
        // C00 there.
        QTest::newRow("code, inner text") << 1 << "C01" << QStringList{"SPMC010", "SPMC011"};
    }

    void typedSearchListsTheRowsWhoseFieldHoldsTheText()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(QStringList, codes);
        TestWorld world;
        storeSearchedGoods();
        GoodsWindow window;
        QStringList every;
        for (const StoredGoods& item : searchedGoods)
            every << item.code;
        // The full list is compared first, so that a later mismatch points at the search and not
        // at the loading of the list.
        QCOMPARE(gridRows(window.grid()), searchedRows(every));
        // The mode comes first: typed text filters nothing until a mode is chosen.
        emit window.findChild<QComboBox*>("组合框2")->activated(mode);
        box(&window, "编辑框10")->setText(text);
        QCOMPARE(gridRows(window.grid()), searchedRows(codes));
    }

    void categoryButtonFillsTheCategoryBox()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("A"));
        press(&window, "超级按钮1");
        QVERIFY(!window.findChild<QToolButton*>("超级按钮8")->isHidden());
        QVERIFY(window.findChild<QComboBox*>("组合框1")->isEnabled());
        QVERIFY(!window.findChild<QComboBox*>("组合框2")->isEnabled());
        // Set inside the handler, because the button can be looked at only while the dialog is
        // open. As it starts false, it also shows that the handler ran.
        bool editing = false;
        world.modal->handler = [&](QDialog* dialog) {
            editing = dialog->findChild<QPushButton*>("按钮2")->isEnabled();
            return choosingCategory("五金")(dialog);
        };
        press(&window, "超级按钮8");
        QVERIFY(editing);
        QCOMPARE(box(&window, "编辑框8")->text(), QString("五金"));
        // One item and the header: a category chosen while editing fills the box and does not
        // filter the list.
        QCOMPARE(window.grid()->rowCount(), 2);

        auto* units = window.findChild<QComboBox*>("组合框1");
        units->setCurrentIndex(0);
        emit units->activated(0);
        QCOMPARE(box(&window, "编辑框4")->text(), QString("个"));
    }

    void printsTheListAsShown()
    {
        TestWorld world;
        GoodsWindow window;
        addGoods(world, window, goods("螺丝刀", "十字"));
        addGoods(world, window, goods("扳手", "大号"));
        press(&window, "超级按钮4");
        QCOMPARE(world.printer->jobs, 1);
        // pdftotext may give CJK radicals for some ideographs; compatibility mapping undoes that.
        const QString text = pdfText(world.pdfPath());
        for (const char* expected : {"商品编码", "规格型号", "批发单价", "SPMC001", "螺丝刀", "十字", "SPMC002", "扳手", "大号"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + " in " + text));
        QVERIFY(text.indexOf("SPMC001") < text.indexOf("SPMC002"));
    }

    void theMenuItemEmbedsIt()
    {
        TestWorld world;
        MainWindow main;
        main.resize(1200, 800);
        main.show();
        actAsAdministrator(main);
        main.menuAction("商品资料")->trigger();
        // The registry finds the window by name. The cast gives null for nothing or for another
        // class, which the next check catches before the pointer is used.
        auto* window = qobject_cast<GoodsWindow*>(windowRegistry::find("GoodsWindow"));
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &main);
        QVERIFY(!main.menusShown());
        window->resize(1200, 772);
        QHash<QString, QRect> groups;
        for (const QGroupBox* group : window->findChildren<QGroupBox*>())
            groups.insert(group->title(), group->geometry());
        // With a width of 1200 the left group starts at 600 - 500 = 100 and the search group at
        // 100 + 720 = 820. The grid's parent is 1178 wide and 532 high.
        QCOMPARE(groups["商品详细资料"].left(), 1200 / 2 - 500);
        QCOMPARE(groups["查找筛选条件"].left(), 1200 / 2 - 500 + 720);
        QCOMPARE(groups["查找筛选条件"].top(), groups["商品详细资料"].top());
        QVERIFY(groups["查找筛选条件"].right() < 1200);
        QCOMPARE(window->grid()->parentWidget()->width(), 1200 - 22);
        QCOMPARE(window->grid()->parentWidget()->height(), 772 - 240);
        press(window, "超级按钮5");
        QVERIFY(main.menusShown());
        QVERIFY(!windowRegistry::isLoaded("GoodsWindow"));
        // The closed window is out of the registry but may still wait for a deferred deletion. The
        // test runs no event loop at this point, so pending deletions are carried out here, while
        // the main window still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(GoodsWindowTest)
#include "test_goods_window.moc"
