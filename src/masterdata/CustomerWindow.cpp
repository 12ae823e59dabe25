/*
 * Builds the customer data window from a member description, which sets up the shared list, and a
 * constructor that adds the customer's own boxes, the category button and two credit buttons. The
 * base class writes and shows the record; the overrides here carry the credit flag in both
 * directions. The category text comes from the category dialog through setCategoryBoxText, since
 * its box is closed to typing.
 */
#include "masterdata/CustomerWindow.h"

#include "masterdata/CategoryDialog.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"
#include "store/Tables.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

namespace customers = tables::customers;

RecordListWindow::Member customerMember()
{
    RecordListWindow::Member member;
    member.className = windowName::customer;
    member.title = QStringLiteral("客户资料");
    member.table = customers::table;
    member.keyField = customers::code;
    member.captions = {"编码", "日期", "类别", "客户名称", "联系人", "电话", "地址", "应收款"};
    // Nine fields for eight captions: the opening receivable comes last and has no caption.
    // columnDivisors has eight entries as well, so a new column needs a caption, a field and a
    // divisor at the same position.
    member.listFields = {customers::code,  customers::date,    customers::category,   customers::customerName,
                         customers::contact, customers::phone, customers::address,    customers::receivable,
                         customers::openingReceivable};
    member.codePrefix = tables::codePrefixes::customer.prefix;
    member.existsMessage = QStringLiteral("此客户已存在");
    member.continueQuestion = QStringLiteral("你是否继续增加下一条客户数据");
    member.questionColumns = {3};
    member.questionEnd = QStringLiteral("’的客户信息吗？");
    member.listCaption = QStringLiteral("客户列表");
    member.listHeightLess = 210;
    member.columnDivisors = {10, 8, 10, 6, 10, 8, 6, 10};
    return member;
}

// Added to the form's left edge in placeGroups: a form at x = 10 puts the settings group at x =
// 823.
constexpr int settingsLeftOfForm = 813;

} // namespace

CustomerWindow::CustomerWindow()
    : PartnerWindow(customerMember(), {QStringLiteral("客户资料"), QStringLiteral("编辑框8")}, ledger::customerAccount()),
      settings(new QGroupBox(QStringLiteral("客户设置"), canvas())),
      noCredit(named(new QRadioButton(QStringLiteral("不可欠账")), QStringLiteral("单选框1"), QStringLiteral("不可欠账"))),
      mayCredit(named(new QRadioButton(QStringLiteral("可以欠账")), QStringLiteral("单选框2"), QStringLiteral("可以欠账")))
{
    auto* choice = new QVBoxLayout(settings);
    // The layout gives both buttons the group box as parent, and Qt keeps radio buttons of one
    // parent exclusive, so checking one clears the other.
    choice->addWidget(noCredit);
    choice->addWidget(mayCredit);
    noCredit->setChecked(true);

    auto* categoryButton = named(new QToolButton, QStringLiteral("超级按钮8"), QStringLiteral("客户类别"));
    categoryButton->setText(QStringLiteral("…"));
    connect(categoryButton, &QToolButton::clicked, this, &CustomerWindow::openCustomerCategoryDialog);
    form()->addEditOnlyWidget(categoryButton);

    addToForm(QStringLiteral("日期："), form()->dateShownBox());
    QLineEdit* name = addFieldBox(customers::customerName, QStringLiteral("编辑框2"), QStringLiteral("客户名称："),
                                  QStringLiteral("请输入客户名称"));
    form()->setFirstEntryBox(name);
    addFieldBox(customers::contact, QStringLiteral("编辑框3"), QStringLiteral("联系人："), QStringLiteral("请输入联系人"));
    addFieldBox(customers::phone, QStringLiteral("编辑框4"), QStringLiteral("电话："));
    addCodeBox();
    categoryBox = addFieldBox(customers::category, QStringLiteral("编辑框6"), QStringLiteral("客户类别："), {},
                              categoryButton);
    // Closed to typing only; setText still works for the category dialog.
    setBoxReadOnly(categoryBox, true);
    addFieldBox(customers::address, QStringLiteral("编辑框5"), QStringLiteral("地址："), QStringLiteral("请输入地址"));
    addFieldBox(customers::openingReceivable, QStringLiteral("编辑框7"), QStringLiteral("初始应收款："));
    // Comes after the boxes and credit buttons are set up, because showing a record writes into
    // them.
    initRecordList();
    setOpeningFocus(name);
}

void CustomerWindow::setCategoryBoxText(const QString& category) { categoryBox->setText(category); }

// The member hides the free function of the same name, so the leading :: is needed to reach it.
void CustomerWindow::openCustomerCategoryDialog() { ::openCustomerCategoryDialog(this); }

void CustomerWindow::writeRecord(StoreTable& record, bool adding)
{
    PartnerWindow::writeRecord(record, adding);
    // Stored true when credit is refused; showRecord and the customer picker read it in the same
    // sense.
    record.writeLogical(customers::mayOwe, noCredit->isChecked());
}

void CustomerWindow::showRecord(const StoreTable& record)
{
    PartnerWindow::showRecord(record);
    const bool refused = record.readLogical(customers::mayOwe);
    noCredit->setChecked(refused);
    // Needed beside the line above: Qt ignores setChecked(false) on the checked button of an
    // exclusive group. For a customer with credit, it is this call that checks 可以欠账 and thereby
    // clears 不可欠账.
    mayCredit->setChecked(!refused);
}

// A new customer may not buy on credit unless the user says so. "增加" empties the mode flag,
// which an edit's end leaves standing.
void CustomerWindow::startAddExtras()
{
    setModeFlag({});
    noCredit->setChecked(true);
}

void CustomerWindow::editEnded() {}

void CustomerWindow::placeGroups(int width, int height)
{
    PartnerWindow::placeGroups(width, height);
    // Read after the base class has placed the groups, since the settings group takes its top and
    // height from the form. The local variable hides the method form(), hence the qualified call.
    const QRect form = RecordListWindow::form()->geometry();
    settings->setGeometry(form.left() + settingsLeftOfForm, form.top(), settings->sizeHint().width() + 40,
                          form.height());
}
