#include "ledger/CustomerReceipts.h"

#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/Amount.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const QString receiptTable = QStringLiteral("增加收款表");
const QString itemField = QStringLiteral("收款项目");
const QString customerCodeField = QStringLiteral("客户编码");
const QString receivedField = QStringLiteral("实收款");
const QString discountField = QStringLiteral("折扣");
const QString accountTotal = QStringLiteral("账户总额");
const QString discountTotal = QStringLiteral("折扣总额");

// What one receipt posts: to its customer, for a "客户收款", and to the cash totals.
struct Posted {
    bool toCustomer = false;
    QString customerCode;
    double received = 0;
    double discount = 0;

    // The same item, and for a "客户收款" the same customer.
    bool postsAs(const Posted& other) const
    {
        return toCustomer == other.toCustomer && (!toCustomer || customerCode == other.customerCode);
    }
};

Posted postedBy(const StoreTable& stored)
{
    return {stored.readText(itemField) == customerReceiptItem, stored.readText(customerCodeField),
            amountIn(stored.readText(receivedField)), amountIn(stored.readText(discountField))};
}

Posted postedBy(const MoneyDocumentEntry& entry)
{
    return {entry.item == customerReceiptItem, entry.partnerCode, amountIn(entry.amount),
            amountIn(entry.discount)};
}

// A "客户收款" is posted to the stored customer that its name box shows.
void checkCustomerTie(const MoneyDocumentEntry& entry)
{
    StoreTable customers;
    openForPosting(customers, customerAccount().table);
    if (entry.partnerCode.isEmpty() || !findFirst(customers, QStringLiteral("编码"), entry.partnerCode)
        || customerIdentityText(customers.readText(QStringLiteral("类别")), customers.readText(QStringLiteral("客户名称")))
               != entry.partnerName)
        throw Refusal(QStringLiteral("请选择客户"));
}

// Posts a receipt to its customer (direction +1) or takes it back (-1).
void moveCustomer(const Posted& receipt, int direction)
{
    if (receipt.toCustomer)
        moveRunningBalance(customerAccount(), receipt.customerCode,
                           {-direction * receipt.received, -direction * receipt.discount});
}

// 欠款金额: what the customer still owes after this receipt.
QString debtText(const MoneyDocumentEntry& entry)
{
    const double debt = amountIn(entry.balance) - amountIn(entry.amount) - amountIn(entry.discount);
    if (!isAmountInRange(debt))
        throw StoreError("an amount is out of range");
    return amountText(debt);
}

void writeCustomerCode(StoreTable& stored, const Posted& now)
{
    stored.writeText(customerCodeField, now.toCustomer ? now.customerCode : QString());
}

void writeReceipt(StoreTable& stored, const MoneyDocumentEntry& entry)
{
    stored.writeDateTime(QStringLiteral("日期"), entry.date);
    stored.writeText(itemField, entry.item);
    stored.writeText(QStringLiteral("客户名称"), entry.partnerName);
    stored.writeText(QStringLiteral("联系人"), entry.contact);
    stored.writeText(QStringLiteral("应收款"), entry.balance);
    stored.writeText(receivedField, entry.amount);
    stored.writeText(QStringLiteral("欠款金额"), debtText(entry));
    stored.writeText(discountField, entry.discount);
    stored.writeText(QStringLiteral("操作员"), entry.operatorText);
}

} // namespace

Result addReceipt(const MoneyDocumentEntry& entry, StoredDocument* stored)
{
    return postAdding(stored, [&] {
        const Posted now = postedBy(entry);
        if (now.toCustomer)
            checkCustomerTie(entry);
        const StoredDocument added = addDocumentRecord(receiptTable, entry.code, [&](StoreTable& record) {
            writeCustomerCode(record, now);
            writeReceipt(record, entry);
            record.writeText(QStringLiteral("备注"), entry.note + receiptNoteMarker);
        });
        moveCustomer(now, 1);
        moveCashTotal(accountTotal, {now.received});
        moveCashTotal(discountTotal, {now.discount});
        return added;
    });
}

Result modifyReceipt(qint64 id, const MoneyDocumentEntry& entry)
{
    return post([&] {
        StoreTable record;
        openStored(record, receiptTable, id);
        const Posted old = postedBy(record);
        const Posted now = postedBy(entry);
        const bool sameAccount = now.postsAs(old);
        if (!sameAccount && now.toCustomer)
            checkCustomerTie(entry);
        if (!sameAccount)
            writeCustomerCode(record, now);
        writeReceipt(record, entry);
        record.update();
        if (sameAccount && now.toCustomer) {
            moveRunningBalance(customerAccount(), now.customerCode,
                               {old.received, old.discount, -now.received, -now.discount});
        } else if (!sameAccount) {
            moveCustomer(old, -1);
            moveCustomer(now, 1);
        }
        moveCashTotal(accountTotal, {-old.received, now.received});
        moveCashTotal(discountTotal, {-old.discount, now.discount});
    });
}

Result removeReceipt(qint64 id)
{
    return post([&] {
        StoreTable record;
        openStored(record, receiptTable, id);
        const Posted old = postedBy(record);
        record.deleteCurrent();
        moveCustomer(old, -1);
        moveCashTotal(accountTotal, {-old.received});
        moveCashTotal(discountTotal, {-old.discount});
    });
}

} // namespace ledger
