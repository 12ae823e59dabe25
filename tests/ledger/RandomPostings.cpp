#include "RandomPostings.h"

#include "ledger/Capital.h"
#include "ledger/CustomerReceipts.h"
#include "ledger/CustomerReturns.h"
#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/SalesPostings.h"
#include "ledger/SupplierGoods.h"
#include "ledger/SupplierPayments.h"
#include "store/Amount.h"
#include "store/Codes.h"
#include "store/Dates.h"
#include "store/StoreTable.h"

#include <QSet>
#include <memory>

namespace randomized {
namespace {

using Fields = QMap<QString, QString>;

const Decimal tolerance(1, 7);

const QString goodsTable = QStringLiteral("商品资料表");
const QString stockTable = QStringLiteral("仓库资料表");
const QString supplierTable = QStringLiteral("供货商资料表");
const QString customerTable = QStringLiteral("客户资料表");
const QString receiptsTable = QStringLiteral("进货入库表");
const QString returnsTable = QStringLiteral("退货表");
const QString paymentsTable = QStringLiteral("增加付款表");
const QString salesTable = QStringLiteral("销售表");
const QString injectionsTable = QStringLiteral("现金账户表");
const QString customerReturnsTable = QStringLiteral("客户退货表");
const QString customerReceiptsTable = QStringLiteral("增加收款表");
const QString operatorText = QStringLiteral("用户名：  老王");
const QDate firstDay(2025, 12, 19);

// Codes that no master record holds, nor will: documents of them post to nothing.
const QString unknownGoods = QStringLiteral("SPMC999");
const QString unknownSupplier = QStringLiteral("GHS999");
const QString unknownCustomer = QStringLiteral("KH999");

QList<QVariantList> rowsOf(const QString& table, const QStringList& fields, const Condition* where = nullptr)
{
    StoreTable records;
    records.openStoreTable(table);
    return records.readRows(fields, where);
}

QString keyOf(const QString& table) { return table == injectionsTable ? QStringLiteral("编号") : QStringLiteral("id"); }

// The stored record of this id, its fields as texts; empty when it is gone.
Fields storedRecord(const QString& table, qint64 id, const QStringList& fields)
{
    const Condition where = equalsCondition(keyOf(table), QString::number(id));
    const QList<QVariantList> rows = rowsOf(table, fields, &where);
    Fields stored;
    for (int i = 0; !rows.isEmpty() && i < fields.size(); ++i)
        stored.insert(fields.at(i), rows.first().at(i).toString());
    return stored;
}

// What a record of this id holds beside the fields it should.
std::function<QStringList()> recordHolds(const QString& table, std::shared_ptr<qint64> id, const Fields& expected)
{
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

// An adding posting: it stores its document with the fields given, whatever id it takes.
void postAdding(Operation& op, const QString& table, const Fields& fields,
                const std::function<ledger::Result(ledger::StoredDocument*)>& post)
{
    auto stored = std::make_shared<ledger::StoredDocument>();
    op.run = [=] { return post(stored.get()); };
    op.storedDiffers = [=] { return recordHolds(table, std::make_shared<qint64>(stored->id), fields)(); };
}

QList<qint64> storedIds(const QString& table, const Condition* where = nullptr)
{
    QList<qint64> ids;
    for (const QVariantList& row : rowsOf(table, {keyOf(table)}, where))
        ids << row.at(0).toLongLong();
    return ids;
}

QStringList storedCodes(const QString& table)
{
    QStringList codes;
    for (const QVariantList& row : rowsOf(table, {table == goodsTable ? QStringLiteral("商品编码") : QStringLiteral("编码")}))
        codes << row.at(0).toString();
    return codes;
}

struct Goods {
    QString code, name, model, unit, category, purchasePrice, retailPrice;
    int initialQuantity = 0;
};

QList<Goods> storedGoods()
{
    QList<Goods> goods;
    for (const QVariantList& row : rowsOf(goodsTable, {"商品编码", "商品名称", "规格型号", "单位", "类别", "进货单价",
                                                       "零售单价", "初始数量"}))
        goods.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                      row.at(4).toString(), row.at(5).toString(), row.at(6).toString(), int(row.at(7).toLongLong())});
    return goods;
}

// 库存数量 of a goods item's stock row; none without one.
std::optional<qint64> stockOf(const QString& goodsCode)
{
    const Condition where = equalsCondition(QStringLiteral("商品编码"), goodsCode);
    const QList<QVariantList> rows = rowsOf(stockTable, {"库存数量"}, &where);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().at(0).toLongLong();
}

std::optional<Decimal> payableOf(const QString& supplierCode)
{
    const Condition where = equalsCondition(QStringLiteral("编码"), supplierCode);
    const QList<QVariantList> rows = rowsOf(supplierTable, {"应付款"}, &where);
    if (rows.isEmpty())
        return std::nullopt;
    return Decimal::of(rows.first().at(0).toString());
}

struct Customer {
    QString code, category, name, contact;
    bool noCredit = false;
    bool stored = true;
};

QList<Customer> storedCustomers()
{
    QList<Customer> customers;
    for (const QVariantList& row : rowsOf(customerTable, {"编码", "类别", "客户名称", "联系人", "可否欠账"}))
        customers.append({row.at(0).toString(), row.at(1).toString(), row.at(2).toString(), row.at(3).toString(),
                          row.at(4).toLongLong() != 0});
    return customers;
}

struct OpenLine {
    qint64 id;
    QString customerCode;
    QString amount;
};

QList<OpenLine> openTicket()
{
    const Condition open = equalsCondition(QStringLiteral("结算"), QStringLiteral("未结算"));
    QList<OpenLine> lines;
    for (const QVariantList& row : rowsOf(salesTable, {"id", "客户编码", "应收款"}, &open))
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

QString lineAmount(const QString& price, int quantity) { return amountText(Decimal::of(price) * quantity); }

// A goods item added as the goods window adds one: the record, then its stock row.
ledger::Result addGoodsItem(const Goods& item)
{
    return ledger::post([&] {
        StoreTable goods;
        ledger::openForPosting(goods, goodsTable);
        goods.moveLast();
        goods.addNew();
        goods.writeText(QStringLiteral("商品编码"), item.code);
        goods.writeDateTime(QStringLiteral("日期"), dayNumber(firstDay));
        goods.writeText(QStringLiteral("商品名称"), item.name);
        goods.writeText(QStringLiteral("规格型号"), item.model);
        goods.writeText(QStringLiteral("单位"), item.unit);
        goods.writeText(QStringLiteral("进货单价"), item.purchasePrice);
        goods.writeText(QStringLiteral("零售单价"), item.retailPrice);
        goods.writeText(QStringLiteral("批发单价"), item.retailPrice);
        goods.writeText(QStringLiteral("类别"), item.category);
        goods.writeInteger(QStringLiteral("最低库存"), 1);
        goods.writeText(QStringLiteral("操作员"), operatorText);
        goods.update();
        ledger::openGoodsStock(goods.storedId(),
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
        for (auto it = fields.begin(); it != fields.end(); ++it)
            partners.writeText(it.key(), it.value());
        partners.update();
        ledger::openPartnerBalance(account, partners.storedId());
    });
}

Goods goodsNumbered(int number, int initialQuantity, const QString& price)
{
    const QString code = recordCodeText(QStringLiteral("SPMC"), number);
    return {code, QStringLiteral("商品") + QString::number(number), QStringLiteral("型号") + QString::number(number),
            QStringLiteral("个"), number % 2 ? QStringLiteral("工具") : QStringLiteral("文具"), price,
            amountText(Decimal::of(price) * Decimal(15, 1)), initialQuantity};
}

// What the shop is set up with must be stored.
void mustBeDone(const ledger::Result& result)
{
    if (!result.done())
        qFatal("the shop could not be set up: %s", qPrintable(result.text));
}

DocumentCode codeOn(const QString& prefix, double day)
{
    return {prefix, dateOfValue(day), 1};
}

} // namespace

double today() { return dayNumber(firstDay); }

void addShop()
{
    const QList<QPair<int, QString>> goods = {{20, "12.5"}, {5, "3"}, {0, "99.99"}, {100, "0.1"}};
    for (int i = 0; i < goods.size(); ++i)
        mustBeDone(addGoodsItem(goodsNumbered(i + 1, goods.at(i).first, goods.at(i).second)));
    for (const QString& name : {QStringLiteral("湖光"), QStringLiteral("山色"), QStringLiteral("远方")})
        mustBeDone(addPartner(ledger::supplierAccount(),
                              {{"编码", recordCodeText("GHS", storedCodes(supplierTable).size() + 1)},
                               {"供货商名称", name}, {"联系人", "张三"}, {"初始应付款", "100"}}));
    const QList<QStringList> customers = {
        {"零售", "张三", "0"}, {"批发", "李四", "0"}, {"零售", "王五", "1"}, {"批发", "赵六", "0"}};
    for (const QStringList& customer : customers)
        mustBeDone(addPartner(ledger::customerAccount(),
                              {{"编码", recordCodeText("KH", storedCodes(customerTable).size() + 1)},
                               {"类别", customer.at(0)}, {"客户名称", customer.at(1)}, {"联系人", "老" + customer.at(1)},
                               {"初始应收款", "50"}, {"可否欠账", customer.at(2)}}));
    mustBeDone(ledger::injectCapital({today(), "李四", "220101199202022222", "人民币", "5000", "开业资金"}));
}

// Amounts as the forms take them: mostly cents, now and then a fraction that has no exact binary
// form, zero or an empty box.
QString Operations::anAmount()
{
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
    static const QStringList bad = {"-1", "-0.01", "abc", "1e308", "NaN", "0x10", "12元", QString(400, '9')};
    return bad.at(below(int(bad.size())));
}

double Operations::aDay() { return today() - below(8); }

// Mostly one of the last days, now and then one of two days whose codes read alike (25111).
QDate Operations::aCodeDay()
{
    if (chance(90))
        return dateOfValue(aDay());
    return chance(50) ? QDate(2025, 1, 11) : QDate(2025, 11, 1);
}

namespace {

// A stored id of a table, or now and then one that is gone or never was, as a window that shows
// a record deleted behind it would give.
qint64 anId(QRandomGenerator& random, const QList<qint64>& stored)
{
    if (!stored.isEmpty() && random.bounded(100) < 85)
        return stored.at(int(random.bounded(int(stored.size()))));
    const QSet<qint64> kept(stored.begin(), stored.end());
    qint64 id = 1 + random.bounded(stored.isEmpty() ? 3 : int(stored.last()) + 3);
    while (kept.contains(id))
        ++id;
    return id;
}

} // namespace

namespace {

// The last record of a table: what an add has just stored.
std::shared_ptr<qint64> lastStored(const QString& table)
{
    const QList<qint64> ids = storedIds(table);
    return std::make_shared<qint64>(ids.isEmpty() ? 0 : ids.last());
}

} // namespace

Operation Operations::addGoods()
{
    const QList<Goods> goods = storedGoods();
    if (goods.size() >= 8)
        return changeOpeningQuantity();
    const Goods item = goodsNumbered(int(goods.size()) + 1, below(30), amountText(Decimal(1 + below(20000), 2)));
    Operation op = operation("goods add " + item.code + " opening " + QString::number(item.initialQuantity),
                 [item] { return addGoodsItem(item); });
    op.storedDiffers = [item] {
        return recordHolds(goodsTable, lastStored(goodsTable),
                           {{"商品编码", item.code}, {"初始数量", QString::number(item.initialQuantity)}})();
    };
    return op;
}

Operation Operations::changeOpeningQuantity()
{
    const QList<Goods> goods = storedGoods();
    const int pick = below(int(goods.size()));
    const Goods item = goods.at(pick);
    const qint64 goodsId = storedIds(goodsTable).at(pick);
    const int opening = below(40) - 5;
    Operation op = operation("goods " + item.code + " opening " + QString::number(item.initialQuantity) + " to "
                     + QString::number(opening),
                 [=] {
                     return ledger::post([&] {
                         ledger::changeGoodsStock(goodsId, {item.category, item.name, item.model, item.unit, opening, 1});
                     });
                 });
    op.storedDiffers = recordHolds(goodsTable, std::make_shared<qint64>(goodsId), {{"初始数量", QString::number(opening)}});
    return op;
}

Operation Operations::injectCapital()
{
    const bool bad = chance(10);
    QString amount = bad ? aBadAmount() : anAmount();
    if (!bad && chance(10) && toAmount(amount) > 0)
        amount = "-" + amount;  // capital may also be drawn as a negative injection
    const ledger::CapitalInjection entry{aDay(), "李四", "220101199202022222", "人民币", amount, "注入"};
    Operation op = operation("capital in (" + amount + ")", [entry] { return ledger::injectCapital(entry); });
    if (!amountTextFault(amount, true).isEmpty()) {
        op.expect = Expect::Refused;
        op.refusal = "金额" + amountTextFault(amount, true);
    }
    op.storedDiffers = [amount] { return recordHolds(injectionsTable, lastStored(injectionsTable), {{"注入金额", amount}})(); };
    return op;
}

Operation Operations::withdrawCapital()
{
    const QList<qint64> ids = storedIds(injectionsTable);
    const qint64 number = anId(random, ids);
    Operation op = operation("capital out " + QString::number(number), [number] { return ledger::withdrawCapital(number); });
    if (!ids.contains(number))
        op.expect = Expect::Missing;
    return op;
}

namespace {

const QString& documentTable(bool receipt) { return receipt ? receiptsTable : returnsTable; }
QString priceField(bool receipt) { return receipt ? QStringLiteral("进货单价") : QStringLiteral("退货单价"); }
QString priceName(bool receipt) { return receipt ? QStringLiteral("进货单价") : QStringLiteral("单价"); }
QString amountField(bool receipt) { return receipt ? QStringLiteral("应付款") : QStringLiteral("应退款"); }
QString documentName(bool receipt) { return receipt ? QStringLiteral("purchase") : QStringLiteral("supplier return"); }

Fields documentFields(bool receipt, const ledger::GoodsDocumentEntry& entry)
{
    return {{"商品编码", entry.goodsCode}, {"供货商编码", entry.partnerCode}, {priceField(receipt), entry.price},
            {"数量", QString::number(entry.quantity)}, {amountField(receipt), entry.amount}};
}

} // namespace

// A receipt or return as the form gives it: goods and supplier picked (now and then ones that
// are no longer stored), the amount price × quantity; or, now and then, a price or a quantity
// that the form should have refused.
Operation Operations::addGoodsDocument(bool receipt)
{
    const QList<Goods> goods = storedGoods();
    const QStringList suppliers = storedCodes(supplierTable);
    ledger::GoodsDocumentEntry entry;
    entry.code = codeOn(receipt ? "JH" : "TH", aDay());
    entry.date = dayNumber(entry.code.day);
    const Goods item = goods.at(below(int(goods.size())));
    entry.goodsCode = chance(5) ? unknownGoods : item.code;
    entry.partnerCode = chance(5) ? unknownSupplier : suppliers.at(below(int(suppliers.size())));
    entry.goodsName = item.name;
    entry.model = item.model;
    entry.unit = item.unit;
    entry.category = item.category;
    entry.price = chance(70) ? item.purchasePrice : anAmount();
    entry.quantity = below(25);
    entry.partnerName = "供货商";
    entry.note = "备注";
    entry.operatorText = operatorText;
    Operation op;
    if (chance(8)) {
        entry.price = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = badAmountRefusal(priceName(receipt), entry.price);
    } else if (chance(4)) {
        entry.quantity = -1 - below(5);
        op.expect = Expect::Refused;
        op.refusal = receipt ? QStringLiteral("进货数量必须是数字") : QStringLiteral("退货数量必须是数字");
    }
    entry.amount = lineAmount(entry.price, entry.quantity);
    op.text = documentName(receipt) + " add " + entry.goodsCode + " " + entry.partnerCode + " "
              + QString::number(entry.quantity) + " × " + entry.price;
    postAdding(op, documentTable(receipt), documentFields(receipt, entry), [=](ledger::StoredDocument* stored) {
        return receipt ? ledger::addPurchase(entry, stored) : ledger::addSupplierReturn(entry, stored);
    });
    return op;
}

Operation Operations::modifyGoodsDocument(bool receipt)
{
    const QString& table = documentTable(receipt);
    const QList<qint64> ids = storedIds(table);
    if (ids.isEmpty())
        return addGoodsDocument(receipt);
    const qint64 id = anId(random, ids);
    const Fields stored = storedRecord(table, id, {"商品编码", "供货商编码", "数量", amountField(receipt), priceField(receipt)});
    ledger::GoodsDocumentEntry entry;
    const QList<Goods> goods = storedGoods();
    // The window keeps goods and supplier of the shown document; the books take whatever they get.
    entry.goodsCode = stored.isEmpty() || chance(15) ? goods.at(below(int(goods.size()))).code : stored.value("商品编码");
    entry.partnerCode = stored.isEmpty() || chance(15) ? storedCodes(supplierTable).at(below(3)) : stored.value("供货商编码");
    entry.date = aDay();
    entry.price = stored.isEmpty() || chance(20) ? anAmount() : stored.value(priceField(receipt));
    entry.quantity = below(25);
    entry.operatorText = operatorText;
    Operation op;
    if (chance(6)) {
        entry.price = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = badAmountRefusal(priceName(receipt), entry.price);
    }
    entry.amount = lineAmount(entry.price, entry.quantity);
    op.text = documentName(receipt) + " modify " + QString::number(id) + " to " + entry.goodsCode + " "
              + entry.partnerCode + " " + QString::number(entry.quantity) + " × " + entry.price;
    op.run = [=] { return receipt ? ledger::modifyPurchase(id, entry) : ledger::modifySupplierReturn(id, entry); };
    // A receipt needs its stored supplier; a gone document is missing whatever the entry holds.
    if (op.expect == Expect::Done && (stored.isEmpty() || (receipt && !payableOf(stored.value("供货商编码")))))
        op.expect = Expect::Missing;
    op.storedDiffers = recordHolds(table, std::make_shared<qint64>(id), documentFields(receipt, entry));
    return op;
}

Operation Operations::removeGoodsDocument(bool receipt)
{
    const QString& table = documentTable(receipt);
    const QList<qint64> ids = storedIds(table);
    const qint64 id = anId(random, ids);
    const Fields stored = storedRecord(table, id, {"供货商编码", amountField(receipt)});
    Operation op = operation(documentName(receipt) + " remove " + QString::number(id),
                 [=] { return receipt ? ledger::removePurchase(id) : ledger::removeSupplierReturn(id); });
    if (stored.isEmpty()) {
        op.expect = Expect::Missing;
    } else if (receipt) {
        const std::optional<Decimal> payable = payableOf(stored.value("供货商编码"));
        if (!payable)
            op.expect = Expect::Missing;
        else if (*payable - Decimal::of(stored.value(amountField(receipt))) < -tolerance) {
            op.expect = Expect::Refused;
            op.refusal = QStringLiteral("此数据不能删除");
        }
    }
    return op;
}

namespace {

Fields paymentFields(const ledger::MoneyDocumentEntry& entry)
{
    const bool toSupplier = entry.item == ledger::supplierPaymentItem;
    return {{"付款项目", entry.item}, {"供货商编码", toSupplier ? entry.partnerCode : QString()},
            {"实付款", entry.amount}, {"回扣", entry.discount}};
}

} // namespace

Operation Operations::addPayment()
{
    ledger::MoneyDocumentEntry entry;
    const QDate day = dateOfValue(aDay());
    entry.code = {"FK", day, 1};
    entry.date = dayNumber(day);
    entry.item = chance(75) ? ledger::supplierPaymentItem : QStringLiteral("其他付款");
    entry.partnerCode = chance(5) ? unknownSupplier : storedCodes(supplierTable).at(below(3));
    entry.partnerName = "湖光";
    entry.amount = anAmount();
    entry.discount = chance(50) ? QString() : anAmount();
    entry.operatorText = operatorText;
    Operation op;
    if (chance(8)) {
        const bool paid = chance(50);
        (paid ? entry.amount : entry.discount) = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = paid ? badAmountRefusal("实付款", entry.amount) : badAmountRefusal("折扣", entry.discount);
    }
    op.text = "payment add " + entry.item + " " + entry.partnerCode + " " + entry.amount + " rebate " + entry.discount;
    postAdding(op, paymentsTable, paymentFields(entry),
               [=](ledger::StoredDocument* stored) { return ledger::addPayment(entry, stored); });
    return op;
}

Operation Operations::modifyPayment()
{
    const QList<qint64> ids = storedIds(paymentsTable);
    if (ids.isEmpty())
        return addPayment();
    const qint64 id = anId(random, ids);
    const Fields stored = storedRecord(paymentsTable, id, {"付款项目", "供货商编码", "实付款", "回扣"});
    ledger::MoneyDocumentEntry entry;
    entry.date = aDay();
    entry.item = stored.isEmpty() || chance(20) ? (chance(70) ? ledger::supplierPaymentItem : QStringLiteral("其他付款"))
                                                : stored.value("付款项目");
    entry.partnerCode = stored.value("供货商编码").isEmpty() || chance(20) ? storedCodes(supplierTable).at(below(3))
                                                                          : stored.value("供货商编码");
    entry.amount = chance(30) ? stored.value("实付款") : anAmount();
    entry.discount = chance(30) ? stored.value("回扣") : anAmount();
    entry.operatorText = operatorText;
    Operation op = operation("payment modify " + QString::number(id) + " to " + entry.item + " " + entry.partnerCode + " "
                     + entry.amount + " rebate " + entry.discount,
                 [=] { return ledger::modifyPayment(id, entry); });
    if (stored.isEmpty())
        op.expect = Expect::Missing;
    op.storedDiffers = recordHolds(paymentsTable, std::make_shared<qint64>(id), paymentFields(entry));
    return op;
}

Operation Operations::removePayment()
{
    const QList<qint64> ids = storedIds(paymentsTable);
    const qint64 id = anId(random, ids);
    Operation op = operation("payment remove " + QString::number(id), [id] { return ledger::removePayment(id); });
    if (!ids.contains(id))
        op.expect = Expect::Missing;
    return op;
}

// A line on the open ticket, for the ticket's customer as the counter keeps it.
Operation Operations::submitSaleLine()
{
    const QList<Goods> goods = storedGoods();
    const Goods item = goods.at(below(int(goods.size())));
    const QList<OpenLine> ticket = openTicket();
    const QList<Customer> customers = storedCustomers();
    Customer customer = customers.at(below(int(customers.size())));
    if (!ticket.isEmpty()) {
        for (const Customer& stored : customers)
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
    const std::optional<qint64> stock = stockOf(entry.goodsCode);
    const qint64 inStock = stock.value_or(0);
    entry.quantity = chance(15) ? int(inStock + 1 + below(3)) : below(int(std::clamp<qint64>(inStock, 0, 8)) + 1);
    if (entry.quantity < 0)
        entry.quantity = 0;
    entry.paymentMode = chance(70) ? QStringLiteral("现金收款") : QStringLiteral("欠账");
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
    const Fields fields = {{"商品编码", entry.goodsCode}, {"客户编码", entry.customerCode},
                           {"数量", QString::number(entry.quantity)}, {"应收款", lineAmount(entry.price, entry.quantity)},
                           {"结算", "未结算"}, {"结算编码", "JS"}};
    op.storedDiffers = [fields] { return recordHolds(salesTable, lastStored(salesTable), fields)(); };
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
    const Fields stored = storedRecord(salesTable, id, {"结算", "商品编码", "数量", "销售单价"});
    if (stored.isEmpty())
        return {};
    return {true, stored.value("结算") == QStringLiteral("未结算"), stored.value("商品编码"),
            stored.value("数量").toInt(), stored.value("销售单价")};
}

// A line the counter shows: mostly an open one, now and then a settled one or one that is gone.
qint64 aLineId(QRandomGenerator& random)
{
    const QList<OpenLine> ticket = openTicket();
    if (!ticket.isEmpty() && random.bounded(100) < 80)
        return ticket.at(int(random.bounded(int(ticket.size())))).id;
    return anId(random, storedIds(salesTable));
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
    change.priceField = QStringLiteral("零售单价");
    const qint64 available = stock.value_or(0) + line.quantity;
    change.quantity = chance(15) ? int(available + 1) : below(int(std::clamp<qint64>(available, 0, 10)) + 1);
    if (change.quantity < 0)
        change.quantity = 0;
    change.paymentMode = chance(50) ? QStringLiteral("现金收款") : QStringLiteral("欠账");
    change.operatorText = operatorText;
    Operation op = operation("sale line " + QString::number(id) + " to " + QString::number(change.quantity) + " × " + change.price,
                 [=] { return ledger::changeOpenSaleLine(id, change); });
    if (chance(5)) {
        change.price = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = badAmountRefusal("单价", change.price);
        op.run = [=] { return ledger::changeOpenSaleLine(id, change); };
        op.text += " (" + change.price + ")";
    }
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
    op.storedDiffers = recordHolds(salesTable, std::make_shared<qint64>(id),
                                   {{"数量", QString::number(change.quantity)},
                                    {"应收款", lineAmount(change.price, change.quantity)}});
    return op;
}

Operation Operations::deleteSaleLine()
{
    const qint64 id = aLineId(random);
    const Line line = lineOf(id);
    Operation op = operation("sale line " + QString::number(id) + " deleted", [id] { return ledger::deleteOpenSaleLine(id); });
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
    if (ticket.isEmpty() && chance(80))
        return submitSaleLine();
    const QList<Customer> customers = storedCustomers();
    Customer customer = customers.at(below(int(customers.size())));
    if (!ticket.isEmpty()) {
        customer = {ticket.first().customerCode, "零售", "路人", "", false, false};
        for (const Customer& stored : customers)
            if (stored.code == ticket.first().customerCode)
                customer = stored;
    }
    QStringList amounts;
    for (const OpenLine& line : ticket)
        amounts << line.amount;
    const QString dueText = ledger::ticketTotal(amounts);
    const Decimal due = Decimal::of(dueText);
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
        settlement.received = chance(20) ? QString() : amountText(Decimal(below(int(cents) + 1), 2));
        if (chance(5))
            settlement.received = amountText(due + Decimal(1));
        if (chance(5))
            settlement.discount = "1";
    } else {
        settlement.discount = chance(60) ? QString() : amountText(Decimal(below(int(cents / 10) + 1), 2));
        const Decimal rest = due - Decimal::of(settlement.discount);
        settlement.received = chance(10) ? amountText(std::max(Decimal(), rest - Decimal(1)))
                                         : amountText(rest + Decimal(below(3000), 2));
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
    const Decimal received = Decimal::of(settlement.received);
    const Decimal discount = Decimal::of(settlement.discount);
    if (op.expect == Expect::Done) {
        const auto refuse = [&op](const QString& text) {
            op.expect = Expect::Refused;
            op.refusal = text;
        };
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

namespace {

QString identityOf(const Customer& customer) { return ledger::customerIdentityText(customer.category, customer.name); }

// 应收款 of a customer as the receipt form shows it; empty for one not stored.
QString receivableText(const QString& customerCode)
{
    const Condition where = equalsCondition(QStringLiteral("编码"), customerCode);
    const QList<QVariantList> rows = rowsOf(customerTable, {"应收款"}, &where);
    return rows.isEmpty() ? QString() : rows.first().at(0).toString();
}

Fields customerReturnFields(const ledger::GoodsDocumentEntry& entry)
{
    return {{"商品编码", entry.goodsCode}, {"客户编码", entry.partnerCode}, {"客户名称", entry.partnerName},
            {"退货单价", entry.price}, {"数量", QString::number(entry.quantity)}, {"应退款", entry.amount},
            {"备注", entry.note}};
}

} // namespace

// A customer's return as its form gives it: goods and customer picked (now and then goods with no
// stock row, which the return leaves alone), the refund price × quantity; or, now and then, a
// price or quantity the form refuses, or a quantity that may take the stock beyond its range.
ledger::GoodsDocumentEntry Operations::customerReturnEntry(Operation& op)
{
    const QList<Goods> goods = storedGoods();
    const QList<Customer> customers = storedCustomers();
    const Goods item = goods.at(below(int(goods.size())));
    const Customer customer = customers.at(below(int(customers.size())));
    ledger::GoodsDocumentEntry entry;
    entry.code = {"KHT", aCodeDay(), 1 + below(4)};
    entry.date = dayNumber(entry.code.day);
    entry.goodsCode = chance(5) ? unknownGoods : item.code;
    entry.partnerCode = customer.code;
    entry.partnerName = identityOf(customer);
    entry.goodsName = item.name;
    entry.model = item.model;
    entry.unit = item.unit;
    entry.category = item.category;
    entry.price = chance(70) ? item.retailPrice : anAmount();
    entry.quantity = chance(3) ? std::numeric_limits<int>::max() : below(12);
    entry.note = "退回";
    entry.operatorText = operatorText;
    if (chance(6)) {
        entry.price = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = badAmountRefusal("退货单价", entry.price);
    } else if (chance(4)) {
        entry.quantity = -1 - below(5);
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("退货数量必须是数字");
    }
    entry.amount = lineAmount(entry.price, entry.quantity);
    return entry;
}

namespace {

// Whether moving the stock of a goods item takes it out of the 32-bit range.
bool stockOverflows(const QString& goodsCode, qint64 change)
{
    const std::optional<qint64> stock = stockOf(goodsCode);
    return stock && (*stock + change > std::numeric_limits<int>::max() || *stock + change < std::numeric_limits<int>::min());
}

// A return of the whole 32-bit range that the stock would take: refused, as the books must;
// one that the stock would take is made small, so that no total grows beyond what a shop sees.
void expectStockRange(Operation& op, ledger::GoodsDocumentEntry& entry, qint64 change)
{
    if (op.expect != Expect::Done || entry.quantity != std::numeric_limits<int>::max())
        return;
    if (stockOverflows(entry.goodsCode, change)) {
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("库存数量超出范围");
    } else {
        entry.quantity = 1;
        entry.amount = lineAmount(entry.price, entry.quantity);
    }
}

} // namespace

Operation Operations::addCustomerReturn()
{
    Operation op;
    ledger::GoodsDocumentEntry entry = customerReturnEntry(op);
    expectStockRange(op, entry, entry.quantity);
    op.text = "customer return add " + entry.goodsCode + " " + entry.partnerCode + " " + QString::number(entry.quantity)
              + " × " + entry.price;
    postAdding(op, customerReturnsTable, customerReturnFields(entry),
               [=](ledger::StoredDocument* stored) { return ledger::addCustomerReturn(entry, stored); });
    return op;
}

// The window rewrites the return it shows, its goods kept or picked anew; stock may go below zero.
// An entry the form refuses is refused before the stored return is looked for.
Operation Operations::modifyCustomerReturn()
{
    const QList<qint64> ids = storedIds(customerReturnsTable);
    if (ids.isEmpty())
        return addCustomerReturn();
    const qint64 id = anId(random, ids);
    const Fields stored = storedRecord(customerReturnsTable, id, {"商品编码", "客户编码", "客户名称", "退货单价", "数量"});
    Operation op;
    ledger::GoodsDocumentEntry entry = customerReturnEntry(op);
    if (!stored.isEmpty() && chance(80)) {
        entry.goodsCode = stored.value("商品编码");
        entry.partnerCode = stored.value("客户编码");
        entry.partnerName = stored.value("客户名称");
        if (op.expect == Expect::Done && chance(30))
            entry.price = stored.value("退货单价");
        entry.amount = lineAmount(entry.price, entry.quantity);
    }
    if (stored.isEmpty() && op.expect == Expect::Done) {
        op.expect = Expect::Missing;
        if (entry.quantity == std::numeric_limits<int>::max())
            entry.quantity = 1, entry.amount = lineAmount(entry.price, 1);
    }
    const bool sameGoods = stored.value("商品编码") == entry.goodsCode;
    expectStockRange(op, entry, entry.quantity - (sameGoods ? stored.value("数量").toLongLong() : 0));
    op.text = "customer return modify " + QString::number(id) + " to " + entry.goodsCode + " " + entry.partnerCode + " "
              + QString::number(entry.quantity) + " × " + entry.price;
    op.run = [=] { return ledger::modifyCustomerReturn(id, entry); };
    op.storedDiffers = recordHolds(customerReturnsTable, std::make_shared<qint64>(id), customerReturnFields(entry));
    return op;
}

Operation Operations::removeCustomerReturn()
{
    const QList<qint64> ids = storedIds(customerReturnsTable);
    const qint64 id = anId(random, ids);
    Operation op = operation("customer return remove " + QString::number(id),
                             [id] { return ledger::removeCustomerReturn(id); });
    if (!ids.contains(id))
        op.expect = Expect::Missing;
    return op;
}

namespace {

Fields receiptFields(const ledger::MoneyDocumentEntry& entry)
{
    const bool toCustomer = entry.item == ledger::customerReceiptItem;
    const Decimal debt = Decimal::of(entry.balance) - Decimal::of(entry.amount) - Decimal::of(entry.discount);
    return {{"收款项目", entry.item}, {"客户编码", toCustomer ? entry.partnerCode : QString()},
            {"客户名称", entry.partnerName}, {"应收款", entry.balance}, {"实收款", entry.amount},
            {"折扣", entry.discount}, {"欠款金额", amountText(debt)}};
}

} // namespace

// A receipt as its form gives it: mostly a "客户收款" of a customer picked in the picker, whose
// identity text then stands in the name box; now and then one of another item, a customer typed
// by hand or not stored, or an amount the form refuses. 应收款 is what the form showed.
ledger::MoneyDocumentEntry Operations::receiptEntry(Operation& op, bool tied)
{
    const QList<Customer> customers = storedCustomers();
    const int pick = below(int(customers.size()));
    const Customer& customer = customers.at(pick);
    ledger::MoneyDocumentEntry entry;
    entry.code = {"SK", aCodeDay(), 1 + below(4)};
    entry.date = dayNumber(entry.code.day);
    entry.item = chance(75) ? ledger::customerReceiptItem : QStringLiteral("其他收款");
    entry.partnerCode = customer.code;
    entry.partnerName = identityOf(customer);
    entry.contact = customer.contact;
    entry.balance = receivableText(customer.code);
    entry.amount = anAmount();
    entry.discount = chance(60) ? QString() : amountText(Decimal(below(2000), 2));
    entry.note = "收回";
    entry.operatorText = operatorText;
    if (chance(8)) {
        const bool received = chance(50);
        (received ? entry.amount : entry.discount) = aBadAmount();
        op.expect = Expect::Refused;
        op.refusal = received ? badAmountRefusal("实收款", entry.amount) : badAmountRefusal("折扣", entry.discount);
    } else if (tied && entry.item == ledger::customerReceiptItem && chance(12)) {
        const int way = below(4);
        if (way == 0)
            entry.partnerName = customer.name;  // typed by hand
        else if (way == 1)
            entry.partnerCode = unknownCustomer;  // a code left from a customer no longer stored
        else if (way == 2)
            entry.partnerCode.clear();  // no customer picked
        else
            entry.partnerName = identityOf(customers.at((pick + 1) % customers.size()));
        op.expect = Expect::Refused;
        op.refusal = QStringLiteral("请选择客户");
    }
    return entry;
}

Operation Operations::addReceipt()
{
    Operation op;
    const ledger::MoneyDocumentEntry entry = receiptEntry(op, true);
    op.text = "receipt add " + entry.item + " " + entry.partnerCode + " (" + entry.partnerName + ") " + entry.amount
              + " discount " + entry.discount;
    Fields fields = receiptFields(entry);
    fields.insert("备注", entry.note + ledger::receiptNoteMarker);
    fields.insert("结算编码", QString());
    postAdding(op, customerReceiptsTable, fields,
               [=](ledger::StoredDocument* stored) { return ledger::addReceipt(entry, stored); });
    return op;
}

// The receipt of the selected row rewritten, settlement receipts included: mostly its item and
// customer kept (the customer is then tied already), now and then either changed, which ties the
// receipt anew.
Operation Operations::modifyReceipt()
{
    const QList<qint64> ids = storedIds(customerReceiptsTable);
    if (ids.isEmpty())
        return addReceipt();
    const qint64 id = anId(random, ids);
    const Fields stored =
        storedRecord(customerReceiptsTable, id, {"收款项目", "客户编码", "客户名称", "联系人", "应收款", "实收款", "折扣", "结算编码", "备注"});
    const bool kept = !stored.isEmpty() && chance(70);
    Operation op;
    ledger::MoneyDocumentEntry entry = receiptEntry(op, !kept);
    if (kept) {
        entry.item = stored.value("收款项目");
        if (entry.item == ledger::customerReceiptItem)
            entry.partnerCode = stored.value("客户编码");
        entry.partnerName = stored.value("客户名称");
        entry.contact = stored.value("联系人");
        entry.balance = stored.value("应收款");
        if (op.expect == Expect::Done && chance(30))
            entry.amount = stored.value("实收款"), entry.discount = stored.value("折扣");
    }
    // The customer is tied only when the receipt posts to another account than the stored one.
    const bool sameAccount = entry.item == stored.value("收款项目")
                             && (entry.item != ledger::customerReceiptItem || entry.partnerCode == stored.value("客户编码"));
    if (op.refusal == QStringLiteral("请选择客户") && sameAccount)
        op.expect = Expect::Done, op.refusal.clear();
    if (stored.isEmpty())
        op.expect = Expect::Missing, op.refusal.clear();
    op.text = "receipt modify " + QString::number(id) + (stored.value("结算编码").isEmpty() ? "" : " of a settlement")
              + " to " + entry.item + " " + entry.partnerCode + " (" + entry.partnerName + ") " + entry.amount
              + " discount " + entry.discount;
    op.run = [=] { return ledger::modifyReceipt(id, entry); };
    if (!stored.value("结算编码").isEmpty())
        op.modifiedSettlementReceipt = id;
    // A kept "客户收款" keeps the stored 客户编码, whatever the entry holds; every modify keeps 备注
    // and 结算编码.
    Fields fields = receiptFields(entry);
    if (kept && entry.item == ledger::customerReceiptItem)
        fields.insert("客户编码", stored.value("客户编码"));
    fields.insert("备注", stored.value("备注"));
    fields.insert("结算编码", stored.value("结算编码"));
    op.storedDiffers = recordHolds(customerReceiptsTable, std::make_shared<qint64>(id), fields);
    return op;
}

Operation Operations::removeReceipt()
{
    const QList<qint64> ids = storedIds(customerReceiptsTable);
    const qint64 id = anId(random, ids);
    Operation op = operation("receipt remove " + QString::number(id), [id] { return ledger::removeReceipt(id); });
    op.removedReceipt = id;
    if (!ids.contains(id))
        op.expect = Expect::Missing;
    return op;
}

Operation Operations::next()
{
    struct Kind {
        int weight;
        std::function<Operation(Operations&)> make;
    };
    static const QList<Kind> kinds = {
        {2, [](Operations& o) { return o.addGoods(); }},
        {4, [](Operations& o) { return o.changeOpeningQuantity(); }},
        {4, [](Operations& o) { return o.injectCapital(); }},
        {3, [](Operations& o) { return o.withdrawCapital(); }},
        {9, [](Operations& o) { return o.addGoodsDocument(true); }},
        {5, [](Operations& o) { return o.modifyGoodsDocument(true); }},
        {4, [](Operations& o) { return o.removeGoodsDocument(true); }},
        {5, [](Operations& o) { return o.addGoodsDocument(false); }},
        {3, [](Operations& o) { return o.modifyGoodsDocument(false); }},
        {3, [](Operations& o) { return o.removeGoodsDocument(false); }},
        {6, [](Operations& o) { return o.addPayment(); }},
        {4, [](Operations& o) { return o.modifyPayment(); }},
        {3, [](Operations& o) { return o.removePayment(); }},
        {14, [](Operations& o) { return o.submitSaleLine(); }},
        {5, [](Operations& o) { return o.changeSaleLine(); }},
        {4, [](Operations& o) { return o.deleteSaleLine(); }},
        {6, [](Operations& o) { return o.settle(false); }},
        {5, [](Operations& o) { return o.settle(true); }},
        {4, [](Operations& o) { return o.addCustomerReturn(); }},
        {3, [](Operations& o) { return o.modifyCustomerReturn(); }},
        {2, [](Operations& o) { return o.removeCustomerReturn(); }},
        {6, [](Operations& o) { return o.addReceipt(); }},
        {5, [](Operations& o) { return o.modifyReceipt(); }},
        {3, [](Operations& o) { return o.removeReceipt(); }},
    };
    static const int total = [] {
        int sum = 0;
        for (const Kind& kind : kinds)
            sum += kind.weight;
        return sum;
    }();
    int pick = below(total);
    for (const Kind& kind : kinds) {
        if (pick < kind.weight)
            return kind.make(*this);
        pick -= kind.weight;
    }
    return kinds.first().make(*this);
}

} // namespace randomized
