// The customer-receipt window: every receipt raises the cash and discount totals; a "客户收款"
// lowers its customer's receivable by the amount received and the discount.
#include "CustomerDocumentsTestSupport.h"
#include "platform/StatusParts.h"
#include "sales/CustomerReceiptWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <functional>

using namespace records;
using namespace ui;
namespace cash = tables::cash;
namespace receipts = tables::receipts;

namespace {

// Opens the customer picker. The button is shown when adding under "客户收款"; in a modify it appears
// once the item has been chosen again.
const QString customerButton = QStringLiteral("超级按钮8");

void storeReceipt(const QString& code, const QString& date, const QString& item, const QString& customerCode,
                  const QString& name, const QString& received, const QString& discount,
                  const QString& settlementCode = {}, const QString& note = "货款总欠款： ", const QString& debt = "0")
{
    addRecord(receipts::table, {{receipts::code, code},
                                {receipts::settlementCode, settlementCode},
                                {receipts::customerCode, customerCode},
                                {receipts::date, date},
                                {receipts::item, item},
                                {receipts::customerName, name},
                                {receipts::contact, "小张"},
                                {receipts::receivable, "300"},
                                {receipts::received, received},
                                {receipts::discount, discount},
                                {receipts::note, note},
                                {receipts::debt, debt},
                                {receipts::operatorName, "用户名：  前一班"}});
}

// A new "客户收款" of 张三 (row 0 of the picker) or 李四 (row 1), with the amount received typed.
void enterReceipt(TestWorld& world, CustomerReceiptWindow& window, const QString& received, int customerRow = 0)
{
    // "增加" comes first because it starts an empty form with a new code; the pick then fills name,
    // contact and receivable. The amount is typed last, and the window is left in add mode with
    // nothing saved.
    press(&window, "超级按钮1");
    customers::pick(world, &window, customerButton, customerRow);
    box(&window, "编辑框6")->setText(received);
}

// The answer is meant for the question after a new receipt, whether to add another; false brings
// the window back to browsing. Saving a modify asks nothing, so the answer is then left unused.
void save(TestWorld& world, CustomerReceiptWindow& window, bool another = false)
{
    world.messages->answers = {another};
    press(&window, "超级按钮6");
}

// The cursor decides which receipt is deleted, and the prepared answer true confirms the question
// that follows.
void deleteRow(TestWorld& world, CustomerReceiptWindow& window, int row)
{
    window.grid()->setCursorRow(row);
    world.messages->answers = {true};
    press(&window, "超级按钮3");
}

// Grid rows count from 1 for the first receipt, unlike the picker rows, which count from 0; -1
// means no row.
void modifyRow(CustomerReceiptWindow& window, int row)
{
    window.grid()->setCursorRow(row);
    press(&window, "超级按钮2");
}

// 张三's and 李四's receivables, 账户总额 and 折扣总额.
QStringList books()
{
    return {receivableOf("KH001"), receivableOf("KH002"), cashTotal(cash::account), cashTotal(cash::discount)};
}

// The order is item, name, code, contact, receivable, received, discount and finally the note,
// which sits in a box of another type. The date in 编辑框9 is left out.
QStringList form(QWidget* window)
{
    QStringList texts;
    for (const char* name : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框8"})
        texts << box(window, name)->text();
    return texts << note(window, "编辑框7");
}

QString nameCaption(QWidget* window) { return child<QLabel>(window, "标签2")->text(); }


// Someone typed in under "其他收款", the item then switched back to "客户收款".
void typedName(CustomerReceiptWindow& window, const QString& name)
{
    chooseItem(&window, "组合框2", receipts::otherItem);
    box(&window, "编辑框2")->setText(name);
    chooseItem(&window, "组合框2", receipts::customerItem);
}

const QList<customers::Refusal<CustomerReceiptWindow>>& refusals()
{
    static const QList<customers::Refusal<CustomerReceiptWindow>> all = {
        {"no name", [](TestWorld&, CustomerReceiptWindow& window) {
             press(&window, "超级按钮1");
             box(&window, "编辑框6")->setText("10");
         }, "客户名称不能为空"},
        {"no other name", [](TestWorld&, CustomerReceiptWindow& window) {
             press(&window, "超级按钮1");
             chooseItem(&window, "组合框2", receipts::otherItem);
             box(&window, "编辑框6")->setText("10");
         }, "客户名称不能为空"},
        {"no amount received", [](TestWorld& world, CustomerReceiptWindow& window) { enterReceipt(world, window, ""); },
         "请输入实收款"},
        {"an amount received that is no number",
         [](TestWorld& world, CustomerReceiptWindow& window) { enterReceipt(world, window, "两百"); }, "实收款必须是数字"},
        {"an amount received below 0",
         [](TestWorld& world, CustomerReceiptWindow& window) { enterReceipt(world, window, "-5"); }, "实收款不能为负数"},
        {"a discount beyond the receivable", [](TestWorld& world, CustomerReceiptWindow& window) {
             enterReceipt(world, window, "");
             box(&window, "编辑框8")->setText("301");
         }, "实收款不能为负数"},
        {"a discount below 0", [](TestWorld& world, CustomerReceiptWindow& window) {
             enterReceipt(world, window, "10");
             box(&window, "编辑框8")->setText("-1");
         }, "折扣不能为负数"},
        {"a discount that is no number", [](TestWorld& world, CustomerReceiptWindow& window) {
             enterReceipt(world, window, "10");
             box(&window, "编辑框5")->clear();
             box(&window, "编辑框8")->setText("五");
         }, "折扣必须是数字"},
        {"a typed name under 客户收款", [](TestWorld& world, CustomerReceiptWindow& window) {
             enterReceipt(world, window, "10");
             typedName(window, "张三");
         }, "请选择客户"},
        {"a code left from another customer", [](TestWorld& world, CustomerReceiptWindow& window) {
             enterReceipt(world, window, "10", 1);
             typedName(window, "零售：张三");
         }, "请选择客户"},
        {"a name typed while modifying", [](TestWorld& world, CustomerReceiptWindow& window) {
             enterReceipt(world, window, "200");
             save(world, window);
             modifyRow(window, 1);
             typedName(window, "王五");
         }, "请选择客户"},
        {"a customer no longer stored", [](TestWorld& world, CustomerReceiptWindow& window) {
             enterReceipt(world, window, "10");
             changeRecord(tables::customers::table, equalsCondition(tables::customers::code, "KH001"),
                          {{tables::customers::code, "KH009"}});
         }, "请选择客户"},
        {"the store refusing the last write", [](TestWorld& world, CustomerReceiptWindow& window) {
             enterReceipt(world, window, "10");
             refuseWrites(cash::table, "UPDATE");
         }, "保存失败"},
    };
    return all;
}

} // namespace

class CustomerReceiptWindowTest : public QObject {
    Q_OBJECT
private slots:
    // 200 of 张三's 300, modified to 150, then deleted.
    void aReceiptLowersTheReceivableAndRaisesTheCash()
    {
        TestWorld world;
        FakeHost host;
        customers::open();
        CustomerReceiptWindow window;
        QCOMPARE(window.windowTitle(), QString("增加收款"));
        QCOMPARE(box(&window, "编辑框1")->text(), receipts::customerItem);
        QCOMPARE(box(&window, "编辑框9")->text(), QString("2026-12-21"));

        enterReceipt(world, window, "200");
        QCOMPARE(box(&window, "编辑框3")->text(), QString("SK261221001"));
        QCOMPARE(nextReceiptNumber, QString("1"));
        QCOMPARE(receiptCustomerCode, QString("KH001"));
        QCOMPARE(form(&window), QStringList({receipts::customerItem, "零售：张三", "SK261221001", "张三的联系人", "300",
                                             "200", "", ""}));
        customers::setNote(&window, "编辑框7", "十月货款");
        save(world, window);
        QCOMPARE(world.messages->texts(), QStringList({"你是否继续增加下一条收款数据"}));
        QCOMPARE(storedRecord(receipts::table, {},
                              {receipts::code, receipts::settlementCode, receipts::customerCode, receipts::date,
                               receipts::item, receipts::customerName, receipts::contact, receipts::receivable,
                               receipts::received, receipts::discount, receipts::note, receipts::debt,
                               receipts::operatorName}),
                 Fields({{receipts::code, "SK261221001"},
                         {receipts::settlementCode, ""},
                         {receipts::customerCode, "KH001"},
                         {receipts::date, "2026-12-21"},
                         {receipts::item, receipts::customerItem},
                         {receipts::customerName, "零售：张三"},
                         {receipts::contact, "张三的联系人"},
                         {receipts::receivable, "300"},
                         {receipts::received, "200"},
                         {receipts::discount, ""},
                         {receipts::note, "十月货款总欠款： "},
                         {receipts::debt, "100"},
                         {receipts::operatorName, "用户名：  老王"}}));
        QCOMPARE(books(), QStringList({"100", "0", "5200", "0"}));
        QCOMPARE(shownButtons(&window), QStringList({"增加", "修改", "删除", "打印", "返回"}));

        modifyRow(window, 1);
        QCOMPARE(note(&window, "编辑框7"), QString("十月货款总欠款： 100"));
        QVERIFY(child<QPlainTextEdit>(&window, "编辑框7")->isReadOnly());
        box(&window, "编辑框6")->setText("150");
        save(world, window);
        QCOMPARE(books(), QStringList({"150", "0", "5150", "0"}));
        QCOMPARE(storedRecord(receipts::table, {},
                              {receipts::code, receipts::customerCode, receipts::received, receipts::note,
                               receipts::debt}),
                 Fields({{receipts::code, "SK261221001"}, {receipts::customerCode, "KH001"},
                         {receipts::received, "150"}, {receipts::note, "十月货款总欠款： "}, {receipts::debt, "150"}}));
        QVERIFY(!child<QPlainTextEdit>(&window, "编辑框7")->isReadOnly());

        deleteRow(world, window, 1);
        QCOMPARE(world.messages->last(), QString("你确定要删除‘客户收款零售：张三’的收款信息吗？"));
        QCOMPARE(books(), QStringList({"300", "0", "5000", "0"}));
        QCOMPARE(form(&window), QStringList({receipts::customerItem, "", "", "", "", "", "", ""}));
        QCOMPARE(receiptCustomerCode, QString("KH001"));
        QCOMPARE(window.statusParts()->partText(3), QString());
    }

    // The amount the discount leaves is exact, and so is what the receipt leaves owing.
    void theDiscountLeavesAnExactAmount_data()
    {
        QTest::addColumn<QString>("receivable");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QStringList>("books");
        QTest::newRow("no binary residue") << "1234.56" << "1234.5" << "0.06"
                                           << QStringList({"0", "0", "5000.06", "1234.5"});
        QTest::newRow("more digits than a total keeps")
            << "1234567890.12" << "0.000001" << "1234567890.119999"
            << QStringList({"0", "0", "1234572890.12", "0.000001"});
    }
    void theDiscountLeavesAnExactAmount()
    {
        QFETCH(QString, receivable);
        QFETCH(QString, discount);
        QFETCH(QString, received);
        QFETCH(QStringList, books);
        TestWorld world;
        customers::open();
        changeRecord(tables::customers::table, equalsCondition(tables::customers::code, "KH001"),
                     {{tables::customers::receivable, receivable}});
        CustomerReceiptWindow window;
        enterReceipt(world, window, "");
        box(&window, "编辑框8")->setText(discount);
        QCOMPARE(box(&window, "编辑框6")->text(), received);
        save(world, window);
        QCOMPARE(::books(), books);
        QCOMPARE(storedRecord(receipts::table, {}, {receipts::receivable, receipts::received, receipts::debt}),
                 Fields({{receipts::receivable, receivable}, {receipts::received, received}, {receipts::debt, "0"}}));
    }

    // Three receipts: with a discount, and of another item.
    void discountsAndOtherReceipts()
    {
        TestWorld world;
        customers::open();
        CustomerReceiptWindow window;
        enterReceipt(world, window, "");
        box(&window, "编辑框8")->setText("10");
        QCOMPARE(box(&window, "编辑框6")->text(), QString("290"));
        save(world, window);
        QCOMPARE(books(), QStringList({"0", "0", "5290", "10"}));
        QCOMPARE(storedRecord(receipts::table, {}, {receipts::received, receipts::discount, receipts::debt}),
                 Fields({{receipts::received, "290"}, {receipts::discount, "10"}, {receipts::debt, "0"}}));

        press(&window, "超级按钮1");
        chooseItem(&window, "组合框2", receipts::otherItem);
        box(&window, "编辑框2")->setText("房租");
        box(&window, "编辑框6")->setText("50");
        save(world, window);
        QCOMPARE(books(), QStringList({"0", "0", "5340", "10"}));
        QCOMPARE(storedRecord(receipts::table, equalsCondition(receipts::code, "SK261221002"),
                              {receipts::item, receipts::customerCode, receipts::customerName, receipts::receivable,
                               receipts::debt}),
                 Fields({{receipts::item, receipts::otherItem}, {receipts::customerCode, ""},
                         {receipts::customerName, "房租"}, {receipts::receivable, ""}, {receipts::debt, "-50"}}));

        deleteRow(world, window, 1);
        QCOMPARE(books(), QStringList({"300", "0", "5050", "0"}));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SK261221002"}));
    }

    // The discount fixes the amount received at the receivable less the discount, whenever either
    // is written.
    void theDiscountRule()
    {
        TestWorld world;
        customers::open();
        CustomerReceiptWindow window;
        press(&window, "超级按钮1");
        // The receivable is written by hand here, so the rule is seen to depend on the box and not
        // on a picked customer: 100 − 5 = 95 replaces the typed 60.
        box(&window, "编辑框5")->setText("100");
        box(&window, "编辑框6")->setText("60");
        box(&window, "编辑框8")->setText("5");
        QCOMPARE(box(&window, "编辑框6")->text(), QString("95"));
        QVERIFY(box(&window, "编辑框6")->isReadOnly());
        // Emptying the discount frees the box for typing again but leaves the 95 there; the
        // earlier 60 is not restored.
        box(&window, "编辑框8")->clear();
        QCOMPARE(box(&window, "编辑框6")->text(), QString("95"));
        QVERIFY(typeable(box(&window, "编辑框6")));
        box(&window, "编辑框8")->setText("5");
        // The pick changes the receivable to 300 while the discount of 5 stands, so the amount is
        // worked out anew: 300 − 5 = 295.
        customers::pick(world, &window, customerButton, 0);
        QCOMPARE(box(&window, "编辑框5")->text(), QString("300"));
        QCOMPARE(box(&window, "编辑框6")->text(), QString("295"));
        QVERIFY(box(&window, "编辑框6")->isReadOnly());
        press(&window, "超级按钮7");
        QVERIFY(box(&window, "编辑框6")->isReadOnly() && box(&window, "编辑框8")->isReadOnly());
    }

    // "其他收款" names someone typed in; "客户收款" a customer from the picker.
    void theItemChoosesHowTheNameIsGiven()
    {
        TestWorld world;
        customers::open();
        CustomerReceiptWindow window;
        enterReceipt(world, window, "20");
        chooseItem(&window, "组合框2", receipts::otherItem);
        QCOMPARE(box(&window, "编辑框1")->text(), receipts::otherItem);
        QCOMPARE(nameCaption(&window), QString("其他名称："));
        QVERIFY(typeable(box(&window, "编辑框2")) && typeable(box(&window, "编辑框4")));
        QCOMPARE(box(&window, "编辑框5")->text(), QString());
        QVERIFY(!shown(&window, customerButton));
        box(&window, "编辑框2")->setText("路人甲");
        chooseItem(&window, "组合框2", receipts::customerItem);
        QCOMPARE(nameCaption(&window), QString("客户名称："));
        QVERIFY(greyReadOnly(box(&window, "编辑框2")) && greyReadOnly(box(&window, "编辑框4")));
        QCOMPARE(box(&window, "编辑框2")->text(), QString("路人甲"));
        QVERIFY(shown(&window, customerButton));
        QCOMPARE(receiptCustomerCode, QString("KH001"));
    }

    // Browse, add and modify: the buttons, the customer button, the lists and the boxes.
    void theModesShowWhatTheyAllow()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "100", "");
        storeReceipt("SK261221002", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "90", "10");
        CustomerReceiptWindow window;
        const auto state = [&window] {
            QStringList shownState = shownButtons(&window);
            if (shown(&window, customerButton))
                shownState << "customer";
            if (child<QComboBox>(&window, "组合框1")->isEnabled())
                shownState << "search";
            if (child<QComboBox>(&window, "组合框2")->isEnabled())
                shownState << "item";
            if (!child<QToolButton>(&window, "超级按钮1")->isEnabled())
                shownState << "增加 disabled";
            if (!box(&window, "编辑框6")->isReadOnly())
                shownState << "received typed";
            if (!box(&window, "编辑框8")->isReadOnly())
                shownState << "discount typed";
            if (child<QPlainTextEdit>(&window, "编辑框7")->isReadOnly())
                shownState << "note kept";
            return shownState;
        };
        const QStringList browse = {"增加", "修改", "删除", "打印", "返回", "search"};
        QCOMPARE(state(), browse);
        // A receipt shown without a discount opens the amount received; what is typed there stays
        // form text.
        window.grid()->setCursorRow(1);
        QCOMPARE(state(), browse + QStringList{"received typed"});
        const auto stored = everything();
        QTest::keyClicks(box(&window, "编辑框6"), "5");
        QCOMPARE(box(&window, "编辑框6")->text(), QString("1005"));
        QCOMPARE(everything(), stored);
        window.grid()->setCursorRow(2);
        QCOMPARE(box(&window, "编辑框6")->text(), QString("290"));  // the discount fixes it at 300 − 10
        QCOMPARE(state(), browse);

        press(&window, "超级按钮1");
        QCOMPARE(state(), QStringList({"保存", "取消", "customer", "item", "received typed", "discount typed"}));
        window.grid()->setCursorRow(1);
        QCOMPARE(box(&window, "编辑框6")->text(), QString());
        press(&window, "超级按钮7");

        modifyRow(window, 1);
        QCOMPARE(state(), QStringList({"增加", "保存", "取消", "item", "增加 disabled", "received typed",
                                       "discount typed", "note kept"}));
        window.grid()->setCursorRow(2);
        QCOMPARE(box(&window, "编辑框3")->text(), QString("SK261221002"));
        QCOMPARE(state(), QStringList({"增加", "保存", "取消", "item", "增加 disabled", "discount typed", "note kept"}));
        chooseItem(&window, "组合框2", receipts::customerItem);
        QVERIFY(shown(&window, customerButton));
        press(&window, "超级按钮7");
        QCOMPARE(state(), browse);

        // "删除" without a row does nothing.
        window.grid()->setCursorRow(-1);
        world.messages->clear();
        press(&window, "超级按钮3");
        QVERIFY(world.messages->shown.isEmpty());
        QCOMPARE(storedCount(receipts::table), 2);
    }

    // A window closed in the middle of a modify leaves nothing behind: the next one adds, and its
    // customer picker fills the receivable.
    void aWindowClosedWhileModifyingOpensToAdd()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "100", "");
        {
            CustomerReceiptWindow window;
            modifyRow(window, 1);
            window.close();
        }
        CustomerReceiptWindow window;
        QCOMPARE(shownButtons(&window), QStringList({"增加", "修改", "删除", "打印", "返回"}));
        enterReceipt(world, window, "100");
        QCOMPARE(box(&window, "编辑框5")->text(), QString("300"));
        save(world, window);
        QCOMPARE(storedCount(receipts::table), 2);
        QCOMPARE(books(), QStringList({"200", "0", "5100", "0"}));
    }

    // "修改" shows the selected receipt again as it is stored now, and a modify without edits
    // moves nothing.
    void modifyShowsTheStoredReceiptAgain()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "100", "");
        CustomerReceiptWindow window;
        window.grid()->setCursorRow(1);
        changeRecord(receipts::table, {}, {{receipts::received, "120"}, {receipts::contact, "老张"}});
        press(&window, "超级按钮2");
        QCOMPARE(box(&window, "编辑框6")->text(), QString("120"));
        QCOMPARE(box(&window, "编辑框4")->text(), QString("老张"));
        const QStringList before = books();
        save(world, window);
        QCOMPARE(books(), before);
        QVERIFY(world.messages->shown.isEmpty());
    }

    // In the form the customer picker fills the receipt; from the list filter it narrows the list
    // to the receipts that carry the customer's identity text exactly.
    void theCustomerPickerFillsTheFormOrFiltersTheList()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "100", "");
        storeReceipt("SK261221002", day(2026, 12, 21), receipts::customerItem, "KH002", "批发：李四", "100", "");
        storeReceipt("SK261221003", day(2026, 12, 21), receipts::otherItem, "", "零售：张三", "5", "");
        storeReceipt("SK261221004", day(2026, 12, 21), receipts::otherItem, "", "零售：张三 ", "5", "");
        CustomerReceiptWindow window;
        world.modal->handler = choosingRow(0);
        chooseItem(&window, "组合框1", "客户名称查找");
        QCOMPARE(world.modal->opened, QStringList({"CustomerPicker"}));
        QCOMPARE(window.filterBox()->text(), QString("零售：张三"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SK261221001", "SK261221003"}));
        QVERIFY(box(&window, "编辑框2")->text().isEmpty());

        // Modifying, a customer chosen keeps the receivable the receipt showed.
        modifyRow(window, 1);
        chooseItem(&window, "组合框2", receipts::customerItem);
        box(&window, "编辑框5")->setText("77");
        customers::pick(world, &window, customerButton, 1);
        QCOMPARE(QStringList({box(&window, "编辑框2")->text(), box(&window, "编辑框5")->text(), receiptCustomerCode}),
                 QStringList({"批发：李四", "77", "KH002"}));
        QVERIFY(window.filterBox()->text().isEmpty());
    }

    // An item or customer changed by a modify: the receipt leaves its customer whole and is
    // posted to the new one, and a later delete takes it from there.
    void aChangedCustomerOrItemMovesBothCustomers()
    {
        TestWorld world;
        customers::open();
        CustomerReceiptWindow window;
        enterReceipt(world, window, "200");
        save(world, window);
        QCOMPARE(books(), QStringList({"100", "0", "5200", "0"}));

        modifyRow(window, 1);
        chooseItem(&window, "组合框2", receipts::customerItem);
        customers::pick(world, &window, customerButton, 1);
        box(&window, "编辑框6")->setText("50");
        save(world, window);
        QCOMPARE(books(), QStringList({"300", "-50", "5050", "0"}));
        QCOMPARE(storedRecord(receipts::table, {}, {receipts::customerCode, receipts::customerName}),
                 Fields({{receipts::customerCode, "KH002"}, {receipts::customerName, "批发：李四"}}));

        modifyRow(window, 1);
        chooseItem(&window, "组合框2", receipts::otherItem);
        save(world, window);
        QCOMPARE(books(), QStringList({"300", "0", "5050", "0"}));

        modifyRow(window, 1);
        chooseItem(&window, "组合框2", receipts::customerItem);
        customers::pick(world, &window, customerButton, 0);
        save(world, window);
        QCOMPARE(books(), QStringList({"250", "0", "5050", "0"}));
        deleteRow(world, window, 1);
        QCOMPARE(books(), QStringList({"300", "0", "5000", "0"}));
    }

    // A second "删除" right after a delete asks about the receipt of the row then under the
    // cursor and takes back that receipt's own amounts.
    void aSecondDeleteActsOnTheRowThenUnderTheCursor()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "100", "");
        storeReceipt("SK261221002", day(2026, 12, 21), receipts::customerItem, "KH002", "批发：李四", "40", "2");
        storeReceipt("SK261221003", day(2026, 12, 21), receipts::otherItem, "", "房租", "5", "");
        CustomerReceiptWindow window;
        modifyRow(window, 1);
        press(&window, "超级按钮7");
        QVERIFY(box(&window, "编辑框6")->isReadOnly());
        deleteRow(world, window, 1);
        QCOMPARE(books(), QStringList({"400", "0", "4900", "0"}));
        QCOMPARE(form(&window), QStringList({receipts::customerItem, "", "", "", "", "", "", ""}));
        QVERIFY(typeable(box(&window, "编辑框6")));  // emptying the discount opens it
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->last(), QString("你确定要删除‘客户收款批发：李四’的收款信息吗？"));
        QCOMPARE(books(), QStringList({"400", "42", "4860", "-2"}));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SK261221003"}));
    }

    void refusalsStoreNothingAndKeepTheForm_data() { customers::refusalRows(refusals()); }
    void refusalsStoreNothingAndKeepTheForm()
    {
        QFETCH(int, index);
        // The form function is handed over so that the shared check can compare the boxes before
        // and after the refused save.
        customers::checkRefusal(refusals().at(index), form);
    }

    // The code follows the last receipt of the table, of any day; a code that a settlement took
    // meanwhile gives way to the next free one.
    void codesFollowTheLastReceipt()
    {
        TestWorld world;
        world.clock->current = QDateTime(QDate(2025, 12, 19), QTime(8, 0));
        customers::open();
        CustomerReceiptWindow empty;
        press(&empty, "超级按钮1");
        QCOMPARE(box(&empty, "编辑框3")->text(), QString("SK251219001"));
        press(&empty, "超级按钮7");

        storeReceipt("SK251218005", day(2025, 12, 18), receipts::customerItem, "KH001", "零售：张三", "10", "");
        CustomerReceiptWindow window;
        chooseItem(&window, "组合框1", "编码查找");
        window.filterBox()->setText("XX");
        QCOMPARE(window.grid()->rowCount(), 1);
        enterReceipt(world, window, "20");
        QCOMPARE(box(&window, "编辑框3")->text(), QString("SK251219006"));
        QCOMPARE(nextReceiptNumber, QString("6"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SK251218005"}));
        storeReceipt("SK251219006", day(2025, 12, 19), receipts::customerItem, "KH001", "零售：张三", "30", "", "JS2512191");
        save(world, window);
        QCOMPARE(box(&window, "编辑框3")->text(), QString("SK251219007"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"SK251218005", "SK251219006", "SK251219007"}));
    }

    // Another window changed the receipt after it was shown: the postings follow what is stored.
    void postingsFollowTheStoredReceipt()
    {
        for (const bool deleting : {false, true}) {
            TestWorld world;
            customers::open();
            storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "200", "");
            changeRecord(tables::customers::table, equalsCondition(tables::customers::code, "KH001"),
                         {{tables::customers::receivable, "100"}});
            CustomerReceiptWindow window;
            window.grid()->setCursorRow(1);
            changeRecord(receipts::table, {}, {{receipts::received, "250"}});
            if (deleting) {
                deleteRow(world, window, 1);
                QCOMPARE(books(), QStringList({"350", "0", "4750", "0"}));
            } else {
                press(&window, "超级按钮2");
                box(&window, "编辑框6")->setText("150");
                save(world, window);
                QCOMPARE(books(), QStringList({"200", "0", "4900", "0"}));
            }
        }
    }

    void aRepeatedCodeActsOnTheSelectedReceiptAlone()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "100", "");
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH002", "批发：李四", "40", "");
        CustomerReceiptWindow window;
        modifyRow(window, 2);
        QCOMPARE(box(&window, "编辑框2")->text(), QString("批发：李四"));
        box(&window, "编辑框6")->setText("60");
        save(world, window);
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"100", "60"}));
        QCOMPARE(books(), QStringList({"300", "-20", "5020", "0"}));
        deleteRow(world, window, 2);
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"100"}));
        QCOMPARE(books(), QStringList({"300", "40", "4960", "0"}));
    }

    // The receipts that settlements write are listed, shown, modified and deleted like the others:
    // deleting a cash settlement's receipt puts its amount on the customer again.
    void aSettlementsReceiptIsLikeTheOthers()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "95", "5",
                     "JS261221001", "总欠款：", "");
        storeReceipt("SK261221002", day(2026, 12, 21), receipts::customerItem, "KH002", "批发：李四", "30", "",
                     "JS261221002", "螺丝刀标准2个\r\n总欠款：", "70");
        CustomerReceiptWindow window;
        window.grid()->setCursorRow(2);
        QCOMPARE(note(&window, "编辑框7"), QString("螺丝刀标准2个\n总欠款：70"));
        window.grid()->setCursorRow(1);
        QCOMPARE(note(&window, "编辑框7"), QString("总欠款："));
        modifyRow(window, 2);
        box(&window, "编辑框6")->setText("40");
        save(world, window);
        QCOMPARE(storedRecord(receipts::table, equalsCondition(receipts::code, "SK261221002"),
                              {receipts::settlementCode, receipts::received}),
                 Fields({{receipts::settlementCode, "JS261221002"}, {receipts::received, "40"}}));
        deleteRow(world, window, 1);
        QCOMPARE(books(), QStringList({"400", "-10", "4915", "-5"}));
    }

    // Every receipt at creation, after "增加", a save and a delete; the searches keep what they
    // find until another mode is chosen.
    void listsShowEveryReceiptAndTheSearches()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261219001", day(2026, 12, 19), receipts::customerItem, "KH001", "零售：张三", "1", "");
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH002", "批发：李四", "2", "");
        storeReceipt("SK261220001", day(2026, 12, 20), receipts::otherItem, "", "房租", "3", "");
        addRecord(receipts::table, {{receipts::code, "SK261219002"},
                                    {receipts::date, QString::number(dayNumber(QDate(2026, 12, 19)) + 0.5)},
                                    {receipts::contact, "Ab"}, {receipts::received, "4"}});
        CustomerReceiptWindow window;
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "2", "3", "4"}));

        chooseItem(&window, "组合框1", "联系人查找");
        QVERIFY(typeable(window.filterBox()));
        window.filterBox()->setText("ab");
        QCOMPARE(window.grid()->rowCount(), 1);
        window.filterBox()->setText("Ab");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"4"}));
        window.filterBox()->clear();
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"4"}));

        chooseItem(&window, "组合框1", "编码查找");
        window.filterBox()->setText("1219");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "4"}));

        world.modal->handler = choosingDays(QDate(2026, 12, 19), QDate(2026, 12, 21));
        chooseItem(&window, "组合框1", "日期查找");
        QVERIFY(greyReadOnly(window.filterBox()));
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"2", "3", "1", "4"}));
        QCOMPARE(window.filterBox()->text(), QString("2026-12-19 2026-12-21"));
        deleteRow(world, window, 4);
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "2", "3"}));
        QCOMPARE(window.filterBox()->text(), QString("2026-12-19 2026-12-21"));

        chooseItem(&window, "组合框1", "编码查找");
        window.filterBox()->setText("1221");
        enterReceipt(world, window, "5");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "2", "3"}));
        QVERIFY(window.filterBox()->text().isEmpty() && window.modeBox()->text().isEmpty());
        save(world, window);
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "2", "3", "5"}));
    }

    void theNotePopupShowsTheWholeNote()
    {
        // No shop records are needed, because the helper writes the note into the box itself and
        // reads it back from the popup. The line break in the text shows that the note arrives
        // whole.
        TestWorld world;
        CustomerReceiptWindow window;
        const QString note = "螺丝刀标准2个\n总欠款：70";
        QCOMPARE(customers::notePopupText(world, &window, "编辑框7", note), note);
    }

    // 1000 × 700: the window's layout figures; then the list printed as shown.
    void layoutAt1000AndPrint()
    {
        TestWorld world;
        customers::open();
        storeReceipt("SK261221001", day(2026, 12, 21), receipts::customerItem, "KH001", "零售：张三", "95", "5");
        CustomerReceiptWindow window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The note group reaches beyond 1000 pixels: the window scrolls across.
        const int bar = acrossScrollBarHeight(&window);
        QVERIFY(bar > 0);
        QCOMPARE(window.grid()->parentWidget()->size(), QSize(978, 480 - bar));
        QCOMPARE(window.grid()->size(), QSize(958, 445 - bar));
        QCOMPARE(window.grid()->columnWidth(0), 119);
        const StatusParts* parts = window.statusParts();
        QCOMPARE(QList<int>({parts->partWidth(0), parts->partWidth(1), parts->partWidth(2), parts->partWidth(3)}),
                 QList<int>({333, 200, 200, 285}));
        press(&window, "超级按钮4");
        const QString text = pdfText(world.pdfPath());
        QVERIFY2(text.contains("收款项目") && text.contains("实收款") && text.contains("SK261221001")
                     && text.contains("零售:张三") && text.contains("95"),
                 qPrintable(text));
    }
};

QTEST_MAIN(CustomerReceiptWindowTest)
#include "test_customer_receipt_window.moc"
