#include "TestSupport.h"
#include "forms/PickerTargets.h"
#include "masterdata/CustomerPicker.h"
#include "masterdata/GoodsPicker.h"
#include "masterdata/SupplierPicker.h"
#include "platform/WindowRegistry.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest>
#include <memory>

using records::addRecord;
using namespace tables;

namespace {

// A document window as the pickers see it, registered under its class name: its goods boxes,
// and what it was given by the customer and supplier pickers.
class StandIn : public QWidget, public GoodsPickTarget, public CustomerPickTarget, public SupplierPickTarget {
public:
    // Registers itself at once, since the pickers find their targets by class name in the
    // registry. The object name repeats that name for loadedWindow.
    explicit StandIn(const QString& name, QString kind = {}) : priceKind(std::move(kind))
    {
        setObjectName(name);
        windowRegistry::add(this, name);
        // The order of the captions is the order of the boxes list, and goodsBoxes hands them out
        // by index, so the price box has to stay last, at index 4.
        for (const QString caption : {"商品名称：", "类别：", "规格型号：", "单位：", "单价："}) {
            auto* box = new QLineEdit(this);
            box->setObjectName(caption);
            // The caption is captured by value because the loop variable is gone by the time a box
            // changes. The goods code is read at the moment of the change, so the log shows
            // whether it was set before the boxes.
            connect(box, &QLineEdit::textChanged, this, [this, caption](const QString& text) {
                writes << caption + text + " / " + goodsCode;
            });
            boxes << box;
        }
    }
    ~StandIn() override { windowRegistry::remove(this); }

    QString goodsPriceKind() const override { return priceKind; }
    GoodsBoxes goodsBoxes() override { return {&goodsCode, boxes[0], boxes[1], boxes[2], boxes[3], boxes[4]}; }

    bool customerPickFiltersList() const override { return filters; }
    // A text returned from here is a refusal: the picker shows it and stays open. An empty return
    // means the customer was taken, and only then is the call logged.
    QString takePickedCustomer(const PickedCustomer& c) override
    {
        if (refusal.isEmpty())
            received << QStringList{"form", c.code, c.name, c.category, c.contact, c.receivable, c.noCredit ? "不可欠账" : "可以欠账"}.join(' ');
        return refusal;
    }
    void filterListByCustomer(const PickedCustomer& c) override { received << "filter " + c.identityText(); }

    bool supplierPickFiltersList() const override { return filters; }
    // Unlike its customer counterpart this returns nothing, so a window has no way to turn a
    // supplier down.
    void takePickedSupplier(const PickedSupplier& s) override
    {
        received << QStringList{"form", s.code, s.name, s.contact, s.payable}.join(' ');
    }
    void filterListBySupplier(const PickedSupplier& s) override { received << "filter " + s.name; }

    // Within this class the name hides the global priceKind, the one the goods picker test sets
    // before it loads the windows.
    QString priceKind;
    QString goodsCode;
    QList<QLineEdit*> boxes;
    QStringList writes;  // each change of a goods box: caption, text and the goods code then
    bool filters = false;
    // Empty means customers are accepted.
    QString refusal;
    QStringList received;
};

// "Name", "Name:price kind", "Name:filter" (the list filter case), "Name:refuse".
std::vector<std::unique_ptr<StandIn>> load(const QStringList& windows)
{
    std::vector<std::unique_ptr<StandIn>> loaded;
    for (const QString& entry : windows) {
        // Everything after the first colon is the option. "CustomerReturnWindow:" and a bare
        // "GoodsWindow" both give an empty one.
        const QString option = entry.section(':', 1);
        // The option is passed as price kind even when it reads "filter" or "refuse". Only the
        // goods picker asks for the price kind, and its tests use neither word.
        auto window = std::make_unique<StandIn>(entry.section(':', 0, 0), option);
        window->filters = option == "filter";
        if (option == "refuse")
            window->refusal = "此客户未结算不能选择其他客户";
        loaded.push_back(std::move(window));
    }
    // The caller owns the windows through this vector. They stay registered until it goes out of
    // scope.
    return loaded;
}

// Gives null for a name that is not loaded, the empty one included. The picker tests pass that
// null on as "opened from no window".
StandIn* loadedWindow(const std::vector<std::unique_ptr<StandIn>>& windows, const QString& name)
{
    for (const auto& window : windows)
        if (window->objectName() == name)
            return window.get();
    return nullptr;
}

// The three prices differ for each of the sample goods, so the price column shows which kind the
// picker chose.
void addGoods(const QString& code, const QString& name, const QString& category, const QString& purchase,
              const QString& retail, const QString& wholesale)
{
    addRecord(goods::table, {{goods::goodsCode, code}, {goods::goodsName, name}, {goods::category, category},
                             {goods::model, "500ml"}, {goods::unit, "瓶"}, {goods::purchasePrice, purchase},
                             {goods::retailPrice, retail}, {goods::wholesalePrice, wholesale}});
}

// The codes and names are picked for the filter tests: "C01" lies in SPMC010 and SPMC011 but not
// in SPMC001, and "乐" in the names of the first and third goods.
void addSampleGoods()
{
    addGoods("SPMC001", "可乐", "饮料", "2", "3", "2.5");
    addGoods("SPMC002", "薯片", "零食", "4", "6", "5");
    addGoods("SPMC010", "快乐柠檬", "食品", "1.2", "2", "1.8");
    addGoods("SPMC011", "苹果", "水果", "5", "8", "7");
}

// A stored "1" in mayOwe stands for no credit, whatever the field's name suggests. The picker has
// to read KH002 that way round.
void addCustomer(const QString& code, const QString& name, const QString& category, const QString& contact,
                 const QString& receivable, const QString& opening, bool noCredit)
{
    addRecord(customers::table, {{customers::code, code}, {customers::customerName, name},
                                 {customers::category, category}, {customers::contact, contact},
                                 {customers::phone, "8801"}, {customers::receivable, receivable},
                                 {customers::openingReceivable, opening}, {customers::mayOwe, noCredit ? "1" : "0"}});
}

// KH001 has a receivable of 30 beside an opening of 100, so passing on the sum, 130, instead of
// the receivable would show at once.
void addSampleCustomers()
{
    addCustomer("KH001", "张三", "零售", "张小明", "30", "100", false);
    addCustomer("KH002", "李四", "批发", "李大成", "0", "0", true);
    addCustomer("KH003", "张三丰", "批发", "王明", "12.5", "0", false);
}

void addSupplier(const QString& code, const QString& name, const QString& contact, const QString& payable,
                 const QString& opening)
{
    addRecord(suppliers::table, {{suppliers::code, code}, {suppliers::supplierName, name},
                                 {suppliers::contact, contact}, {suppliers::phone, "6601"},
                                 {suppliers::payable, payable}, {suppliers::openingPayable, opening}});
}

// GHS001 likewise has 30 and 100 to tell the payable from the sum. The Latin contact name of
// GHS002 is there to test case in the filter.
void addSampleSuppliers()
{
    addSupplier("GHS001", "湖光商贸", "李四", "30", "100");
    addSupplier("GHS002", "山城食品", "Li Ming", "0", "0");
    addSupplier("GHS003", "湖光批发", "赵六", "8", "0");
}

// Reads the model, not the view, so the result does not depend on what is scrolled into sight. The
// model is fetched anew on each call.
QStringList listColumn(const Picker& picker, int column)
{
    QStringList cells;
    const QAbstractItemModel* model = picker.list()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        cells << model->index(row, column).data().toString();
    return cells;
}

// The row counts within the list as filtered at the moment, so the same number can mean another
// record after a filter.
void selectRow(Picker& picker, int row) { picker.list()->setCurrentIndex(picker.list()->model()->index(row, 0)); }

// Changing a combo box's index from code does not emit activated, which Qt keeps for choices by
// the user, so the helper emits it itself. That also allows the mode already showing to be chosen
// again.
void chooseMode(Picker& picker, const QString& mode)
{
    auto* modes = ui::child<QComboBox>(&picker, "组合框1");
    const int index = modes->findText(mode);
    // On failure this returns from the helper only. The test is marked as failed but goes on in
    // its caller.
    QVERIFY2(index >= 0, qPrintable(mode));
    modes->setCurrentIndex(index);
    emit modes->activated(index);
}

// Typing as an input method does it; read-only boxes take no input.
void type(QLineEdit* box, const QString& text)
{
    QVERIFY(!box->isReadOnly());
    QInputMethodEvent event;
    event.setCommitString(text);
    // A commit string counts as an edit by the user, so textEdited is emitted; setText would emit
    // textChanged alone. The text goes in at the cursor and does not replace what is there, hence
    // the calls to eraseAll between two searches.
    QCoreApplication::sendEvent(box, &event);
}

// Selecting all first makes the erasing one single edit, so the picker sees the box go straight to
// empty and no shorter search text on the way.
void eraseAll(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QVERIFY(box->text().isEmpty());
}

using ui::greyReadOnly;

// The pickers are not shown in these tests, so visibility could not tell whether they closed. The
// result turns to Accepted only when the dialog is accepted.
bool closed(const QDialog& dialog) { return dialog.result() == QDialog::Accepted; }

} // namespace

// In each test the world is declared first and the picker last. Locals are destroyed in reverse
// order, so a picker goes before the windows it may point at, and those before the world.
class PickersTest : public QObject {
    Q_OBJECT
private slots:
    void goodsPickerServesItsOpenerOrTheFirstLoaded_data()
    {
        QTest::addColumn<QString>("kindBefore");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("opener");  // the loaded window it is opened from; none: ""
        QTest::addColumn<QStringList>("prices");  // the price column
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("priceBefore");  // in the served window's price box

        // The prices follow the order of addSampleGoods, which is also the order by code in which
        // the list shows them.
        const QStringList purchase = {"2", "4", "1.2", "5"};
        const QStringList retail = {"3", "6", "2", "8"};
        const QStringList wholesale = {"2.5", "5", "1.8", "7"};
        QTest::newRow("purchase") << "" << QStringList{"PurchaseWindow:进货"} << "PurchaseWindow" << purchase
                                  << "PurchaseWindow" << "";
        // The kind left from before is 零售, yet purchase prices are expected: the served window's
        // own kind replaces it.
        QTest::newRow("supplier return") << "零售" << QStringList{"SupplierReturnWindow:进货", "SalesWindow:零售"}
                                         << "" << purchase << "SupplierReturnWindow" << "";
        QTest::newRow("sales retail") << "" << QStringList{"SalesWindow:零售", "CustomerReturnWindow:批发"} << ""
                                      << retail << "SalesWindow" << "";
        // The price box already holds 2.5, the wholesale price of the first goods. QLineEdit stays
        // silent when it is given the text it has, so a plain setText would leave no price entry
        // in the log.
        QTest::newRow("sales wholesale, same price") << "" << QStringList{"SalesWindow:批发"} << "SalesWindow"
                                                     << wholesale << "SalesWindow" << "2.5";
        QTest::newRow("customer return custom") << "进货" << QStringList{"CustomerReturnWindow:自定义"} << ""
                                                << QStringList{"", "", "", ""} << "CustomerReturnWindow" << "";
        // An empty kind from a served window also replaces the old one, so 零售 is gone and no price
        // is shown. Compare the last row, where no window is served.
        QTest::newRow("customer return, no source") << "零售" << QStringList{"CustomerReturnWindow:"} << ""
                                                    << QStringList{"", "", "", ""} << "CustomerReturnWindow" << "";
        // The tray embeds the counter beside a purchase window: each serves the window it was
        // opened from, at that window's prices; opened from neither, the first loaded.
        const QStringList besidePurchase = {"SalesWindow:批发", "PurchaseWindow:进货"};
        QTest::newRow("opened from the counter beside purchases") << "" << besidePurchase << "SalesWindow"
                                                                  << wholesale << "SalesWindow" << "";
        QTest::newRow("opened from purchases beside the counter") << "" << besidePurchase << "PurchaseWindow"
                                                                  << purchase << "PurchaseWindow" << "";
        // The sales window is loaded first here, yet the purchase window is served. "First" means
        // the picker's own order of windows, not the order of loading.
        QTest::newRow("opened from neither") << "" << besidePurchase << "" << purchase << "PurchaseWindow" << "";
        QTest::newRow("opened from a window it does not serve")
            << "" << QStringList{"GoodsWindow", "CustomerReturnWindow:零售"} << "GoodsWindow" << retail
            << "CustomerReturnWindow" << "";
        // Neither window is one the picker serves, so there is nobody to ask for a kind and 批发
        // stays in force for the list.
        QTest::newRow("none loaded keeps the kind") << "批发" << QStringList{"GoodsWindow", "CustomerReceiptWindow"}
                                                    << "GoodsWindow" << wholesale << "" << "";
    }
    void goodsPickerServesItsOpenerOrTheFirstLoaded()
    {
        QFETCH(QString, kindBefore);
        QFETCH(QStringList, loaded);
        QFETCH(QString, opener);
        QFETCH(QStringList, prices);
        QFETCH(QString, served);
        QFETCH(QString, priceBefore);
        TestWorld world;
        addSampleGoods();
        // Set before the picker exists, as a leftover from earlier use that the picker must either
        // replace or keep.
        priceKind = kindBefore;
        const auto windows = load(loaded);
        if (StandIn* target = loadedWindow(windows, served)) {
            target->boxes[4]->setText(priceBefore);
            // Presetting the price has been logged as a write. Clearing the log leaves only what
            // the picker does.
            target->writes.clear();
        }

        GoodsPicker picker(loadedWindow(windows, opener));
        QCOMPARE(picker.windowTitle(), QString("商品列表"));
        QCOMPARE(listColumn(picker, 0), QStringList({"SPMC001", "SPMC002", "SPMC010", "SPMC011"}));
        QCOMPARE(picker.list()->model()->headerData(5, Qt::Horizontal).toString(), QString("单价"));
        // The prices are compared before anything is selected or confirmed, so the target and its
        // kind must be settled when the picker is built.
        QCOMPARE(listColumn(picker, 5), prices);

        selectRow(picker, 0);
        ui::press(&picker, "按钮2");
        QCOMPARE(world.messages->texts(), QStringList());
        // Every other loaded window must be left alone, the goods code included, which no box
        // change would reveal.
        for (const auto& window : windows) {
            if (window->objectName() != served) {
                QCOMPARE(window->writes, QStringList());
                QCOMPARE(window->goodsCode, QString());
            }
        }
        StandIn* target = loadedWindow(windows, served);
        // With nobody to serve, the confirmation does nothing visible: no message, and the picker
        // stays open.
        QCOMPARE(closed(picker), target != nullptr);
        if (!target)
            return;
        QCOMPARE(target->goodsCode, QString("SPMC001"));
        // The code first, the price last, and the price's change rule runs even when the price
        // box already held it.
        QCOMPARE(target->writes, QStringList({"商品名称：可乐 / SPMC001", "类别：饮料 / SPMC001",
                                              "规格型号：500ml / SPMC001", "单位：瓶 / SPMC001",
                                              "单价：" + prices.first() + " / SPMC001"}));
    }

    void goodsPickerAsksForARow()
    {
        TestWorld world;
        const auto windows = load({"SalesWindow:零售"});
        {
            // With no goods at all there is no row to choose. The block ends this picker before
            // the goods are added, as its list was read from an empty table.
            GoodsPicker empty;
            ui::press(&empty, "按钮2");
            QCOMPARE(world.messages->texts(), QStringList({"请选择商品"}));
            QVERIFY(!closed(empty));
        }
        addSampleGoods();
        GoodsPicker picker;
        // Rows are listed now but none is selected: the picker does not choose the first one by
        // itself.
        ui::press(&picker, "按钮2");
        QCOMPARE(world.messages->last(), QString("请选择商品"));
        QVERIFY(!closed(picker));
        QCOMPARE(windows[0]->writes, QStringList());
        selectRow(picker, 1);
        ui::press(&picker, "按钮2");
        QVERIFY(closed(picker));
        QCOMPARE(windows[0]->goodsCode, QString("SPMC002"));
        // Row 1 is 薯片, whose retail price is 6.
        QCOMPARE(windows[0]->boxes[4]->text(), QString("6"));
    }

    void goodsPickerFiltersByTypedText()
    {
        TestWorld world;
        addSampleGoods();
        GoodsPicker picker;
        QLineEdit* filter = ui::box(&picker, "编辑框2");
        // In the initial mode, which lists everything, the filter box takes no input.
        QVERIFY(greyReadOnly(filter));
        QVERIFY(greyReadOnly(ui::box(&picker, "编辑框1")));

        chooseMode(picker, "查找商品编码");
        QCOMPARE(ui::box(&picker, "编辑框1")->text(), QString("查找商品编码"));
        QVERIFY(!filter->isReadOnly());
        QCOMPARE(filter->palette().color(QPalette::Base), QColor(0xFFFFFF));
        // Nothing is narrowed until text is typed.
        QCOMPARE(listColumn(picker, 0).size(), 4);
        // The match may lie anywhere in the code: "C01" is found in the middle of SPMC010.
        type(filter, "C01");
        QCOMPARE(listColumn(picker, 0), QStringList({"SPMC010", "SPMC011"}));
        eraseAll(filter);
        // Emptying the box does not bring the full list back. The last result stays until
        // something else is typed or a mode that reads the table is chosen.
        QCOMPARE(listColumn(picker, 0), QStringList({"SPMC010", "SPMC011"}));
        type(filter, "spmc");
        // The search minds case, so lower-case letters do not find SPMC.
        QCOMPARE(listColumn(picker, 0), QStringList());
        eraseAll(filter);
        type(filter, "0");
        // All four come back although the list was empty just before: typing searches the whole
        // table, not the rows on show.
        QCOMPARE(listColumn(picker, 0).size(), 4);

        chooseMode(picker, "查找商品名称");
        QCOMPARE(filter->text(), QString());
        type(filter, "乐");
        QCOMPARE(listColumn(picker, 1), QStringList({"可乐", "快乐柠檬"}));

        // Choosing a mode again reads the table again.
        chooseMode(picker, "显示全部商品");
        QVERIFY(greyReadOnly(filter));
        QCOMPARE(listColumn(picker, 0).size(), 4);
        addGoods("SPMC012", "橙汁", "饮料", "3", "4", "3.5");
        chooseMode(picker, "显示全部商品");
        QCOMPARE(listColumn(picker, 0).size(), 5);
    }

    void goodsPickerListsOneCategoryAlone()
    {
        TestWorld world;
        addSampleGoods();
        // The handler stands in for the user in the category dialog, which opens while the mode is
        // being chosen, so it has to be set before that.
        world.modal->handler = choosingCategory("食品");
        GoodsPicker picker;
        chooseMode(picker, "查找商品类别");
        QCOMPARE(world.modal->opened, QStringList({"GoodsCategoryDialog"}));
        QLineEdit* filter = ui::box(&picker, "编辑框2");
        QVERIFY(greyReadOnly(filter));
        // The category is shown in the box but cannot be typed over; it changes through the dialog
        // only.
        QCOMPARE(filter->text(), QString("食品"));
        // 水果 lies under 食品 in the tree; only 食品's own goods are listed.
        QCOMPARE(listColumn(picker, 0), QStringList({"SPMC010"}));

        // A typed mode empties the box and keeps the category's list until text is typed.
        chooseMode(picker, "查找商品名称");
        QCOMPARE(filter->text(), QString());
        QCOMPARE(listColumn(picker, 0), QStringList({"SPMC010"}));

        // Leaving the dialog without a choice keeps the list.
        world.modal->handler = nullptr;
        chooseMode(picker, "查找商品类别");
        QCOMPARE(listColumn(picker, 0), QStringList({"SPMC010"}));
    }

    void customerPickerServesItsOpenerOrTheFirstLoaded_data()
    {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("opener");  // none: ""
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("message");

        // The fields in the order StandIn logs them. The 30 is the receivable alone, and 可以欠账
        // comes from a stored "0" in mayOwe.
        const QString form = "form KH001 张三 零售 张小明 30 可以欠账";
        QTest::newRow("sales form") << QStringList{"SalesWindow"} << "SalesWindow" << "SalesWindow" << form << "";
        QTest::newRow("sales filter") << QStringList{"SalesWindow:filter", "CustomerReceiptWindow"} << ""
                                      << "SalesWindow" << "filter 零售：张三" << "";
        // The refusing window is still the one served. The picker does not pass on to the return
        // window, which must receive nothing.
        QTest::newRow("sales with an open line") << QStringList{"SalesWindow:refuse", "CustomerReturnWindow"} << ""
                                                 << "SalesWindow" << "" << "此客户未结算不能选择其他客户";
        QTest::newRow("return") << QStringList{"CustomerReturnWindow", "CustomerReceiptWindow:filter"} << ""
                                << "CustomerReturnWindow" << form << "";
        QTest::newRow("receipt form") << QStringList{"CustomerReceiptWindow"} << "" << "CustomerReceiptWindow" << form
                                      << "";
        QTest::newRow("receipt filter") << QStringList{"CustomerReceiptWindow:filter"} << "CustomerReceiptWindow"
                                        << "CustomerReceiptWindow" << "filter 零售：张三" << "";
        // The counter embedded beside a return or receipt window: each serves its opener.
        QTest::newRow("opened from returns beside the counter")
            << QStringList{"SalesWindow:refuse", "CustomerReturnWindow"} << "CustomerReturnWindow"
            << "CustomerReturnWindow" << form << "";
        QTest::newRow("opened from receipts beside the counter")
            << QStringList{"SalesWindow", "CustomerReceiptWindow:filter"} << "CustomerReceiptWindow"
            << "CustomerReceiptWindow" << "filter 零售：张三" << "";
        QTest::newRow("opened from the counter beside receipts")
            << QStringList{"SalesWindow", "CustomerReceiptWindow:filter"} << "SalesWindow" << "SalesWindow" << form
            << "";
        QTest::newRow("none of them") << QStringList{"CustomerWindow", "PurchaseWindow"} << "CustomerWindow" << ""
                                      << "" << "";
    }
    void customerPickerServesItsOpenerOrTheFirstLoaded()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QString, opener);
        QFETCH(QString, served);
        QFETCH(QString, received);
        QFETCH(QString, message);
        TestWorld world;
        addSampleCustomers();
        const auto windows = load(loaded);
        CustomerPicker picker(loadedWindow(windows, opener));
        QCOMPARE(picker.windowTitle(), QString("客户列表"));
        QCOMPARE(listColumn(picker, 0), QStringList({"KH001", "KH002", "KH003"}));
        QCOMPARE(listColumn(picker, 3), QStringList({"张小明", "李大成", "王明"}));

        selectRow(picker, 0);
        ui::press(&picker, "按钮2");
        // The only text shown may be the one the window returned from takePickedCustomer.
        QCOMPARE(world.messages->texts(), message.isEmpty() ? QStringList() : QStringList{message});
        for (const auto& window : windows)
            QCOMPARE(window->received, window->objectName() == served && !received.isEmpty()
                                           ? QStringList{received} : QStringList());
        // Closing goes with delivery: the picker stays open after a refusal, so another customer
        // can be chosen, and also when no window is served.
        QCOMPARE(closed(picker), !received.isEmpty());
    }

    void customerPickerPassesTheStoredAccountOfTheSelectedRow()
    {
        TestWorld world;
        addSampleCustomers();
        const auto windows = load({"CustomerReceiptWindow"});
        CustomerPicker picker;
        ui::press(&picker, "按钮2");
        QCOMPARE(world.messages->texts(), QStringList({"请选择客户"}));
        QCOMPARE(windows[0]->received, QStringList());

        // 应收款 alone, not the balance of 130 with the opening 100.
        selectRow(picker, 0);
        // Selecting a row is enough to fill the global account values; nothing has been confirmed
        // yet.
        QCOMPARE(pickedCustomerReceivable, QString("30"));
        QCOMPARE(pickedCustomerNoCredit, false);
        selectRow(picker, 1);
        QCOMPARE(pickedCustomerReceivable, QString("0"));
        QCOMPARE(pickedCustomerNoCredit, true);

        // The stored account, read when the row is selected, not a list cell.
        records::changeRecord(customers::table, equalsCondition(customers::code, "KH003"),
                              {{customers::receivable, "44"}});
        chooseMode(picker, "查找客户名称");
        type(ui::box(&picker, "编辑框2"), "张三");
        QCOMPARE(listColumn(picker, 0), QStringList({"KH001", "KH003"}));
        // A new list selects nothing and keeps what was read.
        QCOMPARE(pickedCustomerReceivable, QString("0"));
        // Row 1 of the narrowed list is KH003, which was row 2 of the full one. A picker still
        // counting in the full list would hand over KH002.
        selectRow(picker, 1);
        ui::press(&picker, "按钮2");
        // 44 and not 12.5 shows that the account came from the table.
        QCOMPARE(windows[0]->received, QStringList({"form KH003 张三丰 批发 王明 44 可以欠账"}));
    }

    void customerPickerFilters()
    {
        TestWorld world;
        addSampleCustomers();
        world.modal->handler = choosingCategory("批发");
        CustomerPicker picker;
        chooseMode(picker, "查找联系人");
        type(ui::box(&picker, "编辑框2"), "明");
        // "明" ends the contact names 张小明 and 王明, while 李大成 does not hold it.
        QCOMPARE(listColumn(picker, 0), QStringList({"KH001", "KH003"}));
        eraseAll(ui::box(&picker, "编辑框2"));
        QCOMPARE(listColumn(picker, 0), QStringList({"KH001", "KH003"}));

        chooseMode(picker, "查找客户类别");
        // Customers have a category dialog of their own, apart from the one for goods.
        QCOMPARE(world.modal->opened, QStringList({"CustomerCategoryDialog"}));
        QCOMPARE(ui::box(&picker, "编辑框2")->text(), QString("批发"));
        // KH002 and KH003 are the two 批发 customers, although KH002 was not in the list before: the
        // category, too, is looked up in the whole table.
        QCOMPARE(listColumn(picker, 0), QStringList({"KH002", "KH003"}));

        chooseMode(picker, "显示全部客户");
        QCOMPARE(listColumn(picker, 0).size(), 3);
    }

    void supplierPickerServesItsOpenerOrTheFirstLoaded_data()
    {
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QString>("opener");  // none: ""
        QTest::addColumn<QString>("served");
        QTest::addColumn<QString>("received");

        const QString form = "form GHS001 湖光商贸 李四 30";
        // Opened from no window, the picker takes the purchase window ahead of the payment window.
        QTest::newRow("purchase") << QStringList{"PurchaseWindow", "SupplierPaymentWindow:filter"} << ""
                                  << "PurchaseWindow" << form;
        QTest::newRow("supplier return") << QStringList{"SupplierReturnWindow", "SupplierPaymentWindow"}
                                         << "SupplierReturnWindow" << "SupplierReturnWindow" << form;
        QTest::newRow("payment form") << QStringList{"SupplierPaymentWindow"} << "" << "SupplierPaymentWindow" << form;
        QTest::newRow("payment filter") << QStringList{"SupplierPaymentWindow:filter", "SalesWindow"}
                                        << "SupplierPaymentWindow" << "SupplierPaymentWindow" << "filter 湖光商贸";
        QTest::newRow("opened from payments beside purchases")
            << QStringList{"PurchaseWindow", "SupplierPaymentWindow:filter"} << "SupplierPaymentWindow"
            << "SupplierPaymentWindow" << "filter 湖光商贸";
        // The opener is no supplier target for this picker, so it falls back to the first window
        // that is, and the sales window receives nothing.
        QTest::newRow("opened from a window it does not serve") << QStringList{"SalesWindow", "SupplierReturnWindow"}
                                                                << "SalesWindow" << "SupplierReturnWindow" << form;
        QTest::newRow("none of them") << QStringList{"SupplierWindow", "SalesWindow"} << "SalesWindow" << "" << "";
    }
    void supplierPickerServesItsOpenerOrTheFirstLoaded()
    {
        QFETCH(QStringList, loaded);
        QFETCH(QString, opener);
        QFETCH(QString, served);
        QFETCH(QString, received);
        TestWorld world;
        addSampleSuppliers();
        const auto windows = load(loaded);
        SupplierPicker picker(loadedWindow(windows, opener));
        QCOMPARE(picker.windowTitle(), QString("供货商列表"));
        QCOMPARE(picker.list()->model()->headerData(0, Qt::Horizontal).toString(), QString("供货商编码"));
        QCOMPARE(listColumn(picker, 0), QStringList({"GHS001", "GHS002", "GHS003"}));

        selectRow(picker, 0);
        // The supplier picker confirms with 按钮3, where the other two use 按钮2.
        ui::press(&picker, "按钮3");
        QCOMPARE(world.messages->texts(), QStringList());
        for (const auto& window : windows)
            QCOMPARE(window->received, window->objectName() == served ? QStringList{received} : QStringList());
        // A supplier cannot be refused, so whether a window is served alone decides whether the
        // picker closes.
        QCOMPARE(closed(picker), !served.isEmpty());
    }

    void supplierPickerPassesTheRunningPayableAndFilters()
    {
        TestWorld world;
        addSampleSuppliers();
        const auto windows = load({"SupplierPaymentWindow"});
        SupplierPicker picker;
        ui::press(&picker, "按钮3");
        QCOMPARE(world.messages->texts(), QStringList({"请选择供货商"}));
        QVERIFY(!closed(picker));
        // Nothing may reach the payment window while no row is selected, though it is loaded and
        // would be served.
        QCOMPARE(windows[0]->received, QStringList());

        chooseMode(picker, "查找名称");
        type(ui::box(&picker, "编辑框2"), "湖光");
        QCOMPARE(listColumn(picker, 0), QStringList({"GHS001", "GHS003"}));
        chooseMode(picker, "查找联系人");
        // Going from one typed mode to another keeps the rows found so far, as nothing has been
        // typed in the new mode yet.
        QCOMPARE(listColumn(picker, 0), QStringList({"GHS001", "GHS003"}));
        type(ui::box(&picker, "编辑框2"), "li");
        // The contact is "Li Ming", so "li" misses it and "Li" below finds it.
        QCOMPARE(listColumn(picker, 0), QStringList());
        eraseAll(ui::box(&picker, "编辑框2"));
        type(ui::box(&picker, "编辑框2"), "Li");
        QCOMPARE(listColumn(picker, 0), QStringList({"GHS002"}));
        chooseMode(picker, "显示全部");
        QVERIFY(greyReadOnly(ui::box(&picker, "编辑框2")));
        QCOMPARE(listColumn(picker, 0).size(), 3);

        // 应付款 alone: 30, not the balance of 130 with the opening 100.
        selectRow(picker, 0);
        // Read on selection, as with customers, and handed over unchanged by the confirmation that
        // follows.
        QCOMPARE(pickedSupplierPayable, QString("30"));
        ui::press(&picker, "按钮3");
        QCOMPARE(windows[0]->received, QStringList({"form GHS001 湖光商贸 李四 30"}));
    }
};

// Widgets need an application object before the first of them is built. QTEST_MAIN creates it and
// then runs the private slots as tests.
QTEST_MAIN(PickersTest)
#include "test_pickers.moc"
