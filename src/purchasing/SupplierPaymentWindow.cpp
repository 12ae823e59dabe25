/*
 * Turns the shared money-document window into the one for payments, and links it to the supplier
 * picker. A picked supplier either fills the form or filters the list, as supplierPickFiltersList
 * answers. The supplier's code is held in a global the form also points to; checkForm demands it
 * for a supplier payment, and choosing the other item clears it. Postings go to the ledger under
 * the supplier-payment kind.
 */
#include "purchasing/SupplierPaymentWindow.h"

#include "ledger/Documents.h"
#include "masterdata/SupplierPicker.h"
#include "platform/Services.h"
#include "platform/WindowNames.h"

QString paymentSupplierCode;
QString nextPaymentNumber;
double paymentFilterDay = 0;

SupplierPaymentWindow::SupplierPaymentWindow()
    : MoneyDocumentWindow({
          .className = windowName::supplierPayment,
          .title = QStringLiteral("增加付款"),
          .kind = ledger::supplierPayment(),
          .itemCaption = QStringLiteral("付款项目："),
          .partnerCaption = QStringLiteral("供货商名称："),
          .balanceCaption = QStringLiteral("应付款："),
          .amountCaption = QStringLiteral("实付款："),
          .partnerSearch = QStringLiteral("供货商名称"),
          .formCaption = QStringLiteral("付款详细"),
          .listCaption = QStringLiteral("付款列表"),
          .continueQuestion = QStringLiteral("你是否继续增加下一条付款数据"),
          .deleteQuestionEnd = QStringLiteral("’的付款信息吗？"),
          .partnerButtonText = QStringLiteral("查找供货商"),
          .partnerCode = &paymentSupplierCode,
          .nextNumber = &nextPaymentNumber,
          .filterDay = &paymentFilterDay,
      })
{
    documentForm().openPartnerPicker = [this] { openSupplierPicker(this); };
    connect(&documentForm(), &MoneyDocumentForm::itemChosen, this, &SupplierPaymentWindow::forgetSupplierOfOtherItem);
    initRecordList();
}

ledger::Result SupplierPaymentWindow::add(const ledger::MoneyDocumentEntry& entry, ledger::StoredDocument* stored)
{
    return ledger::addDocument(ledger::supplierPayment(), entry, stored);
}

ledger::Result SupplierPaymentWindow::modify(qint64 id, const ledger::MoneyDocumentEntry& entry)
{
    return ledger::modifyDocument(ledger::supplierPayment(), id, entry);
}

ledger::Result SupplierPaymentWindow::remove(qint64 id) { return ledger::removeDocument(ledger::supplierPayment(), id); }

// A supplier payment names its supplier: after the empty boxes, one chosen in the picker.
bool SupplierPaymentWindow::checkForm()
{
    MoneyDocumentForm& payment = documentForm();
    if (!payment.requiredFilled(this))
        return false;
    // ofPartner() is tested as well, so that a payment of the other item passes with an empty
    // code. A name in the box is not enough for a supplier payment, because the code comes from a
    // pick.
    if (payment.ofPartner() && paymentSupplierCode.isEmpty()) {
        services::inform(this, QStringLiteral("请选择供货商"));
        return false;
    }
    return payment.amountsValid(this);
}

// A payment of the other item pays no supplier.
void SupplierPaymentWindow::forgetSupplierOfOtherItem()
{
    // Without this, the code of a supplier picked earlier would stay in the string the form was
    // given as .partnerCode.
    if (!documentForm().ofPartner())
        paymentSupplierCode.clear();
}

bool SupplierPaymentWindow::supplierPickFiltersList() const { return documentForm().partnerPickFiltersList(); }

void SupplierPaymentWindow::takePickedSupplier(const PickedSupplier& supplier)
{
    documentForm().takePartner(supplier.code, supplier.name, supplier.contact);
    // The balance shown is the payable that came with the pick; it is not read again here.
    documentForm().showBalance(supplier.payable);
}

void SupplierPaymentWindow::filterListBySupplier(const PickedSupplier& supplier)
{
    // Filters by name and not by code, so payments to two payees of the same name are listed
    // together.
    listPartnerDocuments(supplier.name);
}
