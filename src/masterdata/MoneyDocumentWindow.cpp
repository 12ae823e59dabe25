/*
 * Runs the form and list of a document that sets an amount and a discount against a partner's
 * balance, with the captions, field names and varying rules taken from one Money description. The
 * constructor turns that description into the base window's member and document settings, then
 * builds and registers the boxes. A picked partner fills the name, contact and balance, the
 * discount fixes the amount, checkForm() judges the result, and entry() gathers it for the add and
 * modify functions of the description. The partner code and the next number are written through
 * pointers in the description, so they live outside the window.
 */
#include "masterdata/MoneyDocumentWindow.h"

#include "masterdata/FormChecks.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "store/Amount.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Drops the last character, the colon: "编码：" gives "编码". The caption must not be empty, as
// chopped() may not take off more than is there.
QString fieldOf(const QString& caption) { return caption.chopped(1); }

RecordListWindow::Member moneyMember(const MoneyDocumentWindow::Money& money)
{
    using SearchKind = RecordListWindow::SearchKind;
    RecordListWindow::Member m;
    m.className = money.className;
    m.title = money.title;
    m.table = money.table;
    m.keyField = QStringLiteral("编码");
    m.captions = {"编码",
                  "日期",
                  fieldOf(money.itemCaption),
                  fieldOf(money.partnerCaption),
                  "联系人",
                  fieldOf(money.balanceCaption),
                  fieldOf(money.amountCaption),
                  money.discountField};
    // The captions are also the names of the stored fields, so rewording a caption in the
    // description changes which field the list reads.
    m.listFields = m.captions;
    m.codePrefix = money.codePrefix;
    m.modeFlagLabel = false;
    m.silentDeleteWithoutRow = true;
    m.continueQuestion = money.continueQuestion;
    m.formCaption = money.formCaption;
    m.listCaption = money.listCaption;
    m.dateBoxName = QStringLiteral("编辑框9");
    m.search = RecordListWindow::SearchGroup{
        QStringLiteral("查询筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("筛选内容："),
        QStringLiteral("编辑框11"), QStringLiteral("组合框1"), QStringLiteral("编辑框10"),
        {{QStringLiteral("显示全部"), SearchKind::ShowAll, {}},
         {QStringLiteral("日期查找"), SearchKind::DateRange, {}},
         {QStringLiteral("编码查找"), SearchKind::Typed, QStringLiteral("编码")},
         {money.partnerSearch, SearchKind::Other, {}},
         {QStringLiteral("联系人查找"), SearchKind::Typed, QStringLiteral("联系人")}}};
    return m;
}

DocumentWindow::Document moneyDocument(const MoneyDocumentWindow::Money& money)
{
    // Filled by position, so these values must keep the order in which Document declares its
    // fields.
    return {DocumentWindow::DefaultList::All,
            QStringLiteral("编辑框7"),
            money.deleteQuestionEnd,
            false,
            money.filterDay,
            money.modifyRewrites,
            money.modifyShowsAgain,
            money.cursorStaysAfterDelete};
}

// The amount boxes are white and typed in only in edit mode.
QLineEdit* amountBox(const QString& name, const QString& caption)
{
    QLineEdit* box = DocumentWindow::formBox(name, caption);
    // Gives the box its editable look; setReadOnly() after it then stops only the typing, so the
    // two calls must keep this order.
    setBoxReadOnly(box, false);
    box->setReadOnly(true);
    setDecimalInput(box);
    return box;
}

} // namespace

// The base is built from the description before it is moved into the money member, and the boxes
// take their captions from that member, so it has to be initialised ahead of them.
MoneyDocumentWindow::MoneyDocumentWindow(Money description)
    : DocumentWindow(moneyMember(description), moneyDocument(description)),
      money(std::move(description)),
      item(new BoxOverList(QStringLiteral("编辑框1"), QStringLiteral("组合框2"), money.itemCaption)),
      name(formBox(QStringLiteral("编辑框2"), money.partnerCaption)),
      partnerButton(named(new QToolButton, QStringLiteral("超级按钮8"), money.partnerButtonText)),
      code(codeFormBox(QStringLiteral("编辑框3"), QStringLiteral("编码："))),
      contact(formBox(QStringLiteral("编辑框4"), QStringLiteral("联系人："))),
      balance(formBox(QStringLiteral("编辑框5"), money.balanceCaption)),
      amount(amountBox(QStringLiteral("编辑框6"), money.amountCaption)),
      discount(amountBox(QStringLiteral("编辑框8"), QStringLiteral("折扣：")))
{
    item->setItems(money.items);
    setBoxReadOnly(item->box(), true);
    // The first item stands for the partner, see ofPartner(), so the list of items must not be
    // empty.
    item->box()->setText(money.items.first());
    partnerButton->setText(QStringLiteral("…"));
    // Whether this button is hidden also decides where a picked partner goes, see
    // partnerPickFiltersList().
    partnerButton->hide();

    addToForm(0, money.dateCaption, dateShownBox());
    addToForm(0, money.itemCaption, item);
    nameCaption = named(addToForm(0, money.partnerCaption, name), QStringLiteral("标签2"));
    addToForm(0, {}, partnerButton);
    addToForm(1, QStringLiteral("编码："), code);
    addToForm(1, QStringLiteral("联系人："), contact);
    addToForm(1, money.balanceCaption, balance);
    addToForm(1, money.amountCaption, amount);
    addToForm(1, QStringLiteral("折扣："), discount);

    setCodeBox(code);
    for (QLineEdit* box : {name, contact, balance, amount, discount})
        addEntryBox(box);
    addEditOnlyList(item->list());
    addAddOnlyWidget(partnerButton);
    setFirstEntryBox(amount);

    connect(item, &BoxOverList::chosen, this, &MoneyDocumentWindow::chooseItem);
    connect(discount, &QLineEdit::textChanged, this, &MoneyDocumentWindow::applyDiscount);
    connect(partnerButton, &QToolButton::clicked, this, &MoneyDocumentWindow::openPartnerPickerForForm);
    // Last, when the boxes are registered, and in this constructor's body, where virtual calls
    // already reach this class's overrides.
    initRecordList();
}

// Goes by text against the first item, so the order of the items in the description matters and no
// later item may repeat the first.
bool MoneyDocumentWindow::ofPartner() const { return item->text() == money.items.first(); }

// Another payee's or payer's name and contact are typed; a partner's come from the picker.
void MoneyDocumentWindow::chooseItem()
{
    // The balance is emptied for either kind of item, while the name and contact texts stay. The
    // code of a partner picked earlier also stays, and entry() reads it, unless the member asks
    // for it to be forgotten.
    const bool partnerItem = ofPartner();
    nameCaption->setText(partnerItem ? money.partnerCaption : QStringLiteral("其他名称："));
    setBoxReadOnly(name, partnerItem);
    setBoxReadOnly(contact, partnerItem);
    balance->clear();
    partnerButton->setVisible(partnerItem);
    if (!partnerItem && money.otherItemForgetsPartner)
        money.partnerCode->clear();
}

// With a discount the amount is the balance less the discount; without one it is typed, in browse
// mode too, where it stays form text.
void MoneyDocumentWindow::applyDiscount()
{
    // A balance of 100 and a discount of 15 give 85; a discount of 120 gives -20, which
    // checkForm() refuses. Emptying the discount leaves the last amount in place and opens it for
    // typing.
    if (!discount->text().isEmpty())
        amount->setText(amountText(Decimal::of(balance->text()) - Decimal::of(discount->text())));
    lockAmount();
}

// Goes by the text, not the value: a discount of "0" still locks the amount, which then equals the
// balance.
void MoneyDocumentWindow::lockAmount() { amount->setReadOnly(!discount->text().isEmpty()); }

// Every write of the discount runs its rule, one that leaves the text as it was too.
void MoneyDocumentWindow::writeDiscount(const QString& text)
{
    // Without the blocker a changed text would run the rule twice, once through textChanged and
    // once through the call below.
    const QSignalBlocker quiet(discount);
    discount->setText(text);
    applyDiscount();
}

void MoneyDocumentWindow::openPartnerPickerForForm()
{
    filterBox()->clear();
    modeBox()->clear();
    money.openPartnerPicker(this);
}

// The mode needs no look, as the partner search is the one entry of kind Other in the search
// group.
void MoneyDocumentWindow::chooseOtherSearchMode(const SearchMode&) { money.openPartnerPicker(this); }

// isHidden() tells the button's own state, whereas isVisible() would also depend on its parents
// being on screen. With the button shown, a pick belongs to the form.
bool MoneyDocumentWindow::partnerPickFiltersList() const { return partnerButton->isHidden(); }

void MoneyDocumentWindow::takePartner(const QString& partnerCode, const QString& partnerName,
                                      const QString& partnerContact, const QString& partnerBalance)
{
    *money.partnerCode = partnerCode;
    name->setText(partnerName);
    contact->setText(partnerContact);
    // Leaves the document's own balance, and with it the amount, as they were when a partner is
    // picked during a modification.
    if (!money.pickedBalanceWhileModifying && modeFlag() == QStringLiteral("修改"))
        return;
    balance->setText(partnerBalance);
    // Must follow the new balance, from which the amount is made: 500 with a discount of 20 gives
    // 480. Without this setting the amount waits for the next change of the discount.
    if (money.pickedBalanceFollowsDiscount)
        applyDiscount();
}

void MoneyDocumentWindow::filterListByPartner(const QString& text)
{
    filterBox()->setText(text);
    showRows(RowFilter().equals(fieldOf(money.partnerCaption), text));
}

void MoneyDocumentWindow::modeChanged(bool editing, bool modifying)
{
    // The base goes first because the amount and discount are among its entry boxes; the lines
    // below then have the last word on both.
    DocumentWindow::modeChanged(editing, modifying);
    discount->setReadOnly(!editing);
    // "取消" closes the amount whatever the discount.
    if (editing)
        lockAmount();
    else
        amount->setReadOnly(true);
    noteBox()->setReadOnly(modifying && money.noteReadOnlyWhileModifying);
    if (modifying) {
        filterBox()->clear();
        modeBox()->clear();
    }
}

void MoneyDocumentWindow::codeMade(const DocumentCode& made) { *money.nextNumber = made.sequenceText(); }

// The empty boxes, the partner where the member asks, then the amounts not below 0 (an amount
// that a discount made negative included). The discount comes first: the amount is made from it,
// and a discount that is no number is named as such.
bool MoneyDocumentWindow::checkForm()
{
    if (!requiredBoxesFilled(this, {{name, fieldOf(money.partnerCaption) + QStringLiteral("不能为空")},
                                    {amount, QStringLiteral("请输入") + fieldOf(money.amountCaption)}}))
        return false;
    // An empty message means that the member does not insist on a picked partner. For another
    // payee or payer the code is not asked for.
    if (!money.noPartner.isEmpty() && ofPartner() && money.partnerCode->isEmpty()) {
        services::inform(this, money.noPartner);
        return false;
    }
    return checkAmountBox(this, discount, QStringLiteral("折扣"), AmountSign::NotNegative)
           && checkAmountBox(this, amount, fieldOf(money.amountCaption), AmountSign::NotNegative);
}

// The amount ends as stored, or as its discount fixes it where the member says so.
void MoneyDocumentWindow::showDocument(const StoreTable& record)
{
    code->setText(record.readText(QStringLiteral("编码")));
    // Comes before the partner code, because ofPartner() reads this text.
    item->box()->setText(record.readText(fieldOf(money.itemCaption)));
    *money.partnerCode = ofPartner() ? record.readText(money.partnerCodeField) : QString();
    name->setText(record.readText(fieldOf(money.partnerCaption)));
    contact->setText(record.readText(QStringLiteral("联系人")));
    balance->setText(record.readText(fieldOf(money.balanceCaption)));
    const QString storedAmount = record.readText(fieldOf(money.amountCaption));
    const QString storedDiscount = record.readText(money.discountField);
    // The two orders differ when the stored figures do not agree. With balance 100, discount 15
    // and stored amount 90, the first shows 85 and the second 90. Without a discount both show the
    // stored amount.
    if (money.shownAmountFollowsDiscount) {
        amount->setText(storedAmount);
        writeDiscount(storedDiscount);
    } else {
        writeDiscount(storedDiscount);
        amount->setText(storedAmount);
    }
    const QString shownWith = money.noteShownWith.isEmpty() ? QString() : record.readText(money.noteShownWith);
    noteBox()->setPlainText(record.readText(QStringLiteral("备注")) + shownWith);
}

void MoneyDocumentWindow::clearFormAfterDelete()
{
    DocumentWindow::clearFormAfterDelete();
    // Goes through writeDiscount() so that the lock on the amount is worked out again even if the
    // discount is already empty.
    writeDiscount({});
}

// Takes the amounts as typed text, so checkForm() has to pass first. The document code is not set
// here: postNew() adds it, and postChanged() names the document by its id.
ledger::MoneyDocumentEntry MoneyDocumentWindow::entry() const
{
    ledger::MoneyDocumentEntry entry;
    entry.partnerCode = *money.partnerCode;
    entry.date = recordDate();
    entry.item = item->text();
    entry.partnerName = name->text();
    entry.contact = contact->text();
    entry.balance = balance->text();
    entry.amount = amount->text();
    entry.note = noteBox()->toPlainText();
    entry.discount = discount->text();
    entry.operatorText = statusParts()->partText(1);
    return entry;
}

ledger::Result MoneyDocumentWindow::postNew(const DocumentCode& documentCode, ledger::StoredDocument* stored)
{
    ledger::MoneyDocumentEntry added = entry();
    added.code = documentCode;
    return money.add(added, stored);
}

ledger::Result MoneyDocumentWindow::postChanged(qint64 id) { return money.modify(id, entry()); }

ledger::Result MoneyDocumentWindow::postRemoved(qint64 id) { return money.remove(id); }
