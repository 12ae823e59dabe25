/*
 * Turns the shared goods-document window into the one for purchase receipts. The constructor hands
 * over the texts, the box names and the ledger kind, together with pointers to the globals below,
 * so that the picked codes live outside the form. A pick comes back through the boxes goodsBoxes
 * hands out, or through takePickedSupplier, and an entry is then posted by add or modify under the
 * purchase kind.
 */
#include "purchasing/PurchaseWindow.h"

#include "ledger/Documents.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/GoodsPicker.h"
#include "masterdata/SupplierPicker.h"
#include "platform/WindowNames.h"
#include "purchasing/SupplierGoods.h"

#include <QComboBox>

QString purchaseGoodsCode;
QString purchaseSupplierCode;
double purchaseFilterDay = 0;

PurchaseWindow::PurchaseWindow()
    : GoodsDocumentWindow(ofSupplier({
          .className = windowName::purchase,
          .title = QStringLiteral("进货入库"),
          .kind = ledger::purchase(),
          .continueQuestion = QStringLiteral("你是否继续增加下一条进货入库数据"),
          .deleteQuestionEnd = QStringLiteral("’的进货入库信息吗？"),
          .modeFlagName = QStringLiteral("标签9"),
          .dateBoxName = QStringLiteral("编辑框12"),
          .modeBoxName = QStringLiteral("编辑框11"),
          .noteBoxName = QStringLiteral("编辑框13"),
          .codeCaption = QStringLiteral("入库编码："),
          .priceCaption = QStringLiteral("进货单价："),
          .quantityCaption = QStringLiteral("进货数量："),
          .amountCaption = QStringLiteral("应付款："),
          .goodsButtonText = QStringLiteral("查找商品"),
          .partnerButtonText = QStringLiteral("查找供货商"),
          .goodsCode = &purchaseGoodsCode,
          .partnerCode = &purchaseSupplierCode,
          .filterDay = &purchaseFilterDay,
      }))
{
    // The window passes itself as the target the picker fills, so both callbacks hold a plain this
    // and must not outlive the window.
    documentForm().openGoodsPicker = [this] { openGoodsPicker(this); };
    documentForm().openPartnerPicker = [this] { openSupplierPicker(this); };
    initRecordList();
}

ledger::Result PurchaseWindow::add(const ledger::GoodsDocumentEntry& entry, ledger::StoredDocument* stored)
{
    return ledger::addDocument(ledger::purchase(), entry, stored);
}

ledger::Result PurchaseWindow::modify(qint64 id, const ledger::GoodsDocumentEntry& entry)
{
    return ledger::modifyDocument(ledger::purchase(), id, entry);
}

ledger::Result PurchaseWindow::remove(qint64 id) { return ledger::removeDocument(ledger::purchase(), id); }

QString PurchaseWindow::goodsPriceKind() const { return QStringLiteral("进货"); }

GoodsPickTarget::GoodsBoxes PurchaseWindow::goodsBoxes() { return documentForm().goodsBoxes(); }

void PurchaseWindow::takePickedSupplier(const PickedSupplier& supplier)
{
    documentForm().takePartner(supplier.code, supplier.name);
}

void PurchaseWindow::openCategoryDialog() { openGoodsCategoryDialog(this); }

// The search stays at hand while a receipt is modified.
void PurchaseWindow::modeChanged(bool editing, bool modifying)
{
    GoodsDocumentWindow::modeChanged(editing, modifying);
    // Set after the base call, so that this line decides: the list is enabled for (false, false)
    // and for (true, true), and disabled for (true, false), when a new receipt is entered.
    modeList()->setEnabled(!editing || modifying);
}
