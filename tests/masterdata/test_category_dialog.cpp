/*
 * Tests the goods and customer category dialogs from two sides: which loaded window receives the
 * chosen category, and how the tree gets to its file and back. load registers StandIn windows, the
 * dialog finds them or is given one as its opener, and their fields record what it did to them.
 * For the file, a test changes the tree in one dialog and reads it with treeLines in another, so
 * only what was written counts. Windows are loaded before the dialog is built, because the tests
 * expect its buttons to be enabled or disabled from the start.
 */
#include "FileFixtures.h"
#include "TestSupport.h"
#include "forms/CategoryTargets.h"
#include "masterdata/CategoryDialog.h"
#include "platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace ui;

namespace {

// A loaded window as the dialogs see it, registered under an opener's name.
class StandIn : public QWidget, public CategoryListTarget, public CategoryBoxTarget {
public:
    // Registers its own address, so the object has to stay where it was created; load therefore
    // keeps each one behind a unique_ptr.
    StandIn(const QString& name, QString mode, bool editing) : mode(std::move(mode)), editing(editing)
    {
        setObjectName(name);
        windowRegistry::add(this, name);
    }
    QString searchModeText() const override { return mode; }
    QString categoryFilterText() const override { return filter; }
    void setCategoryFilterText(const QString& category) override { filter = category; }
    // Notes the filter at the moment of the call, so an entry 饮料 proves that the filter was set
    // before the list was loaded.
    void loadListByCategory() override { loadedFor.append(filter); }
    // When true, a window that is served gets the category in its box and not in its filter.
    bool categoryBoxInUse() const override { return editing; }
    void setCategoryBoxText(const QString& category) override { box = category; }

    QString mode, filter, box;
    bool editing;
    QStringList loadedFor;
};

// "Name", "Name:mode" or "Name:edit".
std::vector<std::unique_ptr<StandIn>> load(const QStringList& windows)
{
    std::vector<std::unique_ptr<StandIn>> loaded;
    for (const QString& entry : windows) {
        const QString name = entry.section(':', 0, 0);
        // The rest after the first colon. With no colon, or nothing behind it, the mode is empty,
        // so "GoodsWindow" and "GoodsWindow:" load alike.
        const QString mode = entry.section(':', 1);
        // "edit" is not a search mode: it turns editing on and leaves the mode empty.
        loaded.push_back(std::make_unique<StandIn>(name, mode == "edit" ? QString() : mode, mode == "edit"));
    }
    return loaded;
}

// Goes round the dialog's buttons, so the item is in the tree but not yet in the file. The parent
// item owns it.
QTreeWidgetItem* addUnder(QTreeWidgetItem* parent, const QString& text)
{
    return new QTreeWidgetItem(parent, {text});
}

// Gives one text per item, parents before their children: a dash for each level, the text, and a
// plus when expanded. "--两" would be a collapsed item two levels below the top.
QStringList treeLines(const QTreeWidget* tree)
{
    QStringList lines;
    // The iterator accepts only a non-const tree, hence the cast. It visits the items under
    // collapsed ones too.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        lines << QString(depth, '-') + (*it)->text(0) + ((*it)->isExpanded() ? "+" : "");
    }
    return lines;
}

} // namespace

class CategoryDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Rows without an opener test the dialog's own order; of the others, most name the window they
    // expect to be served. Writing, reloading and closing have a column each because they do not
    // go together: "stock in another search" closes without writing, "purchases elsewhere" writes
    // without closing.
    void servesItsOpenerOrTheFirstLoaded_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("opener");    // the loaded window it is opened from; none: ""
        QTest::addColumn<QString>("served");    // the window that receives the category
        QTest::addColumn<QString>("writes");    // "box", "filter" or "none"
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<bool>("closes");

        QTest::newRow("stock in category search") << false << QStringList{"StockWindow:类别查找", "GoodsWindow"} << ""
                                                  << "StockWindow" << "filter" << true << true;
        // The stock window still counts as the one served, so the goods window behind it gets
        // nothing either.
        QTest::newRow("stock in another search") << false << QStringList{"StockWindow:编码查找", "GoodsWindow"} << ""
                                                 << "StockWindow" << "none" << false << true;
        // While goods are edited the category goes into the form's box, so there is no list to
        // reload.
        QTest::newRow("goods editing") << false << QStringList{"GoodsWindow:edit", "GoodsPicker"} << ""
                                       << "GoodsWindow" << "box" << false << true;
        QTest::newRow("goods browsing") << false << QStringList{"GoodsWindow:类别查找", "GoodsPicker"} << ""
                                        << "GoodsWindow" << "filter" << true << true;
        QTest::newRow("goods picker") << false << QStringList{"GoodsPicker", "SalesWindow:商品类别查找"} << ""
                                      << "GoodsPicker" << "filter" << true << true;
        QTest::newRow("customer returns in search") << false << QStringList{"CustomerReturnWindow:类别查找"} << ""
                                                    << "CustomerReturnWindow" << "filter" << true << true;
        QTest::newRow("customer returns elsewhere") << false << QStringList{"CustomerReturnWindow:日期查找"} << ""
                                                    << "CustomerReturnWindow" << "filter" << false << false;
        QTest::newRow("supplier returns") << false << QStringList{"SupplierReturnWindow:类别查找", "PurchaseWindow"}
                                          << "" << "SupplierReturnWindow" << "filter" << true << true;
        QTest::newRow("purchases elsewhere") << false << QStringList{"PurchaseWindow:", "SalesWindow:商品类别查找"}
                                             << "" << "PurchaseWindow" << "filter" << false << false;
        QTest::newRow("sales in search") << false << QStringList{"SalesWindow:商品类别查找"} << "SalesWindow"
                                         << "SalesWindow" << "filter" << true << true;
        // The counter reloads and closes for 商品类别查找. The shorter text, which suits other windows,
        // only sets its filter and leaves the dialog open.
        QTest::newRow("sales with the other text") << false << QStringList{"SalesWindow:类别查找"} << ""
                                                   << "SalesWindow" << "filter" << false << false;
        // The goods dialog serves neither of these windows, not even as its opener, so the choice
        // goes nowhere and the dialog stays open.
        QTest::newRow("no goods opener") << false << QStringList{"CustomerWindow", "CustomerPicker"} << "CustomerWindow"
                                         << "" << "none" << false << false;
        // The picker is loaded first and the window is still the one served: the order is the
        // dialog's own, not that of loading.
        QTest::newRow("customer window before picker")
            << true << QStringList{"CustomerPicker", "CustomerWindow:edit"} << "" << "CustomerWindow" << "box" << false
            << true;
        QTest::newRow("customer picker") << true << QStringList{"CustomerPicker"} << "CustomerPicker"
                                         << "CustomerPicker" << "filter" << true << true;
        QTest::newRow("no customer opener") << true << QStringList{"GoodsWindow:edit"} << "" << "" << "none" << false
                                            << false;
        // Opened from a window that is loaded beside an earlier one of the order: the opener.
        QTest::newRow("opened from the counter beside purchases")
            << false << QStringList{"PurchaseWindow:类别查找", "SalesWindow:商品类别查找"} << "SalesWindow"
            << "SalesWindow" << "filter" << true << true;
        QTest::newRow("opened from purchases beside the counter")
            << false << QStringList{"PurchaseWindow:类别查找", "SalesWindow:商品类别查找"} << "PurchaseWindow"
            << "PurchaseWindow" << "filter" << true << true;
        QTest::newRow("opened from the goods picker over the goods window")
            << false << QStringList{"GoodsWindow:edit", "GoodsPicker"} << "GoodsPicker" << "GoodsPicker" << "filter"
            << true << true;
        QTest::newRow("opened from the customer picker over the customer window")
            << true << QStringList{"CustomerWindow:edit", "CustomerPicker"} << "CustomerPicker" << "CustomerPicker"
            << "filter" << true << true;
        // An opener that the dialog does not serve is passed over, and the choice falls to a
        // loaded window that it does serve.
        QTest::newRow("opened from a window it does not serve")
            << false << QStringList{"CustomerWindow", "StockWindow:类别查找"} << "CustomerWindow" << "StockWindow"
            << "filter" << true << true;
    }
    void servesItsOpenerOrTheFirstLoaded()
    {
        QFETCH(bool, customer);
        QFETCH(QStringList, loaded);
        QFETCH(QString, opener);
        QFETCH(QString, served);
        QFETCH(QString, writes);
        QFETCH(bool, reloads);
        QFETCH(bool, closes);
        TestWorld world;
        const auto windows = load(loaded);
        // Stays null when the opener is "", because no loaded window has an empty name.
        QWidget* from = nullptr;
        for (const auto& window : windows)
            if (window->objectName() == opener)
                from = window.get();
        // Declared after the windows, so it is destroyed before the one it was opened from.
        std::unique_ptr<CategoryDialog> dialog;
        if (customer)
            dialog = std::make_unique<CustomerCategoryDialog>(from);
        else
            dialog = std::make_unique<GoodsCategoryDialog>(from);
        QTreeWidgetItem* chosen = addUnder(dialog->tree()->topLevelItem(0), "饮料");
        dialog->tree()->setCurrentItem(chosen);
        // Connected before the press, because accepted is emitted while the button is handled.
        QSignalSpy accepted(dialog.get(), &QDialog::accepted);
        press(dialog.get(), "按钮1");

        // Checks every loaded window and not just the served one, so a category that also reached
        // another window fails the row.
        for (const auto& window : windows) {
            const bool isServed = window->objectName() == served;
            QCOMPARE(window->box, QString(isServed && writes == "box" ? "饮料" : ""));
            QCOMPARE(window->filter, QString(isServed && writes == "filter" ? "饮料" : ""));
            QCOMPARE(window->loadedFor, isServed && reloads ? QStringList{"饮料"} : QStringList{});
        }
        QCOMPARE(accepted.count(), closes ? 1 : 0);
        // The tree is written at every "选中".
        QVERIFY(QFile(customer ? categoryTree::customerCategoryTreeFile() : categoryTree::goodsCategoryTreeFile())
                    .exists());
    }

    // 按钮2 adds, 按钮3 deletes and 按钮1 chooses. Changing the goods tree takes a goods window that is
    // being edited, while a loaded customer window is enough for the customer tree. Choosing works
    // with no window at all.
    void editingFollowsTheEditingWindow()
    {
        TestWorld world;
        {
            GoodsCategoryDialog closed;
            QVERIFY(!closed.findChild<QPushButton*>("按钮2")->isEnabled());
            QVERIFY(!closed.findChild<QPushButton*>("按钮3")->isEnabled());
            QVERIFY(!closed.findChild<QLineEdit*>("编辑框1")->isEnabled());
            QVERIFY(closed.findChild<QPushButton*>("按钮1")->isEnabled());
        }
        {
            // Loaded but not editing. The block ends this window before the next one loads another
            // under the same name.
            const auto browsing = load({"GoodsWindow:"});
            GoodsCategoryDialog dialog;
            QVERIFY(!dialog.findChild<QPushButton*>("按钮2")->isEnabled());
        }
        {
            const auto editing = load({"GoodsWindow:edit"});
            GoodsCategoryDialog dialog;
            QVERIFY(dialog.findChild<QPushButton*>("按钮2")->isEnabled());
            // A goods window in editing does not open the customer tree for changes.
            CustomerCategoryDialog customers;
            QVERIFY(!customers.findChild<QPushButton*>("按钮2")->isEnabled());
        }
        const auto customerWindow = load({"CustomerWindow:"});  // in whatever mode
        CustomerCategoryDialog customers;
        QVERIFY(customers.findChild<QPushButton*>("按钮2")->isEnabled());
    }

    void addAndDeleteKeepTheFile()
    {
        TestWorld world;
        // Without an editing goods window the add and delete buttons used below would be disabled.
        const auto editing = load({"GoodsWindow:edit"});
        {
            GoodsCategoryDialog dialog;
            QTreeWidget* tree = dialog.tree();
            QCOMPARE(tree->topLevelItemCount(), 1);
            tree->setCurrentItem(tree->topLevelItem(0));
            press(&dialog, "按钮2");
            QCOMPARE(world.messages->texts(), QStringList{"请输入类别"});
            // A refused add writes nothing, so there is still no file.
            QVERIFY(!QFile::exists(categoryTree::goodsCategoryTreeFile()));

            auto* box = dialog.findChild<QLineEdit*>("编辑框1");
            box->setText("食品");
            press(&dialog, "按钮2");
            // A successful add empties the box, so the text is set again before each add below.
            QCOMPARE(box->text(), QString());
            QTreeWidgetItem* food = tree->topLevelItem(0)->child(0);
            // Selected once for three adds: adding does not move the selection, so all three texts
            // become children of 食品.
            tree->setCurrentItem(food);
            // Odd texts: quotes, backslashes, a line break, spaces around, a brace.
            for (const QString& text : {QString("零食 \"辣条\""), QString(" 带\\斜杠 "), QString("两\n行{")}) {
                box->setText(text);
                press(&dialog, "按钮2");
            }
            // Goes one level deeper, to the third below the top, to show that nesting survives the
            // file.
            tree->setCurrentItem(food->child(0));
            box->setText("更深");
            press(&dialog, "按钮2");

            // The top item holds all the others, so deleting it is refused with a message and the
            // tree stays.
            tree->setCurrentItem(tree->topLevelItem(0));
            press(&dialog, "按钮3");
            QCOMPARE(world.messages->last(), QString("顶级项目只能修改不能删除"));
            QCOMPARE(tree->topLevelItemCount(), 1);
        }
        // Written at once: the next dialog shows the tree as it was left.
        GoodsCategoryDialog reopened;
        // The first dialog was never closed with a button, so the adds themselves wrote this.
        // Items that received a child come back expanded, and spaces, quotes and the line break
        // come back unchanged.
        const QStringList expected = {"商品类别+", "-食品+", "--零食 \"辣条\"+", "---更深", "-- 带\\斜杠 ", "--两\n行{"};
        QCOMPARE(treeLines(reopened.tree()), expected);

        // The items belong to the new dialog, so 食品 has to be looked up again; the earlier pointer
        // went with the first tree.
        QTreeWidgetItem* food = reopened.tree()->topLevelItem(0)->child(0);
        reopened.tree()->setCurrentItem(food->child(0));
        press(&reopened, "按钮3");  // with the items under it
        GoodsCategoryDialog again;
        // The dialog that deleted is still open here, so the deletion itself wrote the file. 更深
        // went with its parent.
        QCOMPARE(treeLines(again.tree()), QStringList({"商品类别+", "-食品+", "-- 带\\斜杠 ", "--两\n行{"}));
    }

    void closingExpandsTheTopAndWrites()
    {
        TestWorld world;
        {
            GoodsCategoryDialog dialog;
            // Added without the buttons, so nothing has been written yet and only the closing can
            // bring 日用品 into the file.
            addUnder(dialog.tree()->topLevelItem(0), "日用品");
            QVERIFY(!dialog.tree()->topLevelItem(0)->isExpanded());
            // Closes without choosing a category. The top is expanded before the save, which is
            // why the reopened tree shows a plus.
            dialog.reject();
        }
        GoodsCategoryDialog reopened;
        QCOMPARE(treeLines(reopened.tree()), QStringList({"商品类别+", "-日用品"}));
        // Each dialog has a file of its own, and using the goods dialog does not create the
        // customer one.
        QVERIFY(!QFile::exists(categoryTree::customerCategoryTreeFile()));
    }

    void aDamagedFileIsKeptAside()
    {
        TestWorld world;
        const QString path = categoryTree::customerCategoryTreeFile();
        const QByteArray damaged("\x01\x02 not a tree {");
        // The second round finds the first copy already set aside, so it must take the name ending
        // in .damaged-2 and not overwrite it.
        for (int round = 0; round < 2; ++round) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
            // Flushes the bytes to disk before the dialog reads them.
            file.close();
            CustomerCategoryDialog dialog;
            QVERIFY(world.messages->last().contains("类别文件无法读取"));
            dialog.reject();  // writes a fresh tree
        }
        for (const QString& aside : {path + ".damaged", path + ".damaged-2"}) {
            QFile kept(aside);
            QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(aside));
            // Both copies must hold the damaged bytes exactly, so a user could still recover
            // something from them.
            QCOMPARE(kept.readAll(), damaged);
        }
        // The temporary dialog lives until the end of the full expression, so its tree is valid
        // during the read.
        QVERIFY(categoryTree::readTree(path, CustomerCategoryDialog().tree()) == categoryTree::ReadResult::Read);
    }

    void anythingButASmallRegularFileIsDamaged_data()
    {
        // Brings the "kind" column together with its rows; the row added below fills the same
        // column.
        addNoRegularFileRows();
        QTest::newRow("a tree larger than 16 MB") << "large";
    }
    void anythingButASmallRegularFileIsDamaged()
    {
        QFETCH(QString, kind);
        TestWorld world;
        const QString path = categoryTree::goodsCategoryTreeFile();
        if (kind == "large") {
            QByteArray tree(R"({"categories": [{"text": "大"}]})");
            // 16 << 20 is 16777216, so the padded file has 16777217 bytes, one more than 16 MB.
            // Spaces after the JSON keep it valid, so the size alone must get it refused.
            tree.append(QByteArray((16 << 20) + 1 - tree.size(), ' '));
            writeFile(path, tree);
        } else {
            QVERIFY(makeNoRegularFile(kind, path));
        }
        {
            GoodsCategoryDialog dialog;
            QVERIFY(world.messages->last().contains("类别文件无法读取"));
            // The dialog falls back to the bare top item; 大 from the large file is not shown.
            QCOMPARE(treeLines(dialog.tree()), QStringList{"商品类别"});
            dialog.reject();
        }
        // exists() follows a link and is false when its target is gone, so a link that was moved
        // aside has to be asked for separately.
        QVERIFY(QFileInfo(path + ".damaged").exists() || QFileInfo(path + ".damaged").isSymLink());
        GoodsCategoryDialog reopened;
        // Unlike the first dialog this one shows a plus: closing expanded the top and saved a
        // fresh tree at the old path.
        QCOMPARE(treeLines(reopened.tree()), QStringList{"商品类别+"});
    }

    void aSaveReplacesALinkAndLeavesWhatItNamed()
    {
        // Under mask 022 a plainly created file gets 0644, so the 0600 expected below has to come
        // from the save itself. The call returns the old mask, which is put back at the end; the
        // variable hides the function, hence the ::.
        const mode_t umask = ::umask(022);
        TestWorld world;
        const QString elsewhere = world.dataFolder() + "/别处/tree.txt";
        const QByteArray theirs(R"({"categories": [{"text": "商品类别", "items": [{"text": "食品"}]}]})");
        writeFile(elsewhere, theirs);
        const QString path = categoryTree::goodsCategoryTreeFile();
        // Creates the dialog's path as a link that points to the file elsewhere.
        QVERIFY(QFile::link(elsewhere, path));
        const auto editing = load({"GoodsWindow:edit"});
        {
            GoodsCategoryDialog dialog;
            // Reading follows the link, so the tree from the other file is shown.
            QCOMPARE(treeLines(dialog.tree()), QStringList({"商品类别", "-食品"}));
            dialog.tree()->setCurrentItem(dialog.tree()->topLevelItem(0));
            dialog.findChild<QLineEdit*>("编辑框1")->setText("饮料");
            press(&dialog, "按钮2");
        }
        // The save did not write through the link: the file elsewhere keeps its bytes, and the
        // path is now a regular file that only its owner can read or write.
        QCOMPARE(readFile(elsewhere), theirs);
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(modeOf(path), mode_t(0600));
        GoodsCategoryDialog reopened;
        // The new file holds what was read through the link, 食品, as well as the added 饮料.
        QCOMPARE(treeLines(reopened.tree()), QStringList({"商品类别+", "-食品", "-饮料"}));
        ::umask(umask);
    }
};

QTEST_MAIN(CategoryDialogTest)
#include "test_category_dialog.moc"
