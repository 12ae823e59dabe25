/*
 * Draws random operations on the books of a small shop and works out beforehand how the books must
 * answer each of them. addShop stores the goods, partners and capital to start from; next then
 * picks a maker by weight, and the maker reads the store as it stands to fill an Operation with
 * its text, its run, the expected outcome and mostly a check of the stored record. Because
 * expectations come from the current records, an operation has to be run before the next one is
 * drawn, and its storedDiffers is meaningful only after its run.
 */
#include "RandomPostings.h"

#include "Entries.h"
#include "ledger/Capital.h"
#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/SalesPostings.h"
#include "store/Amount.h"
#include "store/Codes.h"
#include "store/Dates.h"
#include "store/Schema.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QSet>
#include <memory>

namespace randomized {
namespace {

using namespace tables;
using Fields = QMap<QString, QString>;

// One ten-millionth. Differences of balances and totals within it count as zero, since anAmount
// also draws amounts such as thirds cut to 15 digits, whose sums need not meet exactly.
const Decimal tolerance(1, 7);

const QString operatorText = QStringLiteral("用户名：  老王");
const QDate firstDay(2025, 12, 19);

// Codes that no master record holds, nor will: documents of them post to nothing.
const QString unknownGoods = QStringLiteral("SPMC999");
// Unlike a missing stock row in a sale, a missing supplier on a new goods document or payment
// leaves the expectation at Done.
const QString unknownSupplier = QStringLiteral("GHS999");
const QString unknownCustomer = QStringLiteral("KH999");

// Reads through a StoreTable of its own on each call, so the result is the store at that moment
// and not a cached view. Without a condition it gives the rows of the whole table.
QList<QVariantList> rowsOf(const QString& table, const QStringList& fields, const Condition* where = nullptr)
{
    StoreTable records;
    records.openStoreTable(table);
    return records.readRows(fields, where);
}

QString keyOf(const QString& table) { return storeTable(table)->keyColumn; }

// The stored record of this id, its fields as texts; empty when it is gone.
Fields storedRecord(const QString& table, qint64 id, const QStringList& fields)
{
    const Condition where = equalsCondition(keyOf(table), QString::number(id));
    const QList<QVariantList> rows = rowsOf(table, fields, &where);
    Fields stored;
    // A record that exists puts an entry in the map for each field, even where the text is empty,
    // so an empty map means that the record is gone. The makers rely on this to expect Missing.
    for (int i = 0; !rows.isEmpty() && i < fields.size(); ++i)
        stored.insert(fields.at(i), rows.first().at(i).toString());
    return stored;
}

// What a record of this id holds beside the fields it should.
std::function<QStringList()> recordHolds(const QString& table, std::shared_ptr<qint64> id, const Fields& expected)
{
    // The store is read when the returned function is called, not when it is built, so it can be
    // prepared before the posting runs. The id is shared and looked at just as late. Each
    // differing field gives one line; an empty list means the record holds what it should.
    return [=] {
        const Fields stored = storedRecord(table, *id, expected.keys());
        QStringList differs;
        if (stored.isEmpty())
            return QStringList{table + " " + QString::number(*id) + " is not stored"};
        for (auto it = expected.begin(); it != expected.end(); ++it)
            if (stored.value(it.key()) != it.value())
                differs << table + " " + QString::number(*id) + " " + it.key() + " holds '" + stored.value(it.key())
                               + "', not '" + it.value() + "'";
        return differs;
    };
}

// The entry added as a document of its kind: it stores the fields given, whatever id it takes.
template <typename Kind, typename Entry>
void postAdding(Operation& op, const Kind& kind, const Entry& entry, const Fields& fields)
{
    // The id of a new record is known only once run has been called, so run and storedDiffers
    // share this StoredDocument: the first fills it, the second reads its id when asked. The kind
    // is captured by reference and has to outlive the operation, as the kinds that next passes in
    // do; entry and fields are copied.
    auto stored = std::make_shared<ledger::StoredDocument>();
    op.run = [&kind, entry, stored] { return ledger::addDocument(kind, entry, stored.get()); };
    op.storedDiffers = [&kind, fields, stored] {
        return recordHolds(kind.table, std::make_shared<qint64>(stored->id), fields)();
    };
}

// The order of the rows matters to the callers: lastStored and anId take the last id as the
// highest, and changeOpeningQuantity pairs a position here with the same position in storedGoods.
QList<qint64> storedIds(const QString& table, const Condition* where = nullptr)
{
    QList<qint64> ids;
    for (const QVariantList& row : rowsOf(table, {keyOf(table)}, where))
        ids << row.at(0).toLongLong();
    return ids;
}

QStringList storedCodes(const QString& table, const QString& field)
{
    QStringList codes;
    for (const QVariantList& row : rowsOf(table, {field}))
        codes << row.at(0).toString();
    return codes;
}
QStringList supplierCodes() { return storedCodes(suppliers::table, suppliers::code); }

struct Goods {
    QString code, name, model, unit, category, purchasePrice, retailPrice;
    int initialQuantity = 0;
};

QList<Goods> storedGoods()
{
    QList<Goods> items;
    // The columns are listed in the order of the members of Goods, because the rows are turned
    // into items by position. A field added to one has to be added at the same place in the other.
    for (const QVariantList& row :
         rowsOf(goods::table, {goods::goodsCode, goods::goodsName, goods::model, goods::unit, goods::category,
                               goods::purchasePrice, goods::retailPrice, goods::openingQuantity}))
        items.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                      row.at(4).toString(), row.at(5).toString(), row.at(6).toString(), int(row.at(7).toLongLong())});
    return items;
}

// 库存数量 of a goods item's stock row; none without one.
std::optional<qint64> stockOf(const QString& goodsCode)
{
    const Condition where = equalsCondition(stock::goodsCode, goodsCode);
    const QList<QVariantList> rows = rowsOf(stock::table, {stock::quantity}, &where);
    // No row and a row of 0 are kept apart because the books answer them differently: a sale of
    // goods without a stock row is expected to be Missing, while one that asks for more than a
    // stock of 0 is refused for too little stock.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().at(0).toLongLong();
}

// The running balance of the partner of this code; none when it is not stored.
std::optional<Decimal> balanceOf(const ledger::PartnerAccount& account, const QString& code)
{
    const Condition where = equalsCondition(account.code, code);
    const QList<QVariantList> rows = rowsOf(account.table, {account.runningField}, &where);
    // None stands for a partner that is gone, which makes a change or removal of a document
    // Missing where its kind needs the partner. A stored partner with a balance of zero still
    // gives a value.
    if (rows.isEmpty())
        return std::nullopt;
    return Decimal::of(rows.first().at(0).toString());
}

struct Customer {
    QString code, category, name, contact;
    // Read from the mayOwe field, where any value but 0 sets it: the customer stored with "1" in
    // addShop is the one whose credit settlement is refused.
    bool noCredit = false;
    // Left true by storedCustomers. The makers set it to false on a customer they make up, so that
    // settle can expect the refusal of credit to someone the books do not know.
    bool stored = true;
};

QList<Customer> storedCustomers()
{
    QList<Customer> stored;
    for (const QVariantList& row : rowsOf(customers::table,
                                          {customers::code, customers::category, customers::customerName,
                                                             customers::contact, customers::mayOwe}))
        stored.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                       row.at(4).toLongLong() != 0});
    return stored;
}

QString identityOf(const Customer& customer) { return ledger::customerIdentityText(customer.category, customer.name); }

struct OpenLine {
    qint64 id;
    QString customerCode;
    QString amount;
};

QList<OpenLine> openTicket()
{
    // The unsettled lines together are the one open ticket. They are not filtered by customer;
    // callers take the customer of the first line as that of the whole ticket, which holds because
    // submitSaleLine gives later lines the same code.
    const Condition open = equalsCondition(sales::settled, sales::open);
    QList<OpenLine> lines;
    for (const QVariantList& row : rowsOf(sales::table, {storedKey, sales::customerCode, sales::amount}, &open))
        lines.append({row.at(0).toLongLong(), row.at(1).toString(), row.at(2).toString()});
    return lines;
}

// The refusal of an amount that a form should not have let through.
QString badAmountRefusal(const QString& name, const QString& text) { return name + amountTextFault(text, false); }

Operation operation(const QString& text, std::function<ledger::Result()> run)
{
    Operation op;
    op.text = text;
    op.run = std::move(run);
    return op;
}

// Worked out in Decimal from the price text rather than in double, so that 12.5 times 3 is
// compared as 37.5 with what the books store.
QString lineAmount(const QString& price, int quantity) { return amountText(Decimal::of(price) * quantity); }

// A goods item added as the goods window adds one: the record, then its stock row.
ledger::Result addGoodsItem(const Goods& item)
{
    // Both writes sit in one ledger::post, so the goods record and its stock row belong to the
    // same posting and its Result speaks for both.
    return ledger::post([&] {
        StoreTable records;
        ledger::openForPosting(records, goods::table);
        records.moveLast();
        records.addNew();
        records.writeText(goods::goodsCode, item.code);
        records.writeDateTime(goods::date, dayNumber(firstDay));
        records.writeText(goods::goodsName, item.name);
        records.writeText(goods::model, item.model);
        records.writeText(goods::unit, item.unit);
        records.writeText(goods::purchasePrice, item.purchasePrice);
        records.writeText(goods::retailPrice, item.retailPrice);
        records.writeText(goods::wholesalePrice, item.retailPrice);
        records.writeText(goods::category, item.category);
        records.writeInteger(goods::minimumStock, 1);
        records.writeText(goods::operatorName, operatorText);
        records.update();
        // The record must be updated first, since the stock row is opened by the id under which it
        // was stored. The opening quantity is not written above: it goes in here with the stock,
        // and addGoods checks afterwards that the goods record holds it.
        ledger::openGoodsStock(records.storedId(),
                               {item.category, item.name, item.model, item.unit, item.initialQuantity, 1});
    });
}

ledger::Result addPartner(const ledger::PartnerAccount& account, const Fields& fields)
{
    return ledger::post([&] {
        StoreTable partners;
        ledger::openForPosting(partners, account.table);
        partners.moveLast();
        partners.addNew();
        // The fields are written by name, so the one function serves suppliers and customers
        // alike; which table and which balance are meant comes from the account.
        for (auto it = fields.begin(); it != fields.end(); ++it)
            partners.writeText(it.key(), it.value());
        partners.update();
        // As with goods, the running balance is opened by the stored id and so has to follow the
        // update.
        ledger::openPartnerBalance(account, partners.storedId());
    });
}

Goods goodsNumbered(int number, int initialQuantity, const QString& price)
{
    // Everything but the quantity and price follows from the number, which makes an item
    // recognisable in a failing run. Odd numbers are 工具 and even ones 文具. The retail price is one
    // and a half times the purchase price: 12.5 gives 18.75.
    const QString code = recordCodeText(QStringLiteral("SPMC"), number);
    return {code, QStringLiteral("商品") + QString::number(number), QStringLiteral("型号") + QString::number(number),
            QStringLiteral("个"), number % 2 ? QStringLiteral("工具") : QStringLiteral("文具"), price,
            amountText(Decimal::of(price) * Decimal(15, 1)), initialQuantity};
}

// What the shop is set up with must be stored.
void mustBeDone(const ledger::Result& result)
{
    // Ends the whole run instead of reporting a failure, because the makers draw from these
    // records and would index into empty lists if goods or partners were not there.
    if (!result.done())
        qFatal("the shop could not be set up: %s", qPrintable(result.text));
}

} // namespace

// A fixed day rather than the clock, so that the dates drawn, and the document codes made of them,
// do not depend on when the test runs.
double today() { return dayNumber(firstDay); }

void addShop()
{
    // Opening quantity and purchase price of each item. The item that opens with 0 makes sales run
    // into short stock from the start, and the price of 0.1 has no exact binary form.
    const QList<QPair<int, QString>> items = {{20, "12.5"}, {5, "3"}, {0, "99.99"}, {100, "0.1"}};
    for (int i = 0; i < items.size(); ++i)
        mustBeDone(addGoodsItem(goodsNumbered(i + 1, items.at(i).first, items.at(i).second)));
    // The code is counted from the suppliers stored so far, so each has to be stored before the
    // next is made. There must be at least three of them: the payment makers and
    // modifiedSupplierGoodsEntry pick by below(3), and a fourth would not be drawn there.
    for (const QString& name : {QStringLiteral("湖光"), QStringLiteral("山色"), QStringLiteral("远方")})
        mustBeDone(addPartner(ledger::supplierAccount(),
                              {{suppliers::code, recordCodeText("GHS", supplierCodes().size() + 1)},
                               {suppliers::supplierName, name}, {suppliers::contact, "张三"},
                               {suppliers::openingPayable, "100"}}));
    // Category, name and the value of mayOwe. The one "1" is needed for the refusal of credit in
    // settle to come up at all, since no operation here changes that field.
    const QList<QStringList> people = {
        {"零售", "张三", "0"}, {"批发", "李四", "0"}, {"零售", "王五", "1"}, {"批发", "赵六", "0"}};
    for (const QStringList& person : people)
        mustBeDone(addPartner(ledger::customerAccount(),
                              {{customers::code,
                                recordCodeText("KH", storedCodes(customers::table, customers::code).size() + 1)},
                               {customers::category, person.at(0)}, {customers::customerName, person.at(1)},
                               {customers::contact, "老" + person.at(1)}, {customers::openingReceivable, "50"},
                               {customers::mayOwe, person.at(2)}}));
    mustBeDone(ledger::injectCapital({today(), "李四", "220101199202022222", "人民币", "5000", "开业资金"}));
}

// Amounts as the forms take them: mostly cents, now and then a fraction that has no exact binary
// form, zero or an empty box.
QString Operations::anAmount()
{
    // Out of 20 draws one is an empty box, one is "0" and one is a third, such as 100 / 3 written
    // as 33.3333333333333. The other 17 are cents from 0 to 499.99, so a zero can come from there
    // too.
    const int kind = below(20);
    if (kind == 0)
        return QString();
    if (kind == 1)
        return QStringLiteral("0");
    if (kind == 2)
        return QString::number(below(1000) / 3.0, 'g', 15);
    return amountText(Decimal(below(50000), 2));
}

// What a form must not let through, and the books must refuse again.
QString Operations::aBadAmount()
{
    // The texts fail in different ways: a sign, letters, a unit, and forms that a lenient number
    // parser might take, such as hexadecimal or NaN. The 400 nines lie beyond the range of a
    // double. A negative one is no fault for capital, which is why injectCapital asks
    // amountTextFault again instead of trusting the name.
    static const QStringList bad = {"-1", "-0.01", "abc", "1e308", "NaN", "0x10", "12元", QString(400, '9')};
    return bad.at(below(int(bad.size())));
}

// Today or one of the seven days before it.
double Operations::aDay() { return today() - below(8); }

// Mostly one of the last days, now and then one of two days whose codes read alike (25111).
QDate Operations::aCodeDay()
{
    if (chance(90))
        return dateOfValue(aDay());
    // With the year as 25 and month and day written without a leading zero, 1 and 11 read the same
    // as 11 and 1. Together with the small running numbers that the callers draw, from 1 to 4,
    // this makes documents of different days meet on one code.
    return chance(50) ? QDate(2025, 1, 11) : QDate(2025, 11, 1);
}

namespace {

// A stored id of a table, or now and then one that is gone or never was, as a window that shows
// a record deleted behind it would give.
qint64 anId(QRandomGenerator& random, const QList<qint64>& stored)
{
    // Stored ids are drawn 85 times in 100. While the table is empty the draw is skipped and an id
    // that is not stored is returned, so callers need not check for an empty list first.
    if (!stored.isEmpty() && random.bounded(100) < 85)
        return stored.at(int(random.bounded(int(stored.size()))));
    const QSet<qint64> kept(stored.begin(), stored.end());
    // Starts anywhere from 1 to three past the last id and steps over the stored ones. With 2 and
    // 5 stored the start is from 1 to 8, and a 5 moves on to 6. The result is thus never a stored
    // id, and may be a gap left by a deleted record or one not yet given out.
    qint64 id = 1 + random.bounded(stored.isEmpty() ? 3 : int(stored.last()) + 3);
    while (kept.contains(id))
        ++id;
    return id;
}

// The last record of a table: what an add has just stored.
std::shared_ptr<qint64> lastStored(const QString& table)
{
    // Has to be called after the posting, which is why the makers call it inside their
    // storedDiffers function. Called while the operation is being built, it would name the record
    // stored before. An empty table gives 0.
    const QList<qint64> ids = storedIds(table);
    return std::make_shared<qint64>(ids.isEmpty() ? 0 : ids.last());
}

} // namespace

// A stored id of the table for a modify, drawn as anId draws it, and what its record holds of
// fields; 0 while the table holds none.
qint64 Operations::aStoredDocument(const QString& table, const QStringList& fields, Fields& stored)
{
    // There are two ways to find nothing, and callers treat them apart: 0 means an empty table,
    // and they add a document instead; an id with stored left empty means that the document is
    // gone, and they expect Missing.
    const QList<qint64> ids = storedIds(table);
    if (ids.isEmpty())
        return 0;
    const qint64 id = anId(random, ids);
    stored = storedRecord(table, id, fields);
    return id;
}

Operation Operations::addGoods()
{
    const QList<Goods> items = storedGoods();
    // Keeps the shop at eight items, so that operations keep meeting on the same goods. No
    // operation here deletes goods, so the count plus one is a number not yet used and stays clear
    // of unknownGoods.
    if (items.size() >= 8)
        return changeOpeningQuantity();
    const Goods item = goodsNumbered(int(items.size()) + 1, below(30), amountText(Decimal(1 + below(20000), 2)));
    Operation op = operation("goods add " + item.code + " opening " + QString::number(item.initialQuantity),
                             [item] { return addGoodsItem(item); });
    op.storedDiffers = [item] {
        return recordHolds(goods::table, lastStored(goods::table),
                           {{goods::goodsCode, item.code},
                            {goods::openingQuantity, QString::number(item.initialQuantity)}})();
    };
    return op;
}

Operation Operations::changeOpeningQuantity()
{
    // Goods and ids are read separately and joined by position, which needs both reads to give the
    // same order and no posting between them.
    const QList<Goods> items = storedGoods();
    const int pick = below(int(items.size()));
    const Goods item = items.at(pick);
    const qint64 goodsId = storedIds(goods::table).at(pick);
    // From -5 to 34. An opening below zero is expected to be taken, like any other.
    const int opening = below(40) - 5;
    Operation op = operation("goods " + item.code + " opening " + QString::number(item.initialQuantity) + " to "
                                 + QString::number(opening),
                             [=] {
                                 return ledger::post([&] {
                                     ledger::changeGoodsStock(goodsId, {item.category, item.name, item.model,
                                                                        item.unit, opening, 1});
                                 });
                             });
    op.storedDiffers =
        recordHolds(goods::table, std::make_shared<qint64>(goodsId),
                    {{goods::openingQuantity, QString::number(opening)}});
    return op;
}

Operation Operations::injectCapital()
{
    const bool bad = chance(10);
    QString amount = bad ? aBadAmount() : anAmount();
    // The sign is put only before an amount above zero: an empty box would become a bare "-", and
    // a zero "-0". The order of the tests keeps bad texts out of toAmount.
    if (!bad && chance(10) && toAmount(amount) > 0)
        amount = "-" + amount;  // capital may also be drawn as a negative injection
    const ledger::CapitalInjection entry{aDay(), "李四", "220101199202022222", "人民币", amount, "注入"};
    Operation op = operation("capital in (" + amount + ")", [entry] { return ledger::injectCapital(entry); });
    // Decided by the text and not by bad, because signs are allowed for capital: "-1" from
    // aBadAmount is a valid withdrawal and stays Done, while "abc" is refused.
    if (!amountTextFault(amount, true).isEmpty()) {
        op.expect = Expect::Refused;
        op.refusal = "金额" + amountTextFault(amount, true);
    }
    op.storedDiffers = [amount] {
        return recordHolds(capital::table, lastStored(capital::table), {{capital::amount, amount}})();
    };
    return op;
}

Operation Operations::withdrawCapital()
{
    const QList<qint64> ids = storedIds(capital::table);
    const qint64 number = anId(random, ids);
    Operation op = operation("capital out " + QString::number(number),
                             [number] { return ledger::withdrawCapital(number); });
    // The id alone decides: taking back any stored injection is expected to be done, whatever the
    // capital left.
    if (!ids.contains(number))
        op.expect = Expect::Missing;
    return op;
}

namespace {

// Compares addresses, not contents. It works because a kind refers to the very account object that
// customerAccount() returns; a kind holding a copy of the account would be taken for a supplier's.
bool ofCustomer(const ledger::GoodsDocumentKind& kind) { return &kind.partner == &ledger::customerAccount(); }

// How the operations name a kind in their lines.
QString nameOf(const ledger::GoodsDocumentKind& kind)
{
    // The purchase is also told by its address, so the kinds have to be passed on by reference. A
    // copy of it would be named a supplier return.
    return &kind == &ledger::purchase() ? QStringLiteral("purchase")
           : ofCustomer(kind)           ? QStringLiteral("customer return")
                                        : QStringLiteral("supplier return");
}

DocumentCode codeOn(const QString& prefix, double day) { return {prefix, dateOfValue(day), 1}; }

// What a goods document of the entry holds after a posting that was done.
Fields documentFields(const ledger::GoodsDocumentKind& kind, const ledger::GoodsDocumentEntry& entry)
{
    // The amount is not a box of the entry: the books have to work it out, and it is expected as
    // price times quantity. The other fields are expected just as the entry gives them.
    return {{goodsDocument::goodsCode, entry.goodsCode}, {kind.partnerCode, entry.partnerCode},
            {kind.partnerName, entry.partnerName},       {kind.price, entry.price},
            {goodsDocument::quantity, QString::number(entry.quantity)},
            {kind.amount, lineAmount(entry.price, entry.quantity)},
            {goodsDocument::note, entry.note}};
}

// A goods document as its form starts it: by the user of the operations, every other box empty.
ledger::GoodsDocumentEntry formEntry()
{
    ledger::GoodsDocumentEntry entry;
    entry.operatorText = operatorText;
    return entry;
}

// The boxes that a goods item picked fills.
void takeGoods(ledger::GoodsDocumentEntry& entry, const Goods& item)
{
    // The goods code is left to the caller, so an entry can carry unknownGoods beside the name and
    // model of a real item.
    entry.goodsName = item.name;
    entry.model = item.model;
    entry.unit = item.unit;
    entry.category = item.category;
}

// Whether moving the stock of a goods item takes it out of the 32-bit range.
bool stockOverflows(const QString& goodsCode, qint64 change)
{
    // Goods without a stock row have no stock to overflow. The sum is made in 64 bits, as in 32 it
    // would overflow itself: 20 in stock plus 2147483647 is 2147483667, above the limit, while 0
    // plus 2147483647 just fits.
    const std::optional<qint64> stock = stockOf(goodsCode);
    return stock
           && (*stock + change > std::numeric_limits<int>::max() || *stock + change < std::numeric_limits<int>::min());
}

// A document of the whole 32-bit range that the stock would take: refused, as the books must;
// one that the stock would take is made small, so that no total grows beyond what a shop sees.
void expectStockRange(Operation& op, ledger::GoodsDocumentEntry& entry, qint64 change)
{
    // Acts only on the extreme quantity that customerGoodsEntry sometimes draws, and leaves an
    // operation alone that is already expected to fail. It may rewrite the quantity, so it has to
    // run once the goods code is final and before the entry is copied into the text, the run or
    // the expected fields.
    if (op.expect != Expect::Done || entry.quantity != std::numeric_limits<int>::max())
        return;
    if (stockOverflows(entry.goodsCode, change)) {
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("库存数量超出范围");
    } else {
        entry.quantity = 1;
    }
}

} // namespace

// A price the form refuses, badPrice times in 100, else now and then a quantity below 0 where
// asked.
void Operations::spoilNowAndThen(const ledger::GoodsDocumentKind& kind, ledger::GoodsDocumentEntry& entry,
                                 Operation& op, int badPrice, bool badQuantity)
{
    // At most one box is spoiled, so there is one refusal text to expect and the order in which
    // the books check price and quantity does not matter here. The quantities drawn below zero are
    // -1 to -5.
    if (chance(badPrice)) {
        entry.price = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = badAmountRefusal(kind.priceName, entry.price);
    } else if (badQuantity && chance(4)) {
        entry.quantity = -1 - below(5);
        op.expect = Expect::Refused;
        op.refusal = kind.quantityName + QStringLiteral("必须是数字");
    }
}

// A receipt or return as the form gives it: goods and supplier picked (now and then ones that
// are no longer stored), a price and a quantity; or, now and then, a price or a quantity that the
// form should have refused.
ledger::GoodsDocumentEntry Operations::supplierGoodsEntry(const ledger::GoodsDocumentKind& kind, Operation& op)
{
    const QList<Goods> items = storedGoods();
    const QStringList partners = supplierCodes();
    ledger::GoodsDocumentEntry entry = formEntry();
    entry.code = codeOn(kind.codePrefix, aDay());
    entry.date = dayNumber(entry.code.day);
    const Goods item = items.at(below(int(items.size())));
    // An unknown code leaves op.expect as it is: the document itself is still expected to be
    // stored with that code, though there is no stock or balance for it to move.
    entry.goodsCode = chance(5) ? unknownGoods : item.code;
    entry.partnerCode = chance(5) ? unknownSupplier : partners.at(below(int(partners.size())));
    takeGoods(entry, item);
    entry.price = chance(70) ? item.purchasePrice : anAmount();
    // From 0 to 24, so a document of nothing is among those expected to be taken.
    entry.quantity = below(25);
    entry.partnerName = "供货商";
    entry.note = "首批";
    spoilNowAndThen(kind, entry, op, 8, true);
    return entry;
}

// The window keeps goods and supplier of the shown document; the books take whatever they get.
ledger::GoodsDocumentEntry Operations::modifiedSupplierGoodsEntry(const ledger::GoodsDocumentKind& kind,
                                                                  const Fields& stored, Operation& op)
{
    // The partner's name and the note stay empty here. documentFields takes them from the entry,
    // so after the modify the stored document is expected to have both emptied.
    ledger::GoodsDocumentEntry entry = formEntry();
    const QList<Goods> items = storedGoods();
    // A document that is gone has nothing to keep, so its goods are drawn from the shop. Otherwise
    // the goods stay the same about 85 times in 100; a change moves stock on two items, the old
    // and the new.
    entry.goodsCode = stored.isEmpty() || chance(15) ? items.at(below(int(items.size()))).code
                                                     : stored.value(goodsDocument::goodsCode);
    entry.partnerCode = stored.isEmpty() || chance(15) ? supplierCodes().at(below(3)) : stored.value(kind.partnerCode);
    entry.date = aDay();
    entry.price = stored.isEmpty() || chance(20) ? anAmount() : stored.value(kind.price);
    entry.quantity = below(25);
    // Quantities below zero are left out for this form; only the price may be spoiled.
    spoilNowAndThen(kind, entry, op, 6, false);
    return entry;
}

// A customer's return as its form gives it: goods and customer picked (now and then goods with no
// stock row, which the return leaves alone), a refund price and a quantity; or, now and then, a
// price or quantity the form refuses, or a quantity that may take the stock beyond its range.
ledger::GoodsDocumentEntry Operations::customerGoodsEntry(const ledger::GoodsDocumentKind& kind, Operation& op)
{
    const QList<Goods> items = storedGoods();
    const QList<Customer> partners = storedCustomers();
    const Goods item = items.at(below(int(items.size())));
    const Customer customer = partners.at(below(int(partners.size())));
    ledger::GoodsDocumentEntry entry = formEntry();
    entry.code = {kind.codePrefix, aCodeDay(), 1 + below(4)};
    entry.date = dayNumber(entry.code.day);
    entry.goodsCode = chance(5) ? unknownGoods : item.code;
    entry.partnerCode = customer.code;
    entry.partnerName = identityOf(customer);
    takeGoods(entry, item);
    entry.price = chance(70) ? item.retailPrice : anAmount();
    // The largest int is a marker for expectStockRange, which either expects the refusal or brings
    // the quantity down to 1. A caller that skipped that step would send the full number to the
    // books. spoilNowAndThen may still replace it by a negative one.
    entry.quantity = chance(3) ? std::numeric_limits<int>::max() : below(12);
    entry.note = "退回";
    spoilNowAndThen(kind, entry, op, 6, true);
    return entry;
}

// The window rewrites the return it shows, its goods kept or picked anew; stock may go below zero.
ledger::GoodsDocumentEntry Operations::modifiedCustomerGoodsEntry(const ledger::GoodsDocumentKind& kind,
                                                                  const Fields& stored, Operation& op)
{
    // A complete new entry is drawn first and the stored values are laid over it. What
    // customerGoodsEntry expected of its price and quantity stays in op and must stay true of the
    // result.
    ledger::GoodsDocumentEntry entry = customerGoodsEntry(kind, op);
    if (!stored.isEmpty() && chance(80)) {
        entry.goodsCode = stored.value(goodsDocument::goodsCode);
        entry.partnerCode = stored.value(kind.partnerCode);
        entry.partnerName = stored.value(kind.partnerName);
        // The stored price comes back only when nothing was spoiled; laid over a bad price it
        // would remove the reason for the refusal that op already expects.
        if (op.expect == Expect::Done && chance(30))
            entry.price = stored.value(kind.price);
    }
    return entry;
}

Operation Operations::addDocument(const ledger::GoodsDocumentKind& kind)
{
    Operation op;
    ledger::GoodsDocumentEntry entry = ofCustomer(kind) ? customerGoodsEntry(kind, op) : supplierGoodsEntry(kind, op);
    // The quantity is widened first because it may be the largest int. kind.stock turns it into
    // the move of the stock, up or down.
    expectStockRange(op, entry, kind.stock * qint64(entry.quantity));
    op.text = nameOf(kind) + " add " + entry.goodsCode + " " + entry.partnerCode + " " + QString::number(entry.quantity)
              + " × " + entry.price;
    postAdding(op, kind, entry, documentFields(kind, entry));
    return op;
}

// An entry the form refuses is refused before the stored document is looked for; a purchase
// also needs its stored supplier.
Operation Operations::modifyDocument(const ledger::GoodsDocumentKind& kind)
{
    Fields stored;
    const qint64 id = aStoredDocument(kind.table, {goodsDocument::goodsCode, kind.partnerCode, kind.partnerName,
                                                   goodsDocument::quantity, kind.amount, kind.price}, stored);
    // With nothing to modify the turn is used for an add, so early turns fill the table instead of
    // being lost.
    if (!id)
        return addDocument(kind);
    Operation op;
    ledger::GoodsDocumentEntry entry =
        ofCustomer(kind) ? modifiedCustomerGoodsEntry(kind, stored, op) : modifiedSupplierGoodsEntry(kind, stored, op);
    // Asks for the partner of the stored document, not the one of the entry, as it is the stored
    // one whose balance has to be corrected. For a document that is gone the code is empty, and
    // the result is Missing either way.
    const bool partnerGone = kind.needsPartner && !balanceOf(kind.partner, stored.value(kind.partnerCode));
    if (op.expect == Expect::Done && (stored.isEmpty() || partnerGone)) {
        op.expect = Expect::Missing;
        // expectStockRange passes over an operation that is not expected to be done, so the
        // extreme quantity is brought down here.
        if (entry.quantity == std::numeric_limits<int>::max())
            entry.quantity = 1;
    }
    const bool sameGoods = stored.value(goodsDocument::goodsCode) == entry.goodsCode;
    // On the same goods only the difference moves the stock: from 5 to 8 is a move of 3. When the
    // goods change, the new item takes the full 8, since the stored 5 was booked on another item.
    // Counting the stored quantity there would misjudge the range.
    const qint64 storedQuantity = sameGoods ? stored.value(goodsDocument::quantity).toLongLong() : 0;
    expectStockRange(op, entry, kind.stock * (entry.quantity - storedQuantity));
    op.text = nameOf(kind) + " modify " + QString::number(id) + " to " + entry.goodsCode + " " + entry.partnerCode + " "
              + QString::number(entry.quantity) + " × " + entry.price;
    op.run = [&kind, id, entry] { return ledger::modifyDocument(kind, id, entry); };
    op.storedDiffers = recordHolds(kind.table, std::make_shared<qint64>(id), documentFields(kind, entry));
    return op;
}

Operation Operations::removeDocument(const ledger::GoodsDocumentKind& kind)
{
    const QList<qint64> ids = storedIds(kind.table);
    const qint64 id = anId(random, ids);
    // Read before the posting, because the removal takes the record away and with it the partner
    // and amount the expectation needs.
    const Fields stored = storedRecord(kind.table, id, {kind.partnerCode, kind.amount});
    Operation op = operation(nameOf(kind) + " remove " + QString::number(id),
                             [&kind, id] { return ledger::removeDocument(kind, id); });
    if (stored.isEmpty()) {
        op.expect = Expect::Missing;
    } else if (kind.needsPartner) {
        // The partner is looked for before the floor is tested, so a missing one is Missing and
        // not a refusal. Where the kind has a floor, taking the document back must not push the
        // balance below zero: a balance of 30 and a document of 50 would leave -20 and is refused,
        // while 50 and 50 leave 0 and pass.
        const std::optional<Decimal> balance = balanceOf(kind.partner, stored.value(kind.partnerCode));
        if (!balance) {
            op.expect = Expect::Missing;
        } else if (kind.partnerFloor && *balance - Decimal::of(stored.value(kind.amount)) < -tolerance) {
            op.expect = Expect::Refused;
            op.refusal = QStringLiteral("此数据不能删除");
        }
    }
    return op;
}

namespace {

bool isReceipt(const ledger::MoneyDocumentKind& kind) { return kind.table == receipts::table; }

QString nameOf(const ledger::MoneyDocumentKind& kind)
{
    return isReceipt(kind) ? QStringLiteral("receipt") : QStringLiteral("payment");
}

// 应收款 of a customer as the receipt form shows it; empty for one not stored.
QString receivableText(const QString& customerCode)
{
    const Condition where = equalsCondition(customers::code, customerCode);
    const QList<QVariantList> rows = rowsOf(customers::table, {customers::receivable}, &where);
    return rows.isEmpty() ? QString() : rows.first().at(0).toString();
}

// Whether the entry posts to the account its stored document posted to: the same item, and for
// the partner item the same partner.
bool sameAccount(const ledger::MoneyDocumentKind& kind, const Fields& stored, const ledger::MoneyDocumentEntry& entry)
{
    return entry.item == stored.value(kind.item)
           && (entry.item != kind.partnerItem || entry.partnerCode == stored.value(kind.partnerCode));
}

// What a money document of the entry holds after a posting that was done, 备注 aside.
Fields documentFields(const ledger::MoneyDocumentKind& kind, const ledger::MoneyDocumentEntry& entry)
{
    // The partner's code is expected only under the partner item. An entry of another item may
    // still carry a code from its form, and the books have to store that field empty.
    Fields fields = {{kind.item, entry.item},
                     {kind.partnerCode, entry.item == kind.partnerItem ? entry.partnerCode : QString()},
                     {kind.partnerName, entry.partnerName},
                     {kind.balance, entry.balance},
                     {kind.amount, entry.amount},
                     {kind.discount, entry.discount}};
    // What stays owed after the document: a balance of 50, an amount of 30 and a discount of 5
    // leave 15. Kinds without such a field have an empty name here, and nothing is expected of it.
    if (!kind.debt.isEmpty())
        fields.insert(kind.debt, amountText(Decimal::of(entry.balance) - Decimal::of(entry.amount)
                                            - Decimal::of(entry.discount)));
    return fields;
}

// The fields an operation reads of a stored money document.
QStringList storedFields(const ledger::MoneyDocumentKind& kind)
{
    QStringList fields = {kind.item,   kind.partnerCode, kind.partnerName, moneyDocument::contact,
                          kind.balance, kind.amount,     kind.discount,    moneyDocument::note};
    if (isReceipt(kind))
        fields << receipts::settlementCode;
    return fields;
}

} // namespace

// A payment as its form gives it: mostly to a supplier, now and then one no longer stored or
// another payee, or an amount the form refuses.
ledger::MoneyDocumentEntry Operations::paymentEntry(const ledger::MoneyDocumentKind& kind, Operation& op)
{
    ledger::MoneyDocumentEntry entry;
    const QDate day = dateOfValue(aDay());
    entry.code = {kind.codePrefix, day, 1};
    entry.date = dayNumber(day);
    entry.item = chance(75) ? kind.partnerItem : kind.otherItem;
    // The code is drawn for the other item as well, where documentFields expects it to be dropped.
    // An unknown supplier does not change the expected outcome.
    entry.partnerCode = chance(5) ? unknownSupplier : supplierCodes().at(below(3));
    entry.partnerName = "湖光";
    entry.amount = anAmount();
    entry.discount = chance(50) ? QString() : anAmount();
    entry.operatorText = operatorText;
    if (chance(8)) {
        // One box is spoiled, not both, so the refusal names either the amount or the discount and
        // does not depend on which the books check first.
        const bool paid = chance(50);
        (paid ? entry.amount : entry.discount) = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = paid ? badAmountRefusal(kind.amountName, entry.amount)
                          : badAmountRefusal(kind.discountName, entry.discount);
    }
    return entry;
}

ledger::MoneyDocumentEntry Operations::modifiedPaymentEntry(const ledger::MoneyDocumentKind& kind,
                                                            const Fields& stored, Operation&)
{
    // The operation is left unnamed because nothing is spoiled here: a modified payment is
    // expected to be done unless its document is gone.
    ledger::MoneyDocumentEntry entry;
    entry.date = aDay();
    entry.item = stored.isEmpty() || chance(20) ? (chance(70) ? kind.partnerItem : kind.otherItem)
                                                : stored.value(kind.item);
    // A payment stored under the other item has no supplier code to keep, so one is drawn in case
    // the new item needs it.
    entry.partnerCode = stored.value(kind.partnerCode).isEmpty() || chance(20) ? supplierCodes().at(below(3))
                                                                               : stored.value(kind.partnerCode);
    entry.amount = chance(30) ? stored.value(kind.amount) : anAmount();
    entry.discount = chance(30) ? stored.value(kind.discount) : anAmount();
    entry.operatorText = operatorText;
    return entry;
}

// A receipt as its form gives it: mostly a "客户收款" of a customer picked in the picker, whose
// identity text then stands in the name box; now and then one of another item, a customer typed
// by hand or not stored, or an amount the form refuses. 应收款 is what the form showed.
ledger::MoneyDocumentEntry Operations::receiptEntry(const ledger::MoneyDocumentKind& kind, Operation& op, bool tied)
{
    const QList<Customer> partners = storedCustomers();
    const int pick = below(int(partners.size()));
    const Customer& customer = partners.at(pick);
    ledger::MoneyDocumentEntry entry;
    entry.code = {kind.codePrefix, aCodeDay(), 1 + below(4)};
    entry.date = dayNumber(entry.code.day);
    entry.item = chance(75) ? kind.partnerItem : kind.otherItem;
    entry.partnerCode = customer.code;
    entry.partnerName = identityOf(customer);
    entry.contact = customer.contact;
    // Read now, as the form would show it before saving. The posting stores this figure and the
    // debt is reckoned from it, so it has to be taken before run changes the balance.
    entry.balance = receivableText(customer.code);
    entry.amount = anAmount();
    entry.discount = chance(60) ? QString() : amountText(Decimal(below(2000), 2));
    entry.note = "收回";
    entry.operatorText = operatorText;
    if (chance(8)) {
        const bool received = chance(50);
        (received ? entry.amount : entry.discount) = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = received ? badAmountRefusal(kind.amountName, entry.amount)
                              : badAmountRefusal(kind.discountName, entry.discount);
    } else if (tied && entry.item == kind.partnerItem && chance(12)) {
        const int way = below(4);
        if (way == 0)
            entry.partnerName = customer.name;  // typed by hand
        else if (way == 1)
            entry.partnerCode = unknownCustomer;  // a code left from a customer no longer stored
        else if (way == 2)
            entry.partnerCode.clear();  // no customer picked
        else
            entry.partnerName = identityOf(partners.at((pick + 1) % partners.size()));
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("请选择客户");
    }
    return entry;
}

// The receipt of the selected row rewritten, settlement receipts included: mostly its item and
// customer kept (the customer is then tied already), now and then either or the name changed, which
// ties the receipt anew.
ledger::MoneyDocumentEntry Operations::modifiedReceiptEntry(const ledger::MoneyDocumentKind& kind,
                                                            const Fields& stored, Operation& op)
{
    // A kept receipt is drawn with tied off, because its customer is not to be checked again and a
    // mismatch should not be built in.
    const bool kept = !stored.isEmpty() && chance(70);
    ledger::MoneyDocumentEntry entry = receiptEntry(kind, op, !kept);
    if (kept) {
        entry.item = stored.value(kind.item);
        // Under another item the stored code is empty; the drawn one stays in the entry, as a
        // value the books have to ignore.
        if (entry.item == kind.partnerItem)
            entry.partnerCode = stored.value(kind.partnerCode);
        entry.partnerName = stored.value(kind.partnerName);
        entry.contact = stored.value(moneyDocument::contact);
        entry.balance = stored.value(kind.balance);
        // As with returns, the stored amounts come back only when none of the new ones was
        // spoiled, so that an expected refusal keeps its cause.
        if (op.expect == Expect::Done && chance(30))
            entry.amount = stored.value(kind.amount), entry.discount = stored.value(kind.discount);
    }
    // The customer is tied only when the receipt posts to another account than the stored one, or
    // names another than the stored 客户名称.
    if (op.refusal == QStringLiteral("请选择客户") && sameAccount(kind, stored, entry)
        && entry.partnerName == stored.value(kind.partnerName))
        op.expect = Expect::Done, op.refusal.clear();
    return entry;
}

Operation Operations::addDocument(const ledger::MoneyDocumentKind& kind)
{
    Operation op;
    // Tied kinds take the receipt form and the others the payment form. The choice rests on
    // kind.tied, while the receipt's own columns further down rest on the table.
    const ledger::MoneyDocumentEntry entry = kind.tied ? receiptEntry(kind, op, true) : paymentEntry(kind, op);
    op.text = nameOf(kind) + " add " + entry.item + " " + entry.partnerCode + " (" + entry.partnerName + ") "
              + entry.amount + " discount " + entry.discount;
    Fields fields = documentFields(kind, entry);
    // The books add the ending of the kind to the note of a new document. A receipt added this way
    // belongs to no settlement, so its 结算编码 is expected to be empty.
    fields.insert(moneyDocument::note, entry.note + kind.noteEnd);
    if (isReceipt(kind))
        fields.insert(receipts::settlementCode, QString());
    postAdding(op, kind, entry, fields);
    return op;
}

// A tied document is looked for before its entry is checked; a modify of one keeps its 备注, its
// 结算编码 and, on the same account, its partner code.
Operation Operations::modifyDocument(const ledger::MoneyDocumentKind& kind)
{
    Fields stored;
    const qint64 id = aStoredDocument(kind.table, storedFields(kind), stored);
    if (!id)
        return addDocument(kind);
    Operation op;
    const ledger::MoneyDocumentEntry entry =
        kind.tied ? modifiedReceiptEntry(kind, stored, op) : modifiedPaymentEntry(kind, stored, op);
    // For a tied kind Missing replaces a refusal expected of the entry, because the document is
    // looked for first. For the others a refusal stands even if the document is gone. The refusal
    // text is cleared with it, as it no longer applies.
    if (stored.isEmpty() && (kind.tied || op.expect == Expect::Done))
        op.expect = Expect::Missing, op.refusal.clear();
    const QString settlement = stored.value(receipts::settlementCode);
    op.text = nameOf(kind) + " modify " + QString::number(id) + (settlement.isEmpty() ? "" : " of a settlement")
              + " to "
              + entry.item + " " + entry.partnerCode + " (" + entry.partnerName + ") " + entry.amount + " discount "
              + entry.discount;
    op.run = [&kind, id, entry] { return ledger::modifyDocument(kind, id, entry); };
    // Marks the operation as rewriting a receipt that a settlement made, told by its stored 结算编码
    // not being empty.
    if (!settlement.isEmpty())
        op.modifiedSettlementReceipt = id;
    Fields fields = documentFields(kind, entry);
    // Overrides what documentFields said of the partner's code: on the same account the stored
    // code is kept, even where the entry carries another.
    if (kind.tied && sameAccount(kind, stored, entry))
        fields.insert(kind.partnerCode, stored.value(kind.partnerCode));
    // A kind that adds an ending to its notes keeps the stored note, so the ending is neither lost
    // nor added a second time. Without an ending the note of the entry is written.
    fields.insert(moneyDocument::note, kind.noteEnd.isEmpty() ? entry.note : stored.value(moneyDocument::note));
    if (isReceipt(kind))
        fields.insert(receipts::settlementCode, settlement);
    op.storedDiffers = recordHolds(kind.table, std::make_shared<qint64>(id), fields);
    return op;
}

Operation Operations::removeDocument(const ledger::MoneyDocumentKind& kind)
{
    const QList<qint64> ids = storedIds(kind.table);
    const qint64 id = anId(random, ids);
    Operation op = operation(nameOf(kind) + " remove " + QString::number(id),
                             [&kind, id] { return ledger::removeDocument(kind, id); });
    // Noted for any receipt drawn, before it is known whether the id is stored; the expected
    // outcome tells the two apart.
    if (isReceipt(kind))
        op.removedReceipt = id;
    if (!ids.contains(id))
        op.expect = Expect::Missing;
    return op;
}

// A line on the open ticket, for the ticket's customer as the counter keeps it.
Operation Operations::submitSaleLine()
{
    const QList<Goods> items = storedGoods();
    const Goods item = items.at(below(int(items.size())));
    const QList<OpenLine> ticket = openTicket();
    const QList<Customer> partners = storedCustomers();
    Customer customer = partners.at(below(int(partners.size())));
    // A ticket has one customer, so later lines take the customer of the first. The code is set
    // again after the search because the ticket's customer may not be stored, and the line must
    // still carry the ticket's code and not that of the customer drawn above.
    if (!ticket.isEmpty()) {
        for (const Customer& stored : partners)
            if (stored.code == ticket.first().customerCode)
                customer = stored;
        customer.code = ticket.first().customerCode;
    } else if (chance(5)) {
        customer = {unknownCustomer, "零售", "路人", "", false, false};
    }
    ledger::SaleLineEntry entry;
    entry.goodsCode = chance(4) ? unknownGoods : item.code;
    entry.customerCode = customer.code;
    entry.date = today();
    entry.name = item.name;
    entry.category = item.category;
    entry.model = item.model;
    entry.unit = item.unit;
    entry.price = chance(85) ? item.retailPrice : anAmount();
    // Asked for the code in the entry, which may be unknownGoods, and not for the item drawn. That
    // is what makes the line Missing further down.
    const std::optional<qint64> stock = stockOf(entry.goodsCode);
    const qint64 inStock = stock.value_or(0);
    // 15 times in 100 the line asks for one to three more than there is, otherwise for 0 up to the
    // stock, with 8 as the most. The clamp keeps the bound of the draw above zero when the stock
    // is negative.
    entry.quantity = chance(15) ? int(inStock + 1 + below(3)) : below(int(std::clamp<qint64>(inStock, 0, 8)) + 1);
    // With a stock of -5 the draw above gives -4 to -2, which becomes 0 here. Such a line is still
    // refused for short stock, since -5 is less than 0.
    if (entry.quantity < 0)
        entry.quantity = 0;
    entry.paymentMode = chance(70) ? sales::cashMode : sales::creditMode;
    entry.customerCategory = customer.category;
    entry.customerName = customer.name;
    entry.contact = customer.contact;
    entry.operatorText = operatorText;
    entry.now = today() + 0.5;
    Operation op;
    if (chance(5)) {
        entry.price = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = badAmountRefusal("单价", entry.price);
    }
    // The order is that of the answers expected from the books: a bad price first, then goods
    // without stock, then too little stock. With two reasons at once the earlier one gives the
    // answer.
    if (op.expect != Expect::Done)
        ;
    else if (!stock)
        op.expect = Expect::Missing;
    else if (*stock < entry.quantity) {
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("库存数量不足");
    }
    op.text = "sale line " + entry.goodsCode + " " + QString::number(entry.quantity) + " × " + entry.price + " for "
              + entry.customerCode + " " + entry.paymentMode;
    op.run = [entry] { return ledger::postSaleLine(entry); };
    const Fields fields = {{sales::goodsCode, entry.goodsCode},
                           {sales::customerCode, entry.customerCode},
                           {sales::quantity, QString::number(entry.quantity)},
                           {sales::amount, lineAmount(entry.price, entry.quantity)},
                           {sales::settled, sales::open},
                           {sales::settlementCode, sales::openSettlementCode}};
    // The id is looked up when the check is made, after the line was stored. The fields were fixed
    // before and are copied in.
    op.storedDiffers = [fields] { return recordHolds(sales::table, lastStored(sales::table), fields)(); };
    return op;
}

namespace {

struct Line {
    bool found = false;
    bool open = false;
    QString goodsCode;
    int quantity = 0;
    QString price;
};

Line lineOf(qint64 id)
{
    const Fields stored = storedRecord(sales::table, id,
                                       {sales::settled, sales::goodsCode, sales::quantity, sales::price});
    // The default Line has found and open false, which changeSaleLine and deleteSaleLine tell
    // apart from a settled line by testing found first.
    if (stored.isEmpty())
        return {};
    return {true, stored.value(sales::settled) == sales::open, stored.value(sales::goodsCode),
            stored.value(sales::quantity).toInt(), stored.value(sales::price)};
}

// A line the counter shows: mostly an open one, now and then a settled one or one that is gone.
qint64 aLineId(QRandomGenerator& random)
{
    // The remaining draws go over all sale lines, so they can still land on an open one.
    const QList<OpenLine> ticket = openTicket();
    if (!ticket.isEmpty() && random.bounded(100) < 80)
        return ticket.at(int(random.bounded(int(ticket.size())))).id;
    return anId(random, storedIds(sales::table));
}

} // namespace

Operation Operations::changeSaleLine()
{
    const qint64 id = aLineId(random);
    const Line line = lineOf(id);
    const std::optional<qint64> stock = stockOf(line.goodsCode);
    ledger::SaleLineChange change;
    change.goodsCode = line.goodsCode;
    change.price = chance(80) ? line.price : anAmount();
    change.priceField = goods::retailPrice;
    // A line gives back its own quantity before it takes the new one: with 3 in stock and 2 on the
    // line, 5 can be had and 6 are refused. Testing against the stock alone would expect refusals
    // of changes that fit.
    const qint64 available = stock.value_or(0) + line.quantity;
    // Now and then one more than can be had, otherwise at most 10. A negative total is treated as
    // in submitSaleLine, with the quantity raised to 0.
    change.quantity = chance(15) ? int(available + 1) : below(int(std::clamp<qint64>(available, 0, 10)) + 1);
    if (change.quantity < 0)
        change.quantity = 0;
    change.paymentMode = chance(50) ? sales::cashMode : sales::creditMode;
    change.operatorText = operatorText;
    Operation op = operation("sale line " + QString::number(id) + " to " + QString::number(change.quantity) + " × "
                                 + change.price,
                 [=] { return ledger::changeOpenSaleLine(id, change); });
    if (chance(5)) {
        change.price = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = badAmountRefusal("单价", change.price);
        // The first run holds a copy of the change with the good price, so it has to be built
        // again; setting the price alone would leave the posting as it was and the expected
        // refusal would not come.
        op.run = [=] { return ledger::changeOpenSaleLine(id, change); };
        op.text += " (" + change.price + ")";
    }
    // A bad price is answered before the line is looked for, then come a line that is gone, one
    // already settled, goods without stock and too little stock. A settled line is thus refused as
    // settled even when the quantity would not fit either.
    if (op.expect != Expect::Done)
        ;
    else if (!line.found) {
        op.expect = Expect::Missing;
    } else if (!line.open) {
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("此单已结算不能修改");
    } else if (!stock) {
        op.expect = Expect::Missing;
    } else if (available < change.quantity) {
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("库存数量不足");
    }
    op.storedDiffers = recordHolds(sales::table, std::make_shared<qint64>(id),
                                   {{sales::quantity, QString::number(change.quantity)},
                                    {sales::amount, lineAmount(change.price, change.quantity)}});
    return op;
}

Operation Operations::deleteSaleLine()
{
    const qint64 id = aLineId(random);
    const Line line = lineOf(id);
    Operation op = operation("sale line " + QString::number(id) + " deleted",
                             [id] { return ledger::deleteOpenSaleLine(id); });
    // A gone line has open false as well, so found has to be tested first or it would be expected
    // to be refused as settled.
    if (!line.found) {
        op.expect = Expect::Missing;
    } else if (!line.open) {
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("此单已结算不能删除");
    }
    return op;
}

// The open ticket settled for its customer, as the counter settles it; now and then for a
// customer who may not owe, or with amounts the counter would refuse.
Operation Operations::settle(bool credit)
{
    const QList<OpenLine> ticket = openTicket();
    // Settling nothing is worth trying now and then, to meet the refusal of a second settlement.
    // Mostly the turn goes to a sale line, so that there is something to settle later.
    if (ticket.isEmpty() && chance(80))
        return submitSaleLine();
    const QList<Customer> partners = storedCustomers();
    Customer customer = partners.at(below(int(partners.size())));
    if (!ticket.isEmpty()) {
        // Stands in if no stored customer has the ticket's code. With stored at false a cash
        // settlement still goes on, while credit is expected to be refused with 请选择客户.
        customer = {ticket.first().customerCode, "零售", "路人", "", false, false};
        for (const Customer& stored : partners)
            if (stored.code == ticket.first().customerCode)
                customer = stored;
    }
    QStringList amounts;
    for (const OpenLine& line : ticket)
        amounts << line.amount;
    // The sum comes from the ledger's own ticketTotal, so the amount due here is rounded and
    // written in the same way.
    const QString dueText = ledger::ticketTotal(amounts);
    const Decimal due = Decimal::of(dueText);
    // A double is enough here, as it only bounds the random amounts; the comparisons below use the
    // Decimal.
    const double cents = toAmount(dueText) * 100;

    ledger::Settlement settlement;
    settlement.payment = credit ? ledger::Settlement::Payment::Credit : ledger::Settlement::Payment::Cash;
    settlement.customerCode = customer.code;
    settlement.customerCategory = customer.category;
    settlement.customerName = customer.name;
    settlement.contact = customer.contact;
    settlement.date = today();
    settlement.operatorText = operatorText;
    settlement.now = today() + 0.5;
    if (credit) {
        // On credit the customer pays from nothing up to the whole sum. The two rare cases after
        // it pay one too much, or give a discount, which credit does not allow.
        settlement.received = chance(20) ? QString() : amountText(Decimal(below(int(cents) + 1), 2));
        if (chance(5))
            settlement.received = amountText(due + Decimal(1));
        if (chance(5))
            settlement.discount = "1";
    } else {
        // The discount is at most a tenth of the sum: 200 due allows up to 20. The money received
        // is then the rest plus up to 29.99 to be given back, or now and then one less than the
        // rest, but not below zero.
        settlement.discount = chance(60) ? QString() : amountText(Decimal(below(int(cents / 10) + 1), 2));
        const Decimal rest = due - Decimal::of(settlement.discount);
        settlement.received = chance(10) ? amountText(std::max(Decimal(), rest - Decimal(1)))
                                         : amountText(rest + Decimal(below(3000), 2));
        // Set after the received amount was worked out, on purpose of order: received plus
        // discount then covers the sum, so the shortage test passes and the refusal of too large a
        // discount is the one to expect.
        if (chance(3))
            settlement.discount = amountText(due + Decimal(1));
    }
    Operation op;
    if (chance(5)) {
        const bool badReceived = chance(50);
        (badReceived ? settlement.received : settlement.discount) = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = badReceived ? badAmountRefusal("实收款", settlement.received)
                                 : badAmountRefusal("折扣", settlement.discount);
    }
    // Read only now, after the amounts may have been spoiled, so that the rules below judge what
    // the entry really carries. They are not applied to a spoiled one, which is refused for its
    // text.
    const Decimal received = Decimal::of(settlement.received);
    const Decimal discount = Decimal::of(settlement.discount);
    if (op.expect == Expect::Done) {
        const auto refuse = [&op](const QString& text) {
            op.expect = Expect::Refused;
            op.refusal = text;
        };
        // The first rule that applies gives the text, so the order has to match that of the books.
        // A cash settlement of an empty ticket with 0 received is not short of anything and falls
        // to 不能重复结算; a credit one that pays too much and has a discount is refused for the
        // payment.
        if (!credit && received + discount - due < -tolerance)
            refuse("实收款金额不足");
        else if (ticket.isEmpty())
            refuse("不能重复结算");
        else if (!credit && discount - due > tolerance)
            refuse("折扣不能大于应收款");
        else if (credit && !customer.stored)
            refuse("请选择客户");
        else if (credit && customer.noCredit)
            refuse(customer.category + "：" + customer.name + "不能欠账");
        else if (credit && received - due > tolerance)
            refuse("实付款大于应付款不能选择欠账");
        else if (credit && !settlement.discount.isEmpty())
            refuse("折扣不能欠账");
    }
    op.text = QString(credit ? "credit" : "cash") + " settlement of " + QString::number(ticket.size()) + " lines due "
              + amountText(due) + " for " + customer.code + " received " + settlement.received + " discount "
              + settlement.discount;
    op.run = [settlement] { return ledger::settleOpenTicket(settlement); };
    return op;
}

Operation Operations::next()
{
    struct Kind {
        int weight;
        std::function<Operation(Operations&)> make;
    };
    // The list is static and shared between instances, which works because the makers capture
    // nothing and are handed the Operations to draw from. Overloads such as addDocument are chosen
    // by the type of the kind passed.
    static const QList<Kind> kinds = {
        {2, [](Operations& o) { return o.addGoods(); }},
        {4, [](Operations& o) { return o.changeOpeningQuantity(); }},
        {4, [](Operations& o) { return o.injectCapital(); }},
        {3, [](Operations& o) { return o.withdrawCapital(); }},
        {9, [](Operations& o) { return o.addDocument(ledger::purchase()); }},
        {5, [](Operations& o) { return o.modifyDocument(ledger::purchase()); }},
        {4, [](Operations& o) { return o.removeDocument(ledger::purchase()); }},
        {5, [](Operations& o) { return o.addDocument(ledger::supplierReturn()); }},
        {3, [](Operations& o) { return o.modifyDocument(ledger::supplierReturn()); }},
        {3, [](Operations& o) { return o.removeDocument(ledger::supplierReturn()); }},
        {6, [](Operations& o) { return o.addDocument(ledger::supplierPayment()); }},
        {4, [](Operations& o) { return o.modifyDocument(ledger::supplierPayment()); }},
        {3, [](Operations& o) { return o.removeDocument(ledger::supplierPayment()); }},
        {14, [](Operations& o) { return o.submitSaleLine(); }},
        {5, [](Operations& o) { return o.changeSaleLine(); }},
        {4, [](Operations& o) { return o.deleteSaleLine(); }},
        {6, [](Operations& o) { return o.settle(false); }},
        {5, [](Operations& o) { return o.settle(true); }},
        {4, [](Operations& o) { return o.addDocument(ledger::customerReturn()); }},
        {3, [](Operations& o) { return o.modifyDocument(ledger::customerReturn()); }},
        {2, [](Operations& o) { return o.removeDocument(ledger::customerReturn()); }},
        {6, [](Operations& o) { return o.addDocument(ledger::customerReceipt()); }},
        {5, [](Operations& o) { return o.modifyDocument(ledger::customerReceipt()); }},
        {3, [](Operations& o) { return o.removeDocument(ledger::customerReceipt()); }},
    };
    static const int total = [] {
        int sum = 0;
        for (const Kind& kind : kinds)
            sum += kind.weight;
        return sum;
    }();
    int pick = below(total);
    // Each maker owns a stretch as long as its weight. A pick of 7 is past the first stretch of 2,
    // leaving 5, and past the next of 4, leaving 1, which falls to injectCapital.
    for (const Kind& kind : kinds) {
        if (pick < kind.weight)
            return kind.make(*this);
        pick -= kind.weight;
    }
    // The pick is below the sum of the weights, so the loop returns before this; the line gives
    // the function a value on every path.
    return kinds.first().make(*this);
}

} // namespace randomized
