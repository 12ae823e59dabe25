// What the purchase window and the supplier-return window share, tested once over both: a
// receipt adds to stock and payable what a return takes off.
#include "PurchasingTestSupport.h"
#include "forms/NotePopup.h"
#include "ledger/DocumentKinds.h"
#include "purchasing/PurchaseWindow.h"
#include "purchasing/SupplierReturnWindow.h"
#include "store/Codes.h"

#include <memory>

using namespace records;
using namespace ui;
using namespace shop;
namespace goodsDocument = tables::goodsDocument;
namespace stock = tables::stock;
namespace suppliers = tables::suppliers;

namespace {

// Everything in which the two windows differ, so that each test body is written once. The tests
// name boxes and expected texts through it and compute results with the sign in books.stock, which
// is positive for a purchase and negative for a return.
struct GoodsDocuments {
    QString className, title;
    // A reference, so the ledger's own description has to live as long as the two constants below.
    // The expected results follow its sign and field names without a copy kept here.
    const ledger::GoodsDocumentKind& books;  // its table, fields, code prefix and stock sign
    QString continueQuestion, deleteQuestionEnd;
    QString dateBox, modeBox, noteBox;
    QString quantityName, priceName;  // as the checks name the boxes
    // These point at variables outside the windows, which hold the codes of the goods and the
    // supplier last picked. A test reads them after the pickers have run.
    QString* goodsCode;
    QString* supplierCode;

    // Any class name other than the purchase window's gives the return window. The caller owns the
    // window, which closes with the end of the test's scope.
    std::unique_ptr<GoodsDocumentWindow> open() const
    {
        if (className == windowName::purchase)
            return std::make_unique<PurchaseWindow>();
        return std::make_unique<SupplierReturnWindow>();
    }
    // 100 moved by sign × amount, as the payable text reads.
    QString payableAfter(const QString& amount) const
    {
        // With an amount of 37.5 a purchase gives 137.5 and a return 62.5. A negative amount
        // stands for a posting taken back, and the formula fits only a supplier who owed 100
        // before.
        return amountText(Decimal(100) + Decimal::of(amount) * books.stock);
    }
    // From a base of 10 a quantity of 3 gives 13 for a purchase and 7 for a return; a negative
    // quantity stands for goods taken back.
    QString stockAfter(int base, int quantity) const { return QString::number(base + books.stock * quantity); }
    // Adds the document row alone and posts nothing to stock or payable. A later delete therefore
    // moves both by the stored values away from where shop::open() put them. The price is 12.5 and
    // the supplier name the same whatever the arguments say, and the operator differs from the
    // user of the test windows.
    void store(const QString& code, const QString& date, int quantity, const QString& amount,
               const QString& goods = "SPMC001", const QString& supplier = "GHS001") const
    {
        addRecord(books.table, {{goodsDocument::code, code},
                          {goodsDocument::date, date},
                          {goodsDocument::goodsCode, goods},
                          {books.partnerCode, supplier},
                          {goodsDocument::goodsName, goods == "SPMC001" ? "螺钉" : "胶水"},
                          {goodsDocument::model, goods == "SPMC001" ? "M6" : "50ml"},
                          {books.price, "12.5"},
                          {goodsDocument::quantity, QString::number(quantity)},
                          {books.amount, amount},
                          {books.partnerName, "湖光"},
                          {goodsDocument::category, "五金"},
                          {goodsDocument::note, "原单"},
                          {goodsDocument::operatorName, "用户名：  老张"}});
    }
    // Looks a record up by its code, so it suits tests in which the code is unique. The test on
    // repeated codes reads the grid instead.
    Fields stored(const QString& code, const QStringList& fields) const
    {
        return storedRecord(books.table, equalsCondition(goodsDocument::code, code), fields);
    }
};

// The values go in the order of the members. The same box name means different things in the two
// windows: 编辑框11 is the search mode here and the note in the return window, so a test must go
// through modeBox and noteBox.
const GoodsDocuments purchases{windowName::purchase, "进货入库", ledger::purchase(), "你是否继续增加下一条进货入库数据",
                               "’的进货入库信息吗？", "编辑框12", "编辑框11", "编辑框13", "进货数量", "进货单价",
                               &purchaseGoodsCode, &purchaseSupplierCode};
const GoodsDocuments supplierReturns{windowName::supplierReturn, "退货", ledger::supplierReturn(),
                                     "你是否继续增加下一条退货数据", "’的退货信息吗？", "编辑框14", "编辑框12",
                                     "编辑框11", "退货数量", "单价", &supplierReturnGoodsCode,
                                     &supplierReturnSupplierCode};

const GoodsDocuments& documents()
{
    // The name comes from the rows of initTestCase_data(), so this works only while a test runs.
    // Both results are constants of the file, and tests may keep the reference.
    QFETCH_GLOBAL(QString, documentName);
    return documentName == "purchase" ? purchases : supplierReturns;
}

// The code of 2026-12-21, the test's today, with its sequence.
QString todaysCode(const GoodsDocuments& kind, const QString& sequence) { return kind.books.codePrefix + "261221" + sequence; }

// "增加", the goods and the supplier of the picker rows, and a quantity.
void enterDocument(TestWorld& world, QWidget* window, int goodsRow, int supplierRow, const QString& quantity)
{
    // The window must be in browse mode, where "增加" can be pressed. Each handler is set before its
    // button, because the picker opens and is answered while the press is still running. The
    // quantity comes last and nothing is saved yet.
    press(window, "超级按钮1");
    world.modal->handler = choosingRow(goodsRow);
    press(window, "超级按钮8");
    world.modal->handler = choosingRow(supplierRow);
    press(window, "超级按钮9");
    box(window, "编辑框6")->setText(quantity);
}

// The boxes in order are code, name, model, unit, price, quantity, amount, supplier and category,
// so the text of box n is at index n - 1.
QStringList formBoxes(QWidget* window)
{
    QStringList texts;
    for (int number = 1; number <= 9; ++number)
        texts << box(window, QStringLiteral("编辑框%1").arg(number))->text();
    return texts;
}

// The captions shown when nothing is being edited; finding them again after a save means that the
// window went back to browsing.
const QStringList browseButtons = {"增加", "修改", "删除", "打印", "返回"};

} // namespace

class SupplierGoodsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase_data()
    {
        // Qt Test runs every test of the class once for each row of this global table, and
        // documents() turns the row's name into the matching constants.
        QTest::addColumn<QString>("documentName");
        QTest::newRow("purchase") << "purchase";
        QTest::newRow("supplier return") << "supplier return";
    }

    // 3 at 12.5 from a supplier owing 100, modified to 5, then deleted.
    void aDocumentMovesStockAndPayableThroughItsLife()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        FakeHost host;
        // The goods, suppliers and stock are stored before the window opens, as they would be in
        // use.
        shop::open();
        const auto window = kind.open();
        QCOMPARE(window->windowTitle(), kind.title);
        QCOMPARE(box(window.get(), kind.dateBox)->text(), QString("2026-12-21"));
        QCOMPARE(window->statusParts()->partText(1), QString("用户名：  老王"));

        // Row 0 of both pickers is 螺钉 at 12.5 and 湖光, so 3 pieces make 37.5. The first code of the
        // day ends in 001.
        enterDocument(world, window.get(), 0, 0, "3");
        QCOMPARE(formBoxes(window.get()),
                 QStringList({todaysCode(kind, "001"), "螺钉", "M6", "盒", "12.5", "3", "37.5", "湖光", "五金"}));
        QCOMPARE(*kind.goodsCode, QString("SPMC001"));
        QCOMPARE(*kind.supplierCode, QString("GHS001"));
        ui::child<QPlainTextEdit>(window.get(), kind.noteBox)->setPlainText("首批");
        // The answer has to be waiting before the save, which asks its question at once. "No" ends
        // the entry and brings the browse buttons back.
        world.messages->answers = {false};
        press(window.get(), "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({kind.continueQuestion}));
        // Every field of the record is compared, also those the form does not show in its nine
        // boxes: both codes, the date, the note and the operator.
        QCOMPARE(kind.stored(todaysCode(kind, "001"),
                             {goodsDocument::goodsCode, kind.books.partnerCode, goodsDocument::date,
                              goodsDocument::goodsName, goodsDocument::model, goodsDocument::unit, kind.books.price,
                              goodsDocument::quantity, kind.books.amount, kind.books.partnerName,
                              goodsDocument::category, goodsDocument::note, goodsDocument::operatorName}),
                 Fields({{goodsDocument::goodsCode, "SPMC001"},
                         {kind.books.partnerCode, "GHS001"},
                         {goodsDocument::date, "2026-12-21"},
                         {goodsDocument::goodsName, "螺钉"},
                         {goodsDocument::model, "M6"},
                         {goodsDocument::unit, "盒"},
                         {kind.books.price, "12.5"},
                         {goodsDocument::quantity, "3"},
                         {kind.books.amount, "37.5"},
                         {kind.books.partnerName, "湖光"},
                         {goodsDocument::category, "五金"},
                         {goodsDocument::note, "首批"},
                         {goodsDocument::operatorName, "用户名：  老王"}}));
        // For a purchase the stock is now 13 and the payable 137.5, for a return 7 and 62.5.
        QCOMPARE(stockOf("SPMC001"), kind.stockAfter(10, 3));
        QCOMPARE(payableOf("GHS001"), kind.payableAfter("37.5"));
        QCOMPARE(shownButtons(window.get()), browseButtons);
        QCOMPARE(box(window.get(), "编辑框7")->text(), QString("37.5"));  // the form keeps what was saved
        QCOMPARE(gridColumn(window->grid(), 0), QStringList({todaysCode(kind, "001")}));

        // Grid row 1 is the first record. Selecting it loads the record and names its operator in
        // the status bar.
        window->grid()->setCursorRow(1);
        QCOMPARE(window->statusParts()->partText(3), QString("原始用户名：  老王"));
        press(window.get(), "超级按钮2");
        box(window.get(), "编辑框6")->setText("5");
        QCOMPARE(box(window.get(), "编辑框7")->text(), QString("62.5"));
        // Cleared so that the check after the save speaks of the modify alone, which must not ask
        // about a next document.
        world.messages->clear();
        press(window.get(), "超级按钮6");
        QVERIFY(world.messages->shown.isEmpty());
        // The change counts from 10 again, not from the 3 already posted: the old quantity is
        // taken back before the new one goes in. Adding 5 on top of 3 would give 18 for a
        // purchase.
        QCOMPARE(stockOf("SPMC001"), kind.stockAfter(10, 5));
        QCOMPARE(payableOf("GHS001"), kind.payableAfter("62.5"));
        QCOMPARE(kind.stored(todaysCode(kind, "001"), {goodsDocument::quantity, kind.books.amount}),
                 Fields({{goodsDocument::quantity, "5"}, {kind.books.amount, "62.5"}}));
        QCOMPARE(shownButtons(window.get()), browseButtons);

        window->grid()->setCursorRow(1);
        world.messages->answers = {true};
        press(window.get(), "超级按钮3");
        QCOMPARE(world.messages->last(), "你确定要删除‘螺钉M6" + kind.deleteQuestionEnd);
        // Deleting takes back the 5 pieces and the 62.5 stored last, which brings stock and
        // payable to their opening figures.
        QCOMPARE(stockOf("SPMC001"), QString("10"));
        QCOMPARE(payableOf("GHS001"), QString("100"));
        QCOMPARE(storedCount(kind.books.table), 0);
        // The deleted document must not linger in the form or in the status bar, where a later
        // step could take it for a selected one.
        QCOMPARE(formBoxes(window.get()), QStringList(9, QString()));
        QCOMPARE(window->statusParts()->partText(3), QString());
    }

    void answeringYesEntersTheNextDocument()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        shop::open();
        const auto window = kind.open();
        // Row 1 of both pickers is 胶水 at 8 and 山城, who owes nothing yet. Two pieces make 16, so
        // the payable ends at 16 or -16.
        enterDocument(world, window.get(), 1, 1, "2");
        world.messages->answers = {true};
        press(window.get(), "超级按钮6");
        QVERIFY(window->inEditMode());
        // The next code is already shown while the other eight boxes are empty, so nothing of the
        // saved document can slip into the next one.
        QCOMPARE(box(window.get(), "编辑框1")->text(), todaysCode(kind, "002"));
        QCOMPARE(formBoxes(window.get()).mid(1), QStringList(8, QString()));
        QCOMPARE(stockOf("SPMC002"), kind.stockAfter(4, 2));
        QCOMPARE(payableOf("GHS002"), amountText(Decimal(16) * kind.books.stock));
    }

    // A quantity of 0 is stored and moves no stock; goods without a stock row are passed over.
    void aMissingStockRowIsPassedOver()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        shop::open();
        const auto window = kind.open();
        enterDocument(world, window.get(), 0, 0, "0");
        press(window.get(), "超级按钮6");
        QCOMPARE(stockOf("SPMC001"), QString("10"));
        QCOMPARE(payableOf("GHS001"), QString("100"));

        // The variable has the name of the namespace alias. In stock::table the compiler looks for
        // a namespace or type only, so both can stand in one line.
        StoreTable stock;
        stock.openStoreTable(stock::table);
        // The first stock row is that of SPMC001, which shop::open() adds before the other.
        stock.moveFirst();
        QVERIFY(stock.deleteCurrent());
        enterDocument(world, window.get(), 0, 1, "3");
        press(window.get(), "超级按钮6");
        // Both documents are stored, yet one stock row remains: posting does not create the
        // missing row. The payable still moves by 3 × 12.5.
        QCOMPARE(storedCount(kind.books.table), 2);
        QCOMPARE(storedCount(stock::table), 1);
        QCOMPARE(payableOf("GHS002"), amountText(Decimal::of("37.5") * kind.books.stock));
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"0", "3"}));
    }

    void codesFollowTodaysLastDocument_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("stored");  // codes stored on today, in order
        QTest::addColumn<QString>("next");       // after the prefix
        QTest::addColumn<QString>("sequence");   // in 标签10
        // Month and day carry no leading zero, so 2024-03-05 gives 2435, while the sequence is
        // filled up to three digits.
        QTest::newRow("none") << QDate(2024, 3, 5) << QStringList() << "2435001" << "1";
        QTest::newRow("two-digit month and day") << QDate(2024, 11, 15) << QStringList() << "241115001" << "1";
        QTest::newRow("after 009") << QDate(2024, 3, 5) << QStringList{"2435009"} << "2435010" << "10";
        QTest::newRow("after 099") << QDate(2024, 3, 5) << QStringList{"2435099"} << "2435100" << "100";
        QTest::newRow("after 100") << QDate(2024, 3, 5) << QStringList{"2435100"} << "2435101" << "101";
        // Past 999 the sequence simply grows to four digits instead of starting again.
        QTest::newRow("after 999") << QDate(2024, 11, 15) << QStringList{"241115999"} << "2411151000" << "1000";
        // The record stored last decides, not the highest number: after 007 and then 002 the next
        // is 003.
        QTest::newRow("the last of today counts") << QDate(2024, 11, 15) << QStringList{"241115007", "241115002"}
                                                  << "241115003" << "3";
        // Following the last record, 002, would give 003. That code is taken, so the sequence
        // moves on to 004.
        QTest::newRow("a next code already stored is passed")
            << QDate(2024, 11, 15) << QStringList{"241115003", "241115002"} << "241115004" << "4";
    }
    void codesFollowTodaysLastDocument()
    {
        const GoodsDocuments& kind = documents();
        QFETCH(QDate, today);
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        QFETCH(QString, sequence);
        TestWorld world;
        // Set before the window opens, so that the day in the code and the list of today follow
        // the row's date.
        world.clock->current = QDateTime(today, QTime(10, 0));
        const QString date = QString::number(dayNumber(today));
        const QDate yesterday = today.addDays(-1);
        // A document of the day before, numbered 009, must not count. If it did, the rows without
        // stored codes would give 010 instead of 001.
        kind.store(kind.books.codePrefix + documentDateText(yesterday) + "009", QString::number(dayNumber(yesterday)), 1, "1");
        // The order of storing matters here, since the sequence follows the last record.
        for (const QString& code : stored)
            kind.store(kind.books.codePrefix + code, date, 1, "1");
        const auto window = kind.open();
        press(window.get(), "超级按钮1");
        QCOMPARE(box(window.get(), "编辑框1")->text(), kind.books.codePrefix + next);
        QCOMPARE(ui::child<QLabel>(window.get(), "标签10")->text(), sequence);
    }

    // The code made at "增加" and stored by another meanwhile: the next free one, shown, no message.
    void aCodeStoredMeanwhileGivesWay()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        shop::open();
        const auto window = kind.open();
        enterDocument(world, window.get(), 0, 0, "1");
        // The window took 001 for its form at "增加", before this record existed, so the clash
        // appears only when it saves.
        kind.store(todaysCode(kind, "001"), day(2026, 12, 21), 7, "87.5");
        world.messages->answers = {false};
        press(window.get(), "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({kind.continueQuestion}));
        QCOMPARE(box(window.get(), "编辑框1")->text(), todaysCode(kind, "002"));
        // Both documents must exist with their own quantities; the save may not overwrite the
        // other one's 7.
        QCOMPARE(kind.stored(todaysCode(kind, "002"), {goodsDocument::quantity}).value(goodsDocument::quantity),
                 QString("1"));
        QCOMPARE(kind.stored(todaysCode(kind, "001"), {goodsDocument::quantity}).value(goodsDocument::quantity),
                 QString("7"));
    }

    void listsShowTodayAllAndTheSearches()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        // The quantities 1 to 5 follow the order of storing and serve below as names of the
        // records. The goods alternate, so that a search by name finds some of them.
        kind.store(kind.books.codePrefix + "26121901", day(2026, 12, 19), 1, "1");
        kind.store(kind.books.codePrefix + "26122001", day(2026, 12, 20), 2, "2", "SPMC002");
        kind.store(kind.books.codePrefix + "261221001", day(2026, 12, 21), 3, "3");
        // Half a day is added to the day number, which makes it noon of the same date.
        kind.store(kind.books.codePrefix + "261221002", QString::number(dayNumber(QDate(2026, 12, 21)) + 0.5), 4, "4");
        kind.store(kind.books.codePrefix + "26121902", day(2026, 12, 19), 5, "5", "SPMC002");
        const auto window = kind.open();
        // Today's: a time of day keeps a record out.
        QCOMPARE(gridColumn(window->grid(), 0), QStringList({kind.books.codePrefix + "261221001"}));

        chooseItem(window.get(), "组合框1", "显示全部");
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"1", "2", "3", "4", "5"}));
        QVERIFY(window->filterBox()->isReadOnly());

        // The range lists the latest day first, in stored order within a day, the time of day
        // counting to its date.
        world.modal->handler = choosingDays(QDate(2026, 12, 19), QDate(2026, 12, 21));
        chooseItem(window.get(), "组合框1", "日期查找");
        // The records of the 21st come first, the one at noon included, then the 20th, then the
        // two of the 19th in the order they were stored.
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"3", "4", "2", "1", "5"}));
        QCOMPARE(window->filterBox()->text(), QString("2026-12-19 2026-12-21"));
        QCOMPARE(world.modal->opened.last(), QString("DateRangeDialog"));

        chooseItem(window.get(), "组合框1", "名称查找");
        QVERIFY(!window->filterBox()->isReadOnly());
        QCOMPARE(gridColumn(window->grid(), 6).size(), 5);  // nothing typed yet
        window->filterBox()->setText("胶");
        // A part of the name is enough: 胶 finds both records of 胶水.
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"2", "5"}));
        window->filterBox()->clear();
        // Emptying the box leaves the last result in place and does not bring back the full list.
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"2", "5"}));

        chooseItem(window.get(), "组合框1", "编码查找");
        window->filterBox()->setText(kind.books.codePrefix.toLower());
        // Codes are compared with their case, so the prefix in small letters finds nothing.
        QCOMPARE(gridColumn(window->grid(), 6), QStringList());
        window->filterBox()->setText("2612190");
        // The digits stand behind the prefix, so a match inside the code counts. Both records of
        // the 19th have them, those of the 20th and 21st do not.
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"1", "5"}));

        // "增加" empties the search boxes: typing then filters nothing.
        press(window.get(), "超级按钮1");
        QCOMPARE(box(window.get(), kind.modeBox)->text(), QString());
        press(window.get(), "超级按钮7");
        window->filterBox()->setText("胶");
        // After the cancel the list is today's, and 胶 would leave it empty if the old search mode
        // still worked. The 螺钉 record stays.
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"3"}));
    }

    void theCategorySearchListsOneCategoryExactly()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        addRecord(kind.books.table, {{goodsDocument::code, kind.books.codePrefix + "1"},
                               {goodsDocument::category, "五金"},
                               {goodsDocument::date, day(2026, 12, 21)}});
        // This category contains the searched one as a part and must stay out of the list, unlike
        // in the searches by name and code.
        addRecord(kind.books.table, {{goodsDocument::code, kind.books.codePrefix + "2"},
                               {goodsDocument::category, "小五金"},
                               {goodsDocument::date, day(2026, 12, 21)}});
        // A record without a date is still found, so the category search does not depend on the
        // day.
        addRecord(kind.books.table, {{goodsDocument::code, kind.books.codePrefix + "3"}, {goodsDocument::category, "五金"}});
        const auto window = kind.open();
        world.modal->handler = choosingCategory("五金");
        chooseItem(window.get(), "组合框1", "类别查找");
        QCOMPARE(window->filterBox()->text(), QString("五金"));
        QCOMPARE(gridColumn(window->grid(), 0), QStringList({kind.books.codePrefix + "1", kind.books.codePrefix + "3"}));
    }

    // Legacy codes repeat: 2024-01-11 and 2024-11-01 both gave …24111001.
    void aRepeatedCodeActsOnTheChosenRowAlone()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        shop::open();
        const QString code = kind.books.codePrefix + "24111001";
        // The two records share their code but differ in date, goods and quantity, so acting by
        // code alone would change the wrong stock.
        kind.store(code, day(2024, 1, 11), 3, "37.5");
        kind.store(code, day(2024, 11, 1), 4, "50", "SPMC002");
        const auto window = kind.open();
        chooseItem(window.get(), "组合框1", "显示全部");
        // The second of the two is selected, since a lookup by code that stops at the first match
        // would then show 3 and 螺钉.
        window->grid()->setCursorRow(2);
        QCOMPARE(box(window.get(), "编辑框6")->text(), QString("4"));
        QCOMPARE(box(window.get(), "编辑框2")->text(), QString("胶水"));

        press(window.get(), "超级按钮2");
        box(window.get(), "编辑框6")->setText("6");
        press(window.get(), "超级按钮6");
        QCOMPARE(gridColumn(window->grid(), 6), QStringList());  // today's list: both are older
        // Changing 4 to 6 moves the stock by 2. At 12.5 the amount goes from 50 to 75, so the
        // payable moves by 25.
        QCOMPARE(stockOf("SPMC002"), kind.stockAfter(4, 2));
        QCOMPARE(payableOf("GHS001"), kind.payableAfter("25"));
        QCOMPARE(stockOf("SPMC001"), QString("10"));

        chooseItem(window.get(), "组合框1", "显示全部");
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"3", "6"}));
        window->grid()->setCursorRow(2);
        world.messages->answers = {true};
        press(window.get(), "超级按钮3");
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"3"}));
        QCOMPARE(gridColumn(window->grid(), 1), QStringList({"2024-01-11"}));
        // For a purchase the stock goes from 4 to 6 and then to 0. It ends 4 below the start
        // because store() never posted the first 4 pieces.
        QCOMPARE(stockOf("SPMC002"), kind.stockAfter(4, -4));  // 2 more, then 6 back
        // The modify added 25 and the delete took back 75, which leaves 50 less.
        QCOMPARE(payableOf("GHS001"), kind.payableAfter("-50"));
        QCOMPARE(stockOf("SPMC001"), QString("10"));
    }

    // A document stored at 40 for 3 at 12.5 shows 40; saved unchanged, it is stored and posted at
    // 37.5, what it stored taken back.
    void aModifyStoresThePriceTimesTheQuantity()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        shop::open();
        // The stored amount does not match 3 × 12.5, which lets the test tell a stored amount from
        // a computed one.
        kind.store(todaysCode(kind, "001"), day(2026, 12, 21), 3, "40");
        const auto window = kind.open();
        window->grid()->setCursorRow(1);
        QCOMPARE(box(window.get(), "编辑框7")->text(), QString("40"));
        press(window.get(), "超级按钮2");
        press(window.get(), "超级按钮6");
        QVERIFY(world.messages->shown.isEmpty());
        QCOMPARE(kind.stored(todaysCode(kind, "001"), {kind.books.amount}), Fields({{kind.books.amount, "37.5"}}));
        // Taking back 40 and posting 37.5 leaves a difference of -2.5: a purchase ends at 97.5 and
        // a return at 102.5.
        QCOMPARE(payableOf("GHS001"), kind.payableAfter("-2.5"));
        QCOMPARE(gridColumn(window->grid(), 7), QStringList({"37.5"}));
    }

    // What the form holds after other steps is never what a delete or a modify takes back.
    void stalePostingsMoveByStoredValues()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        shop::open();
        kind.store(kind.books.codePrefix + "261221001", day(2026, 12, 21), 3, "37.5");
        kind.store(kind.books.codePrefix + "261221002", day(2026, 12, 21), 2, "16", "SPMC002", "GHS002");
        // payableAfter() starts from 100, so this supplier is brought to that figure too.
        changeRecord(suppliers::table, equalsCondition(suppliers::code, "GHS002"), {{suppliers::payable, "100"}});
        const auto window = kind.open();

        // A row clicked while adding is not shown; "取消", then "删除" deletes that row's record.
        window->grid()->setCursorRow(2);
        press(window.get(), "超级按钮1");
        // The form belongs to the new document while adding, so the click may move the cursor but
        // must not fill the boxes.
        window->grid()->setCursorRow(1);
        QCOMPARE(box(window.get(), "编辑框6")->text(), QString());
        press(window.get(), "超级按钮7");
        world.messages->answers = {true};
        press(window.get(), "超级按钮3");
        // The delete took the record under the cursor, 001 with 3 pieces, though the form had last
        // shown 002.
        QCOMPARE(stockOf("SPMC001"), kind.stockAfter(10, -3));
        QCOMPARE(payableOf("GHS001"), kind.payableAfter("-37.5"));
        QCOMPARE(stockOf("SPMC002"), QString("4"));

        // A quantity typed in browse mode stores nothing, and a delete takes back the stored one.
        window->grid()->setCursorRow(1);
        box(window.get(), "编辑框6")->setText("99");
        // The price of this record is 12.5, so the typed 99 gives 1237.5. That is a figure of the
        // form alone.
        QCOMPARE(box(window.get(), "编辑框7")->text(), QString("1237.5"));
        QCOMPARE(kind.stored(kind.books.codePrefix + "261221002", {goodsDocument::quantity}).value(goodsDocument::quantity),
                 QString("2"));
        world.messages->answers = {true};
        press(window.get(), "超级按钮3");
        // The stored 2 pieces and 16 go back, not the 99 typed into the box.
        QCOMPARE(stockOf("SPMC002"), kind.stockAfter(4, -2));
        QCOMPARE(payableOf("GHS002"), kind.payableAfter("-16"));

        // "否" after an add keeps the saved document in the form; deleting another row takes
        // back that row's own values.
        kind.store(kind.books.codePrefix + "261221009", day(2026, 12, 21), 1, "12.5");
        enterDocument(world, window.get(), 1, 1, "5");
        world.messages->answers = {false};
        press(window.get(), "超级按钮6");
        chooseItem(window.get(), "组合框1", "显示全部");
        // The form still holds the 5 pieces just saved, while the cursor goes to the record with 1
        // piece.
        window->grid()->setCursorRow(1);
        world.messages->answers = {true};
        press(window.get(), "超级按钮3");
        QCOMPARE(gridColumn(window->grid(), 6), QStringList({"5"}));
        // The first delete took back 3 pieces of these goods and this one 1, together 4.
        QCOMPARE(stockOf("SPMC001"), kind.stockAfter(10, -4));
        // The second delete took back 2 pieces and the new document posted 5, so 3 remain,
        // untouched by the last delete.
        QCOMPARE(stockOf("SPMC002"), kind.stockAfter(4, 3));
    }

    // "修改" rewrites the selected row's record, also when the form was showing another.
    void modifyActsOnTheSelectedRow()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        shop::open();
        kind.store(kind.books.codePrefix + "261221001", day(2026, 12, 21), 3, "37.5");
        const auto window = kind.open();
        window->grid()->setCursorRow(1);
        press(window.get(), "超级按钮1");  // rebuilds today's list, with no row selected
        // Selected while adding, so the form stays empty and does not match the row when "取消" is
        // pressed.
        window->grid()->setCursorRow(1);
        press(window.get(), "超级按钮7");
        press(window.get(), "超级按钮2");
        // "修改" has to load the record under the cursor itself; the boxes were empty or out of date
        // until then.
        QCOMPARE(box(window.get(), "编辑框1")->text(), kind.books.codePrefix + "261221001");
        QCOMPARE(box(window.get(), "编辑框6")->text(), QString("3"));
        box(window.get(), "编辑框6")->setText("4");
        press(window.get(), "超级按钮6");
        // The record is rewritten in place. Stock and payable move only by the one extra piece and
        // its 12.5.
        QCOMPARE(storedCount(kind.books.table), 1);
        QCOMPARE(stockOf("SPMC001"), kind.stockAfter(10, 1));
        QCOMPARE(payableOf("GHS001"), kind.payableAfter("12.5"));
    }

    void refusalsStoreNothingAndKeepForm_data()
    {
        // The rows are texts and not numbers, so that an empty one can mean that the picker is
        // never opened.
        QTest::addColumn<QString>("goods");     // the picker row, "" for none
        QTest::addColumn<QString>("supplier");  // likewise
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");     // written over the picked price, "-" to keep it
        QTest::addColumn<QString>("message");   // %1: the quantity's name, %2 the price's, %3 the amount's
        QTest::newRow("no goods") << "" << "0" << "3" << "-" << "请选择商品名称";
        QTest::newRow("no supplier") << "0" << "" << "3" << "-" << "请选择供货商";
        QTest::newRow("no quantity") << "0" << "0" << "" << "-" << "请输入数量";
        QTest::newRow("negative price") << "0" << "0" << "3" << "-2" << "%2不能为负数";
        QTest::newRow("price in words") << "0" << "0" << "3" << "十二" << "%2必须是数字";
        QTest::newRow("quantity with a point") << "0" << "0" << "2.5" << "-" << "%1必须是数字";
        // The number is 2 to the power of 31, one more than a signed 32-bit quantity can hold.
        QTest::newRow("quantity beyond 32 bits") << "0" << "0" << "2147483648" << "-" << "%1超出范围";
        // Each figure is acceptable alone; 2 × 500000000000000 reaches the limit exactly, and
        // reaching it is already refused.
        QTest::newRow("price × quantity reaching 1e15") << "0" << "0" << "2" << "500000000000000" << "%3超出范围";
    }
    void refusalsStoreNothingAndKeepForm()
    {
        const GoodsDocuments& kind = documents();
        QFETCH(QString, goods);
        QFETCH(QString, supplier);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, message);
        TestWorld world;
        shop::open();
        const auto window = kind.open();
        press(window.get(), "超级按钮1");
        if (!goods.isEmpty()) {
            world.modal->handler = choosingRow(goods.toInt());
            press(window.get(), "超级按钮8");
        }
        if (!supplier.isEmpty()) {
            world.modal->handler = choosingRow(supplier.toInt());
            press(window.get(), "超级按钮9");
        }
        // Written after the goods are picked, because picking fills in the price and would replace
        // it.
        if (price != "-")
            box(window.get(), "编辑框5")->setText(price);
        box(window.get(), "编辑框6")->setText(quantity);
        const QStringList form = formBoxes(window.get());
        // A picture of the whole store, taken after the form is filled, so that a refused save can
        // be shown to change no table at all.
        const auto before = everything();
        press(window.get(), "超级按钮6");
        // The placeholders take the names each window uses, and exactly one message may appear
        // even where several boxes are wrong.
        QCOMPARE(world.messages->texts(),
                 QStringList({message.replace("%1", kind.quantityName)
                                  .replace("%2", kind.priceName)
                                  .replace("%3", kind.books.amount)}));
        QCOMPARE(everything(), before);
        QCOMPARE(formBoxes(window.get()), form);
        QVERIFY(window->inEditMode());
    }

    // The books refuse a stock beyond 32 bits, and a write the store refuses fails the whole save.
    void refusedPostingsStoreNothing_data()
    {
        // An empty text stands for the limit in the direction the document moves; the other rows
        // use the ordinary 10.
        QTest::addColumn<QString>("stock");  // of SPMC001
        QTest::addColumn<QString>("refusedTable");
        QTest::addColumn<QString>("message");
        QTest::newRow("stock out of range") << "" << "" << "库存数量超出范围";
        // The document itself can still be inserted, but the update of the supplier fails. The
        // save must then undo the insert as well.
        QTest::newRow("payable write refused") << "10" << suppliers::table << "保存失败";
        QTest::newRow("stock write refused") << "10" << stock::table << "保存失败";
    }
    void refusedPostingsStoreNothing()
    {
        const GoodsDocuments& kind = documents();
        QFETCH(QString, stock);
        QFETCH(QString, refusedTable);
        QFETCH(QString, message);
        TestWorld world;
        shop::open();
        // A purchase starts at 2147483647 and adds 1, a return at -2147483648 and takes 1 off, so
        // both leave the 32-bit range.
        changeRecord(stock::table, equalsCondition(stock::goodsCode, "SPMC001"),
                     {{stock::quantity, stock.isEmpty() ? (kind.books.stock > 0 ? "2147483647" : "-2147483648") : stock}});
        const auto window = kind.open();
        enterDocument(world, window.get(), 0, 0, "1");
        if (!refusedTable.isEmpty())
            refuseWrites(refusedTable, "UPDATE");
        // Taken after the refusal is set up and right before the save, so that any difference
        // comes from the save.
        const auto before = everything();
        press(window.get(), "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({message}));
        QCOMPARE(everything(), before);
        QVERIFY(window->inEditMode());
        // The code stays in the form, so the user can try again with the same document.
        QCOMPARE(box(window.get(), "编辑框1")->text(), todaysCode(kind, "001"));

        // A modify that fails keeps modify mode.
        if (refusedTable.isEmpty())
            return;
        // Adding a row to the document table still works, since only updates of the one refused
        // table fail.
        kind.store(kind.books.codePrefix + "261221005", day(2026, 12, 21), 1, "12.5");
        press(window.get(), "超级按钮7");
        chooseItem(window.get(), "组合框1", "显示全部");
        window->grid()->setCursorRow(1);
        press(window.get(), "超级按钮2");
        // Going from 1 to 2 pieces has to move both stock and payable, so the save meets whichever
        // table refuses.
        box(window.get(), "编辑框6")->setText("2");
        world.messages->clear();
        press(window.get(), "超级按钮6");
        QCOMPARE(world.messages->texts(), QStringList({"保存失败"}));
        // The flag has to survive the failure. Without it, the next save would add a second
        // document instead of changing this one.
        QCOMPARE(window->modeFlag(), QString("修改"));
        QCOMPARE(kind.stored(kind.books.codePrefix + "261221005", {goodsDocument::quantity}).value(goodsDocument::quantity),
                 QString("1"));
    }

    void modesShowTheirButtons()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        kind.store(kind.books.codePrefix + "261221001", day(2026, 12, 21), 3, "37.5");
        const auto window = kind.open();
        auto* add = ui::child<QToolButton>(window.get(), "超级按钮1");
        auto* modes = ui::child<QComboBox>(window.get(), "组合框1");
        QCOMPARE(shownButtons(window.get()), browseButtons);
        // The two picker buttons are hidden while browsing, and the search modes can be used.
        QVERIFY(!shown(window.get(), "超级按钮8") && !shown(window.get(), "超级按钮9") && modes->isEnabled());

        press(window.get(), "超级按钮1");
        QCOMPARE(shownButtons(window.get()), QStringList({"保存", "取消"}));
        QVERIFY(shown(window.get(), "超级按钮8") && shown(window.get(), "超级按钮9") && !modes->isEnabled());
        press(window.get(), "超级按钮7");

        // No row is selected yet, so "修改" only gives a message and the window stays in browse
        // mode.
        press(window.get(), "超级按钮2");
        QCOMPARE(world.messages->last(), QString("请选择数据"));
        window->grid()->setCursorRow(1);
        press(window.get(), "超级按钮2");
        // "增加" lies under "保存", disabled: the keyboard cannot reach it either.
        QCOMPARE(shownButtons(window.get()), QStringList({"增加", "保存", "取消"}));
        QVERIFY(!add->isEnabled());
        // Goods and supplier cannot be picked again in a modify, unlike when adding.
        QVERIFY(!shown(window.get(), "超级按钮8") && !shown(window.get(), "超级按钮9"));
        // The one point in which the two windows differ here: the purchase window keeps its search
        // modes usable during a modify, the return window does not.
        QCOMPARE(modes->isEnabled(), kind.className == windowName::purchase);
        QCOMPARE(window->modeFlag(), QString("修改"));
        press(window.get(), "超级按钮7");
        QCOMPARE(window->modeFlag(), QString());
        QVERIFY(add->isEnabled());
    }

    // The flag goes with the window: one closed while modifying leaves nothing to the next.
    void aWindowClosedWhileModifyingLeavesNoFlag()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        shop::open();
        kind.store(kind.books.codePrefix + "261221001", day(2026, 12, 21), 3, "37.5");
        {
            const auto window = kind.open();
            window->grid()->setCursorRow(1);
            press(window.get(), "超级按钮2");
            // Closed without saving or cancelling, and destroyed at the end of the block, before
            // the next window is made.
            window->close();
        }
        const auto window = kind.open();
        window->grid()->setCursorRow(1);
        enterDocument(world, window.get(), 1, 1, "2");
        press(window.get(), "超级按钮6");
        // Two records prove that the new window added one. With a modify flag left over, the save
        // would have rewritten the selected 001 instead.
        QCOMPARE(storedCount(kind.books.table), 2);
        QCOMPARE(kind.stored(kind.books.codePrefix + "261221001", {goodsDocument::quantity}).value(goodsDocument::quantity),
                 QString("3"));
        QCOMPARE(kind.stored(kind.books.codePrefix + "261221002", {goodsDocument::quantity}).value(goodsDocument::quantity),
                 QString("2"));
    }

    void theNotePopupShowsTheWholeNote()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        const auto window = kind.open();
        window->resize(1280, 800);
        window->show();
        // The double click below is sent to a widget on the screen, so the window has to be
        // exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* note = ui::child<QPlainTextEdit>(window.get(), kind.noteBox);
        note->setPlainText("第一行\n第二行很长很长");
        QString popupText;
        // Stands in for the user: it reads the text while the popup is open, and what it returns
        // is the result of the dialog.
        world.modal->handler = [&](QDialog* dialog) {
            popupText = dialog->findChild<QPlainTextEdit*>()->toPlainText();
            return int(QDialog::Accepted);
        };
        // The text area receives its mouse events on the viewport, so a click sent to the edit
        // itself would not do.
        QTest::mouseDClick(note->viewport(), Qt::LeftButton);
        QCOMPARE(world.modal->opened, QStringList({"NotePopup"}));
        QCOMPARE(popupText, QString("第一行\n第二行很长很长"));
    }

    void layoutAt1280AndPrint()
    {
        const GoodsDocuments& kind = documents();
        TestWorld world;
        kind.store(kind.books.codePrefix + "261221001", day(2026, 12, 21), 3, "37.5");
        const auto window = kind.open();
        window->resize(1280, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The figures are pixels and hold for a window 1280 wide; another size above needs other
        // numbers here.
        QCOMPARE(window->statusParts()->partWidth(0), 426);
        QCOMPARE(window->statusParts()->partWidth(1), 256);
        QCOMPARE(window->statusParts()->partWidth(2), 256);
        QCOMPARE(window->statusParts()->partWidth(3), 365);
        QCOMPARE(window->grid()->width(), 1238);
        QList<int> widths;
        for (int column = 0; column < 9; ++column)
            widths << window->grid()->columnWidth(column);
        // The nine columns together take 1231 of the grid's 1238 pixels.
        QCOMPARE(widths, QList<int>({82, 137, 176, 137, 82, 137, 137, 137, 206}));
        const QRect form = ui::child<QWidget>(window.get(), "分组框1")->geometry();
        // The other two groups are placed from the width of the first. This one starts 12 beyond
        // it and ends at 268, and the next starts at 272, which leaves a gap of 4.
        QCOMPARE(ui::child<QWidget>(window.get(), "分组框3")->geometry(), QRect(form.width() + 12, form.top(), 256, 120));
        QCOMPARE(ui::child<QWidget>(window.get(), "分组框4")->geometry(), QRect(form.width() + 272, form.top(), 162, 120));

        // Printing gives a PDF at the test's own path. Its text is searched for two captions, the
        // code and the amount, so the check does not depend on the page layout.
        press(window.get(), "超级按钮4");
        const QString text = pdfText(world.pdfPath());
        QVERIFY2(text.contains("供货商名称") && text.contains(kind.books.price) && text.contains(kind.books.codePrefix + "261221001")
                     && text.contains("37.5"),
                 qPrintable(text));
    }
};

QTEST_MAIN(SupplierGoodsWindowsTest)
#include "test_supplier_goods_windows.moc"
