#include "purchasing/SupplierPaymentWindow.h"

#include "masterdata/FormChecks.h"
#include "masterdata/SupplierPicker.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "store/Amount.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

QString paymentSupplierCode;
QString nextPaymentNumber;
double paymentFilterDay = 0;

namespace {

const QString supplierCaption = QStringLiteral("供货商名称：");
const QString otherPayment = QStringLiteral("其他付款");

RecordListWindow::Member paymentMember()
{
    using SearchKind = RecordListWindow::SearchKind;
    RecordListWindow::Member m;
    m.className = windowName::supplierPayment;
    m.title = QStringLiteral("增加付款");
    m.table = QStringLiteral("增加付款表");
    m.keyField = QStringLiteral("编码");
    m.captions = {"编码", "日期", "付款项目", "供货商名称", "联系人", "应付款", "实付款", "回扣"};
    m.listFields = m.captions;
    m.codePrefix = QStringLiteral("FK");
    m.modeFlagLabel = false;
    m.silentDeleteWithoutRow = true;
    m.continueQuestion = QStringLiteral("你是否继续增加下一条付款数据");
    m.formCaption = QStringLiteral("付款详细");
    m.listCaption = QStringLiteral("付款列表");
    m.dateBoxName = QStringLiteral("编辑框9");
    m.search = RecordListWindow::SearchGroup{
        QStringLiteral("查询筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("筛选内容："),
        QStringLiteral("编辑框11"), QStringLiteral("组合框1"), QStringLiteral("编辑框10"),
        {{QStringLiteral("显示全部"), SearchKind::ShowAll, {}},
         {QStringLiteral("日期查找"), SearchKind::DateRange, {}},
         {QStringLiteral("编码查找"), SearchKind::Typed, QStringLiteral("编码")},
         {QStringLiteral("供货商名称"), SearchKind::Other, {}},
         {QStringLiteral("联系人查找"), SearchKind::Typed, QStringLiteral("联系人")}}};
    return m;
}

// The amount boxes are white and typed in only in edit mode.
QLineEdit* amountBox(const QString& name, const QString& caption)
{
    QLineEdit* box = DocumentWindow::formBox(name, caption);
    setBoxReadOnly(box, false);
    box->setReadOnly(true);
    setDecimalInput(box);
    return box;
}

} // namespace

SupplierPaymentWindow::SupplierPaymentWindow()
    : DocumentWindow(paymentMember(), {DocumentWindow::DefaultList::All, QStringLiteral("编辑框7"),
                                       QStringLiteral("’的付款信息吗？"), false, &paymentFilterDay}),
      item(new BoxOverList(QStringLiteral("编辑框1"), QStringLiteral("组合框2"), QStringLiteral("付款项目："))),
      payee(formBox(QStringLiteral("编辑框2"), supplierCaption)),
      supplierButton(named(new QToolButton, QStringLiteral("超级按钮8"), QStringLiteral("查找供货商"))),
      code(formBox(QStringLiteral("编辑框3"), QStringLiteral("编码："))),
      contact(formBox(QStringLiteral("编辑框4"), QStringLiteral("联系人："))),
      payable(formBox(QStringLiteral("编辑框5"), QStringLiteral("应付款："))),
      paid(amountBox(QStringLiteral("编辑框6"), QStringLiteral("实付款："))),
      rebate(amountBox(QStringLiteral("编辑框8"), QStringLiteral("折扣：")))
{
    item->setItems({ledger::supplierPaymentItem, otherPayment});
    setBoxReadOnly(item->box(), true);
    item->box()->setText(ledger::supplierPaymentItem);
    supplierButton->setText(QStringLiteral("…"));
    supplierButton->hide();

    addToForm(0, QStringLiteral("日期："), dateShownBox());
    addToForm(0, QStringLiteral("付款项目："), item);
    payeeCaption = named(addToForm(0, supplierCaption, payee), QStringLiteral("标签2"));
    addToForm(0, {}, supplierButton);
    addToForm(1, QStringLiteral("编码："), code);
    addToForm(1, QStringLiteral("联系人："), contact);
    addToForm(1, QStringLiteral("应付款："), payable);
    addToForm(1, QStringLiteral("实付款："), paid);
    addToForm(1, QStringLiteral("折扣："), rebate);

    setCodeBox(code);
    for (QLineEdit* box : {payee, contact, payable, paid, rebate})
        addEntryBox(box);
    addEditOnlyList(item->list());
    addAddOnlyWidget(supplierButton);
    setFirstEntryBox(paid);

    connect(item, &BoxOverList::chosen, this, &SupplierPaymentWindow::choosePaymentItem);
    connect(rebate, &QLineEdit::textChanged, this, &SupplierPaymentWindow::applyPaymentDiscount);
    connect(supplierButton, &QToolButton::clicked, this, &SupplierPaymentWindow::openSupplierPickerForPayment);
    initRecordList();
}

bool SupplierPaymentWindow::toSupplier() const { return item->text() == ledger::supplierPaymentItem; }

// Another payee's name and contact are typed; a supplier's come from the picker. Another payment
// names no supplier.
void SupplierPaymentWindow::choosePaymentItem()
{
    const bool supplierPayment = toSupplier();
    payeeCaption->setText(supplierPayment ? supplierCaption : QStringLiteral("其他名称："));
    setBoxReadOnly(payee, supplierPayment);
    setBoxReadOnly(contact, supplierPayment);
    payable->clear();
    supplierButton->setVisible(supplierPayment);
    if (!supplierPayment)
        paymentSupplierCode.clear();
}

// With a rebate the amount paid is the payable less the rebate; without one it is typed, in edit
// mode.
void SupplierPaymentWindow::applyPaymentDiscount()
{
    if (rebate->text().isEmpty()) {
        paid->setReadOnly(!inEditMode());
        return;
    }
    paid->setReadOnly(true);
    paid->setText(amountText(toAmount(payable->text()) - toAmount(rebate->text())));
}

void SupplierPaymentWindow::openSupplierPickerForPayment()
{
    filterBox()->clear();
    modeBox()->clear();
    openSupplierPicker(this);
}

void SupplierPaymentWindow::chooseOtherSearchMode(const SearchMode&) { openSupplierPicker(this); }

bool SupplierPaymentWindow::supplierPickFiltersList() const { return supplierButton->isHidden(); }

void SupplierPaymentWindow::takePickedSupplier(const PickedSupplier& supplier)
{
    paymentSupplierCode = supplier.code;
    payee->setText(supplier.name);
    contact->setText(supplier.contact);
    payable->setText(supplier.payable);
}

// loadPaymentListBySupplier: the payments to that name, whoever they were made to.
void SupplierPaymentWindow::filterListBySupplier(const PickedSupplier& supplier)
{
    filterBox()->setText(supplier.name);
    showRows(RowFilter().equals(QStringLiteral("供货商名称"), supplier.name));
}

void SupplierPaymentWindow::modeChanged(bool editing, bool modifying)
{
    DocumentWindow::modeChanged(editing, modifying);
    paid->setReadOnly(!editing);
    rebate->setReadOnly(!editing);
    if (modifying) {
        filterBox()->clear();
        modeBox()->clear();
    }
}

void SupplierPaymentWindow::codeMade(const DocumentCode& made) { nextPaymentNumber = made.sequenceText(); }

// The Parts' checks, then ours: a supplier payment names its supplier, the amounts are not below 0.
bool SupplierPaymentWindow::checkForm()
{
    if (!requiredBoxesFilled(this, {{payee, QStringLiteral("供货商名称不能为空")}, {paid, QStringLiteral("请输入实付款")}}))
        return false;
    if (toSupplier() && paymentSupplierCode.isEmpty()) {
        services::inform(this, QStringLiteral("请选择供货商"));
        return false;
    }
    return checkAmountBox(this, paid, QStringLiteral("实付款"), AmountSign::NotNegative)
           && checkAmountBox(this, rebate, QStringLiteral("折扣"), AmountSign::NotNegative);
}

// The rebate is written before the amount paid, so that the payment ends as stored.
void SupplierPaymentWindow::showDocument(const StoreTable& record)
{
    code->setText(record.readText(QStringLiteral("编码")));
    item->box()->setText(record.readText(QStringLiteral("付款项目")));
    paymentSupplierCode = toSupplier() ? record.readText(QStringLiteral("供货商编码")) : QString();
    payee->setText(record.readText(QStringLiteral("供货商名称")));
    contact->setText(record.readText(QStringLiteral("联系人")));
    payable->setText(record.readText(QStringLiteral("应付款")));
    rebate->setText(record.readText(QStringLiteral("回扣")));
    paid->setText(record.readText(QStringLiteral("实付款")));
    noteBox()->setPlainText(record.readText(QStringLiteral("备注")));
}

ledger::MoneyDocumentEntry SupplierPaymentWindow::entry() const
{
    ledger::MoneyDocumentEntry entry;
    entry.partnerCode = paymentSupplierCode;
    entry.date = recordDate();
    entry.item = item->text();
    entry.partnerName = payee->text();
    entry.contact = contact->text();
    entry.balance = payable->text();
    entry.amount = paid->text();
    entry.note = noteBox()->toPlainText();
    entry.discount = rebate->text();
    entry.operatorText = statusParts()->partText(1);
    return entry;
}

ledger::Result SupplierPaymentWindow::postNew(const DocumentCode& documentCode, ledger::StoredDocument* stored)
{
    ledger::MoneyDocumentEntry added = entry();
    added.code = documentCode;
    return ledger::addPayment(added, stored);
}

ledger::Result SupplierPaymentWindow::postChanged(qint64 id) { return ledger::modifyPayment(id, entry()); }

ledger::Result SupplierPaymentWindow::postRemoved(qint64 id) { return ledger::removePayment(id); }
