/*
 * Compares the schema the program states with a second spelling of it kept here, so a changed
 * name, kind, order or prefix fails until both agree. The spelled lists are the expected side
 * throughout. Small helpers flatten the stated tables and code prefixes into the same "name:kind"
 * and "table.field" strings, which lets whole lists be compared at once. The last test turns to
 * the database: it opens a new store through plain SQLite calls and compares the columns found
 * there with the same spelling.
 */
#include "store/Schema.h"
#include "store/Store.h"

#include "TestWorld.h"

#include <QtTest>
#include <sqlcipher/sqlite3.h>

namespace {

// The fourteen tables as the program's documents name them: table, stored-order key, then each
// field as "name:kind" (T text, I integer, L logical, D date-time), in field order.
struct Spelled {
    const char* table;
    const char* key;
    QStringList fields;
};

// Gives the permission fields of 用户表, all of them logical: 基本数据 becomes "基本数据:L". The 29 flags
// follow the three text fields in spelledTables, so that table has 32 fields besides its key.
QStringList permissionsSpelled()
{
    QStringList flags;
    for (const char* flag :
         {"基本数据", "供货商资料", "客户资料", "商品资料", "仓库资料", "现金账户", "入库管理", "进货入库", "退货",
          "销售管理", "销售", "客户退货", "账款来往", "增加付款", "增加收款", "综合报表", "综合明细表", "员工管理",
          "员工资料", "系统管理", "操作员权限分配", "操作员个人设置", "恢复数据", "用户注册", "更换用户", "帮助",
          "使用教程", "链接本站", "权限设置窗口删除按钮"})
        flags << QString(flag) + ":L";
    return flags;
}

const QList<Spelled>& spelledTables()
{
    // Built once, on the first call, so the reference handed out stays valid for the whole run.
    // The order of the entries counts, since the tests pair them with storeTables() by index.
    static const QList<Spelled> all = {
        {"用户表", "id", QStringList{"用户名:T", "密码:T", "姓名:T"} + permissionsSpelled()},
        {"商品资料表", "id",
         {"商品编码:T", "日期:D", "商品名称:T", "规格型号:T", "单位:T", "进货单价:T", "零售单价:T", "批发单价:T",
          "类别:T", "初始数量:I", "最低库存:I", "操作员:T"}},
        {"仓库资料表", "id",
         {"商品编码:T", "类别:T", "商品名称:T", "规格型号:T", "单位:T", "库存数量:I", "最低库存:I"}},
        {"单位表", "id", {"单位:T"}},
        {"供货商资料表", "id",
         {"编码:T", "日期:D", "供货商名称:T", "联系人:T", "电话:T", "初始应付款:T", "地址:T", "应付款:T", "操作员:T"}},
        {"客户资料表", "id",
         {"编码:T", "日期:D", "类别:T", "客户名称:T", "联系人:T", "电话:T", "地址:T", "初始应收款:T", "应收款:T",
          "可否欠账:L", "操作员:T"}},
        {"现金账户表", "编号", {"日期:D", "注入人:T", "身份证号:T", "币种:T", "注入金额:T", "备注:T"}},
        {"现金表", "id", {"注入总额:T", "折扣总额:T", "回扣总额:T", "账户总额:T"}},
        {"进货入库表", "id",
         {"编码:T", "商品编码:T", "供货商编码:T", "日期:D", "商品名称:T", "规格型号:T", "单位:T", "进货单价:T",
          "数量:I", "应付款:T", "供货商名称:T", "类别:T", "备注:T", "操作员:T"}},
        {"退货表", "id",
         {"编码:T", "商品编码:T", "供货商编码:T", "日期:D", "商品名称:T", "规格型号:T", "单位:T", "退货单价:T",
          "数量:I", "应退款:T", "供货商名称:T", "类别:T", "备注:T", "操作员:T"}},
        {"增加付款表", "id",
         {"编码:T", "供货商编码:T", "日期:D", "付款项目:T", "供货商名称:T", "联系人:T", "应付款:T", "实付款:T",
          "备注:T", "回扣:T", "操作员:T"}},
        {"销售表", "id",
         {"编码:T", "商品编码:T", "客户编码:T", "日期:D", "商品名称:T", "类别:T", "规格型号:T", "单位:T",
          "销售单价:T", "数量:I", "应收款:T", "收款方式:T", "客户类别:T", "客户名称:T", "联系人:T", "结算:T",
          "结算编码:T", "操作员:T", "实收款:T", "找零:T"}},
        {"增加收款表", "id",
         {"编码:T", "结算编码:T", "客户编码:T", "日期:D", "收款项目:T", "客户名称:T", "联系人:T", "应收款:T",
          "实收款:T", "折扣:T", "备注:T", "欠款金额:T", "操作员:T"}},
        {"客户退货表", "id",
         {"编码:T", "商品编码:T", "客户编码:T", "日期:D", "商品名称:T", "规格型号:T", "单位:T", "退货单价:T",
          "数量:I", "应退款:T", "客户名称:T", "类别:T", "备注:T", "操作员:T"}},
    };
    return all;
}

// The code prefixes as the program's documents name them, each with the fields that hold its
// codes as "table.field", the field of the records that the codes name first.
struct SpelledCodes {
    // The address of the program's own statement, from which compareCodes reads the actual prefix
    // and fields.
    const tables::CodePrefix* stated;
    const char* prefix;
    QStringList fields;
};

const QList<SpelledCodes>& spelledMasterCodes()
{
    using namespace tables;
    // Goods, supplier and customer codes are repeated in the records that refer to them, so these
    // prefixes list several fields, beginning with the table of the thing itself.
    static const QList<SpelledCodes> all = {
        {&codePrefixes::goodsItem, "SPMC",
         {"商品资料表.商品编码", "仓库资料表.商品编码", "进货入库表.商品编码", "退货表.商品编码", "销售表.商品编码",
          "客户退货表.商品编码"}},
        {&codePrefixes::supplier, "GHS", {"供货商资料表.编码", "进货入库表.供货商编码", "退货表.供货商编码", "增加付款表.供货商编码"}},
        {&codePrefixes::customer, "KH", {"客户资料表.编码", "销售表.客户编码", "增加收款表.客户编码", "客户退货表.客户编码"}},
    };
    return all;
}

const QList<SpelledCodes>& spelledDocumentCodes()
{
    using namespace tables;
    // The settlement code is the one here with two fields, as a sale and a receipt both hold it.
    // KHT begins with the KH of the customers in the other list, so a bare test for a leading KH
    // would match both.
    static const QList<SpelledCodes> all = {
        {&codePrefixes::purchase, "JH", {"进货入库表.编码"}},
        {&codePrefixes::supplierReturn, "TH", {"退货表.编码"}},
        {&codePrefixes::supplierPayment, "FK", {"增加付款表.编码"}},
        {&codePrefixes::saleLine, "XS", {"销售表.编码"}},
        {&codePrefixes::settlement, "JS", {"销售表.结算编码", "增加收款表.结算编码"}},
        {&codePrefixes::receipt, "SK", {"增加收款表.编码"}},
        {&codePrefixes::customerReturn, "KHT", {"客户退货表.编码"}},
    };
    return all;
}

// Flattens the fields of a prefix to "table.field" and keeps their order, because the comparison
// with the spelled list is by position.
QStringList statedFields(const tables::CodePrefix& codes)
{
    QStringList fields;
    for (const tables::CodeField& holder : codes.fields)
        fields << holder.table + '.' + holder.field;
    return fields;
}

// Each spelled prefix against its statement, and the stated list holding exactly those.
void compareCodes(const QList<const tables::CodePrefix*>& statedList, const QList<SpelledCodes>& spelledList)
{
    QStringList spelledPrefixes;
    for (const SpelledCodes& spelled : spelledList) {
        // A failed QCOMPARE returns from this helper but not from the test that called it; the
        // caller has to look at QTest::currentTestFailed() before it goes on.
        QCOMPARE(spelled.stated->prefix, QString(spelled.prefix));
        QCOMPARE(statedFields(*spelled.stated), spelled.fields);
        spelledPrefixes << spelled.prefix;
    }
    QStringList listedPrefixes;
    for (const tables::CodePrefix* stated : statedList)
        listedPrefixes << stated->prefix;
    // The loop above follows the spelled entries, so it would miss a prefix that is stated but not
    // spelled. Comparing the two prefix lists finds an extra, absent, repeated or moved entry.
    QCOMPARE(listedPrefixes, spelledPrefixes);
}

// Has no default case, so a compiler can warn when a kind is added without a letter. Such a kind
// would give an empty string, and "name:" equals no spelled field.
QString kindLetter(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return "T";
    case FieldKind::Integer: return "I";
    case FieldKind::Logical: return "L";
    case FieldKind::DateTime: return "D";
    }
    return {};
}

// The same flattening for a table, as "name:kind". The key column is not among these fields; its
// name is compared on its own.
QStringList statedFields(const TableDef& table)
{
    QStringList fields;
    for (const FieldDef& field : table.fields)
        fields << field.name + ':' + kindLetter(field.kind);
    return fields;
}

// The columns of a table as the created store holds them, the key column first.
QStringList storedColumns(sqlite3* db, const QString& table)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = ("PRAGMA table_info(" + quotedName(table) + ")").toUtf8();
    QStringList columns;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        return columns;
    while (sqlite3_step(statement) == SQLITE_ROW)
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
    sqlite3_finalize(statement);
    return columns;
}

} // namespace

class SchemaTest : public QObject {
    Q_OBJECT
private slots:
    void theStatementHoldsTheFourteenTablesAsTheyAreSpelled()
    {
        // Comes before the loop because a mismatch ends the test here, so at(i) below cannot run
        // past the shorter list.
        QCOMPARE(storeTables().size(), spelledTables().size());
        for (int i = 0; i < spelledTables().size(); ++i) {
            const Spelled& spelled = spelledTables().at(i);
            const TableDef& stated = storeTables().at(i);
            QCOMPARE(stated.name, QString(spelled.table));
            QCOMPARE(stated.keyColumn, QString(spelled.key));
            QCOMPARE(statedFields(stated), spelled.fields);
        }
    }

    void theStatementHoldsTheCodePrefixesAsTheyAreSpelled()
    {
        compareCodes(tables::codePrefixes::masters, spelledMasterCodes());
        // Stops after a failure in the first list, since the helper's own return does not end this
        // test.
        if (QTest::currentTestFailed())
            return;
        compareCodes(tables::codePrefixes::documents, spelledDocumentCodes());
    }

    void aNewStoreHasTheStatedColumns()
    {
        TestWorld world;
        sqlite3* db = nullptr;
        const QByteArray path = store::storePath().toUtf8();
        // Opening read-only does not create a file, so an absent store fails here instead of
        // turning up as an empty database.
        QCOMPARE(sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        for (const Spelled& spelled : spelledTables()) {
            // The key leads and the kinds are cut off, "用户名:T" leaving "用户名": this test covers
            // column names and order, not types.
            QStringList expected{spelled.key};
            for (const QString& field : spelled.fields)
                expected << field.section(':', 0, 0);
            QCOMPARE(storedColumns(db, spelled.table), expected);
        }
        sqlite3_close(db);
    }
};

// A test without a window needs just a core application, so this runs without a display.
QTEST_GUILESS_MAIN(SchemaTest)
#include "test_schema.moc"
