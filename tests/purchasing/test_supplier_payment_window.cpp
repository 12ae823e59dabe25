// The supplier payments window: a payment lowers the cash, adds its rebate to the rebate total
// and, for "供货商付款", lowers the supplier's payable by both.
#include "PurchasingTestSupport.h"
#include "purchasing/SupplierPaymentWindow.h"
#include "purchasing/SupplierReturnWindow.h"
#include "ledger/Documents.h"

using namespace records;
using namespace ui;
using namespace shop;
using namespace tables;

namespace {

// Writes the payable straight into the supplier's record, with no payment behind it, so the cash
// and the other totals stay put. It replaces the figure a test starts from: 1000 for "GHS001" in
// the worked example, where the other tests begin with the 100 that is stored for it.
void setPayable(const QString& supplierCode, const QString& payable)
{
    changeRecord(suppliers::table, equalsCondition(suppliers::code, supplierCode), {{suppliers::payable, payable}});
}

// Stores a payment record directly, without posting it: no payable falls and no total moves, which
// suits tests that look only at codes, lists or printing. The date is a day number held as text
// and may carry a fraction for the time of day. Payable, note and operator are left unset.
void storePayment(const QString& code, const QString& date, const QString& item, const QString& supplierCode,
                  const QString& name, const QString& paid, const QString& rebate, const QString& contact = "李四")
{
    addRecord(payments::table, {{payments::code, code}, {payments::date, date}, {payments::item, item},
                                {payments::supplierCode, supplierCode}, {payments::supplierName, name},
                                {payments::contact, contact}, {payments::paid, paid}, {payments::rebate, rebate}});
}

// The handler has to be in place before the press, because the press opens the modal picker and
// the handler is what answers it. The picker's rows count from 0 (row 0 gives "GHS001", row 1
// "GHS002"), while the first payment in the window's grid is cursor row 1. The handler stays
// installed afterwards.
void pickSupplier(TestWorld& world, QWidget* window, int row)
{
    world.modal->handler = choosingRow(row);
    press(window, "超级按钮8");
}

// Reads the form in a fixed order that expected lists must follow: item, name, code, contact,
// payable, amount paid, rebate, and the note last. The note comes out of turn because it sits in a
// plain text edit, which box() does not read here. The date in "编辑框9" is left out.
QStringList formBoxes(QWidget* window)
{
    QStringList texts;
    for (const char* name : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6", "编辑框8"})
        texts << box(window, name)->text();
    return texts << note(window, "编辑框7");
}

// The order is cash, rebate, injected, discount. Payments move only the first two, so every
// expected list in these tests ends in "5000", "0"; a change there would mean that a posting
// reached the wrong total.
QStringList totals()
{
    return {cashTotal(cash::account), cashTotal(cash::rebate), cashTotal(cash::injected), cashTotal(cash::discount)};
}


} // namespace

// Each test builds its own TestWorld before its window, so records, clock and answers start
// afresh. The buttons go by number: 1 adds, 2 edits, 3 deletes, 4 prints, 6 saves, 7 cancels and 8
// opens the supplier picker. "组合框1" chooses the search and "组合框2" the payment item.
// paymentSupplierCode and nextPaymentNumber live outside the window, and the tests read them to
// see which supplier and number a save would use.
class SupplierPaymentWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The supplier owes 1000, the cash holds 5000 and no rebate.
    void theWorkedExampleStepByStep()
    {
        TestWorld world;
        FakeHost host;
        shop::open();
        // Must come before the supplier is picked, since the picker copies the stored payable into
        // the form and the rebate is then taken off that copy.
        setPayable("GHS001", "1000");
        SupplierPaymentWindow window;
        QCOMPARE(window.windowTitle(), QString("增加付款"));
        QCOMPARE(box(&window, "编辑框1")->text(), payments::supplierItem);
        QCOMPARE(box(&window, "编辑框9")->text(), QString("2026-12-21"));

        // The code is "FK", the clock's day as 261221 and a number of at least three digits, here
        // 001. nextPaymentNumber holds the same number without its leading zeros.
        press(&window, "超级按钮1");
        QCOMPARE(box(&window, "编辑框3")->text(), QString("FK261221001"));
        QCOMPARE(nextPaymentNumber, QString("1"));
        pickSupplier(world, &window, 0);
        QCOMPARE(paymentSupplierCode, QString("GHS001"));
        // Typing the rebate works out the amount paid, 1000 - 20 = 980, and locks that box, so the
        // two cannot drift apart while a rebate stands.
        box(&window, "编辑框8")->setText("20");
        QCOMPARE(box(&window, "编辑框6")->text(), QString("980"));
        QVERIFY(!typeable(box(&window, "编辑框6")));
        ui::child<QPlainTextEdit>(&window, "编辑框7")->setPlainText("十月货款");
        // The answer must be queued before the save, which asks whether to go on with another
        // payment. Answering no ends the adding: the five list buttons return and the amount and
        // rebate boxes lock.
        world.messages->answers = {false};
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"你是否继续增加下一条付款数据"}));
        // The stored payable is the 1000 owed before this payment, not what is left after it. The
        // operator is stored together with its "用户名：  " label, which is why the status text shown
        // later carries that label too.
        QCOMPARE(storedRecord(payments::table, {},
                              {payments::code, payments::supplierCode, payments::date, payments::item,
                               payments::supplierName, payments::contact, payments::payable, payments::paid,
                               payments::note, payments::rebate, payments::operatorName}),
                 Fields({{payments::code, "FK261221001"},
                         {payments::supplierCode, "GHS001"},
                         {payments::date, "2026-12-21"},
                         {payments::item, payments::supplierItem},
                         {payments::supplierName, "湖光"},
                         {payments::contact, "李四"},
                         {payments::payable, "1000"},
                         {payments::paid, "980"},
                         {payments::note, "十月货款"},
                         {payments::rebate, "20"},
                         {payments::operatorName, "用户名：  老王"}}));
        // The supplier is relieved of the amount paid and the rebate, 1000 - 980 - 20 = 0, but the
        // cash loses only what was paid, 5000 - 980 = 4020. The rebate total takes the other 20.
        QCOMPARE(payableOf("GHS001"), QString("0"));
        QCOMPARE(totals(), QStringList({"4020", "20", "5000", "0"}));
        QCOMPARE(shownButtons(&window), QStringList({"增加", "修改", "删除", "打印", "返回"}));
        QVERIFY(!typeable(box(&window, "编辑框6")) && !typeable(box(&window, "编辑框8")));

        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        // Emptying the rebate does not work the amount out again; it only unlocks the box, so a
        // new amount has to be typed.
        box(&window, "编辑框8")->clear();
        QVERIFY(typeable(box(&window, "编辑框6")));
        box(&window, "编辑框6")->setText("500");
        press(&window, "超级按钮6");
        // An edit first takes back the stored payment and then posts the new one. Payable: 0 + 980
        // + 20 - 500 = 500. Cash: 4020 + 980 - 500 = 4500. The rebate total drops from 20 to 0.
        // Posting only the new figures would leave the old 980 and 20 counted as well.
        QCOMPARE(payableOf("GHS001"), QString("500"));
        QCOMPARE(totals(), QStringList({"4500", "0", "5000", "0"}));
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"500"}));

        window.grid()->setCursorRow(1);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->last(), QString("你确定要删除‘供货商付款湖光’的付款信息吗？"));
        // The delete undoes the edited payment, not the first one: 500 + 500 = 1000 owed and 4500
        // + 500 = 5000 in cash, the figures from before any payment. The form keeps only its item,
        // and the operator leaves the status bar.
        QCOMPARE(payableOf("GHS001"), QString("1000"));
        QCOMPARE(totals(), QStringList({"5000", "0", "5000", "0"}));
        QCOMPARE(formBoxes(&window), QStringList({payments::supplierItem, "", "", "", "", "", "", ""}));
        QCOMPARE(window.statusParts()->partText(3), QString());
    }

    void anotherPaymentTouchesNoSupplier()
    {
        TestWorld world;
        shop::open();
        SupplierPaymentWindow window;
        press(&window, "超级按钮1");
        pickSupplier(world, &window, 0);  // a supplier picked first is no longer named
        chooseItem(&window, "组合框2", payments::otherItem);
        box(&window, "编辑框2")->setText("电费");
        box(&window, "编辑框6")->setText("300");
        press(&window, "超级按钮6");
        // Only the cash moves, 5000 - 300 = 4700. "GHS001" still has its 100 although it was
        // picked earlier, because choosing the other item dropped its code before the save.
        QCOMPARE(payableOf("GHS001"), QString("100"));
        QCOMPARE(totals(), QStringList({"4700", "0", "5000", "0"}));
        QCOMPARE(storedRecord(payments::table, {}, {payments::item, payments::supplierCode, payments::rebate}),
                 Fields({{payments::item, payments::otherItem}, {payments::supplierCode, ""}, {payments::rebate, ""}}));
    }

    // The item decides the caption, the boxes, the picker button and whether a supplier is named;
    // the name and contact stay.
    void choosingTheItem()
    {
        TestWorld world;
        shop::open();
        SupplierPaymentWindow window;
        press(&window, "超级按钮1");
        pickSupplier(world, &window, 0);
        QCOMPARE(box(&window, "编辑框5")->text(), QString("100"));

        // Switching to the other item clears the supplier code and the payable but leaves the name
        // "湖光" standing. Switching back locks the name box again without restoring the code, so
        // the form can show a supplier's name while no supplier is chosen. The save must go by the
        // code, and refuses.
        chooseItem(&window, "组合框2", payments::otherItem);
        QCOMPARE(ui::child<QLabel>(&window, "标签2")->text(), QString("其他名称："));
        QVERIFY(typeable(box(&window, "编辑框2")) && typeable(box(&window, "编辑框4")));
        QCOMPARE(box(&window, "编辑框2")->palette().color(QPalette::Base), QColor(0xFFFFFF));
        QCOMPARE(box(&window, "编辑框5")->text(), QString());
        QVERIFY(!shown(&window, "超级按钮8"));
        QCOMPARE(paymentSupplierCode, QString());
        QCOMPARE(box(&window, "编辑框2")->text(), QString("湖光"));

        chooseItem(&window, "组合框2", payments::supplierItem);
        QCOMPARE(ui::child<QLabel>(&window, "标签2")->text(), QString("供货商名称："));
        QVERIFY(greyReadOnly(box(&window, "编辑框2")) && greyReadOnly(box(&window, "编辑框4")));
        QVERIFY(shown(&window, "超级按钮8"));
        QCOMPARE(box(&window, "编辑框4")->text(), QString("李四"));
        // The name is a supplier's only when picked again.
        box(&window, "编辑框6")->setText("10");
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->last(), QString("请选择供货商"));
        QCOMPARE(storedCount(payments::table), 0);

        // "增加" keeps the item and its boxes as they were, the picker button shown.
        chooseItem(&window, "组合框2", payments::otherItem);
        // Cancelling and adding again goes through the form's reset, which must not touch the
        // item. The picker button is the exception to "as they were": it had been hidden for the
        // other item and is shown again.
        press(&window, "超级按钮7");
        press(&window, "超级按钮1");
        QCOMPARE(box(&window, "编辑框1")->text(), payments::otherItem);
        QCOMPARE(ui::child<QLabel>(&window, "标签2")->text(), QString("其他名称："));
        QVERIFY(typeable(box(&window, "编辑框2")));
        QVERIFY(shown(&window, "超级按钮8"));
    }

    // An empty payable counts as 0, so a rebate of 5 gives -5; the form shows it and leaves the
    // refusal to the save. 0.3 less 0.1 must read 0.2, where plain binary doubles give
    // 0.19999999999999998. In the emptied row the 999 from the first rebate stays, and only the
    // lock goes.
    void theRebateSetsTheAmountPaid_data()
    {
        QTest::addColumn<QString>("payable");
        QTest::addColumn<QStringList>("rebates");  // typed one after the other
        QTest::addColumn<QString>("paid");
        QTest::addColumn<bool>("typeable");
        QTest::newRow("payable less rebate") << "1000" << QStringList{"20"} << "980" << false;
        QTest::newRow("no payable") << "" << QStringList{"5"} << "-5" << false;
        QTest::newRow("a fraction") << "0.3" << QStringList{"0.1"} << "0.2" << false;
        QTest::newRow("rebate emptied") << "1000" << QStringList{"1", ""} << "999" << true;
        QTest::newRow("more digits than a total keeps")
            << "1234567890.12" << QStringList{"0.000001"} << "1234567890.119999" << false;
    }
    void theRebateSetsTheAmountPaid()
    {
        QFETCH(QString, payable);
        QFETCH(QStringList, rebates);
        QFETCH(QString, paid);
        QFETCH(bool, typeable);
        TestWorld world;
        SupplierPaymentWindow window;
        press(&window, "超级按钮1");
        box(&window, "编辑框5")->setText(payable);
        // A typed 700 stands in the box first, so each expected amount proves that the rebate
        // replaced it rather than filled an empty box.
        box(&window, "编辑框6")->setText("700");
        for (const QString& rebate : rebates)
            box(&window, "编辑框8")->setText(rebate);
        QCOMPARE(box(&window, "编辑框6")->text(), paid);
        // The leading :: is needed because the local bool from QFETCH hides the helper function of
        // the same name.
        QCOMPARE(::typeable(box(&window, "编辑框6")), typeable);
    }

    // Another supplier picked after the rebate changes the payable shown, not the amount paid.
    void aSecondSupplierOverwritesTheFormButNotTheAmount()
    {
        TestWorld world;
        shop::open();
        SupplierPaymentWindow window;
        press(&window, "超级按钮1");
        pickSupplier(world, &window, 0);
        // The amount becomes 100 - 20 = 80 here. The second pick brings a payable of 0 without
        // running the rebate rule again; otherwise the box would read -20.
        box(&window, "编辑框8")->setText("20");
        pickSupplier(world, &window, 1);
        QCOMPARE(paymentSupplierCode, QString("GHS002"));
        QCOMPARE(QStringList({box(&window, "编辑框2")->text(), box(&window, "编辑框4")->text(),
                              box(&window, "编辑框5")->text(), box(&window, "编辑框6")->text()}),
                 QStringList({"山城", "王五", "0", "80"}));
    }

    // Each row breaks one rule and names the message it should bring. Both rebate rows fail
    // through the amount worked out from them: 150 on a payable of 100 gives -50, and 5 on an
    // empty payable gives -5. The missing-name message speaks of a supplier even for another
    // payment.
    void refusalsStoreNothingAndKeepForm_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("name");    // typed for another payment
        QTest::addColumn<QString>("paid");
        QTest::addColumn<QString>("rebate");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << payments::otherItem << false << "" << "10" << "" << "供货商名称不能为空";
        QTest::newRow("no amount paid") << payments::supplierItem << true << "" << "" << "" << "请输入实付款";
        QTest::newRow("a supplier payment without its supplier") << payments::otherItem << false << "湖光" << "10" << ""
                                                                 << "请选择供货商";
        QTest::newRow("another payment with a rebate") << payments::otherItem << false << "电费" << "" << "5"
                                                       << "实付款不能为负数";
        QTest::newRow("a rebate above the payable")
            << payments::supplierItem << true << "" << "" << "150" << "实付款不能为负数";
        QTest::newRow("amount in words") << payments::supplierItem << true << "" << "十元" << "" << "实付款必须是数字";
        QTest::newRow("negative amount") << payments::supplierItem << true << "" << "-10" << "" << "实付款不能为负数";
    }
    void refusalsStoreNothingAndKeepForm()
    {
        QFETCH(QString, item);
        QFETCH(bool, picked);
        QFETCH(QString, name);
        QFETCH(QString, paid);
        QFETCH(QString, rebate);
        QFETCH(QString, message);
        TestWorld world;
        shop::open();
        SupplierPaymentWindow window;
        press(&window, "超级按钮1");
        chooseItem(&window, "组合框2", item);
        if (picked)
            pickSupplier(world, &window, 0);
        if (!name.isEmpty())
            box(&window, "编辑框2")->setText(name);
        // The name is typed under the other item and the item switched back only afterwards, which
        // leaves a supplier payment with a name but no code.
        if (message == "请选择供货商")
            chooseItem(&window, "组合框2", payments::supplierItem);
        // The amount goes in before the rebate, so a rebate that is not empty overwrites it. An
        // empty rebate leaves it alone: setting the text a QLineEdit already has sends no change
        // signal.
        box(&window, "编辑框6")->setText(paid);
        box(&window, "编辑框8")->setText(rebate);
        // Both snapshots are taken right before the save, so the comparisons cover what the save
        // does and not the steps that filled the form.
        const QStringList form = formBoxes(&window);
        const auto before = everything();
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({message}));
        QCOMPARE(everything(), before);
        QCOMPARE(formBoxes(&window), form);
        QVERIFY(window.inEditMode());
    }

    // A negative rebate, the cash row missing or refusing its write: nothing is stored.
    void refusedPostingsStoreNothing_data()
    {
        QTest::addColumn<QString>("rebate");
        QTest::addColumn<QString>("cash");  // "none", "refusing", or ""
        QTest::addColumn<QString>("message");
        // With a payable of 100 a rebate of -5 raises the amount paid to 105, which is a valid
        // amount. The rebate therefore needs a check of its own, as this message shows.
        QTest::newRow("negative rebate") << "-5" << "" << "折扣不能为负数";
        QTest::newRow("no cash row") << "5" << "none" << "保存失败";
        QTest::newRow("cash write refused") << "5" << "refusing" << "保存失败";
    }
    void refusedPostingsStoreNothing()
    {
        QFETCH(QString, rebate);
        QFETCH(QString, cash);
        QFETCH(QString, message);
        TestWorld world;
        shop::open();
        if (cash == "none") {
            StoreTable row;
            row.openStoreTable(cash::table);
            row.moveFirst();
            QVERIFY(row.deleteCurrent());
        } else if (cash == "refusing") {
            // The cash row can still be found and read here; only its UPDATE fails. That is a
            // later point of failure than the missing row, and the payment and the payable must
            // stay unwritten there too.
            refuseWrites(cash::table, "UPDATE");
        }
        SupplierPaymentWindow window;
        press(&window, "超级按钮1");
        pickSupplier(world, &window, 0);
        box(&window, "编辑框8")->setText(rebate);
        // Taken after the cash row was removed or its writes refused, so that preparation is not
        // counted as a change made by the save.
        const auto before = everything();
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({message}));
        QCOMPARE(everything(), before);
        QVERIFY(window.inEditMode());
        // The form stays in edit mode with its code, so the refused payment is still there to
        // correct or cancel.
        QCOMPARE(box(&window, "编辑框3")->text(), QString("FK261221001"));
    }

    // The number runs on across days, and only the date part follows the clock: 007 on the 18th
    // leads to 008 on the 19th. Three digits are a minimum, so 999 is followed by 1000. Where
    // stored codes write month and day without zeros, as in "FK2498010", the next code does the
    // same. Of two payments on one day the later stored one counts, so 005 then 002 gives 003.
    void codesContinueTheNewestPayment_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("stored");  // code:date of the payments, in stored order
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("number");  // nextPaymentNumber
        QTest::newRow("none") << QDate(2024, 10, 18) << QStringList() << "FK241018001" << "1";
        QTest::newRow("after 999") << QDate(2024, 10, 18) << QStringList{"FK241018999:2024-10-18"} << "FK2410181000"
                                   << "1000";
        QTest::newRow("from an earlier day") << QDate(2024, 10, 19) << QStringList{"FK241018007:2024-10-18"}
                                             << "FK241019008" << "8";
        QTest::newRow("a one-digit month and day") << QDate(2024, 9, 8)
                                                   << QStringList{"FK2498009:2024-09-08", "FK2498010:2024-09-08"}
                                                   << "FK2498011" << "11";
        QTest::newRow("the newest, not the highest") << QDate(2024, 10, 19)
                                                     << QStringList{"FK241019005:2024-10-19", "FK241019002:2024-10-19"}
                                                     << "FK241019003" << "3";
    }
    void codesContinueTheNewestPayment()
    {
        QFETCH(QDate, today);
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        QFETCH(QString, number);
        TestWorld world;
        // The clock has to be set before the window is made and "增加" pressed, since the new code
        // takes its day from it.
        world.clock->current = QDateTime(today, QTime(10, 0));
        for (const QString& payment : stored) {
            const QDate date = QDate::fromString(payment.section(':', 1), "yyyy-MM-dd");
            // The payments are stored one by one in list order, and that order matters: it decides
            // which of two payments on the same day is the newest.
            storePayment(payment.section(':', 0, 0), QString::number(dayNumber(date)), payments::otherItem, "", "房租",
                         "1", "");
        }
        SupplierPaymentWindow window;
        press(&window, "超级按钮1");
        QCOMPARE(box(&window, "编辑框3")->text(), next);
        QCOMPARE(nextPaymentNumber, number);
    }

    // What the form shows after other steps is never what a save or a delete takes back.
    void stalePaymentsMoveByStoredValues()
    {
        TestWorld world;
        shop::open();
        setPayable("GHS002", "300");
        // This payment goes through the ledger, unlike those of storePayment(), so its effects are
        // really posted: payable 100 - 40 - 10 = 50, cash 4960, rebate total 10. The steps below
        // need those postings in place to take them back.
        ledger::MoneyDocumentEntry paid40;
        paid40.code = {"FK", QDate(2026, 12, 21), 1};
        paid40.partnerCode = "GHS001";
        paid40.date = dayNumber(QDate(2026, 12, 21));
        paid40.item = payments::supplierItem;
        paid40.partnerName = "湖光";
        paid40.amount = "40";
        paid40.discount = "10";
        QVERIFY(ledger::addDocument(ledger::supplierPayment(), paid40).done());
        QCOMPARE(payableOf("GHS001"), QString("50"));
        SupplierPaymentWindow window;

        // To another payment and back: the supplier gets the stored payment back whole.
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        chooseItem(&window, "组合框2", payments::otherItem);
        press(&window, "超级按钮6");
        // Only the supplier's side is undone, 50 + 40 + 10 = 100. The money was still paid out, so
        // the cash stays at 4960 and the rebate total at 10.
        QCOMPARE(payableOf("GHS001"), QString("100"));
        QCOMPARE(totals(), QStringList({"4960", "10", "5000", "0"}));
        QCOMPARE(storedRecord(payments::table, {}, {payments::supplierCode}).value(payments::supplierCode), QString());

        window.grid()->setCursorRow(1);
        QCOMPARE(paymentSupplierCode, QString());  // shown as another payment
        press(&window, "超级按钮2");
        chooseItem(&window, "组合框2", payments::supplierItem);
        pickSupplier(world, &window, 1);
        box(&window, "编辑框8")->clear();
        box(&window, "编辑框6")->setText("100");
        press(&window, "超级按钮6");
        // "GHS001" keeps its 100, because the payment as stored named no supplier and there was
        // nothing to give back. "GHS002" falls to 300 - 100 = 200, the cash goes to 4960 + 40 -
        // 100 = 4900, and the old rebate of 10 leaves its total.
        QCOMPARE(payableOf("GHS001"), QString("100"));
        QCOMPARE(payableOf("GHS002"), QString("200"));
        QCOMPARE(totals(), QStringList({"4900", "0", "5000", "0"}));

        // To another supplier: the first gets its payment back.
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        chooseItem(&window, "组合框2", payments::supplierItem);
        pickSupplier(world, &window, 0);
        box(&window, "编辑框6")->setText("60");
        press(&window, "超级按钮6");
        // Two suppliers change in one save: "GHS002" gets its 100 back, 200 + 100 = 300, and
        // "GHS001" is charged 100 - 60 = 40. The cash moves by the difference, 4900 + 100 - 60 =
        // 4940.
        QCOMPARE(payableOf("GHS001"), QString("40"));
        QCOMPARE(payableOf("GHS002"), QString("300"));
        QCOMPARE(totals(), QStringList({"4940", "0", "5000", "0"}));
        QCOMPARE(storedRecord(payments::table, {}, {payments::supplierCode}).value(payments::supplierCode),
                 QString("GHS001"));

        // "增加" and "取消" leave an empty form; the delete gives back what is stored.
        window.grid()->setCursorRow(1);
        press(&window, "超级按钮1");
        press(&window, "超级按钮7");
        window.grid()->setCursorRow(1);
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        // The stored 60 comes back to both sides: 40 + 60 = 100 owed and 4940 + 60 = 5000 in cash.
        // Every total now stands where it did before the first payment.
        QCOMPARE(payableOf("GHS001"), QString("100"));
        QCOMPARE(totals(), QStringList({"5000", "0", "5000", "0"}));
    }

    // The rebate rule runs as the record is shown, and the stored amount paid still ends in the
    // form; the note popup shows the payment's note.
    void aShownPaymentEndsAsStored()
    {
        TestWorld world;
        addRecord(payments::table, {{payments::code, "FK261221001"},
                                    {payments::item, payments::supplierItem},
                                    {payments::supplierCode, "GHS001"},
                                    {payments::supplierName, "湖光"},
                                    {payments::payable, "1000"},
                                    {payments::paid, "500"},
                                    {payments::rebate, "20"},
                                    {payments::note, "分两次付清"},
                                    {payments::operatorName, "用户名：  老张"}});
        SupplierPaymentWindow window;
        window.grid()->setCursorRow(1);
        // Filling the rebate box with 20 would make the amount 1000 - 20 = 980, so the stored 500
        // has to be put in after the rebate. Shown as 980, the payment would change its amount on
        // the next save without anyone typing.
        QCOMPARE(formBoxes(&window),
                 QStringList({payments::supplierItem, "湖光", "FK261221001", "", "1000", "500", "20", "分两次付清"}));
        QCOMPARE(paymentSupplierCode, QString("GHS001"));
        QCOMPARE(window.statusParts()->partText(3), QString("原始用户名：  老张"));

        QString popupText;
        // The handler reads the popup's text while the dialog still exists and then accepts it;
        // the text is kept outside the handler because the dialog may not outlive the call.
        world.modal->handler = [&](QDialog* dialog) {
            popupText = dialog->findChild<QPlainTextEdit*>()->toPlainText();
            return int(QDialog::Accepted);
        };
        window.openNotePopup();
        QCOMPARE(popupText, QString("分两次付清"));
    }

    void deleteWithoutARowSaysNothing()
    {
        TestWorld world;
        storePayment("FK261221001", day(2026, 12, 21), payments::otherItem, "", "电费", "40", "");
        SupplierPaymentWindow window;
        // A payment is stored but no row has been chosen. The delete does nothing and stays
        // silent, while "修改" asks for a row; the single message at the end shows that the delete
        // added none.
        press(&window, "超级按钮3");
        QVERIFY(world.messages->shown.isEmpty());
        QCOMPARE(storedCount(payments::table), 1);
        press(&window, "超级按钮2");
        QCOMPARE(world.messages->texts(), QStringList({"请选择数据"}));
    }

    // The picker serves the window that opened it; the payment window's hidden supplier button
    // makes it the list's filter.
    void theSupplierPickerFillsTheFormOrFiltersTheList()
    {
        TestWorld world;
        shop::open();
        setPayable("GHS001", "30");
        // An opening payable of 100 is set beside the running 30 so that a form adding the two
        // would show 130 instead of 30.
        changeRecord(suppliers::table, equalsCondition(suppliers::code, "GHS001"),
                     {{suppliers::openingPayable, "100"}});
        storePayment("FK261221001", day(2026, 12, 20), payments::supplierItem, "GHS001", "湖光", "40", "");
        // This other payment carries the same name "湖光" and no supplier code. The filter finds it
        // along with the supplier's own payment, so the list is searched by name and not by code.
        storePayment("FK261221002", day(2026, 12, 20), payments::otherItem, "", "湖光", "5", "");
        storePayment("FK261221003", day(2026, 12, 21), payments::supplierItem, "GHS002", "山城", "7", "");
        SupplierPaymentWindow window;
        press(&window, "超级按钮1");
        pickSupplier(world, &window, 0);
        QCOMPARE(box(&window, "编辑框5")->text(), QString("30"));  // the running payable alone
        press(&window, "超级按钮7");

        // A code different from the supplier about to be picked is planted here. If the pick for
        // the filter also chose a supplier for the form, it would read "GHS001" afterwards.
        paymentSupplierCode = "GHS002";
        world.modal->handler = choosingRow(0);
        chooseItem(&window, "组合框1", "供货商名称");
        QCOMPARE(window.filterBox()->text(), QString("湖光"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"FK261221001", "FK261221002"}));
        QCOMPARE(paymentSupplierCode, QString("GHS002"));
        QCOMPARE(box(&window, "编辑框2")->text(), QString("湖光"));

        // With the return window loaded too, earlier in the picker's order, the payment window
        // that opened the picker is still the one served.
        SupplierReturnWindow returns;
        // Both codes are emptied first, so whichever is set afterwards can only have come from the
        // next pick.
        supplierReturnSupplierCode.clear();
        paymentSupplierCode.clear();
        press(&window, "超级按钮1");
        pickSupplier(world, &window, 1);
        QCOMPARE(paymentSupplierCode, QString("GHS002"));
        QCOMPARE(box(&window, "编辑框2")->text(), QString("山城"));
        QCOMPARE(supplierReturnSupplierCode, QString());
        QCOMPARE(box(&returns, "编辑框8")->text(), QString());
    }

    void listsAndSearches()
    {
        TestWorld world;
        // The amounts 1 to 4 serve as labels: column 6 of the grid then shows which payments are
        // listed and in what order.
        storePayment("FK261219001", day(2026, 12, 19), payments::otherItem, "", "电费", "1", "", "张三");
        storePayment("FK261220001", day(2026, 12, 20), payments::otherItem, "", "房租", "2", "", "李四");
        // The added 0.25 makes this six in the morning of the last day searched. A search ending
        // at the bare day number of the 21st would lose the payment; the whole last day has to
        // count.
        storePayment("FK261221001", QString::number(dayNumber(QDate(2026, 12, 21)) + 0.25), payments::otherItem, "",
                     "水费", "3", "", "张三丰");
        storePayment("FK261219002", day(2026, 12, 19), payments::otherItem, "", "网费", "4", "", "王五");
        SupplierPaymentWindow window;
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "2", "3", "4"}));

        world.modal->handler = choosingDays(QDate(2026, 12, 19), QDate(2026, 12, 21));
        chooseItem(&window, "组合框1", "日期查找");
        // The date search lists the newest day first, and the two payments of the 19th keep their
        // stored order. The text searches below list in stored order. They match part of a text:
        // "张三" also finds "张三丰", and "1219" is found in the middle of a code.
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"3", "2", "1", "4"}));
        QCOMPARE(window.filterBox()->text(), QString("2026-12-19 2026-12-21"));

        chooseItem(&window, "组合框1", "联系人查找");
        window.filterBox()->setText("张三");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "3"}));
        chooseItem(&window, "组合框1", "编码查找");
        window.filterBox()->setText("1219");
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "4"}));

        // "修改" empties the search boxes and keeps the list; the save lists every payment again.
        window.grid()->setCursorRow(2);
        press(&window, "超级按钮2");
        QCOMPARE(window.filterBox()->text(), QString());
        QCOMPARE(window.modeBox()->text(), QString());
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"1", "4"}));
        press(&window, "超级按钮6");
        QCOMPARE(gridColumn(window.grid(), 6).size(), 4);
    }

    void layoutAt1280AndPrint()
    {
        TestWorld world;
        storePayment("FK261221001", day(2026, 12, 21), payments::otherItem, "", "电费", "40", "");
        SupplierPaymentWindow window;
        window.resize(1280, 800);
        window.show();
        // The widths are read only once the window is really on screen, when its layout has been
        // applied. Eight columns of 154 take 1232 of the grid's 1238 pixels, so they fit without
        // scrolling sideways.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.statusParts()->partWidth(3), 365);
        QCOMPARE(window.grid()->width(), 1238);
        for (int column = 0; column < 8; ++column)
            QCOMPARE(window.grid()->columnWidth(column), 154);
        // The print is checked through the text of the PDF it leaves: two column headings, the
        // code and the name. The text itself is given as the failure message.
        press(&window, "超级按钮4");
        const QString text = pdfText(world.pdfPath());
        QVERIFY2(text.contains("付款项目") && text.contains("回扣") && text.contains("FK261221001") && text.contains("电费"),
                 qPrintable(text));
    }
};

// Supplies main() with an application object and runs the slots above. The moc file is included at
// the end because the Q_OBJECT class is declared in this source file, and the generated code needs
// the full class before it.
QTEST_MAIN(SupplierPaymentWindowTest)
#include "test_supplier_payment_window.moc"
