#include "ledger/SalesPostings.h"

#include "ledger/GoodsStock.h"
#include "ledger/Partners.h"
#include "ledger/Records.h"
#include "ledger/SaleCodes.h"
#include "ledger/Totals.h"
#include "store/Amount.h"
#include "store/Codes.h"
#include "store/Schema.h"
#include "store/StoreTable.h"

namespace ledger {
namespace {

const QString salesTable = QStringLiteral("销售表");
const QString stockTable = QStringLiteral("仓库资料表");
const QString goodsCodeField = QStringLiteral("商品编码");
const QString quantityField = QStringLiteral("数量");
const QString settledField = QStringLiteral("结算");
const QString openText = QStringLiteral("未结算");
const QString cashPayment = QStringLiteral("现金收款");
const QString creditPayment = QStringLiteral("欠账");
const Decimal tolerance(1, 7);

// 应收款 of a line: its price times its quantity, in range.
QString lineAmount(const QString& price, int quantity)
{
    const Decimal amount = amountIn(price) * quantity;
    if (!isAmountInRange(amount))
        throw Refusal(QStringLiteral("应收款超出范围"));
    return amountText(amount);
}

// The quantity and the price as the counter's boxes must hold them.
void checkLineEntry(int quantity, const QString& price)
{
    checkEnteredQuantity(quantity, QStringLiteral("数量"));
    enteredAmount(price, QStringLiteral("单价"));
}

// The stock row of a goods item; false when it has none.
bool findStockRow(StoreTable& stock, const QString& goodsCode)
{
    openForPosting(stock, stockTable);
    return stock.findFirst(goodsCodeField, goodsCode);
}

// The open line of a stored id, refused with refusal once it is settled.
void findOpenLine(StoreTable& sales, qint64 id, const QString& refusal)
{
    openStored(sales, salesTable, id);
    if (sales.readText(settledField) != openText)
        throw Refusal(refusal);
}

// A goods item's price field; fallback when the item or the field is gone.
QString goodsPrice(const QString& goodsCode, const QString& field, const QString& fallback)
{
    StoreTable goods;
    openForPosting(goods, QStringLiteral("商品资料表"));
    if (!storeTable(QStringLiteral("商品资料表"))->field(field) || !goods.findFirst(goodsCodeField, goodsCode))
        return fallback;
    return goods.readText(field);
}

void writePaymentMode(StoreTable& line, const QString& mode)
{
    if (!mode.isEmpty())
        line.writeText(QStringLiteral("收款方式"), mode);
}

// The open ticket as stored now, in stored order.
struct OpenLine {
    qint64 id;
    QString goodsList;  // 商品名称 + 规格型号 + 数量 + 单位 and a line break
    QString amount;
    QString paymentMode;
};

QList<OpenLine> openTicket()
{
    StoreTable sales;
    openForPosting(sales, salesTable);
    const Condition open = equalsCondition(settledField, openText);
    QList<OpenLine> lines;
    for (const QVariantList& values : sales.readRows(
             {QStringLiteral("id"), QStringLiteral("商品名称"), QStringLiteral("规格型号"), quantityField,
              QStringLiteral("单位"), QStringLiteral("应收款"), QStringLiteral("收款方式")},
             &open)) {
        lines.append({values.at(0).toLongLong(),
                      values.at(1).toString() + values.at(2).toString() + QString::number(values.at(3).toLongLong())
                          + values.at(4).toString() + QStringLiteral("\r\n"),
                      values.at(5).toString(), values.at(6).toString()});
        amountIn(lines.last().amount);
    }
    return lines;
}

// A credit settlement: a stored customer who may buy on credit, paying no more than due, without
// a discount.
void checkCredit(const Settlement& settlement, const Decimal& received, const Decimal& due)
{
    StoreTable customers;
    openForPosting(customers, customerAccount().table);
    if (!customers.findFirst(QStringLiteral("编码"), settlement.customerCode))
        throw Refusal(QStringLiteral("请选择客户"));
    if (customers.readLogical(QStringLiteral("可否欠账")))
        throw Refusal(customerIdentityText(settlement.customerCategory, settlement.customerName)
                      + QStringLiteral("不能欠账"));
    if (received - due > tolerance)
        throw Refusal(QStringLiteral("实付款大于应付款不能选择欠账"));
    if (!settlement.discount.isEmpty())
        throw Refusal(QStringLiteral("折扣不能欠账"));
}

struct Receipt {
    QString due, received, note, debt;
};

void addReceipt(const Settlement& settlement, const Receipt& receipt, const QString& settlementCode,
                const QString& receiptCode)
{
    StoreTable receipts;
    openForPosting(receipts, QStringLiteral("增加收款表"));
    receipts.addNew();
    receipts.writeText(QStringLiteral("编码"), receiptCode);
    receipts.writeText(QStringLiteral("结算编码"), settlementCode);
    receipts.writeText(QStringLiteral("客户编码"), settlement.customerCode);
    receipts.writeDateTime(QStringLiteral("日期"), settlement.date);
    receipts.writeText(QStringLiteral("收款项目"), QStringLiteral("客户收款"));
    receipts.writeText(QStringLiteral("客户名称"),
                       customerIdentityText(settlement.customerCategory, settlement.customerName));
    receipts.writeText(QStringLiteral("联系人"), settlement.contact);
    receipts.writeText(QStringLiteral("应收款"), receipt.due);
    receipts.writeText(QStringLiteral("实收款"), receipt.received);
    receipts.writeText(QStringLiteral("折扣"), settlement.discount);
    receipts.writeText(QStringLiteral("备注"), receipt.note);
    if (settlement.payment == Settlement::Payment::Credit)
        receipts.writeText(QStringLiteral("欠款金额"), receipt.debt);
    receipts.writeText(QStringLiteral("操作员"), settlement.operatorText);
    receipts.update();
}

void markSettled(const QList<OpenLine>& lines, const QString& settlementCode, bool credit)
{
    StoreTable sales;
    openForPosting(sales, salesTable);
    for (const OpenLine& line : lines) {
        if (!sales.findStored(line.id))
            throw Missing();
        sales.writeText(settledField, QStringLiteral("已结算"));
        sales.writeText(QStringLiteral("结算编码"), settlementCode);
        if (credit && line.paymentMode == cashPayment)
            sales.writeText(QStringLiteral("收款方式"), creditPayment);
        sales.update();
    }
}

} // namespace

QString ticketTotal(const QStringList& amounts)
{
    QString total;
    for (const QString& amount : amounts)
        total = amountText(Decimal::of(amount) + Decimal::of(total));
    return total.isEmpty() ? QStringLiteral("0") : total;
}

Result postSaleLine(const SaleLineEntry& entry)
{
    return post([&] {
        checkLineEntry(entry.quantity, entry.price);
        StoreTable stock;
        if (!findStockRow(stock, entry.goodsCode))
            throw Missing();
        if (stock.readInteger(QStringLiteral("库存数量")) < entry.quantity)
            throw Refusal(QStringLiteral("库存数量不足"));
        addToStock(stock, -qint64(entry.quantity));
        stock.update();

        const QString code =
            entry.code.isEmpty() || documentCodeInUse(QStringLiteral("XS"), entry.code) ? makeSaleCode(entry.now).code : entry.code;
        StoreTable sales;
        openForPosting(sales, salesTable);
        sales.addNew();
        sales.writeText(QStringLiteral("编码"), code);
        sales.writeText(goodsCodeField, entry.goodsCode);
        sales.writeText(QStringLiteral("客户编码"), entry.customerCode);
        sales.writeDateTime(QStringLiteral("日期"), entry.date);
        sales.writeText(QStringLiteral("商品名称"), entry.name);
        sales.writeText(QStringLiteral("类别"), entry.category);
        sales.writeText(QStringLiteral("规格型号"), entry.model);
        sales.writeText(QStringLiteral("单位"), entry.unit);
        sales.writeText(QStringLiteral("销售单价"), entry.price);
        sales.writeInteger(quantityField, entry.quantity);
        sales.writeText(QStringLiteral("应收款"), lineAmount(entry.price, entry.quantity));
        writePaymentMode(sales, entry.paymentMode);
        sales.writeText(QStringLiteral("客户类别"), entry.customerCategory);
        sales.writeText(QStringLiteral("客户名称"), entry.customerName);
        sales.writeText(QStringLiteral("联系人"), entry.contact);
        sales.writeText(settledField, openText);
        sales.writeText(QStringLiteral("结算编码"), QStringLiteral("JS"));
        sales.writeText(QStringLiteral("操作员"), entry.operatorText);
        sales.update();
    });
}

Result changeOpenSaleLine(qint64 id, const SaleLineChange& change)
{
    return post([&] {
        checkLineEntry(change.quantity, change.price);
        enteredAmount(change.received, QStringLiteral("实收款"));
        StoreTable sales;
        findOpenLine(sales, id, QStringLiteral("此单已结算不能修改"));
        const QString goodsCode = sales.readText(goodsCodeField);
        const int stored = sales.readInteger(quantityField);
        StoreTable stock;
        if (!findStockRow(stock, goodsCode))
            throw Missing();
        if (qint64(stock.readInteger(QStringLiteral("库存数量"))) + stored < change.quantity)
            throw Refusal(QStringLiteral("库存数量不足"));
        addToStock(stock, qint64(stored) - change.quantity);
        stock.update();

        const QString price = change.goodsCode == goodsCode
                                  ? change.price
                                  : goodsPrice(goodsCode, change.priceField, sales.readText(QStringLiteral("销售单价")));
        sales.writeText(QStringLiteral("销售单价"), price);
        sales.writeInteger(quantityField, change.quantity);
        sales.writeText(QStringLiteral("应收款"), lineAmount(price, change.quantity));
        sales.writeText(QStringLiteral("实收款"), change.received);
        sales.writeText(QStringLiteral("找零"), change.change);
        writePaymentMode(sales, change.paymentMode);
        sales.writeText(QStringLiteral("客户类别"), change.customerCategory);
        sales.writeText(QStringLiteral("客户名称"), change.customerName);
        sales.writeText(QStringLiteral("操作员"), change.operatorText);
        sales.update();
    });
}

Result deleteOpenSaleLine(qint64 id)
{
    return post([&] {
        StoreTable sales;
        findOpenLine(sales, id, QStringLiteral("此单已结算不能删除"));
        const QString goodsCode = sales.readText(goodsCodeField);
        const int quantity = sales.readInteger(quantityField);
        sales.deleteCurrent();
        moveGoodsStock(goodsCode, quantity);
    });
}

Result settleOpenTicket(const Settlement& settlement)
{
    return post([&] {
        const bool credit = settlement.payment == Settlement::Payment::Credit;
        const Decimal received = enteredAmount(settlement.received, QStringLiteral("实收款"));
        const Decimal discount = enteredAmount(settlement.discount, QStringLiteral("折扣"));
        const QList<OpenLine> lines = openTicket();
        QStringList amounts;
        for (const OpenLine& line : lines)
            amounts.append(line.amount);
        const QString dueText = ticketTotal(amounts);
        const Decimal due = Decimal::of(dueText);
        if (!credit && received + discount - due < -tolerance)
            throw Refusal(QStringLiteral("实收款金额不足"));
        if (lines.isEmpty())
            throw Refusal(QStringLiteral("不能重复结算"));
        if (!credit && discount - due > tolerance)
            throw Refusal(QStringLiteral("折扣不能大于应收款"));
        if (credit)
            checkCredit(settlement, received, due);

        const QString settlementCode = makeSettlementCode(settlement.now).code;
        const QString receiptCode = makeSaleReceiptCode(settlement.now).code;
        CashChange cash;
        cash.discount = discount;
        cash.account = credit ? received : due - discount;
        moveCashTotals(cash);
        Receipt receipt{dueText, amountText(due - discount), QStringLiteral("总欠款："), {}};
        if (credit) {
            moveRunningBalance(customerAccount(), settlement.customerCode, due - received);
            receipt.received = settlement.received;
            receipt.debt = amountText(due - received);
            QString goodsList;
            for (const OpenLine& line : lines)
                goodsList += line.goodsList;
            receipt.note = goodsList + receipt.note;
        }
        addReceipt(settlement, receipt, settlementCode, receiptCode);
        markSettled(lines, settlementCode, credit);
    });
}

} // namespace ledger
