/*
 * Supplies the signs, table fields and message names by which the postings tell one kind of
 * document from another. Each function builds its record on the first call and returns that same
 * constant afterwards, so a reference to it stays valid. The signs are those for adding a
 * document: a delete applies them reversed, and a modify takes back the stored amounts and posts
 * the new ones. The first call copies receiptNoteMarker for receipts, so it must not run before
 * that constant is initialised.
 */
#include "ledger/DocumentKinds.h"

#include "store/Tables.h"

namespace ledger {

using namespace tables;

// Adding 3 at 20 puts 3 into stock and 60 on the supplier's balance, and no cash moves. On a
// delete partnerFloor compares the two: a balance of 50 less 60 gives -10, so it is refused.
const GoodsDocumentKind& purchase()
{
    static const GoodsDocumentKind kind{
        .table = purchases::table,
        .price = purchases::price,
        .amount = purchases::amount,
        .partnerCode = purchases::supplierCode,
        .partnerName = purchases::supplierName,
        .codePrefix = codePrefixes::purchase.prefix,
        .partner = supplierAccount(),
        .stock = 1,
        .amountGoes = {.partner = 1, .cashTotal = {}, .cash = 0},
        .writes = Writes::EachAmount,
        .priceName = QStringLiteral("进货单价"),
        .quantityName = QStringLiteral("进货数量"),
        .amountName = QStringLiteral("应付款"),
        .needsPartner = true,
        .partnerFloor = true,
    };
    return kind;
}

// The signs mirror purchase(): 2 at 20 take 2 off stock and 40 off the supplier's balance. With
// needsPartner off, a modify or delete goes ahead even when the supplier is no longer stored.
const GoodsDocumentKind& supplierReturn()
{
    static const GoodsDocumentKind kind{
        .table = supplierReturns::table,
        .price = supplierReturns::price,
        .amount = supplierReturns::amount,
        .partnerCode = supplierReturns::supplierCode,
        .partnerName = supplierReturns::supplierName,
        .codePrefix = codePrefixes::supplierReturn.prefix,
        .partner = supplierAccount(),
        .stock = -1,
        .amountGoes = {.partner = -1, .cashTotal = {}, .cash = 0},
        .writes = Writes::EachAmount,
        .priceName = QStringLiteral("单价"),
        .quantityName = QStringLiteral("退货数量"),
        .amountName = QStringLiteral("应退款"),
        .needsPartner = false,
        .partnerFloor = false,
    };
    return kind;
}

const GoodsDocumentKind& customerReturn()
{
    // A partner sign of 0 makes addMoves skip the customer, so a return of 60 only lowers the
    // account total by 60, and deleting it adds the 60 back.
    static const GoodsDocumentKind kind{
        .table = customerReturns::table,
        .price = customerReturns::price,
        .amount = customerReturns::amount,
        .partnerCode = customerReturns::customerCode,
        .partnerName = customerReturns::customerName,
        .codePrefix = codePrefixes::customerReturn.prefix,
        .partner = customerAccount(),
        .stock = 1,
        .amountGoes = {.partner = 0, .cashTotal = cash::account, .cash = -1},
        .writes = Writes::EachRule,
        .priceName = QStringLiteral("退货单价"),
        .quantityName = QStringLiteral("退货数量"),
        .amountName = QStringLiteral("应退款"),
        .needsPartner = false,
        .partnerFloor = false,
    };
    return kind;
}

// Paying 90 with a rebate of 10 lowers the supplier's balance by 90 and then by 10, the account
// total by 90, and raises the rebate total by 10. For otherItem only the two cash totals move.
const MoneyDocumentKind& supplierPayment()
{
    static const MoneyDocumentKind kind{
        .table = payments::table,
        .item = payments::item,
        .partnerCode = payments::supplierCode,
        .partnerName = payments::supplierName,
        .balance = payments::payable,
        .amount = payments::paid,
        .discount = payments::rebate,
        .partnerItem = payments::supplierItem,
        .otherItem = payments::otherItem,
        .codePrefix = codePrefixes::supplierPayment.prefix,
        .partner = supplierAccount(),
        .amountGoes = {.partner = -1, .cashTotal = cash::account, .cash = -1},
        .discountGoes = {.partner = -1, .cashTotal = cash::rebate, .cash = 1},
        .writes = Writes::EachAmount,
        .amountName = QStringLiteral("实付款"),
        .discountName = QStringLiteral("折扣"),
        .tied = false,
        .debt = {},
        .noteEnd = {},
    };
    return kind;
}

// Receiving 90 with a discount of 10 against a balance of 500 takes 100 off the customer in one
// write and stores a debt of 400.
const MoneyDocumentKind& customerReceipt()
{
    static const MoneyDocumentKind kind{
        .table = receipts::table,
        .item = receipts::item,
        .partnerCode = receipts::customerCode,
        .partnerName = receipts::customerName,
        .balance = receipts::receivable,
        .amount = receipts::received,
        .discount = receipts::discount,
        .partnerItem = receipts::customerItem,
        .otherItem = receipts::otherItem,
        .codePrefix = codePrefixes::receipt.prefix,
        .partner = customerAccount(),
        .amountGoes = {.partner = -1, .cashTotal = cash::account, .cash = 1},
        .discountGoes = {.partner = -1, .cashTotal = cash::discount, .cash = 1},
        .writes = Writes::EachRule,
        .amountName = QStringLiteral("实收款"),
        .discountName = QStringLiteral("折扣"),
        .tied = true,
        .debt = receipts::debt,
        .noteEnd = receiptNoteMarker,
    };
    return kind;
}

} // namespace ledger
