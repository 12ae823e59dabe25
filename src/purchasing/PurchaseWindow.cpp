/*
 * Describes the purchase receipt window to the shared goods document code: its table, code prefix,
 * captions, questions and the ledger functions that add, modify and remove a receipt. The
 * supplier's captions are filled in by SupplierGoodsWindow. The chosen goods, supplier and filter
 * day live in globals here, and the description carries their addresses, so they outlast a closed
 * window.
 */
#include "purchasing/PurchaseWindow.h"

#include "platform/WindowNames.h"

QString purchaseGoodsCode;
QString purchaseSupplierCode;
double purchaseFilterDay = 0;

PurchaseWindow::PurchaseWindow()
    : SupplierGoodsWindow({
          .className = windowName::purchase,
          .title = QStringLiteral("进货入库"),
          .table = QStringLiteral("进货入库表"),
          .codePrefix = QStringLiteral("JH"),
          .priceField = QStringLiteral("进货单价"),
          .amountField = QStringLiteral("应付款"),
          .continueQuestion = QStringLiteral("你是否继续增加下一条进货入库数据"),
          .deleteQuestionEnd = QStringLiteral("’的进货入库信息吗？"),
          .dateBoxName = QStringLiteral("编辑框12"),
          .modeBoxName = QStringLiteral("编辑框11"),
          .noteBoxName = QStringLiteral("编辑框13"),
          .codeCaption = QStringLiteral("入库编码："),
          .priceCaption = QStringLiteral("进货单价："),
          .quantityCaption = QStringLiteral("进货数量："),
          .amountCaption = QStringLiteral("应付款："),
          .priceName = QStringLiteral("进货单价"),
          .goodsButtonText = QStringLiteral("查找商品"),
          .partnerButtonText = QStringLiteral("查找供货商"),
          .modeFlagLabel = true,
          .searchWhileModifying = true,
          .deleteKeepsNote = false,
          .goodsCode = &purchaseGoodsCode,
          .partnerCode = &purchaseSupplierCode,
          .filterDay = &purchaseFilterDay,
          .add = ledger::addPurchase,
          .modify = ledger::modifyPurchase,
          .remove = ledger::removePurchase,
      })
{
    // The base constructor does not make this call for its subclasses; it comes here, once the
    // description has been handed over.
    initGoodsDocument();
}
