// The goods documents: purchase receipts, returns to suppliers and returns from customers, each
// posted over its kind.
#include "PostingCases.h"
#include "ledger/Books.h"
#include "ledger/Documents.h"

#include <QtTest>

using namespace postingCases;
using namespace tables;

namespace {

using ledger::GoodsDocumentEntry;
using ledger::GoodsDocumentKind;

// Compares addresses, not contents: a kind belongs to customers when its partner is the very
// object customerAccount() returns. An equal copy would not count.
bool ofCustomer(const GoodsDocumentKind& kind) { return &kind.partner == &ledger::customerAccount(); }

// Goods at 12.5 each from the supplier GHS001 (湖光), or back from the customer KH001 (零售：张三).
entries::GoodsLine lineOf(const GoodsDocumentKind& kind, int quantity, const QString& goodsCode)
{
    // Both partner fields hang on the same question, so a kind never gets a supplier's code with a
    // customer's name. The price is text, as typed into a form, and is read by the posting.
    return {.partnerCode = ofCustomer(kind) ? "KH001" : "GHS001",
            .quantity = quantity,
            .goodsCode = goodsCode,
            .price = "12.5",
            .partnerName = ofCustomer(kind) ? "零售：张三" : "湖光"};
}

// Only the code changes with supplierCode; the name stays 湖光 even for GHS002. The cases that use
// another supplier therefore check payables, which go by code, and not the stored name.
GoodsDocumentEntry bought(int quantity, const QString& goodsCode = "SPMC001", const QString& supplierCode = "GHS001")
{
    entries::GoodsLine line = lineOf(ledger::purchase(), quantity, goodsCode);
    line.partnerCode = supplierCode;
    return entries::goodsEntry(ledger::purchase(), line);
}
// The quantity is passed on unchecked, so a case can send back −3 and see the ledger itself refuse
// it.
GoodsDocumentEntry sentBack(int quantity)
{
    return entries::goodsEntry(ledger::supplierReturn(), lineOf(ledger::supplierReturn(), quantity, "SPMC001"));
}
GoodsDocumentEntry broughtBack(int quantity, const QString& goodsCode = "SPMC001")
{
    return entries::goodsEntry(ledger::customerReturn(), lineOf(ledger::customerReturn(), quantity, goodsCode));
}

// The document of stored id 1 at 12.5, under the first code of the day, with a note of its own
// and the amount as stored, which may be other than its price × its quantity.
Record stored(const GoodsDocumentKind& kind, int quantity, const QString& amount, const QString& goodsCode = "SPMC001")
{
    // The stored document has number 001 of 2026-12-21, while the entries come with 002: a first
    // purchase in an empty table is expected as JH261221002. The two do not clash unless a case
    // stores 002 itself, and then the next free number is taken. With 002 and 003 stored, the new
    // one becomes 004.
    Fields fields = entries::storedGoodsDocument(kind, kind.codePrefix + "261221001", lineOf(kind, quantity, goodsCode));
    // Set after the helper has filled the fields, so the caller's amount stands even where it is
    // not price × quantity, as with 3 at 12.5 stored at 40.
    fields.insert(kind.amount, amount);
    fields.insert(goodsDocument::model, "十字");
    // Differs from the 首批 of a new entry, so a modify that failed to write the note would show.
    fields.insert(goodsDocument::note, "旧");
    return {kind.table, fields};
}
// Storing the record moves no balance, so a case has to set the stock and payable as if it had
// been posted. From 10 in stock and 100 owed, a purchase of 3 for 37.5 goes with a stock of 13 and
// a payable of 137.5. Deleting it must lead back to 10 and 100.
Record storedPurchase(int quantity, const QString& amount) { return stored(ledger::purchase(), quantity, amount); }
// The balances to set beside it go the other way: from 10 in stock and 100 owed, 3 sent back for
// 37.5 leave 7 and 62.5. A modify to 5 at 12.5 takes off only the change, giving 5 and 37.5.
Record storedSupplierReturn(int quantity, const QString& amount)
{
    return stored(ledger::supplierReturn(), quantity, amount);
}
// Goes with a higher stock and less cash, as the refund is paid out: from 10 and 500, a return of
// 3 for 37.5 leaves 13 and 462.5. Of the four cash figures in the cases, the last is the one that
// moves; 9, 7 and 8 are there to show that the others stay. The customer's receivable takes no
// part.
Record storedCustomerReturn(int quantity, const QString& amount, const QString& goodsCode = "SPMC001")
{
    return stored(ledger::customerReturn(), quantity, amount, goodsCode);
}

// Holds the opening and the running payable apart, so a case can show that a receipt moves only
// the running one: 100 becomes 137.5 while the opening 50 stays.
Record supplierOpened(const QString& opening, const QString& running)
{
    return {suppliers::table,
            {{suppliers::code, "GHS001"}, {suppliers::openingPayable, opening}, {suppliers::payable, running}}};
}

// A case gives, by position, its label, the records stored beforehand, the posting, the expected
// kind and message, the fields expected afterwards, row counts by table and, last, a write for the
// store to refuse. A {} leaves that part unstated. An expected row with an empty key field and
// value names no key, which serves where the table holds a single document. The list is static
// because the data function and the test both index into it.
const QList<Case>& cases()
{
    using namespace ledger;
    // The stored document has id 1, so a posting on id 2 meets one that is gone. Rules differ by
    // kind. A purchase needs its supplier to be modified or deleted and may not be deleted below a
    // zero payable: 30 − 37.5 is refused, while 37.49999999 − 37.5 is within the 1e-7 allowed. A
    // supplier return has no such floor and goes on without its supplier. Stock may fall below
    // zero in all three, as 1 − 3 = −2 shows, but may not pass 2147483647. A missing stock row is
    // skipped, while a missing cash row makes a customer return fail.
    static const QList<Case> all = {
        // Receipts: stock and payable rise by the receipt and move by the change of a modify.
        {"a receipt raises stock and payable", {stockRow(10), supplierOpened("50", "100")},
         [] { return addDocument(purchase(), bought(3)); }, Kind::Done, {},
         {stockNow("13"),
          {suppliers::table, suppliers::code, "GHS001",
           {{suppliers::payable, "137.5"}, {suppliers::openingPayable, "50"}}},
          {purchases::table, purchases::code, "JH261221002",
           {{purchases::goodsCode, "SPMC001"}, {purchases::supplierCode, "GHS001"}, {purchases::date, "2026-12-21"},
            {purchases::goodsName, "螺丝刀"},
            {purchases::model, "十字"}, {purchases::unit, "把"}, {purchases::price, "12.5"}, {purchases::quantity, "3"},
            {purchases::amount, "37.5"},
            {purchases::supplierName, "湖光"}, {purchases::category, "工具"}, {purchases::note, "首批"},
            {purchases::operatorName, "用户名：  老王"}}}},
         {{purchases::table, 1}}},
        {"a receipt of nothing moves no stock", {stockRow(10), supplierOwed("GHS001", "100")},
         [] { return addDocument(purchase(), bought(0)); }, Kind::Done, {}, {stockNow("10"), payableIs("100")},
         {{purchases::table, 1}}},
        {"a code stored meanwhile gives way to the next free one",
         {{purchases::table, {{purchases::code, "JH261221002"}}},
          {purchases::table, {{purchases::code, "JH261221003"}}}},
         [] { return addDocument(purchase(), bought(0)); }, Kind::Done, {},
         {{purchases::table, purchases::code, "JH261221004", {{purchases::quantity, "0"}}}}, {{purchases::table, 3}}},
        {"a receipt without stock row or supplier is stored alone", {},
         [] { return addDocument(purchase(), bought(3)); }, Kind::Done, {}, {},
         {{purchases::table, 1}, {stock::table, 0}}},
        {"a receipt beyond 32 bits of stock is refused",
         {stockRow(2147483647), supplierOwed("GHS001", "0")},
         [] { return addDocument(purchase(), bought(1)); }, Kind::Refused, "库存数量超出范围", {}},
        {"a receipt modified to 5 moves both by the change",
         {stockRow(13), supplierOwed("GHS001", "137.5"), storedPurchase(3, "37.5")},
         [] { return modifyDocument(purchase(), 1, bought(5)); }, Kind::Done, {},
         {stockNow("15"), payableIs("162.5"),
          {purchases::table, "", "",
           {{purchases::code, "JH261221001"}, {purchases::quantity, "5"}, {purchases::amount, "62.5"},
            {purchases::note, "首批"}}}}},
        {"a receipt modified to other goods moves both items",
         {stockRow(13), stockRow(1, "SPMC002"), supplierOwed("GHS001", "137.5"), storedPurchase(3, "37.5")},
         [] { return modifyDocument(purchase(), 1, bought(5, "SPMC002", "GHS001")); }, Kind::Done, {},
         {stockNow("10"), stockNow("6", "SPMC002"), payableIs("162.5")}},
        {"a receipt modified to another supplier moves both payables",
         {stockRow(13), supplierOwed("GHS001", "137.5"), supplierOwed("GHS002", "0"), storedPurchase(3, "37.5")},
         [] { return modifyDocument(purchase(), 1, bought(3, "SPMC001", "GHS002")); }, Kind::Done, {},
         {stockNow("13"), payableIs("100"), payableIs("37.5", "GHS002")}},
        {"a receipt modified without its stock row changes the payable",
         {supplierOwed("GHS001", "137.5"), storedPurchase(3, "37.5")},
         [] { return modifyDocument(purchase(), 1, bought(5)); }, Kind::Done, {}, {payableIs("162.5")},
         {{stock::table, 0}}},
        {"a receipt whose supplier is gone is not modified", {stockRow(13), storedPurchase(3, "37.5")},
         [] { return modifyDocument(purchase(), 1, bought(5)); }, Kind::Missing, {}, {}},
        {"a receipt that is gone is not modified",
         {stockRow(13), supplierOwed("GHS001", "137.5"), storedPurchase(3, "37.5")},
         [] { return modifyDocument(purchase(), 2, bought(5)); }, Kind::Missing, {}, {}},
        {"a deleted receipt takes both back",
         {stockRow(13), supplierOwed("GHS001", "37.5"), storedPurchase(3, "37.5")},
         [] { return removeDocument(purchase(), 1); }, Kind::Done, {}, {stockNow("10"), payableIs("0")},
         {{purchases::table, 0}}},
        {"a receipt deleted after sales leaves the stock below zero",
         {stockRow(1), supplierOwed("GHS001", "37.5"), storedPurchase(3, "37.5")},
         [] { return removeDocument(purchase(), 1); }, Kind::Done, {}, {stockNow("-2"), payableIs("0")},
         {{purchases::table, 0}}},
        {"a receipt is deleted within 1e-7 of a zero payable",
         {stockRow(13), supplierOwed("GHS001", "37.49999999"), storedPurchase(3, "37.5")},
         [] { return removeDocument(purchase(), 1); }, Kind::Done, {}, {payableIs("-0.00000001")},
         {{purchases::table, 0}}},
        {"a receipt is not deleted below a zero payable",
         {stockRow(13), supplierOwed("GHS001", "30"), storedPurchase(3, "37.5")},
         [] { return removeDocument(purchase(), 1); }, Kind::Refused, "此数据不能删除", {}},
        {"a receipt whose supplier is gone is not deleted", {stockRow(13), storedPurchase(3, "37.5")},
         [] { return removeDocument(purchase(), 1); }, Kind::Missing, {}, {}},
        {"a receipt that is gone is not deleted",
         {stockRow(13), supplierOwed("GHS001", "37.5"), storedPurchase(3, "37.5")},
         [] { return removeDocument(purchase(), 2); }, Kind::Missing, {}, {}},

        // A document stored at another amount than its price × its quantity is taken back by the
        // amount it stored; a modify stores and posts the price × the quantity.
        {"a receipt of 3 at 12.5 stored at 40 is modified by 40 taken back and 37.5 posted",
         {stockRow(13), supplierOwed("GHS001", "100"), storedPurchase(3, "40")},
         [] { return modifyDocument(purchase(), 1, bought(3)); }, Kind::Done, {},
         {stockNow("13"), payableIs("97.5"), {purchases::table, "", "", {{purchases::amount, "37.5"}}}}},
        {"a receipt of 3 at 12.5 stored at 40 is deleted by 40",
         {stockRow(13), supplierOwed("GHS001", "100"), storedPurchase(3, "40")},
         [] { return removeDocument(purchase(), 1); }, Kind::Done, {}, {stockNow("10"), payableIs("60")},
         {{purchases::table, 0}}},
        {"a return of 3 at 12.5 stored at 40 is deleted by 40",
         {stockRow(7), supplierOwed("GHS001", "60"), storedSupplierReturn(3, "40")},
         [] { return removeDocument(supplierReturn(), 1); }, Kind::Done, {}, {stockNow("10"), payableIs("100")},
         {{supplierReturns::table, 0}}},
        {"a customer's return of 3 at 12.5 stored at 40 is deleted by 40",
         {stockRow(13), cashRow({"9", "7", "8", "460"}), storedCustomerReturn(3, "40")},
         [] { return removeDocument(customerReturn(), 1); }, Kind::Done, {},
         {stockNow("10"), cashNow({"9", "7", "8", "500"})}, {{customerReturns::table, 0}}},

        // Returns take stock and payable off; neither has a floor.
        {"a return takes stock and payable off", {stockRow(10), supplierOwed("GHS001", "100")},
         [] { return addDocument(supplierReturn(), sentBack(3)); }, Kind::Done, {},
         {stockNow("7"), payableIs("62.5"),
          {supplierReturns::table, supplierReturns::code, "TH261221002",
           {{supplierReturns::price, "12.5"}, {supplierReturns::quantity, "3"}, {supplierReturns::amount, "37.5"},
            {supplierReturns::supplierCode, "GHS001"}}}},
         {{supplierReturns::table, 1}}},
        {"a return modified to 5 takes the change off",
         {stockRow(7), supplierOwed("GHS001", "62.5"), storedSupplierReturn(3, "37.5")},
         [] { return modifyDocument(supplierReturn(), 1, sentBack(5)); }, Kind::Done, {},
         {stockNow("5"), payableIs("37.5")}},
        {"a deleted return gives both back",
         {stockRow(5), supplierOwed("GHS001", "37.5"), storedSupplierReturn(5, "62.5")},
         [] { return removeDocument(supplierReturn(), 1); }, Kind::Done, {}, {stockNow("10"), payableIs("100")},
         {{supplierReturns::table, 0}}},
        {"a return beyond the stock and the payable leaves both negative",
         {stockRow(4), supplierOwed("GHS001", "10")},
         [] { return addDocument(supplierReturn(), sentBack(10)); }, Kind::Done, {},
         {stockNow("-6"), payableIs("-115")}},
        {"a return deleted after its goods changed 规格型号 gives the stock back",
         {{stock::table, {{stock::goodsCode, "SPMC001"}, {stock::model, "大号"}, {stock::quantity, "5"}}},
          supplierOwed("GHS001", "37.5"),
          storedSupplierReturn(5, "62.5")},
         [] { return removeDocument(supplierReturn(), 1); }, Kind::Done, {}, {stockNow("10"), payableIs("100")}},
        {"a return modified without its supplier moves the stock",
         {stockRow(7), storedSupplierReturn(3, "37.5")},
         [] { return modifyDocument(supplierReturn(), 1, sentBack(5)); }, Kind::Done, {},
         {stockNow("5"), {supplierReturns::table, "", "", {{supplierReturns::quantity, "5"}}}}},
        {"a return deleted without its supplier gives the stock back",
         {stockRow(7), storedSupplierReturn(3, "37.5")},
         [] { return removeDocument(supplierReturn(), 1); }, Kind::Done, {}, {stockNow("10")},
         {{supplierReturns::table, 0}}},
        {"a return modified at the top of the stock range moves by the change alone",
         {stockRow(2147483647), supplierOwed("GHS001", "0"), storedSupplierReturn(5, "62.5")},
         [] { return modifyDocument(supplierReturn(), 1, sentBack(6)); }, Kind::Done, {},
         {stockNow("2147483646"), payableIs("-12.5")}},
        {"a return that is gone is not deleted", {stockRow(7), storedSupplierReturn(3, "37.5")},
         [] { return removeDocument(supplierReturn(), 2); }, Kind::Missing, {}, {}},

        // The books compute in exact decimals: 54.2 − 8 × 7.32 and 100.005 − 0.005 as postings compute them.
        {"a return of 53.9 modified to 8 at 7.32 takes an account of 0.3 to -4.36",
         {stockRow(13), cashRow({"9", "7", "8", "0.3"}), storedCustomerReturn(3, "53.9")},
         [] {
             // The account first gets back the 53.9 as stored, not 3 × 12.5: 0.3 + 53.9 = 54.2.
             // Then the new refund of 8 × 7.32 = 58.56 leaves it, which gives −4.36.
             GoodsDocumentEntry entry = broughtBack(8);
             // Replaces the 12.5 that the helper fills in; the quantity of 8 stays.
             entry.price = "7.32";
             // One posting does both the taking back and the new refund, and the text compared is
             // that of the final total. Binary fractions could leave stray digits at its end.
             return modifyDocument(customerReturn(), 1, entry);
         },
         Kind::Done, {}, {cashNow({"9", "7", "8", "-4.36"})}},
        {"a return of 100.005 modified to 0.005 takes an account of -100 to 0",
         {stockRow(13), cashRow({"9", "7", "8", "-100"}), storedCustomerReturn(1, "100.005")},
         [] {
             // −100 + 100.005 = 0.005, and 1 × 0.005 takes exactly that away. The quantity stays
             // 1, so only the money moves.
             GoodsDocumentEntry entry = broughtBack(1);
             entry.price = "0.005";
             // The result must read as a plain 0, with no sign and no tiny remainder.
             return modifyDocument(customerReturn(), 1, entry);
         },
         Kind::Done, {}, {cashNow({"9", "7", "8", "0"})}},

        // What a form refuses, the books refuse again: a number that is none, or below 0.
        {"a receipt's price that is no number", {stockRow(10), supplierOwed("GHS001", "0")},
         [] {
             // The text starts with a valid number, so a reader that stopped at the first odd
             // character would take it for 12. The whole text has to be a number.
             GoodsDocumentEntry entry = bought(3);
             entry.price = "12元";
             // The message names the price field of a purchase, 进货单价; the customer return further
             // down is told about 退货单价. The wording follows the kind.
             return addDocument(purchase(), entry);
         },
         Kind::Refused, "进货单价必须是数字", {}},
        {"a return of a negative quantity", {stockRow(10), supplierOwed("GHS001", "100")},
         [] { return addDocument(supplierReturn(), sentBack(-3)); }, Kind::Refused, "退货数量必须是数字", {}},
        {"a purchase whose price × quantity reaches 1e15", {stockRow(10), supplierOwed("GHS001", "0")},
         [] {
             // Neither factor is out of range by itself: 2 × 500000000000000 is exactly 1e15, the
             // first amount no longer accepted. This pins the limit as exclusive.
             GoodsDocumentEntry entry = bought(2);
             entry.price = "500000000000000";
             // The refusal speaks of the amount owed, 应付款, and not of the price, since the price
             // alone can be read and is accepted.
             return addDocument(purchase(), entry);
         },
         Kind::Refused, "应付款超出范围", {}},
        {"a supplier return whose price × quantity reaches 1e15",
         {stockRow(10), supplierOwed("GHS001", "0")},
         [] {
             // 3 × 500000000000000 = 1.5e15 lies past the limit, not on it. The amount counts
             // before its sign is applied, although a return lowers the payable.
             GoodsDocumentEntry entry = sentBack(3);
             entry.price = "500000000000000";
             return addDocument(supplierReturn(), entry);
         },
         Kind::Refused, "应退款超出范围", {}},
        {"a customer return modified to a price × quantity of 1e15",
         {stockRow(13), cashRow({"9", "7", "8", "462.5"}), storedCustomerReturn(3, "37.5")},
         [] {
             // A modify has to check the new amount just as an add does: 2 × 500000000000000 =
             // 1e15 again. The stored 37.5 must not be taken back first and left that way.
             GoodsDocumentEntry entry = broughtBack(2);
             entry.price = "500000000000000";
             // Being refused, it must leave the account at 462.5, that is 500 less the stored
             // refund, and the stock at 13.
             return modifyDocument(customerReturn(), 1, entry);
         },
         Kind::Refused, "应退款超出范围", {}},
        // Customer returns: stock rises and the refund leaves the cash; the customer owes as before.
        {"a return of 3 at 12.5", {stockRow(10), customerOwing("KH001", "100"), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReturn(), broughtBack(3)); }, Kind::Done, {},
         {stockNow("13"), cashNow({"9", "7", "8", "462.5"}), receivableIs("100"),
          {customerReturns::table, customerReturns::code, "KHT261221002",
           {{customerReturns::goodsCode, "SPMC001"}, {customerReturns::customerCode, "KH001"},
            {customerReturns::date, "2026-12-21"}, {customerReturns::goodsName, "螺丝刀"},
            {customerReturns::model, "十字"}, {customerReturns::unit, "把"}, {customerReturns::price, "12.5"},
            {customerReturns::quantity, "3"}, {customerReturns::amount, "37.5"},
            {customerReturns::customerName, "零售：张三"}, {customerReturns::category, "工具"}, {customerReturns::note, "首批"},
            {customerReturns::operatorName, "用户名：  老王"}}}},
         {{customerReturns::table, 1}}},
        {"a return modified to 5", {stockRow(13), cashRow({"9", "7", "8", "462.5"}), storedCustomerReturn(3, "37.5")},
         [] { return modifyDocument(customerReturn(), 1, broughtBack(5)); }, Kind::Done, {},
         {stockNow("15"), cashNow({"9", "7", "8", "437.5"}),
          {customerReturns::table, "", "",
           {{customerReturns::code, "KHT261221001"}, {customerReturns::quantity, "5"},
            {customerReturns::amount, "62.5"}, {customerReturns::note, "首批"}}}}},
        {"a return modified back to 1",
         {stockRow(15), cashRow({"9", "7", "8", "437.5"}), storedCustomerReturn(5, "62.5")},
         [] { return modifyDocument(customerReturn(), 1, broughtBack(1)); }, Kind::Done, {},
         {stockNow("11"), cashNow({"9", "7", "8", "487.5"})}},
        {"a deleted return of 5 at 62.5",
         {stockRow(15), cashRow({"9", "7", "8", "437.5"}), storedCustomerReturn(5, "62.5")},
         [] { return removeDocument(customerReturn(), 1); }, Kind::Done, {},
         {stockNow("10"), cashNow({"9", "7", "8", "500"})},
         {{customerReturns::table, 0}}},
        {"a return deleted after sales leaves the stock below zero",
         {stockRow(2), cashRow({"9", "7", "8", "437.5"}), storedCustomerReturn(5, "62.5")},
         [] { return removeDocument(customerReturn(), 1); },
         Kind::Done, {}, {stockNow("-3"), cashNow({"9", "7", "8", "500"})}},
        {"a return without a stock row is stored and paid", {cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReturn(), broughtBack(3)); }, Kind::Done, {},
         {cashNow({"9", "7", "8", "462.5"})},
         {{customerReturns::table, 1}, {stock::table, 0}}},
        {"a return of nothing moves nothing", {stockRow(10), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReturn(), broughtBack(0)); }, Kind::Done, {},
         {stockNow("10"), cashNow({"9", "7", "8", "500"}),
          {customerReturns::table, "", "", {{customerReturns::quantity, "0"}}}}},
        {"a return modified to other goods moves both items",
         {stockRow(13), stockRow(1, "SPMC002"), cashRow({"9", "7", "8", "462.5"}), storedCustomerReturn(3, "37.5")},
         [] { return modifyDocument(customerReturn(), 1, broughtBack(2, "SPMC002")); }, Kind::Done, {},
         {stockNow("10"), stockNow("3", "SPMC002"), cashNow({"9", "7", "8", "475"})}},
        {"a return takes the next free code when its own was stored meanwhile",
         {cashRow({"9", "7", "8", "500"}), {customerReturns::table, {{customerReturns::code, "KHT261221002"}}}},
         [] { return addDocument(customerReturn(), broughtBack(0)); }, Kind::Done, {},
         {{customerReturns::table, customerReturns::code, "KHT261221003", {{customerReturns::goodsName, "螺丝刀"}}}},
         {{customerReturns::table, 2}}},
        {"a return beyond 32 bits of stock is refused", {stockRow(2147483000), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReturn(), broughtBack(1000)); }, Kind::Refused, "库存数量超出范围", {}},
        {"a return modified beyond 32 bits of stock is refused",
         {stockRow(2147483000), cashRow({"9", "7", "8", "500"}), storedCustomerReturn(3, "37.5")},
         [] { return modifyDocument(customerReturn(), 1, broughtBack(1000)); }, Kind::Refused, "库存数量超出范围", {}},
        {"a return without a cash row is not stored", {stockRow(10)},
         [] { return addDocument(customerReturn(), broughtBack(3)); }, Kind::Failed, {}, {}},
        {"a return whose cash total the store refuses is not stored", {stockRow(10), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReturn(), broughtBack(3)); }, Kind::Failed, {}, {}, {},
         "UPDATE ON " + cash::table},
        {"a return without a cash row is not deleted", {stockRow(13), storedCustomerReturn(3, "37.5")},
         [] { return removeDocument(customerReturn(), 1); }, Kind::Failed, {}, {}},
        {"a refund price too large to read is not stored", {stockRow(10), cashRow({"9", "7", "8", "500"})},
         [] {
             // Here the price itself is out of range, so the refusal names 退货单价 and comes before
             // any product is formed. The cases above, with a readable price, are refused over the
             // amount instead.
             GoodsDocumentEntry entry = broughtBack(3);
             entry.price = huge;
             return addDocument(customerReturn(), entry);
         },
         Kind::Refused, "退货单价超出范围", {}},
        {"a return that is gone is not modified",
         {stockRow(13), cashRow({"9", "7", "8", "462.5"}), storedCustomerReturn(3, "37.5")},
         [] { return modifyDocument(customerReturn(), 2, broughtBack(5)); }, Kind::Missing, {}, {}},
        {"a return that is gone is not deleted",
         {stockRow(13), cashRow({"9", "7", "8", "462.5"}), storedCustomerReturn(3, "37.5")},
         [] { return removeDocument(customerReturn(), 2); }, Kind::Missing, {}, {}},

    };
    return all;
}

// Holds pointers to the ledger's own kinds rather than copies, so they stay good after the list
// itself is gone. The order fixes the index of the data rows; a new goods kind has to be added
// here to be covered.
QList<const GoodsDocumentKind*> goodsKinds()
{
    return {&ledger::purchase(), &ledger::supplierReturn(), &ledger::customerReturn()};
}

} // namespace

// The case table checks single postings against figures worked out by hand, the second test takes
// all three kinds through add and modify and checks the books as a whole, and the last one checks
// the amount text alone, without a world.
class GoodsDocumentPostingsTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest pairs this with the slot of the same name without _data and runs that slot once for
    // each row added.
    void postingsMoveWhatTheyStateAndNothingElse_data() { addRows(cases()); }
    // Must be given the same list as the data function, or a row would run under another case's
    // label.
    void postingsMoveWhatTheyStateAndNothingElse() { runRow(cases()); }

    // Added at 3 × 12.5 and modified to 7 × 0.1, each kind stores and posts its price × its
    // quantity, and the books hold.
    void aDocumentStoresAndPostsItsPriceTimesItsQuantity_data()
    {
        // The kinds go by index, and the rows are named after their tables, which differ from kind
        // to kind.
        QTest::addColumn<int>("index");
        for (int index = 0; index < int(goodsKinds().size()); ++index)
            QTest::newRow(qPrintable(goodsKinds().at(index)->table)) << index;
    }
    // Takes one document through its life by what the ledger reports back: the code finds the
    // record and the id modifies it. Nothing here depends on the code or the id being a particular
    // value.
    void aDocumentStoresAndPostsItsPriceTimesItsQuantity()
    {
        QFETCH(int, index);
        // The list is a temporary that ends with this line, but the kind pointed to belongs to the
        // ledger and lives on.
        const GoodsDocumentKind* kind = goodsKinds().at(index);
        TestWorld world;
        // One set of records serves all three kinds, so each has its goods and its partner. No
        // cash row is added, though a customer return cannot be stored without one; the test
        // relies on the one that TestWorld brings.
        for (const Record& record : {stockRow(10), supplierOwed("GHS001", "100"), customerOwing("KH001", "100")})
            records::addRecord(record.table, record.fields);
        // Has to come after the opening records and before the first document. Taken earlier, the
        // opening balances would look like movements no document explains; taken later, the first
        // document would count without its movement.
        const ledger::books::Start start = ledger::books::Start::now();
        // Reads the amount back from the store by the document's code, so what is compared is the
        // stored text and not a figure the posting returned.
        const auto storedAmount = [kind](const QString& code) {
            return records::storedRecord(kind->table, equalsCondition(goodsDocument::code, code), {kind->amount})
                .value(kind->amount);
        };

        // Filled by addDocument through the pointer. The code has to come from there, because the
        // ledger may store a document under another code than the entry proposed.
        ledger::StoredDocument added;
        QVERIFY(ledger::addDocument(*kind, entries::goodsEntry(*kind, lineOf(*kind, 3, "SPMC001")), &added).done());
        QCOMPARE(storedAmount(added.code), QString("37.5"));
        // The broken rules are compared with an empty list instead of only being counted, so a
        // failure can show which ones broke.
        QCOMPARE(ledger::books::booksBroken(start), QStringList());

        // The helper sets 7 at 12.5 and the next line changes the price, so both factors differ
        // from the document as added and the old 37.5 has to be taken back in full.
        GoodsDocumentEntry modified = entries::goodsEntry(*kind, lineOf(*kind, 7, "SPMC001"));
        // 7 × 0.1 is 0.7000000000000001 in binary doubles; the exact 0.7 expected below shows that
        // the product is formed in decimals.
        modified.price = "0.1";
        // Modifying goes by id and keeps the code, which is why the lookup by added.code still
        // finds the document afterwards.
        QVERIFY(ledger::modifyDocument(*kind, added.id, modified).done());
        QCOMPARE(storedAmount(added.code), QString("0.7"));
        // Checked against the same start as before, so the add and the modify together must
        // account for all movement since then.
        QCOMPARE(ledger::books::booksBroken(start), QStringList());
    }

    // What the form shows beside its price and quantity boxes, as the books compute it.
    void theAmountIsThePriceTimesTheQuantity_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::newRow("3 at 12.5") << "12.5" << "3" << "37.5";
        // In binary doubles this product would be 0.30000000000000004.
        QTest::newRow("3 at 0.1, exactly") << "0.1" << "3" << "0.3";
        // An empty box counts as 0, so a half-filled form shows 0 and not an error. That holds for
        // either box.
        QTest::newRow("an empty quantity") << "12.5" << "" << "0";
        QTest::newRow("an empty price") << "" << "3" << "0";
        // All 15 digits have to survive: rounding to fewer would show 1.
        QTest::newRow("15 digits") << "0.333333333333333" << "3" << "0.999999999999999";
    }
    // Both factors go in as text, just as the boxes hold them, and no store is needed.
    void theAmountIsThePriceTimesTheQuantity()
    {
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        // QTEST compares with the column of that name in the current row, so the amount needs no
        // QFETCH.
        QTEST(ledger::goodsAmountText(price, quantity), "amount");
    }
};

// Supplies main() without a GUI, so the test runs where there is no display. The moc output is
// included below because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_GUILESS_MAIN(GoodsDocumentPostingsTest)
#include "test_goods_document_postings.moc"
