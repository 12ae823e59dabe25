#pragma once
// The entries that the tests and benchmarks of the books post, and the documents they find stored
// before: one set, each naming what its test is about and leaving every other box as a person
// fills it.
#include "TestWorld.h"
#include "ledger/Documents.h"
#include "ledger/SalesPostings.h"
#include "store/Tables.h"

#include <QDate>

namespace entries {

// The day of the document entries, the fake clock's: 2026-12-21.
inline const QDate entryDay(2026, 12, 21);

struct GoodsLine {
    QString partnerCode = {};
    int quantity = 0;
    QString goodsCode = QStringLiteral("SPMC001");
    QString price = QStringLiteral("12.5");
    QString partnerName = QStringLiteral("湖光");
};
// A goods document of the kind under the second code of entryDay: the goods item 螺丝刀 十字 把 of
// 工具, noted "首批" by 老王.
ledger::GoodsDocumentEntry goodsEntry(const ledger::GoodsDocumentKind& kind, const GoodsLine& line);

struct MoneyLine {
    QString item = {};
    QString partnerCode = {};
    QString amount = {};
    QString discount = {};
    QString partnerName = QStringLiteral("湖光");
    QString balance = QStringLiteral("1000");
    QString contact = QStringLiteral("张三");
};
// A money document of the kind under the second code of entryDay, noted "货款" by 老王.
ledger::MoneyDocumentEntry moneyEntry(const ledger::MoneyDocumentKind& kind, const MoneyLine& line);

// A document of the kind as another window stored it: the fields that the postings read, a goods
// document's amount its price × its quantity.
records::Fields storedGoodsDocument(const ledger::GoodsDocumentKind& kind, const QString& code, const GoodsLine& line);
records::Fields storedMoneyDocument(const ledger::MoneyDocumentKind& kind, const QString& code, const MoneyLine& line);

// The counter at noon of 2025-12-19, selling to 零售 张三 (KH001), whose contact is 李四, by 管理员.
constexpr double counterNoon = 46010.5;

struct Sale {
    int quantity = 0;
    QString goodsCode = QStringLiteral("SPMC001");
    QString price = QStringLiteral("2.5");
    QString paymentMode = tables::sales::creditMode;
    QString code = {};  // the sale-code box
    QString customerCode = QStringLiteral("KH001");
    QString customerName = QStringLiteral("张三");
    double now = counterNoon;
};
// A line of the goods item 螺丝刀 十字 把 of 工具, on the day of now.
ledger::SaleLineEntry saleEntry(const Sale& sale);

struct LineChange {
    int quantity = 0;
    QString goodsCode = QStringLiteral("SPMC001");
    QString price = QStringLiteral("4");
    QString priceField = {};  // the sale mode's price field of the goods
    QString paymentMode = tables::sales::cashMode;
};
// "修改" of an open line with 50 received and 10 change, for 零售 王五, by 收银.
ledger::SaleLineChange lineChange(const LineChange& change);

struct Settling {
    ledger::Settlement::Payment payment = ledger::Settlement::Payment::Cash;
    QString received = {};
    QString discount = {};
    QString customerCode = QStringLiteral("KH001");
    QString customerName = QStringLiteral("张三");
    double now = counterNoon;
};
ledger::Settlement settlement(const Settling& settling);

} // namespace entries
