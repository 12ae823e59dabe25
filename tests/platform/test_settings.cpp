/*
 * Runs the settings functions against a real settings file that each test puts in place under its
 * own TestWorld. A test writes exact bytes to settingsPath(), then reads values through the
 * getters, asks readProblem() whether the file is acceptable, or changes it with setValue() and
 * compares the bytes again. One table of password spellings serves both the reading and the
 * writing test, so the two directions have to agree. The remaining tests fix which files are
 * refused and left untouched, which odd ones are still accepted, and which permissions the file
 * and its folder get.
 */
#include "TestSupport.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Holds one of each kind of line that a write must leave alone: both comment signs, a key with
// blanks around its equals sign, an empty line and a foreign section. The password line has no
// blank before its equals sign, because linesWithout() finds it only in that form.
const QByteArray otherLines = "; kept as it is\n"
                              "[General]\n"
                              "backupFolder = /srv/备份,旧\n"
                              "storeDatabasePassword=old\n"
                              "# a comment\n"
                              "\n"
                              "[Other]\n"
                              "name=not ours\n";

// The lines of store.ini but those holding key.
QList<QByteArray> linesWithout(const QByteArray& key)
{
    // Splitting at LF leaves an empty last piece after a final line end, so a lost or added end
    // shows up too. For otherLines that makes 9 pieces, of which 8 remain once the password line
    // is dropped. A key followed by a blank is not matched and stays in the list.
    QList<QByteArray> kept;
    for (const QByteArray& line : readFile(settings::settingsPath()).split('\n'))
        if (!line.startsWith(key + '='))
            kept.append(line);
    return kept;
}

// Values as a person types them after "storeDatabasePassword=", and what the program reads.
void valuesAsWritten()
{
    // The column "written" holds the raw bytes in the file, "value" the text the getter returns.
    // The writing test fetches "value" alone, so rows that differ only in how they were typed
    // still test a value there.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QString>("value");
    // A comma does not split the value into a list; the getter returns the whole text.
    QTest::newRow("comma") << QByteArray("Shop,2024") << "Shop,2024";
    QTest::newRow("comma and blank") << QByteArray("Shop, 2024") << "Shop, 2024";
    QTest::newRow("semicolon") << QByteArray("pa;ss") << "pa;ss";
    QTest::newRow("backslash") << QByteArray("back\\slash") << "back\\slash";
    // After C++ unescaping the file holds two backslashes and then a single one, and the value is
    // the same: outside quotes a backslash escapes nothing, so \n and \t stay two characters each.
    QTest::newRow("two backslashes") << QByteArray("C:\\\\new\\table") << "C:\\\\new\\table";
    QTest::newRow("quotes inside") << QByteArray("say \"hi\" now") << "say \"hi\" now";
    // A quote at the start alone is part of the password; quotes are taken off only when they
    // stand at both ends.
    QTest::newRow("one quote first") << QByteArray("\"half") << "\"half";
    QTest::newRow("equals signs") << QByteArray("a=b==c") << "a=b==c";
    QTest::newRow("hash first") << QByteArray("#1 shop") << "#1 shop";
    QTest::newRow("semicolon first") << QByteArray(";x") << ";x";
    // QSettings would take these two forms as its own encoding of a byte array and of a leading at
    // sign. Here they have to come back as plain text.
    QTest::newRow("at first") << QByteArray("@ByteArray(abc)") << "@ByteArray(abc)";
    QTest::newRow("two at signs") << QByteArray("@@x") << "@@x";
    QTest::newRow("brackets") << QByteArray("[General]") << "[General]";
    QTest::newRow("Chinese with marks") << QByteArray("蓝麓,商店;分店＝一") << "蓝麓,商店;分店＝一";
    // Blanks and tabs around an unquoted value are dropped, so a value that needs them has to be
    // quoted, as in the next row.
    QTest::newRow("blanks around are dropped") << QByteArray("  secret \t") << "secret";
    QTest::newRow("quoted keeps blanks") << QByteArray("\"  padded \"") << "  padded ";
    QTest::newRow("quoted escapes") << QByteArray("\"say \\\"hi\\\" \\\\ bye\"") << "say \"hi\" \\ bye";
    // Inside quotes a backslash counts as an escape before a quote or another backslash, as the
    // row above shows. Before the letter t it stays, so the value is four characters: a,
    // backslash, t, b.
    QTest::newRow("quoted, other backslash") << QByteArray("\"a\\tb\"") << "a\\tb";
    // The value itself begins and ends with a quote. Written bare it would lose both when read,
    // which is why the writing test does not expect the plain form for it.
    QTest::newRow("quoted whole in quotes") << QByteArray("\"\\\"x\\\"\"") << "\"x\"";
}

} // namespace

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsFollowTheDataFolder()
    {
        TestWorld world;
        // The getter has to return an absolute path, so the test folder is made absolute before
        // the two are compared.
        QCOMPARE(settings::dataFolder(), QDir(world.dataFolder()).absolutePath());
        QCOMPARE(settings::shopName(), QString("蓝麓商店"));
        QCOMPARE(settings::installFolder(), settings::dataFolder());
        QCOMPARE(settings::storeDatabasePassword(), QString());
    }

    void emptyValuesMeanTheDefault()
    {
        TestWorld world;
        // A key present with nothing after its equals sign counts as a missing one. The web
        // address comes back empty because that is its default.
        writeFile(settings::settingsPath(), "[General]\ninstallFolder=\nshopName=\nwebSiteAddress=\n");
        QCOMPARE(settings::installFolder(), settings::dataFolder());
        QCOMPARE(settings::shopName(), QString("蓝麓商店"));
        QCOMPARE(settings::webSiteAddress(), QString());
    }

    void valuesReadAsWritten_data() { valuesAsWritten(); }
    void valuesReadAsWritten()
    {
        QFETCH(QByteArray, written);
        QFETCH(QString, value);
        TestWorld world;
        // The password line ends in CRLF while the others end in LF. The CR must not become part
        // of the password, which would be hard to notice in a refused login.
        writeFile(settings::settingsPath(), "[General]\nshopName=店\nstoreDatabasePassword=" + written + "\r\n");
        QCOMPARE(settings::storeDatabasePassword(), value);
        QCOMPARE(settings::shopName(), QString("店"));
        QCOMPARE(settings::readProblem(), QString());
    }

    void writingOneValueLeavesEveryOtherLine_data() { valuesAsWritten(); }
    void writingOneValueLeavesEveryOtherLine()
    {
        QFETCH(QString, value);
        TestWorld world;
        writeFile(settings::settingsPath(), otherLines);
        // Taken before the write, since it is the only record of the other lines once the file has
        // been replaced.
        const QList<QByteArray> before = linesWithout("storeDatabasePassword");

        QVERIFY(settings::setValue("storeDatabasePassword", value));
        QCOMPARE(settings::storeDatabasePassword(), value);
        QCOMPARE(linesWithout("storeDatabasePassword"), before);
        // The neighbouring value must survive the write with its comma, and is read without the
        // blanks that stand around its equals sign.
        QCOMPARE(settings::backupFolder(), QString("/srv/备份,旧"));
        // What needs no quotes is written as typed, so that a person reads it the same way.
        if (value.trimmed() == value && !(value.startsWith('"') && value.endsWith('"')))
            QVERIFY(readFile(settings::settingsPath()).contains("\nstoreDatabasePassword=" + value.toUtf8() + "\n"));
    }

    void newKeysJoinTheGeneralPart()
    {
        TestWorld world;
        writeFile(settings::settingsPath(), otherLines);
        QVERIFY(settings::setValue("shopName", "星光"));
        QVERIFY(settings::setValue("webSiteAddress", "https://shop.example/"));
        // New keys go directly after the last setting of the general part, ahead of the comment
        // and the empty line that follow it. The second new key therefore lands below the first.
        QCOMPARE(readFile(settings::settingsPath()),
                 QByteArray("; kept as it is\n[General]\nbackupFolder = /srv/备份,旧\nstoreDatabasePassword=old\n"
                            "shopName=星光\nwebSiteAddress=https://shop.example/\n# a comment\n\n"
                            "[Other]\nname=not ours\n"));
        QCOMPARE(settings::shopName(), QString("星光"));

        // The last of two lines counts, and is the one written.
        writeFile(settings::settingsPath(), "shopName=一\nshopName=二\n[Other]\nx=1\n");
        // Lines ahead of the first section header belong to the general part, so both shopName
        // lines count and the later one wins.
        QCOMPARE(settings::shopName(), QString("二"));
        QVERIFY(settings::setValue("shopName", "三"));
        QCOMPARE(readFile(settings::settingsPath()), QByteArray("shopName=一\nshopName=三\n[Other]\nx=1\n"));
    }

    // Lines end at LF, CRLF or a CR alone; each keeps its end, and an added line takes the first one found.
    void lineEndsAreKeptAsFound_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("LF") << QByteArray("[General]\nstoreDatabasePassword=old\n[Other]\nx=1\n")
                            << QByteArray("[General]\nstoreDatabasePassword=新\nshopName=店\n[Other]\nx=1\n");
        QTest::newRow("CRLF") << QByteArray("[General]\r\nstoreDatabasePassword=old\r\n[Other]\r\nx=1\r\n")
                              << QByteArray("[General]\r\nstoreDatabasePassword=新\r\nshopName=店\r\n[Other]\r\nx=1\r\n");
        // The empty line before [Other] stays behind the added shopName: the new line follows the
        // last setting, not the end of the section.
        QTest::newRow("CR alone") << QByteArray("[General]\rstoreDatabasePassword=old\r\r[Other]\rx=1\r")
                                  << QByteArray("[General]\rstoreDatabasePassword=新\rshopName=店\r\r[Other]\rx=1\r");
        // The last line has no end of its own, so one must be put in before shopName can follow.
        // It is a CR, the first end found in the file.
        QTest::newRow("CR alone, none at the end") << QByteArray("[General]\rstoreDatabasePassword=old")
                                                   << QByteArray("[General]\rstoreDatabasePassword=新\rshopName=店\r");
        // The rewritten password line keeps its own LF, while the added shopName line takes CRLF
        // because the first line of the file ends that way.
        QTest::newRow("mixed") << QByteArray("[General]\r\nstoreDatabasePassword=old\n[Other]\rx=1\n")
                               << QByteArray("[General]\r\nstoreDatabasePassword=新\nshopName=店\r\n[Other]\rx=1\n");
    }

    void lineEndsAreKeptAsFound()
    {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, written);
        TestWorld world;
        writeFile(settings::settingsPath(), content);
        QCOMPARE(settings::readProblem(), QString());
        // Reading "old" first proves that a CR alone separates lines; otherwise the header and the
        // password would be one line.
        QCOMPARE(settings::storeDatabasePassword(), QString("old"));
        QVERIFY(settings::setValue("storeDatabasePassword", "新"));
        QVERIFY(settings::setValue("shopName", "店"));
        QCOMPARE(readFile(settings::settingsPath()), written);
        QCOMPARE(settings::storeDatabasePassword(), QString("新"));
    }

    void aFileThatCannotBeReadIsNeverRewritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("problem");
        // The byte 0xC9 opens a two-byte sequence in UTF-8, but 0xCC cannot continue it, so the
        // third line is refused.
        QTest::newRow("not UTF-8") << QByteArray("[General]\nshopName=x\nstoreDatabasePassword=\xc9\xcc\xb5\xea\n")
                                   << "第 3 行不是 UTF-8 文字";
        // The content is 11 bytes of setting plus 2097152 of filler, so the size alone is the
        // reason for the refusal.
        QTest::newRow("too large") << QByteArray("shopName=x\n") + QByteArray(2 << 20, '#') << "大于 1 MB";
        QTest::newRow("our key under [Other]")
            << QByteArray("[General]\nshopName=x\n[Other]\nshopName=not ours\n")
            << "第 4 行的“shopName”写在“[Other]”下，应写在“[General]”下";
        QTest::newRow("password under [general]") << QByteArray("shopName=x\n[general]\nstoreDatabasePassword=Secret1\n")
                                                  << "第 3 行所在的小节“[general]”应写作“[General]”（小节名区分大小写）";
        // A header that differs from [General] only by case or inner blanks is reported for any
        // key below it, even one the program does not know.
        QTest::newRow("other key under [ GENERAL ]") << QByteArray("[General]\nshopName=x\n[ GENERAL ]\nnote=1\n")
                                                     << "第 4 行所在的小节“[GENERAL]”应写作“[General]”（小节名区分大小写）";
        QTest::newRow("key in another case") << QByteArray("[General]\nStoreDatabasePassword=Secret1\n")
                                             << "第 2 行的键“StoreDatabasePassword”应写作“storeDatabasePassword”（键名区分大小写）";
        QTest::newRow("key in another case under [Other]") << QByteArray("shopName=x\n[Other]\nSHOPNAME = y\n")
                                                           << "第 3 行的键“SHOPNAME”应写作“shopName”（键名区分大小写）";
        QTest::newRow("no-break space before the key")
            << QByteArray("[General]\n\u00A0storeDatabasePassword=Secret1\n")
            << "第 2 行的键“storeDatabasePassword”中有空白或不可见的字符，应只写作“storeDatabasePassword”";
        QTest::newRow("zero-width space inside the key")
            << QByteArray("storeDatabase\u200BPassword=Secret1\n")
            << "第 1 行的键“storeDatabasePassword”中有空白或不可见的字符，应只写作“storeDatabasePassword”";
        QTest::newRow("ideographic space and BOM after the key")
            << QByteArray("shopName=x\nstoreDatabasePassword\u3000\uFEFF = Secret1\n")
            << "第 2 行的键“storeDatabasePassword”中有空白或不可见的字符，应只写作“storeDatabasePassword”";
        QTest::newRow("blank inside the key") << QByteArray("shop Name = x\n")
                                              << "第 1 行的键“shopName”中有空白或不可见的字符，应只写作“shopName”";
        // Two faults meet in one key. The hidden character is the one reported, and the message
        // still shows the key in the case it was typed in.
        QTest::newRow("hidden space and another case")
            << QByteArray("Store\u00A0DatabasePassword=Secret1\n")
            << "第 1 行的键“StoreDatabasePassword”中有空白或不可见的字符，应只写作“storeDatabasePassword”";
        QTest::newRow("hidden space under [Other]") << QByteArray("shopName=x\n[Other]\n\u2060shopName=y\n")
                                                    << "第 3 行的键“shopName”中有空白或不可见的字符，应只写作“shopName”";
        QTest::newRow("full-width equals") << QByteArray("[General]\nstoreDatabasePassword＝Secret1\n")
                                           << "第 2 行的“storeDatabasePassword”后应写“=”，不是“＝”";
        QTest::newRow("colon") << QByteArray("storeDatabasePassword: Secret1\n")
                               << "第 1 行的“storeDatabasePassword”后应写“=”，不是“:”";
        // The line does hold an ASCII equals sign, but the colon comes right after the key name.
        // Splitting at the equals sign alone would give an unknown key and the password would
        // silently be ignored.
        QTest::newRow("colon before an equals sign") << QByteArray("storeDatabasePassword:Secret=1\n")
                                                     << "第 1 行的“storeDatabasePassword”后应写“=”，不是“:”";
        QTest::newRow("full-width equals after a hidden space")
            << QByteArray("\u00A0storeDatabasePassword ＝ Secret1\n")
            << "第 1 行的“storeDatabasePassword”后应写“=”，不是“＝”";
    }

    void aFileThatCannotBeReadIsNeverRewritten()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        TestWorld world;
        writeFile(settings::settingsPath(), content);
        // The message may say more than the expected part, so it is searched rather than compared;
        // on failure the whole text is printed.
        QVERIFY2(settings::readProblem().contains(problem), qPrintable(settings::readProblem()));
        // The value offered here is a harmless one, so the refusal can come only from the state of
        // the file.
        QVERIFY(!settings::setValue("shopName", "新"));
        QCOMPARE(readFile(settings::settingsPath()), content);
    }

    // Only our keys, exactly as spelled, and only outside the general part stop the start.
    void otherSectionsAndKeysStayAllowed_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("other key under [Other]") << QByteArray("[Other]\nname=x\n");
        QTest::newRow("longer keys") << QByteArray("shopNames=x\n[Other]\nstoreDatabasePassword2=y\n");
        QTest::newRow("section that only begins like General") << QByteArray("[Generals]\nnote=1\n[general2]\nx=2\n");
        // Under a misspelled general header, comments and empty lines do no harm. One real key
        // there, as in the refused rows, makes the file unreadable.
        QTest::newRow("[general] without settings") << QByteArray("[general]\n; shopName=x\n\n[Other]\nx=1\n");
        QTest::newRow("our key as a value elsewhere") << QByteArray("[Other]\nname=shopName\nnote=[General]\n");
        QTest::newRow("colons and full-width equals in values")
            << QByteArray("updateServerHost=ftp.example:2121\nshopName=分店＝一\n");
        QTest::newRow("commented-out settings") << QByteArray("; storeDatabasePassword＝x\n#\u00A0shop Name: y\n");
        // Without its blank, "my shopName" is still not a key of the program, so hidden characters
        // and colons in such lines are left alone.
        QTest::newRow("hidden characters in other keys") << QByteArray("\u00A0note=1\nmy shopName=2\n[Other]\nshopNames: 3\n");
    }

    void otherSectionsAndKeysStayAllowed()
    {
        QFETCH(QByteArray, content);
        TestWorld world;
        writeFile(settings::settingsPath(), content);
        QCOMPARE(settings::readProblem(), QString());
        // Some of these files have no general part at all. The new line must still land where the
        // getter finds it, not inside [Other].
        QVERIFY(settings::setValue("shopName", "新"));
        QCOMPARE(settings::shopName(), QString("新"));
    }

    void aFolderInPlaceOfTheSettingsCannotBeRead()
    {
        TestWorld world;
        // A directory cannot be made where a file of that name exists, so any settings file goes
        // first.
        QFile::remove(settings::settingsPath());
        QVERIFY(QDir().mkdir(settings::settingsPath()));
        QCOMPARE(settings::readProblem(), QString("它不是普通文件"));
        QVERIFY(!settings::setValue("shopName", "新"));
    }

    void aLineBreakIsNotWritten()
    {
        TestWorld world;
        const QByteArray before = readFile(settings::settingsPath());
        // Written as it stands, this shop name would add a second line and set the database
        // password.
        QVERIFY(!settings::setValue("shopName", "一\nstoreDatabasePassword=二"));
        QCOMPARE(readFile(settings::settingsPath()), before);
    }

    void writtenSettingsAreTheOwnersOnly()
    {
        TestWorld world;
        // With no old file left, the permissions checked below are those setValue() gives a file
        // it creates.
        QFile::remove(settings::settingsPath());
        settings::setValue("updateServerPassword", "秘密");
        QCOMPARE(settings::updateServerPassword(), QString("秘密"));
        QCOMPARE(QFile::permissions(settings::settingsPath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }

    void theDataFolderIsMadeForTheOwnerAndTheSettingsTightened()
    {
        TestWorld world;
        // Neither of the two folder levels exists yet, so the parent has to be made as well.
        const QString folder = world.dataFolder() + "/新/数据";
        qputenv("STORE_DATA_DIR", QFile::encodeName(folder));
        QVERIFY(settings::prepareDataFolder());
        // The mask 0x0777 drops the separate owner bits and keeps user, group and others. Equality
        // then means that group and others have no access.
        QCOMPARE(QFile::permissions(folder) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);

        writeFile(settings::settingsPath(), "storeDatabasePassword=秘密\n");
        // Opens the file to group and others, as a copy made by hand may be; the second
        // prepareDataFolder() call must take that away without touching the content.
        QVERIFY(QFile::setPermissions(settings::settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(settings::prepareDataFolder());
        QCOMPARE(QFile::permissions(settings::settingsPath()) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(settings::storeDatabasePassword(), QString("秘密"));
    }
};

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
