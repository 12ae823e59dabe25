// The counter: sale lines on the open ticket, changed and deleted while it is open, its
// settlement in cash or on credit, and the codes the counter makes.
#include "PostingCases.h"
#include "ledger/SaleCodes.h"
#include "ledger/SalesPostings.h"

#include <QtTest>

using namespace postingCases;
using namespace tables;

// The code test below passes QList<Record> through a QVariant column, for which Qt has to know the
// element type. The macro specializes a template of the global namespace, so it stays outside the
// unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(postingCases::Record)

namespace {

using entries::counterNoon;

// A line of the counter's day, 2025-12-19, at 20 each to the customer KH001.
Record saleLine(const QString& code, int quantity, const QString& amount, const QString& settled = sales::open,
                const QString& goodsCode = "SPMC001")
{
    // The price is fixed at 20 but the amount is the caller's, so the two have to agree: quantity
    // 5 goes with "100". The settlement code follows the state: an open line carries the open
    // marker, and any other line JS251218001, a settlement made before the case starts. Lines
    // start in cash mode, so a credit settlement is seen to rewrite the mode.
    return {sales::table,
            {{sales::code, code}, {sales::goodsCode, goodsCode}, {sales::customerCode, "KH001"}, {sales::date, "46010"},
             {sales::goodsName, "螺丝刀"}, {sales::model, "十字"}, {sales::unit, "把"}, {sales::price, "20"},
             {sales::quantity, QString::number(quantity)}, {sales::amount, amount},
             {sales::paymentMode, sales::cashMode},
             {sales::settled, settled},
             {sales::settlementCode, settled == sales::open ? sales::openSettlementCode : "JS251218001"}}};
}
// The flag is stored as 1 for a customer who may not buy on credit, the reverse of what the
// column's name suggests. The running receivable starts at 10 so that a settlement that overwrote
// it instead of adding to it would show: a debt of 70 must give 80, and one of 100 must give 110.
Record customer(bool noCredit = false, const QString& running = "10")
{
    return {customers::table,
            {{customers::code, "KH001"}, {customers::category, "零售"}, {customers::customerName, "张三"},
             {customers::receivable, running}, {customers::mayOwe, noCredit ? "1" : "0"}}};
}
// Prices for the second goods only. A line stored with SPMC002 and changed to quantity 2 must take
// the wholesale price from here, 2 × 2.5 = 5, although the change names SPMC001.
Record goodsPrices()
{
    return {goods::table, {{goods::goodsCode, "SPMC002"}, {goods::retailPrice, "3"}, {goods::wholesalePrice, "2.5"}}};
}

// The entry's own price is 2.5, so a quantity of 4 is expected to store an amount of 10. The code
// is a proposal: when a stored line already has XS251219001, the posting has to store XS251219002
// instead of failing.
ledger::SaleLineEntry selling(int quantity, const QString& code = "XS251219001")
{
    return entries::saleEntry({.quantity = quantity, .code = code});
}
// The goods code is what the form shows at the time of the change, which need not be that of the
// stored line. When both are SPMC001 the entry's price of 4 holds, so quantity 5 gives 20; when
// they differ, the stored goods win and priceField says which of their prices to take.
ledger::SaleLineChange changing(int quantity, const QString& goodsCode = "SPMC001")
{
    return entries::lineChange({.quantity = quantity, .goodsCode = goodsCode, .priceField = goods::wholesalePrice});
}
// What has to be received is the sum of the open lines less the discount. With lines of 60 and 40
// and a discount of 5, 95 is enough: the discount total goes from 7 to 12 and the account from 300
// to 395. The settled line of 20 stays out of the sum. Money over the amount due is change and is
// not posted, so 150 received for 100 posts 100.
ledger::Settlement cashOf(const QString& received, const QString& discount = {})
{
    return entries::settlement({.payment = ledger::Settlement::Payment::Cash, .received = received,
                                .discount = discount});
}
// Leaving the discount out differs from giving "0": on credit a discount that is given at all is
// refused, even one of nothing. What is not received becomes debt: 100 due with 30 received adds
// 30 to the account and 70 to the customer's receivable.
ledger::Settlement creditOf(const QString& received, const QString& discount = {})
{
    return entries::settlement({.payment = ledger::Settlement::Payment::Credit, .received = received,
                                .discount = discount});
}

// Looks the line up by its code, not its id. In the case of the repeated code, stock 10 + 2 - 7 =
// 5 shows that the line of id 2, with the old quantity 2, was the one changed.
Expected line(const QString& code, const Fields& fields) { return {sales::table, sales::code, code, fields}; }
// No case stores a receipt beforehand, so the receipt checked is the one the settlement wrote.
Expected receiptNow(const Fields& fields) { return {receipts::table, "", "", fields}; }
// Names just the two totals a settlement moves; 7 for the discount means that none was given. The
// cases that check the other two totals use cashNow, which states all four.
Expected cashAfter(const QString& discount, const QString& account)
{
    return {cash::table, "", "", {{cash::discount, discount}, {cash::account, account}}};
}
// The running receivable after the posting, not the debt of the one ticket, which the receipt
// holds.
Expected receivableOf(const QString& running)
{
    return {customers::table, customers::code, "KH001", {{customers::receivable, running}}};
}

// Each case gives the records stored first, the posting, the outcome with its message, the records
// expected and then, where they matter, row counts and a write that the store is made to refuse.
// Sale lines get their ids in the order they are listed, so the 1 or 2 given to a change or
// deletion means the first or second saleLine of that case; moving one changes the meaning.
const QList<Case>& cases()
{
    using namespace ledger;
    // A change is judged by stock + old quantity - new quantity, not by stock alone: 0 + 5 - 5 = 0
    // is allowed, 0 + 5 - 6 is refused, and 3 + 5 - 2 leaves 6. The result must also fit a signed
    // 32-bit number, so 2147483645 + 5 is refused when a line is deleted. Deleting a line works
    // without a stock row and makes none, whereas changing a line without one ends as Missing.
    static const QList<Case> all = {
        // A sale line takes its quantity off stock and posts no money.
        {"a sale of all in stock", {stockRow(4), cashRow({"100", "7", "8", "300"})},
         [] { return postSaleLine(selling(4)); },
         Kind::Done, {},
         {stockNow("0"), cashNow({"100", "7", "8", "300"}),
          line("XS251219001",
               {{sales::goodsCode, "SPMC001"}, {sales::customerCode, "KH001"}, {sales::date, "2025-12-19"},
                                {sales::goodsName, "螺丝刀"}, {sales::category, "工具"}, {sales::model, "十字"},
                                {sales::unit, "把"},
                                {sales::price, "2.5"}, {sales::quantity, "4"}, {sales::amount, "10"},
                                {sales::paymentMode, sales::creditMode},
                                {sales::customerCategory, "零售"}, {sales::customerName, "张三"}, {sales::contact, "李四"},
                                {sales::settled, sales::open},
                                {sales::settlementCode, sales::openSettlementCode}, {sales::operatorName, "用户名：  管理员"},
                                {sales::received, ""}, {sales::change, ""}})},
         {{sales::table, 1}}},
        {"one more than in stock", {stockRow(4)}, [] { return postSaleLine(selling(5)); }, Kind::Refused, "库存数量不足",
         {}},
        {"a quantity of 0", {stockRow(4)}, [] { return postSaleLine(selling(0)); }, Kind::Done, {},
         {stockNow("4"), line("XS251219001", {{sales::quantity, "0"}, {sales::amount, "0"}})}},
        {"goods without a stock row", {}, [] { return postSaleLine(selling(1)); }, Kind::Missing, {}, {}},
        {"a code taken meanwhile gives the next free one", {stockRow(4), saleLine("XS251219001", 1, "20")},
         [] { return postSaleLine(selling(1)); }, Kind::Done, {},
         {line("XS251219002", {{sales::quantity, "1"}, {sales::settled, sales::open}})}, {{sales::table, 2}}},

        // An open line changes or goes with its stored quantity and goods; no money moves.
        {"stock 0, old 5, new 5", {stockRow(0), saleLine("XS251219001", 5, "100"), cashRow({"1", "7", "8", "2"})},
         [] { return changeOpenSaleLine(1, changing(5)); }, Kind::Done, {},
         {stockNow("0"), cashNow({"1", "7", "8", "2"}),
          line("XS251219001",
               {{sales::quantity, "5"}, {sales::price, "4"}, {sales::amount, "20"}, {sales::received, "50"},
                {sales::change, "10"},
                                {sales::customerName, "王五"}, {sales::operatorName, "用户名：  收银"},
                                {sales::settled, sales::open}, {sales::goodsCode, "SPMC001"}})}},
        {"stock 0, old 5, new 6", {stockRow(0), saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(1, changing(6)); }, Kind::Refused, "库存数量不足", {}},
        {"a lower quantity gives stock back", {stockRow(3), saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Done, {}, {stockNow("6")}},
        {"a stock given back beyond 32 bits", {stockRow(2147483647), saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(1, changing(0)); }, Kind::Refused, "库存数量超出范围", {}},
        {"a deleted line's stock beyond 32 bits", {stockRow(2147483645), saleLine("XS251219001", 5, "100")},
         [] { return deleteOpenSaleLine(1); }, Kind::Refused, "库存数量超出范围", {}},
        {"a settled line is not changed", {stockRow(3), saleLine("XS251219001", 5, "100", sales::closed)},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Refused, "此单已结算不能修改", {}},
        {"a line without a stock row is not changed", {saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Missing, {}, {}},
        {"goods picked later leave the line its own goods and price",
         {stockRow(3), stockRow(9, "SPMC002"), goodsPrices(),
          saleLine("XS251219001", 5, "100", sales::open, "SPMC002")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Done, {},
         {stockNow("3"), stockNow("12", "SPMC002"),
          line("XS251219001", {{sales::goodsCode, "SPMC002"}, {sales::price, "2.5"}, {sales::amount, "5"}})}},
        {"a repeated legacy code changes the line of its stored id",
         {stockRow(10), saleLine("XS251219001", 1, "20"), saleLine("XS251219001", 2, "40")},
         [] { return changeOpenSaleLine(2, changing(7)); }, Kind::Done, {},
         {stockNow("5"), line("XS251219001", {{sales::quantity, "1"}, {sales::amount, "20"}})}},
        {"a line that is gone", {stockRow(3), saleLine("XS251219001", 5, "100")},
         [] { return changeOpenSaleLine(9, changing(2)); }, Kind::Missing, {}, {}},
        {"a deleted line gives its quantity back",
         {stockRow(3), saleLine("XS251219001", 5, "100"), cashRow({"1", "7", "8", "2"})},
         [] { return deleteOpenSaleLine(1); }, Kind::Done, {}, {stockNow("8"), cashNow({"1", "7", "8", "2"})},
         {{sales::table, 0}}},
        {"a deleted line without a stock row", {saleLine("XS251219001", 5, "100")},
         [] { return deleteOpenSaleLine(1); },
         Kind::Done, {}, {}, {{sales::table, 0}, {stock::table, 0}}},
        {"a settled line is not deleted", {stockRow(3), saleLine("XS251219001", 5, "100", sales::closed)},
         [] { return deleteOpenSaleLine(1); }, Kind::Refused, "此单已结算不能删除", {}},

        // Settlement posts the stored open ticket.
        {"cash 100 with 5 off, 95 received",
         {cashRow({"0", "7", "8", "300"}), saleLine("XS251219001", 3, "60"), saleLine("XS251219002", 2, "40"),
          saleLine("XS251218001", 1, "20", sales::closed)},
         [] { return settleOpenTicket(cashOf("95", "5")); }, Kind::Done, {},
         {cashAfter("12", "395"),
          receiptNow({{receipts::code, "SK251219001"}, {receipts::settlementCode, "JS251219001"},
                      {receipts::customerCode, "KH001"}, {receipts::date, "2025-12-19"},
                   {receipts::item, receipts::customerItem}, {receipts::customerName, "零售：张三"},
                   {receipts::contact, "李四"}, {receipts::receivable, "100"},
                   {receipts::received, "95"}, {receipts::discount, "5"}, {receipts::note, "总欠款："},
                   {receipts::debt, ""},
                   {receipts::operatorName, "用户名：  管理员"}}),
          line("XS251219001",
               {{sales::settled, sales::closed}, {sales::settlementCode, "JS251219001"},
                {sales::paymentMode, sales::cashMode}}),
          line("XS251219002", {{sales::settled, sales::closed}, {sales::settlementCode, "JS251219001"}}),
          line("XS251218001", {{sales::settlementCode, "JS251218001"}})},
         {{receipts::table, 1}}},
        {"cash paid over the amount due posts the amount due",
         {cashRow({"0", "7", "8", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("150")); }, Kind::Done, {},
         {cashAfter("7", "100"), receiptNow({{receipts::received, "100"}, {receipts::discount, ""}})}},
        {"cash short by less than 1e-7", {cashRow({"0", "7", "8", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("99.99999999")); }, Kind::Done, {}, {cashAfter("7", "100")}},
        {"cash short by a cent", {cashRow({"0", "7", "8", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("99.99")); }, Kind::Refused, "实收款金额不足", {}},
        {"a discount above the amount due", {cashRow({"0", "7", "8", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("0", "150")); }, Kind::Refused, "折扣不能大于应收款", {}},
        {"nothing open to settle", {cashRow({"0", "7", "8", "0"}), saleLine("XS251219001", 5, "100", sales::closed)},
         [] { return settleOpenTicket(cashOf("10")); }, Kind::Refused, "不能重复结算", {}},
        {"without a cash row nothing is settled", {saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100")); }, Kind::Failed, {}, {}},
        {"credit 100 with 30 received", {cashRow({"0", "7", "8", "300"}), customer(), saleLine("XS251219001", 3, "60"),
                                         saleLine("XS251219002", 2, "40")},
         [] { return settleOpenTicket(creditOf("30")); }, Kind::Done, {},
         {cashAfter("7", "330"), receivableOf("80"),
          receiptNow({{receipts::receivable, "100"}, {receipts::received, "30"}, {receipts::discount, ""},
                      {receipts::debt, "70"},
                   {receipts::note, "螺丝刀十字3把\r\n螺丝刀十字2把\r\n总欠款："}, {receipts::customerName, "零售：张三"}}),
          line("XS251219001",
               {{sales::settled, sales::closed}, {sales::paymentMode, sales::creditMode},
                {sales::settlementCode, "JS251219001"}})}},
        {"credit with nothing received",
         {cashRow({"0", "7", "8", "300"}), customer(), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Done, {},
         {cashAfter("7", "300"), receivableOf("110"), receiptNow({{receipts::received, ""}, {receipts::debt, "100"}})}},
        {"credit for a customer not stored", {cashRow({"0", "7", "8", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Refused, "请选择客户", {}},
        {"credit for a customer who may not buy on credit",
         {cashRow({"0", "7", "8", "0"}), customer(true), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Refused, "零售：张三不能欠账", {}},
        {"credit with more received than due",
         {cashRow({"0", "7", "8", "0"}), customer(), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("100.5")); }, Kind::Refused, "实付款大于应付款不能选择欠账", {}},
        {"credit with a discount", {cashRow({"0", "7", "8", "0"}), customer(), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("", "0")); }, Kind::Refused, "折扣不能欠账", {}},
        {"a receivable leaving the range fails",
         {cashRow({"0", "7", "8", "0"}), customer(false, "999999999999999"), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Failed, {}, {}},

        // A write the store refuses takes every other write of the posting back.
        {"a sale line the store refuses", {stockRow(4)}, [] { return postSaleLine(selling(1)); }, Kind::Failed, {}, {},
         {}, "INSERT ON " + sales::table},
        {"a line change whose stock the store refuses", {stockRow(4), saleLine("XS251219001", 1, "20")},
         [] { return changeOpenSaleLine(1, changing(2)); }, Kind::Failed, {}, {}, {}, "UPDATE ON " + stock::table},
        {"a line deletion whose stock the store refuses", {stockRow(4), saleLine("XS251219001", 1, "20")},
         [] { return deleteOpenSaleLine(1); }, Kind::Failed, {}, {}, {}, "UPDATE ON " + stock::table},
        {"a settlement whose receipt the store refuses",
         {cashRow({"0", "7", "8", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100")); }, Kind::Failed, {}, {}, {}, "INSERT ON " + receipts::table},
        {"a settlement whose lines the store refuses",
         {cashRow({"0", "7", "8", "0"}), customer(), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(creditOf("")); }, Kind::Failed, {}, {}, {}, "UPDATE ON " + sales::table},

        // A settlement writes the totals it names; the others stay as stored, read or not.
        {"a settlement leaves 注入总额 and 回扣总额 as stored",
         {cashRow({"100.00", "7.0", "7.50", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100")); }, Kind::Done, {}, {cashNow({"100.00", "7", "7.50", "100"})}},
        {"a settlement passes over the unread totals it does not name",
         {cashRow({huge, "7", "abc", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100")); }, Kind::Done, {}, {cashNow({huge, "7", "abc", "100"})}},
        // The books compute in exact decimals: 3 × 1.1 and 19.99 × 3 as postings compute them.
        {"3 at 1.1 on credit, 1.1 received, takes a receivable of -2.2 to 0",
         {stockRow(4), cashRow({"0", "7", "8", "0"}), customer(false, "-2.2")},
         [] {
             // Sells first, then settles what was just stored, so the amount runs through the
             // whole path from line to receipt to customer. In binary floating point 3 × 1.1 is
             // 3.3000000000000003; the line has to hold 3.3.
             SaleLineEntry entry = selling(3);
             entry.price = "1.1";
             // A sale that fails ends the case with its own result. Going on would settle with no
             // line open, and the refusal of the settlement would hide the real cause.
             if (const Result posted = postSaleLine(entry); !posted.done())
                 return posted;
             // The debt is 3.3 - 1.1 = 2.2, which brings the receivable from -2.2 to exactly "0",
             // with no remainder and no minus sign.
             return settleOpenTicket(creditOf("1.1"));
         },
         Kind::Done, {},
         {line("XS251219001", {{sales::amount, "3.3"}}), receivableOf("0"),
          receiptNow({{receipts::receivable, "3.3"}, {receipts::debt, "2.2"}})}},
        {"3 at 19.99 on credit, 19.99 received, takes a receivable of -39.98 to 0",
         {stockRow(4), cashRow({"0", "7", "8", "0"}), customer(false, "-39.98")},
         [] {
             // The same path with two decimal places: 3 × 19.99 must be stored as 59.97.
             SaleLineEntry entry = selling(3);
             entry.price = "19.99";
             if (const Result posted = postSaleLine(entry); !posted.done())
                 return posted;
             // 59.97 - 19.99 leaves a debt of 39.98, which cancels the customer's -39.98.
             return settleOpenTicket(creditOf("19.99"));
         },
         Kind::Done, {},
         {line("XS251219001", {{sales::amount, "59.97"}}), receivableOf("0"),
          receiptNow({{receipts::receivable, "59.97"}, {receipts::debt, "39.98"}})}},
        // What a form refuses, the books refuse again: a number that is none, or below 0.
        {"a sale line of a negative quantity", {stockRow(4)}, [] { return postSaleLine(selling(-2)); }, Kind::Refused,
         "数量必须是数字", {}},
        {"a sale line whose amount leaves the range", {stockRow(4)},
         [] {
             SaleLineEntry entry = selling(2);
             // The price by itself is still below 1e15; only the amount, 2 × 999999999999999, goes
             // past it. This is refused with a message because the entry is at fault, whereas a
             // stored total that a posting would push out of range ends as Failed.
             entry.price = "999999999999999";
             return postSaleLine(entry);
         },
         Kind::Refused, "应收款超出范围", {}},
        {"a settlement of a discount too large to read",
         {cashRow({"0", "7", "8", "0"}), saleLine("XS251219001", 5, "100")},
         [] { return settleOpenTicket(cashOf("100", huge)); }, Kind::Refused, "折扣超出范围", {}},
    };
    return all;
}

} // namespace

// Two tests with separate tables of data: the postings run through the shared case list, and the
// code makers are called directly with a time of their own.
class CounterPostingsTest : public QObject {
    Q_OBJECT
private slots:
    void postingsMoveWhatTheyStateAndNothingElse_data() { addRows(cases()); }
    void postingsMoveWhatTheyStateAndNothingElse() { runRow(cases()); }

    // Which record the counter's codes follow; the rule itself is the store's (Codes.h).
    void counterCodesFollowTheRecordsTheirRuleNames_data()
    {
        // Values are streamed into a row in the order of these columns, and the test fetches them
        // by these exact names and types. A column renamed or retyped here has to change there as
        // well.
        QTest::addColumn<QList<Record>>("before");
        // Days with the time as their fraction: 45962.25 is six in the morning of 1 November 2025,
        // and 46010 in the records below is 2025-12-19.
        QTest::addColumn<double>("now");
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("code");
        // Stores the three fields the rows vary and leaves out the rest of a sale line.
        const auto saleOn = [](const QString& code, const QString& day, const QString& settled) {
            return Record{sales::table, {{sales::code, code}, {sales::date, day}, {sales::settled, settled}}};
        };
        // The settlement code may be empty, as on a receipt that no settlement made; the SK and JS
        // rows differ in how they treat such a receipt.
        const auto receiptOn = [](const QString& code, const QString& day, const QString& settlementCode) {
            return Record{receipts::table,
                          {{receipts::code, code}, {receipts::date, day}, {receipts::settlementCode, settlementCode}}};
        };
        // With nothing to follow, the day's numbering starts at 001.
        QTest::newRow("no line") << QList<Record>{} << counterNoon << "XS" << "XS251219001";
        // The number is counted up as a number and padded to three digits: 009 gives 010. That the
        // line is settled does not matter on its own day.
        QTest::newRow("today's last line")
            << QList<Record>{saleOn("XS251219009", "46010", sales::closed)} << counterNoon << "XS" << "XS251219010";
        // A settled line of an earlier day is not followed, so the new day starts again at 001 and
        // not at 006.
        QTest::newRow("yesterday's settled line")
            << QList<Record>{saleOn("XS251218005", "46009", sales::closed)} << counterNoon << "XS" << "XS251219001";
        // A ticket left open overnight keeps its numbering: 005 is followed by 006, while the date
        // part is already today's.
        QTest::newRow("yesterday's open line")
            << QList<Record>{saleOn("XS251218005", "46009", sales::open)} << counterNoon << "XS" << "XS251219006";
        // The settled line is stored last and has the higher number, yet the open one is followed:
        // 003 gives 004, not 008 and not 001.
        QTest::newRow("the last open line under a settled one")
            << QList<Record>{saleOn("XS251218003", "46009", sales::open), saleOn("XS251218007", "46009", sales::closed)}
            << counterNoon << "XS" << "XS251219004";
        // Month and day are written without leading zeros, so 11 January and 1 November both give
        // the prefix XS25111. January's XS25111001 therefore already holds what would be the first
        // code of 1 November, and the new one has to be 002.
        QTest::newRow("1 November after 11 January")
            << QList<Record>{saleOn("XS25111001", "45668", sales::closed)} << 45962.25 << "XS" << "XS25111002";
        // The last receipt has no settlement code, so the one before it is followed: JS251219003
        // gives 004. Counting from the last receipt's own number would give 005.
        QTest::newRow("JS after a receipt without one")
            << QList<Record>{receiptOn("SK251219003", "46010", "JS251219003"), receiptOn("SK251219004", "46010", "")}
            << counterNoon << "JS" << "JS251219004";
        // Settlement codes start again at 001 on a new day.
        QTest::newRow("JS of yesterday") << QList<Record>{receiptOn("SK251218003", "46009", "JS251218003")}
                                         << counterNoon << "JS" << "JS251219001";
        // Here the receipt without a settlement code does count, since SK follows the receipt's
        // own code: 004 gives 005.
        QTest::newRow("SK after a receipt of the receipts window")
            << QList<Record>{receiptOn("SK251219004", "46010", "")} << counterNoon << "SK" << "SK251219005";
        // Yesterday's 004 is not carried on; receipt codes also start each day at 001.
        QTest::newRow("SK of yesterday")
            << QList<Record>{receiptOn("SK251218004", "46009", "")} << counterNoon << "SK" << "SK251219001";
    }
    void counterCodesFollowTheRecordsTheirRuleNames()
    {
        QFETCH(QList<Record>, before);
        QFETCH(double, now);
        QFETCH(QString, maker);
        TestWorld world;
        // The world is set up before the first record is stored and lives until the code has been
        // compared. Records go in by list order, and rows with two of them rely on the second
        // being the later one.
        for (const Record& record : before)
            records::addRecord(record.table, record.fields);
        // Any maker other than XS or JS ends up with the receipt code, so a misspelt one in a row
        // would quietly test SK.
        const ledger::MadeCode made = maker == "XS"   ? ledger::makeSaleCode(now)
                                      : maker == "JS" ? ledger::makeSettlementCode(now)
                                                      : ledger::makeSaleReceiptCode(now);
        // Compares with the "code" column of the current row; nothing else that the maker returns
        // is checked.
        QTEST(made.code, "code");
    }
};

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(CounterPostingsTest)
#include "test_counter_postings.moc"
