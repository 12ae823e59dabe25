/*
 * Stores, opens, fills in and reads back either partner window through one constant description of
 * it. A test picks a Partner with partnerNamed, stores rows with addPartner, opens the window with
 * Partner::open, types with fill and reads the result with form, formDate and toolbarShown.
 * Widgets are found by object name, and formBoxes sets the order that fill and form share.
 */
#pragma once
// The supplier and customer windows as their tests see them: one description each, so that what
// the two share is tested once over both.
#include "TestSupport.h"
#include "masterdata/CustomerWindow.h"
#include "masterdata/SupplierWindow.h"
#include "platform/WindowNames.h"
#include "platform/WorkingWindow.h"
#include "store/Tables.h"

#include <QDateTimeEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

struct Partner {
    QString className, title, table, menuItem, firstCode, secondCode;
    QStringList captions;
    QString codeField, dateField, nameField, contactField, phoneField, addressField, openingField, runningField,
        operatorField;
    // These boxes are numbered differently in the two forms: 编辑框7 is the date for a supplier but
    // the opening balance for a customer.
    QString dateBox, openingBox;
    // Index into a list row, counted from 0. The customer list has the category at 2, which moves
    // the balance from 6 to 7.
    int balanceColumn;
    QString nameMessage, existsMessage, continueQuestion, refusal, questionEnd;
    records::Fields storedBesides;  // what addPartner stores beyond the common fields

    // The caller owns the window, and each call builds a new one. A className other than the
    // customer's gives a supplier window.
    std::unique_ptr<RecordListWindow> open() const
    {
        if (className == windowName::customer)
            return std::make_unique<CustomerWindow>();
        return std::make_unique<SupplierWindow>();
    }
    Condition code(const QString& value) const { return equalsCondition(codeField, value); }
    // A list row from the cells that both lists show (code, date, name, contact, phone, address,
    // balance) and, in the customer list, the category after the date.
    QStringList listRow(QStringList cells, const QString& category = {}) const
    {
        // Code and date keep 0 and 1, the category takes 2 and the name moves to 3. For a supplier
        // a category passed in is dropped.
        if (className == windowName::customer)
            cells.insert(2, category);
        return cells;
    }
};

inline const Partner supplier{
    .className = windowName::supplier, .title = "供货商资料", .table = tables::suppliers::table,
    .menuItem = "供货商资料", .firstCode = "GHS001", .secondCode = "GHS002",
    .captions = {"编码", "日期", "供货商名称", "联系人", "电话", "地址", "应付款"},
    .codeField = tables::suppliers::code, .dateField = tables::suppliers::date,
    .nameField = tables::suppliers::supplierName, .contactField = tables::suppliers::contact,
    .phoneField = tables::suppliers::phone, .addressField = tables::suppliers::address,
    .openingField = tables::suppliers::openingPayable, .runningField = tables::suppliers::payable,
    .operatorField = tables::suppliers::operatorName,
    .dateBox = "编辑框7", .openingBox = "编辑框6",
    .balanceColumn = 6, .nameMessage = "请输入供货商名称", .existsMessage = "此供货商已存在",
    .continueQuestion = "你是否继续增加下一条供货商数据", .refusal = "应付款有数据不能删除",
    .questionEnd = "’的供货商信息吗？", .storedBesides = {}};
inline const Partner customer{
    .className = windowName::customer, .title = "客户资料", .table = tables::customers::table,
    .menuItem = "客户资料", .firstCode = "KH001", .secondCode = "KH002",
    .captions = {"编码", "日期", "类别", "客户名称", "联系人", "电话", "地址", "应收款"},
    .codeField = tables::customers::code, .dateField = tables::customers::date,
    .nameField = tables::customers::customerName, .contactField = tables::customers::contact,
    .phoneField = tables::customers::phone, .addressField = tables::customers::address,
    .openingField = tables::customers::openingReceivable, .runningField = tables::customers::receivable,
    .operatorField = tables::customers::operatorName,
    .dateBox = "编辑框8", .openingBox = "编辑框7",
    .balanceColumn = 7, .nameMessage = "请输入客户名称", .existsMessage = "此客户已存在",
    .continueQuestion = "你是否继续增加下一条客户数据", .refusal = "应收款有数据不能删除",
    .questionEnd = "’的客户信息吗？", .storedBesides = {{tables::customers::category, "零售"}}};

// Compares with the lower-case word, not with className; other text gives the supplier.
inline const Partner& partnerNamed(const QString& name) { return name == "customer" ? customer : supplier; }

// By default the opening balance is stored empty and the running balance as "0". Contact, phone,
// address and operator are fixed, so tests can expect them.
inline void addPartner(const Partner& partner, const QString& code, const QString& name, const QString& opening = {},
                       const QString& running = QStringLiteral("0"))
{
    // A copy, so that the row's own values do not end up in the shared description.
    records::Fields fields = partner.storedBesides;
    fields.insert({{partner.codeField, code}, {partner.nameField, name}, {partner.contactField, "张三"},
                   {partner.phoneField, "5550100"}, {partner.addressField, "湖滨路1号"},
                   {partner.openingField, opening}, {partner.runningField, running}, {partner.operatorField, "老李"}});
    records::addRecord(partner.table, fields);
}

// The typed boxes by role: name, contact, phone, address, opening.
inline QStringList formBoxes(const Partner& partner)
{
    return {"编辑框2", "编辑框3", "编辑框4", "编辑框5", partner.openingBox};
}

inline void fill(const Partner& partner, QWidget* window, const QStringList& values)
{
    const QStringList boxes = formBoxes(partner);
    // value(i) gives an empty string past the end, so a short list clears the remaining boxes.
    for (int i = 0; i < boxes.size(); ++i)
        ui::box(window, boxes.at(i))->setText(values.value(i));
}

// The form as shown: code, name, contact, phone, address, opening.
inline QStringList form(const Partner& partner, QWidget* window)
{
    // The code box is not among formBoxes, so it is read here but fill leaves it alone.
    QStringList values{ui::box(window, "编辑框1")->text()};
    for (const QString& name : formBoxes(partner))
        values << ui::box(window, name)->text();
    return values;
}

// One empty string for the code and five for formBoxes.
inline const QStringList emptyForm(6);

inline QDateTime formDate(QWidget* window) { return window->findChild<QDateTimeEdit*>("日期框1")->dateTime(); }

// Which of the seven toolbar buttons show: "增加" .. "返回", "保存", "取消".
inline QList<bool> toolbarShown(QWidget* window)
{
    QList<bool> shown;
    // isHidden() tells whether the button itself was hidden, so it also answers for a window not
    // yet shown, where isVisible() would be false throughout.
    for (int number = 1; number <= 7; ++number)
        shown << !window->findChild<QToolButton*>(QStringLiteral("超级按钮%1").arg(number))->isHidden();
    return shown;
}

inline const QList<bool> browseButtons = {true, true, true, true, true, false, false};
inline const QList<bool> editButtons = {false, false, false, false, false, true, true};
