/*
 * Sets up the shared goods-document window for goods that customers hand back. The constructor
 * passes it captions, price sources and the addresses of three globals, and the posting overrides
 * forward to the ledger with the customer-return kind. A goods or customer picker opened from the
 * form calls back into this window, which lends it the form's boxes or passes the chosen customer
 * on to the form.
 */
#include "sales/CustomerReturnWindow.h"

#include "ledger/Documents.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/CustomerPicker.h"
#include "masterdata/GoodsPicker.h"
#include "platform/FormBoxes.h"
#include "platform/WindowNames.h"

#include <QComboBox>

QString customerReturnGoodsCode;
QString customerReturnCustomerCode;
double customerReturnFilterDay = 0;

CustomerReturnWindow::CustomerReturnWindow()
    : GoodsDocumentWindow({
          .className = windowName::customerReturn,
          .title = QStringLiteral("客户退货"),
          .kind = ledger::customerReturn(),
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
          .partnerCaption = QStringLiteral("客户名称："),
          .noPartner = QStringLiteral("请选择客户"),
          .goodsButtonText = QStringLiteral("…"),
          .partnerButtonText = QStringLiteral("…"),
          .priceSources = {QStringLiteral("零售"), QStringLiteral("批发"), QStringLiteral("自定义")},
          .priceSourceBoxName = QStringLiteral("编辑框12"),
          .goodsCode = &customerReturnGoodsCode,
          .partnerCode = &customerReturnCustomerCode,
          .filterDay = &customerReturnFilterDay,
      })
{
    // Both hooks capture this window, so they must not be called once it is destroyed.
    documentForm().openGoodsPicker = [this] { openGoodsPicker(this); };
    documentForm().openPartnerPicker = [this] { openCustomerPicker(this); };
    // Called in this constructor's body, where virtual calls already reach this class's overrides;
    // from the base constructor they would not.
    initRecordList();
}

ledger::Result CustomerReturnWindow::add(const ledger::GoodsDocumentEntry& entry, ledger::StoredDocument* stored)
{
    return ledger::addDocument(ledger::customerReturn(), entry, stored);
}

ledger::Result CustomerReturnWindow::modify(qint64 id, const ledger::GoodsDocumentEntry& entry)
{
    return ledger::modifyDocument(ledger::customerReturn(), id, entry);
}

ledger::Result CustomerReturnWindow::remove(qint64 id) { return ledger::removeDocument(ledger::customerReturn(), id); }

// The price may not be left empty either: "退货单价不能为空", after the customer.
bool CustomerReturnWindow::checkForm()
{
    return documentForm().check(this, {{documentForm().priceBox(), QStringLiteral("退货单价不能为空")}});
}

// The price source as it reads ("自定义" lists no price).
QString CustomerReturnWindow::goodsPriceKind() const { return documentForm().priceSourceBox()->text(); }

GoodsPickTarget::GoodsBoxes CustomerReturnWindow::goodsBoxes() { return documentForm().goodsBoxes(); }

QString CustomerReturnWindow::takePickedCustomer(const PickedCustomer& customer)
{
    documentForm().takePartner(customer.code, customer.identityText());
    // An empty text means the customer was taken; a refusal would be returned here as its message.
    return {};
}

void CustomerReturnWindow::openCategoryDialog() { openGoodsCategoryDialog(this); }

// The search stays at hand while a return is modified.
void CustomerReturnWindow::modeChanged(bool editing, bool modifying)
{
    // The base goes first, so that the next line has the last word on the search list.
    GoodsDocumentWindow::modeChanged(editing, modifying);
    // Disabled only for editing = true with modifying = false, which is adding; (true, true) and
    // (false, false) both leave it enabled.
    modeList()->setEnabled(!editing || modifying);
}
