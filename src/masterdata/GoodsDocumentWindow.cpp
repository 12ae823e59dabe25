/*
 * Runs a goods document window from a Goods description, which supplies captions, table, price and
 * amount fields and the posting functions. The constructor builds the boxes; initGoodsDocument is
 * a separate step that starts the list. The goods and partner codes live behind pointers in the
 * description: a picker or a shown record fills them, and entry() reads them. Price and quantity
 * drive the amount, and checkForm has to store the typed quantity before entry() collects the
 * values to post.
 */
#include "masterdata/GoodsDocumentWindow.h"

#include "masterdata/FormChecks.h"
#include "masterdata/GoodsPicker.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/StatusParts.h"
#include "store/Amount.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// choosePriceSource compares the list's text with this one, so a description that offers typed
// prices has to spell it the same way.
const QString typedPrice = QStringLiteral("自定义");

RecordListWindow::Member goodsMember(const GoodsDocumentWindow::Goods& goods)
{
    using SearchKind = RecordListWindow::SearchKind;
    RecordListWindow::Member m;
    m.className = goods.className;
    m.title = goods.title;
    m.table = goods.table;
    m.keyField = QStringLiteral("编码");
    // chopped(1) drops the caption's last character, so "客户：" gives "客户". showDocument uses the
    // same shortened text as a field name.
    m.captions = {"编码", "日期", "商品名称", "规格型号",       "单位",
                  goods.priceField, "数量", goods.amountField, goods.partnerCaption.chopped(1)};
    // The captions double as field names, so changing a caption here also changes which field is
    // read.
    m.listFields = m.captions;
    m.codePrefix = goods.codePrefix;
    m.modeFlagLabel = goods.modeFlagLabel;
    m.continueQuestion = goods.continueQuestion;
    m.formCaption = goods.formCaption;
    m.listCaption = goods.listCaption;
    m.dateBoxName = goods.dateBoxName;
    // Only the Typed modes name a field to search; the others leave it empty.
    m.search = RecordListWindow::SearchGroup{
        QStringLiteral("查询筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("筛选内容："),
        goods.modeBoxName, QStringLiteral("组合框1"), QStringLiteral("编辑框10"),
        {{QStringLiteral("显示全部"), SearchKind::ShowAll, {}},
         {QStringLiteral("类别查找"), SearchKind::Category, {}},
         {QStringLiteral("日期查找"), SearchKind::DateRange, {}},
         {QStringLiteral("编码查找"), SearchKind::Typed, QStringLiteral("编码")},
         {goods.nameSearch, SearchKind::Typed, QStringLiteral("商品名称")}}};
    // One divisor for each of the nine captions.
    m.columnDivisors = {15, 9, 7, 9, 15, 9, 9, 9, 6};
    return m;
}

DocumentWindow::Document goodsDocument(const GoodsDocumentWindow::Goods& goods)
{
    // Filled by position, so the order has to follow the members of Document.
    return {DocumentWindow::DefaultList::Today, goods.noteBoxName, goods.deleteQuestionEnd, goods.deleteKeepsNote,
            goods.filterDay};
}

QToolButton* pickerButton(const QString& name, const QString& text)
{
    auto* button = named(new QToolButton, name, text);
    button->setText(text);
    // Starts hidden; the constructor registers both buttons as add-only widgets.
    button->hide();
    return button;
}

} // namespace

// The base class is constructed first, so both helpers read the description before std::move
// empties it. The boxes then take their captions from the member goods, which therefore has to be
// declared before them in the class, as members are initialised in the order of declaration.
GoodsDocumentWindow::GoodsDocumentWindow(Goods description)
    : DocumentWindow(goodsMember(description), goodsDocument(description)),
      goods(std::move(description)),
      code(codeFormBox(QStringLiteral("编辑框1"), goods.codeCaption)),
      goodsName(formBox(QStringLiteral("编辑框2"), QStringLiteral("商品名称："))),
      model(formBox(QStringLiteral("编辑框3"), QStringLiteral("规格型号："))),
      unit(formBox(QStringLiteral("编辑框4"), QStringLiteral("单位："))),
      price(formBox(QStringLiteral("编辑框5"), goods.priceCaption)),
      quantity(formBox(QStringLiteral("编辑框6"), goods.quantityCaption)),
      amount(formBox(QStringLiteral("编辑框7"), goods.amountCaption)),
      partner(formBox(QStringLiteral("编辑框8"), goods.partnerCaption)),
      category(formBox(QStringLiteral("编辑框9"), QStringLiteral("类别："))),
      goodsButton(pickerButton(QStringLiteral("超级按钮8"), goods.goodsButtonText)),
      partnerButton(pickerButton(QStringLiteral("超级按钮9"), goods.partnerButtonText))
{
    // The quantity is the one box opened to typing here; choosePriceSource can open the price
    // later.
    setBoxReadOnly(quantity, false);
    setWholeNumberInput(quantity);

    addToForm(0, goods.dateCaption, dateShownBox());
    addToForm(0, QStringLiteral("商品名称："), goodsName);
    addToForm(0, {}, goodsButton);
    addToForm(0, QStringLiteral("规格型号："), model);
    addToForm(1, goods.codeCaption, code);
    addToForm(1, QStringLiteral("单位："), unit);
    addToForm(1, goods.priceCaption, price);
    addToForm(1, goods.quantityCaption, quantity);
    addToForm(1, goods.amountCaption, amount);
    addToForm(2, QStringLiteral("类别："), category);
    addToForm(2, goods.partnerCaption, partner);
    addToForm(2, {}, partnerButton);
    // Only a description with price sources gets this list. Without it, priceSource stays unset,
    // which is why initGoodsDocument, goodsPriceKind and modeChanged test it first.
    if (!goods.priceSources.isEmpty()) {
        priceSource = new BoxOverList(goods.priceSourceBoxName, QStringLiteral("组合框2"), QStringLiteral("退货单价："));
        priceSource->setItems(goods.priceSources);
        // The first source is the preset, so the order in the description decides it.
        priceSource->box()->setText(goods.priceSources.first());
        setBoxReadOnly(priceSource->box(), true);
        addToForm(2, QStringLiteral("退货单价："), priceSource);
        connect(priceSource, &BoxOverList::chosen, this, &GoodsDocumentWindow::choosePriceSource);
    }

    setCodeBox(code);
    for (QLineEdit* box : {goodsName, model, unit, price, quantity, amount, partner, category})
        addEntryBox(box);
    addAddOnlyWidget(goodsButton);
    addAddOnlyWidget(partnerButton);
    setFirstEntryBox(quantity);

    // textChanged also fires for setText, so a price from the goods picker updates the amount just
    // as a typed quantity does.
    connect(quantity, &QLineEdit::textChanged, this, &GoodsDocumentWindow::computeAmount);
    connect(price, &QLineEdit::textChanged, this, &GoodsDocumentWindow::computeAmount);
    connect(goodsButton, &QToolButton::clicked, this, &GoodsDocumentWindow::openGoodsPicker);
    connect(partnerButton, &QToolButton::clicked, this, &GoodsDocumentWindow::openPartnerPicker);
}

void GoodsDocumentWindow::initGoodsDocument()
{
    initRecordList();
    // The goods table serves only the price lookup by source, so windows without price sources do
    // not open it.
    if (priceSource)
        goodsTable.openStoreTable(QStringLiteral("商品资料表"));
    setOpeningFocus(quantity);
}

// Price times quantity, each box's number (0 when empty), unrounded.
void GoodsDocumentWindow::computeAmount()
{
    // Price 12.5 and quantity 3 give 37.5.
    amount->setText(amountText(Decimal::of(price->text()) * Decimal::of(quantity->text())));
}

void GoodsDocumentWindow::openGoodsPicker() { ::openGoodsPicker(this); }

void GoodsDocumentWindow::openPartnerPicker() { goods.openPartnerPicker(this); }

QString GoodsDocumentWindow::goodsPriceKind() const
{
    // A fixed kind in the description wins. When it is empty, the text of the price source list is
    // used if there is one; with neither, the result is empty.
    return goods.pickedPriceKind.isEmpty() && priceSource ? priceSource->text() : goods.pickedPriceKind;
}

GoodsPickTarget::GoodsBoxes GoodsDocumentWindow::goodsBoxes()
{
    // goodsCode is a pointer, so the goods picker writes the code straight into the variable that
    // entry() reads.
    return {goods.goodsCode, goodsName, category, model, unit, price};
}

void GoodsDocumentWindow::takePartner(const QString& partnerCode, const QString& text)
{
    *goods.partnerCode = partnerCode;
    // The box shows the text alone; postings take the code from the variable set just before.
    partner->setText(text);
}

// "自定义" lets the price be typed; any other source reads it from the goods item in the form,
// which keeps the price when the item is not found.
void GoodsDocumentWindow::choosePriceSource()
{
    if (priceSource->text() == typedPrice) {
        price->clear();
        price->setFocus();
        setBoxReadOnly(price, false);
        return;
    }
    // Locked before the lookup, so the price is closed to typing even when no item is found.
    setBoxReadOnly(price, true);
    if (goodsTable.findFirst(QStringLiteral("商品编码"), *goods.goodsCode))
        readGoodsPrice();
}

void GoodsDocumentWindow::readGoodsPrice()
{
    // Reads the row goodsTable stands on, so a successful findFirst has to come before. The
    // source's text is translated into the name of the price field.
    price->setText(goodsTable.readText(goodsPriceField(priceSource->text())));
}

void GoodsDocumentWindow::modeChanged(bool editing, bool modifying)
{
    DocumentWindow::modeChanged(editing, modifying);
    // With searchWhileModifying, the search modes are shut only while adding: they work when
    // nothing is edited and during a modify. This follows the base call so that its own setting
    // does not override it.
    if (goods.searchWhileModifying && modeList())
        modeList()->setEnabled(!editing || modifying);
    // Open while adding, shut when nothing is edited; during a modify the description decides.
    if (priceSource)
        priceSource->list()->setEnabled(editing && (!modifying || goods.priceSourceWhileModifying));
}

// The required boxes, then the numbers: the price an amount not below 0, the quantity a whole
// number in 32 bits.
bool GoodsDocumentWindow::checkForm()
{
    QList<RequiredBox> required{{goodsName, QStringLiteral("请选择商品名称")}, {partner, goods.noPartner}};
    // An empty emptyPrice text means that the price is not a required box.
    if (!goods.emptyPrice.isEmpty())
        required.append({price, goods.emptyPrice});
    required.append({quantity, QStringLiteral("请输入数量")});
    // The first failed check ends the method, so a price is examined only once the required boxes
    // are filled.
    if (!requiredBoxesFilled(this, required) || !checkAmountBox(this, price, goods.priceName, AmountSign::NotNegative))
        return false;
    const std::optional<int> typed = quantityBoxValue(this, quantity, goods.quantityCaption.chopped(1));
    // entry() takes this value and not the box's text, so checkForm has to run before postNew and
    // postChanged. A refused quantity leaves 0 here and returns false.
    typedQuantity = typed.value_or(0);
    return typed.has_value();
}

// The amount ends as stored, though the price and the quantity recompute it on the way.
void GoodsDocumentWindow::showDocument(const StoreTable& record)
{
    // The two codes at the end belong to the shown document as much as the boxes do: without them,
    // a modify would post the codes of whichever item and partner came before.
    code->setText(record.readText(QStringLiteral("编码")));
    goodsName->setText(record.readText(QStringLiteral("商品名称")));
    model->setText(record.readText(QStringLiteral("规格型号")));
    unit->setText(record.readText(QStringLiteral("单位")));
    price->setText(record.readText(goods.priceField));
    quantity->setText(QString::number(record.readInteger(QStringLiteral("数量"))));
    // Stays below price and quantity: with 10 times 10 and a stored amount of 99, an earlier write
    // would be overwritten with 100.
    amount->setText(record.readText(goods.amountField));
    partner->setText(record.readText(goods.partnerCaption.chopped(1)));
    category->setText(record.readText(QStringLiteral("类别")));
    noteBox()->setPlainText(record.readText(QStringLiteral("备注")));
    *goods.goodsCode = record.readText(QStringLiteral("商品编码"));
    *goods.partnerCode = record.readText(goods.partnerCodeField);
}

ledger::GoodsDocumentEntry GoodsDocumentWindow::entry() const
{
    // The document code is not set here; postNew adds it, while a modify names its row by id.
    ledger::GoodsDocumentEntry entry;
    entry.goodsCode = *goods.goodsCode;
    entry.partnerCode = *goods.partnerCode;
    entry.date = recordDate();
    entry.goodsName = goodsName->text();
    entry.model = model->text();
    entry.unit = unit->text();
    entry.price = price->text();
    entry.quantity = typedQuantity;
    entry.amount = amount->text();
    entry.partnerName = partner->text();
    entry.category = category->text();
    entry.note = noteBox()->toPlainText();
    entry.operatorText = statusParts()->partText(1);
    return entry;
}

ledger::Result GoodsDocumentWindow::postNew(const DocumentCode& documentCode, ledger::StoredDocument* stored)
{
    // A copy of the form's values that gets the new code before it is posted; the stored argument
    // is handed through untouched for goods.add to use.
    ledger::GoodsDocumentEntry added = entry();
    added.code = documentCode;
    return goods.add(added, stored);
}

ledger::Result GoodsDocumentWindow::postChanged(qint64 id) { return goods.modify(id, entry()); }

ledger::Result GoodsDocumentWindow::postRemoved(qint64 id) { return goods.remove(id); }
