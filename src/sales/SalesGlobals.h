#pragma once
#include <QString>

// The sales counter's globals: they live for the whole run, start empty (0, false) and keep their
// values when the window is closed and opened again. The postings read the stored records
// instead; these serve what the window shows and what the pickers write.

namespace ledger {
struct MadeCode;
struct SaleLinePosted;
struct TicketSettled;
} // namespace ledger
struct SaleCustomer;

// The ticket being entered.
extern QString saleGoodsCode;        // 商品编码 of the goods last picked or shown
extern QString saleCustomerCode;     // 编码 of the ticket's customer
extern QString saleCustomerContact;  // that customer's 联系人
extern bool saleCustomerNoCredit;    // that customer's 可否欠账: true = no credit
extern QString salePaymentMode;      // 收款方式 of the first open line at creation, or of the line shown

// Lines and stock.
extern int saleStockQuantity;  // 库存数量 of the line's stock row as the last posting left it
extern int saleOldQuantity;    // 数量 of the row last selected, from its cell

// The list filters.
extern int salesFilterLength;  // GBK byte length of the filter text of the last typed search
extern double saleFilterDay;   // the first day of the date range listed last

// The code makers: the last records they read and the sequences they made.
extern double lastSaleDate;
extern QString lastSaleCode;
extern double lastReceiptDate;
extern QString lastSettlementCode;
extern QString lastReceiptCode;
extern QString saleSerial;
extern QString settlementSerial;
extern QString receiptSerial;

// The totals as they stood before the last settlement.
extern QString saleCashAccountTotal;   // 账户总额
extern QString saleCashDiscountTotal;  // 折扣总额
extern QString saleCustomerReceivable; // the customer's 应收款, before the last credit settlement

// The globals of the ticket's customer, the code makers, the stock and the totals are set here
// only, from what the ticket took (SalesTicket.h) and what the code makers and the postings read
// and made.
void keepSaleCustomer(const SaleCustomer& customer);  // its 编码, 联系人 and 可否欠账
void keepSalePaymentMode(const QString& mode);
void keepSaleCode(const ledger::MadeCode& made);  // an XS code made for the next line
void keepSaleLinePosted(const ledger::SaleLinePosted& posted);
void keepSettlement(const ledger::TicketSettled& settled);
