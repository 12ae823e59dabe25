/*
 * Configures the shared MoneyDocumentWindow for receipts from customers. The constructor passes
 * one description holding the texts, table and field names, behaviour switches, the picker and the
 * ledger functions that add, modify and remove a receipt. The remaining methods translate a picked
 * customer into the base class's partner calls.
 */
#include "sales/CustomerReceiptWindow.h"

#include "ledger/CustomerReceipts.h"
#include "masterdata/CustomerPicker.h"
#include "platform/WindowNames.h"

// The description holds the addresses of these three variables, so they are globals that exist
// independently of any window.
QString receiptCustomerCode;
QString nextReceiptNumber;
double receiptFilterDay = 0;

CustomerReceiptWindow::CustomerReceiptWindow()
    : MoneyDocumentWindow({
          .className = windowName::customerReceipt,
          .title = QStringLiteral("增加收款"),
          .table = QStringLiteral("增加收款表"),
          .codePrefix = QStringLiteral("SK"),
          .itemCaption = QStringLiteral("收款项目："),
          .items = {ledger::customerReceiptItem, QStringLiteral("其他收款")},
          .partnerCaption = QStringLiteral("客户名称："),
          .partnerCodeField = QStringLiteral("客户编码"),
          .balanceCaption = QStringLiteral("应收款："),
          .amountCaption = QStringLiteral("实收款："),
          .discountField = QStringLiteral("折扣"),
          .partnerSearch = QStringLiteral("客户名称查找"),
          .formCaption = QStringLiteral("收款详细"),
          .listCaption = QStringLiteral("收款列表"),
          .continueQuestion = QStringLiteral("你是否继续增加下一条收款数据"),
          .deleteQuestionEnd = QStringLiteral("’的收款信息吗？"),
          .partnerButtonText = QStringLiteral("查找客户"),
          .dateCaption = QStringLiteral("当前日期："),
          .pickedBalanceWhileModifying = false,
          .pickedBalanceFollowsDiscount = true,
          .shownAmountFollowsDiscount = true,
          .noteShownWith = QStringLiteral("欠款金额"),
          .noteReadOnlyWhileModifying = true,
          .modifyRewrites = DocumentWindow::ModifyRewrites::Selected,
          .modifyShowsAgain = true,
          .cursorStaysAfterDelete = true,
          .partnerCode = &receiptCustomerCode,
          .nextNumber = &nextReceiptNumber,
          .filterDay = &receiptFilterDay,
          .openPartnerPicker = openCustomerPicker,
          .add = ledger::addReceipt,
          .modify = ledger::modifyReceipt,
          .remove = ledger::removeReceipt,
      })
{
}

// Hands the customer's receivable over as the partner's balance, and the identity text rather than
// a bare name. The result is an empty string for every customer.
QString CustomerReceiptWindow::takePickedCustomer(const PickedCustomer& customer)
{
    takePartner(customer.code, customer.identityText(), customer.contact, customer.receivable);
    return {};
}

// Filters by the same identity text that takePickedCustomer passes on; the two must stay alike for
// a customer's receipts to be found.
void CustomerReceiptWindow::filterListByCustomer(const PickedCustomer& customer)
{
    filterListByPartner(customer.identityText());
}
