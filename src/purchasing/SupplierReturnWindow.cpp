/*
 * Describes the supplier return window to the shared goods document code, in the same way as the
 * purchase window but with its own table, captions, ledger functions and globals. It adds a price
 * source, so the unit price can come from the goods' purchase price or be typed in. The
 * description holds the addresses of the globals, which keep their values when the window closes.
 */
#include "purchasing/SupplierReturnWindow.h"

#include "platform/WindowNames.h"

QString supplierReturnGoodsCode;
QString supplierReturnSupplierCode;
double supplierReturnFilterDay = 0;

// The control names are this window's own: the date, mode and note boxes carry other numbers than
// in the purchase window, so they cannot be copied from there.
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
          .priceName = QStringLiteral("单价"),
          .goodsButtonText = QStringLiteral("…"),
          .partnerButtonText = QStringLiteral("…"),
          .priceSources = {QStringLiteral("进货"), QStringLiteral("自定义")},
          .priceSourceBoxName = QStringLiteral("编辑框13"),
          .priceSourceWhileModifying = true,
          .modeFlagLabel = false,
          .searchWhileModifying = false,
          .deleteKeepsNote = true,
          .goodsCode = &supplierReturnGoodsCode,
          .partnerCode = &supplierReturnSupplierCode,
          .filterDay = &supplierReturnFilterDay,
          .add = ledger::addSupplierReturn,
          .modify = ledger::modifySupplierReturn,
          .remove = ledger::removeSupplierReturn,
      })
{
    // Comes after the base has received the description, as in the purchase window.
    initGoodsDocument();
}
