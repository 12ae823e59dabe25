/*
 * Checks that an old store is carried over into a new one completely or not at all. Most tests
 * fill a MemorySource with tables and rows, import it into an EmptyDataFolder and read the result
 * back through StoreTable; a few put a file at the legacy path and go through the start-up
 * functions instead. Failure tests list the folder's files beforehand and expect the same list
 * afterwards, so neither a partial store nor a leftover may remain. An import needs a user with a
 * name, which is why sources that are meant to succeed contain one.
 */
#include "TestSupport.h"
#include "app/FirstRunDialog.h"
#include "app/LegacyImportDialog.h"
#include "store/Passwords.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"
#include "store/legacy/JetSource.h"
#include "store/legacy/LegacyImport.h"
#include "store/legacy/MemorySource.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sqlcipher/sqlite3.h>

// Needed for the bad-value test, whose data rows carry a whole column, name and kind, through
// addColumn and QFETCH.
Q_DECLARE_METATYPE(LegacyColumn)

using namespace tables;

namespace {

// A value of its kind that tells the table, the field and the record apart.
QVariant sampleValue(const FieldDef& field, int fieldIndex, int record)
{
    // Record 2 and field index 3 give the integer 203, the date 46002.375 and the logical false (2
    // + 3 is odd). Dates step in eighths because these are exact in binary, so the stored double
    // can be compared for equality.
    switch (field.kind) {
    case FieldKind::Text: return QStringLiteral("%1-%2").arg(field.name).arg(record);
    case FieldKind::Integer: return qint64(record * 100 + fieldIndex);
    case FieldKind::Logical: return (record + fieldIndex) % 2 == 0;
    case FieldKind::DateTime: return 46000.0 + record + fieldIndex / 8.0;
    }
    return {};
}

// The value as the store gives it back, for comparison with sampleValue.
QVariant asKind(const QVariant& value, FieldKind kind)
{
    // Brings a stored value to the same QVariant type that sampleValue returns, so that the
    // comparison is between like types. A logical counts as true for any number but zero.
    switch (kind) {
    case FieldKind::Text: return value.toString();
    case FieldKind::Integer: return value.toLongLong();
    case FieldKind::Logical: return value.toLongLong() != 0;
    case FieldKind::DateTime: return value.toDouble();
    }
    return {};
}

// Every table of ours but one left out, with every field, the columns in reverse order and
// one unknown column first, and records holding sample values; and one unknown table.
MemorySource fullSource(int records, const QString& leftOut = {})
{
    MemorySource source;
    for (const TableDef& table : storeTables()) {
        if (table.name == leftOut)
            continue;
        // The reversed order and the extra first column make a copy by position fail: fields a, b,
        // c arrive as 旧字段, c, b, a, so only matching by name puts them right.
        QList<LegacyColumn> columns{{QStringLiteral("旧字段"), LegacyKind::Text}};
        for (auto field = table.fields.crbegin(); field != table.fields.crend(); ++field)
            columns.append({field->name, legacyKind(field->kind)});
        source.addTable(table.name, columns);
        for (int record = 1; record <= records; ++record) {
            // The values must follow the columns above: first the one for the unknown column, then
            // the fields from last to first. The index passed on is still the field's place in the
            // table definition, which the comparing test uses too.
            QVariantList values{QStringLiteral("不要")};
            for (int i = table.fields.size() - 1; i >= 0; --i)
                values.append(sampleValue(table.fields.at(i), i, record));
            source.addRow(table.name, values);
        }
    }
    // The import must ignore this table. Its name is checked against both the stored tables and
    // the progress reports.
    source.addTable(QStringLiteral("旧表"), {{QStringLiteral("名称"), LegacyKind::Text}});
    source.addRow(QStringLiteral("旧表"), {QStringLiteral("不要")});
    return source;
}

QStringList fieldNames(const TableDef& table)
{
    QStringList names;
    for (const FieldDef& field : table.fields)
        names.append(field.name);
    return names;
}

// Fields are read in the order of the table definition, so cell i of a row belongs to
// table.fields.at(i) whatever the order in the source was.
QList<QVariantList> storedRows(const QString& tableName)
{
    StoreTable table;
    if (!table.openStoreTable(tableName))
        return {};
    return table.readRows(fieldNames(*storeTable(tableName)));
}

QStringList storeTableNames()
{
    QStringList names;
    sqlite3_stmt* statement = nullptr;
    // Asks the database itself for its tables, so one that the definitions do not know would show
    // up. Names starting with sqlite are SQLite's own and are left out.
    sqlite3_prepare_v2(StoreConnection::shared()->handle(),
                       "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'", -1,
                       &statement, nullptr);
    // The column text is valid only until the next step, so it is copied into a QString at once.
    while (sqlite3_step(statement) == SQLITE_ROW)
        names.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))));
    sqlite3_finalize(statement);
    return names;
}

// A file that cannot be opened gives the same empty result as an empty file. The callers compare
// the bytes from before and after a call.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A test world whose data folder has no store yet.
struct EmptyDataFolder : TestWorld {
    // The base constructor has already run by now, so removing the store file afterwards leaves a
    // ready test world in the state of a first start.
    EmptyDataFolder() { QFile::remove(store::storePath()); }

    QStringList files() const { return QDir(dataFolder()).entryList(QDir::Files); }
};

// The one user without whom a legacy store is refused.
void addUser(MemorySource& source)
{
    // Just the two fields that matter for a login; the other user fields take their defaults.
    source.addTable(users::table, {{users::userName, LegacyKind::Text}, {users::password, LegacyKind::Text}});
    source.addRow(users::table, {"张三", "1234"});
}

bool import(LegacySource& source, QString& error)
{
    return store::importLegacyStore(source, store::storePath(), QString(), error);
}

} // namespace

// Every import test builds its own data folder and source, so none relies on what another one left
// behind.
class LegacyImportTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before all the tests, so the reader program is set by the time a test
    // opens a Jet file.
    void initTestCase() { JetSource::setReaderProgram(LEGACY_READER); }

    void copiesEveryTableAndFieldInStoredOrder()
    {
        EmptyDataFolder folder;
        MemorySource source = fullSource(3);
        // Keeps only the latest count per table. At the end each must stand at 3, which shows that
        // progress reached the last record, and a table missing from the map was never reported.
        QMap<QString, qint64> lastReported;
        QString error;
        QVERIFY2(store::importLegacyStore(source, store::storePath(), QString(), error,
                                          [&](const QString& table, qint64 read, qint64 count) {
                                              QCOMPARE(count, 3);
                                              lastReported[table] = read;
                                          }),
                 qPrintable(error));

        for (const TableDef& table : storeTables()) {
            const QList<QVariantList> rows = storedRows(table.name);
            QCOMPARE(rows.size(), 3);
            for (int record = 1; record <= 3; ++record)
                for (int i = 0; i < table.fields.size(); ++i) {
                    const FieldDef& field = table.fields.at(i);
                    const QVariant stored = rows.at(record - 1).at(i);
                    // Passwords are the one exception to an unchanged copy: plain text goes in and
                    // a hash comes out, so the check is that the hash accepts the old password.
                    if (table.name == users::table && field.name == users::password) {
                        QVERIFY(isPasswordHash(stored.toString()));
                        QVERIFY(passwordMatches(stored.toString(), sampleValue(field, i, record).toString()));
                        continue;
                    }
                    QCOMPARE(asKind(stored, field.kind), sampleValue(field, i, record));
                }
            QCOMPARE(lastReported.value(table.name), 3);
        }
        QVERIFY(!storeTableNames().contains("旧表"));
        QVERIFY(!lastReported.contains("旧表"));
    }

    void missingTablesAndFieldsTakeTheDefaults()
    {
        EmptyDataFolder folder;
        MemorySource source;
        source.addTable(goods::table, {{goods::goodsName, LegacyKind::Text}, {goods::goodsCode, LegacyKind::Text}});
        source.addRow(goods::table, {"可乐", "SPMC001"});
        source.addRow(goods::table, {QVariant(), "SPMC002"}); // an empty field
        source.addTable(users::table, {{users::userName, LegacyKind::Text}, {users::password, LegacyKind::Text}});
        source.addRow(users::table, {"张三", "1234"});
        QString error;
        QVERIFY2(import(source, error), qPrintable(error));

        StoreTable goods;
        QVERIFY(goods.openStoreTable(goods::table));
        const QList<QVariantList> rows = goods.readRows(
            {goods::goodsCode, goods::goodsName, goods::date, goods::openingQuantity, goods::purchasePrice});
        QCOMPARE(rows.size(), 2);
        // A date becomes 0.0, an integer 0 and a text the empty string. The price is a text field,
        // hence "" and not 0. The null name in the second record gets the same default as a column
        // that is absent.
        QCOMPARE(rows.at(0), (QVariantList{"SPMC001", "可乐", 0.0, 0, ""}));
        QCOMPARE(rows.at(1), (QVariantList{"SPMC002", "", 0.0, 0, ""}));

        // Its own users stay as they are: no administrator is added, and flags it lacks forbid.
        StoreTable users;
        // The source brings one user, so a count of 1 shows that nobody was added beside it. The
        // longer 12345 must fail, which rules out a match on the first characters alone.
        QVERIFY(users.openStoreTable(users::table));
        QCOMPARE(users.recordCount(), 1);
        users.moveFirst();
        QCOMPARE(users.readText(users::userName), QString("张三"));
        QVERIFY(passwordMatches(users.readText(users::password), "1234"));
        QVERIFY(!passwordMatches(users.readText(users::password), "12345"));
        QVERIFY(users.readLogical("系统管理"));

        // Tables absent from the source must hold no rows. The cash table is excepted because it
        // gets a row of zeros even when the source has none.
        for (const TableDef& table : storeTables())
            if (table.name != goods::table && table.name != users::table && table.name != cash::table)
                QVERIFY2(storedRows(table.name).isEmpty(), qPrintable(table.name));
        // The one row of cash totals that every store holds.
        QCOMPARE(storedRows(cash::table), (QList<QVariantList>{{"0", "0", "0", "0"}}));
    }

    void keepsTheCashRowAndHashedPasswords()
    {
        EmptyDataFolder folder;
        const QString hash = hashPassword("老密码");
        MemorySource source;
        source.addTable(cash::table, {{cash::account, LegacyKind::Text}, {cash::injected, LegacyKind::Text}});
        source.addRow(cash::table, {"1250.5", "2000"});
        source.addTable(users::table, {{users::userName, LegacyKind::Text}, {users::password, LegacyKind::Text}});
        source.addRow(users::table, {users::administrator, hash});
        QString error;
        QVERIFY2(import(source, error), qPrintable(error));

        // The source's row takes the place of the default one: there is a single row, and the two
        // fields it lacked are empty rather than "0". The cells follow the table definition, so
        // the account comes last.
        QCOMPARE(storedRows(cash::table), (QList<QVariantList>{{"2000", "", "", "1250.5"}}));
        // A password that is already a hash is stored as it is. Hashing it a second time would
        // lock the user out, since the old password would no longer match.
        QCOMPARE(storedRows(users::table).at(0).at(1).toString(), hash);
    }

    void convertsValuesThatFitTheirField()
    {
        EmptyDataFolder folder;
        MemorySource source;
        source.addTable(stock::table, {{stock::goodsCode, LegacyKind::Integer}, {stock::quantity, LegacyKind::Text}});
        // Conversion is tried in both directions: the integer 1001 goes into a text field and the
        // text -25 into an integer field.
        source.addRow(stock::table, {qint64(1001), "-25"});
        addUser(source);
        QString error;
        QVERIFY2(import(source, error), qPrintable(error));
        StoreTable stock;
        QVERIFY(stock.openStoreTable(stock::table));
        QCOMPARE(stock.readRows({stock::goodsCode, stock::quantity}), (QList<QVariantList>{{"1001", -25}}));
    }

    void stopsAtABadValueAndLeavesNoStore_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("codeField");
        QTest::addColumn<LegacyColumn>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");

        // Checks the whole wording once: table, record number counted from 1, field and offending
        // value. The other cases look only for the part that matters to them.
        QTest::newRow("text in an integer") << sales::table << sales::code
                                            << LegacyColumn{sales::quantity, LegacyKind::Text} << QVariant("三箱")
                                            << "表“销售表”第 2 条记录的字段“数量”的值“三箱”不是整数";
        // 1 << 40 is 1099511627776, far beyond 32 bits. It has to be refused, not cut down to its
        // low bits, which are all zero.
        QTest::newRow("integer out of range") << purchases::table << purchases::code
                                              << LegacyColumn{purchases::quantity, LegacyKind::Integer}
                                              << QVariant(qint64(1) << 40) << "不是整数";
        // 9999-12-31 is day 2958465, so this is the first day past the range.
        QTest::newRow("date after 9999") << supplierReturns::table << supplierReturns::code
                                         << LegacyColumn{supplierReturns::date, LegacyKind::DateTime}
                                         << QVariant(2958466.0) << "不是 0100-01-01 至 9999-12-31 之间的日期";
        // 0100-01-01 is day -657434, so this lies one day before the range.
        QTest::newRow("date before 0100") << receipts::table << receipts::code
                                          << LegacyColumn{receipts::date, LegacyKind::DateTime}
                                          << QVariant(-657435.0) << "表“增加收款表”第 2 条记录的字段“日期”";
        QTest::newRow("logical as text") << customers::table << customers::code
                                         << LegacyColumn{customers::mayOwe, LegacyKind::Text} << QVariant("是")
                                         << "不是逻辑值";
        // The value looks like harmless text, but the column's kind is Other, and that alone is
        // enough to refuse it.
        QTest::newRow("currency in a text") << payments::table << payments::code
                                            << LegacyColumn{payments::paid, LegacyKind::Other}
                                            << QVariant("12.5000") << "不是文本";
    }

    void stopsAtABadValueAndLeavesNoStore()
    {
        QFETCH(QString, table);
        QFETCH(QString, codeField);
        QFETCH(LegacyColumn, column);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);

        EmptyDataFolder folder;
        const QStringList before = folder.files();
        // Whole tables before it are written already when the bad record comes.
        MemorySource source = fullSource(2, table);
        // fullSource left this table out, so it can be added here with just a code and the column
        // under test. The nulls in A1 and A3 are acceptable, which is why the error has to name
        // record 2.
        source.addTable(table, {{codeField, LegacyKind::Text}, column});
        source.addRow(table, {"A1", QVariant()});
        source.addRow(table, {"A2", value});
        source.addRow(table, {"A3", QVariant()});

        QString error;
        QVERIFY(!import(source, error));
        QVERIFY2(error.contains(expected), qPrintable(error));
        // The same list of files as before means that neither the new store nor a temporary file
        // stays behind.
        QCOMPARE(folder.files(), before);
    }

    void aPasswordThatDoesNotFitIsNotShown()
    {
        EmptyDataFolder folder;
        MemorySource source;
        source.addTable(users::table, {{users::userName, LegacyKind::Text}, {users::password, LegacyKind::Other}});
        source.addRow(users::table, {"老王", "654321"});
        QString error;
        QVERIFY(!import(source, error));
        // Errors for other fields quote the bad value, as 三箱 in the test above. For a password the
        // message stops at the field name, so the old password does not appear on the screen.
        QVERIFY2(error.contains("表“用户表”第 1 条记录的字段“密码”不是文本"), qPrintable(error));
        QVERIFY2(!error.contains("654321"), qPrintable(error));
    }

    void aFailedReadPartWayLeavesNoStore()
    {
        EmptyDataFolder folder;
        const QStringList before = folder.files();
        MemorySource source = fullSource(5);
        // The source breaks off after 3 of 5 records. Its message must reach the caller unchanged,
        // and the tables copied by then must not survive as a store.
        source.failAt(customerReturns::table, 3, "表“客户退货表”应有 5 条记录，只读到 3 条：文件不完整或已损坏。");
        QString error;
        QVERIFY(!import(source, error));
        QCOMPARE(error, QString("表“客户退货表”应有 5 条记录，只读到 3 条：文件不完整或已损坏。"));
        QCOMPARE(folder.files(), before);
        QVERIFY(!store::storeExists());
    }

    void neverReplacesAStore()
    {
        // A plain TestWorld is used here because it already has a store. The import must refuse,
        // name the existing file and leave its bytes alone.
        TestWorld world;
        const QByteArray before = fileBytes(store::storePath());
        MemorySource source = fullSource(1);
        QString error;
        QVERIFY(!import(source, error));
        QVERIFY2(error.contains("db1.sqlite"), qPrintable(error));
        QCOMPARE(fileBytes(store::storePath()), before);
    }

    void aSourceWithoutAUserIsRefused_data()
    {
        QTest::addColumn<QList<QVariantList>>("users");  // null: no 用户表 at all
        QTest::addColumn<QString>("expected");
        QStringList missing;
        for (const TableDef& table : storeTables())
            if (table.name != goods::table)
                missing.append(table.name);
        // A list holding one empty record marks the case without a users table, whereas an empty
        // list means a table without rows. The two get different messages: only the first lists
        // the missing tables, which here are all but the goods table.
        QTest::newRow("no users table")
            << QList<QVariantList>{{}} << "其中没有“用户表”，导入后无人能够登录。缺少的表：" + missing.join("、") + "。";
        QTest::newRow("no user") << QList<QVariantList>{} << "其中的“用户表”没有用户，导入后无人能够登录。";
        // An empty name and a null name do not count as users, even with a password beside them.
        QTest::newRow("only empty names") << QList<QVariantList>{{"", "1"}, {QVariant(), "2"}}
                                          << "其中的“用户表”没有用户，导入后无人能够登录。";
    }

    void aSourceWithoutAUserIsRefused()
    {
        QFETCH(QList<QVariantList>, users);
        QFETCH(QString, expected);
        EmptyDataFolder folder;
        const QStringList before = folder.files();
        MemorySource source;
        source.addTable(goods::table, {{goods::goodsCode, LegacyKind::Text}});
        source.addRow(goods::table, {"SPMC001"});
        // Compares with the marker from the data rows. For any other list the table is created
        // first, so that zero users still leaves an existing but empty table.
        if (users != QList<QVariantList>{{}}) {
            source.addTable(users::table, {{users::userName, LegacyKind::Text}, {users::password, LegacyKind::Text}});
            for (const QVariantList& user : users)
                source.addRow(users::table, user);
        }
        QString error;
        QVERIFY(!import(source, error));
        QCOMPARE(error, expected);
        QCOMPARE(folder.files(), before);
    }

    void aJetFileThatCannotBeImportedIsRefusedAtStartUp_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("message");
        // Only the beginning of the message: the list of missing tables goes on after 用户表, so the
        // test compares with startsWith.
        const QString noUsers = "无法导入旧的数据库：其中没有“用户表”，导入后无人能够登录。缺少的表：用户表、";
        QTest::newRow("Jet 3 of another program") << "nwind.mdb" << noUsers;
        QTest::newRow("Jet 4 of another program") << "DateTestDatabase.mdb" << noUsers;
        QTest::newRow("catalogue that never ends") << "damaged/date-95.mdb"
                                                   << "无法导入旧的数据库：“db1.mdb”不完整或已损坏，无法读取。";
    }

    void aJetFileThatCannotBeImportedIsRefusedAtStartUp()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, message);
        EmptyDataFolder folder;
        // The fixture is copied under the legacy name, and the file list is taken after that, so
        // it includes the copy. Start-up may neither remove nor alter it.
        QVERIFY(QFile::copy(qEnvironmentVariable("STORE_FIXTURES") + "/" + fixture, store::legacyStorePath()));
        const QByteArray legacy = fileBytes(store::legacyStorePath());
        const QStringList before = folder.files();

        QVERIFY(!prepareStore());
        QCOMPARE(folder.messages->shown.size(), 1);
        QCOMPARE(folder.messages->shown.at(0).kind, ShownMessage::Error);
        QVERIFY2(folder.messages->last().startsWith(message), qPrintable(folder.messages->last()));
        QVERIFY(folder.modal->opened.isEmpty()); // no first run in its place either
        QCOMPARE(folder.files(), before);
        QCOMPARE(fileBytes(store::legacyStorePath()), legacy);

        // The second attempt must behave like the first, which shows that the refusal left nothing
        // that a later start would take for a finished store.
        folder.messages->clear();
        QVERIFY(!prepareStore()); // the next start says the same
        QCOMPARE(folder.messages->shown.size(), 1);
        QVERIFY(folder.modal->opened.isEmpty());
    }

    void theClosingMessageNamesTheTablesItLacked()
    {
        EmptyDataFolder folder;
        MemorySource source;
        addUser(source);
        source.addTable(goods::table, {{goods::goodsCode, LegacyKind::Text}});
        source.addRow(goods::table, {"SPMC001"});
        QVERIFY(importLegacySource(source, nullptr));

        // Built in the order of storeTables(), because the message joins the names in that order
        // and is compared as a whole.
        QStringList missing;
        for (const TableDef& table : storeTables())
            if (table.name != goods::table && table.name != users::table)
                missing.append(table.name);
        QCOMPARE(folder.messages->texts(), QStringList{"旧的数据库已导入。其中没有这些表，已建立为空表：" + missing.join("、") + "。"});
        QCOMPARE(folder.messages->shown.at(0).kind, ShownMessage::Info);
        QCOMPARE(storedRows(users::table).size(), 1);
        QCOMPARE(storedRows(sales::table).size(), 0);

        // With nothing missing, there is nothing to say.
        EmptyDataFolder second;
        // The source has every known table plus one unknown. The unknown one does not cause a
        // message either.
        MemorySource full = fullSource(1);
        QVERIFY(importLegacySource(full, nullptr));
        QVERIFY(second.messages->shown.isEmpty());
    }

    void theDialogFollowsTheTableBeingRead()
    {
        EmptyDataFolder folder;
        MemorySource source;
        source.addTable(units::table, {{units::unit, LegacyKind::Text}});
        // 2500 records are enough for a report between the first and the last: they come at 0,
        // 1000 and 2500.
        for (int i = 0; i < 2500; ++i)
            source.addRow(units::table, {QString("单位%1").arg(i)});
        addUser(source);
        LegacyImportDialog dialog;
        QStringList labels;
        QList<int> values;
        QString error;
        QVERIFY(store::importLegacyStore(source, store::storePath(), QString(), error,
                                         [&](const QString& table, qint64 read, qint64 count) {
                                             // The users table reports progress as well; letting
                                             // it through would mix its labels with those of the
                                             // units.
                                             if (table != units::table)
                                                 return;
                                             dialog.showProgress(table, read, count);
                                             labels.append(dialog.labelText());
                                             values.append(dialog.value());
                                         }));
        QCOMPARE(labels.first(), QString("正在读取“单位表”：0 / 2500 条记录"));
        QCOMPARE(labels.at(1), QString("正在读取“单位表”：1000 / 2500 条记录"));
        QCOMPARE(labels.last(), QString("正在读取“单位表”：2500 / 2500 条记录"));
        // 1000 of 2500 is two fifths. The product comes first because 2 / 5 alone is 0 in integer
        // arithmetic.
        QCOMPARE(values.at(1), dialog.maximum() * 2 / 5);
        QCOMPARE(values.last(), dialog.maximum());
    }

    void tellsWhyAJetFileCannotBeImported()
    {
        EmptyDataFolder folder;
        QFile text(store::legacyStorePath());
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("不是数据库\n");
        // Closing writes out the buffered text, so the import below sees the full file and not an
        // empty one.
        text.close();
        const QStringList before = folder.files();

        // False here stands for a failed import: exactly one error is shown, no store is created
        // and the unreadable file stays as it was for the user to look into.
        QVERIFY(!importLegacyStoreIfPresent(nullptr));
        QCOMPARE(folder.messages->shown.size(), 1);
        QCOMPARE(folder.messages->shown.at(0).kind, ShownMessage::Error);
        QCOMPARE(folder.messages->last(), QString("无法导入旧的数据库：“db1.mdb”不是 Access 数据库文件。"));
        QCOMPARE(folder.files(), before);
        QCOMPARE(fileBytes(store::legacyStorePath()), QByteArray("不是数据库\n"));
    }
};

// The generated main() also creates the application object, which must exist before a test can
// construct the progress dialog.
QTEST_MAIN(LegacyImportTest)
#include "test_legacy_import.moc"
