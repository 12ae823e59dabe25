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
}

SupplierReturnWindow::SupplierReturnWindow()
    : SupplierGoodsWindow({
          .className = windowName::supplierReturn,
          .title = QStringLiteral("退货"),
          .table = QStringLiteral("退货表"),
          .codePrefix = QStringLiteral("TH"),
          .priceField = QStringLiteral("退货单价"),
          .amountField = QStringLiteral("应退款"),
          .continueQuestion = QStringLiteral("你是否继续增加下一条退货数据"),
          .deleteQuestionEnd = QStringLiteral("’的退货信息吗？"),
          .dateBoxName = QStringLiteral("编辑框14"),
          .modeBoxName = QStringLiteral("编辑框12"),
          .noteBoxName = QStringLiteral("编辑框11"),
          .codeCaption = QStringLiteral("退货编码："),
          .priceCaption = QStringLiteral("单价："),
          .quantityCaption = QStringLiteral("退货数量："),
          .amountCaption = QStringLiteral("应退款："),
          .goodsButtonText = QStringLiteral("…"),
          .supplierButtonText = QStringLiteral("…"),
          .modeFlagLabel = false,
          .searchWhileModifying = false,
          .deleteKeepsNote = true,
          .goodsCode = &supplierReturnGoodsCode,
          .supplierCode = &supplierReturnSupplierCode,
          .filterDay = &supplierReturnFilterDay,
          .add = ledger::addSupplierReturn,
          .modify = ledger::modifySupplierReturn,
          .remove = ledger::removeSupplierReturn,
      }),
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
