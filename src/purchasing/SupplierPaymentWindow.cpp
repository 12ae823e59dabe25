/*
 * Describes the supplier payment window to the shared money document code and connects it to the
 * supplier picker. The description names the table, captions and ledger functions, and points to
 * three globals that keep the supplier, the next number and the filter day beyond the window's
 * life. A picked supplier goes either to the form or to the list's filter, through the two methods
 * at the end.
 */
#include "purchasing/SupplierPaymentWindow.h"

#include "masterdata/SupplierPicker.h"
#include "platform/WindowNames.h"

QString paymentSupplierCode;
QString nextPaymentNumber;
double paymentFilterDay = 0;

SupplierPaymentWindow::SupplierPaymentWindow()
    : MoneyDocumentWindow({
          .className = windowName::supplierPayment,
          .title = QStringLiteral("增加付款"),
          .table = QStringLiteral("增加付款表"),
          .codePrefix = QStringLiteral("FK"),
          .itemCaption = QStringLiteral("付款项目："),
          .items = {ledger::supplierPaymentItem, QStringLiteral("其他付款")},
          .partnerCaption = QStringLiteral("供货商名称："),
          .partnerCodeField = QStringLiteral("供货商编码"),
          .balanceCaption = QStringLiteral("应付款："),
          .amountCaption = QStringLiteral("实付款："),
          .discountField = QStringLiteral("回扣"),
          .partnerSearch = QStringLiteral("供货商名称"),
          .formCaption = QStringLiteral("付款详细"),
          .listCaption = QStringLiteral("付款列表"),
          .continueQuestion = QStringLiteral("你是否继续增加下一条付款数据"),
          .deleteQuestionEnd = QStringLiteral("’的付款信息吗？"),
          .partnerButtonText = QStringLiteral("查找供货商"),
          .noPartner = QStringLiteral("请选择供货商"),
          .otherItemForgetsPartner = true,
          .partnerCode = &paymentSupplierCode,
          .nextNumber = &nextPaymentNumber,
          .filterDay = &paymentFilterDay,
          .openPartnerPicker = openSupplierPicker,
          .add = ledger::addPayment,
          .modify = ledger::modifyPayment,
          .remove = ledger::removePayment,
      })
{
}

// Unlike the goods documents, a payment also takes the supplier's contact and current payable.
void SupplierPaymentWindow::takePickedSupplier(const PickedSupplier& supplier)
{
    takePartner(supplier.code, supplier.name, supplier.contact, supplier.payable);
}

// Filters by name and not by code, since payees typed in by hand can be listed too.
void SupplierPaymentWindow::filterListBySupplier(const PickedSupplier& supplier) { filterListByPartner(supplier.name); }
