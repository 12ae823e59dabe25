#pragma once
// One shop of any size, written straight into the store in one transaction, as years of business
// leave it: goods items with their stock rows, suppliers, customers, the cash totals and sale
// lines spread evenly over the days up to lastDay (the documents of the books' kinds are added by
// ShopDocuments.h). Every record is named by its number, from 1, as below.
#include <QDate>
#include <QString>

namespace shop {

struct Plan {
    int goods = 0;       // goods items, each with its stock row
    int suppliers = 0;
    int customers = 0;
    int saleLines = 0;   // settled, five to a ticket
    int documents = 0;   // of each kind that ShopDocuments adds
    QDate lastDay = QDate(2026, 12, 21);  // the fake clock's day
    int days = 300;      // the lines and documents spread evenly over the days up to lastDay
    // The lines and documents name the first this many goods items and partners (0: all).
    int documentGoods = 0;
    int documentPartners = 0;
    int stock = 1000;    // each item's 初始数量 and 库存数量
    // Each partner's running balance and 账户总额; empty: balances of every size, as a list shows
    // them, and the cash totals as the store began.
    QString balance = {};
};

void build(const Plan& plan);

// The day of the record of this number among count spread over the plan's days.
double dayOf(const Plan& plan, int number, int count);
// The goods item and the partner that the line or document of this number names.
int goodsOf(const Plan& plan, int number);
int partnerOf(const Plan& plan, int number, int partners);

// The code of the line or document of this number: its prefix and the number, "XS000000007".
QString documentCode(const QString& prefix, int number);
QString goodsCode(int number);         // "SPMC000007"
QString goodsName(int number);         // "商品7"
QString category(int number);          // "类别7": twenty, in turn
QString purchasePrice(int number);     // "6.25"
QString retailPrice(int number);       // "6.5"
QString supplierCode(int number);      // "GHS000007"
QString supplierName(int number);      // "供货商7"
QString customerCode(int number);      // "KH000007"
QString customerCategory(int number);  // "零售", every third "批发"
QString customerName(int number);      // "客户7"
QString identity(int number);          // "零售：客户7", as the documents name the customer
// Every fourth customer may not buy on credit: 可否欠账 holds 1.
bool refusesCredit(int number);

} // namespace shop
