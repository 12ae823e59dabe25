/*
 * Holds the sales counter's run-long state and the functions that copy results into it.
 * SalesTicket calls them as it takes a customer, makes a code or completes a posting, so a failed
 * posting leaves the values as they were. Nothing here reads a table or posts.
 */
#include "sales/SalesGlobals.h"

#include "ledger/SalesPostings.h"
#include "sales/SalesTicket.h"

QString saleGoodsCode;
QString saleCustomerCode;
QString saleCustomerContact;
bool saleCustomerNoCredit = false;
QString salePaymentMode;

int saleStockQuantity = 0;
int saleOldQuantity = 0;

int salesFilterLength = 0;
double saleFilterDay = 0;

double lastSaleDate = 0;
QString lastSaleCode;
double lastReceiptDate = 0;
QString lastSettlementCode;
QString lastReceiptCode;
QString saleSerial;
QString settlementSerial;
QString receiptSerial;

QString saleCashAccountTotal;
QString saleCashDiscountTotal;
QString saleCustomerReceivable;

void keepSaleCustomer(const SaleCustomer& customer)
{
    saleCustomerCode = customer.code;
    saleCustomerContact = customer.contact;
    saleCustomerNoCredit = customer.noCredit;
}

void keepSalePaymentMode(const QString& mode) { salePaymentMode = mode; }

void keepSaleCode(const ledger::MadeCode& made)
{
    lastSaleDate = made.last.date;
    lastSaleCode = made.last.code;
    saleSerial = made.serial;
}

void keepSaleLinePosted(const ledger::SaleLinePosted& posted)
{
    // A posting that reports no stock quantity leaves the last known one standing instead of
    // resetting it to 0.
    if (posted.stockAfter)
        saleStockQuantity = *posted.stockAfter;
}

void keepSettlement(const ledger::TicketSettled& settled)
{
    const ledger::LastRecord& lastReceipt = settled.receiptCode.last;
    lastReceiptDate = lastReceipt.date;
    lastSettlementCode = lastReceipt.settlementCode;
    lastReceiptCode = lastReceipt.code;
    settlementSerial = settled.settlementCode.serial;
    receiptSerial = settled.receiptCode.serial;
    saleCashAccountTotal = settled.accountTotalBefore;
    saleCashDiscountTotal = settled.discountTotalBefore;
    // Set only when the settlement reports a receivable; otherwise the value of an earlier
    // settlement remains.
    if (settled.receivableBefore)
        saleCustomerReceivable = *settled.receivableBefore;
}
