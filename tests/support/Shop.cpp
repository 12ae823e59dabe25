/*
 * Fills the store with a shop whose every value is computed from a record's number and the plan,
 * with nothing random. The sale lines therefore recompute the codes, names and prices of their
 * goods and customers instead of reading them back, and agree with those records because both
 * sides call the same functions. Changing one of these functions changes every table that uses it.
 * The sale lines leave stock quantities, partner balances and cash totals as they are.
 */
#include "Shop.h"

#include "store/Amount.h"
#include "store/Dates.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <algorithm>

namespace shop {
namespace {

using namespace tables;

// Pads to six digits and never cuts: 7 becomes 000007, while 1234567 keeps its seven digits and no
// longer sorts as text in number order. The prefix must hold no place marker such as %1, as the
// second arg would fill it.
QString numbered(const QString& prefix, int number)
{
    return QString("%1%2").arg(prefix).arg(number, 6, 10, QChar('0'));
}

// Goods entered through the window carry the time of day they were added.
void addGoods(const Plan& plan)
{
    StoreTable items, rows;
    items.openStoreTable(goods::table);
    rows.openStoreTable(stock::table);
    for (int number = 1; number <= plan.goods; ++number) {
        items.addNew();
        items.writeText(goods::goodsCode, goodsCode(number));
        // The fraction is a time of day 37 seconds later for each item, wrapped within 24 hours so
        // that it never moves the item to the next day: item 7 gets 259 seconds, 00:04:19, and
        // item 2336 starts over at 32 seconds.
        items.writeDateTime(goods::date, dayOf(plan, number, plan.goods) + (number * 37 % 86400) / 86400.0);
        items.writeText(goods::goodsName, goodsName(number));
        items.writeText(goods::model, QStringLiteral("标准"));
        items.writeText(goods::unit, QStringLiteral("个"));
        items.writeText(goods::purchasePrice, purchasePrice(number));
        items.writeText(goods::retailPrice, retailPrice(number));
        // Shares its whole part with the other two prices, so they keep their order: item 7 costs
        // 7.25, sells wholesale at 7.4 and retail at 7.5. Prices repeat every 100 items.
        items.writeText(goods::wholesalePrice, QString::number(number % 100) + ".4");
        items.writeText(goods::category, category(number));
        items.writeInteger(goods::openingQuantity, plan.stock);
        items.writeInteger(goods::minimumStock, number % 7);
        items.update();
        rows.addNew();
        // The stock row repeats the item's code, names, quantity and minimum, so a change to one
        // of these above must be made here too.
        rows.writeText(stock::goodsCode, goodsCode(number));
        rows.writeText(stock::category, category(number));
        rows.writeText(stock::goodsName, goodsName(number));
        rows.writeText(stock::model, QStringLiteral("标准"));
        rows.writeText(stock::unit, QStringLiteral("个"));
        rows.writeInteger(stock::quantity, plan.stock);
        rows.writeInteger(stock::minimumStock, number % 7);
        rows.update();
    }
}

// A balance set in the plan goes to every partner unchanged. Otherwise it follows the number and
// starts over every 900 partners: customer 7 with 25 cents has 725 cents, 7.25, and so has
// customer 907.
QString balanceOf(const Plan& plan, int number, int cents)
{
    return plan.balance.isEmpty() ? amountText(Decimal(number % 900 * 100 + cents, 2)) : plan.balance;
}

void addSuppliers(const Plan& plan)
{
    StoreTable records;
    records.openStoreTable(suppliers::table);
    for (int number = 1; number <= plan.suppliers; ++number) {
        records.addNew();
        records.writeText(suppliers::code, supplierCode(number));
        records.writeDateTime(suppliers::date, dayOf(plan, number, plan.suppliers));
        records.writeText(suppliers::supplierName, supplierName(number));
        records.writeText(suppliers::contact, QString("联系人%1").arg(number % 1000));
        records.writeText(suppliers::phone, QString("0755-%1").arg(number, 8, 10, QChar('0')));
        records.writeText(suppliers::address, QString("深圳市%1号").arg(number % 5000));
        // With a balance set in the plan the opening amount is 0; otherwise it has a formula of
        // its own and is no part of the payable below.
        records.writeText(suppliers::openingPayable,
                          plan.balance.isEmpty() ? QString::number(number % 300) + ".5" : QStringLiteral("0"));
        records.writeText(suppliers::payable, balanceOf(plan, number, 0));
        records.update();
    }
}

void addCustomers(const Plan& plan)
{
    StoreTable records;
    records.openStoreTable(customers::table);
    for (int number = 1; number <= plan.customers; ++number) {
        records.addNew();
        records.writeText(customers::code, customerCode(number));
        records.writeDateTime(customers::date, dayOf(plan, number, plan.customers));
        records.writeText(customers::category, customerCategory(number));
        records.writeText(customers::customerName, customerName(number));
        records.writeText(customers::contact, QString("联系人%1").arg(number % 1000));
        records.writeText(customers::phone, QString("138%1").arg(number, 8, 10, QChar('0')));
        records.writeText(customers::address, QString("广州市%1号").arg(number % 5000));
        records.writeText(customers::openingReceivable, plan.balance.isEmpty() ? QString::number(number % 200) : "0");
        records.writeText(customers::receivable, balanceOf(plan, number, 25));
        // The field holds true for a customer who may not owe, the reverse of what its name
        // suggests, so negating the value here would swap the two groups.
        records.writeLogical(customers::mayOwe, refusesCredit(number));
        records.update();
    }
}

// Settled lines, five to a ticket, each at its goods item's retail price.
void addSaleLines(const Plan& plan)
{
    StoreTable lines;
    lines.openStoreTable(sales::table);
    for (int number = 1; number <= plan.saleLines; ++number) {
        const int item = goodsOf(plan, number);
        const int customer = partnerOf(plan, number, plan.customers);
        const int quantity = number % 7 + 1;
        lines.addNew();
        lines.writeText(sales::code, documentCode(QStringLiteral("XS"), number));
        lines.writeText(sales::goodsCode, goodsCode(item));
        lines.writeText(sales::customerCode, customerCode(customer));
        lines.writeDateTime(sales::date, dayOf(plan, number, plan.saleLines));
        lines.writeText(sales::goodsName, goodsName(item));
        lines.writeText(sales::category, category(item));
        lines.writeText(sales::model, QStringLiteral("标准"));
        lines.writeText(sales::unit, QStringLiteral("个"));
        lines.writeText(sales::price, retailPrice(item));
        lines.writeInteger(sales::quantity, quantity);
        lines.writeText(sales::amount, amountText(Decimal::of(retailPrice(item)) * quantity));
        lines.writeText(sales::paymentMode, sales::cashMode);
        lines.writeText(sales::customerCategory, customerCategory(customer));
        lines.writeText(sales::customerName, customerName(customer));
        lines.writeText(sales::settled, sales::closed);
        lines.writeText(sales::settlementCode, documentCode(QStringLiteral("JS"), (number + 4) / 5));
        lines.update();
    }
}

void setCashTotals(const Plan& plan)
{
    if (plan.balance.isEmpty())
        return;
    StoreTable totals;
    totals.openStoreTable(cash::table);
    // Writes into the first row already in the table, with no addNew, so that row must exist
    // before the build.
    totals.moveFirst();
    totals.writeText(cash::account, plan.balance);
    totals.update();
}

} // namespace

// Numbers start at 1 on each call, so building twice in the same store would write the same codes
// again.
void build(const Plan& plan)
{
    store::transact([&] {
        addGoods(plan);
        addSuppliers(plan);
        addCustomers(plan);
        addSaleLines(plan);
        setCashTotals(plan);
    });
}

double dayOf(const Plan& plan, int number, int count)
{
    const double first = dayNumber(plan.lastDay) - plan.days + 1;
    // Whole division keeps all records of a day on one day number. With 300 days and 1000 records,
    // numbers 1 to 4 fall on the first day, number 5 on the second and number 1000 on lastDay; a
    // number above count can pass lastDay. The 64-bit product holds for millions of records, and
    // max avoids dividing by zero.
    return first + (qint64(number - 1) * plan.days) / std::max(count, 1);
}

int goodsOf(const Plan& plan, int number)
{
    return (number - 1) % (plan.documentGoods ? plan.documentGoods : plan.goods) + 1;
}

int partnerOf(const Plan& plan, int number, int partners)
{
    return (number - 1) % (plan.documentPartners ? plan.documentPartners : partners) + 1;
}

QString documentCode(const QString& prefix, int number)
{
    return QString("%1%2").arg(prefix).arg(number, 9, 10, QChar('0'));
}

QString goodsCode(int number) { return numbered(QStringLiteral("SPMC"), number); }
QString goodsName(int number) { return QString("商品%1").arg(number); }
// The remainder runs from 0 to 19, so item 20 is in 类别0.
QString category(int number) { return QString("类别%1").arg(number % 20); }
QString purchasePrice(int number) { return QString::number(number % 100) + ".25"; }
QString retailPrice(int number) { return QString::number(number % 100) + ".5"; }
QString supplierCode(int number) { return numbered(QStringLiteral("GHS"), number); }
QString supplierName(int number) { return QString("供货商%1").arg(number); }
QString customerCode(int number) { return numbered(QStringLiteral("KH"), number); }
QString customerCategory(int number) { return number % 3 == 0 ? QStringLiteral("批发") : QStringLiteral("零售"); }
QString customerName(int number) { return QString("客户%1").arg(number); }
QString identity(int number) { return customerCategory(number) + QStringLiteral("：") + customerName(number); }
// Against every third customer being 批发, this gives every mix within twelve: 1 has neither trait,
// 3 is 批发 only, 4 is refused credit only and 12 is both.
bool refusesCredit(int number) { return number % 4 == 0; }

} // namespace shop
