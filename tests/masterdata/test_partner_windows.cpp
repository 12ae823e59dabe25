// What the supplier and customer windows share, tested once over both.
#include "PartnerTestSupport.h"
#include "app/MainWindow.h"
#include "platform/Grid.h"
#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"
#include "store/Store.h"

using namespace records;
using namespace ui;

namespace {

// The window of the test's global data row.
const Partner& thePartner()
{
    // Only the row's name is global data. The partner itself is looked up on each call, so a test
    // needs no column of its own to know which window it runs for.
    QFETCH_GLOBAL(QString, partnerName);
    return partnerNamed(partnerName);
}

// 400 digits lie far beyond the largest double, about 1.8e308. The text is a well-formed number
// that still cannot be read as one, which both the saving and the deleting tests rely on.
const QString longNumber = QString(400, '9');

} // namespace

// Every test runs once for the supplier window and once for the customer window.
class PartnerWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows added here are global: Qt Test runs each test function once per row, and a function
    // with its own data once per pair of rows. The ten rows of the saving check therefore make
    // twenty runs.
    void initTestCase_data()
    {
        QTest::addColumn<QString>("partnerName");
        QTest::newRow("supplier") << "supplier";
        QTest::newRow("customer") << "customer";
    }

    void anEmptyTableListsCaptionsAndProposesTheFirstCode()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        FakeHost host;
        const auto window = partner.open();
        QCOMPARE(window->windowTitle(), partner.title);
        // Row 0 holds the captions, so an empty table still counts one row and the first record
        // stands in row 1. rowCells gives nothing for the caption row; its texts are read through
        // cellText below.
        QCOMPARE(window->grid()->rowCount(), 1);
        QCOMPARE(window->grid()->rowCells(0), QStringList());
        QStringList captions;
        for (int column = 0; column < window->grid()->columnCount(); ++column)
            captions << window->grid()->cellText(0, column);
        QCOMPARE(captions, partner.captions);
        QCOMPARE(box(window.get(), partner.dateBox)->text(), QString("2026-12-21"));
        // This text, label included, is what the adding and modifying tests expect in the stored
        // operator field.
        QCOMPARE(window->statusParts()->partText(1), QString("用户名：  老王"));
        QCOMPARE(toolbarShown(window.get()), browseButtons);

        // This button starts an add: it proposes a code and swaps the browsing buttons for the
        // editing ones.
        press(window.get(), "超级按钮1");
        QCOMPARE(box(window.get(), "编辑框1")->text(), partner.firstCode);
        QCOMPARE(toolbarShown(window.get()), editButtons);
    }

    // The boxes are name, contact, phone, address, opening; the supplier's form puts its opening
    // balance before the address, the customer's after it.
    void savingChecksTheFormInOrder_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("supplierMessage");
        QTest::addColumn<QString>("customerMessage");
        QTest::newRow("nothing") << QStringList{"", "", "", "", ""} << "请输入供货商名称" << "请输入客户名称";
        QTest::newRow("no name") << QStringList{"", "李四", "1", "路", "5"} << "请输入供货商名称" << "请输入客户名称";
        QTest::newRow("no contact") << QStringList{"湖光", "", "1", "路", "5"} << "请输入联系人" << "请输入联系人";
        // The one row with two faults that the windows rank differently. The supplier window meets
        // the opening balance first and complains of "五十"; the customer window meets the empty
        // address first.
        QTest::newRow("opening in words, no address") << QStringList{"湖光", "李四", "", "", "五十"}
            << "初始应付款必须是数字" << "请输入地址";
        QTest::newRow("opening in words") << QStringList{"湖光", "李四", "", "路", "五十"} << "初始应付款必须是数字" << "初始应收款必须是数字";
        QTest::newRow("opening with unit") << QStringList{"湖光", "李四", "", "路", "50元"} << "初始应付款必须是数字" << "初始应收款必须是数字";
        QTest::newRow("opening exponent") << QStringList{"湖光", "李四", "", "路", "1e3"} << "初始应付款必须是数字" << "初始应收款必须是数字";
        // The text is all digits, so it passes as a number and fails on size: the message changes
        // from "must be a number" to "out of range".
        QTest::newRow("opening of 400 digits") << QStringList{"湖光", "李四", "", "路", longNumber}
            << "初始应付款超出范围" << "初始应收款超出范围";
        // This is 10^15, which a double holds exactly. The refusal thus comes from a limit the
        // form sets, not from an overflow.
        QTest::newRow("opening of 16 digits") << QStringList{"湖光", "李四", "", "路", "1000000000000000"}
            << "初始应付款超出范围" << "初始应收款超出范围";
        // The opening balance is valid here, so the supplier window gets past it and both windows
        // stop at the address.
        QTest::newRow("no address") << QStringList{"湖光", "李四", "", "", "50"} << "请输入地址" << "请输入地址";
    }
    void savingChecksTheFormInOrder()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, supplierMessage);
        QFETCH(QString, customerMessage);
        const Partner& partner = thePartner();
        // The choice goes by the object's address, so partnerNamed has to hand out the shared
        // customer object itself. A reference to a copy would select the supplier's message for
        // both windows.
        const QString message = &partner == &customer ? customerMessage : supplierMessage;
        TestWorld world;
        const auto window = partner.open();
        press(window.get(), "超级按钮1");
        fill(partner, window.get(), values);
        // Taken after filling, so it holds the typed values as well as the proposed code.
        // Comparing it after the press shows that a refused save clears nothing.
        const QStringList before = form(partner, window.get());

        press(window.get(), "超级按钮6");
        // Exactly one message is expected even where several boxes are wrong, as in the row
        // "nothing": the first failed check ends the save.
        QCOMPARE(world.messages->texts(), QStringList({message}));
        QCOMPARE(form(partner, window.get()), before);
        QCOMPARE(toolbarShown(window.get()), editButtons);
        QCOMPARE(storedCount(partner.table), 0);
    }

    void addingStoresTheRecordWithARunningBalanceOfZeroAndAsksToContinue()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        FakeHost host;
        const auto window = partner.open();
        press(window.get(), "超级按钮1");
        fill(partner, window.get(), {"湖光商贸", "李四", "5550101", "湖滨路2号", ""});
        // The question comes up while the button press is still running, so its answer has to be
        // queued beforehand. Yes means going on with another record.
        world.messages->answers = {true};
        press(window.get(), "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({partner.continueQuestion}));
        const QStringList fields = {partner.dateField,    partner.nameField,    partner.contactField,
                                    partner.phoneField,   partner.openingField, partner.addressField,
                                    partner.runningField, partner.operatorField};
        // An opening balance left empty is stored as empty text, while the running balance is
        // stored as "0". The operator is stored just as the status bar shows it.
        QCOMPARE(storedRecord(partner.table, partner.code(partner.firstCode), fields),
                 Fields({{partner.dateField, "2026-12-21"}, {partner.nameField, "湖光商贸"},
                         {partner.contactField, "李四"}, {partner.phoneField, "5550101"}, {partner.openingField, ""},
                         {partner.addressField, "湖滨路2号"}, {partner.runningField, "0"},
                         {partner.operatorField, "用户名：  老王"}}));
        // After a yes the window stays in editing, with an emptied form that already carries the
        // next code.
        QCOMPARE(toolbarShown(window.get()), editButtons);
        QStringList next = emptyForm;
        next[0] = partner.secondCode;
        QCOMPARE(form(partner, window.get()), next);

        fill(partner, window.get(), {"山川", "王五", "", "山前路", "200"});
        world.messages->answers = {false};
        press(window.get(), "超级按钮6");
        QCOMPARE(toolbarShown(window.get()), browseButtons);
        QCOMPARE(gridColumn(window->grid(), 0), QStringList({partner.firstCode, partner.secondCode}));
        // The second record is in grid row 2, because row 0 holds the captions.
        QCOMPARE(window->grid()->rowCells(2),
                 partner.listRow({partner.secondCode, "2026-12-21", "山川", "王五", "", "山前路", "200"}));
        // The opening balance of 200 is not carried into the running one, which starts at 0. The
        // two are kept apart and added only for display and for the deletion guard.
        QCOMPARE(storedRecord(partner.table, partner.code(partner.secondCode),
                              {partner.openingField, partner.runningField}),
                 Fields({{partner.openingField, "200"}, {partner.runningField, "0"}}));
    }

    // The code is proposed when the add begins but stored only on saving, so another record can
    // take it in between. Saving has to look again, or two records would share one code.
    void aCodeStoredMeanwhileIsRefused()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        const auto window = partner.open();
        press(window.get(), "超级按钮1");
        addPartner(partner, partner.firstCode, "别处加的");
        fill(partner, window.get(), {"湖光商贸", "李四", "", "湖滨路2号", ""});
        press(window.get(), "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({partner.existsMessage}));
        QCOMPARE(toolbarShown(window.get()), editButtons);
        // The one record is the one added from elsewhere.
        QCOMPARE(storedCount(partner.table), 1);
    }

    void modifyingRewritesTheSelectedRecordButNeverItsRunningBalance()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        FakeHost host;
        addPartner(partner, partner.firstCode, "甲", "10");
        addPartner(partner, partner.secondCode, "乙", "20");
        const auto window = partner.open();
        // No grid row has been chosen yet, so the window asks for one and does not enter editing.
        press(window.get(), "超级按钮2");
        QCOMPARE(world.messages->texts(), QStringList({"请选择数据"}));
        QCOMPARE(toolbarShown(window.get()), browseButtons);

        // Moving the cursor to a row loads that record into the form, the code first and the name
        // second.
        window->grid()->setCursorRow(1);
        QCOMPARE(form(partner, window.get()).mid(0, 2), QStringList({partner.firstCode, "甲"}));
        QCOMPARE(window->statusParts()->partText(3), QString("原始老李"));
        press(window.get(), "超级按钮2");
        QCOMPARE(toolbarShown(window.get()), editButtons);
        // The cursor moves on while editing is already under way. The form follows it, and the
        // save below has to rewrite the second record, not the one on which editing began.
        window->grid()->setCursorRow(2);
        QCOMPARE(form(partner, window.get()), QStringList({partner.secondCode, "乙", "张三", "5550100", "湖滨路1号", "20"}));
        // A document posted meanwhile.
        changeRecord(partner.table, partner.code(partner.secondCode), {{partner.runningField, "120"}});
        box(window.get(), "编辑框2")->setText("乙改");
        box(window.get(), partner.openingBox)->setText("30");
        press(window.get(), "超级按钮6");

        QCOMPARE(toolbarShown(window.get()), browseButtons);
        // The running balance must still be 120, the value posted after the form was loaded. A
        // save that also wrote back the balance it had read earlier would undo that posting.
        QCOMPARE(storedRecord(partner.table, partner.code(partner.secondCode),
                              {partner.nameField, partner.openingField, partner.runningField, partner.operatorField}),
                 Fields({{partner.nameField, "乙改"}, {partner.openingField, "30"}, {partner.runningField, "120"},
                         {partner.operatorField, "用户名：  老王"}}));
        QCOMPARE(storedRecord(partner.table, partner.code(partner.firstCode), {partner.nameField}),
                 Fields({{partner.nameField, "甲"}}));
        QCOMPARE(gridColumn(window->grid(), 0), QStringList({partner.firstCode, partner.secondCode}));
        // The list shows opening plus running balance: 30 + 120 = 150 for the changed record and
        // 10 for the untouched one.
        QCOMPARE(gridColumn(window->grid(), partner.balanceColumn), QStringList({"10", "150"}));
    }

    // The customer window empties its mode flag at "增加", the supplier window at "取消": either
    // way an add after a cancelled modify adds.
    void addingAfterACancelledModifyAdds()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        addPartner(partner, partner.firstCode, "甲");
        const auto window = partner.open();
        window->grid()->setCursorRow(1);
        press(window.get(), "超级按钮2");
        // Cancelling returns to browsing with the first record still stored and the modify mode to
        // be forgotten.
        press(window.get(), "超级按钮7");
        QCOMPARE(toolbarShown(window.get()), browseButtons);
        press(window.get(), "超级按钮1");
        fill(partner, window.get(), {"丙", "赵六", "", "河西路", ""});
        press(window.get(), "超级按钮6");
        // Had the modify mode survived, this save would have rewritten 甲 instead of adding 丙 under
        // the second code. The stored name is checked below for the same reason.
        QCOMPARE(gridColumn(window->grid(), 0), QStringList({partner.firstCode, partner.secondCode}));
        QCOMPARE(storedRecord(partner.table, partner.code(partner.firstCode), {partner.nameField}),
                 Fields({{partner.nameField, "甲"}}));
    }

    // What counts is the sum of opening and running balance, and its distance from zero must stay
    // within 1e-7.
    void deletingNeedsAStoredBalanceOfZero_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("nothing owed") << QString("") << "0" << true;
        QTest::newRow("opening of 200 settled") << QString("200") << "-200" << true;
        QTest::newRow("opening of 100 settled") << QString("100") << "-100" << true;
        // 0.1 - 0.10000005 is -0.00000005, half the tolerance, so the record counts as settled.
        QTest::newRow("within 1e-7") << QString("0.1") << "-0.10000005" << true;
        QTest::newRow("within 1e-7 again") << QString("0.3") << "-0.30000001" << true;
        // 0.1 - 0.0999998 is 0.0000002, twice the tolerance, so the record must stay.
        QTest::newRow("beyond 1e-7") << QString("0.1") << "-0.0999998" << false;
        QTest::newRow("opening owed") << QString("100") << "0" << false;
        QTest::newRow("half owed") << QString("") << "0.5" << false;
        // A negative sum blocks the deletion just as a debt does: the guard looks at the size of
        // the sum, not its sign.
        QTest::newRow("overpaid") << QString("") << "-3" << false;
        // An opening balance that cannot be read must not pass for 0. With the running balance of
        // 0 it would then look settled and the record would be deleted.
        QTest::newRow("an opening too large to read") << QString(longNumber) << "0" << false;
    }
    void deletingNeedsAStoredBalanceOfZero()
    {
        QFETCH(QString, opening);
        QFETCH(QString, running);
        QFETCH(bool, deletable);
        const Partner& partner = thePartner();
        TestWorld world;
        addPartner(partner, partner.firstCode, "甲", opening, running);
        addPartner(partner, partner.secondCode, "乙");
        const auto window = partner.open();
        window->grid()->setCursorRow(1);
        // The yes is queued for the refused rows too. If the guard let one of them through to the
        // question, the record would really go and the count at the end would show it.
        world.messages->answers = {true};
        press(window.get(), "超级按钮3");
        if (deletable) {
            QCOMPARE(world.messages->texts(), QStringList({"你确定要删除‘甲" + partner.questionEnd}));
            QCOMPARE(gridColumn(window->grid(), 0), QStringList({partner.secondCode}));
            QCOMPARE(form(partner, window.get()), emptyForm);
        } else {
            QCOMPARE(world.messages->texts(), QStringList({partner.refusal}));
            QCOMPARE(gridColumn(window->grid(), 0), QStringList({partner.firstCode, partner.secondCode}));
        }
        QCOMPARE(storedCount(partner.table), deletable ? 1 : 2);
    }

    // A long list repeats a few balances, shows a different one on each of more rows than a list
    // keeps balances of, and repeats the first few again.
    void aLongListShowsEveryRowsBalance()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        // Each entry is running balance, opening balance and the sum the list should show. The
        // last one has no opening at all and shows 0.
        const QList<QStringList> repeated = {{"10", "0.5", "10.5"}, {"10", "1", "11"}, {"-3", "1", "-2"}, {"0", "", "0"}};
        QStringList expected;
        store::transact([&] {
            for (int i = 0; i < 6000; ++i) {
                // Rows 1000 to 5499 each get a balance of their own, for example 1000 + 0.25 =
                // 1000.25. The rows around them cycle through the four repeated ones, so row 5500
                // shows 10.5 again.
                const QStringList balance = i < 1000 || i >= 5500
                                                ? repeated.at(i % 4)
                                                : QStringList{QString::number(i), "0.25", QString::number(i) + ".25"};
                // The number is padded to four digits, C0000 to C5999, so that order by code as
                // text equals the order of adding, which is the order of the expected balances.
                addPartner(partner, QString("C%1").arg(i, 4, 10, QChar('0')), "甲", balance.at(1), balance.at(0));
                expected << balance.at(2);
            }
        });
        const auto window = partner.open();
        QCOMPARE(gridColumn(window->grid(), partner.balanceColumn), expected);
    }

    void theGuardReadsTheBalanceAtTheMomentOfDeleting()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        addPartner(partner, partner.firstCode, "甲");
        addPartner(partner, partner.secondCode, "乙", "50");
        const auto window = partner.open();
        QCOMPARE(gridColumn(window->grid(), partner.balanceColumn), QStringList({"0", "50"}));
        // The first comes to owe meanwhile, the second is paid off.
        changeRecord(partner.table, partner.code(partner.firstCode), {{partner.runningField, "80"}});
        // From here the open grid and the table disagree. A guard that trusted the grid would
        // delete the first record, shown as 0, and refuse the second, shown as 50.
        changeRecord(partner.table, partner.code(partner.secondCode), {{partner.runningField, "-50"}});

        window->grid()->setCursorRow(1);
        // One question is expected, for the second record. A yes stands ready for the first as
        // well, so only the guard can keep that record.
        world.messages->answers = {true, true};
        press(window.get(), "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList({partner.refusal}));
        window->grid()->setCursorRow(2);
        press(window.get(), "超级按钮3");
        QCOMPARE(world.messages->last(), "你确定要删除‘乙" + partner.questionEnd);
        QCOMPARE(gridColumn(window->grid(), 0), QStringList({partner.firstCode}));
        QCOMPARE(storedCount(partner.table), 1);
        QCOMPARE(storedRecord(partner.table, partner.code(partner.firstCode), {partner.nameField}),
                 Fields({{partner.nameField, "甲"}}));
    }

    void deletingAsksFirstAndResetsTheForm()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        addPartner(partner, partner.firstCode, "甲");
        const auto window = partner.open();
        // Without a chosen row the window asks for one, as modifying does.
        press(window.get(), "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList({"请选择数据"}));
        window->grid()->setCursorRow(1);
        world.messages->clear();
        press(window.get(), "超级按钮3");  // answered no
        // The name of the selected record goes into the question. After a no, both the record and
        // the loaded form stay as they were.
        QCOMPARE(world.messages->texts(), QStringList({"你确定要删除‘甲" + partner.questionEnd}));
        QCOMPARE(storedCount(partner.table), 1);
        QCOMPARE(form(partner, window.get()).first(), partner.firstCode);

        // The clock moves two days past the date seen when the window opened, so the reset form
        // can show the right date only by reading the clock again.
        world.clock->current = QDateTime(QDate(2026, 12, 23), QTime(10, 0));
        world.messages->answers = {true};
        press(window.get(), "超级按钮3");
        QCOMPARE(storedCount(partner.table), 0);
        QCOMPARE(window->grid()->rowCount(), 1);
        QCOMPARE(form(partner, window.get()), emptyForm);
        QCOMPARE(formDate(window.get()).date(), world.clock->current.date());
        // The status part that showed the selected record's operator is emptied along with the
        // form.
        QCOMPARE(window->statusParts()->partText(3), QString());
    }

    void printingPrintsTheListAsShown()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        addPartner(partner, partner.firstCode, "湖光商贸", "12.5");
        addPartner(partner, partner.secondCode, "山川");
        const auto window = partner.open();
        press(window.get(), "超级按钮4");
        QCOMPARE(world.printer->jobs, 1);
        // pdftotext may give radicals (U+2F00..) for some ideographs; NFKC maps them back.
        const QString printed = pdfText(world.pdfPath());
        // Headings are looked for as well as cells, together with the texts this partner's list
        // shows besides. Only their presence in the page text is checked, not their order or
        // position.
        const QStringList expected = QStringList{partner.nameField, partner.runningField, partner.firstCode, "湖光商贸",
                                                 "12.5", partner.secondCode, "山川"}
                                     + partner.storedBesides.values();
        for (const QString& text : expected)
            QVERIFY2(printed.contains(text), qPrintable(text + " in " + printed));
    }

    void theMenuItemEmbedsTheWindow()
    {
        const Partner& partner = thePartner();
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        main.menuAction(partner.menuItem)->trigger();
        // The main window creates the partner window itself, so the test has to fetch it from the
        // registry by its class name.
        QWidget* window = windowRegistry::find(partner.className);
        QVERIFY(window);
        QCOMPARE(window->parentWidget(), &main);
        QVERIFY(!main.menusShown());
        // Closing the embedded window brings the menus back. After this press only the registry is
        // asked, since the pointer may no longer be valid.
        press(window, "超级按钮5");
        QVERIFY(main.menusShown());
        QVERIFY(!windowRegistry::isLoaded(partner.className));
    }
};

// The test class is declared in a .cpp with Q_OBJECT, so moc's output has to be included below,
// after the class definition.
QTEST_MAIN(PartnerWindowsTest)
#include "test_partner_windows.moc"
