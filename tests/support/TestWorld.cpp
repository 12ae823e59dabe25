/*
 * Sets up the separate data folder, store and fake services that a test runs on, and gives tests
 * direct ways to change and read what is stored. TestWorld must exist before the store helpers are
 * used, because it points the program at its folder and creates the store there. The records
 * functions each open a StoreTable of their own, and those that look for one record go through
 * findFirst. Many helpers check with QVERIFY, which marks the test failed but returns only from
 * the helper.
 */
#include "TestWorld.h"

#include "platform/Settings.h"
#include "store/Dates.h"
#include "store/Schema.h"
#include "store/Store.h"
#include "store/Tables.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <sqlcipher/sqlite3.h>

QStringList FakeMessages::texts() const
{
    QStringList all;
    for (const ShownMessage& message : shown)
        all.append(message.text);
    return all;
}

// Each begun job gets a new printer, which the caller must hand back to endJob to be deleted. All
// jobs write to the same path, so a later one replaces the earlier PDF. With present false nothing
// is counted in jobs.
QPrinter* PdfPrinter::beginJob(const QString& jobName)
{
    if (!present)
        return nullptr;
    auto* printer = new QPrinter(QPrinter::ScreenResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setDocName(jobName);
    ++jobs;
    return printer;
}

void PdfPrinter::endJob(QPrinter* printer) { delete printer; }

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// A file that cannot be opened and an empty file both give an empty array.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAsAnotherCopy(const QString& sql)
{
    sqlite3* db = nullptr;
    // Without the create flag a missing store makes the open fail instead of leaving a new empty
    // database behind.
    const bool opened = sqlite3_open_v2(QFile::encodeName(store::storePath()).constData(), &db,
                                        SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    // Waits up to five seconds for a lock held by another connection before giving up.
    sqlite3_busy_timeout(db, 5000);
    const bool written = opened && sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed before the check, since a failing QVERIFY2 returns at once and would leave the
    // connection open. SQLite usually hands out a handle even when opening fails, and that needs
    // closing too.
    sqlite3_close(db);
    QVERIFY2(written, qPrintable(sql));
}

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // If pdftotext cannot be started, nothing is read and the text comes back empty.
    process.waitForFinished(60000);
    // pdftotext gives some CJK characters as their radical forms; fold them back.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

const QString TestWorld::adminPassword = QStringLiteral("admin");

TestWorld::TestWorld()
{
    // Set before any call to store::storePath(), so that the store is created in this test's
    // folder.
    qputenv("STORE_DATA_DIR", QFile::encodeName(folder.path()));
    QDir(folder.path()).mkpath(QStringLiteral("备份"));
    settings::setValue(QStringLiteral("backupFolder"), backupFolder());
    store::createStore(store::storePath(), QString(), QStringLiteral("系统管理员"), adminPassword);

    auto messageFake = std::make_unique<FakeMessages>();
    auto modalFake = std::make_unique<FakeModal>();
    auto clockFake = std::make_unique<FakeClock>();
    auto desktopFake = std::make_unique<FakeDesktop>();
    auto printerFake = std::make_unique<PdfPrinter>(pdfPath());
    // The plain pointers are taken before the moves below, which leave the unique_ptrs null. The
    // services own the fakes from then on, so these pointers hold only while the fakes stay
    // installed.
    messages = messageFake.get();
    modal = modalFake.get();
    clock = clockFake.get();
    desktop = desktopFake.get();
    printer = printerFake.get();
    services::setMessages(std::move(messageFake));
    services::setModal(std::move(modalFake));
    services::setClock(std::move(clockFake));
    services::setDesktop(std::move(desktopFake));
    services::setPrinter(std::move(printerFake));
    services::setFiles(nullptr);
}

// This body runs before the members are destroyed, so the services and the variable are reset
// while the folder still exists; QTemporaryDir then removes it.
TestWorld::~TestWorld()
{
    services::setMessages(nullptr);
    services::setModal(nullptr);
    services::setClock(nullptr);
    services::setDesktop(nullptr);
    services::setPrinter(nullptr);
    services::setFiles(nullptr);
    qunsetenv("STORE_DATA_DIR");
}

QString TestWorld::backupFolder() const { return folder.path() + QStringLiteral("/备份"); }
QString TestWorld::pdfPath() const { return folder.path() + QStringLiteral("/printed.pdf"); }

namespace records {

void addRecord(const QString& table, const Fields& fields)
{
    StoreTable records;
    QVERIFY(records.openStoreTable(table));
    records.addNew();
    // QMap iterates in key order, so fields are written sorted by name, not in the order the
    // caller listed them.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        records.writeText(it.key(), it.value());
    QVERIFY(records.update());
}

namespace {
// Leaves records on the match, ready to be read, changed or deleted. A condition without a field
// takes the first record, and then an empty table counts as not found.
bool findFirst(StoreTable& records, const QString& table, const Condition& where)
{
    if (!records.openStoreTable(table))
        return false;
    records.moveFirst();
    return where.field.isEmpty() ? records.atRecord() : records.find(where);
}
} // namespace

void changeRecord(const QString& table, const Condition& where, const Fields& fields)
{
    StoreTable records;
    QVERIFY2(findFirst(records, table, where), qPrintable(where.text()));
    // No addNew comes first, so the texts go into the record findFirst stopped at.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        records.writeText(it.key(), it.value());
    QVERIFY(records.update());
}

void deleteRecord(const QString& table, const Condition& where)
{
    StoreTable records;
    QVERIFY2(findFirst(records, table, where), qPrintable(where.text()));
    QVERIFY(records.deleteCurrent());
}

Fields storedRecord(const QString& table, const Condition& where, const QStringList& fields)
{
    StoreTable records;
    Fields stored;
    if (!findFirst(records, table, where))
        return stored;
    const TableDef* definition = storeTable(table);
    for (const QString& field : fields) {
        // A name the definition does not list as a field gives null here and is read as plain
        // text.
        const FieldDef* stated = definition->field(field);
        const bool isDate = stated && stated->kind == FieldKind::DateTime;
        stored.insert(field, isDate ? dateText(records.readDateTime(field)) : records.readText(field));
    }
    return stored;
}

int storedCount(const QString& table)
{
    StoreTable records;
    records.openStoreTable(table);
    return records.recordCount();
}

// Nested as tables, rows, values, with the key column first in each row. Two results taken before
// and after an action can be compared with ==.
QList<QList<QVariantList>> everything()
{
    QList<QList<QVariantList>> tables;
    for (const TableDef& table : storeTables()) {
        StoreTable records;
        records.openStoreTable(table.name);
        QStringList fields{table.keyColumn};
        for (const FieldDef& field : table.fields)
            fields << field.name;
        tables << records.readRows(fields);
    }
    return tables;
}

// An item without a stock row gives an empty string, not "0"; payableOf and receivableOf do the
// same for an unknown code.
QString stockOf(const QString& code)
{
    using namespace tables::stock;
    return storedRecord(table, equalsCondition(goodsCode, code), {quantity}).value(quantity);
}

QString payableOf(const QString& supplierCode)
{
    using namespace tables::suppliers;
    return storedRecord(table, equalsCondition(code, supplierCode), {payable}).value(payable);
}

QString receivableOf(const QString& customerCode)
{
    using namespace tables::customers;
    return storedRecord(table, equalsCondition(code, customerCode), {receivable}).value(receivable);
}

// The empty condition selects the first record of the table.
QString cashTotal(const QString& field) { return storedRecord(tables::cash::table, {}, {field}).value(field); }

// The trigger is named after the write alone, so a store takes one refusal per kind: after
// "UPDATE" on one table, "UPDATE" on a second fails the check. It fires per row, so a statement
// that touches no row still succeeds.
void refuseWrites(const QString& table, const QString& write)
{
    QVERIFY(StoreConnection::shared()->exec("CREATE TRIGGER refuse_" + write + " BEFORE " + write + " ON \"" + table
                                            + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END"));
}

// Returned as text because Fields holds texts.
QString day(int year, int month, int dayOfMonth) { return QString::number(dayNumber(QDate(year, month, dayOfMonth))); }

} // namespace records
