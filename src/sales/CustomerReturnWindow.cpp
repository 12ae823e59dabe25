#include "sales/CustomerReturnWindow.h"

#include "ledger/CustomerReturns.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/CustomerPicker.h"
#include "masterdata/GoodsPicker.h"
#include "platform/WindowNames.h"

QString customerReturnGoodsCode;
QString customerReturnCustomerCode;
double customerReturnFilterDay = 0;

CustomerReturnWindow::CustomerReturnWindow()
    : GoodsDocumentWindow({
          .className = windowName::customerReturn,
          .title = QStringLiteral("客户退货"),
          .table = QStringLiteral("客户退货表"),
          .codePrefix = QStringLiteral("KHT"),
          .priceField = QStringLiteral("退货单价"),
          .amountField = QStringLiteral("应退款"),
          .continueQuestion = QStringLiteral("你是否继续增加下一条进货入库数据"),
          .deleteQuestionEnd = QStringLiteral("’的客户退货信息吗？"),
          .formCaption = QStringLiteral("退货详细资料"),
          .listCaption = QStringLiteral("退货列表"),
          .nameSearch = QStringLiteral("商品名称"),
          .dateCaption = QStringLiteral("当前日期："),
          .dateBoxName = QStringLiteral("编辑框14"),
          .modeBoxName = QStringLiteral("编辑框13"),
          .noteBoxName = QStringLiteral("编辑框11"),
          .codeCaption = QStringLiteral("退货编码："),
          .priceCaption = QStringLiteral("单价："),
          .quantityCaption = QStringLiteral("退货数量："),
          .amountCaption = QStringLiteral("应退款："),
          .priceName = QStringLiteral("退货单价"),
          .emptyPrice = QStringLiteral("退货单价不能为空"),
          .goodsButtonText = QStringLiteral("…"),
          .partnerButtonText = QStringLiteral("…"),
          .partnerCaption = QStringLiteral("客户名称："),
          .partnerCodeField = QStringLiteral("客户编码"),
          .noPartner = QStringLiteral("请选择客户"),
          .priceSources = {QStringLiteral("零售"), QStringLiteral("批发"), QStringLiteral("自定义")},
          .priceSourceBoxName = QStringLiteral("编辑框12"),
          .priceSourceWhileModifying = false,
          .pickedPriceKind = {},
          .modeFlagLabel = false,
          .searchWhileModifying = true,
          .deleteKeepsNote = false,
          .goodsCode = &customerReturnGoodsCode,
          .partnerCode = &customerReturnCustomerCode,
          .filterDay = &customerReturnFilterDay,
          .add = ledger::addCustomerReturn,
          .modify = ledger::modifyCustomerReturn,
          .remove = ledger::removeCustomerReturn,
      })
{
    initGoodsDocument();
}

QString CustomerReturnWindow::takePickedCustomer(const PickedCustomer& customer)
{
    takePartner(customer.code, customer.identityText());
    return {};
}

void CustomerReturnWindow::openGoodsPicker() { ::openGoodsPicker(this); }

void CustomerReturnWindow::openPartnerPicker() { openCustomerPicker(this); }

void CustomerReturnWindow::openCategoryDialog() { openGoodsCategoryDialog(this); }

// Never asked: this window takes a customer into its form only.
void CustomerReturnWindow::filterListByCustomer(const PickedCustomer&) {}
