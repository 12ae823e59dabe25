/*
 * Drives the supplier window through its own boxes, grid and toolbar, and checks both what it
 * shows and what lands in the table. Rows that should be listed from the start are stored before
 * the window is constructed; changes made behind its back go straight to the table afterwards.
 * Answers to questions are queued in world.messages->answers before the press that raises the
 * question. Each test then compares some of the message texts, the form, the grid and the stored
 * records, so a refusal is seen to leave data alone as well as to speak.
 */
#include "PartnerTestSupport.h"
#include "app/MainWindow.h"
#include "masterdata/SupplierWindow.h"
#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"
#include "store/Dates.h"

#include <QTimer>

namespace {

const QString table = QStringLiteral("供货商资料表");
// 编码 is left out because storedRecord is given the code as its key.
const QStringList storedFields = {"日期", "供货商名称", "联系人", "电话", "初始应付款", "地址", "应付款", "操作员"};

// Writes straight to the table, past the checks of the window. By default the opening amount is
// empty and the running one "0", the same pair the window stores when no opening amount is typed.
// The operator is 老李, not the user 老王 the window runs under, so a test can tell who wrote the
// record last.
void addSupplier(const QString& code, const QString& name, const QString& opening = {},
                 const QString& running = QStringLiteral("0"))
{
    addRecord(table, {{"编码", code}, {"供货商名称", name}, {"联系人", "张三"}, {"电话", "5550100"},
                      {"地址", "湖滨路1号"}, {"初始应付款", opening}, {"应付款", running}, {"操作员", "老李"}});
}

void fill(SupplierWindow& window, const QStringList& values)  // name, contact, phone, opening, address
{
    // Box 6 comes before box 5 because the opening amount sits in 6 and the address in 5. The code
    // box, 编辑框1, is not filled, so the proposed or loaded code stays in place.
    const char* boxes[] = {"编辑框2", "编辑框3", "编辑框4", "编辑框6", "编辑框5"};
    // value(i) gives an empty string past the end of a shorter list, which clears that box.
    for (int i = 0; i < 5; ++i)
        box(&window, boxes[i])->setText(values.value(i));
}

// Returns the code first and then the boxes in the order fill takes them, so index 0 is the code
// and index 4 the opening amount. The date box, 编辑框7, is not included and needs its own check.
QStringList form(SupplierWindow& window)
{
    QStringList values;
    for (const char* name : {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框6", "编辑框5"})
        values << box(&window, name)->text();
    return values;
}

} // namespace

class SupplierWindowTest : public QObject {
    Q_OBJECT
private slots:
    void anEmptyTableListsCaptionsAndProposesGHS001()
    {
        TestWorld world;
        FakeHost host;
        SupplierWindow window;
        QCOMPARE(window.windowTitle(), QString("供货商资料"));
        // Row 0 holds the captions, so an empty list still has one row and the first supplier is
        // row 1.
        QCOMPARE(window.grid()->rowCount(), 1);
        // rowCells gives nothing for the caption row, which is why the captions below are read
        // cell by cell.
        QCOMPARE(window.grid()->rowCells(0), QStringList());
        QStringList captions;
        for (int column = 0; column < window.grid()->columnCount(); ++column)
            captions << window.grid()->cellText(0, column);
        // The column order matters to the other tests: they read column 0 as the code and column 6
        // as the payable.
        QCOMPARE(captions, QStringList({"编码", "日期", "供货商名称", "联系人", "电话", "地址", "应付款"}));
        QCOMPARE(box(&window, "编辑框7")->text(), QString("2026-12-21"));
        // This whole text, prefix included, is what a save stores as 操作员.
        QCOMPARE(window.statusParts()->partText(1), QString("用户名：  老王"));
        QCOMPARE(toolbarShown(&window), browseButtons);

        // The buttons are known by number only: 1 adds, 2 modifies, 3 deletes, 4 prints, 5 closes
        // and 6 saves.
        press(&window, "超级按钮1");
        QCOMPARE(box(&window, "编辑框1")->text(), QString("GHS001"));
        QCOMPARE(toolbarShown(&window), editButtons);
    }

    // The checks run in the order name, contact, opening amount, address, and stop at the first
    // failure: the row with everything empty reports the name alone.
    void savingChecksTheFormInOrder_data()
    {
        QTest::addColumn<QStringList>("values");  // name, contact, phone, opening, address
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{"", "", "", "", ""} << "请输入供货商名称";
        QTest::newRow("no name") << QStringList{"", "李四", "1", "5", "路"} << "请输入供货商名称";
        QTest::newRow("no contact") << QStringList{"湖光", "", "1", "5", "路"} << "请输入联系人";
        // The address is empty too, so this row also proves that the amount is checked before the
        // address. The empty phone draws no message, as it is optional.
        QTest::newRow("opening in words") << QStringList{"湖光", "李四", "", "五十", ""} << "初始应付款必须是数字";
        QTest::newRow("opening with unit") << QStringList{"湖光", "李四", "", "50元", "路"} << "初始应付款必须是数字";
        QTest::newRow("opening exponent") << QStringList{"湖光", "李四", "", "1e3", "路"} << "初始应付款必须是数字";
        QTest::newRow("no address") << QStringList{"湖光", "李四", "", "50", ""} << "请输入地址";
    }

    void savingChecksTheFormInOrder()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        TestWorld world;
        SupplierWindow window;
        press(&window, "超级按钮1");
        fill(window, values);
        // Taken after fill, so it holds the proposed code as well; a refused save must leave the
        // typed text for the user to correct.
        const QStringList before = form(window);

        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({message}));
        QCOMPARE(form(window), before);
        QCOMPARE(toolbarShown(&window), editButtons);
        QCOMPARE(storedCount(table), 0);
    }

    void addingStoresTheSupplierAndAsksToContinue()
    {
        TestWorld world;
        FakeHost host;
        SupplierWindow window;
        press(&window, "超级按钮1");
        fill(window, {"湖光商贸", "李四", "5550101", "", "湖滨路2号"});
        // Yes to the question keeps the window in edit mode for another supplier; the second save
        // below answers no and goes back to browsing.
        world.messages->answers = {true};
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"你是否继续增加下一条供货商数据"}));
        // An empty opening amount is stored as empty, while the running payable of a new supplier
        // starts at "0".
        QCOMPARE(storedRecord(table, "GHS001", storedFields),
                 Fields({{"日期", "2026-12-21"}, {"供货商名称", "湖光商贸"}, {"联系人", "李四"}, {"电话", "5550101"},
                         {"初始应付款", ""}, {"地址", "湖滨路2号"}, {"应付款", "0"}, {"操作员", "用户名：  老王"}}));
        QCOMPARE(toolbarShown(&window), editButtons);
        // The boxes are cleared and the next code is proposed, counting on from the GHS001 just
        // stored.
        QCOMPARE(form(window), QStringList({"GHS002", "", "", "", "", ""}));

        fill(window, {"山川", "王五", "", "200", "山前路"});
        world.messages->answers = {false};
        press(&window, "超级按钮6");
        QCOMPARE(toolbarShown(&window), browseButtons);
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS001", "GHS002"}));
        // The last cell is the sum of both amounts: opening 200 plus running 0 shows 200, though
        // the stored 应付款 is "0" as checked below.
        QCOMPARE(window.grid()->rowCells(2), QStringList({"GHS002", "2026-12-21", "山川", "王五", "", "山前路", "200"}));
        QCOMPARE(storedRecord(table, "GHS002", {"初始应付款", "应付款"}), Fields({{"初始应付款", "200"}, {"应付款", "0"}}));
    }

    // The code is proposed when adding starts, so another record can take it before the save. The
    // save must look again at the table: one stored record afterwards means nothing was added
    // beside it.
    void aCodeStoredMeanwhileIsRefused()
    {
        TestWorld world;
        SupplierWindow window;
        press(&window, "超级按钮1");
        addSupplier("GHS001", "别处加的");
        fill(window, {"湖光商贸", "李四", "", "", "湖滨路2号"});
        press(&window, "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"此供货商已存在"}));
        QCOMPARE(toolbarShown(&window), editButtons);
        QCOMPARE(storedCount(table), 1);
    }

    void modifyingRewritesTheSelectedSupplierButNeverItsPayable()
    {
        TestWorld world;
        FakeHost host;
        addSupplier("GHS001", "甲", "10");
        addSupplier("GHS002", "乙", "20");
        SupplierWindow window;
        press(&window, "超级按钮2");
        QCOMPARE(world.messages->texts(), QStringList({"请选择数据"}));
        QCOMPARE(toolbarShown(&window), browseButtons);

        window.grid()->setCursorRow(1);
        QCOMPARE(form(window).mid(0, 2), QStringList({"GHS001", "甲"}));
        // Part 3 names the stored operator of the selected record, with 原始 in front.
        QCOMPARE(window.statusParts()->partText(3), QString("原始老李"));
        press(&window, "超级按钮2");
        QCOMPARE(toolbarShown(&window), editButtons);
        // Moving the cursor during an edit loads the other row, and the save then goes to GHS002,
        // not to the row where editing began.
        window.grid()->setCursorRow(2);
        QCOMPARE(form(window), QStringList({"GHS002", "乙", "张三", "5550100", "20", "湖滨路1号"}));
        // The form was loaded while the running payable was "0". If the save wrote back what it
        // had read, the 120 would be lost.
        changeRecord(table, "GHS002", {{"应付款", "120"}});  // a purchase posted meanwhile
        box(&window, "编辑框2")->setText("乙改");
        box(&window, "编辑框6")->setText("30");
        press(&window, "超级按钮6");

        QCOMPARE(toolbarShown(&window), browseButtons);
        QCOMPARE(storedRecord(table, "GHS002", {"供货商名称", "初始应付款", "应付款", "操作员"}),
                 Fields({{"供货商名称", "乙改"}, {"初始应付款", "30"}, {"应付款", "120"}, {"操作员", "用户名：  老王"}}));
        QCOMPARE(storedRecord(table, "GHS001", {"供货商名称"}), Fields({{"供货商名称", "甲"}}));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS001", "GHS002"}));
        // The grid is up to date after the save: 10 + 0 gives 10, and the new opening 30 plus the
        // 120 posted meanwhile gives 150.
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"10", "150"}));
    }

    // The balance is opening plus running, with an empty opening counting as nothing, and it may
    // differ from zero by at most a tiny rounding error. 0.1 - 0.10000005 is about -0.00000005 and
    // passes; 0.1 - 0.0999998 is 0.0000002 and does not. The sign makes no difference: -3 blocks
    // deletion just as 0.5 does.
    void deletingNeedsAStoredBalanceOfZero_data()
    {
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("running");
        QTest::addColumn<bool>("deletable");
        QTest::newRow("nothing owed") << "" << "0" << true;
        QTest::newRow("opening paid off") << "200" << "-200" << true;
        QTest::newRow("within 1e-7") << "0.1" << "-0.10000005" << true;
        QTest::newRow("beyond 1e-7") << "0.1" << "-0.0999998" << false;
        QTest::newRow("opening owed") << "100" << "0" << false;
        QTest::newRow("running owed") << "" << "0.5" << false;
        QTest::newRow("overpaid") << "" << "-3" << false;
    }

    void deletingNeedsAStoredBalanceOfZero()
    {
        QFETCH(QString, opening);
        QFETCH(QString, running);
        QFETCH(bool, deletable);
        TestWorld world;
        addSupplier("GHS001", "甲", opening, running);
        addSupplier("GHS002", "乙");
        SupplierWindow window;
        window.grid()->setCursorRow(1);
        // Yes is queued for the refused rows too, so a question asked by mistake would delete the
        // supplier and fail the count at the end.
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        if (deletable) {
            QCOMPARE(world.messages->texts(), QStringList({"你确定要删除‘甲’的供货商信息吗？"}));
            QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS002"}));
            QCOMPARE(form(window), QStringList({"", "", "", "", "", ""}));
        } else {
            QCOMPARE(world.messages->texts(), QStringList({"应付款有数据不能删除"}));
            QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS001", "GHS002"}));
        }
        QCOMPARE(storedCount(table), deletable ? 1 : 2);
    }

    // The grid is left stale on purpose and would lead to the wrong decision both times: GHS001
    // shows 0 but now stands at 0 + 80, and GHS002 shows 50 but now stands at 50 - 50 = 0. Only a
    // fresh read of the table refuses the first and lets the second go.
    void theGuardReadsTheBalanceAtTheMomentOfDeleting()
    {
        TestWorld world;
        addSupplier("GHS001", "甲");
        addSupplier("GHS002", "乙", "50");
        SupplierWindow window;
        QCOMPARE(gridColumn(window.grid(), 6), QStringList({"0", "50"}));
        changeRecord(table, "GHS001", {{"应付款", "80"}});   // received goods meanwhile
        changeRecord(table, "GHS002", {{"应付款", "-50"}});  // paid off meanwhile

        window.grid()->setCursorRow(1);
        world.messages->answers = {true, true};
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList({"应付款有数据不能删除"}));
        window.grid()->setCursorRow(2);
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->last(), QString("你确定要删除‘乙’的供货商信息吗？"));
        QCOMPARE(storedCount(table), 1);
        QCOMPARE(storedRecord(table, "GHS001", {"供货商名称"}), Fields({{"供货商名称", "甲"}}));
    }

    void deletingAsksFirstAndResetsTheForm()
    {
        TestWorld world;
        addSupplier("GHS001", "甲");
        SupplierWindow window;
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->texts(), QStringList({"请选择数据"}));
        window.grid()->setCursorRow(1);
        // Drops the 请选择数据 text, so that the next comparison sees the question alone.
        world.messages->clear();
        press(&window, "超级按钮3");  // answered no
        QCOMPARE(world.messages->texts(), QStringList({"你确定要删除‘甲’的供货商信息吗？"}));
        QCOMPARE(storedCount(table), 1);
        QCOMPARE(form(window).first(), QString("GHS001"));

        // The clock moves on after the window has opened, so the date check below can tell a reset
        // to today from a date simply left standing.
        world.clock->current = QDateTime(QDate(2026, 12, 23), QTime(10, 0));
        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(storedCount(table), 0);
        QCOMPARE(window.grid()->rowCount(), 1);
        QCOMPARE(form(window), QStringList({"", "", "", "", "", ""}));
        QCOMPARE(formDate(&window).date(), world.clock->current.date());
        // With no supplier selected, the original operator is cleared as well.
        QCOMPARE(window.statusParts()->partText(3), QString());
    }

    void printingPrintsTheListAsShown()
    {
        TestWorld world;
        addSupplier("GHS001", "湖光商贸", "12.5");
        addSupplier("GHS002", "山川");
        SupplierWindow window;
        press(&window, "超级按钮4");
        // The job is written to a PDF, whose text is then searched for captions and cells. The
        // list has no column for the opening amount, so 12.5 can only come from the payable, 12.5
        // + 0.
        QCOMPARE(world.printer->jobs, 1);
        // pdftotext may give radicals (U+2F00..) for some ideographs; NFKC maps them back.
        const QString printed = pdfText(world.pdfPath());
        for (const char* text : {"供货商名称", "应付款", "GHS001", "湖光商贸", "12.5", "GHS002", "山川"})
            QVERIFY2(printed.contains(QString::fromUtf8(text)), qPrintable(printed));
    }

    void theMenuItemEmbedsTheWindow()
    {
        TestWorld world;
        MainWindow main;
        actAsAdministrator(main);
        main.menuAction("供货商资料")->trigger();
        QWidget* window = windowRegistry::find("SupplierWindow");
        QVERIFY(window);
        // The window is a child of the main window, whose menus stay hidden until button 5 closes
        // it.
        QCOMPARE(window->parentWidget(), &main);
        QVERIFY(!main.menusShown());
        press(window, "超级按钮5");
        QVERIFY(main.menusShown());
        QVERIFY(!windowRegistry::isLoaded("SupplierWindow"));
    }
};

// The window tests need a full QApplication. The class is declared in a .cpp file, so its moc
// output has to be included below.
QTEST_MAIN(SupplierWindowTest)
#include "test_supplier_window.moc"
