/*
 * Adds, changes and deletes customer receipts, moving the customer's running balance and the cash
 * totals along with the record in one post call. moneyPostedBy reduces a form entry or a stored
 * record to what it posts, and the move functions apply that with a sign. Receipts that are not
 * posted to a customer move the cash totals alone.
 */
#include "ledger/CustomerReceipts.h"

#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/Amount.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const MoneyDocumentFields receipts{QStringLiteral("增加收款表"), QStringLiteral("收款项目"), customerReceiptItem,
                                   QStringLiteral("客户编码"),    QStringLiteral("客户名称"), QStringLiteral("应收款"),
                                   QStringLiteral("实收款"),      QStringLiteral("折扣")};
const QString accountTotal = QStringLiteral("账户总额");
const QString discountTotal = QStringLiteral("折扣总额");

// A "客户收款" is posted to the stored customer that its name box shows.
void checkCustomerTie(const MoneyDocumentEntry& entry)
{
    StoreTable customers;
    openForPosting(customers, customerAccount().table);
    // The order of the tests matters: the category and name can be read only once findFirst has
    // found the customer. An empty code, an unknown code and a name that differs from the stored
    // customer's all end in the same refusal.
    if (entry.partnerCode.isEmpty() || !customers.findFirst(QStringLiteral("编码"), entry.partnerCode)
        || customerIdentityText(customers.readText(QStringLiteral("类别")), customers.readText(QStringLiteral("客户名称")))
               != entry.partnerName)
        throw Refusal(QStringLiteral("请选择客户"));
}

// Posts a receipt to its customer (direction +1) or takes it back (-1).
void moveCustomer(const MoneyPosted& receipt, int direction)
{
    // A receipt lowers the debt, hence the minus: 80 received with a discount of 5 changes the
    // balance by -80 and -5 when posted, and by +80 and +5 when taken back.
    if (receipt.toPartner)
        moveRunningBalance(customerAccount(), receipt.partnerCode,
                           {receipt.amount * -direction, receipt.discount * -direction});
}

// Moves 账户总额 and 折扣总额 of the one 现金表 row, each by its changes in order, in one write.
void moveCashAndDiscount(std::initializer_list<Decimal> account, std::initializer_list<Decimal> discount)
{
    StoreTable cash;
    openCashTotals(cash);
    addToAmount(cash, accountTotal, account);
    addToAmount(cash, discountTotal, discount);
    cash.update();
}

// 欠款金额: what the customer still owes after this receipt.
QString debtText(const MoneyDocumentEntry& entry)
{
    // A balance of 100 less 80 received and 5 discount leaves 15. The result has a range check of
    // its own, since it is computed here and not typed.
    const Decimal debt = amountIn(entry.balance) - amountIn(entry.amount) - amountIn(entry.discount);
    if (!isAmountInRange(debt))
        throw StoreError("an amount is out of range");
    return amountText(debt);
}

// Every field but 编码, the customer's code and 备注; 欠款金额 too.
void writeReceipt(StoreTable& stored, const MoneyDocumentEntry& entry)
{
    writeMoneyDocument(stored, receipts, entry);
    stored.writeText(QStringLiteral("欠款金额"), debtText(entry));
}

} // namespace

Result addReceipt(const MoneyDocumentEntry& entry, StoredDocument* stored)
{
    return postAdding(stored, [&] {
        const MoneyPosted now = moneyPostedBy(receipts, entry);
        // Checked before the record is added, so a wrong customer is refused with nothing written
        // yet.
        if (now.toPartner)
            checkCustomerTie(entry);
        const StoredDocument added = addDocumentRecord(receipts.table, entry.code, [&](StoreTable& record) {
            writePartnerCode(record, receipts, now);
            writeReceipt(record, entry);
            // The marker is appended only here; a later change does not write the note, so it is
            // not added twice.
            record.writeText(QStringLiteral("备注"), entry.note + receiptNoteMarker);
        });
        moveCustomer(now, 1);
        moveCashAndDiscount({now.amount}, {now.discount});
        return added;
    });
}

Result modifyReceipt(qint64 id, const MoneyDocumentEntry& entry)
{
    return post([&] {
        StoreTable record;
        openStored(record, receipts.table, id);
        // The old posting must be read before writeReceipt overwrites the fields it comes from, or
        // it could not be taken back.
        const MoneyPosted old = moneyPostedBy(receipts, record);
        const MoneyPosted now = moneyPostedBy(receipts, entry);
        const bool sameAccount = now.postsAs(old);
        // A name left as stored keeps the receipt of a customer renamed since.
        const bool renamed = entry.partnerName != record.readText(receipts.partnerName);
        if (now.toPartner && (!sameAccount || renamed))
            checkCustomerTie(entry);
        if (!sameAccount)
            writePartnerCode(record, receipts, now);
        writeReceipt(record, entry);
        record.update();
        if (sameAccount && now.toPartner) {
            // For the same customer the old and new amounts go in one write: from 80 with discount
            // 5 to 100 without discount, the balance moves by 80 + 5 - 100 - 0 = -15.
            moveRunningBalance(customerAccount(), now.partnerCode,
                               {old.amount, old.discount, -now.amount, -now.discount});
        } else if (!sameAccount) {
            // Where the account differs, the old one gets its posting back before the new one is
            // charged; moveCustomer skips a side that has no customer.
            moveCustomer(old, -1);
            moveCustomer(now, 1);
        }
        // Runs in every case, as cash counts all receipts: 80 changed to 100 raises the account
        // total by 20.
        moveCashAndDiscount({-old.amount, now.amount}, {-old.discount, now.discount});
    });
}

Result removeReceipt(qint64 id)
{
    return post([&] {
        StoreTable record;
        openStored(record, receipts.table, id);
        // Taken before the record is deleted, since both moves below need its amounts.
        const MoneyPosted old = moneyPostedBy(receipts, record);
        record.deleteCurrent();
        moveCustomer(old, -1);
        moveCashAndDiscount({-old.amount}, {-old.discount});
    });
}

} // namespace ledger
