/*
 * Drives the shared record-list window through a small member of its own, from listing and
 * searching to adding, modifying, deleting, printing and closing. SampleWindow supplies a
 * description of its table, list and search modes plus the hooks that check, write and show a
 * record; the base class runs the buttons and calls those hooks. Each test creates a TestWorld
 * first, stores its suppliers and then opens the window, because the list is read at opening. The
 * world also records the messages, gives the prepared answers to questions and takes the printed
 * page, so outcomes are read from there, from the grid and from the store.
 */
#include "TestSupport.h"
#include "forms/RecordListWindow.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Grid.h"
#include "platform/StatusParts.h"
#include "platform/WindowRegistry.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace records;
using namespace ui;
namespace suppliers = tables::suppliers;

namespace {

// A small member over the supplier table: a code box and a name box, with a search group.
class SampleWindow : public RecordListWindow {
public:
    // Static because the constructor calls it for the base class's argument, before any part of
    // this object exists.
    static Member sample()
    {
        Member m;
        m.className = "SampleWindow";
        m.title = "样例资料";
        m.table = suppliers::table;
        m.keyField = suppliers::code;
        // Captions and list fields pair up by position: column 2 shows the supplier name under
        // "名称", and the tests read cells by these numbers.
        m.captions = {"编码", "日期", "名称"};
        m.listFields = {suppliers::code, suppliers::date, suppliers::supplierName};
        m.codePrefix = "GHS";
        m.existsMessage = "此样例已存在";
        m.continueQuestion = "继续吗";
        // The delete question quotes the listed columns of the selected row and closes with
        // questionEnd: for the row of "乙", column 2 gives "你确定要删除‘乙’吗".
        m.questionColumns = {2};
        m.questionEnd = "’吗";
        // The position in this list is the mode's index, which chooseMode() passes on: 0 shows
        // all, 1 searches by code, 2 by name.
        m.search = SearchGroup::Description{"查找", "筛选条件：", "筛选内容：", "模式框", "模式列表", "筛选框",
                                            {{"显示全部", SearchGroup::Kind::ShowAll, {}},
                                             {"编码查找", SearchGroup::Kind::Typed, suppliers::code},
                                             {"名称查找", SearchGroup::Kind::Typed, suppliers::supplierName}}};
        return m;
    }

    // The boxes are built and registered with the form before initRecordList(), which comes last.
    // Called from this constructor's body rather than the base's, it runs when the overrides below
    // are already in force.
    SampleWindow() : RecordListWindow(sample(), new RecordForm({{}, "编辑框9"}))
    {
        auto* fields = new QFormLayout(form());
        fields->addRow("日期：", form()->dateShownBox());
        code = named(new QLineEdit, "编辑框1", "编号：");
        // The code is proposed by the window and not typed: after GHS001 an add shows GHS002.
        setBoxReadOnly(code, true);
        name = named(new QLineEdit, "编辑框2", "名称：");
        fields->addRow("编号：", code);
        fields->addRow("名称：", name);
        form()->setCodeBox(code);
        form()->addEntryBox(name);
        form()->setFirstEntryBox(name);
        initRecordList();
    }

    // Returning false stops the save and leaves the form in edit mode with its input, so the
    // reason has to be told to the user here.
    bool checkForm() override
    {
        if (name->text().isEmpty()) {
            services::inform(this, "请输入名称");
            return false;
        }
        return true;
    }
    void writeRecord(StoreTable& record, bool adding) override
    {
        // The key is written for a new record only; a modify leaves the stored code as it is.
        if (adding)
            record.writeText(suppliers::code, code->text());
        record.writeDateTime(suppliers::date, form()->date());
        record.writeText(suppliers::supplierName, name->text());
        // Stores the operator named in status part 1. For a selected record the name comes back in
        // part 3 behind "原始", as in "原始老王".
        record.writeText(suppliers::operatorName, statusParts()->partText(1));
    }
    void showRecord(const StoreTable& record) override
    {
        code->setText(record.readText(suppliers::code));
        name->setText(record.readText(suppliers::supplierName));
    }

    // Both boxes are set in the constructor and belong to the form once the layout has taken them
    // in, so nothing here deletes them.
    QLineEdit* code;
    QLineEdit* name;
};

void addSupplier(const QString& code, const QString& name)
{
    addRecord(suppliers::table,
              {{suppliers::code, code}, {suppliers::supplierName, name}, {suppliers::operatorName, "老王"}});
}

// Reads from the store, not from the grid, and yields an empty string when no record has the code;
// the delete test relies on that.
QString storedName(const QString& code)
{
    return storedRecord(suppliers::table, equalsCondition(suppliers::code, code), {suppliers::supplierName})
        .value(suppliers::supplierName);
}

// Emits the signal itself, because QComboBox sends activated() on a user's choice and not when
// code sets the index. The combo box's own current index stays as it was.
void chooseMode(SampleWindow& window, int index)
{
    emit window.findChild<QComboBox*>("模式列表")->activated(index);
}

} // namespace

class RecordListWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsInStoredOrderAndSearchesKeepIt()
    {
        TestWorld world;
        addSupplier("GHS001", "甲");
        addSupplier("GHS002", "乙");
        addSupplier("GHS003", "甲乙");
        SampleWindow window;
        QCOMPARE(window.windowTitle(), QString("样例资料"));
        QCOMPARE(window.grid()->cellText(0, 2), QString("名称"));
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS001", "GHS002", "GHS003"}));
        // -1 means that no row is selected, not even the heading.
        QCOMPARE(window.grid()->cursorRow(), -1);

        chooseMode(window, 2);
        QCOMPARE(window.modeBox()->text(), QString("名称查找"));
        QVERIFY(!window.filterBox()->isReadOnly());
        QCOMPARE(gridColumn(window.grid(), 0).size(), 3);  // nothing typed yet
        // The search matches a part of the name: "甲" finds "甲" and "甲乙", in stored order.
        window.filterBox()->setText("甲");
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS001", "GHS003"}));
        window.filterBox()->clear();  // an empty filter leaves the list standing
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS001", "GHS003"}));

        // Emptying the filter did not bring the full list back; the show-all mode does, and it
        // locks the filter box as well.
        chooseMode(window, 0);
        QVERIFY(window.filterBox()->isReadOnly());
        QCOMPARE(window.filterBox()->palette().color(QPalette::Base), QColor(0xC0C0C0));
        QCOMPARE(gridColumn(window.grid(), 0).size(), 3);
    }

    void searchComparesCharactersNotBytes()
    {
        TestWorld world;
        // In GBK, "第" is D7 B5 and "单" is B5 A5: a byte search for "单" would match "第三".
        addSupplier("GHS001", "第三");
        addSupplier("GHS002", "单位");
        SampleWindow window;
        chooseMode(window, 2);
        window.filterBox()->setText("单");
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS002"}));
    }

    void addSavesAndRebuildsWithoutSelection()
    {
        TestWorld world;
        addSupplier("GHS001", "甲");
        SampleWindow window;
        window.grid()->setCursorRow(1);
        QCOMPARE(window.statusParts()->partText(3), QString("原始老王"));
        press(&window, "超级按钮1");
        QVERIFY(window.inEditMode());
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // every button here, as the window is never shown.
        QVERIFY(window.findChild<QToolButton*>("超级按钮1")->isHidden());
        QVERIFY(window.findChild<QToolButton*>("超级按钮5")->isHidden());
        QCOMPARE(window.code->text(), QString("GHS002"));
        QCOMPARE(window.findChild<QLabel*>("标签10")->text(), QString("2"));
        QCOMPARE(window.statusParts()->partText(3), QString());

        press(&window, "超级按钮6");  // empty name
        QCOMPARE(world.messages->texts(), QStringList({"请输入名称"}));
        QVERIFY(window.inEditMode());

        window.name->setText("乙");
        // Answers no to the question whether to continue adding, so the window goes back to
        // browsing after the save.
        world.messages->answers = {false};
        // The spies start right before the save, so they count the rebuild it causes and not the
        // filling at opening.
        QSignalSpy resets(window.grid()->model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserts(window.grid()->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(window.grid()->model(), &QAbstractItemModel::rowsRemoved);
        press(&window, "超级按钮6");
        QCOMPARE(resets.count(), 1);  // the whole list in one reset, never row by row
        QCOMPARE(inserts.count() + removals.count(), 0);
        QCOMPARE(world.messages->last(), QString("继续吗"));
        QVERIFY(!window.inEditMode());
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS001", "GHS002"}));
        QCOMPARE(window.grid()->cursorRow(), -1);
        QCOMPARE(storedName("GHS002"), QString("乙"));
    }

    void clickedRowDuringAddIsNotDuplicated()
    {
        TestWorld world;
        addSupplier("GHS001", "甲");
        SampleWindow window;
        press(&window, "超级按钮1");
        window.name->setText("乙");
        QCOMPARE(window.code->text(), QString("GHS002"));
        // The default member acts on row selection only in browse and modify mode.
        window.grid()->setCursorRow(1);
        // Had the click loaded the row, the code would now be GHS001 and the new record would
        // carry a code already in use.
        QCOMPARE(window.code->text(), QString("GHS002"));
    }

    void modifyRewritesTheRowSelectedAtSaveTime()
    {
        TestWorld world;
        addSupplier("GHS001", "甲");
        addSupplier("GHS002", "乙");
        SampleWindow window;
        press(&window, "超级按钮2");
        QCOMPARE(world.messages->last(), QString("请选择数据"));
        QVERIFY(!window.inEditMode());

        window.grid()->setCursorRow(1);
        press(&window, "超级按钮2");
        QCOMPARE(window.modeFlag(), QString("修改"));
        // Selecting another row during a modify loads that record and makes it the target. The new
        // name is typed after this step, since the selection refills the boxes.
        window.grid()->setCursorRow(2);
        QCOMPARE(window.name->text(), QString("乙"));
        window.name->setText("乙改");
        press(&window, "超级按钮6");
        QCOMPARE(storedName("GHS001"), QString("甲"));
        QCOMPARE(storedName("GHS002"), QString("乙改"));
        QVERIFY(!window.inEditMode());
        QCOMPARE(window.modeFlag(), QString());
        QCOMPARE(window.grid()->cellText(2, 2), QString("乙改"));
        QCOMPARE(window.grid()->cursorRow(), -1);
    }

    void deleteAsksAndRemovesTheSelectedRecord()
    {
        TestWorld world;
        addSupplier("GHS001", "甲");
        addSupplier("GHS002", "乙");
        SampleWindow window;
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->last(), QString("请选择数据"));

        window.grid()->setCursorRow(2);
        // The refused question keeps both the record and the selection: the second press below
        // deletes the same row without selecting it again.
        world.messages->answers = {false};
        press(&window, "超级按钮3");
        QCOMPARE(world.messages->last(), QString("你确定要删除‘乙’吗"));
        QCOMPARE(gridColumn(window.grid(), 0).size(), 2);

        world.messages->answers = {true};
        press(&window, "超级按钮3");
        QCOMPARE(gridColumn(window.grid(), 0), QStringList({"GHS001"}));
        QCOMPARE(storedName("GHS002"), QString());
        QCOMPARE(window.code->text(), QString());
        QCOMPARE(window.grid()->cellText(0, 0), QString("编码"));
    }

    // The page holds the grid as it stands after a search, and nothing else: no heading, no
    // page number.
    void printsTheGridAsShown()
    {
        TestWorld world;
        addSupplier("GHS001", "甲");
        addSupplier("GHS002", "乙");
        addSupplier("GHS003", "甲乙");
        SampleWindow window;
        // The search leaves GHS001 and GHS003, so a page printed from the table instead of the
        // grid would show GHS002 and fail.
        chooseMode(window, 2);
        window.filterBox()->setText("甲");
        press(&window, "超级按钮4");
        QCOMPARE(world.printer->jobs, 1);
        QStringList shown;
        for (int column = 0; column < window.grid()->columnCount(); ++column)
            shown << window.grid()->cellText(0, column);
        for (int row = 1; row < window.grid()->rowCount(); ++row)
            shown << window.grid()->rowCells(row);
        // Both sides are split at blanks and compared word by word, so the spacing and line breaks
        // of the page do not matter, but the order of the cells does.
        const QRegularExpression blanks("\\s+");
        QCOMPARE(pdfText(world.pdfPath()).split(blanks, Qt::SkipEmptyParts),
                 shown.join(' ').split(blanks, Qt::SkipEmptyParts));
        QVERIFY(world.messages->shown.isEmpty());
    }

    void withoutAPrinterPrintingSaysSo()
    {
        TestWorld world;
        // The missing printer must be reported by a message, and no page file may be left behind.
        world.printer->present = false;
        SampleWindow window;
        press(&window, "超级按钮4");
        QCOMPARE(world.messages->texts(), QStringList({"没有可用的打印机"}));
        QVERIFY(!QFile::exists(world.pdfPath()));
    }

    void returnLeavesTheRegistry()
    {
        TestWorld world;
        // Created on the heap because the return button closes the window and leaves its deletion
        // to Qt; a window on the stack would be destroyed twice.
        auto* window = new SampleWindow;
        QVERIFY(windowRegistry::isLoaded("SampleWindow"));
        press(window, "超级按钮5");
        QVERIFY(!windowRegistry::isLoaded("SampleWindow"));
        // No event loop runs here, so the pending deletion is carried out by hand while the world
        // still exists. The registry entry was already gone before it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(RecordListWindowTest)
#include "test_record_list_window.moc"
