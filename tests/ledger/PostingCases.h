#pragma once
// The postings of the books, called as a window calls them but without one: the records stored
// before, the posting, and what it answers and leaves stored. Each family of postings states its
// cases in a table of its own (test_*_postings.cpp) and runs them here.
#include "Entries.h"
#include "TestWorld.h"
#include "ledger/Posting.h"
#include "store/Tables.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

namespace postingCases {

using Kind = ledger::Result::Kind;
using records::Fields;

struct Record {
    QString table;
    Fields fields;
};

// The fields of the first record of a table that matches where; "" names the first record.
struct Expected {
    QString table;
    QString keyField, key;
    Fields fields;
};

struct Case {
    const char* name;
    QList<Record> before;
    std::function<ledger::Result()> posting;
    Kind kind;
    QString text;
    // For a posting that is done; any other leaves every table as it was.
    QList<Expected> after;
    QMap<QString, int> countsAfter = {};  // table, records
    QString refusedWrite = {};  // "INSERT ON 增加收款表": the store refuses every such write
};

// The cases as the rows of a data-driven test, and the one of the row: over a store holding no
// 现金表 row, the case's records are added, its posting answers as it must and every table holds
// what it states, and nothing is shown.
void addRows(const QList<Case>& cases);
void runRow(const QList<Case>& cases);

const QString huge = QString(400, '9');

// The goods item SPMC001 and its stock row, under the name the row kept.
Record goodsItem(int opening);
Record stockRow(int quantity, const QString& goodsCode = QStringLiteral("SPMC001"));
Expected stockNow(const QString& quantity, const QString& goodsCode = QStringLiteral("SPMC001"));
// 注入总额, 折扣总额, 回扣总额 and 账户总额, as stored before and after.
Record cashRow(const QStringList& texts);
Expected cashNow(const QStringList& texts);
Record supplierOwed(const QString& code, const QString& running);
Expected payableIs(const QString& running, const QString& code = QStringLiteral("GHS001"));
// 零售 张三 (KH001) or 零售 李四, who opened with 40.
Record customerOwing(const QString& code, const QString& running);
Expected receivableIs(const QString& running, const QString& code = QStringLiteral("KH001"));

} // namespace postingCases
