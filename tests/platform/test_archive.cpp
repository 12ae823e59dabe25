/*
 * Checks detached signatures of release files and the unpacking of zip archives, using real files
 * in temporary folders. One key pair, made before the first test, signs the content for the
 * signature tests. The unpack tests write an archive, unpack it with a list of protected store
 * paths, and compare both the result and what is then on disk. Refused stands for an archive
 * turned down because of an entry it holds, Failed for one that could not be read or written out.
 */
#include "platform/archive/Signature.h"
#include "platform/archive/Unpack.h"

#include "TestSupport.h"
#include "ZipMaker.h"

#include <sodium.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using archives::UnpackResult;
using testsupport::writeZip;
using Entry = testsupport::ZipEntry;

namespace {

// Every path below folder with its content (or link target).
QStringList snapshot(const QString& folder)
{
    // Links are recorded by target instead of content, and the iterator does not descend into
    // linked folders, as FollowSymlinks is not given. Hidden and System make it list dot files and
    // dangling links too. Sorting is needed because the iterator promises no order, and two
    // snapshots are compared as lists.
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = QDir(folder).relativeFilePath(info.filePath());
        found << relative + '=' + (info.isSymLink() ? "->" + info.symLinkTarget() : QString::fromUtf8(readFile(info.filePath())));
    }
    found.sort();
    return found;
}

// The database with its three SQLite side files, the settings and the two category lists.
const QStringList storeFiles{"db1.sqlite", "db1.sqlite-journal", "db1.sqlite-wal", "db1.sqlite-shm",
                             "store.ini",  "文本文档.txt",       "文本文档 (2).txt"};

QStringList protectedIn(const QString& folder)
{
    // Builds full paths only; the files, and even the folder, need not exist.
    QStringList paths;
    for (const QString& name : storeFiles)
        paths << folder + '/' + name;
    return paths;
}

} // namespace

// Lets a list of entries serve as a test data column, for addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<Entry>)

class ArchiveTest : public QObject {
    Q_OBJECT

    QByteArray publicKey;
    // Both keys are filled once by initTestCase and then only read.
    QByteArray secretKey;

    QByteArray sign(const QByteArray& content) const
    {
        // The buffer must have its full size beforehand, since libsodium writes crypto_sign_BYTES
        // (64) bytes straight into it. The nullptr declines the length output, as the length is
        // fixed.
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(content.constData()), content.size(),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return signature;
    }

private slots:
    void initTestCase()
    {
        // sodium_init returns 1 if the library was already set up, so only a negative value is a
        // failure. It has to run before the keys are made.
        QVERIFY(sodium_init() >= 0);
        publicKey.resize(crypto_sign_PUBLICKEYBYTES);
        secretKey.resize(crypto_sign_SECRETKEYBYTES);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }

    void verifySignature_data()
    {
        QTest::addColumn<QByteArray>("signedContent");
        QTest::addColumn<QByteArray>("onDisk");
        QTest::addColumn<QString>("key"); // "good", "other" or the key text itself
        QTest::addColumn<int>("signatureSize");
        QTest::addColumn<bool>("valid");
        QTest::newRow("good") << QByteArray("release") << QByteArray("release") << "good" << 64 << true;
        QTest::newRow("good, empty file") << QByteArray() << QByteArray() << "good" << 64 << true;
        QTest::newRow("file changed") << QByteArray("release") << QByteArray("releasE") << "good" << 64 << false;
        QTest::newRow("other key") << QByteArray("release") << QByteArray("release") << "other" << 64 << false;
        // A signature is 64 bytes long, so 63 drops just the last byte and 0 leaves none.
        QTest::newRow("signature cut") << QByteArray("release") << QByteArray("release") << "good" << 63 << false;
        QTest::newRow("no signature") << QByteArray("release") << QByteArray("release") << "good" << 0 << false;
        QTest::newRow("no key") << QByteArray("release") << QByteArray("release") << "" << 64 << false;
        QTest::newRow("key not base64") << QByteArray("release") << QByteArray("release") << "not*base64" << 64 << false;
        // AAAA is valid base64 but decodes to 3 bytes, where a public key has 32. This separates a
        // wrong length from text that cannot be decoded, like the row above.
        QTest::newRow("key too short") << QByteArray("release") << QByteArray("release") << "AAAA" << 64 << false;
    }
    void verifySignature()
    {
        QFETCH(QByteArray, signedContent);
        QFETCH(QByteArray, onDisk);
        QFETCH(QString, key);
        QFETCH(int, signatureSize);
        QTemporaryDir folder;
        const QString file = folder.filePath("release.zip");
        writeFile(file, onDisk);
        // The good key is wrapped in a blank and a newline, as text read from a file might be, and
        // must still be accepted.
        if (key == "good")
            key = " " + QString::fromLatin1(publicKey.toBase64()) + "\n";
        else if (key == "other") {
            // A second, well-formed key that did not sign the content: sign() still uses the
            // secret key of the first pair.
            QByteArray other(crypto_sign_PUBLICKEYBYTES, '\0'), otherSecret(crypto_sign_SECRETKEYBYTES, '\0');
            crypto_sign_keypair(reinterpret_cast<unsigned char*>(other.data()),
                                reinterpret_cast<unsigned char*>(otherSecret.data()));
            key = QString::fromLatin1(other.toBase64());
        }
        QTEST(archives::verifySignature(file, sign(signedContent).left(signatureSize), key), "valid");
    }

    void verifySignatureOfMissingFile()
    {
        // Signature and key are both well-formed here, so the missing file alone has to make the
        // answer false.
        QVERIFY(!archives::verifySignature("/nonexistent/release.zip", sign("x"), QString::fromLatin1(publicKey.toBase64())));
    }

    void unpackWritesEntries()
    {
        QTemporaryDir work;
        const QString zip = work.filePath("蓝麓商店管理系统(标准版).zip");
        // Covers a folder, a file with execute rights, a plain file and a link, with Chinese names
        // in the archive and its entries. The link target is relative to the folder the link lies
        // in.
        QVERIFY(writeZip(zip, {{"蓝麓商店管理系统(标准版)/", {}, AE_IFDIR},
                               {"蓝麓商店管理系统(标准版)/setup.sh", "#!/bin/sh\n", AE_IFREG, 0755},
                               {"蓝麓商店管理系统(标准版)/说明.txt", "read me"},
                               {"latest", "蓝麓商店管理系统(标准版)/说明.txt", AE_IFLNK}}));
        // Neither install nor here exists yet, so unpacking has to create both levels.
        const QString target = work.filePath("install/here");
        QCOMPARE(archives::unpackZip(zip, target, protectedIn(target)), UnpackResult::Unpacked);
        const QString installer = target + "/蓝麓商店管理系统(标准版)/setup.sh";
        QCOMPARE(readFile(installer), QByteArray("#!/bin/sh\n"));
        QVERIFY(QFileInfo(installer).isExecutable());
        // Reading through the link gives the content of 说明.txt, which shows that the target
        // resolves; the next check makes sure it is a link and not a copy.
        QCOMPARE(readFile(target + "/latest"), QByteArray("read me"));
        QVERIFY(QFileInfo(target + "/latest").isSymLink());
    }

    // Each archive starts with a harmless entry: a refusal must come before anything is written.
    void unpackRefusesUnsafeEntries_data()
    {
        QTest::addColumn<QList<Entry>>("evil");
        QTest::newRow("dot dot") << QList<Entry>{{"../x", "out"}};
        // Starts inside the folder but ends outside: a, back to install, then up to x beside
        // install. Checking only the beginning of the name would miss it.
        QTest::newRow("dot dot inside") << QList<Entry>{{"a/../../x", "out"}};
        // Backslashes count as separators as well, so this is the same path as the row above.
        QTest::newRow("backslash dot dot") << QList<Entry>{{"a\\..\\..\\x", "out"}};
        QTest::newRow("absolute") << QList<Entry>{{"/tmp/lanlu-absolute-entry", "out"}};
        QTest::newRow("drive") << QList<Entry>{{"C:/x", "out"}};
        QTest::newRow("symlink absolute") << QList<Entry>{{"etc", "/etc", AE_IFLNK}};
        QTest::newRow("symlink up") << QList<Entry>{{"up", "../outside", AE_IFLNK}};
        QTest::newRow("symlink to store") << QList<Entry>{{"s", "db1.sqlite", AE_IFLNK}};
        // The link target has to be resolved from the folder of the link: ../db1.sqlite seen from
        // a is install/db1.sqlite, a protected path, although it stays within the target folder.
        QTest::newRow("symlink to store from folder") << QList<Entry>{{"a/", {}, AE_IFDIR}, {"a/s", "../db1.sqlite", AE_IFLNK}};
        QTest::newRow("store") << QList<Entry>{{"db1.sqlite", "evil"}};
        QTest::newRow("store, dotted") << QList<Entry>{{"./db1.sqlite", "evil"}};
        QTest::newRow("store journal") << QList<Entry>{{"db1.sqlite-wal", "evil"}};
        QTest::newRow("store rollback journal") << QList<Entry>{{"db1.sqlite-journal", "evil"}};
        QTest::newRow("store shared memory") << QList<Entry>{{"db1.sqlite-shm", "evil"}};
        QTest::newRow("settings") << QList<Entry>{{"store.ini", "evil"}};
        QTest::newRow("goods categories") << QList<Entry>{{"文本文档.txt", "evil"}};
        QTest::newRow("customer categories") << QList<Entry>{{"文本文档 (2).txt", "evil"}};
    }
    void unpackRefusesUnsafeEntries()
    {
        QFETCH(QList<Entry>, evil);
        QTemporaryDir work;
        const QString target = work.filePath("install");
        // Two of the protected files really exist, so overwriting either would change the
        // snapshot.
        writeFile(target + "/db1.sqlite", "store");
        writeFile(target + "/store.ini", "settings");
        const QString zip = work.filePath("release.zip");
        QVERIFY(writeZip(zip, QList<Entry>{{"first.txt", "harmless"}} + evil));
        // Taken after the archive is written, so the zip itself is in both snapshots. It covers
        // the whole work folder, not just install, because ../x would land beside install.
        const QStringList before = snapshot(work.path());
        QCOMPARE(archives::unpackZip(zip, target, protectedIn(target)), UnpackResult::Refused);
        QCOMPARE(snapshot(work.path()), before);
        // This path lies outside the work folder, where the snapshot cannot see it.
        QVERIFY(!QFile::exists("/tmp/lanlu-absolute-entry"));
    }

    // The protected files are compared by where they lie, not by their bare names.
    void unpackProtectsStoreBelowFolder()
    {
        QTemporaryDir work;
        const QString zip = work.filePath("release.zip");
        QVERIFY(writeZip(zip, {{"data/db1.sqlite", "evil"}}));
        // Unpacked into the work folder, the entry lands on data/db1.sqlite, which is protected.
        // The same archive unpacked into other lands on other/data/db1.sqlite, which is not, and
        // goes through.
        QCOMPARE(archives::unpackZip(zip, work.path(), protectedIn(work.filePath("data"))), UnpackResult::Refused);
        QVERIFY(!QFile::exists(work.filePath("data/db1.sqlite")));
        QCOMPARE(archives::unpackZip(zip, work.filePath("other"), protectedIn(work.filePath("data"))),
                 UnpackResult::Unpacked);
        QCOMPARE(readFile(work.filePath("other/data/db1.sqlite")), QByteArray("evil"));
    }

    // A link already in the folder is not followed out of it.
    void unpackDoesNotWriteThroughExistingLink()
    {
        QTemporaryDir work;
        // The link gets an existing folder as its target, so a write through it would have
        // somewhere to go and x would show up there.
        QDir().mkpath(work.filePath("outside"));
        QDir().mkpath(work.filePath("install"));
        QVERIFY(QFile::link(work.filePath("outside"), work.filePath("install/out")));
        const QString zip = work.filePath("release.zip");
        QVERIFY(writeZip(zip, {{"out/x", "evil"}}));
        // The result is Failed and not Refused: the name out/x is harmless in itself, and only the
        // link found on disk stands in the way.
        QCOMPARE(archives::unpackZip(zip, work.filePath("install"), {}), UnpackResult::Failed);
        QVERIFY(!QFile::exists(work.filePath("outside/x")));
    }

    void unpackFailsOnUnreadableArchive()
    {
        QTemporaryDir work;
        writeFile(work.filePath("broken.zip"), "not a zip at all");
        QCOMPARE(archives::unpackZip(work.filePath("broken.zip"), work.filePath("install"), {}), UnpackResult::Failed);
        QCOMPARE(archives::unpackZip(work.filePath("missing.zip"), work.filePath("install"), {}), UnpackResult::Failed);
        // Neither attempt may leave an empty target folder behind.
        QVERIFY(!QFile::exists(work.filePath("install")));
    }
};

// No widgets are used here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(ArchiveTest)
#include "test_archive.moc"
