// The counter at work: the open ticket it opens with, submitting lines, the entry boxes and the
// settlement, seen in the window's boxes and messages and in the store.
#include "SalesTestSupport.h"
#include "store/Tables.h"

using namespace sales;
using namespace ui;
namespace lines = tables::sales;
namespace receipts = tables::receipts;
namespace customers = tables::customers;
namespace cash = tables::cash;

namespace {
// Emits activated itself, because Qt sends that signal on a user's choice and not when a program
// sets the index. The list's own current item is not changed by this.
void chooseSearchMode(SalesWindow& window, const QString& mode)
{
    auto* modes = child<QComboBox>(&window, "组合框1");
    modes->activated(modes->findText(mode));
}
} // namespace

// Each test builds a TestWorld, seeds the store, and only then opens the window, which reads
// customer, open lines and takings as it is built. The sale variables checked beside the boxes
// live outside the window.
class SalesCounterTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and before each data row, so every row starts
    // its own run.
    void init() { startRun(); }

    void opensOnAnEmptyTicketWithTheFirstCustomer()
    {
        TestWorld world;
        addCustomer("KH001", "零售", "张三", true);
        addCustomer("KH002", "批发", "李四");
        // Closed, so it is not part of the ticket, and today's code below starts at 001 instead of
        // continuing it.
        addLine({"XS26122001", "SPMC001", "螺丝刀", 1, "5", lines::closed, -1});
        // Yesterday's receipt; the takings count today's alone, 12.5 + 0.5 = 13.
        addReceipt("SK2612201", "40", -1);
        addReceipt("SK2612211", "12.5");
        addReceipt("SK2612212", "0.5");
        SalesWindow window;
        QCOMPARE(window.windowTitle(), QString("销售"));
        // Just the heading row, whose captions are read with cellText() while rowCells() gives an
        // empty list for it.
        QCOMPARE(window.grid()->rowCount(), 1);
        QCOMPARE(window.grid()->rowCells(0), QStringList());
        QCOMPARE(window.grid()->cellText(0, 8), QString("结算"));
        QCOMPARE(text(&window, "编辑框11"), QString("零售"));
        QCOMPARE(text(&window, "编辑框18"), QString("张三"));
        // With no open line to name a customer, the first one stored is taken, together with the
        // contact and the no-credit mark.
        QCOMPARE(saleCustomerCode, QString("KH001"));
        QCOMPARE(saleCustomerContact, QString("张三的联系人"));
        QVERIFY(saleCustomerNoCredit);
        QVERIFY(radio(&window, "单选框1")->isChecked());
        QVERIFY(!radio(&window, "单选框2")->isEnabled());
        QCOMPARE(text(&window, "编辑框7"), QString("0"));
        QCOMPARE(text(&window, "编辑框15"), QString("13"));
        QCOMPARE(text(&window, "编辑框21"), QString("2026-12-21"));
        QCOMPARE(text(&window, "编辑框12"), QString("零售"));
        QCOMPARE(text(&window, "编辑框1"), QString("XS261221001"));
        QVERIFY(world.messages->shown.isEmpty());
    }

    // Lines left open on earlier days belong to the ticket and give it its customer and payment.
    void opensOnTheLinesLeftOpen()
    {
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        addCustomer("KH002", "批发", "李四", true);
        // Sold three days back, on 18 December, on credit, to the second customer stored. An
        // opening that took the first customer by default would show KH001.
        Line first{"XS26121805", "SPMC001", "螺丝刀", 2, "10", lines::open, -3, lines::creditMode, "KH002", "批发", "李四"};
        addLine(first);
        // A closed line dated between today and the open ones; it must be missing from the list,
        // the total and the code sequence.
        addLine({"XS26121901", "SPMC001", "螺丝刀", 9, "45", lines::closed, -2});
        // Copies customer, goods and date from the first line, but differs in payment. The two
        // lines disagree, and the mode expected further down is that of the first.
        Line second = first;
        second.code = "XS26121806";
        second.amount = "0.25";
        second.payment = lines::cashMode;
        addLine(second);
        SalesWindow window;
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"XS26121805", "XS26121806"}));
        QCOMPARE(window.grid()->rowCells(1),
                 QStringList({"XS26121805", "2026-12-18", "螺丝刀", "标准", "个", "1", "2", "10", lines::open}));
        // The total adds the stored amounts, 10 + 0.25. Price times quantity, 1 times 2 per line,
        // would give another figure.
        QCOMPARE(text(&window, "编辑框7"), QString("10.25"));
        QCOMPARE(text(&window, "编辑框11"), QString("批发"));
        QCOMPARE(text(&window, "编辑框18"), QString("李四"));
        QCOMPARE(saleCustomerCode, QString("KH002"));
        QCOMPARE(salePaymentMode, lines::creditMode);
        QVERIFY(radio(&window, "单选框3")->isChecked());
        // The line's customer may not buy on credit, and the store says so.
        QVERIFY(saleCustomerNoCredit);
        // Yesterday's last line is open: today's first code continues its sequence.
        QCOMPARE(text(&window, "编辑框1"), QString("XS261221007"));
    }

    void submissions_data()
    {
        // The remaining columns are the expected message, empty for none, the stock of SPMC001
        // afterwards and the number of stored lines.
        QTest::addColumn<QString>("goods");      // picked, or "" for none
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stockAfter");
        QTest::addColumn<int>("linesAfter");
        // The boundary: 4 of 4 may be sold and leaves 0, while the next row shows 5 refused with
        // the stock untouched.
        QTest::newRow("all in stock") << "SPMC001" << "4" << "" << "0" << 1;
        QTest::newRow("one more than in stock") << "SPMC001" << "5" << "库存数量不足" << "4" << 0;
        // A quantity of 0 is accepted: it stores a line with amount 0 and takes nothing from the
        // stock.
        QTest::newRow("nothing") << "SPMC001" << "0" << "" << "4" << 1;
        QTest::newRow("no goods") << "" << "1" << "请选择商品" << "4" << 0;
        QTest::newRow("no quantity") << "SPMC001" << "" << "请输入数量" << "4" << 0;
        // 2147483648 is one above the largest signed 32-bit integer, and is reported as out of
        // range, not as lacking stock.
        QTest::newRow("beyond 32 bits") << "SPMC001" << "2147483648" << "数量超出范围" << "4" << 0;
        // Goods without a stock row store no line and raise no message.
        QTest::newRow("no stock row") << "SPMC009" << "1" << "" << "4" << 0;
        QTest::newRow("a negative price") << "SPMC003" << "1" << "单价不能为负数" << "4" << 0;
    }
    void submissions()
    {
        QFETCH(QString, goods);
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        QFETCH(QString, stockAfter);
        QFETCH(int, linesAfter);
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 4);
        // Written as a bare goods record, since addGoods() is given a stock quantity and this item
        // must have no stock row.
        addRecord(tables::goods::table, {{tables::goods::goodsCode, "SPMC009"},
                                         {tables::goods::goodsName, "无库存"},
                                         {tables::goods::retailPrice, "1"}});
        addGoods("SPMC003", "旧价", "-1", "-1", 9);
        SalesWindow window;
        if (!goods.isEmpty())
            pickGoods(world, window, goods);
        type(&window, "编辑框6", quantity);
        press(&window, "超级按钮1");
        QCOMPARE(world.messages->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(stockQuantity("SPMC001"), stockAfter);
        QCOMPARE(storedCount(lines::table), linesAfter);
        // Submitting a line leaves the cash alone in every row here; money moves at the
        // settlement.
        QCOMPARE(cashTotals(), Fields({{cash::discount, "0"}, {cash::account, "0"}}));
        if (linesAfter == 0) {
            QCOMPARE(text(&window, "编辑框6"), quantity);  // the form stays as it was
            // Refused rows end here; what follows holds for the two accepted quantities, 4 and 0.
            return;
        }
        QCOMPARE(storedRecord(lines::table, {},
                              {lines::code, lines::goodsCode, lines::customerCode, lines::date, lines::goodsName,
                               lines::category, lines::price, lines::quantity, lines::amount, lines::paymentMode,
                               lines::customerCategory, lines::customerName, lines::contact, lines::settled,
                               lines::settlementCode}),
                 Fields({{lines::code, "XS261221001"},
                         {lines::goodsCode, "SPMC001"},
                         {lines::customerCode, "KH001"},
                         {lines::date, "2026-12-21"},
                         {lines::goodsName, "螺丝刀"},
                         {lines::category, "工具"},
                         {lines::price, "2.5"},
                         {lines::quantity, quantity},
                         {lines::amount, QString::number(2.5 * quantity.toInt())},
                         {lines::paymentMode, lines::cashMode},
                         {lines::customerCategory, "零售"},
                         {lines::customerName, "张三"},
                         {lines::contact, "张三的联系人"},
                         {lines::settled, lines::open},
                         {lines::settlementCode, lines::openSettlementCode}}));
        // Ready for the next line: the ticket listed, its total shown, the goods boxes empty.
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"XS261221001"}));
        // 4 at 2.5 shows 10, and a quantity of 0 shows 0.
        QCOMPARE(text(&window, "编辑框7"), QString::number(2.5 * quantity.toInt()));
        QCOMPARE(text(&window, "编辑框1"), QString("XS261221002"));
        for (const char* emptied : {"编辑框2", "编辑框9", "编辑框3", "编辑框4", "编辑框5", "编辑框6"})
            QCOMPARE(text(&window, emptied), QString());
        // The variable follows the sale: after selling 4 of 4 it holds 0.
        QCOMPARE(saleStockQuantity, stockAfter.toInt());
        // A second press right after a sale must not sell the same goods again. The emptied boxes
        // make it ask for goods.
        press(&window, "超级按钮1");
        QCOMPARE(world.messages->last(), QString("请选择商品"));
    }

    // A line's amount is its price times its quantity, whatever the amount box showed.
    void aLineStoresItsPriceTimesItsQuantity()
    {
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 10);
        SalesWindow window;
        pickGoods(world, window, "SPMC001");
        type(&window, "编辑框6", "3");
        QCOMPARE(text(&window, "编辑框7"), QString("7.5"));
        // Overwrites the calculated 7.5 with 1; the stored line must still hold 3 times 2.5.
        type(&window, "编辑框7", "1");
        press(&window, "超级按钮1");
        QCOMPARE(storedRecord(lines::table, {}, {lines::amount}).value(lines::amount), QString("7.5"));
    }

    // The texts are typed one after another, and the order matters because the boxes react to each
    // entry. Change is the amount received less the amount due after discount.
    void entry_data()
    {
        QTest::addColumn<bool>("goodsShown");
        QTest::addColumn<bool>("credit");
        QTest::addColumn<QStringList>("typed");  // box, text, box, text...
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("creditAfter");
        // Without goods there is no price to multiply, so the typed 80 survives the entry of a
        // quantity.
        QTest::newRow("a quantity without goods") << false << false << QStringList{"编辑框7", "80", "编辑框6", "3"}
                                                  << "80" << "" << QStringList() << false;
        QTest::newRow("3 at 2.5") << true << false << QStringList{"编辑框6", "3"} << "7.5" << "" << QStringList() << false;
        // 100 received for 80 less 5 gives 100 - 75 = 25.
        QTest::newRow("change with a discount")
            << false << false << QStringList{"编辑框7", "80", "编辑框13", "100", "编辑框17", "5"} << "80" << "25"
            << QStringList() << false;
        // 1234.5 - (1234.56 - 0.06) has to come out as a plain 0; binary floating point could
        // leave a tiny remainder here.
        QTest::newRow("1234.5 received for 1234.56 with 0.06 off")
            << false << false << QStringList{"编辑框7", "1234.56", "编辑框13", "1234.5", "编辑框17", "0.06"} << "1234.56"
            << "0" << QStringList() << false;
        // The discount is typed and then cleared, so the change must be worked out again from
        // nothing received: 0 - 80.
        QTest::newRow("nothing received") << false << false << QStringList{"编辑框7", "80", "编辑框17", "1", "编辑框17", ""} << "80"
                                          << "-80" << QStringList() << false;
        // 70 gives -10. 90 and 95 exceed the 80 due, so each brings the message, while the change
        // stays at -10 and credit stays chosen.
        QTest::newRow("over-paid on credit keeps the change")
            << false << true << QStringList{"编辑框7", "80", "编辑框13", "70", "编辑框13", "90", "编辑框13", "95"} << "80"
            << "-10" << QStringList{"实付款大于应付款不能选择欠账", "实付款大于应付款不能选择欠账"} << true;
        // Any entry in the discount box conflicts with credit, even 0: the message appears and the
        // payment goes back to cash.
        QTest::newRow("a discount of 0 on credit")
            << false << true << QStringList{"编辑框7", "80", "编辑框17", "0"} << "80" << "-80"
            << QStringList{"折扣不能欠账"} << false;
    }
    void entry()
    {
        QFETCH(bool, goodsShown);
        QFETCH(bool, credit);
        QFETCH(QStringList, typed);
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 10);
        SalesWindow window;
        if (goodsShown)
            pickGoods(world, window, "SPMC001");
        // Chosen before the typing, so the entries meet a ticket that is already on credit.
        if (credit)
            radio(&window, "单选框3")->click();
        // Takes the list in pairs of box and text; the bound i + 1 keeps a last text without a
        // partner from being read.
        for (int i = 0; i + 1 < typed.size(); i += 2)
            type(&window, qPrintable(typed.at(i)), typed.at(i + 1));
        QTEST(text(&window, "编辑框7"), "amount");
        QTEST(text(&window, "编辑框14"), "change");
        QTEST(world.messages->texts(), "messages");
        QTEST(radio(&window, "单选框3")->isChecked(), "creditAfter");
        // One of the two is chosen at all times, so losing credit means cash.
        QCOMPARE(radio(&window, "单选框1")->isChecked(), !radio(&window, "单选框3")->isChecked());
    }

    void creditRunsItsThreeTests()
    {
        TestWorld world;
        // The last argument bars the customer from credit, which accounts for the first of the
        // three messages.
        addCustomer("KH001", "零售", "张三", true);
        SalesWindow window;
        // With 80 due, 100 received fails the second test and the discount of 5 the third.
        type(&window, "编辑框7", "80");
        type(&window, "编辑框13", "100");
        type(&window, "编辑框17", "5");
        radio(&window, "单选框3")->click();
        // All three messages appear for one click: a failed test does not stop the ones after it.
        QCOMPARE(world.messages->texts(),
                 QStringList({"零售：张三不能欠账", "实付款大于应付款不能选择欠账", "折扣不能欠账"}));
        QVERIFY(radio(&window, "单选框1")->isChecked());
    }

    void theSaleModeRereadsThePrice()
    {
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 10);
        SalesWindow window;
        // Index 0 is retail and 1 is wholesale; emitting activated stands for the user's choice.
        auto* modes = child<QComboBox>(&window, "组合框3");
        // No goods chosen yet: nothing happens.
        modes->activated(1);
        QCOMPARE(text(&window, "编辑框12"), QString("批发"));
        QCOMPARE(text(&window, "编辑框5"), QString());
        modes->activated(0);
        pickGoods(world, window, "SPMC001");
        type(&window, "编辑框6", "4");
        // Wholesale puts 2 in place of 2.5, and the amount follows without a new quantity: 2 times
        // 4 is 8.
        modes->activated(1);
        QCOMPARE(text(&window, "编辑框5"), QString("2"));
        QCOMPARE(text(&window, "编辑框7"), QString("8"));
        // After a submission the goods boxes are empty, and the mode shows the last goods again.
        press(&window, "超级按钮1");
        modes->activated(0);
        QCOMPARE(text(&window, "编辑框2"), QString("螺丝刀"));
        QCOMPARE(text(&window, "编辑框5"), QString("2.5"));
    }

    void theCustomerIsLockedWhileALineIsOpen()
    {
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 10);
        addCustomer("KH002", "批发", "李四", true, "30");
        SalesWindow window;
        // Chosen while the first customer still allows it, so that taking a customer without
        // credit has something to undo.
        radio(&window, "单选框3")->click();
        // A search mode is active when the customer button is pressed, to show that the button
        // still serves the ticket.
        chooseSearchMode(window, "显示全部");
        world.modal->handler = choosingRow("KH002");
        press(&window, "超级按钮6");
        QCOMPARE(world.modal->opened, QStringList{"CustomerPicker"});
        QCOMPARE(text(&window, "编辑框10"), QString());  // the button served the ticket, not the filter
        QCOMPARE(saleCustomerCode, QString("KH002"));
        QCOMPARE(text(&window, "编辑框18"), QString("李四"));
        QCOMPARE(text(&window, "编辑框11"), QString("批发"));
        QCOMPARE(saleCustomerContact, QString("李四的联系人"));
        QVERIFY(saleCustomerNoCredit);
        QVERIFY(radio(&window, "单选框1")->isChecked());  // no credit for this customer

        // From here on the ticket has an open line, which ties it to KH002.
        sell(world, window, "SPMC001", "1");
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"此客户未结算不能选择其他客户"}));
        // The last picker opened was the goods picker, from the sale; the refusal came before
        // another customer picker could open.
        QCOMPARE(world.modal->opened, QStringList({"CustomerPicker", "GoodsPicker"}));
        // The same rule holds for a customer handed over directly, without the button: the method
        // returns the message and changes nothing.
        QCOMPARE(window.takePickedCustomer({"KH001", "张三", "零售", "", "0", false}),
                 QString("此客户未结算不能选择其他客户"));
        QCOMPARE(saleCustomerCode, QString("KH002"));
        QCOMPARE(storedRecord(lines::table, {}, {lines::customerCode, lines::customerName}),
                 Fields({{lines::customerCode, "KH002"}, {lines::customerName, "李四"}}));
    }

    void clickingIntoTheAmountReceivedShowsTheTicket()
    {
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "2.5", "2", 10);
        addLine({"XS261221001", "SPMC001", "螺丝刀", 2, "5"});
        addLine({"XS261220001", "SPMC001", "螺丝刀", 1, "2.5", lines::closed, -1});
        SalesWindow window;
        // Goods chosen and a quantity typed but not submitted, so there is a half-entered line for
        // the click to clear.
        pickGoods(world, window, "SPMC001");
        type(&window, "编辑框6", "3");
        chooseSearchMode(window, "显示全部");
        // The heading, the open line and yesterday's closed one.
        QCOMPARE(window.grid()->rowCount(), 3);
        // A real mouse click, because it is the click into the box that brings the ticket back.
        QTest::mouseClick(box(&window, "编辑框13"), Qt::LeftButton);
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"XS261221001"}));
        // The stored open line alone; the 7.5 of the unsubmitted entry is gone.
        QCOMPARE(text(&window, "编辑框7"), QString("5"));
        QCOMPARE(text(&window, "编辑框2"), QString());
        // The filter text stays although the list shows the ticket again.
        QCOMPARE(text(&window, "编辑框10"), QString("显示全部"));
        press(&window, "超级按钮1");
        QCOMPARE(world.messages->texts(), QStringList({"请选择商品"}));
    }

    void settlement_data()
    {
        // Every row settles the same ticket of 100 for a customer who already owes 10. The receipt
        // column names just the fields of interest for that row.
        QTest::addColumn<bool>("credit");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Fields>("cashAfter");
        QTest::addColumn<QString>("receivableAfter");
        QTest::addColumn<Fields>("receipt");
        // What the cash must hold after a refused settlement.
        const Fields untouched{{cash::discount, "0"}, {cash::account, "0"}};
        // 95 received and 5 off cover the 100. Cash and discount are posted separately, and the
        // receivable stays at 10.
        QTest::newRow("cash 100, 5 off, 95")
            << false << "95" << "5" << "" << Fields{{cash::discount, "5"}, {cash::account, "95"}} << "10"
            << Fields{{receipts::receivable, "100"}, {receipts::received, "95"}, {receipts::discount, "5"},
                      {receipts::note, "总欠款："}, {receipts::debt, ""}};
        // 50 is change, so the cash and the receipt take 100, not the 150 handed over.
        QTest::newRow("cash over-paid")
            << false << "150" << "" << "" << Fields{{cash::discount, "0"}, {cash::account, "100"}} << "10"
            << Fields{{receipts::received, "100"}, {receipts::discount, ""}};
        // So small a shortfall counts as paid in full, and the cash gets the whole 100; the cent
        // missing in the next row is refused.
        QTest::newRow("cash short by 1e-8")
            << false << "99.99999999" << "" << "" << Fields{{cash::discount, "0"}, {cash::account, "100"}} << "10"
            << Fields{};
        QTest::newRow("cash short by a cent") << false << "99.99" << "" << "实收款金额不足" << untouched << "10" << Fields{};
        QTest::newRow("a discount above the amount due")
            << false << "0" << "100.5" << "折扣不能大于应收款" << untouched << "10" << Fields{};
        QTest::newRow("a negative discount") << false << "100" << "-5" << "折扣不能为负数" << untouched << "10" << Fields{};
        // The unpaid 70 becomes the debt and raises the receivable from 10 to 80. On credit the
        // note also lists what was bought, one line for each sale, where the cash note has just
        // its closing words.
        QTest::newRow("credit 100, 30 received")
            << true << "30" << "" << "" << Fields{{cash::discount, "0"}, {cash::account, "30"}} << "80"
            << Fields{{receipts::receivable, "100"}, {receipts::received, "30"}, {receipts::debt, "70"},
                      {receipts::note, "螺丝刀标准3个\r\n钳子标准1个\r\n总欠款："}};
        // Nothing received is valid on credit: the whole 100 is added to the 10 owed, and the
        // received field stays empty.
        QTest::newRow("credit with nothing received")
            << true << "" << "" << "" << Fields{{cash::discount, "0"}, {cash::account, "0"}} << "110"
            << Fields{{receipts::received, ""}, {receipts::debt, "100"}};
    }
    void settlement()
    {
        QFETCH(bool, credit);
        QFETCH(QString, received);
        QFETCH(QString, discount);
        QFETCH(QString, message);
        TestWorld world;
        addCustomer("KH001", "零售", "张三", false, "10");
        addGoods("SPMC001", "螺丝刀", "20", "18", 10);
        addGoods("SPMC002", "钳子", "40", "35", 10);
        SalesWindow window;
        // 3 at 20 and 1 at 40 make the 100 that the rows count on.
        sell(world, window, "SPMC001", "3");
        sell(world, window, "SPMC002", "1");
        QTest::mouseClick(box(&window, "编辑框13"), Qt::LeftButton);
        QCOMPARE(text(&window, "编辑框7"), QString("100"));
        if (credit)
            radio(&window, "单选框3")->click();
        type(&window, "编辑框13", received);
        type(&window, "编辑框17", discount);
        // Typing may have raised messages of its own; from here on the list holds those of the
        // settlement.
        world.messages->clear();
        world.messages->answers = {true};
        press(&window, "超级按钮9");

        const QStringList question{"你确定要结算‘零售：张三’的购买信息吗？请核对，结算后不能修改和删除"};
        // A negative discount is refused before the question is asked; the other refusals come
        // after the answer yes.
        QStringList expected = message == "折扣不能为负数" ? QStringList() : question;
        if (!message.isEmpty())
            expected << message;
        QCOMPARE(world.messages->texts(), expected);
        QTEST(cashTotals(), "cashAfter");
        QTEST(storedRecord(customers::table, {}, {customers::receivable}).value(customers::receivable),
              "receivableAfter");
        if (!message.isEmpty()) {
            // A refusal leaves no receipt and both lines open, so the ticket can be settled again.
            QCOMPARE(storedCount(receipts::table), 0);
            QCOMPARE(gridColumn(window.grid(), 8), QStringList({lines::open, lines::open}));
            return;
        }
        QFETCH(Fields, receipt);
        // Reads just the columns the row names, so a row with no receipt fields compares two empty
        // records.
        Fields stored = storedRecord(receipts::table, {}, receipt.keys());
        QCOMPARE(stored, receipt);
        QCOMPARE(storedRecord(receipts::table, {},
                              {receipts::code, receipts::settlementCode, receipts::customerCode, receipts::date,
                               receipts::item, receipts::customerName, receipts::contact}),
                 Fields({{receipts::code, "SK261221001"},
                         {receipts::settlementCode, "JS261221001"},
                         {receipts::customerCode, "KH001"},
                         {receipts::date, "2026-12-21"},
                         {receipts::item, receipts::customerItem},
                         {receipts::customerName, "零售：张三"},
                         {receipts::contact, "张三的联系人"}}));
        // Both lines carry the settlement code of the receipt. They were sold before credit was
        // chosen, so the payment mode has to be written again at the settlement.
        for (const char* code : {"XS261221001", "XS261221002"})
            QCOMPARE(storedRecord(lines::table, equalsCondition(lines::code, code),
                                  {lines::settled, lines::settlementCode, lines::paymentMode}),
                     Fields({{lines::settled, lines::closed},
                             {lines::settlementCode, "JS261221001"},
                             {lines::paymentMode, credit ? lines::creditMode : lines::cashMode}}));
        // The ticket is empty, the takings include the receipt, the next code stays.
        QCOMPARE(window.grid()->rowCount(), 1);
        QCOMPARE(text(&window, "编辑框7"), QString("0"));
        // An empty received field, as on credit with nothing paid, counts as 0 in the takings.
        QCOMPARE(text(&window, "编辑框15"),
                 storedRecord(receipts::table, {}, {receipts::received}).value(receipts::received).isEmpty()
                     ? QString("0")
                     : storedRecord(receipts::table, {}, {receipts::received}).value(receipts::received));
        QCOMPARE(text(&window, "编辑框1"), QString("XS261221003"));
        for (const char* emptied : {"编辑框13", "编辑框17", "编辑框8", "编辑框10", "编辑框2"})
            QCOMPARE(text(&window, emptied), QString());
        // A second click: nothing received, and nothing left to settle.
        world.messages->clear();
        world.messages->answers = {true};
        press(&window, "超级按钮9");
        // The cash ticket stops at the empty received box before any question. Credit accepts an
        // empty box, so it asks first and then finds no open line.
        QCOMPARE(world.messages->texts(), credit ? QStringList(question) << "不能重复结算" : QStringList{"请输入实收款"});
    }

    void creditIsRefusedWhereTheStoreSaysNo_data()
    {
        QTest::addColumn<QString>("customer");  // "" for one that is not stored
        QTest::addColumn<bool>("noCredit");
        QTest::addColumn<QString>("message");
        QTest::newRow("not stored") << "" << false << "请选择客户";
        QTest::newRow("no credit") << "KH001" << true << "零售：张三不能欠账";
    }
    void creditIsRefusedWhereTheStoreSaysNo()
    {
        QFETCH(QString, customer);
        QFETCH(bool, noCredit);
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "20", "18", 10);
        addCustomer("KH001", "零售", "张三");
        SalesWindow window;
        sell(world, window, "SPMC001", "1");
        // Credit is still allowed at this moment, so the choice holds and the refusal has to come
        // from the settlement.
        radio(&window, "单选框3")->click();
        // The customer changed in the store after the counter read it, or is gone.
        if (customer.isEmpty())
            changeRecord(customers::table, equalsCondition(customers::code, "KH001"), {{customers::code, "KH099"}});
        else
            changeRecord(customers::table, equalsCondition(customers::code, "KH001"),
                         {{customers::mayOwe, noCredit ? "1" : "0"}});
        world.messages->clear();
        world.messages->answers = {true};
        press(&window, "超级按钮9");
        QFETCH(QString, message);
        // The question is message 0 and the refusal message 1; value() gives an empty text if
        // there is no second one, so the comparison fails instead of reading past the end.
        QCOMPARE(world.messages->texts().value(1), message);
        QCOMPARE(storedCount(receipts::table), 0);
        QCOMPARE(storedRecord(lines::table, {}, {lines::settled}).value(lines::settled), lines::open);
    }

    // The settlement posts the open ticket as stored, whatever the list shows.
    void aFilteredListSettlesTheWholeTicket()
    {
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        addGoods("SPMC001", "螺丝刀", "20", "18", 10);
        addLine({"XS261220001", "SPMC001", "螺丝刀", 1, "30", lines::open, -1});
        SalesWindow window;
        sell(world, window, "SPMC001", "1");
        chooseSearchMode(window, "编码查找");
        // Hides yesterday's line, which has 261220 in its code, while it still belongs to the
        // ticket.
        type(&window, "编辑框8", "261221");
        // Yesterday's open line is the last of the ticket: today's code follows it.
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"XS261221002"}));
        // 30 from yesterday and 20 from today. With the filtered line alone, 20 would be due.
        type(&window, "编辑框13", "50");
        world.messages->answers = {true};
        press(&window, "超级按钮9");
        // The question and nothing else: no complaint about the sum received.
        QCOMPARE(world.messages->texts().size(), 1);
        QCOMPARE(cashTotals(), Fields({{cash::discount, "0"}, {cash::account, "50"}}));
        QCOMPARE(storedRecord(receipts::table, {}, {receipts::receivable}).value(receipts::receivable), QString("50"));
        // An empty record means that no open line is left.
        QCOMPARE(storedRecord(lines::table, equalsCondition(lines::settled, lines::open), {lines::code}), Fields());
        // The line hidden by the filter was closed under the same settlement code.
        QCOMPARE(storedRecord(lines::table, equalsCondition(lines::code, "XS261220001"), {lines::settlementCode})
                     .value(lines::settlementCode),
                 QString("JS261221001"));
    }

    void anAnswerOtherThanYesSettlesNothing()
    {
        TestWorld world;
        addGoods("SPMC001", "螺丝刀", "20", "18", 10);
        SalesWindow window;
        sell(world, window, "SPMC001", "1");
        // Exactly the amount due, so nothing but the answer can stop the settlement.
        type(&window, "编辑框13", "20");
        world.messages->answers = {false};
        press(&window, "超级按钮9");
        QCOMPARE(storedCount(receipts::table), 0);
        QCOMPARE(cashTotals(), Fields({{cash::discount, "0"}, {cash::account, "0"}}));
    }
};

// Supplies main() for this test program; the moc output below is needed because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(SalesCounterTest)
#include "test_sales_counter.moc"
