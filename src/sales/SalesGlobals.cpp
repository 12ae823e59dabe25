/*
 * Gives the counter's shared values their single definition and starting state; they stand outside
 * any window object, so closing the sales window leaves them as they were.
 */
#include "sales/SalesGlobals.h"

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
