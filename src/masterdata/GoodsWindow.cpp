/*
 * Maintains the goods items through a list, a search group and a form, and posts the stock that
 * goes with each save. The constructor builds the form, starts the list, then opens a units table
 * that feeds the unit list. A save depends on checkForm, which parses the two quantities into
 * members that writeRecord and stockEntry read; savedWith then stores the unit and posts the
 * stock, and afterSave refills the unit list. Deletion asks the same ledger rule in mayDelete and
 * in guardDeletion.
 */
#include "masterdata/GoodsWindow.h"

#include "forms/FormChecks.h"
#include "masterdata/CategoryDialog.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/Services.h"
#include "platform/StatusParts.h"
#include "platform/WindowNames.h"
#include "store/Tables.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

namespace goods = tables::goods;

RecordListWindow::Member goodsMember()
{
    using SearchKind = SearchGroup::Kind;
    RecordListWindow::Member m;
    m.className = windowName::goods;
    m.title = QStringLiteral("商品资料");
    m.table = goods::table;
    m.keyField = goods::goodsCode;
    m.listFields = {goods::goodsCode, goods::date,          goods::goodsName,   goods::model,
                    goods::unit,      goods::purchasePrice, goods::retailPrice, goods::wholesalePrice};
    m.captions = m.listFields;  // the columns are captioned by their fields' names
    m.codePrefix = tables::codePrefixes::goodsItem.prefix;
    m.existsMessage = QStringLiteral("此商品已存在");
    m.continueQuestion = QStringLiteral("你是否继续增加下一条商品数据");
    m.questionEnd = QStringLiteral("’的商品信息吗？");
    m.listCaption = QStringLiteral("商品列表");
    // As in the document windows, only the Typed modes carry a field to search.
    m.search = SearchGroup::Description{
        QStringLiteral("查找筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("输入筛选内容："),
        QStringLiteral("编辑框9"), QStringLiteral("组合框2"), QStringLiteral("编辑框10"),
        {{QStringLiteral("显示全部"), SearchKind::ShowAll, {}},
         {QStringLiteral("编码查找"), SearchKind::Typed, goods::goodsCode},
         {QStringLiteral("类别查找"), SearchKind::Category, {}},
         {QStringLiteral("名称查找"), SearchKind::Typed, goods::goodsName}}};
    m.groupLeftLess = 500;
    m.listHeightLess = 240;
    return m;
}

// Makes a box open to typing. The two quantity boxes are made with decimal input as well; whether
// they hold whole numbers is settled later by integerBoxValue.
QLineEdit* entryBox(const QString& name, const QString& caption, bool decimal)
{
    auto* box = named(new QLineEdit, name, caption);
    setBoxReadOnly(box, false);
    if (decimal)
        setDecimalInput(box);
    return box;
}

} // namespace

GoodsWindow::GoodsWindow()
    : RecordListWindow(goodsMember(), new RecordForm({QStringLiteral("商品详细资料"), QStringLiteral("编辑框13")})),
      nameBox(entryBox(QStringLiteral("编辑框2"), QStringLiteral("商品名称："), false)),
      categoryBox(named(new QLineEdit, QStringLiteral("编辑框8"), QStringLiteral("类别："))),
      categoryButton(named(new QToolButton, QStringLiteral("超级按钮8"), QStringLiteral("类别"))),
      codeBox(named(new QLineEdit, QStringLiteral("编辑框1"), QStringLiteral("商品编号："))),
      modelBox(entryBox(QStringLiteral("编辑框3"), QStringLiteral("规格型号："), false)),
      unit(new BoxOverList(QStringLiteral("编辑框4"), QStringLiteral("组合框1"), QStringLiteral("单位："))),
      minimumBox(entryBox(QStringLiteral("编辑框12"), QStringLiteral("最低库存："), true)),
      initialBox(entryBox(QStringLiteral("编辑框11"), QStringLiteral("初始数量："), true)),
      purchasePriceBox(entryBox(QStringLiteral("编辑框5"), QStringLiteral("进货单价："), true)),
      retailPriceBox(entryBox(QStringLiteral("编辑框6"), QStringLiteral("零售单价："), true)),
      wholesalePriceBox(entryBox(QStringLiteral("编辑框7"), QStringLiteral("批发单价："), true))
{
    // The form has to know its code box, entry boxes and edit-only widgets before the list starts
    // and records are shown in it.
    buildForm();
    initRecordList();
    // When the units table does not open, the unit list is left unfilled and saveUnit does
    // nothing, but the rest of the window works with the typed unit.
    if (units.openStoreTable(tables::units::table)) {
        units.moveLast();
        fillUnitCombo();
    }
}

void GoodsWindow::buildForm()
{
    setBoxReadOnly(categoryBox, true);
    setBoxReadOnly(codeBox, true);
    // The unit may be typed as well as picked, so a save can meet a unit that the table does not
    // hold yet; saveUnit adds it.
    setBoxReadOnly(unit->box(), false);
    categoryButton->setText(QStringLiteral("…"));
    connect(categoryButton, &QToolButton::clicked, this, &GoodsWindow::openGoodsCategoryDialog);

    // A grid cell below takes one widget, so the category box and its button are wrapped in one.
    // Without margins, the pair lines up with the neighbouring boxes.
    auto* category = new QWidget;
    auto* categoryRow = new QHBoxLayout(category);
    categoryRow->setContentsMargins(0, 0, 0, 0);
    categoryRow->addWidget(categoryBox, 1);
    categoryRow->addWidget(categoryButton);

    const QList<QPair<QString, QWidget*>> cells = {
        {QStringLiteral("日期："), form()->dateShownBox()},     {QStringLiteral("商品名称："), nameBox},
        {QStringLiteral("类别："), category},           {QStringLiteral("商品编号："), codeBox},
        {QStringLiteral("规格型号："), modelBox},       {QStringLiteral("单位："), unit},
        {QStringLiteral("最低库存："), minimumBox},     {QStringLiteral("初始数量："), initialBox},
        {QStringLiteral("进货单价："), purchasePriceBox}, {QStringLiteral("零售单价："), retailPriceBox},
        {QStringLiteral("批发单价："), wholesalePriceBox},
    };
    auto* grid = new QGridLayout(form());
    for (int i = 0; i < cells.size(); ++i) {
        // Four pairs to a row, each with a label column and a box column. Entry 5, the unit, lands
        // in row 1, columns 2 and 3; the last, entry 10, in row 2, columns 4 and 5.
        grid->addWidget(new QLabel(cells[i].first), i / 4, (i % 4) * 2);
        cells[i].second->setMinimumWidth(100);
        grid->addWidget(cells[i].second, i / 4, (i % 4) * 2 + 1);
    }

    form()->setCodeBox(codeBox);
    // The category box is listed although it is closed to typing, because it holds part of the
    // record. The code box is left out, as setCodeBox registers it separately.
    for (QLineEdit* box : {nameBox, modelBox, unit->box(), purchasePriceBox, retailPriceBox, wholesalePriceBox,
                           categoryBox, initialBox, minimumBox})
        form()->addEntryBox(box);
    form()->addEditOnlyWidget(categoryButton);
    form()->addEditOnlyList(unit->list());
    form()->setFirstEntryBox(nameBox);
}

// Outside edit mode the box is not in use, so a category chosen then must not land in the form.
bool GoodsWindow::categoryBoxInUse() const { return inEditMode(); }

void GoodsWindow::setCategoryBoxText(const QString& category) { categoryBox->setText(category); }

// The :: reaches the free function that this member hides.
void GoodsWindow::openGoodsCategoryDialog() { ::openGoodsCategoryDialog(this); }

void GoodsWindow::fillUnitCombo()
{
    QStringList items;
    // One field is requested, so index 0 is the unit; value(0) gives an empty text if a row has no
    // values.
    for (const QVariantList& row : units.readRows({tables::units::unit}))
        items.append(row.value(0).toString());
    unit->setItems(items);
}

bool GoodsWindow::checkForm()
{
    // The checks run left to right and stop at the first failure. typedQuantities comes last, so
    // its members change only when everything else has passed. The two quantities are not among
    // the required boxes and are judged there alone.
    return requiredBoxesFilled(this, {{nameBox, QStringLiteral("请输入商品名称")},
                                      {modelBox, QStringLiteral("请输入规格型号")},
                                      {unit->box(), QStringLiteral("请选择单位")},
                                      {purchasePriceBox, QStringLiteral("请输入进货单价")},
                                      {retailPriceBox, QStringLiteral("请输入零售单价")},
                                      {wholesalePriceBox, QStringLiteral("请输入批发单价")},
                                      {categoryBox, QStringLiteral("请选择类别")}})
           && checkAmountBox(this, purchasePriceBox, QStringLiteral("进货单价"), AmountSign::NotNegative)
           && checkAmountBox(this, retailPriceBox, QStringLiteral("零售单价"), AmountSign::NotNegative)
           && checkAmountBox(this, wholesalePriceBox, QStringLiteral("批发单价"), AmountSign::NotNegative)
           && typedQuantities();
}

bool GoodsWindow::typedQuantities()
{
    const std::optional<int> initial = integerBoxValue(this, initialBox, QStringLiteral("初始数量"));
    // The minimum is examined only if the initial quantity was accepted, so one refusal is not
    // followed by another. An empty minimum therefore stands for a failure of either box.
    const std::optional<int> minimum = initial ? integerBoxValue(this, minimumBox, QStringLiteral("最低库存")) : std::nullopt;
    if (!minimum)
        return false;
    // Reading *initial is valid here, since minimum can hold a value only if initial does. Both
    // members are set together: with 5 accepted in the first box and the second refused, both keep
    // their former values.
    typedInitialQuantity = *initial;
    typedMinimumStock = *minimum;
    return true;
}

// 初始数量 is posted to stock by the books, in the same save. 日期 keeps the form's time of day.
void GoodsWindow::writeRecord(StoreTable& record, bool adding)
{
    // The code is written once, when the item is added; a modify leaves the stored code alone.
    if (adding)
        record.writeText(goods::goodsCode, codeBox->text());
    record.writeDateTime(goods::date, form()->date());
    record.writeText(goods::goodsName, nameBox->text());
    record.writeText(goods::model, modelBox->text());
    record.writeText(goods::unit, unit->box()->text());
    record.writeText(goods::purchasePrice, purchasePriceBox->text());
    record.writeText(goods::retailPrice, retailPriceBox->text());
    record.writeText(goods::wholesalePrice, wholesalePriceBox->text());
    record.writeText(goods::category, categoryBox->text());
    // The value parsed by checkForm, not the box's text, so a save without that check would write
    // an earlier number.
    record.writeInteger(goods::minimumStock, typedMinimumStock);
    record.writeText(goods::operatorName, statusParts()->partText(1));
}

void GoodsWindow::showRecord(const StoreTable& record)
{
    codeBox->setText(record.readText(goods::goodsCode));
    nameBox->setText(record.readText(goods::goodsName));
    modelBox->setText(record.readText(goods::model));
    unit->box()->setText(record.readText(goods::unit));
    purchasePriceBox->setText(record.readText(goods::purchasePrice));
    retailPriceBox->setText(record.readText(goods::retailPrice));
    wholesalePriceBox->setText(record.readText(goods::wholesalePrice));
    categoryBox->setText(record.readText(goods::category));
    // Shows the opening quantity of the goods record, not a current stock figure.
    initialBox->setText(QString::number(record.readInteger(goods::openingQuantity)));
    minimumBox->setText(QString::number(record.readInteger(goods::minimumStock)));
}

// The stock posting joins the save's transaction: a refusal there unwinds the whole save.
void GoodsWindow::savedWith(qint64 id, bool adding)
{
    // The unit is handled before the stock posting, and both read the same box, so the units table
    // and the stock entry get the same text.
    saveUnit(adding);
    if (adding)
        ledger::openGoodsStock(id, stockEntry());
    else
        ledger::changeGoodsStock(id, stockEntry());
}

// A modify rewrites the unit it finds or adds; an add adds a unit only when it is missing.
void GoodsWindow::saveUnit(bool adding)
{
    if (!units.isOpen())
        return;
    const QString text = unit->box()->text();
    // An add with a known unit ends here, and one with a new unit appends a row. A modify writes a
    // known unit back to its own row; a new unit gets a row of its own, and the item's former unit
    // stays in the table.
    const bool found = units.findFirst(tables::units::unit, text);
    if (found && adding)
        return;
    if (!found)
        units.addNew();
    units.writeText(tables::units::unit, text);
    units.update();
}

ledger::GoodsStock GoodsWindow::stockEntry() const
{
    // Filled by position. The last two are both integers, so swapping them would compile and post
    // the opening quantity as the minimum.
    return {categoryBox->text(), nameBox->text(), modelBox->text(), unit->box()->text(), typedInitialQuantity,
            typedMinimumStock};
}

void GoodsWindow::afterSave()
{
    units.moveLast();
    // Brings a unit just added by saveUnit into the list without reopening the window.
    fillUnitCombo();
}

// Shows the user the reason when the ledger refuses, and answers whether the deletion may go on.
bool GoodsWindow::mayDelete(const QString& key) { return showResult(this, ledger::goodsDeletion(key).check()); }

// Applies the same rule without a message box. It returns nothing, so the caller cannot learn of a
// refusal from a result. A change to the rule belongs in ledger::goodsDeletion, where it reaches
// both methods.
void GoodsWindow::guardDeletion(const QString& key) { ledger::goodsDeletion(key).require(); }

// An add begins with the search group cleared, so no earlier search entry stays beside the new
// item.
void GoodsWindow::startAddExtras() { searchGroup()->clear(); }

// A row selected while adding fills the form too.
bool GoodsWindow::showsSelectedRow() const { return true; }
