/*
 * Fills, locks and reads the boxes of a payment or receipt whose amount can follow from its
 * balance and discount. A typed discount reaches applyDiscount through textChanged, while code
 * writes it through writeDiscount; either way lockAmount then decides whether the amount can be
 * typed. The chosen partner's code has no box: takePartner and show put it into the global behind
 * document.partnerCode, and entry reads it from there.
 */
#include "forms/MoneyDocumentForm.h"

#include "forms/FormChecks.h"
#include "forms/SearchGroup.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "store/Amount.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

namespace fields = tables::moneyDocument;

// The amount boxes are white and typed in only in edit mode.
QLineEdit* amountBox(QLineEdit* box)
{
    // setReadOnly comes second so that the box starts locked; showMode and lockAmount open it
    // later through setReadOnly alone.
    setBoxReadOnly(box, false);
    box->setReadOnly(true);
    setDecimalInput(box);
    return box;
}

} // namespace

RecordListWindow::Member MoneyDocumentForm::listOf(const Document& document)
{
    using Kind = SearchGroup::Kind;
    RecordListWindow::Member m = documentList(
        document,
        {fields::code, fields::date, document.kind.item, document.kind.partnerName, fields::contact,
         document.kind.balance, document.kind.amount, document.kind.discount},
        QStringLiteral("编辑框11"),
        {{QStringLiteral("显示全部"), Kind::ShowAll, {}},
         {QStringLiteral("日期查找"), Kind::DateRange, {}},
         {QStringLiteral("编码查找"), Kind::Typed, fields::code},
         {document.partnerSearch, Kind::Other, {}},
         {QStringLiteral("联系人查找"), Kind::Typed, fields::contact}});
    // The flag is a text the window keeps, and "删除" without a row says nothing.
    m.modeFlagName = QString();
    m.noRowToDelete = QString();
    return m;
}

// The base class is built before the member document exists, so it takes its texts from
// description; the boxes may read document because it is declared ahead of them.
MoneyDocumentForm::MoneyDocumentForm(const Document& description)
    : DocumentForm({description.formCaption, QStringLiteral("编辑框9")}, description.kind.codePrefix),
      document(description),
      item(new BoxOverList(QStringLiteral("编辑框1"), QStringLiteral("组合框2"), document.itemCaption)),
      name(formBox(QStringLiteral("编辑框2"), document.partnerCaption)),
      partnerButton(named(new QToolButton, QStringLiteral("超级按钮8"), document.partnerButtonText)),
      code(codeFormBox(QStringLiteral("编辑框3"), QStringLiteral("编码："))),
      contact(formBox(QStringLiteral("编辑框4"), QStringLiteral("联系人："))),
      balance(formBox(QStringLiteral("编辑框5"), document.balanceCaption)),
      amount(amountBox(formBox(QStringLiteral("编辑框6"), document.amountCaption))),
      discount(amountBox(formBox(QStringLiteral("编辑框8"), QStringLiteral("折扣："))))
{
    item->setItems({document.kind.partnerItem, document.kind.otherItem});
    setBoxReadOnly(item->box(), true);
    item->box()->setText(document.kind.partnerItem);
    partnerButton->setText(QStringLiteral("…"));
    partnerButton->hide();

    addToForm(0, document.dateCaption, dateShownBox());
    addToForm(0, document.itemCaption, item);
    // The label is kept because chooseItem rewrites its text to suit the item.
    nameCaption = named(addToForm(0, document.partnerCaption, name), QStringLiteral("标签2"));
    addToForm(0, {}, partnerButton);
    addToForm(1, QStringLiteral("编码："), code);
    addToForm(1, QStringLiteral("联系人："), contact);
    addToForm(1, document.balanceCaption, balance);
    addToForm(1, document.amountCaption, amount);
    addToForm(1, QStringLiteral("折扣："), discount);

    setCodeBox(code);
    for (QLineEdit* box : {name, contact, balance, amount, discount})
        addEntryBox(box);
    addEditOnlyList(item->list());
    addAddOnlyWidget(partnerButton);
    setFirstEntryBox(amount);

    connect(item, &BoxOverList::chosen, this, &MoneyDocumentForm::chooseItem);
    connect(discount, &QLineEdit::textChanged, this, &MoneyDocumentForm::applyDiscount);
    connect(partnerButton, &QToolButton::clicked, this, &MoneyDocumentForm::openPartnerPickerForForm);
}

bool MoneyDocumentForm::ofPartner() const { return item->text() == document.kind.partnerItem; }

// Another payee's or payer's name and contact are typed; a partner's come from the picker.
void MoneyDocumentForm::chooseItem()
{
    const bool partnerItem = ofPartner();
    nameCaption->setText(partnerItem ? document.partnerCaption : QStringLiteral("其他名称："));
    setBoxReadOnly(name, partnerItem);
    setBoxReadOnly(contact, partnerItem);
    // A balance belongs to the partner chosen before, so each choice of an item drops it. The
    // signal below comes last, when caption, locks and button already fit the new item.
    balance->clear();
    partnerButton->setVisible(partnerItem);
    emit itemChosen();
}

// With a discount the amount is the balance less the discount, exactly, so that the two add up to
// the balance; without one it is typed, in browse mode too, where it stays form text.
void MoneyDocumentForm::applyDiscount()
{
    // Balance 100 and discount 8.5 make 91.5; discount 120 makes -20, which is written all the
    // same and refused later by amountsValid. A new balance alone does not run this: it reaches
    // the amount the next time the rule runs.
    if (!discount->text().isEmpty())
        amount->setText(exactAmountText(Decimal::of(balance->text()) - Decimal::of(discount->text())));
    lockAmount();
}

void MoneyDocumentForm::lockAmount() { amount->setReadOnly(!discount->text().isEmpty()); }

void MoneyDocumentForm::writeDiscount(const QString& text)
{
    // setText signals only when the text differs, so the signal is blocked and the rule called
    // directly: it runs exactly once, whether or not the text changed.
    const QSignalBlocker quiet(discount);
    discount->setText(text);
    applyDiscount();
}

void MoneyDocumentForm::openPartnerPickerForForm()
{
    if (searchGroup())
        searchGroup()->clear();
    pickPartner();
}

// True while the button is hidden: the pick is then meant for the list and not for the form. The
// setVisible in chooseItem therefore changes this answer too.
bool MoneyDocumentForm::partnerPickFiltersList() const { return partnerButton->isHidden(); }

void MoneyDocumentForm::takePartner(const QString& partnerCode, const QString& partnerName, const QString& partnerContact)
{
    *document.partnerCode = partnerCode;
    name->setText(partnerName);
    contact->setText(partnerContact);
}

void MoneyDocumentForm::showBalance(const QString& text) { balance->setText(text); }

void MoneyDocumentForm::showMode(bool editing, bool modifying)
{
    // The base runs first so that the locks set below are the ones that stay.
    DocumentForm::showMode(editing, modifying);
    discount->setReadOnly(!editing);
    // "取消" closes the amount whatever the discount.
    if (editing)
        lockAmount();
    else
        amount->setReadOnly(true);
    if (modifying && searchGroup())
        searchGroup()->clear();
}

void MoneyDocumentForm::showCodeNumber(const QString& number)
{
    DocumentForm::showCodeNumber(number);
    *document.nextNumber = number;
}

void MoneyDocumentForm::clearAfterDelete()
{
    DocumentForm::clearAfterDelete();
    writeDiscount({});
}

bool MoneyDocumentForm::requiredFilled(QWidget* parent) const
{
    // chopped(1) drops the caption's closing colon: "供货商名称：" gives "供货商名称不能为空".
    return requiredBoxesFilled(parent, {{name, document.partnerCaption.chopped(1) + QStringLiteral("不能为空")},
                                        {amount, QStringLiteral("请输入") + document.kind.amountName}});
}

bool MoneyDocumentForm::amountsValid(QWidget* parent) const
{
    // The && stops at a refused discount, so the amount is not checked and no second message
    // follows.
    return checkAmountBox(parent, discount, document.kind.discountName, AmountSign::NotNegative)
           && checkAmountBox(parent, amount, document.kind.amountName, AmountSign::NotNegative);
}

void MoneyDocumentForm::show(const StoreTable& record)
{
    code->setText(record.readText(fields::code));
    // The item comes before the partner code because ofPartner reads this box. For the other item
    // the global is emptied, so that entry does not hand on the code of a partner shown earlier.
    item->box()->setText(record.readText(document.kind.item));
    *document.partnerCode = ofPartner() ? record.readText(document.kind.partnerCode) : QString();
    name->setText(record.readText(document.kind.partnerName));
    contact->setText(record.readText(fields::contact));
    balance->setText(record.readText(document.kind.balance));
    const QString storedAmount = record.readText(document.kind.amount);
    // Needs the balance already in its box, and may overwrite the amount: with balance 100,
    // discount 10 and a stored amount of 85 it writes 90, and the last line puts 85 back.
    writeDiscount(record.readText(document.kind.discount));
    amount->setText(storedAmount);
}

MoneyDocumentForm::Entry MoneyDocumentForm::entry() const
{
    Entry entry;
    // The global outlasts the form, so show or takePartner must have set it for this document
    // before the entry is made.
    entry.partnerCode = *document.partnerCode;
    entry.date = recordDate();
    entry.item = item->text();
    entry.partnerName = name->text();
    entry.contact = contact->text();
    entry.balance = balance->text();
    entry.amount = amount->text();
    entry.discount = discount->text();
    return entry;
}
