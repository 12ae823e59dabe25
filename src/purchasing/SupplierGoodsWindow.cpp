/*
 * Builds one window for a goods item bought from or returned to a supplier, driven by a Goods
 * description. The description first shapes the base window's list and search, then the captions
 * of the form. Pickers and showDocument fill the boxes and the two code strings the description
 * points to, and price or quantity changes recompute the amount. To post, checkForm must come
 * first, as it parses the quantity that entry() collects; the result goes to the ledger through
 * the description's function pointers.
 */
#include "purchasing/SupplierGoodsWindow.h"

#include "masterdata/FormChecks.h"
#include "masterdata/GoodsPicker.h"
#include "masterdata/SupplierPicker.h"
#include "platform/Controls.h"
#include "platform/StatusParts.h"
#include "store/Amount.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Takes the description as a parameter because it runs for the base class, before the window's own
// goods member exists.
RecordListWindow::Member goodsMember(const SupplierGoodsWindow::Goods& goods)
{
    using SearchKind = RecordListWindow::SearchKind;
    RecordListWindow::Member m;
    m.className = goods.className;
    m.title = goods.title;
    m.table = goods.table;
    m.keyField = QStringLiteral("编码");
    m.captions = {"编码", "日期", "商品名称", "规格型号", "单位", goods.priceField, "数量", goods.amountField, "供货商名称"};
    // The captions serve as the field names too, so renaming a column heading here also changes
    // which field is read.
    m.listFields = m.captions;
    m.codePrefix = goods.codePrefix;
    m.modeFlagLabel = goods.modeFlagLabel;
    m.continueQuestion = goods.continueQuestion;
    m.formCaption = QStringLiteral("进货详细资料");
    m.listCaption = QStringLiteral("进货列表");
    m.dateBoxName = goods.dateBoxName;
    m.search = RecordListWindow::SearchGroup{
        QStringLiteral("查询筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("筛选内容："),
        goods.modeBoxName, QStringLiteral("组合框1"), QStringLiteral("编辑框10"),
        {{QStringLiteral("显示全部"), SearchKind::ShowAll, {}},
         {QStringLiteral("类别查找"), SearchKind::Category, {}},
         {QStringLiteral("日期查找"), SearchKind::DateRange, {}},
         {QStringLiteral("编码查找"), SearchKind::Typed, QStringLiteral("编码")},
         {QStringLiteral("名称查找"), SearchKind::Typed, QStringLiteral("商品名称")}}};
    // One divisor for each of the nine captions above, in the same order; a column added there
    // needs its divisor here.
    m.columnDivisors = {15, 9, 7, 9, 15, 9, 9, 9, 6};
    return m;
}

DocumentWindow::Document goodsDocument(const SupplierGoodsWindow::Goods& goods)
{
    return {DocumentWindow::DefaultList::Today, goods.noteBoxName, goods.deleteQuestionEnd, goods.deleteKeepsNote,
            goods.filterDay};
}

QToolButton* pickerButton(const QString& name, const QString& text)
{
    auto* button = named(new QToolButton, name, text);
    button->setText(text);
    // Starts hidden; the constructor then registers both picker buttons as add-only widgets.
    button->hide();
    return button;
}

} // namespace

// The base is built from description before it is moved into goods. The boxes after it must
// therefore read goods, which works because goods is declared ahead of them in the class.
SupplierGoodsWindow::SupplierGoodsWindow(Goods description)
    : DocumentWindow(goodsMember(description), goodsDocument(description)),
      goods(std::move(description)),
      code(formBox(QStringLiteral("编辑框1"), goods.codeCaption)),
      goodsName(formBox(QStringLiteral("编辑框2"), QStringLiteral("商品名称："))),
      model(formBox(QStringLiteral("编辑框3"), QStringLiteral("规格型号："))),
      unit(formBox(QStringLiteral("编辑框4"), QStringLiteral("单位："))),
      price(formBox(QStringLiteral("编辑框5"), goods.priceCaption)),
      quantity(formBox(QStringLiteral("编辑框6"), goods.quantityCaption)),
      amount(formBox(QStringLiteral("编辑框7"), goods.amountCaption)),
      supplier(formBox(QStringLiteral("编辑框8"), QStringLiteral("供货商名称："))),
      category(formBox(QStringLiteral("编辑框9"), QStringLiteral("类别："))),
      goodsButton(pickerButton(QStringLiteral("超级按钮8"), goods.goodsButtonText)),
      supplierButton(pickerButton(QStringLiteral("超级按钮9"), goods.supplierButtonText))
{
    // The quantity is the one box unlocked here; goods, price and supplier come from the pickers
    // or from a stored record.
    setBoxReadOnly(quantity, false);
    setWholeNumberInput(quantity);

    addToForm(0, QStringLiteral("日期："), dateShownBox());
    addToForm(0, QStringLiteral("商品名称："), goodsName);
    addToForm(0, {}, goodsButton);
    addToForm(0, QStringLiteral("规格型号："), model);
    addToForm(1, goods.codeCaption, code);
    addToForm(1, QStringLiteral("单位："), unit);
    addToForm(1, goods.priceCaption, price);
    addToForm(1, goods.quantityCaption, quantity);
    addToForm(1, goods.amountCaption, amount);
    addToForm(2, QStringLiteral("类别："), category);
    addToForm(2, QStringLiteral("供货商名称："), supplier);
    addToForm(2, {}, supplierButton);

    setCodeBox(code);
    for (QLineEdit* box : {goodsName, model, unit, price, quantity, amount, supplier, category})
        addEntryBox(box);
    addAddOnlyWidget(goodsButton);
    addAddOnlyWidget(supplierButton);
    setFirstEntryBox(quantity);

    // textChanged also fires when code sets the text, so a price filled in by the goods picker
    // updates the amount without typing. The amount box itself is not connected, so there is no
    // loop.
    connect(quantity, &QLineEdit::textChanged, this, &SupplierGoodsWindow::computeAmount);
    connect(price, &QLineEdit::textChanged, this, &SupplierGoodsWindow::computeAmount);
    connect(goodsButton, &QToolButton::clicked, this, &SupplierGoodsWindow::openGoodsPicker);
    connect(supplierButton, &QToolButton::clicked, this, &SupplierGoodsWindow::openSupplierPicker);
}

void SupplierGoodsWindow::initGoodsDocument()
{
    initRecordList();
    quantity->setFocus();
}

// Price times quantity, each box's number (0 when empty), unrounded.
void SupplierGoodsWindow::computeAmount()
{
    // A price of 2.5 and a quantity of 4 give 10; clearing the quantity then gives 0.
    amount->setText(amountText(toAmount(price->text()) * toAmount(quantity->text())));
}

// The leading :: selects the free function; without it the name would find this method, which
// takes no argument.
void SupplierGoodsWindow::openGoodsPicker() { ::openGoodsPicker(this); }

void SupplierGoodsWindow::openSupplierPicker() { ::openSupplierPicker(this); }

QString SupplierGoodsWindow::goodsPriceKind() const { return QStringLiteral("进货"); }

GoodsPickTarget::GoodsBoxes SupplierGoodsWindow::goodsBoxes()
{
    // The goods code has no box, so the picker gets the shared string for it beside the boxes.
    return {goods.goodsCode, goodsName, category, model, unit, price};
}

void SupplierGoodsWindow::takePickedSupplier(const PickedSupplier& picked)
{
    *goods.supplierCode = picked.code;
    // Only the name is visible in the form; the code set above is what entry() posts as
    // partnerCode.
    supplier->setText(picked.name);
}

// Never asked: these windows take a supplier into their form only.
void SupplierGoodsWindow::filterListBySupplier(const PickedSupplier&) {}

void SupplierGoodsWindow::modeChanged(bool editing, bool modifying)
{
    DocumentWindow::modeChanged(editing, modifying);
    // Without the flag the base's choice stands. modeList() can be null, hence the test. With the
    // flag, the list is disabled only while a new document is entered.
    if (goods.searchWhileModifying && modeList())
        modeList()->setEnabled(!editing || modifying);
}

// The Parts' checks, then the numbers: the price an amount not below 0, the quantity a whole
// number in 32 bits.
bool SupplierGoodsWindow::checkForm()
{
    // The checks stop at the first failure. chopped(1) drops the caption's closing colon for the
    // message, so "进货单价：" becomes "进货单价".
    if (!requiredBoxesFilled(this, {{goodsName, QStringLiteral("请选择商品名称")},
                                    {supplier, QStringLiteral("请选择供货商")},
                                    {quantity, QStringLiteral("请输入数量")}})
        || !checkAmountBox(this, price, goods.priceCaption.chopped(1), AmountSign::NotNegative))
        return false;
    const std::optional<int> typed = quantityBoxValue(this, quantity, goods.quantityCaption.chopped(1));
    // Kept for entry(), which does not parse the box again; a refused quantity leaves 0 here and
    // the form fails.
    typedQuantity = typed.value_or(0);
    return typed.has_value();
}

// The amount ends as stored, though the price and the quantity recompute it on the way.
void SupplierGoodsWindow::showDocument(const StoreTable& record)
{
    // Beside the boxes, the two code strings are loaded from the record, because entry() reads
    // them from there; otherwise a change would be posted with the codes of the last pick.
    code->setText(record.readText(QStringLiteral("编码")));
    goodsName->setText(record.readText(QStringLiteral("商品名称")));
    model->setText(record.readText(QStringLiteral("规格型号")));
    unit->setText(record.readText(QStringLiteral("单位")));
    price->setText(record.readText(goods.priceField));
    quantity->setText(QString::number(record.readInteger(QStringLiteral("数量"))));
    // With a stored price of 3, quantity of 2 and amount of 5, the handlers have put 6 here by
    // now, and this line puts back 5. It has to stay after both.
    amount->setText(record.readText(goods.amountField));
    supplier->setText(record.readText(QStringLiteral("供货商名称")));
    category->setText(record.readText(QStringLiteral("类别")));
    noteBox()->setPlainText(record.readText(QStringLiteral("备注")));
    *goods.goodsCode = record.readText(QStringLiteral("商品编码"));
    *goods.supplierCode = record.readText(QStringLiteral("供货商编码"));
}

// Relies on a checkForm that has just succeeded for typedQuantity. The document code is left
// unset; postNew fills it in.
ledger::GoodsDocumentEntry SupplierGoodsWindow::entry() const
{
    ledger::GoodsDocumentEntry entry;
    entry.goodsCode = *goods.goodsCode;
    entry.partnerCode = *goods.supplierCode;
    entry.date = recordDate();
    entry.goodsName = goodsName->text();
    entry.model = model->text();
    entry.unit = unit->text();
    entry.price = price->text();
    entry.quantity = typedQuantity;
    entry.amount = amount->text();
    entry.partnerName = supplier->text();
    entry.category = category->text();
    entry.note = noteBox()->toPlainText();
    entry.operatorText = statusParts()->partText(1);
    return entry;
}

ledger::Result SupplierGoodsWindow::postNew(const DocumentCode& documentCode, ledger::StoredDocument* stored)
{
    // The code is the new one passed in, not the text of the code box.
    ledger::GoodsDocumentEntry added = entry();
    added.code = documentCode;
    return goods.add(added, stored);
}

// The record is identified by id alone, so the entry goes without a document code.
ledger::Result SupplierGoodsWindow::postChanged(qint64 id) { return goods.modify(id, entry()); }

ledger::Result SupplierGoodsWindow::postRemoved(qint64 id) { return goods.remove(id); }
