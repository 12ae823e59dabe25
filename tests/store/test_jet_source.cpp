/*
 * Checks how JetSource reads old Access files through a separate reader program. The good fixtures
 * are opened, their tables walked through LegacyRows, and columns, kinds, values and record counts
 * compared with known content. Further files are made by changing or cutting the fixture bytes in
 * memory and writing them to a temporary directory; they have to be refused with a message that
 * says why. The last tests replace the reader program itself. That program is a setting shared by
 * all the tests, so it is set before the first of them and put back after each change.
 */
#include "store/legacy/JetSource.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("STORE_FIXTURES") + QLatin1Char('/') + name;
}

QByteArray fixtureBytes(const QString& name)
{
    QFile file(fixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The cast cuts the time off toward zero, so -1.25 gives 1899-12-29 and not the day before it. A
// null value converts to 0 and so gives 1899-12-30.
QDate dayOf(const QVariant& value)
{
    return QDate(1899, 12, 30).addDays(qint64(value.toDouble()));
}

// Every record of a table, each as its list of values.
QList<QVariantList> readAll(LegacySource& source, const QString& table, QString& error)
{
    QList<QVariantList> records;
    std::unique_ptr<LegacyRows> rows = source.openTable(table, error);
    if (!rows)
        return records;
    // The walk ends in the same way at the last record and at a failed read, so the error is what
    // tells them apart. It is assigned after a clean read too, which clears whatever an earlier
    // table left in it.
    while (rows->next()) {
        QVariantList values;
        for (int i = 0; i < rows->columns().size(); ++i)
            values.append(rows->value(i));
        records.append(values);
    }
    error = rows->error();
    return records;
}

// The code page (at 0x3c) and the page-encoding key (at 0x3e) sit in the masked part of the
// header; the mask is a fixed stream, so flipping bits of the stored bytes flips the same bits
// of the value.
void flipHeaderBits(QByteArray& file, int offset, quint32 bits, int size)
{
    // The lowest byte comes first. For 1252 ^ 936, which is 0x074c, the byte at 0x3c is flipped by
    // 0x4c and the one at 0x3d by 0x07, and the code page 1252 becomes 936 without the mask being
    // known.
    for (int i = 0; i < size; ++i)
        file[offset + i] = char(file[offset + i] ^ char(bits >> (8 * i)));
}

// Flipping sets the wanted key because there is none before. A second call on the same bytes would
// mix the two keys.
void setEncodingKey(QByteArray& file, quint32 key)
{
    flipHeaderBits(file, 0x3e, key, 4); // the fixtures have no key
}

// The name is fixed because the messages are searched for db1.mdb, and Truncate lets one directory
// take several contents in turn. The file is closed on return, so the reader finds all its bytes.
QString writeFile(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath("db1.mdb");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

} // namespace

class TestJetSource : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { JetSource::setReaderProgram(LEGACY_READER); }
    void readsJet4DatesAndTexts();
    void readsJet3WithItsCodePage();
    void decodesJet3TextsInTheHeadersCodePage();
    void readsUtf8WhateverTheEnvironmentAsks();
    void rejectsUnreadableFiles_data();
    void rejectsUnreadableFiles();
    void reportsTruncationAtAPageBoundary();
    void aFileThatRunsTheReaderOutOfItsBudgetIsDamaged();
    void aReaderThatGivesNoAnswerIsNotTrusted_data();
    void aReaderThatGivesNoAnswerIsNotTrusted();
};

// Walks the rows directly and not through readAll, to check the columns and the count before the
// first record is taken.
void TestJetSource::readsJet4DatesAndTexts()
{
    QString error;
    std::unique_ptr<JetSource> source = JetSource::open(fixture("DateTestDatabase.mdb"), error);
    QVERIFY2(source, qPrintable(error));
    QCOMPARE(source->tableNames(), QStringList{"DateTest"});

    std::unique_ptr<LegacyRows> rows = source->openTable("DateTest", error);
    QVERIFY2(rows, qPrintable(error));
    const QList<LegacyColumn> expectedColumns = {
        {"IDCol", LegacyKind::Integer},      {"DateTimeCol", LegacyKind::DateTime},
        {"DateCol", LegacyKind::DateTime},   {"TimeCol", LegacyKind::DateTime},
        {"LongTextCol", LegacyKind::Text},   {"ShortTextCol", LegacyKind::Text},
    };
    QCOMPARE(rows->columns().size(), expectedColumns.size());
    for (int i = 0; i < expectedColumns.size(); ++i) {
        QCOMPARE(rows->columns().at(i).name, expectedColumns.at(i).name);
        QCOMPARE(rows->columns().at(i).kind, expectedColumns.at(i).kind);
    }
    QCOMPARE(rows->count(), 6);

    struct Record {
        qint64 id;
        QDate dateTime, date, time;
        QString longText, shortText;
    };
    const QDate dec2021(2021, 12, 2);
    // Record 5 holds backslashes followed by letters and record 6 a real carriage return and line
    // feed, so the two must not be confused on the way through the reader. Records 3 and 4 hold
    // days before 1899-12-30, whose numbers are negative.
    const QList<Record> expected = {
        {1, dec2021, dec2021, dec2021, "Hello", "Hello"},
        {2, QDate(9999, 1, 1), QDate(9999, 1, 1), QDate(9999, 1, 1), "Year 9999", "Year 1999"},
        {3, QDate(1898, 1, 1), QDate(1899, 1, 1), QDate(1900, 1, 1), "Pre-1900 years", "Pre-1900 years"},
        {4, QDate(632, 1, 1), QDate(633, 1, 1), QDate(634, 1, 1), "Pre-1000 years", "Pre-1000 years"},
        {5, dec2021, dec2021, dec2021, "Escaped new line \\r\\n in field", "Escaped new line \\r\\n in field"},
        {6, dec2021, dec2021, dec2021, "New line\r\nin field", "No new line"},
    };
    for (const Record& record : expected) {
        QVERIFY(rows->next());
        QCOMPARE(rows->value(0).toLongLong(), record.id);
        QCOMPARE(dayOf(rows->value(1)), record.dateTime);
        QCOMPARE(dayOf(rows->value(2)), record.date);
        QCOMPARE(dayOf(rows->value(3)), record.time);
        // dayOf drops the fraction, so a stray time of day would pass the three comparisons above.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(rows->value(i).toDouble(), std::floor(rows->value(i).toDouble())); // no time of day
        QCOMPARE(rows->value(4).toString(), record.longText);
        QCOMPARE(rows->value(5).toString(), record.shortText);
    }
    QVERIFY(!rows->next());
    QCOMPARE(rows->error(), QString());
}

void TestJetSource::readsJet3WithItsCodePage()
{
    QString error;
    std::unique_ptr<JetSource> source = JetSource::open(fixture("nwind.mdb"), error);
    QVERIFY2(source, qPrintable(error));
    QCOMPARE(source->tableNames(), (QStringList{"Order Details", "Orders", "Products", "Shippers", "Categories",
                                                "Customers", "Employees", "Suppliers", "Umsätze"}));

    // Reads each table to its end, including those not looked at below, since some errors appear
    // while rows are read and not on opening.
    for (const QString& table : source->tableNames()) {
        readAll(*source, table, error);
        QVERIFY2(error.isEmpty(), qPrintable(table + ": " + error));
    }

    const QList<QVariantList> sales = readAll(*source, "Umsätze", error);
    QCOMPARE(sales.size(), 830);
    const QVariantList& first = sales.first();
    QCOMPARE(first.at(0).toLongLong(), 10330);
    QCOMPARE(first.at(1).toString(), QString("LILAS"));
    QCOMPARE(dayOf(first.at(3)), QDate(1994, 11, 16));
    QCOMPARE(first.at(7).toString().toDouble(), 12.75); // Currency: another kind, in its text form
    QCOMPARE(first.at(9).toString(), QString("Carrera 52 con Ave. Bolívar #65-98 Llano Largo"));
    const QVariantList& third = sales.at(2);
    QCOMPARE(third.at(8).toString(), QString("Mère Paillarde"));
    QCOMPARE(third.at(10).toString(), QString("Montréal"));
    QVERIFY(sales.at(1).at(11).isNull()); // an empty ShipRegion

    std::unique_ptr<LegacyRows> rows = source->openTable("Umsätze", error);
    QCOMPARE(rows->columns().at(7).kind, LegacyKind::Other);
    QCOMPARE(rows->columns().at(8).kind, LegacyKind::Text);

    // Products: 16-bit integers and the logical Discontinued, true for 8 of 77.
    rows = source->openTable("Products", error);
    QCOMPARE(rows->columns().at(6).kind, LegacyKind::Integer);
    QCOMPARE(rows->columns().at(9).kind, LegacyKind::Logical);
    // Opens Products a second time while rows still holds it, so one source has to serve two walks
    // at once.
    const QList<QVariantList> products = readAll(*source, "Products", error);
    QCOMPARE(products.size(), 77);
    QCOMPARE(products.at(1).at(1).toString(), QString("Chang"));
    QCOMPARE(products.at(1).at(6), QVariant(qint64(17)));
    QCOMPARE(products.at(1).at(9), QVariant(false));
    QCOMPARE(products.at(4).at(9), QVariant(true));
    QCOMPARE(std::count_if(products.cbegin(), products.cend(), [](const QVariantList& p) { return p.at(9).toBool(); }),
             8);
}

// Changes the code page in the header and nothing else. The texts keep their bytes and have to
// come out as the new code page reads them.
void TestJetSource::decodesJet3TextsInTheHeadersCodePage()
{
    QByteArray gbkFile = fixtureBytes("nwind.mdb");
    flipHeaderBits(gbkFile, 0x3c, 1252 ^ 936, 2);
    QTemporaryDir dir;
    QString error;
    std::unique_ptr<JetSource> source = JetSource::open(writeFile(dir, gbkFile), error);
    QVERIFY2(source, qPrintable(error));

    QStringDecoder gbk("GBK");
    QVERIFY(gbk.isValid());
    const QString name = gbk.decode(QByteArray("Ums\xe4tze")); // one GBK character for "\xe4t"
    // Seven bytes become six characters, because GBK takes 0xe4 and the t after it as one.
    QCOMPARE(name.size(), 6);
    QVERIFY(source->tableNames().contains(name));
    QVERIFY(!source->tableNames().contains("Umsätze"));
}

void TestJetSource::readsUtf8WhateverTheEnvironmentAsks()
{
    qputenv("MDBICONV", "ISO-8859-1");
    QString error;
    std::unique_ptr<JetSource> source = JetSource::open(fixture("nwind.mdb"), error);
    // Removed before the first check, because a failing check returns at once and would leave the
    // variable set for the tests that follow.
    qunsetenv("MDBICONV");
    QVERIFY2(source, qPrintable(error));
    QVERIFY(source->tableNames().contains("Umsätze"));
}

void TestJetSource::rejectsUnreadableFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    const QByteArray jet4 = fixtureBytes("DateTestDatabase.mdb");
    const QByteArray jet3 = fixtureBytes("nwind.mdb");
    QVERIFY(!jet4.isEmpty() && !jet3.isEmpty());

    QTest::newRow("text file") << QByteArray("db1 是一个文本文件\n") << "不是 Access 数据库文件";
    QTest::newRow("empty file") << QByteArray() << "不是 Access 数据库文件";
    // 22 bytes reach just past the start of the version field at 0x14 but hold no whole page, so
    // the file counts as cut off and not as foreign.
    QTest::newRow("header only") << jet3.left(22) << "不完整或已损坏";
    // Half of a whole number of 2048-byte pages is a multiple of 1024, so 100 bytes more end
    // inside a page.
    QTest::newRow("cut inside a page") << jet3.left(jet3.size() / 2 + 100) << "不完整或已损坏";

    QByteArray ace = jet4;
    // The new name is 15 bytes long, like the stretch it replaces, so the offsets after it do not
    // move.
    ace.replace(4, 15, "Standard ACE DB");
    qToLittleEndian<quint32>(3, ace.data() + 0x14);
    QTest::newRow("Access 2010") << ace << "不是 Jet 3 或 Jet 4";

    QByteArray jet5 = jet4;
    qToLittleEndian<quint32>(7, jet5.data() + 0x14);
    QTest::newRow("unknown version") << jet5 << "不是 Jet 3 或 Jet 4";

    QByteArray passwordKeyed = jet4;
    setEncodingKey(passwordKeyed, 0x5a17c3e9);
    // This byte is the one difference from wrongKey below, and both files have to give the same
    // message.
    passwordKeyed[0x298] = 0x06;
    QTest::newRow("password-keyed encryption") << passwordKeyed << "已加密";

    // The key is set but the pages are plain: decoding them gives nothing that reads.
    QByteArray wrongKey = jet4;
    setEncodingKey(wrongKey, 0x5a17c3e9);
    QTest::newRow("pages not in the key") << wrongKey << "已加密";
    QByteArray wrongKey3 = jet3;
    setEncodingKey(wrongKey3, 0x1234abcd);
    QTest::newRow("Jet 3 pages not in the key") << wrongKey3 << "已加密";
}

// The message has to give the reason and the name of the file, and the file has to keep its bytes
// although it was refused.
void TestJetSource::rejectsUnreadableFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    QTemporaryDir dir;
    const QString path = writeFile(dir, content);

    QString error;
    QVERIFY(!JetSource::open(path, error));
    QVERIFY2(error.contains(message), qPrintable(error));
    QVERIFY2(error.contains("db1.mdb"), qPrintable(error));

    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), content);
}

// The cuts leave whole pages of 2048 bytes, so no page is short, and the loss may show on opening
// or later in some table. Without a source the loop has nothing to walk and the error from open
// stands.
void TestJetSource::reportsTruncationAtAPageBoundary()
{
    const QByteArray jet3 = fixtureBytes("nwind.mdb");
    QTemporaryDir dir;
    for (qsizetype pages : {8, 400, 600}) {
        QString error;
        std::unique_ptr<JetSource> source = JetSource::open(writeFile(dir, jet3.left(pages * 2048)), error);
        for (const QString& table : source ? source->tableNames() : QStringList()) {
            readAll(*source, table, error);
            // Stops at the first error, as the next readAll would overwrite it.
            if (!error.isEmpty())
                break;
        }
        QVERIFY2(error.contains("不完整或已损坏"), qPrintable(QString::number(pages) + ": " + error));
    }
}

void TestJetSource::aFileThatRunsTheReaderOutOfItsBudgetIsDamaged()
{
    // Its catalogue makes libmdb loop, growing without end, before it names a single table.
    const QByteArray before = fixtureBytes("damaged/date-95.mdb");
    QString error;
    QVERIFY(!JetSource::open(fixture("damaged/date-95.mdb"), error));
    QCOMPARE(error, QString("“date-95.mdb”不完整或已损坏，无法读取。"));
    QCOMPARE(fixtureBytes("damaged/date-95.mdb"), before);
}

// The database is a good one here and the program varies. A program that starts but gives no
// usable answer is reported as a damaged file, whether it exits with success or not; one that
// cannot be started is named in the message instead.
void TestJetSource::aReaderThatGivesNoAnswerIsNotTrusted_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("message");
    QTest::newRow("ends without a word") << "/bin/true" << "“nwind.mdb”不完整或已损坏，无法读取。";
    QTest::newRow("fails") << "/bin/false" << "“nwind.mdb”不完整或已损坏，无法读取。";
    QTest::newRow("answers something else") << "/bin/pwd" << "“nwind.mdb”不完整或已损坏，无法读取。";
    QTest::newRow("missing") << "/nonexistent/lanlu-legacy-reader"
                             << "无法启动读取旧数据库的程序“/nonexistent/lanlu-legacy-reader”。";
}

void TestJetSource::aReaderThatGivesNoAnswerIsNotTrusted()
{
    QFETCH(QString, reader);
    QFETCH(QString, message);
    JetSource::setReaderProgram(reader);
    QString error;
    const bool opened = bool(JetSource::open(fixture("nwind.mdb"), error));
    // Put back before the first check, since a failing check would return and leave the wrong
    // program for later tests.
    JetSource::setReaderProgram(LEGACY_READER);
    QVERIFY(!opened);
    QCOMPARE(error, message);
}

QTEST_GUILESS_MAIN(TestJetSource)
#include "test_jet_source.moc"
