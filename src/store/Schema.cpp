/*
 * Describes the store's tables as data and turns that description into SQL. makeTables builds the
 * list once, storeTables hands out the same list to every caller, and the lookups and both SQL
 * builders read from it. createSchema makes tables and then indexes in a new file, while
 * ensureIndexes repeats only the index part on an existing store. A field added to the list
 * therefore reaches new stores, but nothing here adds its column to a store already made.
 */
#include "store/Schema.h"

#include <sqlcipher/sqlite3.h>

namespace {

// defaultSql is pasted into the column definition as it stands, so the empty text has to be the
// SQL literal '' with its quotes; an empty QString would leave DEFAULT without a value.
FieldDef text(const QString& name) { return {name, FieldKind::Text, QStringLiteral("''")}; }
FieldDef integer(const QString& name) { return {name, FieldKind::Integer, QStringLiteral("0")}; }
FieldDef logical(const QString& name, bool value = false)
{
    return {name, FieldKind::Logical, value ? QStringLiteral("1") : QStringLiteral("0")};
}
// The default 0 is itself a date on the scale of Dates.h: 1899-12-30 at midnight.
FieldDef date(const QString& name) { return {name, FieldKind::DateTime, QStringLiteral("0")}; }

QList<FieldDef> texts(const QStringList& names)
{
    QList<FieldDef> fields;
    for (const QString& name : names)
        fields.append(text(name));
    return fields;
}

// In the permission columns 1 withholds a right and 0 grants it: the column default is 1, and
// createStore writes 0 into each of them for the administrator.
TableDef usersTable()
{
    TableDef table{QStringLiteral("用户表"), QStringLiteral("id"),
                   texts({QStringLiteral("用户名"), QStringLiteral("密码"), QStringLiteral("姓名")}),
                   {QStringLiteral("用户名")}};
    // A new user may do nothing until the administrator grants rights.
    for (const QString& flag : permissionFields())
        table.fields.append(logical(flag, true));
    return table;
}

// The order of fields becomes the column order. Names in an indexed list must match a field
// exactly, or be saleCustomerIdentity, since nothing here checks them. Prices and amounts are
// Text, so SQL compares them character by character unless they are cast: '10' sorts before '9'.
QList<TableDef> makeTables()
{
    const QString id = QStringLiteral("id");
    QList<TableDef> tables;
    tables.append(usersTable());
    tables.append({QStringLiteral("商品资料表"), id,
                   {text("商品编码"), date("日期"), text("商品名称"), text("规格型号"), text("单位"),
                    text("进货单价"), text("零售单价"), text("批发单价"), text("类别"), integer("初始数量"),
                    integer("最低库存"), text("操作员")},
                   {"商品编码", "类别", "商品名称"}});
    tables.append({QStringLiteral("仓库资料表"), id,
                   {text("商品编码"), text("类别"), text("商品名称"), text("规格型号"), text("单位"),
                    integer("库存数量"), integer("最低库存")},
                   {"商品编码"}});
    tables.append({QStringLiteral("单位表"), id, {text("单位")}, {"单位"}});
    tables.append({QStringLiteral("供货商资料表"), id,
                   {text("编码"), date("日期"), text("供货商名称"), text("联系人"), text("电话"),
                    text("初始应付款"), text("地址"), text("应付款"), text("操作员")},
                   {"编码", "供货商名称"}});
    tables.append({QStringLiteral("客户资料表"), id,
                   {text("编码"), date("日期"), text("类别"), text("客户名称"), text("联系人"), text("电话"),
                    text("地址"), text("初始应收款"), text("应收款"), logical("可否欠账"), text("操作员")},
                   {"编码", "类别", "客户名称"}});
    // This table's key is 编号, unlike the id of the others, so SQL for an arbitrary table has to
    // take the name from keyColumn.
    tables.append({QStringLiteral("现金账户表"), QStringLiteral("编号"),
                   {date("日期"), text("注入人"), text("身份证号"), text("币种"), text("注入金额"), text("备注")},
                   {}});
    tables.append({QStringLiteral("现金表"), id,
                   texts({"注入总额", "折扣总额", "回扣总额", "账户总额"}), {}});
    tables.append({QStringLiteral("进货入库表"), id,
                   {text("编码"), text("商品编码"), text("供货商编码"), date("日期"), text("商品名称"),
                    text("规格型号"), text("单位"), text("进货单价"), integer("数量"), text("应付款"),
                    text("供货商名称"), text("类别"), text("备注"), text("操作员")},
                   {"编码", "日期", "类别"}});
    tables.append({QStringLiteral("退货表"), id,
                   {text("编码"), text("商品编码"), text("供货商编码"), date("日期"), text("商品名称"),
                    text("规格型号"), text("单位"), text("退货单价"), integer("数量"), text("应退款"),
                    text("供货商名称"), text("类别"), text("备注"), text("操作员")},
                   {"编码", "日期", "类别"}});
    tables.append({QStringLiteral("增加付款表"), id,
                   {text("编码"), text("供货商编码"), date("日期"), text("付款项目"), text("供货商名称"),
                    text("联系人"), text("应付款"), text("实付款"), text("备注"), text("回扣"), text("操作员")},
                   {"编码", "日期", "供货商名称"}});
    // The last indexed entry is no column: valueSql turns it into an expression, and the index is
    // built on that.
    tables.append({QStringLiteral("销售表"), id,
                   {text("编码"), text("商品编码"), text("客户编码"), date("日期"), text("商品名称"),
                    text("类别"), text("规格型号"), text("单位"), text("销售单价"), integer("数量"),
                    text("应收款"), text("收款方式"), text("客户类别"), text("客户名称"), text("联系人"),
                    text("结算"), text("结算编码"), text("操作员"), text("实收款"), text("找零")},
                   {"编码", "日期", "结算", "结算编码", "类别", saleCustomerIdentity}});
    tables.append({QStringLiteral("增加收款表"), id,
                   {text("编码"), text("结算编码"), text("客户编码"), date("日期"), text("收款项目"),
                    text("客户名称"), text("联系人"), text("应收款"), text("实收款"), text("折扣"), text("备注"),
                    text("欠款金额"), text("操作员")},
                   {"编码", "日期", "结算编码", "客户名称"}});
    tables.append({QStringLiteral("客户退货表"), id,
                   {text("编码"), text("商品编码"), text("客户编码"), date("日期"), text("商品名称"),
                    text("规格型号"), text("单位"), text("退货单价"), integer("数量"), text("应退款"),
                    text("客户名称"), text("类别"), text("备注"), text("操作员")},
                   {"编码", "日期", "类别"}});
    return tables;
}

// For 单位表 this gives CREATE INDEX IF NOT EXISTS "单位表_单位" ON "单位表" ("单位"). SQLite goes by the index
// name alone, so a changed definition under an old name leaves the existing index as it was.
QString indexSql()
{
    QString sql;
    for (const TableDef& table : storeTables())
        for (const QString& indexed : table.indexed)
            sql += "CREATE INDEX IF NOT EXISTS " + quotedName(table.name + '_' + indexed) + " ON "
                   + quotedName(table.name) + " (" + table.valueSql(indexed) + ");\n";
    return sql;
}

// sqlite3_exec runs the statements in order and stops at the first that fails; those before it
// stay in effect unless a transaction is rolled back.
bool run(sqlite3* db, const QString& sql)
{
    return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The field 数量 becomes "数量" INTEGER NOT NULL DEFAULT 0. An insert that leaves the column out gets
// the default, while an explicit NULL is refused.
QString columnSql(const FieldDef& field)
{
    QString type;
    switch (field.kind) {
    case FieldKind::Text: type = QStringLiteral("TEXT"); break;
    case FieldKind::Integer:
    case FieldKind::Logical: type = QStringLiteral("INTEGER"); break;
    case FieldKind::DateTime: type = QStringLiteral("REAL"); break;
    }
    QString sql = quotedName(field.name) + ' ' + type + " NOT NULL DEFAULT " + field.defaultSql;
    // User names are found without regard to letter case; the login then compares exactly.
    if (field.name == QStringLiteral("用户名"))
        sql += QStringLiteral(" COLLATE NOCASE");
    return sql;
}

} // namespace

// The pointer leads into this table's own list, so it lasts only as long as that list is
// unchanged. The key column is not in fields and gives null.
const FieldDef* TableDef::field(const QString& name) const
{
    for (const FieldDef& candidate : fields)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

bool TableDef::hasValue(const QString& name) const
{
    // The parameter hides the member of the same name, so the table's name needs this->.
    return name == keyColumn || field(name)
           || (name == saleCustomerIdentity && this->name == QStringLiteral("销售表"));
}

QString TableDef::valueSql(const QString& name) const
{
    // Category 零售 and name 甲 read as 零售：甲. SQLite uses an index on an expression only when the
    // query has the same expression, so queries should take it from here too.
    if (name == saleCustomerIdentity)
        return QStringLiteral("(\"客户类别\" || '：' || \"客户名称\")");
    return quotedName(name);
}

const QStringList& permissionFields()
{
    static const QStringList flags = {
        "基本数据", "供货商资料", "客户资料", "商品资料", "仓库资料", "现金账户", "入库管理", "进货入库",
        "退货", "销售管理", "销售", "客户退货", "账款来往", "增加付款", "增加收款", "综合报表",
        "综合明细表", "员工管理", "员工资料", "系统管理", "操作员权限分配", "操作员个人设置", "恢复数据",
        "用户注册", "更换用户", "帮助", "使用教程", "链接本站", "权限设置窗口删除按钮"};
    return flags;
}

// Built on the first call and kept until the process ends, so the pointers storeTable returns stay
// valid.
const QList<TableDef>& storeTables()
{
    static const QList<TableDef> tables = makeTables();
    return tables;
}

const TableDef* storeTable(const QString& name)
{
    for (const TableDef& table : storeTables())
        if (table.name == name)
            return &table;
    return nullptr;
}

// Doubles inner quotes, as SQL requires: a"b becomes "a""b".
QString quotedName(const QString& name)
{
    QString escaped = name;
    escaped.replace('"', QStringLiteral("\"\""));
    return '"' + escaped + '"';
}

// Expects an empty database, as a plain CREATE TABLE fails on a table that exists. It opens no
// transaction; NewStoreFile begins one first, so a failure halfway is never committed.
bool createSchema(sqlite3* db)
{
    QString sql;
    for (const TableDef& table : storeTables()) {
        sql += "CREATE TABLE " + quotedName(table.name) + " (" + quotedName(table.keyColumn)
               + " INTEGER PRIMARY KEY AUTOINCREMENT";
        for (const FieldDef& field : table.fields)
            sql += ", " + columnSql(field);
        sql += ");\n";
    }
    return run(db, sql + indexSql());
}

// Call this outside a transaction: SQLite refuses a nested BEGIN, and the ROLLBACK that follows
// would then undo the caller's writes.
bool ensureIndexes(sqlite3* db)
{
    if (run(db, "BEGIN;\n" + indexSql() + "COMMIT;"))
        return true;
    run(db, QStringLiteral("ROLLBACK"));
    return false;
}
