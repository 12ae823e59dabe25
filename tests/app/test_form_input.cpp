// The save of every window that writes records, adding and modifying, fed texts that no form
// should trip over, and with each of its writes failing in turn. A text is refused with one
// message that names its box, store and form left as they were, or stored as typed where the box
// is a free text; a number only when it is one the box may hold. A failed write shows "保存失败"
// and leaves store and form as they were.
#include "TestSupport.h"
#include "app/CurrentUser.h"
#include "app/PersonalSettingsWindow.h"
#include "app/UserRegistrationWindow.h"
#include "ledger/Documents.h"
#include "masterdata/CashAccountWindow.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/CustomerWindow.h"
#include "masterdata/GoodsWindow.h"
#include "masterdata/SupplierWindow.h"
#include "platform/Grid.h"
#include "purchasing/PurchaseWindow.h"
#include "purchasing/SupplierPaymentWindow.h"
#include "purchasing/SupplierReturnWindow.h"
#include "sales/CustomerReceiptWindow.h"
#include "sales/CustomerReturnWindow.h"
#include "sales/SalesWindow.h"
#include "store/Amount.h"
#include "store/Passwords.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/Tables.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest>
#include <limits>
#include <memory>

using namespace records;
using namespace tables;
using namespace ui;

namespace {

// What a box holds, and so which texts its save may take.
enum class Value {
    Text,          // any text, stored as typed
    TextOrKept,    // any text, stored as typed; an empty one keeps what was stored
    Amount,        // a decimal number not below 0, stored as typed
    SignedAmount,  // a decimal number, stored as typed
    Quantity,      // digits, 0 to 2147483647, stored as that number
    WholeNumber,   // a decimal number, stored truncated
    Password,      // any text, stored as its hash
    Received,      // a decimal number not below 0, from which the save computes what it stores
};

struct Box {
    QString name;   // the box's object name: an edit box or a note box
    QString field;  // the field of the saved record that it fills
    Value value;
    QString alsoInto = {};  // a second box that must hold the same text (a password's confirmation)
    QString appended = {};  // what the save writes after a stored text
    bool keptWhileModifying = false;  // a modify keeps what the field holds
    QStringList said = {};  // what a refusal's message holds one of; the field's name when empty
};

struct Form {
    const char* window;
    QString table;  // where a save adds its record, or rewrites its last one; empty outside the store
    std::function<std::shared_ptr<QWidget>()> open;
    std::function<void(TestWorld&, QWidget*)> fill;  // a form that saves, the window ready for "保存"
    std::function<void(TestWorld&, QWidget*)> save;
    QList<Box> boxes;
    // What the save stored last of a field, where that is not the last record of the table.
    std::function<QString(const QString& field)> stored = {};
    bool modifies = false;  // a record list, whose "修改" saves the last record through the same boxes
};

const QStringList badTexts = {
    "",
    "   ",
    "O'Brien",
    "x'); DROP TABLE 商品资料表;--",
    QString(10000, QChar(u'长')),
    QStringLiteral("制表\t符\u0001\u001b\u007f"),
    QStringLiteral("😀𠀀"),  // neither is in GBK
    "1e308",
    "NaN",
    "-1",
    "0x10",
    " 12 ",
    "2147483648",
    "99999999999999999999",
    QStringLiteral("１２"),  // full-width digits, as a Chinese input method types them
};

void setText(QWidget* window, const QString& name, const QString& text)
{
    if (auto* note = window->findChild<QPlainTextEdit*>(name))
        note->setPlainText(text);
    else
        box(window, name)->setText(text);
}

QString textOf(QWidget* window, const QString& name)
{
    if (auto* note = window->findChild<QPlainTextEdit*>(name))
        return note->toPlainText();
    return box(window, name)->text();
}

// Whether a box of this value may take the text; empty texts are the required checks' to judge.
bool mayHold(Value value, const QString& text)
{
    switch (value) {
    case Value::Text:
    case Value::TextOrKept:
    case Value::Password: return true;
    case Value::Amount:
    case Value::Received: return amountTextFault(text, false).isEmpty();
    case Value::SignedAmount: return amountTextFault(text, true).isEmpty();
    case Value::WholeNumber: {
        const double number = std::trunc(toAmount(text));
        return amountTextFault(text, true).isEmpty() && number >= std::numeric_limits<int>::min()
               && number <= std::numeric_limits<int>::max();
    }
    case Value::Quantity: {
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        return text.isEmpty() || (ok && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })
                                  && number <= std::numeric_limits<int>::max());
    }
    }
    return false;
}

// What the record must hold when the save took the text, the field having held before; empty when
// it is no stored text.
std::optional<QString> storedAs(Value value, const QString& text, const QString& before)
{
    switch (value) {
    case Value::TextOrKept: return text.isEmpty() ? before : text;
    case Value::Text:
    case Value::Amount:
    case Value::SignedAmount: return text;
    case Value::Quantity: return QString::number(text.toInt());
    case Value::WholeNumber: return QString::number(qint64(std::trunc(toAmount(text))));
    case Value::Password:
    case Value::Received: return std::nullopt;
    }
    return std::nullopt;
}

// The last record of a table, its fields as texts.
Fields lastRecord(const QString& table, const QStringList& fields)
{
    StoreTable records;
    records.openStoreTable(table);
    const QList<QVariantList> rows = records.readRows(fields);
    Fields last;
    for (int i = 0; !rows.isEmpty() && i < fields.size(); ++i)
        last.insert(fields.at(i), rows.last().at(i).toString());
    return last;
}

// Every form below works on this: a goods item in stock, a supplier, a customer, cash.
void addShop()
{
    addRecord(goods::table, {{goods::goodsCode, "SPMC001"}, {goods::goodsName, "螺钉"}, {goods::model, "M6"},
                             {goods::unit, "盒"}, {goods::purchasePrice, "12.5"}, {goods::retailPrice, "50"},
                             {goods::wholesalePrice, "40"}, {goods::category, "五金"}});
    addRecord(stock::table, {{stock::goodsCode, "SPMC001"}, {stock::goodsName, "螺钉"}, {stock::quantity, "1000000"}});
    addRecord(suppliers::table, {{suppliers::code, "GHS001"}, {suppliers::supplierName, "湖光"},
                                 {suppliers::contact, "李四"}, {suppliers::payable, "100"}});
    addRecord(customers::table, {{customers::code, "KH001"}, {customers::category, "零售"},
                                 {customers::customerName, "张三"}, {customers::receivable, "0"}});
    changeRecord(cash::table, {}, {{cash::account, "5000"}, {cash::injected, "5000"}});
}

void pressAnswering(TestWorld& world, QWidget* window, const QString& button, QList<bool> answers)
{
    world.messages->answers = std::move(answers);
    press(window, button);
}

template <typename Window>
std::function<std::shared_ptr<QWidget>()> opening()
{
    return [] { return std::make_shared<Window>(); };
}

// The customer category dialog, which edits while the customer window is loaded.
std::shared_ptr<QWidget> openingCustomerCategories()
{
    auto* customers = new CustomerWindow;
    return std::shared_ptr<QWidget>(new CustomerCategoryDialog, [customers](QWidget* dialog) {
        delete dialog;
        delete customers;
    });
}

// The category added last under the top item of the customer category tree.
QString lastCustomerCategory(const QString&)
{
    QTreeWidget tree;
    categoryTree::readTree(categoryTree::customerCategoryTreeFile(), &tree);
    const QTreeWidgetItem* top = tree.topLevelItem(0);
    return top && top->childCount() > 0 ? top->child(top->childCount() - 1)->text(0) : QString();
}

// Every stored value: the store's tables and the category tree files.
QList<QList<QVariantList>> everythingKept()
{
    QList<QList<QVariantList>> kept = everything();
    for (const QString& file : {categoryTree::goodsCategoryTreeFile(), categoryTree::customerCategoryTreeFile()}) {
        QFile tree(file);
        kept.append({{tree.open(QIODevice::ReadOnly) ? tree.readAll() : QByteArray()}});
    }
    return kept;
}

// "增加" from browse mode: a refused save left the window adding.
void startAdding(QWidget* window)
{
    if (static_cast<RecordListWindow*>(window)->inEditMode())
        press(window, "超级按钮7");
    press(window, "超级按钮1");
}

// "增加", then the boxes; a record list window saves with "保存" and is asked whether to go on.
std::function<void(TestWorld&, QWidget*)> adding(const QList<QPair<QString, QString>>& boxes)
{
    return [boxes](TestWorld&, QWidget* window) {
        startAdding(window);
        for (const auto& [name, text] : boxes)
            setText(window, name, text);
    };
}
void savingRecord(TestWorld& world, QWidget* window) { pressAnswering(world, window, "超级按钮6", {false}); }

// Selects the last row of a list afresh, so that the form shows its record again.
void selectingLast(Grid* list)
{
    list->setCursorRow(0);
    list->setCursorRow(list->rowCount() - 1);
}

// "修改" of the last row of the list, the form showing its record.
void modifyingLast(QWidget* window)
{
    auto* list = static_cast<RecordListWindow*>(window);
    if (list->inEditMode())
        press(window, "超级按钮7");
    selectingLast(list->grid());
    press(window, "超级按钮2");
}

// A purchase or return of the first goods item from or by the first partner, picked in the
// pickers.
std::function<void(TestWorld&, QWidget*)> addingGoodsDocument(const QString& noteBox)
{
    return [noteBox](TestWorld& world, QWidget* window) {
        startAdding(window);
        world.modal->handler = choosingRow(0);
        press(window, "超级按钮8");
        press(window, "超级按钮9");
        world.modal->handler = {};
        setText(window, "编辑框6", "3");
        setText(window, noteBox, "首批");
    };
}

// A payment or receipt of the first partner, picked in the picker, with no discount.
std::function<void(TestWorld&, QWidget*)> addingMoneyDocument(const QString& discountBox)
{
    return [discountBox](TestWorld& world, QWidget* window) {
        startAdding(window);
        world.modal->handler = choosingRow(0);
        press(window, "超级按钮8");
        world.modal->handler = {};
        setText(window, discountBox, "");
        setText(window, "编辑框6", "30");
        setText(window, "编辑框7", "货款");
    };
}

void sellingOne(TestWorld& world, QWidget* window)
{
    world.modal->handler = choosingRow(0);
    press(window, "超级按钮8");
    world.modal->handler = {};
    setText(window, "编辑框6", "1");
}

int registered = 0;

const QList<Form>& forms()
{
    static const QList<Form> all = {
        {"goods", goods::table, opening<GoodsWindow>(),
         adding({{"编辑框2", "扳手"}, {"编辑框3", "大"}, {"编辑框4", "把"}, {"编辑框5", "10"}, {"编辑框6", "15"},
                 {"编辑框7", "12"}, {"编辑框8", "五金"}, {"编辑框11", "5"}, {"编辑框12", "1"}}),
         savingRecord,
         {{"编辑框2", goods::goodsName, Value::Text}, {"编辑框3", goods::model, Value::Text},
          {"编辑框4", goods::unit, Value::Text},
          {"编辑框5", goods::purchasePrice, Value::Amount}, {"编辑框6", goods::retailPrice, Value::Amount},
          {"编辑框7", goods::wholesalePrice, Value::Amount}, {"编辑框8", goods::category, Value::Text},
          {"编辑框11", goods::openingQuantity, Value::WholeNumber}, {"编辑框12", goods::minimumStock, Value::WholeNumber}},
         {},
         true},
        {"supplier", suppliers::table, opening<SupplierWindow>(),
         adding({{"编辑框2", "远方"}, {"编辑框3", "赵六"}, {"编辑框4", "123"}, {"编辑框6", "50"}, {"编辑框5", "北街"}}),
         savingRecord,
         {{"编辑框2", suppliers::supplierName, Value::Text}, {"编辑框3", suppliers::contact, Value::Text},
          {"编辑框4", suppliers::phone, Value::Text},
          {"编辑框6", suppliers::openingPayable, Value::SignedAmount}, {"编辑框5", suppliers::address, Value::Text}},
         {},
         true},
        {"customer", customers::table, opening<CustomerWindow>(),
         adding({{"编辑框2", "钱七"}, {"编辑框3", "钱七"}, {"编辑框4", "456"}, {"编辑框6", "零售"}, {"编辑框5", "南街"},
                 {"编辑框7", "20"}}),
         savingRecord,
         {{"编辑框2", customers::customerName, Value::Text}, {"编辑框3", customers::contact, Value::Text},
          {"编辑框4", customers::phone, Value::Text},
          {"编辑框6", customers::category, Value::Text}, {"编辑框5", customers::address, Value::Text},
          {"编辑框7", customers::openingReceivable, Value::SignedAmount}},
         {},
         true},
        {"cash account", capital::table, opening<CashAccountWindow>(),
         [](TestWorld&, QWidget* window) {
             for (const auto& [name, text] : QList<QPair<QString, QString>>{
                      {"编辑框6", "李四"}, {"编辑框8", "220101199202022222"}, {"编辑框1", "50"}, {"编辑框2", "开业"}})
                 setText(window, name, text);
         },
         [](TestWorld&, QWidget* window) { press(window, "超级按钮6"); },
         {{"编辑框6", capital::injector, Value::Text}, {"编辑框8", capital::idNumber, Value::Text},
          {.name = "编辑框1", .field = capital::amount, .value = Value::SignedAmount, .said = {"金额"}},
          {"编辑框2", capital::note, Value::Text}}},
        {"purchase", purchases::table, opening<PurchaseWindow>(), addingGoodsDocument("编辑框13"), savingRecord,
         {{"编辑框2", purchases::goodsName, Value::Text}, {"编辑框5", purchases::price, Value::Amount},
          {"编辑框6", purchases::quantity, Value::Quantity},
          {.name = "编辑框8", .field = purchases::supplierName, .value = Value::Text, .said = {"供货商"}},
          {"编辑框13", purchases::note, Value::Text}},
         {},
         true},
        {"supplier return", supplierReturns::table, opening<SupplierReturnWindow>(), addingGoodsDocument("编辑框11"),
         savingRecord,
         {{"编辑框2", supplierReturns::goodsName, Value::Text},
          {.name = "编辑框5", .field = supplierReturns::price, .value = Value::Amount, .said = {"单价"}},
          {"编辑框6", supplierReturns::quantity, Value::Quantity},
          {.name = "编辑框8", .field = supplierReturns::supplierName, .value = Value::Text, .said = {"供货商"}},
          {"编辑框11", supplierReturns::note, Value::Text}},
         {},
         true},
        {"supplier payment", payments::table, opening<SupplierPaymentWindow>(), addingMoneyDocument("编辑框8"),
         savingRecord,
         {{"编辑框2", payments::supplierName, Value::Text}, {"编辑框4", payments::contact, Value::Text},
          {"编辑框6", payments::paid, Value::Amount},
          // The rebate box is captioned "折扣"; a rebate beyond the payable leaves a payment below 0.
          {.name = "编辑框8", .field = payments::rebate, .value = Value::Amount, .said = {"折扣", "实付款不能为负数"}},
          {"编辑框7", payments::note, Value::Text}},
         {},
         true},
        {"customer return", customerReturns::table, opening<CustomerReturnWindow>(), addingGoodsDocument("编辑框11"),
         savingRecord,
         {{"编辑框2", customerReturns::goodsName, Value::Text}, {"编辑框5", customerReturns::price, Value::Amount},
          {"编辑框6", customerReturns::quantity, Value::Quantity},
          {.name = "编辑框8", .field = customerReturns::customerName, .value = Value::Text, .said = {"客户"}},
          {"编辑框11", customerReturns::note, Value::Text}},
         {},
         true},
        {"customer receipt", receipts::table, opening<CustomerReceiptWindow>(),
         [](TestWorld& world, QWidget* window) {
             // A receivable large enough for each discount to leave an amount received.
             changeRecord(customers::table, equalsCondition(customers::code, "KH001"),
                          {{customers::receivable, "1000"}});
             addingMoneyDocument("编辑框8")(world, window);
         },
         savingRecord,
         {{.name = "编辑框2", .field = receipts::customerName, .value = Value::Text, .said = {"客户"}},
          {"编辑框4", receipts::contact, Value::Text},
          {"编辑框6", receipts::received, Value::Amount},
          {.name = "编辑框8", .field = receipts::discount, .value = Value::Amount, .said = {"折扣", "实收款不能为负数"}},
          {.name = "编辑框7",
           .field = receipts::note,
           .value = Value::Text,
           .appended = ledger::receiptNoteMarker,
           .keptWhileModifying = true}},
         {},
         true},
        {"sale line", sales::table, opening<SalesWindow>(), sellingOne,
         [](TestWorld&, QWidget* window) { press(window, "超级按钮1"); },
         {{.name = "编辑框5", .field = sales::price, .value = Value::Amount, .said = {"单价"}},
          {"编辑框6", sales::quantity, Value::Quantity}}},
        {"sale line modify", sales::table, opening<SalesWindow>(),
         [](TestWorld& world, QWidget* window) {
             Grid* lines = static_cast<SalesWindow*>(window)->grid();
             if (lines->rowCount() < 2) {  // no open line: one to modify
                 sellingOne(world, window);
                 press(window, "超级按钮1");
             }
             selectingLast(lines);
             setText(window, "编辑框6", textOf(window, "编辑框6") == "2" ? "3" : "2");  // a modify that changes
         },
         [](TestWorld& world, QWidget* window) { pressAnswering(world, window, "超级按钮2", {true}); },
         {{.name = "编辑框5", .field = sales::price, .value = Value::Amount, .said = {"单价"}},
          {"编辑框6", sales::quantity, Value::Quantity},
          {"编辑框13", sales::received, Value::Received}}},
        {"settlement", receipts::table, opening<SalesWindow>(),
         [](TestWorld& world, QWidget* window) {
             if (textOf(window, "编辑框7") == "0") {  // no open line: one to settle
                 sellingOne(world, window);
                 press(window, "超级按钮1");
             }
             child<QRadioButton>(window, "单选框1")->click();
             setText(window, "编辑框17", "");
             setText(window, "编辑框13", "100");
         },
         [](TestWorld& world, QWidget* window) { pressAnswering(world, window, "超级按钮9", {true}); },
         {{"编辑框13", receipts::received, Value::Received}, {"编辑框17", receipts::discount, Value::Amount}}},
        {"customer category", {}, openingCustomerCategories,
         [](TestWorld&, QWidget* window) { setText(window, "编辑框1", "批发"); },
         [](TestWorld&, QWidget* window) { press(window, "按钮2"); }, {{"编辑框1", "类别", Value::Text}},
         lastCustomerCategory},
        {"user registration", users::table, opening<UserRegistrationWindow>(),
         [](TestWorld&, QWidget* window) {
             setText(window, "编辑框1", "收银" + QString::number(++registered));
             setText(window, "编辑框2", "pw");
             setText(window, "编辑框3", "pw");
             setText(window, "编辑框4", "小李");
         },
         [](TestWorld&, QWidget* window) { press(window, "注册"); },
         {{"编辑框1", users::userName, Value::Text},
          {.name = "编辑框2", .field = users::password, .value = Value::Password, .alsoInto = "编辑框3"},
          {"编辑框4", users::fullName, Value::Text}}},
        {"personal settings", users::table,
         [] {
             currentUserName = users::administrator;
             return std::make_unique<PersonalSettingsWindow>();
         },
         [](TestWorld&, QWidget* window) {
             // Each save starts from the administrator's first password.
             static const QString firstPassword = hashPassword(TestWorld::adminPassword);
             changeRecord(users::table, equalsCondition(users::userName, users::administrator),
                          {{users::password, firstPassword}});
             currentUserPassword = firstPassword;
             setText(window, "编辑框1", TestWorld::adminPassword);
             setText(window, "编辑框2", "new");
             setText(window, "编辑框3", "new");
             setText(window, "编辑框4", "店长");
         },
         [](TestWorld&, QWidget* window) { press(window, "保存"); },
         {{.name = "编辑框2", .field = users::password, .value = Value::Password, .alsoInto = "编辑框3"},
          {"编辑框4", users::fullName, Value::TextOrKept}}},
    };
    return all;
}

// What a save told the user: its messages, the questions it asked left out.
QStringList told(const TestWorld& world)
{
    QStringList texts;
    for (const ShownMessage& message : world.messages->shown)
        if (message.kind != ShownMessage::Question)
            texts << message.text;
    return texts;
}

QString storedText(const Form& form, const QString& field)
{
    return form.stored ? form.stored(field) : lastRecord(form.table, {field}).value(field);
}

QString described(const QString& text) { return text.size() > 40 ? text.left(20) + "…(" + QString::number(text.size()) + ")" : text; }

// A form's window over the shop, on a fresh store.
struct FormOnShop {
    explicit FormOnShop(const Form& form) : window((addShop(), form.open())) {}
    TestWorld world;
    FakeHost host;
    const std::shared_ptr<StoreConnection> store = StoreConnection::shared();
    const std::shared_ptr<QWidget> window;
};

QStringList formTexts(const Form& form, QWidget* window)
{
    QStringList texts;
    for (const Box& entry : form.boxes)
        texts << textOf(window, entry.name);
    return texts;
}

// Types the text into the box of the filled form (or of the last record, modified) and saves:
// what went wrong, or nothing.
QString savedWrongly(TestWorld& world, const Form& form, QWidget* window, const Box& typed, const QString& text,
                     bool modifying)
{
    if (modifying)
        modifyingLast(window);
    else
        form.fill(world, window);
    setText(window, typed.name, text);
    if (!typed.alsoInto.isEmpty())
        setText(window, typed.alsoInto, text);
    world.messages->clear();
    const auto before = everythingKept();
    const QString previous = storedText(form, typed.field);
    std::optional<QString> expected = storedAs(typed.value, text, previous);
    if (expected)
        *expected += typed.appended;
    if (modifying && typed.keptWhileModifying)
        expected = previous;
    // A modify that leaves the record as it was posts nothing, and says nothing.
    const bool changesNothing = modifying && expected == previous;
    const QStringList typedForm = formTexts(form, window);
    form.save(world, window);
    if (everythingKept() == before) {
        if (changesNothing && told(world).isEmpty())
            return {};
        const QStringList& names = typed.said.isEmpty() ? QStringList{typed.field} : typed.said;
        const bool aboutTheBox = told(world).size() == 1 && std::any_of(names.begin(), names.end(), [&](const QString& name) {
                                     return told(world).first().contains(name);
                                 });
        if (!aboutTheBox)
            return "nothing stored, and said: [" + told(world).join(" | ") + "]";
        const auto* list = qobject_cast<RecordListWindow*>(window);
        if (formTexts(form, window) != typedForm || (list && !list->inEditMode()))
            return "refused, but the form not left as typed";
        return {};
    }
    static const QStringList doneMessages = {"注册成功", "修改成功"};
    for (const QString& message : told(world))
        if (!doneMessages.contains(message))
            return "stored, and said: " + message;
    if (!text.isEmpty() && !mayHold(typed.value, text))
        return "taken, though the box may not hold it";
    const QString stored = storedText(form, typed.field);
    if (expected && stored != *expected)
        return "stored as '" + described(stored) + "'";
    if (typed.value == Value::Password && !passwordMatches(stored, text))
        return "stored as a hash of another password";
    return {};
}

// A row per form, and one more for its modify where it has one; storingOnly: only the forms
// that store a record of a table.
void formRows(bool storingOnly)
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("modifying");
    for (int f = 0; f < forms().size(); ++f) {
        if (storingOnly && forms().at(f).table.isEmpty())
            continue;
        QTest::newRow(forms().at(f).window) << f << false;
        if (forms().at(f).modifies)
            QTest::addRow("%s, modified", forms().at(f).window) << f << true;
    }
}

} // namespace

class FormInputTest : public QObject {
    Q_OBJECT
private slots:
    void aSaveRefusesABadTextOrStoresItAsTyped_data()
    {
        formRows(false);
    }
    // Each box of the form in turn, each bad text in turn, on one store.
    void aSaveRefusesABadTextOrStoresItAsTyped()
    {
        QFETCH(int, form);
        QFETCH(bool, modifying);
        const Form& tested = forms().at(form);
        FormOnShop on(tested);
        TestWorld& world = on.world;
        QWidget* window = on.window.get();
        tested.fill(world, window);
        const auto unsaved = everythingKept();
        tested.save(world, window);
        QVERIFY2(everythingKept() != unsaved, "the form as filled saves nothing");
        QStringList wrong;
        for (const Box& typed : tested.boxes)
            for (const QString& text : badTexts)
                if (const QString fault = savedWrongly(world, tested, window, typed, text, modifying); !fault.isEmpty())
                    wrong << typed.field + " '" + described(text) + "': " + fault;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    void aSaveWhoseWriteFailsSaysSoAndKeepsStoreAndForm_data()
    {
        formRows(true);
    }
    void aSaveWhoseWriteFailsSaysSoAndKeepsStoreAndForm()
    {
        QFETCH(int, form);
        QFETCH(bool, modifying);
        const Form& tested = forms().at(form);
        FormOnShop on(tested);
        TestWorld& world = on.world;
        QWidget* window = on.window.get();
        // A modify changes the last free text that it stores.
        const auto changed = std::find_if(tested.boxes.rbegin(), tested.boxes.rend(), [](const Box& entry) {
            return entry.value == Value::Text && !entry.keptWhileModifying;
        });
        if (modifying) {
            tested.fill(world, window);
            tested.save(world, window);
        }
        int failed = 0;
        for (int k = 1;; ++k) {
            if (modifying) {
                modifyingLast(window);
                setText(window, changed->name, "改" + QString::number(k));
            } else {
                tested.fill(world, window);
            }
            const QStringList shown = formTexts(tested, window);
            world.messages->clear();
            const auto before = everythingKept();
            StoreConnection::failWriteOfEachTransaction(k);
            tested.save(world, window);
            StoreConnection::failWriteOfEachTransaction(0);
            if (everythingKept() != before)
                break;
            QCOMPARE(told(world), QStringList{"保存失败"});
            QCOMPARE(formTexts(tested, window), shown);
            if (auto* list = qobject_cast<RecordListWindow*>(window))
                QVERIFY(list->inEditMode());
            ++failed;
            QVERIFY2(k < 100, "a save that never ends");
        }
        QVERIFY(failed >= 2);
        qInfo("%s: %d writes, the commit included, each failed in turn", QTest::currentDataTag(), failed);
    }
};

QTEST_MAIN(FormInputTest)
#include "test_form_input.moc"
