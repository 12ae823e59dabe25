// Open lines changed and deleted, the list filters, the low-stock warning and the window's
// frame: layout, printing, and the three ways in.
#include "SalesTestSupport.h"
#include "app/FrontBackChooser.h"
#include "app/MainWindow.h"
#include "masterdata/CategoryDialog.h"
#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"
#include "store/Tables.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace sales;
using namespace ui;
namespace lines = tables::sales;
namespace customers = tables::customers;
namespace stock = tables::stock;

namespace {

// A row of the list by its code.
int rowOf(const SalesWindow& window, const QString& code)
{
    // Grid row 0 holds the column titles, so the first listed code, index 0, is row 1. A code that
    // is not listed gives indexOf -1 and so row 0, the title row, not an error.
    return int(gridColumn(window.grid(), 0).indexOf(code)) + 1;
}

// Moving the cursor is all the tests do to select: the window reacts to the new row by filling the
// ticket, so no click is simulated.
void select(SalesWindow& window, const QString& code) { window.grid()->setCursorRow(rowOf(window, code)); }

QString warning(QWidget* window) { return child<QPlainTextEdit>(window, "编辑框22")->toPlainText(); }
QGroupBox* warningBox(QWidget* window) { return child<QGroupBox>(window, "分组框7"); }

// The shop of the filters: three days of lines, two customers, two goods categories.
void addFilterFixture()
{
    // The customers' order matters to no filter here, but the lines below name KH002 explicitly
    // and leave the other lines to the defaults of addLine.
    addCustomer("KH001", "零售", "张三");
    addCustomer("KH002", "批发", "李四");
    // The last number is the day relative to the test clock's 2026-12-21, so -2 is 2026-12-19,
    // matching the date inside the code. The amounts 1 to 5 differ so that no two lines look
    // alike.
    addLine({"XS26121901", "SPMC001", "螺丝刀", 1, "1", lines::closed, -2});
    addLine({"XS26122001", "SPMC002", "Hammer", 1, "2", lines::closed, -1, lines::creditMode, "KH002", "批发", "李四",
             "五金"});
    addLine({"XS26122002", "SPMC001", "螺丝刀", 1, "3", lines::closed, -1});
    // The two open lines are also the only lines of the current day, so the opening list and
    // "显示当天" give the same codes.
    addLine({"XS261221001", "SPMC002", "Hammer", 1, "4", lines::open, 0, lines::cashMode, "KH002", "批发", "李四", "五金"});
    addLine({"XS261221002", "SPMC001", "螺丝刀", 1, "5", lines::open, 0});
}

void chooseMode(SalesWindow& window, const QString& mode)
{
    // Calling activated() emits the signal a user's pick sends, and does not itself move the box's
    // current index. A mode text that is not in the box sends -1.
    auto* modes = child<QComboBox>(&window, "组合框1");
    modes->activated(modes->findText(mode));
}

} // namespace

// Each test builds its own TestWorld before any window, because records and dialog answers come
// from it. Widgets are found by their object names, so renaming one in the window breaks the
// lookups here.
class SalesLinesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function, and again for each row of a data-driven one,
    // so rows do not build on each other.
    void init() { startRun(); }

    void selectingAnOpenLineShowsIt()
    {
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 10);
        addLine({"XS261221001", "SPMC001", "螺丝刀", 3, "7.5", lines::open, 0, lines::creditMode, "KH007", "批发", "王五"});
        // The empty condition names no line, so this must run while XS261221001 is the only one
        // stored, before the settled line is added.
        changeRecord(lines::table, {}, {{lines::received, "8"}, {lines::change, "0.5"}});
        addLine({"XS261220001", "SPMC001", "螺丝刀", 4, "10", lines::closed, -1});
        SalesWindow window;
        select(window, "XS261221001");
        QCOMPARE(saleGoodsCode, QString("SPMC001"));
        QCOMPARE(saleCustomerCode, QString("KH007"));
        // The quantity as stored is kept apart from the box. A later change or deletion needs it
        // to work out how much stock to give back.
        QCOMPARE(saleOldQuantity, 3);
        for (const auto& [name, shown] : QList<QPair<const char*, QString>>{
                 {"编辑框2", "螺丝刀"}, {"编辑框3", "标准"}, {"编辑框4", "个"}, {"编辑框5", "1"}, {"编辑框6", "3"},
                 {"编辑框7", "7.5"}, {"编辑框9", "工具"}, {"编辑框13", "8"}, {"编辑框14", "0.5"},
                 {"编辑框11", "批发"}, {"编辑框18", "王五"}})
            QCOMPARE(text(&window, name), shown);
        QCOMPARE(window.statusParts()->partText(3), QString("原始用户名：  前一班"));
        QVERIFY(radio(&window, "单选框3")->isChecked());

        // A settled row takes its quantity and shows nothing more.
        chooseMode(window, "显示全部");
        select(window, "XS261220001");
        // The kept quantity and the box part ways here: 4 is the settled line's, while box 6 still
        // holds the 3 left from the open line selected before.
        QCOMPARE(saleOldQuantity, 4);
        QCOMPARE(text(&window, "编辑框2"), QString());
        QCOMPARE(text(&window, "编辑框6"), QString("3"));
    }

    void changes_data()
    {
        QTest::addColumn<int>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("messages");  // after the question
        QTest::addColumn<QString>("stockAfter");
        QTest::addColumn<QString>("quantityAfter");
        // The stock after a change is stock + old - new. Here 0 + 5 - 5 = 0, so the change passes
        // although the shelf is empty; comparing 5 with the stock of 0 alone would refuse it.
        QTest::newRow("stock 0, old 5, new 5") << 0 << "5" << QStringList() << "0" << "5";
        // One more than the line already holds: 0 + 5 is less than 6, so the change is refused and
        // both stock and line stay as they were.
        QTest::newRow("stock 0, old 5, new 6") << 0 << "6" << QStringList{"库存数量不足"} << "0" << "5";
        // Lowering the quantity returns the difference: 2 + 5 - 1 = 6.
        QTest::newRow("a lower quantity") << 2 << "1" << QStringList() << "6" << "1";
        QTest::newRow("no quantity") << 2 << "" << QStringList{"请输入数量"} << "2" << "5";
    }
    void changes()
    {
        // This local name hides the namespace alias stock inside the function, so stock::table
        // cannot be written here; stockQuantity reads the table instead.
        QFETCH(int, stock);
        QFETCH(QString, quantity);
        QFETCH(QStringList, messages);
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "2.5", "2", stock);
        addCustomer("KH001", "零售", "张三");
        addLine({"XS261221001", "SPMC001", "螺丝刀", 5, "5"});
        // Taken before the window opens, to show below that changing an open line moves no cash;
        // the customer's receivable must stay 0 for the same reason.
        const Fields cashBefore = cashTotals();
        SalesWindow window;
        select(window, "XS261221001");
        type(&window, "编辑框6", quantity);
        // The answer has to be waiting before the press, because the question is asked while the
        // click is still being handled.
        world.messages->answers = {true};
        press(&window, "超级按钮2");
        // The question comes first and the checks after it, so even a refused quantity is preceded
        // by it. The quoted text is the goods name followed directly by its specification.
        QCOMPARE(world.messages->texts(), QStringList{"你确定要修改‘螺丝刀标准’的销售信息吗？"} + messages);
        QTEST(stockQuantity("SPMC001"), "stockAfter");
        QTEST(storedRecord(lines::table, {}, {lines::quantity}).value(lines::quantity), "quantityAfter");
        QCOMPARE(cashTotals(), cashBefore);
        QCOMPARE(storedRecord(customers::table, {}, {customers::receivable}).value(customers::receivable),
                 QString("0"));
        // A refused change has nothing more to check: the stored quantity was compared above, and
        // the rest holds only after a change went through.
        if (!messages.isEmpty())
            return;
        // The line's amount is its price times the new quantity; the list shows the ticket again.
        QCOMPARE(storedRecord(lines::table, {}, {lines::amount}).value(lines::amount),
                 QString::number(quantity.toInt()));
        // A finished change leaves no row selected, which is what makes the second press below ask
        // for data.
        QCOMPARE(window.grid()->cursorRow(), -1);
        // With no row selected this box shows the total of the open lines. The only line has price
        // 1, so the total equals the new quantity.
        QCOMPARE(text(&window, "编辑框7"), QString::number(quantity.toInt()));
        QCOMPARE(text(&window, "编辑框2"), QString());
        // Without clearing, the question from the first press would still be in the list compared
        // below.
        world.messages->clear();
        press(&window, "超级按钮2");
        QCOMPARE(world.messages->texts(), QStringList{"请选择数据"});
    }

    void settledRowsAreRefusedBeforeTheQuestion_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("修改") << "超级按钮2" << "此单已结算不能修改";
        QTest::newRow("删除") << "超级按钮3" << "此单已结算不能删除";
    }
    void settledRowsAreRefusedBeforeTheQuestion()
    {
        QFETCH(QString, button);
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 3);
        addLine({"XS261220001", "SPMC001", "螺丝刀", 4, "10", lines::closed, -1});
        SalesWindow window;
        // Nothing is selected yet, and the opening list holds open lines only, so the settled line
        // can be reached only after switching to "显示全部".
        press(&window, button);
        QCOMPARE(world.messages->texts(), QStringList{"请选择数据"});
        chooseMode(window, "显示全部");
        select(window, "XS261220001");
        world.messages->clear();
        // A yes is ready although no question is expected. If the order of the checks were
        // reversed, the question would show up in the texts and the change could go ahead.
        world.messages->answers = {true};
        press(&window, button);
        QFETCH(QString, message);
        QCOMPARE(world.messages->texts(), QStringList{message});
        QCOMPARE(stockQuantity("SPMC001"), QString("3"));
        QCOMPARE(storedCount(lines::table), 1);
    }

    // "修改" and "删除" act on the stored line: its own goods, its stored quantity.
    void goodsPickedLaterLeaveTheLineItsOwnGoods()
    {
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 10);
        addGoods("SPMC002", "钳子", "9", "8", 10);
        addLine({"XS261221001", "SPMC001", "螺丝刀", 2, "5"});
        SalesWindow window;
        // Index 1 takes the second of the two prices given to addGoods, here 2 rather than 2.5.
        child<QComboBox>(&window, "组合框3")->activated(1);
        select(window, "XS261221001");
        // Picking goods rebuilds the ticket: no row is selected, and nothing can be changed.
        pickGoods(world, window, "SPMC002");
        QCOMPARE(saleGoodsCode, QString("SPMC002"));
        world.messages->answers = {true};
        press(&window, "超级按钮2");
        QCOMPARE(world.messages->texts(), QStringList{"请选择数据"});
        // Selected again, the row shows its own goods; the new quantity and its price are stored.
        select(window, "XS261221001");
        QCOMPARE(saleGoodsCode, QString("SPMC001"));
        // The price is picked again after the selection, because selecting a row puts that line's
        // stored price into the ticket.
        child<QComboBox>(&window, "组合框3")->activated(1);
        QCOMPARE(text(&window, "编辑框5"), QString("2"));
        type(&window, "编辑框6", "4");
        world.messages->answers = {true};
        press(&window, "超级按钮2");
        // The stock follows the line's own goods: 10 + 2 - 4 = 8. SPMC002, picked in between, must
        // stay at 10.
        QCOMPARE(stockQuantity("SPMC001"), QString("8"));
        QCOMPARE(stockQuantity("SPMC002"), QString("10"));
        QCOMPARE(
            storedRecord(lines::table, {}, {lines::goodsCode, lines::price, lines::quantity, lines::amount}),
            Fields({{lines::goodsCode, "SPMC001"}, {lines::price, "2"}, {lines::quantity, "4"}, {lines::amount, "8"}}));
        select(window, "XS261221001");
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        // Deletion gives back the stored quantity, which is now 4 and no longer 2: 8 + 4 = 12.
        QCOMPARE(stockQuantity("SPMC001"), QString("12"));
        QCOMPARE(stockQuantity("SPMC002"), QString("10"));
    }

    // The price written again, unchanged, still makes the amount follow it.
    void anUnchangedPriceStillComputesTheAmount()
    {
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "3", "1", 10);
        addLine({"XS261221001", "SPMC001", "螺丝刀", 2, "5"});
        SalesWindow window;
        select(window, "XS261221001");
        QCOMPARE(text(&window, "编辑框7"), QString("5"));
        // The second price is 1, the same as the line's stored price, so the price box gets the
        // text it already has. A QLineEdit sends no textChanged for equal text, so the amount
        // cannot depend on that signal alone. It goes from the stored 5 to 1 × 2 = 2.
        child<QComboBox>(&window, "组合框3")->activated(1);
        QCOMPARE(text(&window, "编辑框5"), QString("1"));
        QCOMPARE(text(&window, "编辑框7"), QString("2"));
    }

    void deletingGivesTheStockBack()
    {
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 1);
        addLine({"XS261221001", "SPMC001", "螺丝刀", 2, "5"});
        addLine({"XS261221002", "SPMC001", "螺丝刀", 3, "7.5"});
        addReceipt("SK261221001", "20");
        SalesWindow window;
        select(window, "XS261221002");
        // A no must leave both lines in place. The selection survives it, since the second press
        // below works without selecting again.
        world.messages->answers = {false};
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList{"你确定要删除‘螺丝刀标准’的销售信息吗？"});
        QCOMPARE(storedCount(lines::table), 2);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        // Only the deleted line's 3 come back: 1 + 3 = 4. The other line's 2 remain sold.
        QCOMPARE(stockQuantity("SPMC001"), QString("4"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"XS261221001"}));
        // The ticket falls back to the remaining open line: its amount of 5 is the total, and the
        // receipt of 20 is shown as before.
        QCOMPARE(text(&window, "编辑框7"), QString("5"));
        QCOMPARE(text(&window, "编辑框15"), QString("20"));
        // The next code is offered again: with XS261221001 the only line left, the number of the
        // deleted line is free.
        QCOMPARE(text(&window, "编辑框1"), QString("XS261221002"));
        QCOMPARE(text(&window, "编辑框6"), QString());
        QCOMPARE(window.statusParts()->partText(3), QString());
        // The last open line gone, the customer may change.
        select(window, "XS261221001");
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        // An empty string is the answer for an accepted customer; a refusal would come back as
        // text.
        QCOMPARE(window.takePickedCustomer({"KH002", "李四", "批发", "", "0", false}), QString());
    }

    void filters()
    {
        TestWorld world;
        addFilterFixture();
        SalesWindow window;
        // The lambda reads the grid anew on each call, so every comparison sees the list as the
        // last filter left it.
        const auto codes = [&] { return gridColumn(window.grid(), 0); };
        QCOMPARE(codes(), QStringList({"XS261221001", "XS261221002"}));
        chooseMode(window, "显示全部");
        QCOMPARE(codes(), QStringList({"XS26121901", "XS26122001", "XS26122002", "XS261221001", "XS261221002"}));
        QVERIFY(box(&window, "编辑框8")->isReadOnly());
        chooseMode(window, "显示当天");
        QCOMPARE(codes(), QStringList({"XS261221001", "XS261221002"}));

        // Typed searches: nothing until typed, each keystroke anew, an emptied box keeps the list.
        chooseMode(window, "编码查找");
        QVERIFY(!box(&window, "编辑框8")->isReadOnly());
        // Entering a typed search leaves the previous list, here that of the current day, until
        // something is typed.
        QCOMPARE(codes(), QStringList({"XS261221001", "XS261221002"}));
        // The text is looked for anywhere in the code, not just at its start: each code begins
        // with XS, yet 2612 finds all five.
        type(&window, "编辑框8", "2612");
        QCOMPARE(codes(), QStringList({"XS26121901", "XS26122001", "XS26122002", "XS261221001", "XS261221002"}));
        type(&window, "编辑框8", "261220");
        QCOMPARE(codes(), QStringList({"XS26122001", "XS26122002"}));
        type(&window, "编辑框8", "");
        QCOMPARE(codes(), QStringList({"XS26122001", "XS26122002"}));
        chooseMode(window, "商品名称查找");
        type(&window, "编辑框8", "丝");
        // One Chinese character counts as 2 here, so this length is not QString::length(), which
        // would be 1.
        QCOMPARE(salesFilterLength, 2);
        QCOMPARE(codes(), QStringList({"XS26121901", "XS26122002", "XS261221002"}));
        // The search minds upper and lower case. A text without a match empties the list, unlike
        // an emptied box, which keeps it.
        type(&window, "编辑框8", "ham");
        QCOMPARE(codes(), QStringList());
        type(&window, "编辑框8", "Ham");
        QCOMPARE(codes(), QStringList({"XS26122001", "XS261221001"}));

        // The customer picker's filter case, the category dialog and the date-range dialog.
        world.modal->handler = choosingRow("KH002");
        chooseMode(window, "客户查找");
        QCOMPARE(text(&window, "编辑框8"), QString("批发：李四"));
        QCOMPARE(codes(), QStringList({"XS26122001", "XS261221001"}));
        QCOMPARE(saleCustomerCode, QString("KH002"));  // the first open line's, as at opening

        world.modal->handler = choosingCategory("五金");
        chooseMode(window, "商品类别查找");
        QCOMPARE(text(&window, "编辑框8"), QString("五金"));
        QCOMPARE(codes(), QStringList({"XS26122001", "XS261221001"}));

        // The handler stands in for the user: it presses the dialog's button with the default
        // dates untouched and hands back the result the click left in the dialog.
        world.modal->handler = [](QDialog* dialog) {
            child<QPushButton>(dialog, "按钮1")->click();
            return dialog->result();
        };
        chooseMode(window, "日期查找");
        QCOMPARE(world.modal->opened, QStringList({"CustomerPicker", "GoodsCategoryDialog", "DateRangeDialog"}));
        // A date range lists the newest day first and orders codes upward within a day, unlike
        // "显示全部", where the oldest code comes first.
        QCOMPARE(codes(), QStringList({"XS261221001", "XS261221002", "XS26122001", "XS26122002", "XS26121901"}));
        // The untouched dialog reaches from one month before the current day up to that day.
        QCOMPARE(text(&window, "编辑框8"), QString("2026-11-21 2026-12-21"));
        // Both ends belong to the range: the lines of the 19th and of the 20th are listed, those
        // of the 21st are not.
        window.listDateRange(day(-2), day(-1));
        QCOMPARE(codes(), QStringList({"XS26122001", "XS26122002", "XS26121901"}));
        window.listDateRange(day(1), day(2));
        // An empty result still has one row, the titles.
        QCOMPARE(window.grid()->rowCount(), 1);

        // No filter changed a record.
        QCOMPARE(
            storedRecord(lines::table, equalsCondition(lines::settled, lines::open), {lines::code}).value(lines::code),
            QString("XS261221001"));
    }

    // The customer picker serves the ticket outside "客户查找", the list filter in it.
    void theCustomerPickerServesTheTicketOutsideTheCustomerSearch()
    {
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        SalesWindow window;
        // The answer follows the current mode and is set back on leaving "客户查找"; otherwise a
        // customer picked for the ticket would filter the list instead.
        QVERIFY(!window.customerPickFiltersList());
        chooseMode(window, "客户查找");
        QVERIFY(window.customerPickFiltersList());
        chooseMode(window, "显示全部");
        QVERIFY(!window.customerPickFiltersList());
        // "选中" without a row writes nothing.
        world.modal->handler = choosingRow("none");
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList{"请选择客户"});
        QCOMPARE(text(&window, "编辑框10"), QString());
        QCOMPARE(text(&window, "编辑框18"), QString("张三"));
    }

    void lowStockWarning()
    {
        TestWorld world;
        // The last two numbers are stock and minimum. This one starts above its minimum, 6 against
        // 5, and falls below it only through the sale: 6 - 2 = 4.
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 6, 5);
        // Stock equal to the minimum, 5 and 5, gives no warning; only less than the minimum does.
        addGoods("SPMC002", "钳子", "9", "8", 5, 5);
        addGoods("SPMC003", "锤子", "9", "8", 1, 0);
        // A negative stock counts as low too. It is low before the window opens, yet the box stays
        // hidden until a sale is made.
        addGoods("SPMC004", "扳手", "9", "8", -1, 2);
        // A stock row left by deleted goods is not told.
        addRecord(stock::table, {{stock::goodsCode, "SPMC005"},
                                 {stock::goodsName, "已删除"},
                                 {stock::quantity, "0"},
                                 {stock::minimumStock, "3"}});
        SalesWindow window;
        // isHidden is asked rather than isVisible, because isVisible is false for every child
        // while the window itself is not shown.
        QVERIFY(warningBox(&window)->isHidden());
        sell(world, window, "SPMC001", "2");
        QVERIFY(!warningBox(&window)->isHidden());
        QCOMPARE(warning(&window), QString("\n\n仓库中：螺丝刀 库存数量小于最低库存5\n\n仓库中：扳手 库存数量小于最低库存2"));
        QCOMPARE(child<QGroupBox>(&window, "分组框7")->title(), QString("预警提示！"));

        // Closing it offers the button; the button builds it anew and goes.
        QTest::mouseClick(child<QLabel>(&window, "透明标签1"), Qt::LeftButton);
        QVERIFY(warningBox(&window)->isHidden());
        QVERIFY(!child<QPushButton>(&window, "按钮1")->isHidden());
        // Both low goods are refilled behind the window's back, so the rebuilt text can only be
        // empty if the button reads the stock again.
        changeRecord(stock::table, equalsCondition(stock::goodsCode, "SPMC001"), {{stock::quantity, "9"}});
        changeRecord(stock::table, equalsCondition(stock::goodsCode, "SPMC004"), {{stock::quantity, "9"}});
        press(&window, "按钮1");
        QVERIFY(child<QPushButton>(&window, "按钮1")->isHidden());
        QVERIFY(warningBox(&window)->isHidden());
        QCOMPARE(warning(&window), QString());
        // With no text to come back to, closing the box must not offer the button again, as it did
        // after the first closing.
        QTest::mouseClick(child<QLabel>(&window, "透明标签1"), Qt::LeftButton);
        QVERIFY(child<QPushButton>(&window, "按钮1")->isHidden());
    }

    void layoutAtAWidthOf1000()
    {
        TestWorld world;
        SalesWindow window;
        window.resize(1000, 700);
        // Qt holds back the resize event of a hidden widget until it is shown, so the positions
        // can be read only after this call.
        window.show();
        // Widths are cut to whole pixels: a third of 1000 is 333, a fifth is 200.
        QCOMPARE(window.statusParts()->partWidth(0), 333);
        QCOMPARE(window.statusParts()->partWidth(1), 200);
        QCOMPARE(window.statusParts()->partWidth(2), 200);
        QCOMPARE(window.statusParts()->partWidth(3), 285);
        // The day-total group reaches beyond 1000 pixels: the window scrolls across, and the groups
        // are placed for its height less the scroll bar.
        const int h = 700 - acrossScrollBarHeight(&window);
        // Makes sure the scroll bar really takes height; with h at 700 the checks below would not
        // tell the two heights apart.
        QVERIFY(h < 700);
        const auto group = [&](const char* name) { return child<QGroupBox>(&window, name)->geometry(); };
        QCOMPARE(group("分组框2").size(), QSize(978, h - 270));
        QCOMPARE(group("分组框1").topLeft(), QPoint(8, h - 180));
        QCOMPARE(group("分组框4").left(), 446);
        // This is the group that forces the scroll bar: it starts at 960, leaving only 40 of the
        // 1000 pixels for it.
        QCOMPARE(group("分组框5").topLeft(), QPoint(960, group("分组框4").top()));
        QCOMPARE(group("分组框6").topLeft(), QPoint(group("分组框1").width() + 12, h - 180));
        // The warning box is centred across: (1000 - 488) / 2 = 256. At 360 high from h / 2 - 200,
        // its middle lies 20 pixels above that of the window.
        QCOMPARE(group("分组框7").topLeft(), QPoint(256, h / 2 - 200));
        QCOMPARE(group("分组框7").size(), QSize(488, 360));
        QCOMPARE(child<QLabel>(&window, "标签17")->x(), 800);
        QCOMPARE(child<QLabel>(&window, "标签18")->x(), 728);
        QCOMPARE(child<QFrame>(&window, "分隔条1")->width(), 1000);
        const Grid* grid = window.grid();
        QCOMPARE(grid->size(), QSize(958, h - 300));
        QList<int> widths;
        for (int column = 0; column < 9; ++column)
            widths << grid->columnWidth(column);
        // The nine widths add up to 951, just under the grid's 958, so the columns fit side by
        // side.
        QCOMPARE(widths, QList<int>({63, 106, 136, 106, 63, 106, 106, 106, 159}));
    }

    void theClockShowsTheTimeEverySecond()
    {
        TestWorld world;
        SalesWindow window;
        QCOMPARE(child<QLabel>(&window, "标签17")->text(), QString("2026-12-21 09:30:00"));
        // The test clock moves only when set, while the timer runs in real time. Adding 61 seconds
        // changes minute and second together, and the wait below leaves room for several ticks of
        // 1000 ms.
        world.clock->current = world.clock->current.addSecs(61);
        QCOMPARE(child<QTimer>(&window, "时钟1")->interval(), 1000);
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(&window, "标签17")->text(), QString("2026-12-21 09:31:01"), 3000);
    }

    void printsTheListAsShown()
    {
        TestWorld world;
        addFilterFixture();
        SalesWindow window;
        chooseMode(window, "显示全部");
        press(&window, "超级按钮4");
        QCOMPARE(world.printer->jobs, 1);
        // The job is read back from the PDF as text. The words looked for include titles, the
        // first and last code and a settled mark, so a print cut short at either end fails.
        const QString printed = pdfText(world.pdfPath());
        for (const char* shown : {"编码", "应收款", "结算", "XS26121901", "XS261221002", "Hammer", "2026-12-20", "已结算"})
            QVERIFY2(printed.contains(QString::fromUtf8(shown)), shown);
    }

    void theThreeWaysIn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu 销售") << "销售";
        QTest::newRow("tray 进入销售") << "进入销售";
        QTest::newRow("chooser 销售前台") << "销售前台";
    }
    void theThreeWaysIn()
    {
        QFETCH(QString, way);
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        main.show();
        main.openGoodsWindow();
        if (way == "销售") {
            main.menuAction("销售")->trigger();
        } else if (way == "进入销售") {
            main.trayAction("进入销售")->trigger();
        } else {
            // The chooser lives only inside this branch, so the sales window it opens must not
            // depend on it; it is looked up in the registry afterwards.
            FrontBackChooser chooser(&main);
            QTest::mouseClick(chooser.findChild<QPushButton*>("销售前台"), Qt::LeftButton);
        }
        // The cast gives null both for a window that is not registered and for one of another
        // type, and the check below stops the test before it is used.
        auto* sales = qobject_cast<SalesWindow*>(windowRegistry::find("SalesWindow"));
        QVERIFY(sales);
        QCOMPARE(sales->parentWidget(), &main);
        QVERIFY(!main.menusShown());
        QCOMPARE(sales->statusParts()->partText(1), main.status()->partText(1));
        QCOMPARE(sales->focusWidget(), box(sales, "编辑框6"));  // ready for the quantity
        // Leaving it gives the menus back, though the goods window is still embedded beside it.
        press(sales, "超级按钮5");
        QVERIFY(main.menusShown());
        // Leaving also takes the window out of the registry, so the pointer sales must not be used
        // from here on.
        QVERIFY(!windowRegistry::isLoaded("SalesWindow"));
        QVERIFY(windowRegistry::isLoaded("GoodsWindow"));
    }
};

QTEST_MAIN(SalesLinesTest)
#include "test_sales_lines.moc"
