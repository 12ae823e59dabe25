#include "ledger/SupplierPayments.h"

#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const QString paymentTable = QStringLiteral("增加付款表");
const QString itemField = QStringLiteral("付款项目");
const QString supplierCodeField = QStringLiteral("供货商编码");
const QString paidField = QStringLiteral("实付款");
const QString rebateField = QStringLiteral("回扣");

// What one payment posts.
struct Posted {
    bool toSupplier = false;
    QString supplierCode;
    double paid = 0;
    double rebate = 0;
};

Posted postedBy(const StoreTable& payment)
{
    return {payment.readText(itemField) == supplierPaymentItem, payment.readText(supplierCodeField),
            amountIn(payment.readText(paidField)), amountIn(payment.readText(rebateField))};
}

Posted postedBy(const MoneyDocumentEntry& entry)
{
    return {entry.item == supplierPaymentItem, entry.partnerCode, amountIn(entry.amount), amountIn(entry.discount)};
}

// Posts a payment (direction +1) or takes it back (-1), each amount a step of its own, as the
// Parts' rules read left to right.
void move(const Posted& payment, int direction)
{
    if (payment.toSupplier) {
        moveRunningBalance(supplierAccount(), payment.supplierCode, -direction * payment.paid);
        moveRunningBalance(supplierAccount(), payment.supplierCode, -direction * payment.rebate);
    }
    CashChange change;
    change.account = -direction * payment.paid;
    change.rebate = direction * payment.rebate;
    moveCashTotals(change);
}

void writePayment(StoreTable& payment, const MoneyDocumentEntry& entry)
{
    payment.writeText(supplierCodeField, entry.item == supplierPaymentItem ? entry.partnerCode : QString());
    payment.writeDateTime(QStringLiteral("日期"), entry.date);
    payment.writeText(itemField, entry.item);
    payment.writeText(QStringLiteral("供货商名称"), entry.partnerName);
    payment.writeText(QStringLiteral("联系人"), entry.contact);
    payment.writeText(QStringLiteral("应付款"), entry.balance);
    payment.writeText(paidField, entry.amount);
    payment.writeText(QStringLiteral("备注"), entry.note);
    payment.writeText(rebateField, entry.discount);
    payment.writeText(QStringLiteral("操作员"), entry.operatorText);
}

} // namespace

Result addPayment(const MoneyDocumentEntry& entry, StoredDocument* stored)
{
    return postAdding(stored, [&] {
        const StoredDocument added =
            addDocumentRecord(paymentTable, entry.code, [&](StoreTable& payment) { writePayment(payment, entry); });
        move(postedBy(entry), 1);
        return added;
    });
}

Result modifyPayment(qint64 id, const MoneyDocumentEntry& entry)
{
    return post([&] {
        StoreTable payment;
        openStored(payment, paymentTable, id);
        const Posted old = postedBy(payment);
        const Posted now = postedBy(entry);
        writePayment(payment, entry);
        payment.update();
        move(old, -1);
        move(now, 1);
    });
}

Result removePayment(qint64 id)
{
    return post([&] {
        StoreTable payment;
        openStored(payment, paymentTable, id);
        const Posted old = postedBy(payment);
        payment.deleteCurrent();
        move(old, -1);
    });
}

} // namespace ledger
