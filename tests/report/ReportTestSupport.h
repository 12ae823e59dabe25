/*
 * Fills the store with goods, movements, payments and receipts for tests of the report. Every
 * helper builds a map of field names and values and hands it to add(), where the type of each
 * value decides how it is written. The goods movements share one struct and, apart from sales, one
 * set of common fields. Nothing is posted along the way: stock, payables and cash do not follow
 * from these records. addWorkedExample() puts the helpers together into one data set, whose
 * expected totals stand beside it.
 */
#pragma once
// The report's tables filled as the document windows fill them, each record in one transaction.
#include "store/Dates.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QtTest>

namespace reportRecords {

// Writes one record: a QDate or a double into a date-time field, an int into an integer field,
// every other value as text.
inline void add(const QString& table, const QVariantMap& fields)
{
    // A failed QVERIFY returns from this function only. The test is marked as failed, but the
    // caller goes on to its next record.
    StoreTable records;
    QVERIFY(records.openStoreTable(table));
    QVERIFY(store::transact([&] {
        records.moveLast();
        records.addNew();
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            // The C++ type picks the field type, so callers must choose it with care: a quantity
            // has to be an int, and prices and amounts have to be text. A price passed as a double
            // would be written as a date-time.
            switch (it.value().typeId()) {
            case QMetaType::QDate: records.writeDateTime(it.key(), dayNumber(it.value().toDate())); break;
            case QMetaType::Double: records.writeDateTime(it.key(), it.value().toDouble()); break;
            case QMetaType::Int: records.writeInteger(it.key(), it.value().toInt()); break;
            default: records.writeText(it.key(), it.value().toString()); break;
            }
        }
        records.update();
    }));
}

// The default model is the same "标准" that the movements below write, so goods and their documents
// agree on it unless a test passes another.
inline void addGoods(const QString& code, const QString& name, const QString& purchasePrice,
                     const QString& model = QStringLiteral("标准"))
{
    namespace goods = tables::goods;
    add(goods::table, {{goods::goodsCode, code}, {goods::goodsName, name}, {goods::model, model}, {goods::unit, "个"},
                       {goods::purchasePrice, purchasePrice}});
}

// One goods movement: a purchase, a sale, a return to a supplier or a customer return. party is
// the supplier's name, or the customer's identity text (category, "：", name). day is a QDate, or
// a date-time value with a time of day.
struct Movement {
    QString code;
    QString name;
    // A QVariant, so that the type given here reaches add() unchanged: both a QDate and a double
    // end in the date-time field.
    QVariant day;
    int quantity;
    QString price;
    QString amount;
    QString party;
};

// The fields that the three goods documents fill alike.
inline QVariantMap documentFields(const Movement& movement)
{
    namespace document = tables::goodsDocument;
    // Holds only what is common; each caller inserts its own price, amount and party fields before
    // storing.
    return {{document::goodsCode, movement.code}, {document::goodsName, movement.name},
            {document::date, movement.day},       {document::model, "标准"},
            {document::unit, "个"},               {document::quantity, movement.quantity}};
}

inline void addPurchase(const Movement& movement)
{
    namespace purchases = tables::purchases;
    QVariantMap fields = documentFields(movement);
    fields.insert({{purchases::price, movement.price}, {purchases::amount, movement.amount},
                   {purchases::supplierName, movement.party}});
    add(purchases::table, fields);
}

inline void addSupplierReturn(const Movement& movement)
{
    namespace supplierReturns = tables::supplierReturns;
    QVariantMap fields = documentFields(movement);
    fields.insert({{supplierReturns::price, movement.price}, {supplierReturns::amount, movement.amount},
                   {supplierReturns::supplierName, movement.party}});
    add(supplierReturns::table, fields);
}

// 销售表 keeps the customer's category and name apart.
inline void addSale(const Movement& movement)
{
    namespace sales = tables::sales;
    // "零售：张三" becomes the category "零售" and the name "张三". The separator is the full-width colon;
    // without it value(1) gives an empty name instead of reading past the list.
    const QStringList customer = movement.party.split(QStringLiteral("："));
    add(sales::table, {{sales::goodsCode, movement.code},
                       {sales::goodsName, movement.name},
                       {sales::date, movement.day},
                       {sales::model, "标准"},
                       {sales::unit, "个"},
                       {sales::quantity, movement.quantity},
                       {sales::price, movement.price},
                       {sales::amount, movement.amount},
                       {sales::customerCategory, customer.value(0)},
                       {sales::customerName, customer.value(1)}});
}

inline void addCustomerReturn(const Movement& movement)
{
    namespace customerReturns = tables::customerReturns;
    QVariantMap fields = documentFields(movement);
    // Unlike a sale, a customer return keeps the whole identity text, category included, in its
    // name field.
    fields.insert({{customerReturns::price, movement.price}, {customerReturns::amount, movement.amount},
                   {customerReturns::customerName, movement.party}});
    add(customerReturns::table, fields);
}

inline void addPayment(const QString& code, const QDate& day, const QString& supplier, const QString& paid,
                       const QString& rebate)
{
    namespace payments = tables::payments;
    // The item is the supplier item whoever is paid, so the example's "房东" is stored as a supplier
    // payment too. The code is taken as given and not checked against the day.
    add(payments::table, {{payments::code, code}, {payments::date, day}, {payments::item, payments::supplierItem},
                          {payments::supplierName, supplier}, {payments::contact, "赵"}, {payments::payable, "0"},
                          {payments::paid, paid}, {payments::rebate, rebate}});
}

inline void addReceipt(const QString& code, const QDate& day, const QString& customer, const QString& received,
                       const QString& discount)
{
    namespace receipts = tables::receipts;
    add(receipts::table, {{receipts::code, code}, {receipts::date, day}, {receipts::item, receipts::customerItem},
                          {receipts::customerName, customer}, {receipts::contact, "钱"}, {receipts::receivable, "0"},
                          {receipts::received, received}, {receipts::discount, discount}});
}

// The worked example over 2024-03-01 and 03-02: three goods, and each movement in stored order.
inline const QDate exampleFirstDay(2024, 3, 1);
inline const QDate exampleLastDay(2024, 3, 2);

inline void addWorkedExample()
{
    const QDate before(2024, 2, 29), d1 = exampleFirstDay, d2 = exampleLastDay;
    addGoods("SPMC001", "苹果", "3");
    addGoods("SPMC002", "香蕉", "2");
    addGoods("SPMC003", "梨子", "4");
    // Lies one day before the range and must stay out of the totals: the quantity bought is 100 +
    // 40 + 50 = 190, not 200. Its high price makes a slip visible, since apples average 390 / 150
    // = 2.6 within the range but 480 / 160 = 3 with it.
    addPurchase({"SPMC001", "苹果", before, 10, "9", "90", "甲"});
    addPurchase({"SPMC001", "苹果", d1, 100, "2.5", "250", "甲"});
    addPurchase({"SPMC002", "香蕉", d1, 40, "1.5", "60", "乙"});
    addPurchase({"SPMC001", "苹果", d2, 50, "2.8", "140", "甲"});
    // Sales come to 120 + 100 + 30 = 250. Less 50 apples at 2.6 and 10 bananas at 1.5 that leaves
    // 105, and with the rebate of 10 added and the discounts of 6.5 taken off, the 108.5 that ends
    // the expected totals.
    addSale({"SPMC001", "苹果", d1, 30, "4", "120", "零售：张三"});
    addSale({"SPMC001", "苹果", d2, 20, "5", "100", "批发：李四"});
    addSale({"SPMC002", "香蕉", d2, 10, "3", "30", "零售：张三"});
    addSupplierReturn({"SPMC002", "香蕉", d2, 5, "1.5", "7.5", "乙"});
    addCustomerReturn({"SPMC003", "梨子", d1, 1, "6", "6", "零售：王五"});
    addCustomerReturn({"SPMC001", "苹果", d2, 2, "4", "8", "零售：张三"});
    addPayment("FK2431001", d1, "甲", "200", "10");
    addPayment("FK2432001", d2, "房东", "50", "");
    // The receipts add up to 115 + 60 + 28.5 = 203.5 and their discounts to 5 + 0 + 1.5 = 6.5.
    // "零售：张三" pays on both days.
    addReceipt("SK2431001", d1, "零售：张三", "115", "5");
    addReceipt("SK2432001", d2, "批发：李四", "60", "0");
    addReceipt("SK2432002", d2, "零售：张三", "28.5", "1.5");
}

// The fifteen totals boxes as the worked example's "显示全部" leaves them.
inline const QStringList exampleTotalsShowAll = {"190", "450", "60", "250", "5", "7.5", "3", "14",
                                                 "250", "10", "203.5", "6.5", "10", "6.5", "108.5"};

} // namespace reportRecords
