/*
 * Describes the store's tables as data and turns the descriptions into the SQL that creates them
 * and their indexes. Helpers make the fields with their defaults, a function for each table puts
 * them together, and storeTables builds the list once for all lookups. Creating a database and
 * completing the indexes of an existing one both use indexSql, so a change to a table's indexed
 * names reaches both.
 */
#include "store/Schema.h"

#include <sqlcipher/sqlite3.h>

namespace {

using namespace tables;

// The default is put into the column's SQL as it stands, so a text default brings its own quotes.
FieldDef text(const QString& name) { return {name, FieldKind::Text, QStringLiteral("''")}; }
FieldDef integer(const QString& name) { return {name, FieldKind::Integer, QStringLiteral("0")}; }
FieldDef logical(const QString& name, bool value = false)
{
    return {name, FieldKind::Logical, value ? QStringLiteral("1") : QStringLiteral("0")};
}
FieldDef date(const QString& name) { return {name, FieldKind::DateTime, QStringLiteral("0")}; }

QList<FieldDef> texts(const QStringList& names)
{
    QList<FieldDef> fields;
    for (const QString& name : names)
        fields.append(text(name));
    return fields;
}

TableDef usersTable()
{
    using namespace tables::users;
    // The braces give the name, the key column, the fields and the indexed names, in that order,
    // as in the tables below.
    TableDef table{users::table, tables::storedKey, texts({userName, password, fullName}), {userName}};
    // A new user may do nothing until the administrator grants rights.
    for (const QString& flag : permissions())
        table.fields.append(logical(flag, true));
    return table;
}

TableDef goodsTable()
{
    using namespace tables::goods;
    // goods::date is qualified because the bare name date means the helper above that makes a
    // field. The other tables with a date do the same.
    return {goods::table,
            tables::storedKey,
            {text(goodsCode), date(goods::date), text(goodsName), text(model), text(unit), text(purchasePrice),
             text(retailPrice), text(wholesalePrice), text(category), integer(openingQuantity), integer(minimumStock),
             text(operatorName)},
            {goodsCode, category, goodsName}};
}

TableDef stockTable()
{
    using namespace tables::stock;
    return {stock::table,
            tables::storedKey,
            {text(goodsCode), text(category), text(goodsName), text(model), text(unit), integer(quantity),
             integer(minimumStock)},
            {goodsCode}};
}

TableDef unitsTable()
{
    using namespace tables::units;
    return {units::table, tables::storedKey, {text(unit)}, {unit}};
}

TableDef suppliersTable()
{
    using namespace tables::suppliers;
    return {suppliers::table,
            tables::storedKey,
            {text(code), date(suppliers::date), text(supplierName), text(contact), text(phone), text(openingPayable),
             text(address), text(payable), text(operatorName)},
            {code, supplierName}};
}

TableDef customersTable()
{
    using namespace tables::customers;
    return {customers::table,
            tables::storedKey,
            {text(code), date(customers::date), text(category), text(customerName), text(contact), text(phone),
             text(address), text(openingReceivable), text(receivable), logical(mayOwe), text(operatorName)},
            {code, category, customerName}};
}

TableDef capitalTable()
{
    using namespace tables::capital;
    // The key column here is key, where the other tables use storedKey. The empty last braces mean
    // that no index is made.
    return {capital::table,
            key,
            {date(capital::date), text(injector), text(idNumber), text(currency), text(amount), text(note)},
            {}};
}

TableDef cashTable()
{
    using namespace tables::cash;
    return {cash::table, tables::storedKey, texts({injected, discount, rebate, account}), {}};
}

// The three goods documents: the fields they name alike, with their partner, price and amount.
TableDef goodsDocumentTable(const QString& name, const QString& partnerCode, const QString& price,
                            const QString& amount, const QString& partnerName)
{
    using namespace tables::goodsDocument;
    // The parameters are column names, not values: purchases pass supplierCode where customer
    // returns pass customerCode. Columns added here appear in all three tables.
    return {name,
            tables::storedKey,
            {text(code), text(goodsCode), text(partnerCode), date(goodsDocument::date), text(goodsName), text(model),
             text(unit), text(price), integer(quantity), text(amount), text(partnerName), text(category), text(note),
             text(operatorName)},
            {code, goodsDocument::date, category}};
}

TableDef purchasesTable()
{
    using namespace tables::purchases;
    return goodsDocumentTable(purchases::table, supplierCode, price, amount, supplierName);
}

TableDef supplierReturnsTable()
{
    using namespace tables::supplierReturns;
    return goodsDocumentTable(supplierReturns::table, supplierCode, price, amount, supplierName);
}

TableDef customerReturnsTable()
{
    using namespace tables::customerReturns;
    return goodsDocumentTable(customerReturns::table, customerCode, price, amount, customerName);
}

TableDef paymentsTable()
{
    using namespace tables::payments;
    return {payments::table,
            tables::storedKey,
            {text(code), text(supplierCode), date(payments::date), text(item), text(supplierName), text(contact),
             text(payable), text(paid), text(note), text(rebate), text(operatorName)},
            {code, payments::date, supplierName}};
}

TableDef salesTable()
{
    using namespace tables::sales;
    // customerIdentity is indexed but is not among the fields. valueSql turns it into an
    // expression over two columns, so SQLite indexes the joined text.
    return {sales::table,
            tables::storedKey,
            {text(code), text(goodsCode), text(customerCode), date(sales::date), text(goodsName), text(category),
             text(model), text(unit), text(price), integer(quantity), text(amount), text(paymentMode),
             text(customerCategory), text(customerName), text(contact), text(settled), text(settlementCode),
             text(operatorName), text(received), text(change)},
            {code, sales::date, settled, settlementCode, category, customerIdentity}};
}

TableDef receiptsTable()
{
    using namespace tables::receipts;
    return {receipts::table,
            tables::storedKey,
            {text(code), text(settlementCode), text(customerCode), date(receipts::date), text(item),
             text(customerName), text(contact), text(receivable), text(received), text(discount), text(note),
             text(debt), text(operatorName)},
            {code, receipts::date, settlementCode, customerName}};
}

QList<TableDef> makeTables()
{
    // createSchema creates the tables in this order.
    return {usersTable(),     goodsTable(),   stockTable(),          unitsTable(),
            suppliersTable(), customersTable(), capitalTable(),      cashTable(),
            purchasesTable(), supplierReturnsTable(), paymentsTable(), salesTable(),
            receiptsTable(),  customerReturnsTable()};
}

QString indexSql()
{
    QString sql;
    // Table and field name together make the index name, as in table_field, so the same field can
    // be indexed in several tables. IF NOT EXISTS lets the same SQL run on a database that has
    // some of the indexes already.
    for (const TableDef& table : storeTables())
        for (const QString& indexed : table.indexed)
            sql += "CREATE INDEX IF NOT EXISTS " + quotedName(table.name + '_' + indexed) + " ON "
                   + quotedName(table.name) + " (" + table.valueSql(indexed) + ");\n";
    return sql;
}

bool run(sqlite3* db, const QString& sql)
{
    // sqlite3_exec runs the statements one after another and stops at the first that fails; those
    // before it have already run. The UTF-8 bytes live until the call returns.
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString columnSql(const FieldDef& field)
{
    QString type;
    // Date-times are days with a fraction and need REAL; logical values are stored as the integers
    // 0 and 1.
    switch (field.kind) {
    case FieldKind::Text: type = QStringLiteral("TEXT"); break;
    case FieldKind::Integer:
    case FieldKind::Logical: type = QStringLiteral("INTEGER"); break;
    case FieldKind::DateTime: type = QStringLiteral("REAL"); break;
    }
    // NOT NULL together with a default lets a row be inserted without naming every column.
    QString sql = quotedName(field.name) + ' ' + type + " NOT NULL DEFAULT " + field.defaultSql;
    // User names are found without regard to letter case; the login then compares exactly.
    if (field.name == tables::users::userName)
        sql += QStringLiteral(" COLLATE NOCASE");
    return sql;
}

} // namespace

const FieldDef* TableDef::field(const QString& name) const
{
    // The pointer leads into fields, so it is good only as long as this TableDef lives and its
    // fields stay unchanged.
    for (const FieldDef& candidate : fields)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

bool TableDef::hasValue(const QString& name) const
{
    // Accepts the names that valueSql can turn into SQL for this table: the key, a field, or the
    // joined customer text, which only the sales table has. The bare name is the parameter and
    // hides the member.
    return name == keyColumn || field(name)
           || (name == tables::sales::customerIdentity && this->name == tables::sales::table);
}

QString TableDef::valueSql(const QString& name) const
{
    // Category A and name B give "A：B". SQLite uses an index on an expression only for a query
    // with the same expression, so conditions on this name need the SQL built here, or the index
    // is of no use to them.
    if (name == tables::sales::customerIdentity)
        return '(' + quotedName(tables::sales::customerCategory) + QStringLiteral(" || '：' || ")
               + quotedName(tables::sales::customerName) + ')';
    return quotedName(name);
}

const QList<TableDef>& storeTables()
{
    // Built at the first call and constant from then on, so pointers from storeTable and from
    // field on these tables stay valid while the program runs.
    static const QList<TableDef> all = makeTables();
    return all;
}

const TableDef* storeTable(const QString& name)
{
    // Names are compared exactly, letter case included. An unknown name gives null, which the
    // caller must test for.
    for (const TableDef& table : storeTables())
        if (table.name == name)
            return &table;
    return nullptr;
}

QString quotedName(const QString& name)
{
    QString escaped = name;
    // A quote inside a quoted SQL name is written twice: a"b becomes "a""b". Without this the name
    // would end early.
    escaped.replace('"', QStringLiteral("\"\""));
    return '"' + escaped + '"';
}

bool createSchema(sqlite3* db)
{
    QString sql;
    for (const TableDef& table : storeTables()) {
        // There is no IF NOT EXISTS here, so the call fails on a database that already has one of
        // the tables. AUTOINCREMENT keeps the key of a deleted row from being given to a new one.
        sql += "CREATE TABLE " + quotedName(table.name) + " (" + quotedName(table.keyColumn)
               + " INTEGER PRIMARY KEY AUTOINCREMENT";
        for (const FieldDef& field : table.fields)
            sql += ", " + columnSql(field);
        sql += ");\n";
    }
    // The indexes come last because their tables must exist first. No transaction is begun here; a
    // caller that wants all or nothing begins one.
    return run(db, sql + indexSql());
}

bool ensureIndexes(sqlite3* db)
{
    // Must be called outside a transaction: SQLite refuses a BEGIN inside another, and the
    // ROLLBACK below would then end the caller's transaction.
    if (run(db, "BEGIN;\n" + indexSql() + "COMMIT;"))
        return true;
    // A failed statement stops the run before COMMIT and can leave the transaction open. Rolling
    // back closes it and removes the indexes made so far.
    run(db, QStringLiteral("ROLLBACK"));
    return false;
}
