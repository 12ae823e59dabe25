#include "sales/CustomerReceiptWindow.h"

#include "ledger/Documents.h"
#include "masterdata/CustomerPicker.h"
#include "platform/Grid.h"
#include "platform/WindowNames.h"
#include "store/Tables.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>

// The description holds the addresses of these three variables, so they are globals that exist
// independently of any window.
QString receiptCustomerCode;
QString nextReceiptNumber;
double receiptFilterDay = 0;

CustomerReceiptWindow::CustomerReceiptWindow()
    : MoneyDocumentWindow({
          .className = windowName::customerReceipt,
          .title = QStringLiteral("增加收款"),
          .kind = ledger::customerReceipt(),
          .itemCaption = QStringLiteral("收款项目："),
          .partnerCaption = QStringLiteral("客户名称："),
          .balanceCaption = QStringLiteral("应收款："),
          .amountCaption = QStringLiteral("实收款："),
          .partnerSearch = QStringLiteral("客户名称查找"),
          .formCaption = QStringLiteral("收款详细"),
          .listCaption = QStringLiteral("收款列表"),
          .continueQuestion = QStringLiteral("你是否继续增加下一条收款数据"),
          .deleteQuestionEnd = QStringLiteral("’的收款信息吗？"),
          .partnerButtonText = QStringLiteral("查找客户"),
          .dateCaption = QStringLiteral("当前日期："),
          .partnerCode = &receiptCustomerCode,
          .nextNumber = &nextReceiptNumber,
          .filterDay = &receiptFilterDay,
      })
{
    documentForm().openPartnerPicker = [this] { openCustomerPicker(this); };
    initRecordList();
}

ledger::Result CustomerReceiptWindow::add(const ledger::MoneyDocumentEntry& entry, ledger::StoredDocument* stored)
{
    return ledger::addDocument(ledger::customerReceipt(), entry, stored);
}

ledger::Result CustomerReceiptWindow::modify(qint64 id, const ledger::MoneyDocumentEntry& entry)
{
    return ledger::modifyDocument(ledger::customerReceipt(), id, entry);
}

ledger::Result CustomerReceiptWindow::remove(qint64 id) { return ledger::removeDocument(ledger::customerReceipt(), id); }

bool CustomerReceiptWindow::customerPickFiltersList() const { return documentForm().partnerPickFiltersList(); }

// The customer's receivable is taken only while adding, and a discount then fixes the amount again.
QString CustomerReceiptWindow::takePickedCustomer(const PickedCustomer& customer)
{
    documentForm().takePartner(customer.code, customer.identityText(), customer.contact);
    if (modeFlag() != ModeBar::modifyFlag) {
        documentForm().showBalance(customer.receivable);
        documentForm().applyDiscount();
    }
    return {};
}

void CustomerReceiptWindow::filterListByCustomer(const PickedCustomer& customer)
{
    listPartnerDocuments(customer.identityText());
}

// A stored discount fixes the amount shown; the note shows 欠款金额 after 备注.
void CustomerReceiptWindow::showDocument(const StoreTable& record)
{
    MoneyDocumentWindow::showDocument(record);
    documentForm().writeDiscount(record.readText(tables::receipts::discount));
    noteBox()->setPlainText(record.readText(tables::receipts::note) + record.readText(tables::receipts::debt));
}

// A modify keeps the stored note.
void CustomerReceiptWindow::modeChanged(bool editing, bool modifying)
{
    MoneyDocumentWindow::modeChanged(editing, modifying);
    noteBox()->setReadOnly(modifying);
}

// "修改" rewrites the selected row's receipt, shown afresh.
qint64 CustomerReceiptWindow::modifiedId() const { return rowRecordId(grid()->cursorRow()); }

void CustomerReceiptWindow::showRecordToModify(int row) { showRowRecord(row); }

// After a deletion the cursor stays on the row of the same number (the last one when the list has
// fewer), with nothing shown, so that a second "删除" asks about that row's record.
void CustomerReceiptWindow::listAfterDelete()
{
    const int row = grid()->cursorRow();
    MoneyDocumentWindow::listAfterDelete();
    const QSignalBlocker quiet(grid());
    grid()->setCursorRow(std::min(row, grid()->rowCount() - 1));
}
