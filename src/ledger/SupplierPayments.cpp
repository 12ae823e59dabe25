/*
 * Records payments to suppliers, keeping the supplier's running balance and the cash totals in
 * step with the payment record. Adding, changing and removing each run as one posting through post
 * or postAdding. Changing a payment takes the stored one back in full and then posts the new one,
 * so a payment moved to another supplier corrects both balances.
 */
#include "ledger/SupplierPayments.h"

#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const MoneyDocumentFields payments{QStringLiteral("增加付款表"), QStringLiteral("付款项目"), supplierPaymentItem,
                                   QStringLiteral("供货商编码"),  QStringLiteral("供货商名称"), QStringLiteral("应付款"),
                                   QStringLiteral("实付款"),      QStringLiteral("回扣")};

// Posts a payment (direction +1) or takes it back (-1), each amount a step of its own, read
// left to right.
void move(const MoneyPosted& payment, int direction)
{
    // For a partner payment of 100 with discount 5 and direction 1, the balance moves by -100 and
    // then -5, the account by -100 and the rebate by +5. Direction -1 flips all four signs.
    // Without a partner only the cash totals move.
    if (payment.toPartner) {
        moveRunningBalance(supplierAccount(), payment.partnerCode, payment.amount * -direction);
        moveRunningBalance(supplierAccount(), payment.partnerCode, payment.discount * -direction);
    }
    CashChange change;
    change.account = payment.amount * -direction;
    change.rebate = payment.discount * direction;
    moveCashTotals(change);
}

// Every field but 编码, the partner's code and 备注 included.
void writePayment(StoreTable& payment, const MoneyDocumentEntry& entry)
{
    writePartnerCode(payment, payments, moneyPostedBy(payments, entry));
    writeMoneyDocument(payment, payments, entry);
    payment.writeText(QStringLiteral("备注"), entry.note);
}

} // namespace

Result addPayment(const MoneyDocumentEntry& entry, StoredDocument* stored)
{
    return postAdding(stored, [&] {
        const MoneyPosted posted = moneyPostedBy(payments, entry);
        const StoredDocument added =
            addDocumentRecord(payments.table, entry.code, [&](StoreTable& payment) { writePayment(payment, entry); });
        move(posted, 1);
        return added;
    });
}

Result modifyPayment(qint64 id, const MoneyDocumentEntry& entry)
{
    return post([&] {
        const MoneyPosted now = moneyPostedBy(payments, entry);
        StoreTable payment;
        openStored(payment, payments.table, id);
        // Read before writePayment overwrites these fields, because the reversal needs the amounts
        // and partner as stored.
        const MoneyPosted old = moneyPostedBy(payments, payment);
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
        openStored(payment, payments.table, id);
        const MoneyPosted old = moneyPostedBy(payments, payment);
        payment.deleteCurrent();
        move(old, -1);
    });
}

} // namespace ledger
