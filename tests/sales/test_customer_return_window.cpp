// The customer-return window: a return takes its goods back into stock and pays its refund out of
// the cash; the customer's receivable stays.
#include "CustomerDocumentsTestSupport.h"
#include "platform/StatusParts.h"
#include "sales/CustomerReturnWindow.h"
#include "store/Amount.h"

#include <QComboBox>
#include <QToolButton>

#include <functional>

using namespace records;
using namespace ui;
namespace cash = tables::cash;
namespace goods = tables::goods;
namespace stock = tables::stock;
namespace customerReturns = tables::customerReturns;

namespace {

// Both constants name picker buttons: enterReturn() presses them through customers::pick(), and
// modeState() reports "pickers" when both are shown.
const QString goodsButton = QStringLiteral("超级按钮8");
const QString customerButton = QStringLiteral("超级按钮9");

// Writes a return straight into the table, past the window, so neither stock nor cash moves: after
// storing a return of 2 the stock is still 10. Expected figures in the tests start from that. The
// price stays 12.5 whatever the amount says, so callers choose an amount that suits their case.
// The operator 前一班 differs from 老王, whom the window stores, which tells a seeded row from a saved
// one.
void storeReturn(const QString& code, const QString& date, const QString& goodsName, int quantity,
                 const QString& amount, const QString& category = "工具", const QString& goodsCode = "SPMC001")
{
    addRecord(customerReturns::table, {{customerReturns::code, code},
                                       {customerReturns::goodsCode, goodsCode},
                                       {customerReturns::customerCode, "KH001"},
                                       {customerReturns::date, date},
                                       {customerReturns::goodsName, goodsName},
                                       {customerReturns::model, "标准"},
                                       {customerReturns::unit, "个"},
                                       {customerReturns::price, "12.5"},
                                       {customerReturns::quantity, QString::number(quantity)},
                                       {customerReturns::amount, amount},
                                       {customerReturns::customerName, "零售：张三"},
                                       {customerReturns::category, category},
                                       {customerReturns::note, "旧货"},
                                       {customerReturns::operatorName, "用户名：  前一班"}});
}

// A new return of 螺丝刀 by 张三: the goods and the customer picked, the quantity typed.
void enterReturn(TestWorld& world, CustomerReturnWindow& window, const QString& quantity)
{
    // "增加" comes first because the picker buttons are hidden while browsing.
    press(&window, "超级按钮1");
    customers::pick(world, &window, goodsButton, 0);
    customers::pick(world, &window, customerButton, 0);
    // The quantity goes in last, when the pick has already filled the price, so the refund box can
    // be checked straight afterwards: 3 at 12.5 gives 37.5.
    box(&window, "编辑框6")->setText(quantity);
}

// Presses "保存" with the answer to "add another?" queued beforehand, since the question comes up
// during the press. With false the window goes back to browsing; with true it opens the next new
// return. A modify asks no such question.
void save(TestWorld& world, CustomerReturnWindow& window, bool another = false)
{
    world.messages->answers = {another};
    press(&window, "超级按钮6");
}

// Row 0 of the grid is the heading, so the first return is row 1; -1 stands for no selection.
void selectRow(CustomerReturnWindow& window, int row) { window.grid()->setCursorRow(row); }

// The four figures a posting could touch, in fixed order: stock of 螺丝刀, stock of 胶水, cash,
// receivable of KH001. Comparing them together also shows that the other item's stock and the
// receivable did not move.
QStringList books()
{
    return {stockOf("SPMC001"), stockOf("SPMC002"), cashTotal(cash::account), receivableOf("KH001")};
}

// Reads the ten texts of the form, nine boxes and then the note. checkRefusal() gets this function
// to read the form with, and an emptied form equals QStringList(10).
QStringList form(QWidget* window)
{
    QStringList texts;
    for (const char* name : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框7", "编辑框8", "编辑框9"})
        texts << box(window, name)->text();
    return texts << note(window, "编辑框11");
}


// What the mode shows: the toolbar, the picker buttons, and which lists and buttons can be used.
QStringList modeState(CustomerReturnWindow& window)
{
    // The result is order-sensitive: captions of the shown buttons first, then the markers in the
    // order they are appended below. Expected lists must keep that order.
    QStringList state = shownButtons(&window);
    // One picker button alone does not count; both have to be visible.
    if (shown(&window, goodsButton) && shown(&window, customerButton))
        state << "pickers";
    if (child<QComboBox>(&window, "组合框1")->isEnabled())
        state << "search";
    if (child<QComboBox>(&window, "组合框2")->isEnabled())
        state << "price source";
    // This looks at enabled, not at shown. While adding, "增加" is hidden yet still enabled, so the
    // marker is absent; while modifying, the button is shown but disabled, so both its caption and
    // the marker appear.
    if (!child<QToolButton>(&window, "超级按钮1")->isEnabled())
        state << "增加 disabled";
    return state;
}

void choosePriceSource(CustomerReturnWindow& window, const QString& source) { chooseItem(&window, "组合框2", source); }


// A complete return that would save, 3 at 12.5. The refusal cases start from it and then spoil one
// thing, so that the expected message can come from that one thing.
void fillAll(TestWorld& world, CustomerReturnWindow& window) { enterReturn(world, window, "3"); }

// The cases in which "保存" must be refused: a name, a function that fills the form, and the message
// expected. The message follows the check that fails, not the sign of the number: a quantity of -1
// is answered with "must be a number", while a price of -2 has a message of its own. The quantity
// 2147483648 is one more than a signed 32-bit integer holds.
const QList<customers::Refusal<CustomerReturnWindow>>& refusals()
{
    // Built once and returned by reference, so the index a data row carries means the same case
    // when the test function looks it up.
    static const QList<customers::Refusal<CustomerReturnWindow>> all = {
        {"no goods",
         [](TestWorld& world, CustomerReturnWindow& window) {
             // enterReturn() would pick the goods as well, so the steps are written out here
             // without that pick.
             press(&window, "超级按钮1");
             customers::pick(world, &window, customerButton, 0);
             box(&window, "编辑框6")->setText("3");
         },
         "请选择商品名称"},
        {"no customer",
         [](TestWorld& world, CustomerReturnWindow& window) {
             // The counterpart of the case above: goods picked, customer left out.
             press(&window, "超级按钮1");
             customers::pick(world, &window, goodsButton, 0);
             box(&window, "编辑框6")->setText("3");
         },
         "请选择客户"},
        {"no price",
         [](TestWorld& world, CustomerReturnWindow& window) {
             fillAll(world, window);
             // Choosing "自定义" empties the price box, which is how the price goes missing while
             // goods, customer and quantity stay filled.
             choosePriceSource(window, "自定义");
         },
         "退货单价不能为空"},
        {"no quantity",
         [](TestWorld& world, CustomerReturnWindow& window) {
             fillAll(world, window);
             box(&window, "编辑框6")->clear();
         },
         "请输入数量"},
        {"a price that is no number",
         [](TestWorld& world, CustomerReturnWindow& window) {
             fillAll(world, window);
             // The price can be typed only under "自定义", so the source is changed before the text
             // is set. The change empties the box and would wipe a price set earlier.
             choosePriceSource(window, "自定义");
             box(&window, "编辑框5")->setText("十元");
         },
         "退货单价必须是数字"},
        {"a price below 0",
         [](TestWorld& world, CustomerReturnWindow& window) {
             fillAll(world, window);
             choosePriceSource(window, "自定义");
             box(&window, "编辑框5")->setText("-2");
         },
         "退货单价不能为负数"},
        {"a refund reaching 1e15",
         [](TestWorld& world, CustomerReturnWindow& window) {
             fillAll(world, window);
             choosePriceSource(window, "自定义");
             // The price itself is below the limit; the product is not: 500000000000000 times 3 is
             // 1.5e15, above 1e15.
             box(&window, "编辑框5")->setText("500000000000000");
         },
         "应退款超出范围"},
        {"a quantity below 0", [](TestWorld& world, CustomerReturnWindow& window) { enterReturn(world, window, "-1"); },
         "退货数量必须是数字"},
        {"a quantity beyond 32 bits",
         [](TestWorld& world, CustomerReturnWindow& window) { enterReturn(world, window, "2147483648"); },
         "退货数量超出范围"},
        {"a stock beyond 32 bits",
         [](TestWorld& world, CustomerReturnWindow& window) {
             // Leaves room for 647 more pieces below 2147483647. The return of 1000 is a valid
             // quantity by itself, but the sum 2147484000 no longer fits.
             changeRecord(stock::table, equalsCondition(stock::goodsCode, "SPMC001"),
                          {{stock::quantity, "2147483000"}});
             enterReturn(world, window, "1000");
         },
         "库存数量超出范围"},
        {"the store refusing the last write",
         [](TestWorld& world, CustomerReturnWindow& window) {
             fillAll(world, window);
             // Makes the update of the cash fail after the form has been filled correctly. What
             // the same save wrote before that point, the return and its stock, must not remain.
             refuseWrites(cash::table, "UPDATE");
         },
         "保存失败"},
    };
    return all;
}

} // namespace

// Each test builds its own TestWorld and then its window, so the window is destroyed before the
// world it works in. A slot ending in _data supplies the rows for the slot of the same name, which
// QtTest runs once per row.
class CustomerReturnWindowTest : public QObject {
    Q_OBJECT
private slots:
    // 3 at 12.5, then 5, then 1, then deleted: stock and cash move by each difference.
    void aReturnMovesStockAndCashByWhatItHolds()
    {
        TestWorld world;
        FakeHost host;
        // The starting figures can be read from the end of this test, once the return is gone
        // again: stock 10 and 4, cash 5000, receivable 300.
        customers::open();
        CustomerReturnWindow window;
        QCOMPARE(window.windowTitle(), QString("客户退货"));
        // The world's clock stands at this day, and codes and "today's" lists in the other tests
        // depend on it.
        QCOMPARE(box(&window, "编辑框14")->text(), QString("2026-12-21"));
        QCOMPARE(box(&window, "编辑框12")->text(), QString("零售"));

        enterReturn(world, window, "3");
        // The code is KHT, the two-digit year, month and day, and a three-digit sequence: 26, 12,
        // 21, 001.
        QCOMPARE(box(&window, "编辑框1")->text(), QString("KHT261221001"));
        // The picked codes live in variables outside the window, not in its boxes; a test can
        // therefore set them directly, as the price source test does.
        QCOMPARE(customerReturnGoodsCode, QString("SPMC001"));
        QCOMPARE(customerReturnCustomerCode, QString("KH001"));
        QCOMPARE(box(&window, "编辑框7")->text(), QString("37.5"));
        customers::setNote(&window, "编辑框11", "坏了");
        save(world, window);
        QCOMPARE(world.messages->texts(), QStringList({"你是否继续增加下一条进货入库数据"}));
        // No condition is needed because this is the one return stored. The customer is stored as
        // category and name joined, and the operator is the current user.
        QCOMPARE(storedRecord(customerReturns::table, {},
                              {customerReturns::code, customerReturns::goodsCode, customerReturns::customerCode,
                               customerReturns::date, customerReturns::goodsName, customerReturns::model,
                               customerReturns::unit, customerReturns::price, customerReturns::quantity,
                               customerReturns::amount, customerReturns::customerName, customerReturns::category,
                               customerReturns::note, customerReturns::operatorName}),
                 Fields({{customerReturns::code, "KHT261221001"},
                         {customerReturns::goodsCode, "SPMC001"},
                         {customerReturns::customerCode, "KH001"},
                         {customerReturns::date, "2026-12-21"},
                         {customerReturns::goodsName, "螺丝刀"},
                         {customerReturns::model, "标准"},
                         {customerReturns::unit, "个"},
                         {customerReturns::price, "12.5"},
                         {customerReturns::quantity, "3"},
                         {customerReturns::amount, "37.5"},
                         {customerReturns::customerName, "零售：张三"},
                         {customerReturns::category, "工具"},
                         {customerReturns::note, "坏了"},
                         {customerReturns::operatorName, "用户名：  老王"}}));
        // 10 + 3 = 13 in stock and 5000 - 37.5 = 4962.5 in cash.
        QCOMPARE(books(), QStringList({"13", "4", "4962.5", "300"}));
        QCOMPARE(shownButtons(&window), QStringList({"增加", "修改", "删除", "打印", "返回"}));
        QCOMPARE(gridColumn(window.grid(), 8), QStringList({"零售：张三"}));

        // Each round rewrites the same return. From 3 to 5 the stock gains 2 and the cash loses
        // 25, giving 15 and 4937.5; from 5 to 1 the stock loses 4 and the cash regains 50, giving
        // 11 and 4987.5. Inside the loop, stock and cash are these expected texts, not the table
        // namespaces.
        for (const auto& [quantity, stock, cash] :
             {std::tuple{"5", "15", "4937.5"}, std::tuple{"1", "11", "4987.5"}}) {
            // "修改" works on the row under the cursor and answers "请选择数据" when there is none.
            selectRow(window, 1);
            press(&window, "超级按钮2");
            box(&window, "编辑框6")->setText(quantity);
            save(world, window);
            QCOMPARE(books(), QStringList({stock, "4", cash, "300"}));
        }
        // Still the single question from the add: the two modifies asked nothing.
        QCOMPARE(world.messages->texts(), QStringList({"你是否继续增加下一条进货入库数据"}));

        selectRow(window, 1);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        // The question names the goods and the model run together, 螺丝刀 and 标准.
        QCOMPARE(world.messages->last(), QString("你确定要删除‘螺丝刀标准’的客户退货信息吗？"));
        // The return held 1 by now, so 11 - 1 = 10 and 4987.5 + 12.5 = 5000, the figures before
        // the first save.
        QCOMPARE(books(), QStringList({"10", "4", "5000", "300"}));
        QCOMPARE(storedCount(customerReturns::table), 0);
        QCOMPARE(form(&window), QStringList(10));
        // This status part shows who entered the selected return; with the form emptied it must
        // not keep the old name.
        QCOMPARE(window.statusParts()->partText(3), QString());
    }

    // Browse, add and modify: the buttons, the pickers, the lists, and what a row click shows.
    void theModesShowWhatTheyAllow()
    {
        TestWorld world;
        customers::open();
        // Seeded before the window is built, and dated today, so that the list it opens with holds
        // both rows.
        storeReturn("KHT261221001", day(2026, 12, 21), "螺丝刀", 2, "25");
        storeReturn("KHT261221002", day(2026, 12, 21), "胶水", 1, "8", "化工", "SPMC002");
        CustomerReturnWindow window;
        const QStringList browse = {"增加", "修改", "删除", "打印", "返回", "search"};
        QCOMPARE(modeState(window), browse);
        selectRow(window, 1);
        QCOMPARE(box(&window, "编辑框2")->text(), QString("螺丝刀"));
        // "原始" is put in front of the operator text as stored, which already begins with "用户名".
        QCOMPARE(window.statusParts()->partText(3), QString("原始用户名：  前一班"));

        press(&window, "超级按钮1");
        // While adding, the search list is disabled and the price source enabled, the reverse of
        // browsing.
        QCOMPARE(modeState(window), QStringList({"保存", "取消", "pickers", "price source"}));
        selectRow(window, 2);
        QCOMPARE(box(&window, "编辑框2")->text(), QString());  // adding: a row click shows nothing
        press(&window, "超级按钮7");
        QCOMPARE(modeState(window), browse);

        selectRow(window, 1);
        press(&window, "超级按钮2");
        // A modify leaves goods, customer and price source alone: no pickers and no price source,
        // but the search stays usable.
        QCOMPARE(modeState(window), QStringList({"增加", "保存", "取消", "search", "增加 disabled"}));
        // The two buttons share one rectangle, which is why "增加" counts as shown together with
        // "保存" during a modify.
        QVERIFY(child<QToolButton>(&window, "超级按钮1")->geometry() == child<QToolButton>(&window, "超级按钮6")->geometry());
        selectRow(window, 2);
        QCOMPARE(box(&window, "编辑框2")->text(), QString("胶水"));  // modifying: it shows the row
        press(&window, "超级按钮7");
        QCOMPARE(modeState(window), browse);

        // With no row selected, "修改" must report it and leave the window in browse mode.
        window.grid()->setCursorRow(-1);
        press(&window, "超级按钮2");
        QCOMPARE(world.messages->texts(), QStringList({"请选择数据"}));
        QCOMPARE(modeState(window), browse);
    }

    // A window closed in the middle of a modify leaves nothing behind: the next one adds.
    void aWindowClosedWhileModifyingOpensToAdd()
    {
        TestWorld world;
        customers::open();
        storeReturn("KHT261221001", day(2026, 12, 21), "螺丝刀", 2, "25");
        {
            // The block destroys the first window before the second is created, so whatever
            // survives would have to live outside the window.
            CustomerReturnWindow window;
            selectRow(window, 1);
            press(&window, "超级按钮2");
            window.close();
        }
        CustomerReturnWindow window;
        QCOMPARE(shownButtons(&window), QStringList({"增加", "修改", "删除", "打印", "返回"}));
        enterReturn(world, window, "1");
        save(world, window);
        // Two rows, 2 and 1: the save added a return. Had the modify carried over, the stored 2
        // would have been overwritten.
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2", "1"}));
        // 10 + 1; the seeded return of 2 never moved the stock.
        QCOMPARE(stockOf("SPMC001"), QString("11"));
    }

    // The price source fills the unit price from the goods item in the form, or lets it be typed.
    void thePriceSourceGivesThePrice_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("goodsPicked");
        QTest::addColumn<QString>("price");
        // True when the price box accepts typing; otherwise it must be grey and read-only.
        QTest::addColumn<bool>("typed");
        QTest::newRow("零售, goods picked") << "零售" << true << "12.5" << false;
        QTest::newRow("批发, goods picked") << "批发" << true << "10" << false;
        QTest::newRow("自定义, goods picked") << "自定义" << true << "" << true;
        // With a goods code that is not stored there is no price to fetch, so the 7 already in the
        // box stays.
        QTest::newRow("零售, no such goods") << "零售" << false << "7" << false;
        QTest::newRow("批发, no such goods") << "批发" << false << "7" << false;
        QTest::newRow("自定义, no such goods") << "自定义" << false << "" << true;
    }
    void thePriceSourceGivesThePrice()
    {
        QFETCH(QString, source);
        QFETCH(bool, goodsPicked);
        QFETCH(QString, price);
        QFETCH(bool, typed);
        TestWorld world;
        customers::open();
        CustomerReturnWindow window;
        press(&window, "超级按钮1");
        if (goodsPicked) {
            customers::pick(world, &window, goodsButton, 0);
        } else {
            // Stands in for a goods item missing from the store: the code is set directly, and a
            // price is put in the box to see whether the source replaces it.
            customerReturnGoodsCode = "SPMC999";
            box(&window, "编辑框5")->setText("7");
        }
        // Entered before the source is chosen, so the refund has to be recalculated by the change
        // of price alone.
        box(&window, "编辑框6")->setText("2");
        choosePriceSource(window, source);
        QCOMPARE(box(&window, "编辑框12")->text(), source);
        QCOMPARE(box(&window, "编辑框5")->text(), price);
        QCOMPARE(typeable(box(&window, "编辑框5")), typed);
        QCOMPARE(greyReadOnly(box(&window, "编辑框5")), !typed);
        // 12.5 gives 25, 10 gives 20 and 7 gives 14; an empty price goes through the same
        // conversion.
        QCOMPARE(box(&window, "编辑框7")->text(), amountText(Decimal::of(price) * 2));
    }

    // The goods picker lists the price of the source, none under "自定义", where the typed price
    // gives the refund.
    void thePickerDeliversThePriceOfTheSource()
    {
        TestWorld world;
        customers::open();
        CustomerReturnWindow window;
        press(&window, "超级按钮1");
        choosePriceSource(window, "批发");
        customers::pick(world, &window, goodsButton, 0);
        QCOMPARE(box(&window, "编辑框5")->text(), QString("10"));
        choosePriceSource(window, "自定义");
        // Under "自定义" the pick replaces the goods but brings no price.
        customers::pick(world, &window, goodsButton, 1);
        QCOMPARE(box(&window, "编辑框2")->text(), QString("胶水"));
        QCOMPARE(box(&window, "编辑框5")->text(), QString());
        box(&window, "编辑框5")->setText("7.5");
        box(&window, "编辑框6")->setText("4");
        QCOMPARE(box(&window, "编辑框7")->text(), QString("30"));
        // Leaving "自定义" replaces the typed 7.5 with the retail price of the goods in the form: 8
        // times 4 is 32.
        choosePriceSource(window, "零售");
        QCOMPARE(box(&window, "编辑框5")->text(), QString("8"));
        QCOMPARE(box(&window, "编辑框7")->text(), QString("32"));
    }

    // Each check in the order of the form; a refused save writes nothing and keeps form and mode.
    void refusalsStoreNothingAndKeepTheForm_data() { customers::refusalRows(refusals()); }
    void refusalsStoreNothingAndKeepTheForm()
    {
        // The row carries an index, not the case itself, and refusals() supplies the functions and
        // the message.
        QFETCH(int, index);
        customers::checkRefusal(refusals().at(index), form);
    }

    // The code continues the newest of today's returns, whatever the list showed, and skips a
    // code stored already or meanwhile.
    void codesFollowTodaysLastReturn_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("stored");  // code@date
        QTest::addColumn<QString>("proposed");
        // Yesterday's 007 is not continued; a new day starts at 001.
        QTest::newRow("none today") << QDate(2026, 12, 21) << QStringList{"KHT261220007@2026-12-20"} << "KHT261221001";
        // Month and day are written without leading zeros, so 5 January 2026 gives 2615 and the
        // sequence goes from 012 to 013.
        QTest::newRow("one-digit month and day") << QDate(2026, 1, 5) << QStringList{"KHT2615012@2026-01-05"}
                                                 << "KHT2615013";
        QTest::newRow("an older one stored last") << QDate(2026, 12, 21)
                                                  << QStringList{"KHT261221004@2026-12-21", "KHT261220009@2026-12-20"}
                                                  << "KHT261221005";
        // Without leading zeros, 1 November and 11 January 2025 both read 25111. No return is
        // dated today, so the sequence starts at 001, but KHT25111001 is taken since January and
        // 002 follows.
        QTest::newRow("11 January gave today's first code") << QDate(2025, 11, 1) << QStringList{"KHT25111001@2025-01-11"}
                                                            << "KHT25111002";
    }
    void codesFollowTodaysLastReturn()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, stored);
        QFETCH(QString, proposed);
        TestWorld world;
        // Set before the window exists, because it reads today's date when it is built.
        world.clock->current = QDateTime(today, QTime(9, 30));
        customers::open();
        for (const QString& entry : stored) {
            const QDate date = QDate::fromString(entry.section('@', 1), Qt::ISODate);
            storeReturn(entry.section('@', 0, 0), QString::number(dayNumber(date)), "螺丝刀", 1, "12.5");
        }
        CustomerReturnWindow window;
        // Lists the older returns too, so that the code proposed next can be seen not to depend on
        // the rows on display.
        chooseItem(&window, "组合框1", "显示全部");
        QCOMPARE(window.grid()->rowCount(), int(stored.size()) + 1);
        press(&window, "超级按钮1");
        QCOMPARE(box(&window, "编辑框1")->text(), proposed);
        // Pressing "增加" brings the list back to today's returns, so codes of other days must have
        // left it.
        for (const QString& entry : stored)
            if (QDate::fromString(entry.section('@', 1), Qt::ISODate) != today)
                QVERIFY(!gridColumn(window.grid(), 0).contains(entry.section('@', 0, 0)));
    }

    void aCodeStoredMeanwhileGivesWayToTheNextFree()
    {
        TestWorld world;
        customers::open();
        CustomerReturnWindow window;
        enterReturn(world, window, "1");
        QCOMPARE(box(&window, "编辑框1")->text(), QString("KHT261221001"));
        // Takes the code the open form already proposes, as a second window could between proposal
        // and save.
        storeReturn("KHT261221001", day(2026, 12, 21), "胶水", 1, "8");
        save(world, window);
        // The new code is settled at saving and shown in the form; the return stored first keeps
        // 001.
        QCOMPARE(box(&window, "编辑框1")->text(), QString("KHT261221002"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"KHT261221001", "KHT261221002"}));
    }

    // Another window changed the return after it was shown: a modify and a delete move the books
    // by what is stored, not by what the form showed.
    void postingsFollowTheStoredReturn()
    {
        for (const bool deleting : {false, true}) {
            TestWorld world;
            customers::open();
            storeReturn("KHT261221001", day(2026, 12, 21), "螺丝刀", 3, "37.5");
            CustomerReturnWindow window;
            selectRow(window, 1);
            // Changes the store behind the window, whose form still shows 3 and 37.5.
            changeRecord(customerReturns::table, {},
                         {{customerReturns::quantity, "4"}, {customerReturns::amount, "50"}});
            if (deleting) {
                world.messages->answers = {true};
                press(&window, "超级按钮3");
                // 10 - 4 and 5000 + 50. Posting by the form would have given 7 and 5037.5.
                QCOMPARE(books(), QStringList({"6", "4", "5050", "300"}));
            } else {
                press(&window, "超级按钮2");
                box(&window, "编辑框6")->setText("5");
                save(world, window);
                // From the stored 4 to 5: one more in stock and 12.5 less in cash. Counting from
                // the 3 shown would give 12 and 4975.
                QCOMPARE(books(), QStringList({"11", "4", "4987.5", "300"}));
            }
        }
    }

    // A search while modifying leaves no row selected: "保存" rewrites the return the form shows.
    void aModifyRewritesTheReturnTheFormShows()
    {
        TestWorld world;
        customers::open();
        storeReturn("KHT261221001", day(2026, 12, 21), "螺丝刀", 1, "12.5");
        storeReturn("KHT261221002", day(2026, 12, 21), "螺丝刀", 2, "25");
        CustomerReturnWindow window;
        selectRow(window, 2);
        press(&window, "超级按钮2");
        chooseItem(&window, "组合框1", "显示全部");
        // Reloading the list drops the selection, so the save cannot rely on the cursor to know
        // its return.
        QCOMPARE(window.grid()->cursorRow(), -1);
        box(&window, "编辑框6")->setText("4");
        save(world, window);
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "4"}));
        // From 2 to 4: 10 + 2 = 12 and 5000 - 25 = 4975.
        QCOMPARE(books(), QStringList({"12", "4", "4975", "300"}));
    }

    // Older stores repeat codes: the selected row's return is modified and deleted, no other.
    void aRepeatedCodeActsOnTheSelectedReturnAlone()
    {
        TestWorld world;
        customers::open();
        storeReturn("KHT261221001", day(2026, 12, 21), "螺丝刀", 1, "12.5");
        storeReturn("KHT261221001", day(2026, 12, 21), "螺丝刀", 2, "25");
        CustomerReturnWindow window;
        // The later of the two is chosen, since a lookup by code alone could well find the first.
        selectRow(window, 2);
        QCOMPARE(box(&window, "编辑框6")->text(), QString("2"));
        press(&window, "超级按钮2");
        box(&window, "编辑框6")->setText("6");
        save(world, window);
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "6"}));
        // From 2 to 6: 10 + 4 = 14 and 5000 - 50 = 4950.
        QCOMPARE(books(), QStringList({"14", "4", "4950", "300"}));
        selectRow(window, 2);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1"}));
        // Deleting the 6 gives 14 - 6 = 8 and 4950 + 75 = 5025. The result lies below the starting
        // 10 because the seeded 2 was never posted.
        QCOMPARE(books(), QStringList({"8", "4", "5025", "300"}));
    }

    // Today's returns at creation and after a save, every return after a delete, and the searches.
    void listsShowTodayAllAndTheSearches()
    {
        TestWorld world;
        customers::open();
        // The quantities 1 to 4 follow the order of storing and serve as names for the rows in the
        // checks of column 6.
        storeReturn("KHT261219001", day(2026, 12, 19), "Abc螺丝刀", 1, "12.5");
        storeReturn("KHT261221001", day(2026, 12, 21), "abc胶水", 2, "16", "化工");
        storeReturn("KHT261220001", day(2026, 12, 20), "螺丝刀", 3, "37.5");
        storeReturn("KHT261219002", day(2026, 12, 19), "胶水", 4, "32", "化工用品");
        CustomerReturnWindow window;
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2"}));

        chooseItem(&window, "组合框1", "显示全部");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "2", "3", "4"}));
        QVERIFY(greyReadOnly(window.filterBox()));

        chooseItem(&window, "组合框1", "商品名称");
        QVERIFY(typeable(window.filterBox()));
        QCOMPARE(gridColumn(window.grid(), 6).size(), 4);  // nothing typed yet
        window.filterBox()->setText("Ab");
        // The match is case-sensitive: "Ab" finds "Abc螺丝刀" but not "abc胶水".
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1"}));
        window.filterBox()->clear();
        // Clearing the text does not search again; the last result stays listed.
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1"}));

        chooseItem(&window, "组合框1", "编码查找");
        // Matches inside the code: both returns of 19 December contain 1219.
        window.filterBox()->setText("1219");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "4"}));

        // Choosing the item opens the dialog at once, so its answer has to be in place first.
        world.modal->handler = choosingCategory("化工");
        chooseItem(&window, "组合框1", "类别查找");
        QCOMPARE(window.filterBox()->text(), QString("化工"));
        // The category must match as a whole; 化工用品, the row with 4, is left out.
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2"}));

        world.modal->handler = choosingDays(QDate(2026, 12, 19), QDate(2026, 12, 21));
        chooseItem(&window, "组合框1", "日期查找");
        // Newest day first, and within 19 December in the order of storing.
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2", "3", "1", "4"}));
        QCOMPARE(window.filterBox()->text(), QString("2026-12-19 2026-12-21"));

        // The third row is the return of 1, given the order just checked.
        selectRow(window, 3);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2", "3", "4"}));
        QCOMPARE(window.filterBox()->text(), QString("2026-12-19 2026-12-21"));

        // Starting an add ends the search: the list returns to today's and the filter text goes.
        enterReturn(world, window, "5");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2"}));
        QVERIFY(window.filterBox()->text().isEmpty());
        save(world, window);
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2", "5"}));
    }

    // A return without a stock row is stored and paid; the stock table stays as it was.
    void aGoodsItemWithoutStockRowIsPassedOver()
    {
        TestWorld world;
        customers::open();
        addRecord(goods::table, {{goods::goodsCode, "SPMC003"}, {goods::goodsName, "锤子"}, {goods::retailPrice, "20"}});
        CustomerReturnWindow window;
        press(&window, "超级按钮1");
        // The item added above is the third in the picker; it has a retail price but no stock row.
        customers::pick(world, &window, goodsButton, 2);
        customers::pick(world, &window, customerButton, 1);
        box(&window, "编辑框6")->setText("2");
        save(world, window, true);
        // 2 at 20 takes 40 from the cash, and neither stock figure moves.
        QCOMPARE(books(), QStringList({"10", "4", "4960", "300"}));
        // Still the two rows from the start: the save did not create one for SPMC003.
        QCOMPARE(storedCount(stock::table), 2);
        QCOMPARE(storedRecord(customerReturns::table, {}, {customerReturns::goodsCode, customerReturns::customerName}),
                 Fields({{customerReturns::goodsCode, "SPMC003"}, {customerReturns::customerName, "批发：李四"}}));
        // "yes" adds the next return: a new code, an empty form, today's list.
        QCOMPARE(shownButtons(&window), QStringList({"保存", "取消"}));
        QCOMPARE(box(&window, "编辑框1")->text(), QString("KHT261221002"));
        QCOMPARE(box(&window, "编辑框2")->text(), QString());
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2"}));
    }

    void theNotePopupShowsTheWholeNote()
    {
        TestWorld world;
        CustomerReturnWindow window;
        // Two lines, the second a long one, so a popup that cut the note at the line break would
        // fail.
        const QString note = "第一行\n第二行很长很长";
        QCOMPARE(customers::notePopupText(world, &window, "编辑框11", note), note);
    }

    // On a laptop's screen the form gives way, so that the search and note groups stay in the
    // window at their places beside it; on a wide one it keeps its own width.
    void theGroupsBesideTheFormStayInTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1366") << 1366;
        QTest::newRow("1920") << 1920;
    }
    void theGroupsBesideTheFormStayInTheWindow()
    {
        QFETCH(int, width);
        TestWorld world;
        CustomerReturnWindow window;
        window.resize(width, 700);
        window.show();
        // The geometry is read only after the window is exposed, when the layout has been applied.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* form = child<QWidget>(&window, "分组框1");
        const QRect note = child<QWidget>(&window, "分组框4")->geometry();
        QCOMPARE(child<QWidget>(&window, "分组框3")->geometry(), QRect(form->width() + 12, form->y(), 256, 120));
        // 272 is the 12 before the search group, its width of 256 and a gap of 4.
        QCOMPARE(note, QRect(form->width() + 272, form->y(), 162, 120));
        QVERIFY(note.right() < width);
        // 442 is what the groups beside the form need: the note group ends 434 past the form's
        // width, plus 8. At 1366 the form gets at most 924, and the note group then spans 1196 to
        // 1357, inside the window.
        QCOMPARE(form->width(), std::min(form->sizeHint().width(), width - 442));
    }

    void printingHoldsCaptionsAndRows()
    {
        TestWorld world;
        customers::open();
        storeReturn("KHT261221001", day(2026, 12, 21), "螺丝刀", 3, "37.5");
        CustomerReturnWindow window;
        window.resize(1280, 800);
        press(&window, "超级按钮4");
        const QString text = pdfText(world.pdfPath());
        // The expected colon in "零售:张三" is the ASCII one, although the record holds the full-width
        // one; the comparison is with the text read back from the PDF.
        QVERIFY2(text.contains("退货单价") && text.contains("客户名称") && text.contains("KHT261221001")
                     && text.contains("零售:张三") && text.contains("37.5"),
                 qPrintable(text));
    }
};

// Generates main() with an application object and runs the slots. The class with Q_OBJECT is
// defined in this source file, so its moc output is included below.
QTEST_MAIN(CustomerReturnWindowTest)
#include "test_customer_return_window.moc"
