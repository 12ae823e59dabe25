/*
 * Holds the goods item, the partner, the price and the quantity of one document and recomputes the
 * amount when the price or the quantity changes. Pickers write into it through goodsBoxes and
 * takePartner. The goods and partner codes have no box: they live behind pointers in the document
 * description, which show writes and entry reads. check has to pass before entry is called, since
 * it parses the quantity that entry hands on.
 */
#include "forms/GoodsDocumentForm.h"

#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {

namespace fields = tables::goodsDocument;

// Must match the entry in the document's price sources exactly; any other text is taken as the
// name of a goods price.
const QString typedPrice = QStringLiteral("自定义");

QToolButton* pickerButton(const QString& name, const QString& text)
{
    auto* button = named(new QToolButton, name, text);
    button->setText(text);
    // Hidden explicitly, because Qt would otherwise show the button along with the form it is
    // placed in.
    button->hide();
    return button;
}

} // namespace

RecordListWindow::Member GoodsDocumentForm::listOf(const Document& document)
{
    using Kind = SearchGroup::Kind;
    // The code has to stay the first field: documentList makes the first one the key field, from
    // which makeNextCode reads the previous code.
    RecordListWindow::Member m = documentList(
        document,
        {fields::code, fields::date, fields::goodsName, fields::model, fields::unit, document.kind.price,
         fields::quantity, document.kind.amount, document.kind.partnerName},
        document.modeBoxName,
        {{QStringLiteral("显示全部"), Kind::ShowAll, {}},
         {QStringLiteral("类别查找"), Kind::Category, {}},
         {QStringLiteral("日期查找"), Kind::DateRange, {}},
         {QStringLiteral("编码查找"), Kind::Typed, fields::code},
         {document.nameSearch, Kind::Typed, fields::goodsName}});
    m.modeFlagName = document.modeFlagName;
    // makeNextCode follows the last row of this list, so the next code is worked out from today's
    // documents.
    m.defaultList = RecordListWindow::DefaultList::Today;
    // One divisor for each of the nine fields above, in the same order; a column added there needs
    // one here.
    m.columnDivisors = {15, 9, 7, 9, 15, 9, 9, 9, 6};
    return m;
}

// Members are initialized in the order of their declaration, so document has to stay declared
// before the boxes and buttons that take their names and captions from it.
GoodsDocumentForm::GoodsDocumentForm(const Document& description)
    : DocumentForm({description.formCaption, description.dateBoxName}, description.kind.codePrefix),
      document(description),
      code(codeFormBox(QStringLiteral("编辑框1"), document.codeCaption)),
      goodsName(formBox(QStringLiteral("编辑框2"), QStringLiteral("商品名称："))),
      model(formBox(QStringLiteral("编辑框3"), QStringLiteral("规格型号："))),
      unit(formBox(QStringLiteral("编辑框4"), QStringLiteral("单位："))),
      price(formBox(QStringLiteral("编辑框5"), document.priceCaption)),
      quantity(formBox(QStringLiteral("编辑框6"), document.quantityCaption)),
      amount(formBox(QStringLiteral("编辑框7"), document.amountCaption)),
      partner(formBox(QStringLiteral("编辑框8"), document.partnerCaption)),
      category(formBox(QStringLiteral("编辑框9"), QStringLiteral("类别："))),
      goodsButton(pickerButton(QStringLiteral("超级按钮8"), document.goodsButtonText)),
      partnerButton(pickerButton(QStringLiteral("超级按钮9"), document.partnerButtonText))
{
    // formBox makes its boxes read-only; the quantity is the one opened for typing here, and the
    // price can follow through choosePriceSource.
    setBoxReadOnly(quantity, false);
    setWholeNumberInput(quantity);

    addToForm(0, document.dateCaption, dateShownBox());
    addToForm(0, QStringLiteral("商品名称："), goodsName);
    // Without a caption the button takes a single column: the goods name box is in column 3, the
    // button in 4, and the next caption and box in 5 and 6.
    addToForm(0, {}, goodsButton);
    addToForm(0, QStringLiteral("规格型号："), model);
    addToForm(1, document.codeCaption, code);
    addToForm(1, QStringLiteral("单位："), unit);
    addToForm(1, document.priceCaption, price);
    addToForm(1, document.quantityCaption, quantity);
    addToForm(1, document.amountCaption, amount);
    addToForm(2, QStringLiteral("类别："), category);
    addToForm(2, document.partnerCaption, partner);
    addToForm(2, {}, partnerButton);
    // A document without price sources gets no such box, which is why showMode tests the pointer.
    // The signal is connected after the first source is written, so building the form does not run
    // choosePriceSource.
    if (!document.priceSources.isEmpty()) {
        priceSource = new BoxOverList(document.priceSourceBoxName, QStringLiteral("组合框2"), QStringLiteral("退货单价："));
        priceSource->setItems(document.priceSources);
        priceSource->box()->setText(document.priceSources.first());
        setBoxReadOnly(priceSource->box(), true);
        addToForm(2, QStringLiteral("退货单价："), priceSource);
        connect(priceSource, &BoxOverList::chosen, this, &GoodsDocumentForm::choosePriceSource);
        goodsTable.openStoreTable(tables::goods::table);
    }

    setCodeBox(code);
    for (QLineEdit* box : {goodsName, model, unit, price, quantity, amount, partner, category})
        addEntryBox(box);
    addAddOnlyWidget(goodsButton);
    addAddOnlyWidget(partnerButton);
    setFirstEntryBox(quantity);

    // Catches every change of the two texts, whether typed, picked or written by show, so no
    // caller has to ask for a new amount.
    connect(quantity, &QLineEdit::textChanged, this, &GoodsDocumentForm::computeAmount);
    connect(price, &QLineEdit::textChanged, this, &GoodsDocumentForm::computeAmount);
    connect(goodsButton, &QToolButton::clicked, this, [this] {
        if (openGoodsPicker)
            openGoodsPicker();
    });
    connect(partnerButton, &QToolButton::clicked, this, &GoodsDocumentForm::pickPartner);
}

QWidget* GoodsDocumentForm::openingFocus() const { return quantity; }

void GoodsDocumentForm::computeAmount()
{
    amount->setText(ledger::goodsAmountText(price->text(), quantity->text()));
}

// The picker gets the boxes themselves and the place of the goods code. Writing the price there
// recomputes the amount through its signal.
GoodsPickTarget::GoodsBoxes GoodsDocumentForm::goodsBoxes()
{
    return {document.goodsCode, goodsName, category, model, unit, price};
}

// Code and name have to change together, since entry sends both and only the name is visible.
void GoodsDocumentForm::takePartner(const QString& partnerCode, const QString& text)
{
    *document.partnerCode = partnerCode;
    partner->setText(text);
}

// "自定义" lets the price be typed; any other source reads it from the goods item in the form,
// which keeps the price when the item is not found.
void GoodsDocumentForm::choosePriceSource()
{
    if (priceSource->text() == typedPrice) {
        // Also recomputes the amount, now from an empty price, so the amount of the former price
        // does not stay.
        price->clear();
        price->setFocus();
        setBoxReadOnly(price, false);
        return;
    }
    // Locked before the lookup, so a price typed under the former source can no longer be edited
    // even when the item is not found.
    setBoxReadOnly(price, true);
    if (goodsTable.findFirst(tables::goods::goodsCode, *document.goodsCode))
        readGoodsPrice();
}

// Needs goodsTable to be at the item, as after a successful findFirst.
void GoodsDocumentForm::readGoodsPrice()
{
    price->setText(goodsTable.readText(goodsPriceField(priceSource->text())));
}

void GoodsDocumentForm::showMode(bool editing, bool modifying)
{
    // Editing without modifying means adding: a price source can be chosen for a new document, but
    // not for a stored one being modified.
    DocumentForm::showMode(editing, modifying);
    if (priceSource)
        priceSource->list()->setEnabled(editing && !modifying);
}

bool GoodsDocumentForm::check(QWidget* parent, const QList<RequiredBox>& alsoRequired)
{
    // The order here is the order of the messages: with goods and quantity both empty only the
    // goods message appears. A caller's further boxes come after the partner and before the
    // quantity.
    const QList<RequiredBox> required = QList<RequiredBox>{{goodsName, QStringLiteral("请选择商品名称")},
                                                           {partner, document.noPartner}}
                                        + alsoRequired + QList<RequiredBox>{{quantity, QStringLiteral("请输入数量")}};
    if (!requiredBoxesFilled(parent, required)
        || !checkAmountBox(parent, price, document.kind.priceName, AmountSign::NotNegative))
        return false;
    const std::optional<int> typed = quantityBoxValue(parent, quantity, document.kind.quantityName);
    // Kept for entry, which does not parse the text again. A refused text leaves 0 here and the
    // check fails; a typed 0 passes.
    typedQuantity = typed.value_or(0);
    return typed.has_value();
}

void GoodsDocumentForm::show(const StoreTable& record)
{
    code->setText(record.readText(fields::code));
    goodsName->setText(record.readText(fields::goodsName));
    model->setText(record.readText(fields::model));
    unit->setText(record.readText(fields::unit));
    price->setText(record.readText(document.kind.price));
    // Written as a plain whole number, because quantityBoxValue accepts nothing but digits when
    // the document is saved again.
    quantity->setText(QString::number(record.readInteger(fields::quantity)));
    // Has to follow the price and the quantity: writing either one recomputes the amount, and the
    // stored amount must replace that result.
    amount->setText(record.readText(document.kind.amount));
    partner->setText(record.readText(document.kind.partnerName));
    category->setText(record.readText(fields::category));
    *document.goodsCode = record.readText(fields::goodsCode);
    *document.partnerCode = record.readText(document.kind.partnerCode);
}

GoodsDocumentForm::Entry GoodsDocumentForm::entry() const
{
    // The document's code is not set here: storeAdded adds the proposed one, and a modify finds
    // its record by id. The amount box is not copied either; the price and the quantity are.
    Entry entry;
    entry.goodsCode = *document.goodsCode;
    entry.partnerCode = *document.partnerCode;
    entry.date = recordDate();
    entry.goodsName = goodsName->text();
    entry.model = model->text();
    entry.unit = unit->text();
    entry.price = price->text();
    entry.quantity = typedQuantity;
    entry.partnerName = partner->text();
    entry.category = category->text();
    return entry;
}
