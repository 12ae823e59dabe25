#include "purchasing/SupplierReturnWindow.h"

#include "masterdata/GoodsPicker.h"
#include "platform/Controls.h"
#include "platform/FormBoxes.h"
#include "platform/WindowNames.h"

#include <QComboBox>
#include <QLineEdit>

QString supplierReturnGoodsCode;
QString supplierReturnSupplierCode;
double supplierReturnFilterDay = 0;

namespace {

const QString typedPrice = QStringLiteral("自定义");

RecordListWindow::Member supplierReturnMember()
{
    using SearchKind = RecordListWindow::SearchKind;
    RecordListWindow::Member m;
    m.className = windowName::supplierReturn;
    m.title = QStringLiteral("退货");
    m.table = QStringLiteral("退货表");
    m.keyField = QStringLiteral("编码");
    m.captions = {"编码", "日期", "商品名称", "规格型号", "单位", "退货单价", "数量", "应退款", "供货商名称"};
    m.listFields = m.captions;
    m.codePrefix = QStringLiteral("TH");
    m.modeFlagLabel = false;
    m.continueQuestion = QStringLiteral("你是否继续增加下一条退货数据");
    m.formCaption = QStringLiteral("进货详细资料");
    m.listCaption = QStringLiteral("进货列表");
    m.dateBoxName = QStringLiteral("编辑框14");
    m.search = RecordListWindow::SearchGroup{
        QStringLiteral("查询筛选条件"), QStringLiteral("筛选条件："), QStringLiteral("筛选内容："),
        QStringLiteral("编辑框12"), QStringLiteral("组合框1"), QStringLiteral("编辑框10"),
        {{QStringLiteral("显示全部"), SearchKind::ShowAll, {}},
         {QStringLiteral("类别查找"), SearchKind::Category, {}},
         {QStringLiteral("日期查找"), SearchKind::DateRange, {}},
         {QStringLiteral("编码查找"), SearchKind::Typed, QStringLiteral("编码")},
         {QStringLiteral("名称查找"), SearchKind::Typed, QStringLiteral("商品名称")}}};
    m.columnDivisors = {15, 9, 7, 9, 15, 9, 9, 9, 6};
    return m;
}

} // namespace

SupplierReturnWindow::SupplierReturnWindow()
    : SupplierGoodsWindow(supplierReturnMember(),
                          {DocumentWindow::DefaultList::Today, QStringLiteral("编辑框11"),
                           QStringLiteral("’的退货信息吗？"), true, &supplierReturnFilterDay},
                          {&supplierReturnGoodsCode, &supplierReturnSupplierCode, QStringLiteral("退货编码："),
                           QStringLiteral("单价："), QStringLiteral("退货数量："), QStringLiteral("应退款："),
                           QStringLiteral("…"), QStringLiteral("…"), QStringLiteral("退货单价"),
                           QStringLiteral("应退款"), false, ledger::addSupplierReturn, ledger::modifySupplierReturn,
                           ledger::removeSupplierReturn}),
      priceSource(new BoxOverList(QStringLiteral("编辑框13"), QStringLiteral("组合框2"), QStringLiteral("退货单价：")))
{
    priceSource->setItems({QStringLiteral("进货"), typedPrice});
    priceSource->box()->setText(QStringLiteral("进货"));
    setBoxReadOnly(priceSource->box(), true);
    addToForm(2, QStringLiteral("退货单价："), priceSource);
    addEditOnlyList(priceSource->list());
    connect(priceSource, &BoxOverList::chosen, this, &SupplierReturnWindow::chooseSupplierReturnPriceSource);
    initGoodsDocument();
    goods.openStoreTable(QStringLiteral("商品资料表"));
}

// "自定义" lets the price be typed; "进货" reads it from the goods item in the form, which keeps
// the price when the item is not found.
void SupplierReturnWindow::chooseSupplierReturnPriceSource()
{
    if (priceSource->text() == typedPrice) {
        priceBox()->clear();
        priceBox()->setFocus();
        setBoxReadOnly(priceBox(), false);
        return;
    }
    setBoxReadOnly(priceBox(), true);
    goods.moveFirst();
    if (goods.find(equalsCondition(QStringLiteral("商品编码"), supplierReturnGoodsCode)))
        readSupplierReturnGoodsPrice();
}

void SupplierReturnWindow::readSupplierReturnGoodsPrice()
{
    priceBox()->setText(goods.readText(goodsPriceField(priceSource->text())));
}
