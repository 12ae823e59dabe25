/*
 * Turns the shared goods-document window into the one for returns to suppliers. It works from a
 * description with its own globals for the picked codes and the filter day, and adds a choice of
 * price source to the form. Picks arrive through goodsBoxes and takePickedSupplier, and entries
 * are posted under the supplier-return kind. It also changes two reactions of the base: the price
 * source follows the editing state, and the note survives a deletion.
 */
#include "purchasing/SupplierReturnWindow.h"

#include "ledger/Documents.h"
#include "masterdata/CategoryDialog.h"
#include "masterdata/GoodsPicker.h"
#include "masterdata/SupplierPicker.h"
#include "platform/FormBoxes.h"
#include "platform/WindowNames.h"
#include "purchasing/SupplierGoods.h"

#include <QComboBox>

QString supplierReturnGoodsCode;
QString supplierReturnSupplierCode;
double supplierReturnFilterDay = 0;

SupplierReturnWindow::SupplierReturnWindow()
    : GoodsDocumentWindow(ofSupplier({
          .className = windowName::supplierReturn,
          .title = QStringLiteral("退货"),
          .kind = ledger::supplierReturn(),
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
          .partnerButtonText = QStringLiteral("…"),
          .priceSources = {QStringLiteral("进货"), QStringLiteral("自定义")},
          .priceSourceBoxName = QStringLiteral("编辑框13"),
          .goodsCode = &supplierReturnGoodsCode,
          .partnerCode = &supplierReturnSupplierCode,
          .filterDay = &supplierReturnFilterDay,
      }))
{
    // Both pickers get the window itself as their target, so the callbacks must not outlive it.
    documentForm().openGoodsPicker = [this] { openGoodsPicker(this); };
    documentForm().openPartnerPicker = [this] { openSupplierPicker(this); };
    initRecordList();
}

ledger::Result SupplierReturnWindow::add(const ledger::GoodsDocumentEntry& entry, ledger::StoredDocument* stored)
{
    return ledger::addDocument(ledger::supplierReturn(), entry, stored);
}

ledger::Result SupplierReturnWindow::modify(qint64 id, const ledger::GoodsDocumentEntry& entry)
{
    // The kind has to be the same in add, modify, remove and the constructor's .kind, since the
    // form and the postings deal with the same documents.
    return ledger::modifyDocument(ledger::supplierReturn(), id, entry);
}

ledger::Result SupplierReturnWindow::remove(qint64 id) { return ledger::removeDocument(ledger::supplierReturn(), id); }

// The same word as the first of .priceSources. The answer is fixed: choosing "自定义" does not change
// the price kind given to the picker.
QString SupplierReturnWindow::goodsPriceKind() const { return QStringLiteral("进货"); }

GoodsPickTarget::GoodsBoxes SupplierReturnWindow::goodsBoxes() { return documentForm().goodsBoxes(); }

void SupplierReturnWindow::takePickedSupplier(const PickedSupplier& supplier)
{
    documentForm().takePartner(supplier.code, supplier.name);
}

void SupplierReturnWindow::openCategoryDialog() { openGoodsCategoryDialog(this); }

// The price source can be chosen while a return is modified too.
void SupplierReturnWindow::modeChanged(bool editing, bool modifying)
{
    GoodsDocumentWindow::modeChanged(editing, modifying);
    // Follows editing alone, so (true, false) and (true, true) both enable the list and browsing
    // disables it. It comes after the base call so that it has the last word.
    documentForm().priceSourceBox()->list()->setEnabled(editing);
}

// A deletion leaves the note as it was.
void SupplierReturnWindow::clearNoteAfterDelete() {}
