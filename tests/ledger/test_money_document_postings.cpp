// The money documents: supplier payments and customer receipts, each posted over its kind.
#include "PostingCases.h"
#include "ledger/Documents.h"

#include <QtTest>

using namespace postingCases;
using namespace tables;

namespace {

using ledger::MoneyDocumentEntry;

// A payment to GHS001 (湖光) as its form fills it, against a payable of 1000.
MoneyDocumentEntry paying(const QString& item, const QString& supplierCode, const QString& paid, const QString& rebate)
{
    // Only the four values that differ between cases are passed on. The rest of the form, such as
    // the contact 张三 and the payable of 1000 that the first case expects in the stored row, is
    // filled in by entries::moneyEntry. A case with another payable in the store therefore still
    // sends the same form.
    return entries::moneyEntry(ledger::supplierPayment(),
                               {.item = item, .partnerCode = supplierCode, .amount = paid, .discount = rebate});
}
// The payment as it lies in the store before a modify or a delete. It only writes the document and
// moves no balance, so a case has to seed the supplier and the cash as they stand after it: 980
// with 20 off goes with a payable of 0, 回扣总额 20 and 账户总额 4020.
Record storedPayment(const QString& item, const QString& supplierCode, const QString& paid, const QString& rebate)
{
    // The code ends in 001 while an added payment is expected under 002, so the two do not
    // collide. No id is set here: the cases reach this record as document 1 of its table, and use
    // 2 for a document that is gone.
    return {payments::table,
            entries::storedMoneyDocument(ledger::supplierPayment(), "FK261221001",
                                         {.item = item, .partnerCode = supplierCode, .amount = paid,
                                          .discount = rebate})};
}

// The name that a receipt's form shows: its customer's identity text, or the payer typed in.
QString receiptName(const QString& item, const QString& customerCode)
{
    // Whatever is not a customer receipt carries the typed payer, and the customer code is then
    // ignored.
    if (item != receipts::customerItem)
        return "路人甲";
    // Every code but KH001 gets the name of 李四, and that includes KH009, which no case stores. A
    // receipt for KH009 thus has a name filled in and is refused for its customer, not for an
    // empty name.
    return customerCode == "KH001" ? "零售：张三" : "零售：李四";
}
// Stored under the name that its form shows, unless another is given, with the 结算编码 and the
// 备注 of a settlement.
Record storedReceipt(const QString& item, const QString& customerCode, const QString& received,
                     const QString& discount, const QString& name = {})
{
    // An empty name stands for the one the form would show. The two cases of a renamed customer
    // pass 零售：张老三 instead, so that the stored receipt and the customer's present identity text
    // differ.
    Fields fields = entries::storedMoneyDocument(ledger::customerReceipt(), "SK261221001",
                                                 {.item = item,
                                                  .partnerCode = customerCode,
                                                  .amount = received,
                                                  .discount = discount,
                                                  .partnerName = name.isEmpty() ? receiptName(item,
                                                                                              customerCode) : name});
    // The form entry built by receiving() sets neither of these two, so they show whether a modify
    // keeps what it was not given. The case modified from 200 to 150 expects both unchanged
    // afterwards, next to the new 应收款 figures. A newly added receipt has an empty 结算编码 and its own
    // 备注 instead.
    fields.insert(receipts::settlementCode, "JS261221001");
    fields.insert(receipts::note, "货款总欠款：100");
    return {receipts::table, fields};
}
// A receipt as its form fills it, the customer picked (or only its code left), by 小张.
MoneyDocumentEntry receiving(const QString& item, const QString& customerCode, const QString& received,
                             const QString& discount, const QString& receivable = "300")
{
    // The name is that of a customer receipt whatever item is passed, so a receipt of another item
    // needs it replaced, as otherReceipt() does. The balance is what the form showed, and the
    // stored debt follows from it: 300 − 290 − 10 = 0. It does not set the customer's own 应收款,
    // which is moved by the amounts: a customer at 100 whose receipt goes from 200 to 150 ends at
    // 100 + 200 − 150 = 150.
    return entries::moneyEntry(ledger::customerReceipt(),
                               {.item = item,
                                .partnerCode = customerCode,
                                .amount = received,
                                .discount = discount,
                                .partnerName = receiptName(receipts::customerItem, customerCode),
                                .balance = receivable,
                                .contact = "小张"});
}
// A receipt of another item, with the payer typed in and no balance shown. The debt is then
// counted from nothing, so 50 received is stored as a debt of -50.
MoneyDocumentEntry otherReceipt(const QString& received)
{
    // The code KH001 is left in the entry on purpose: the books have to drop it. Adding such a
    // receipt stores an empty customer code, and so does turning a customer receipt into one. Only
    // a receipt that was already of another item keeps the code it was stored with.
    MoneyDocumentEntry entry = receiving(receipts::otherItem, "KH001", received, "", "");
    // Without this line the entry would keep 零售：张三 from receiving(), and the cases that expect 路人甲
    // in the stored row would fail.
    entry.partnerName = receiptName(receipts::otherItem, "KH001");
    return entry;
}

// A case reads in this order: its name, the records stored beforehand, the posting to run, the
// kind of result, the message of a refusal, the records expected afterwards, and the number of
// records expected in a table. Two cases add a last text, an operation and a table such as "UPDATE
// ON " and the cash table, at which the store is to refuse the write. Trailing parts that a case
// does not need are left off, but an earlier one has to be written as {} to keep the later ones in
// place.
const QList<Case>& cases()
{
    using namespace ledger;
    // The four cash values are 注入总额, 折扣总额, 回扣总额 and 账户总额, in that order. In the first case 980 is
    // paid with 20 off against 1000: the payable drops by both to 0, 回扣总额 goes from 0 to 20, and
    // 账户总额 from 5000 to 4020. For a receipt of 290 with 10 off against 300 the debt also drops to
    // 0, but the discount goes to 折扣总额, 7 + 10 = 17, and 账户总额 rises from 500 to 790.
    static const QList<Case> all = {
        // Payments: the worked example, then the items and the missing cash row.
        {"a payment with a rebate", {supplierOwed("GHS001", "1000"), cashRow({"9", "7", "0", "5000"})},
         [] { return addDocument(supplierPayment(), paying(payments::supplierItem, "GHS001", "980", "20")); },
         Kind::Done, {},
         {payableIs("0"), cashNow({"9", "7", "20", "4020"}),
          {payments::table, payments::code, "FK261221002",
           {{payments::supplierCode, "GHS001"}, {payments::date, "2026-12-21"},
            {payments::item, payments::supplierItem}, {payments::supplierName, "湖光"},
            {payments::contact, "张三"}, {payments::payable, "1000"}, {payments::paid, "980"}, {payments::note, "货款"},
            {payments::rebate, "20"},
            {payments::operatorName, "用户名：  老王"}}}},
         {{payments::table, 1}}},
        {"a payment modified to 500 without rebate",
         {supplierOwed("GHS001", "0"), cashRow({"9", "7", "20", "4020"}),
          storedPayment(payments::supplierItem, "GHS001", "980", "20")},
         [] { return modifyDocument(supplierPayment(), 1, paying(payments::supplierItem, "GHS001", "500", "")); },
         Kind::Done, {},
         {payableIs("500"), cashNow({"9", "7", "0", "4500"}),
          {payments::table, "", "",
           {{payments::paid, "500"}, {payments::rebate, ""}, {payments::code, "FK261221001"}}}}},
        {"a deleted payment gives everything back",
         {supplierOwed("GHS001", "500"), cashRow({"9", "7", "0", "4500"}),
          storedPayment(payments::supplierItem, "GHS001", "500", "")},
         [] { return removeDocument(supplierPayment(), 1); }, Kind::Done, {},
         {payableIs("1000"), cashNow({"9", "7", "0", "5000"})}, {{payments::table, 0}}},
        {"another payment touches no supplier and names none",
         {supplierOwed("GHS001", "1000"), cashRow({"9", "7", "0", "5000"})},
         [] { return addDocument(supplierPayment(), paying(payments::otherItem, "GHS001", "50", "")); }, Kind::Done, {},
         {payableIs("1000"), cashNow({"9", "7", "0", "4950"}),
          {payments::table, "", "", {{payments::supplierCode, ""}, {payments::item, payments::otherItem}}}}},
        {"a payment to a supplier no longer stored moves the cash", {cashRow({"9", "7", "0", "5000"})},
         [] { return addDocument(supplierPayment(), paying(payments::supplierItem, "GHS009", "50", "5")); }, Kind::Done,
         {}, {cashNow({"9", "7", "5", "4950"})}},
        {"a payment made another payment gives the supplier back in full",
         {supplierOwed("GHS001", "0"), cashRow({"9", "7", "20", "4020"}),
          storedPayment(payments::supplierItem, "GHS001", "980", "20")},
         [] { return modifyDocument(supplierPayment(), 1, paying(payments::otherItem, "GHS001", "980", "20")); },
         Kind::Done, {},
         {payableIs("1000"), cashNow({"9", "7", "20", "4020"}),
          {payments::table, "", "", {{payments::supplierCode, ""}}}}},
        {"another payment made a supplier payment posts it whole",
         {supplierOwed("GHS001", "1000"), cashRow({"9", "7", "0", "4950"}),
          storedPayment(payments::otherItem, "", "50", "")},
         [] { return modifyDocument(supplierPayment(), 1, paying(payments::supplierItem, "GHS001", "50", "")); },
         Kind::Done, {},
         {payableIs("950"), cashNow({"9", "7", "0", "4950"}),
          {payments::table, "", "", {{payments::supplierCode, "GHS001"}}}}},
        {"a payment moved to another supplier moves both payables",
         {supplierOwed("GHS001", "0"), supplierOwed("GHS002", "300"), cashRow({"9", "7", "20", "4020"}),
          storedPayment(payments::supplierItem, "GHS001", "980", "20")},
         [] { return modifyDocument(supplierPayment(), 1, paying(payments::supplierItem, "GHS002", "100", "")); },
         Kind::Done, {},
         {payableIs("1000"), payableIs("200", "GHS002"), cashNow({"9", "7", "0", "4900"}),
          {payments::table, "", "", {{payments::supplierCode, "GHS002"}}}}},
        {"a payment without a cash row is not stored", {supplierOwed("GHS001", "1000")},
         [] { return addDocument(supplierPayment(), paying(payments::supplierItem, "GHS001", "980", "20")); },
         Kind::Failed, {}, {}},
        {"a payment without a cash row is not deleted",
         {supplierOwed("GHS001", "0"), storedPayment(payments::supplierItem, "GHS001", "980", "20")},
         [] { return removeDocument(supplierPayment(), 1); }, Kind::Failed, {}, {}},
        {"a payment that is gone is not modified",
         {supplierOwed("GHS001", "0"), cashRow({"9", "7", "20", "4020"}),
          storedPayment(payments::supplierItem, "GHS001", "980", "20")},
         [] { return modifyDocument(supplierPayment(), 2, paying(payments::supplierItem, "GHS001", "500", "")); },
         Kind::Missing, {}, {}},

        // Each posting writes the totals it names; the others stay as stored, read or not.
        {"a supplier payment leaves 注入总额 and 折扣总额 as stored",
         {supplierOwed("GHS001", "1000"), cashRow({"100.00", "7.50", "0.0", "5000"})},
         [] { return addDocument(supplierPayment(), paying(payments::supplierItem, "GHS001", "980", "20")); },
         Kind::Done, {},
         {cashNow({"100.00", "7.50", "20", "4020"})}},
        {"a supplier payment passes over the unread totals it does not name",
         {supplierOwed("GHS001", "1000"), cashRow({huge, "abc", "0", "5000"})},
         [] { return addDocument(supplierPayment(), paying(payments::supplierItem, "GHS001", "980", "20")); },
         Kind::Done, {},
         {cashNow({huge, "abc", "20", "4020"})}},
        {"a receipt rewrites 折扣总额 and leaves 注入总额 and 回扣总额 as stored",
         {customerOwing("KH001", "300"), cashRow({"100.00", "7.50", "8.00", "500"})},
         [] { return addDocument(customerReceipt(), receiving(receipts::customerItem, "KH001", "200", "")); },
         Kind::Done, {},
         {cashNow({"100.00", "7.5", "8.00", "700"})}},
        {"a receipt passes over the unread totals it does not name",
         {customerOwing("KH001", "300"), cashRow({huge, "7", "abc", "500"})},
         [] { return addDocument(customerReceipt(), receiving(receipts::customerItem, "KH001", "200", "")); },
         Kind::Done, {},
         {cashNow({huge, "7", "abc", "700"})}},


        // The books compute in exact decimals: 1234.56 − 1234.5 and 0.1 + 0.2 as postings compute them.
        {"a receipt of 1234.5 against 1234.56 leaves 0.06",
         {customerOwing("KH001", "1234.56"), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReceipt(),
                                 receiving(receipts::customerItem, "KH001", "1234.5", "", "1234.56")); }, Kind::Done,
                                 {},
         {receivableIs("0.06"), cashNow({"9", "7", "8", "1734.5"}),
          {receipts::table, "", "", {{receipts::debt, "0.06"}}}}},
        {"a receipt of 0.1 with 0.2 off against 0.3 leaves 0",
         {customerOwing("KH001", "0.3"), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReceipt(), receiving(receipts::customerItem, "KH001", "0.1", "0.2", "0.3")); },
         Kind::Done, {},
         {receivableIs("0"), cashNow({"9", "7.2", "8", "500.1"}), {receipts::table, "", "", {{receipts::debt, "0"}}}}},

        // What a form refuses, the books refuse again: a number that is none, or below 0.
        {"a negative payment", {cashRow({"9", "7", "0", "100"}), supplierOwed("GHS001", "100")},
         [] { return addDocument(supplierPayment(), paying(payments::supplierItem, "GHS001", "-5", "")); },
         Kind::Refused, "实付款不能为负数", {}},
        {"a payment modified to a rebate that is no number",
         {cashRow({"9", "7", "0", "100"}), supplierOwed("GHS001", "100"),
          storedPayment(payments::supplierItem, "GHS001", "10", "")},
         [] { return modifyDocument(supplierPayment(), 1, paying(payments::supplierItem, "GHS001", "10", "NaN")); },
         Kind::Refused,
         "折扣必须是数字", {}},

        // Customer receipts: the cash totals for every item, the customer's 应收款 for receipts::customerItem.
        {"a receipt of 200 against 300", {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReceipt(), receiving(receipts::customerItem, "KH001", "200", "")); },
         Kind::Done, {},
         {receivableIs("100"), cashNow({"9", "7", "8", "700"}),
          {receipts::table, receipts::code, "SK261221002",
           {{receipts::settlementCode, ""}, {receipts::customerCode, "KH001"}, {receipts::date, "2026-12-21"},
            {receipts::item, receipts::customerItem},
            {receipts::customerName, "零售：张三"}, {receipts::contact, "小张"}, {receipts::receivable, "300"},
            {receipts::received, "200"}, {receipts::discount, ""},
            {receipts::note, "货款总欠款： "}, {receipts::debt, "100"}, {receipts::operatorName, "用户名：  老王"}}}},
         {{receipts::table, 1}}},
        {"a receipt of 290 with a discount of 10", {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReceipt(), receiving(receipts::customerItem, "KH001", "290", "10")); },
         Kind::Done, {},
         {receivableIs("0"), cashNow({"9", "17", "8", "790"}),
          {receipts::table, "", "", {{receipts::received, "290"}, {receipts::discount, "10"}, {receipts::debt, "0"}}}}},
        {"another receipt of 50 touches no customer and names none",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReceipt(), otherReceipt("50")); },
         Kind::Done, {},
         {receivableIs("300"), cashNow({"9", "7", "8", "550"}),
          {receipts::table, "", "",
           {{receipts::customerCode, ""}, {receipts::item, receipts::otherItem}, {receipts::customerName, "路人甲"},
            {receipts::receivable, ""}, {receipts::debt, "-50"}}}}},
        {"a receipt takes the next free code when its own was stored meanwhile",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "500"}),
          {receipts::table, {{receipts::code, "SK261221002"}}}},
         [] { return addDocument(customerReceipt(), otherReceipt("50")); }, Kind::Done, {},
         {{receipts::table, receipts::code, "SK261221003", {{receipts::customerName, "路人甲"}}}}, {{receipts::table, 2}}},
        {"a receipt of a customer not stored is refused",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReceipt(), receiving(receipts::customerItem, "KH009", "200", "")); },
         Kind::Refused, "请选择客户", {}},
        {"a receipt naming another customer than its code is refused",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "500"})},
         [] {
             // The code is that of a stored customer and the amount is in order, so the name
             // changed below is the only ground for the refusal.
             ledger::MoneyDocumentEntry typed = receiving(receipts::customerItem, "KH001", "200", "");
             // 张三 is only a part of the identity text 零售：张三. The name has to match the whole text,
             // so a bare name does not count as picking the customer.
             typed.partnerName = "张三";
             // The entry goes in through the same call as the accepted receipts, so it is the
             // books that refuse here, without any form in between.
             return addDocument(customerReceipt(), typed);
         },
         Kind::Refused, "请选择客户", {}},
        {"a receipt modified from 200 to 150",
         {customerOwing("KH001", "100"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] { return modifyDocument(customerReceipt(), 1, receiving(receipts::customerItem, "KH001", "150", "")); },
         Kind::Done, {},
         {receivableIs("150"), cashNow({"9", "7", "8", "650"}),
          {receipts::table, "", "",
           {{receipts::code, "SK261221001"}, {receipts::settlementCode, "JS261221001"},
            {receipts::customerCode, "KH001"}, {receipts::received, "150"},
            {receipts::note, "货款总欠款：100"}, {receipts::debt, "150"}}}}},
        {"a receipt of 290 with 10 off modified to 200 with 5 off",
         {customerOwing("KH001", "0"), cashRow({"9", "17", "8", "790"}),
          storedReceipt(receipts::customerItem, "KH001", "290", "10")},
         [] { return modifyDocument(customerReceipt(), 1, receiving(receipts::customerItem, "KH001", "200", "5")); },
         Kind::Done, {},
         {receivableIs("95"), cashNow({"9", "12", "8", "700"})}},
        {"a customer receipt given another name in a modify is refused",
         {customerOwing("KH001", "100"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] {
             // The stored receipt and this entry both belong to KH001, and the change from 200 to
             // 150 is one that another case accepts. What differs is the name alone.
             ledger::MoneyDocumentEntry typed = receiving(receipts::customerItem, "KH001", "150", "");
             // 王五 is neither the name the receipt was stored under nor the customer's present
             // identity text. Those are the two names that a modify accepts in the cases that
             // follow.
             typed.partnerName = "王五";
             // The refusal has to come before the old posting is taken back. If it came halfway,
             // KH001 would be left at 100 + 200 = 300 and the cash at 700 − 200 = 500.
             return modifyDocument(customerReceipt(), 1, typed);
         },
         Kind::Refused, "请选择客户", {}},
        {"a receipt of a customer renamed since is modified under its stored name",
         {customerOwing("KH001", "100"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "", "零售：张老三")},
         [] {
             // receiving() fills in the present name, 零售：张三, while the stored receipt bears
             // 零售：张老三. The entry has to be given the older name to stand for a form that was
             // opened and left as it was.
             ledger::MoneyDocumentEntry kept = receiving(receipts::customerItem, "KH001", "150", "");
             // This text no longer matches any customer in the store and is accepted only because
             // the receipt already bears it. Without that allowance, a receipt could not be
             // corrected after its customer was renamed. The next case leaves this line out and
             // expects the receipt to take the present name.
             kept.partnerName = "零售：张老三";
             // The name does not affect the amounts, which are found by the code: the debt becomes
             // 100 + 200 − 150 = 150 and the cash 700 − 200 + 150 = 650, the same as in the case
             // without a rename.
             return modifyDocument(customerReceipt(), 1, kept);
         },
         Kind::Done, {},
         {receivableIs("150"), cashNow({"9", "7", "8", "650"}),
          {receipts::table, "", "", {{receipts::customerName, "零售：张老三"}}}}},
        {"a receipt of a customer renamed since takes the customer's new name",
         {customerOwing("KH001", "100"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "", "零售：张老三")},
         [] { return modifyDocument(customerReceipt(), 1, receiving(receipts::customerItem, "KH001", "150", "")); },
         Kind::Done, {},
         {receivableIs("150"), cashNow({"9", "7", "8", "650"}),
          {receipts::table, "", "", {{receipts::customerName, "零售：张三"}}}}},
        {"a receipt modified without a stored customer moves the cash",
         {cashRow({"9", "7", "8", "700"}), storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] { return modifyDocument(customerReceipt(), 1, receiving(receipts::customerItem, "KH001", "150", "")); },
         Kind::Done, {},
         {cashNow({"9", "7", "8", "650"})}},
        {"a receipt made another receipt gives the customer back in full",
         {customerOwing("KH001", "100"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] { return modifyDocument(customerReceipt(), 1, otherReceipt("50")); }, Kind::Done, {},
         {receivableIs("300"), cashNow({"9", "7", "8", "550"}),
          {receipts::table, "", "", {{receipts::customerCode, ""}, {receipts::item, receipts::otherItem}}}}},
        {"another receipt made a customer receipt posts it whole",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "550"}),
          storedReceipt(receipts::otherItem, "", "50", "")},
         [] { return modifyDocument(customerReceipt(), 1, receiving(receipts::customerItem, "KH001", "50", "")); },
         Kind::Done, {},
         {receivableIs("250"), cashNow({"9", "7", "8", "550"}),
          {receipts::table, "", "", {{receipts::customerCode, "KH001"}}}}},
        {"another receipt made a customer receipt of no customer is refused",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "550"}),
          storedReceipt(receipts::otherItem, "", "50", "")},
         [] { return modifyDocument(customerReceipt(), 1, receiving(receipts::customerItem, "KH009", "50", "")); },
         Kind::Refused, "请选择客户",
         {}},
        {"a receipt moved to another customer moves both",
         {customerOwing("KH001", "100"), customerOwing("KH002", "500"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] { return modifyDocument(customerReceipt(), 1, receiving(receipts::customerItem, "KH002", "250", "")); },
         Kind::Done, {},
         {receivableIs("300"), receivableIs("250", "KH002"), cashNow({"9", "7", "8", "750"}),
          {receipts::table, "", "", {{receipts::customerCode, "KH002"}, {receipts::customerName, "零售：李四"}}}}},
        {"another receipt keeps the code it was stored with",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "550"}),
          storedReceipt(receipts::otherItem, "KH001", "50", "")},
         [] { return modifyDocument(customerReceipt(), 1, otherReceipt("60")); }, Kind::Done, {},
         {receivableIs("300"), cashNow({"9", "7", "8", "560"}),
          {receipts::table, "", "", {{receipts::customerCode, "KH001"}}}}},
        {"a deleted receipt of 290 with 10 off",
         {customerOwing("KH001", "0"), cashRow({"9", "17", "8", "790"}),
          storedReceipt(receipts::customerItem, "KH001", "290", "10")},
         [] { return removeDocument(customerReceipt(), 1); }, Kind::Done, {},
         {receivableIs("300"), cashNow({"9", "7", "8", "500"})},
         {{receipts::table, 0}}},
        {"a deleted other receipt moves the cash alone",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "550"}),
          storedReceipt(receipts::otherItem, "KH001", "50", "")},
         [] { return removeDocument(customerReceipt(), 1); }, Kind::Done, {},
         {receivableIs("300"), cashNow({"9", "7", "8", "500"})}},
        {"a receipt of a customer no longer stored is deleted from the cash alone",
         {customerOwing("KH002", "0"), cashRow({"9", "17", "8", "790"}),
          storedReceipt(receipts::customerItem, "KH001", "290", "10")},
         [] { return removeDocument(customerReceipt(), 1); }, Kind::Done, {},
         {receivableIs("0", "KH002"), cashNow({"9", "7", "8", "500"})}},
        {"a receipt without a cash row is not stored", {customerOwing("KH001", "300")},
         [] { return addDocument(customerReceipt(), receiving(receipts::customerItem, "KH001", "200", "")); },
         Kind::Failed, {}, {}},
        {"a receipt whose cash totals the store refuses is not stored",
         {customerOwing("KH001", "300"), cashRow({"9", "7", "8", "500"})},
         [] { return addDocument(customerReceipt(), receiving(receipts::customerItem, "KH001", "200", "")); },
         Kind::Failed, {}, {}, {},
         "UPDATE ON " + cash::table},
        {"a modify whose customer the store refuses changes nothing",
         {customerOwing("KH001", "100"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] { return modifyDocument(customerReceipt(), 1, receiving(receipts::customerItem, "KH001", "150", "")); },
         Kind::Failed, {}, {}, {},
         "UPDATE ON " + customers::table},
        {"a receipt without a cash row is not deleted",
         {customerOwing("KH001", "100"), storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] { return removeDocument(customerReceipt(), 1); }, Kind::Failed, {}, {}},
        {"a receipt that is gone is not modified",
         {customerOwing("KH001", "100"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] { return modifyDocument(customerReceipt(), 2, receiving(receipts::customerItem, "KH001", "150", "")); },
         Kind::Missing, {}, {}},
        {"a receipt that is gone is not deleted",
         {customerOwing("KH001", "100"), cashRow({"9", "7", "8", "700"}),
          storedReceipt(receipts::customerItem, "KH001", "200", "")},
         [] { return removeDocument(customerReceipt(), 2); }, Kind::Missing, {}, {}},
    };
    // The list is static, so the reference stays good after the return and each call gives the
    // same cases. The postings in it are functions that run later, one at a time, and not while
    // the list is built.
    return all;
}

} // namespace

// The cases for a modify rest on one rule: the old posting is taken back whole and the new one is
// posted whole. For a payment of 980 with 20 off changed to 500, the payable goes 0 + 1000 − 500 =
// 500, 回扣总额 20 − 20 = 0 and 账户总额 4020 + 980 − 500 = 4500. When the supplier changes as well, the
// two halves fall on different rows: GHS001 gets its 1000 back, and GHS002 goes from 300 to 200
// for a payment of 100.
class MoneyDocumentPostingsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the slot of the same name and then runs that slot once for each
    // row, so both have to be given the same list.
    void postingsMoveWhatTheyStateAndNothingElse_data() { addRows(cases()); }
    // A partner who is no longer stored does not stop a payment, nor the modify or delete of a
    // receipt already made out to them: the cash moves alone. A new customer receipt does need its
    // customer in the store. A missing cash row fails the posting in each case that tries it, even
    // where the partner's balance could have been moved.
    void postingsMoveWhatTheyStateAndNothingElse() { runRow(cases()); }
};

// The postings are run without any window, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(MoneyDocumentPostingsTest)
#include "test_money_document_postings.moc"
