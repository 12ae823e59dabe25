// The counter's ticket without its window, over a real store: what it opens on, the customer it
// takes and keeps, the globals it keeps from what the postings read and made, and the payment's
// change and credit rules.
#include "SalesTestSupport.h"
#include "sales/SalesTicket.h"
#include "store/Tables.h"

// Lets a QVariant carry a SalePayment, which the payment column of paymentRules_data() and its
// QFETCH need. It has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(SalePayment)

using namespace sales;
namespace lines = tables::sales;
namespace cash = tables::cash;

namespace {

// Reads the code column row by row, so a comparison with the result checks the order of the lines
// as well as which ones are there. Rows count from 0 here, while showLine(), modify() and remove()
// count lines from 1.
QStringList codesOf(const SalesTicket& ticket)
{
    QStringList codes;
    for (qsizetype row = 0; row < ticket.lines().size(); ++row)
        codes << ticket.lines().text(row, SalesTicket::Code);
    return codes;
}

// Leaves out noCredit, which isn't text. Tests that care about the credit flag check it apart from
// this list.
QStringList customerOf(const SalesTicket& ticket)
{
    const SaleCustomer& customer = ticket.customer();
    return {customer.code, customer.category, customer.name, customer.contact};
}

// The customer taken in an earlier run of the counter, as its globals keep it.
void takenBefore()
{
    // None of these values belong to a customer the opening rows store, so each comparison there
    // tells a global that was replaced from one that was kept.
    saleCustomerCode = "KH009";
    saleCustomerContact = "老客户的联系人";
    saleCustomerNoCredit = true;
    salePaymentMode = lines::cashMode;
}

// The customer is fixed to KH001, so a test that posts this entry stores that customer first. With
// the default price a line is worth 20 times its quantity.
ledger::SaleLineEntry selling(const QString& goodsCode, int quantity, const QString& price = "20")
{
    ledger::SaleLineEntry entry;
    entry.goodsCode = goodsCode;
    entry.customerCode = "KH001";
    entry.date = day();
    entry.name = "螺丝刀";
    entry.price = price;
    entry.quantity = quantity;
    entry.paymentMode = lines::cashMode;
    entry.now = day() + 0.4;
    return entry;
}

// Goods and price stay as selling() posts them by default, so only the quantity moves the amount:
// 5 pieces make 100.
ledger::SaleLineChange changingTo(int quantity)
{
    ledger::SaleLineChange change;
    change.goodsCode = "SPMC001";
    change.price = "20";
    change.priceField = tables::goods::retailPrice;
    change.quantity = quantity;
    return change;
}

// The values are matched to the settlement's fields by position, so their order must follow its
// declaration. Discount may be left out, which passes a null string, not "0".
ledger::Settlement settling(bool credit, const QString& received, const QString& discount = {})
{
    return {credit ? ledger::Settlement::Payment::Credit : ledger::Settlement::Payment::Cash,
            received, discount, "KH001", "零售", "张三", "张三的联系人", day(), "用户名：  老王", day() + 0.4};
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Each test declares its TestWorld before its ticket, so the ticket is destroyed
// first.
class SalesTicketTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and again before every data row, so no row starts from the globals as
    // the row before left them.
    void init() { startRun(); }

    void opening_data()
    {
        // The column names are looked up as text by QFETCH and QTEST at run time. A name changed
        // here has to change in opening() too, and each row must give its values in this order.
        QTest::addColumn<bool>("linesLeftOpen");
        QTest::addColumn<bool>("customersStored");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("amountDue");
        QTest::addColumn<QStringList>("customer");  // 编码, 类别, 客户名称, 联系人
        QTest::addColumn<bool>("noCredit");
        QTest::addColumn<QString>("paymentMode");   // the ticket's, then the global's
        QTest::addColumn<QString>("modeKept");
        QTest::addColumn<QString>("nextCode");
        QTest::addColumn<QString>("dayTotal");
        // The first open line's customer, whose credit the store tells; yesterday's receipt is not
        // counted, and today's first code continues the last open line's sequence.
        QTest::newRow("lines left open")
            << true << true << QStringList{"XS26121805", "XS26121806"} << "10.25"
            << QStringList{"KH002", "批发", "李四", "李四的联系人"} << true << lines::creditMode << lines::creditMode
            << "XS261221007" << "13";
        // The ticket falls to KH001, the customer added first, so noCredit turns from the earlier
        // run's true to false. The ticket's own payment mode is empty while the global keeps cash.
        // Today's receipts are counted without any open line: 12.5 + 0.5 = 13.
        QTest::newRow("no open line") << false << true << QStringList() << "0"
                                      << QStringList{"KH001", "零售", "张三", "张三的联系人"} << false << ""
                                      << lines::cashMode << "XS261221001" << "13";
        // Neither a line nor a customer: the one taken last stays, with no name to show.
        QTest::newRow("no customer stored") << false << false << QStringList() << "0"
                                            << QStringList{"KH009", "", "", "老客户的联系人"} << true << ""
                                            << lines::cashMode << "XS261221001" << "13";
    }
    void opening()
    {
        QFETCH(bool, linesLeftOpen);
        QFETCH(bool, customersStored);
        TestWorld world;
        takenBefore();
        if (customersStored) {
            addCustomer("KH001", "零售", "张三");
            addCustomer("KH002", "批发", "李四", true);
        }
        // A closed line must stay out of the ticket: its code is in no expected list and its 45 in
        // no expected amount due. It still serves as the last sale code when nothing is open.
        addLine({"XS26121901", "SPMC001", "螺丝刀", 9, "45", lines::closed, -2});
        if (linesLeftOpen) {
            addLine({"XS26121805", "SPMC001", "螺丝刀", 2, "10", lines::open, -3, lines::creditMode, "KH002", "批发", "李四"});
            addLine({"XS26121806", "SPMC001", "螺丝刀", 1, "0.25", lines::open, -3, lines::cashMode, "KH002", "批发", "李四"});
        }
        // Dated the day before, so the day total would read 53 instead of 13 if it were counted.
        addReceipt("SK2612201", "40", -1);
        addReceipt("SK2612211", "12.5");
        addReceipt("SK2612212", "0.5");
        // Rows and globals are in place before open(), since everything checked below is what the
        // ticket found at that moment.
        SalesTicket ticket;
        QVERIFY(ticket.open());
        QTEST(codesOf(ticket), "lines");
        QTEST(ticket.amountDue(), "amountDue");
        QTEST(customerOf(ticket), "customer");
        QTEST(ticket.customer().noCredit, "noCredit");
        QTEST(ticket.paymentMode(), "paymentMode");
        QTEST(ticket.nextCode(), "nextCode");
        QTEST(ticket.dayTotal(), "dayTotal");
        // The globals follow what it took.
        QCOMPARE(saleCustomerCode, ticket.customer().code);
        QCOMPARE(saleCustomerContact, ticket.customer().contact);
        QCOMPARE(saleCustomerNoCredit, ticket.customer().noCredit);
        QTEST(salePaymentMode, "modeKept");
        // The code kept is that of the line added last, open or closed, not the highest one:
        // XS26121806 is kept although XS26121901 is stored too.
        QCOMPARE(lastSaleCode, QString(linesLeftOpen ? "XS26121806" : "XS26121901"));
        // The serial is the unpadded sequence of the next code. 7 follows the open line's 06
        // despite its older day, while the closed line's 01 is not continued and the count starts
        // at 1.
        QCOMPARE(saleSerial, QString(linesLeftOpen ? "7" : "1"));
    }

    void theCustomerStaysWhileALineIsOpen()
    {
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        addGoods("SPMC001", "螺丝刀", "20", "18", 10);
        SalesTicket ticket;
        ticket.open();
        // This customer is not in the store: takeCustomer() works from the record it is handed.
        const SaleCustomer other{"KH002", "批发", "李四", "李四的联系人", true};
        QVERIFY(ticket.add(selling("SPMC001", 1)).done());
        // A refusal comes back as text and leaves both the ticket and the globals alone. An empty
        // text means the customer was taken.
        QCOMPARE(ticket.takeCustomer(other), QString("此客户未结算不能选择其他客户"));
        QCOMPARE(customerOf(ticket), QStringList({"KH001", "零售", "张三", "张三的联系人"}));
        QCOMPARE(saleCustomerCode, QString("KH001"));
        // Deleting the only line lifts the block, so the same call with the same customer now
        // succeeds.
        QVERIFY(ticket.remove(1).done());
        QCOMPARE(ticket.takeCustomer(other), QString());
        QCOMPARE(customerOf(ticket), QStringList({"KH002", "批发", "李四", "李四的联系人"}));
        QCOMPARE(saleCustomerCode, QString("KH002"));
        QCOMPARE(saleCustomerContact, QString("李四的联系人"));
        QVERIFY(saleCustomerNoCredit);
    }

    // A shown line gives the ticket its customer and payment mode, but not its credit: the line
    // does not carry 可否欠账.
    void showingALineTakesItsCustomer()
    {
        TestWorld world;
        addCustomer("KH002", "批发", "李四", true);
        // KH007 is stored without the credit ban and KH002 with it. Only that difference lets the
        // check further down show that the flag was not read anew.
        addCustomer("KH007", "批发", "王五");
        addLine({"XS261221001", "SPMC001", "螺丝刀", 1, "2.5", lines::open, 0, lines::cashMode, "KH002", "批发", "李四"});
        addLine({"XS261221002", "SPMC002", "钳子", 3, "7.5", lines::open, 0, lines::creditMode, "KH007", "批发", "王五"});
        // Received and change are written before open(), so the ticket reads them with the line.
        // They fit its amount: 8 - 7.5 = 0.5.
        changeRecord(lines::table, equalsCondition(lines::code, "XS261221002"),
                     {{lines::received, "8"}, {lines::change, "0.5"}});
        SalesTicket ticket;
        ticket.open();
        // A line number past the end gives no line and leaves the customer taken at opening.
        QVERIFY(!ticket.showLine(99));
        QCOMPARE(customerOf(ticket), QStringList({"KH002", "批发", "李四", "李四的联系人"}));
        // Lines are numbered from 1, so 2 is the second and last line here.
        const std::optional<ShownSaleLine> line = ticket.showLine(2);
        QVERIFY(line);
        // The fields are shown as stored, not worked out from each other: 3 pieces at price 1
        // still show the amount 7.5.
        QCOMPARE(QStringList({line->goodsCode, line->name, line->price, line->quantity, line->amount, line->received,
                              line->change, line->operatorText}),
                 QStringList({"SPMC002", "钳子", "1", "3", "7.5", "8", "0.5", "用户名：  前一班"}));
        QCOMPARE(customerOf(ticket), QStringList({"KH007", "批发", "王五", "王五的联系人"}));
        // Still KH002's flag from opening, although the ticket now names KH007.
        QVERIFY(ticket.customer().noCredit);
        QCOMPARE(ticket.paymentMode(), lines::creditMode);
        QCOMPARE(saleCustomerCode, QString("KH007"));
        QCOMPARE(salePaymentMode, lines::creditMode);
    }

    // Each posting reads the ticket anew and keeps 库存数量 as it left the line's stock row.
    void postingsKeepTheStockTheyLeft()
    {
        TestWorld world;
        addCustomer("KH001", "零售", "张三");
        addGoods("SPMC001", "螺丝刀", "20", "18", 10);
        // No posting here leaves a stock of -1, so finding it afterwards proves that the refused
        // sale did not touch the global.
        saleStockQuantity = -1;
        SalesTicket ticket;
        ticket.open();
        // 11 pieces against a stock of 10: the posting is refused whole, with no line written.
        QCOMPARE(ticket.add(selling("SPMC001", 11)).text, QString("库存数量不足"));
        QCOMPARE(saleStockQuantity, -1);
        QCOMPARE(ticket.lines().size(), 0);

        QVERIFY(ticket.add(selling("SPMC001", 3)).done());
        // 10 in stock less the 3 sold. The amount due follows as 3 × 20 = 60.
        QCOMPARE(saleStockQuantity, 7);
        QCOMPARE(codesOf(ticket), QStringList({"XS261221001"}));
        QCOMPARE(ticket.amountDue(), QString("60"));
        QCOMPARE(ticket.nextCode(), QString("XS261221002"));
        QCOMPARE(lastSaleCode, QString("XS261221001"));
        QCOMPARE(saleSerial, QString("2"));

        // Only the difference leaves the stock: the line goes from 3 to 5 pieces, so 7 becomes 5.
        // No line is added, so the next code stays the same.
        QVERIFY(ticket.modify(1, changingTo(5)).done());
        QCOMPARE(saleStockQuantity, 5);
        QCOMPARE(ticket.amountDue(), QString("100"));
        QCOMPARE(ticket.nextCode(), QString("XS261221002"));

        // A line whose goods have no stock row: deleting it leaves the stock last kept.
        addLine({"XS261221002", "SPMC009", "无库存", 2, "4"});
        // The line was written straight to the store, past the ticket, which learns of it only by
        // reading again: 100 + 4 = 104.
        ticket.reload();
        QCOMPARE(ticket.amountDue(), QString("104"));
        QVERIFY(ticket.remove(2).done());
        QCOMPARE(saleStockQuantity, 5);
        QVERIFY(ticket.remove(1).done());
        // The 5 pieces of the deleted line went back: 5 + 5 = 10.
        QCOMPARE(saleStockQuantity, 10);
        QCOMPARE(ticket.lines().size(), 0);
        QCOMPARE(ticket.amountDue(), QString("0"));
        // With no line left the sequence starts over, and the deleted line's code is offered
        // again.
        QCOMPARE(ticket.nextCode(), QString("XS261221001"));
    }

    void settlementsKeepWhatTheyReadAndMade_data()
    {
        QTest::addColumn<bool>("credit");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("receivableKept");  // saleCustomerReceivable afterwards
        QTest::addColumn<QString>("dayTotal");
        // 95 received and 5 discount cover the 100 due. Only the money received joins today's
        // earlier 20, giving 115, and the receivable global keeps its 55 because a cash payment
        // does not read it.
        QTest::newRow("cash") << false << "95" << "5" << "" << "55" << "115";
        // Credit accepts 30 against 100. The receivable kept is the customer's stored 10, as it
        // stood before this sale, and the day total becomes 20 + 30 = 50.
        QTest::newRow("credit") << true << "30" << "" << "" << "10" << "50";
        // One short of the 100 due with no discount, so nothing is posted: the day total stays 20
        // and the global stays 55.
        QTest::newRow("cash short") << false << "99" << "" << "实收款金额不足" << "55" << "20";
    }
    void settlementsKeepWhatTheyReadAndMade()
    {
        QFETCH(bool, credit);
        QFETCH(QString, received);
        QFETCH(QString, discount);
        QFETCH(QString, refusal);
        TestWorld world;
        addCustomer("KH001", "零售", "张三", false, "10");
        addGoods("SPMC001", "螺丝刀", "20", "18", 10);
        changeRecord(cash::table, {}, {{cash::account, "100"}, {cash::discount, "7"}});
        // A receipt of today, so the codes made next continue from it: receipt 004 leads to 005
        // and settlement 003 to 004.
        addReceipt("SK261221004", "20", 0, "JS261221003");
        // Differs from the customer's stored 10, so the check can tell a value read from one left
        // alone. The two globals cleared next serve the same purpose for a refused settlement.
        saleCustomerReceivable = "55";
        saleCashAccountTotal.clear();
        settlementSerial.clear();
        SalesTicket ticket;
        ticket.open();
        QVERIFY(ticket.add(selling("SPMC001", 3)).done());
        // Brings the amount due to 3 × 20 + 40 = 100, which the data rows rely on.
        QVERIFY(ticket.add(selling("SPMC001", 1, "40")).done());
        QCOMPARE(ticket.amountDue(), QString("100"));

        ledger::TicketSettled settled;
        const ledger::Result result = ticket.settle(settling(credit, received, discount), &settled);
        QCOMPARE(result.text, refusal);
        QFETCH(QString, receivableKept);
        QCOMPARE(saleCustomerReceivable, receivableKept);
        QTEST(ticket.dayTotal(), "dayTotal");
        // After a refusal the lines stay open for another try, and neither the globals nor the
        // settled codes are filled.
        if (!refusal.isEmpty()) {
            QCOMPARE(ticket.lines().size(), 2);
            QCOMPARE(ticket.amountDue(), QString("100"));
            QCOMPARE(saleCashAccountTotal, QString());
            QCOMPARE(settlementSerial, QString());
            QCOMPARE(settled.settlementCode.code, QString());
            return;
        }
        QCOMPARE(settled.settlementCode.code, QString("JS261221004"));
        QCOMPARE(settled.receiptCode.code, QString("SK261221005"));
        QCOMPARE(settlementSerial, QString("4"));
        QCOMPARE(receiptSerial, QString("5"));
        // The receipt read before this one, and the totals as they stood.
        QCOMPARE(lastReceiptCode, QString("SK261221004"));
        QCOMPARE(lastSettlementCode, QString("JS261221003"));
        QCOMPARE(lastReceiptDate, day());
        QCOMPARE(saleCashAccountTotal, QString("100"));
        QCOMPARE(saleCashDiscountTotal, QString("7"));
        QCOMPARE(ticket.lines().size(), 0);
        QCOMPARE(ticket.amountDue(), QString("0"));
    }

    void paymentRules_data()
    {
        QTest::addColumn<bool>("noCredit");
        QTest::addColumn<SalePayment>("payment");  // amount, received, discount
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("refusals");
        // Change is received plus discount less amount, with an empty text counting as 0: 0 + 0 -
        // 80 = -80. Owing money is no reason to refuse credit.
        QTest::newRow("nothing received") << false << SalePayment{"80", "", ""} << "-80" << QStringList();
        // 1234.5 + 0.06 - 1234.56 must give plain "0". Binary floating point could leave a tiny
        // remainder that would show as change.
        QTest::newRow("exact in decimal") << false << SalePayment{"1234.56", "1234.5", "0.06"} << "0"
                                          << QStringList{"折扣不能欠账"};
        // The change shows the excess in full, yet such a small one does not count as overpaying.
        // The next row's 0.01 does.
        QTest::newRow("over by 1e-8") << false << SalePayment{"100", "100.00000001", ""} << "0.00000001"
                                      << QStringList();
        QTest::newRow("over by a cent") << false << SalePayment{"100", "100.01", ""} << "0.01"
                                        << QStringList{"实付款大于应付款不能选择欠账"};
        // What counts is that a discount was entered, not its size: "0" refuses credit, an empty
        // text does not.
        QTest::newRow("a discount of 0") << false << SalePayment{"80", "80", "0"} << "0" << QStringList{"折扣不能欠账"};
        // 100 + 5 - 80 = 25. All reasons are returned together, in this order, and the first is
        // built from the customer's category and name.
        QTest::newRow("all three") << true << SalePayment{"80", "100", "5"} << "25"
                                   << QStringList{"零售：张三不能欠账", "实付款大于应付款不能选择欠账", "折扣不能欠账"};
    }
    void paymentRules()
    {
        QFETCH(bool, noCredit);
        QFETCH(SalePayment, payment);
        TestWorld world;
        addCustomer("KH001", "零售", "张三", noCredit);
        SalesTicket ticket;
        ticket.open();
        // The change depends on the payment alone, so it needs no ticket. The refusals also need
        // the customer, which open() took from the store.
        QTEST(SalesTicket::change(payment), "change");
        QTEST(ticket.creditRefusals(payment), "refusals");
    }
};

// Runs without a GUI application, as the ticket needs no window. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(SalesTicketTest)
#include "test_sales_ticket.moc"
