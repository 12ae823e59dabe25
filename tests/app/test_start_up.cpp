#include "TestSupport.h"
#include "app/FirstRunDialog.h"
#include "platform/Settings.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlcipher/sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

using Spoil = std::function<void()>;

constexpr qsizetype pageSize = 4096;

QByteArray randomBytes(qsizetype size)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(2024);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

void replaceStore(const QByteArray& content)
{
    QFile::remove(store::storePath());
    writeFile(store::storePath(), content);
}

void makeEncryptedStore(const QString& password)
{
    // The old file goes first so that createStore starts from a free path. A failing QVERIFY
    // returns from this helper only; the calling test runs on.
    QFile::remove(store::storePath());
    QVERIFY(store::createStore(store::storePath(), password, "店主", "admin"));
}

void makeForeignDatabase()
{
    QFile::remove(store::storePath());
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(store::storePath().toUtf8().constData(), &db), SQLITE_OK);
    QCOMPARE(sqlite3_exec(db, "CREATE TABLE 账本 (名称 TEXT); INSERT INTO 账本 VALUES ('一')", nullptr, nullptr,
                          nullptr),
             SQLITE_OK);
    sqlite3_close(db);
}

// What the data folder holds, and each file's content, to show that nothing was touched.
QMap<QString, QByteArray> folderContent(const QString& folder)
{
    QMap<QString, QByteArray> content;
    // Looks at one level only: a subfolder is recorded by name with a marker, not by what it
    // holds. Hidden entries count too, so a side file left next to the store shows up as an extra
    // key.
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        content.insert(entry.fileName(), entry.isFile() ? readFile(entry.filePath()) : QByteArray("<folder>"));
    return content;
}

QString startMessage(const QString& reason)
{
    return QString("无法打开数据库“%1”：%2\n程序没有改动这个文件，现在退出。备份文件夹：%3")
        .arg(store::storePath(), reason, settings::backupFolder());
}

// Takes writing away from a file or folder, also for root, whose rights pass over the mode:
// the immutable flag binds everyone.
class WriteProtected {
public:
    explicit WriteProtected(QString path) : path(std::move(path)), mode(QFile::permissions(this->path))
    {
        // access() is asked again after the mode change, because for root it still reports the
        // path as writable. Only then is the immutable flag tried.
        QFile::setPermissions(this->path, mode & ~(QFileDevice::WriteOwner | QFileDevice::WriteUser));
        if (writable())
            immutable = setImmutable(true);
    }
    ~WriteProtected()
    {
        // The flag has to go before the mode is restored, since the kernel refuses a mode change
        // on an immutable file.
        if (immutable)
            setImmutable(false);
        QFile::setPermissions(path, mode);
    }
    bool holds() const { return !writable(); }

private:
    // Asks the kernel instead of reading the mode bits, so the answer takes in root's rights and
    // the immutable flag.
    bool writable() const { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }
    bool setImmutable(bool on)
    {
        // Read-only opening works for folders as well, and still works once writing has been taken
        // away.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        int flags = 0;
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        // Written only after a successful read: otherwise flags would start from 0 and the path's
        // other flags would be lost.
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (fd >= 0)
            ::close(fd);
        return done;
    }

    // Must stay declared before mode, whose initializer reads this->path; the constructor's
    // parameter has already been moved from by then.
    QString path;
    QFileDevice::Permissions mode;
    bool immutable = false;
};

} // namespace

// Lets a std::function travel through the QVariant-based test table. It has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Spoil)

class StartUpTest : public QObject {
    Q_OBJECT
private slots:
    void aSoundStoreGoesOnToTheLogin()
    {
        TestWorld world;
        QVERIFY(prepareStore());
        makeEncryptedStore("Shop,2024");
        QVERIFY(settings::setValue("storeDatabasePassword", "Shop,2024"));
        QVERIFY(prepareStore());
        QVERIFY(world.messages->shown.isEmpty());
        QVERIFY(world.modal->opened.isEmpty());
        StoreTable users;
        QVERIFY(users.openStoreTable(tables::users::table));
        QCOMPARE(users.recordCount(), 1);
    }

    void aStoreThatCannotBeOpenedEndsTheStartWithoutTouchingIt_data()
    {
        // The rows hold functions instead of finished files because the table is built before the
        // test function has made its TestWorld.
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("reason");
        const QString damaged = "文件已损坏，或者不是本程序的数据库。";
        const QString wrongPassword = "store.ini 中的存储密码（storeDatabasePassword）打不开它：密码不对，或者文件已损坏。";

        QTest::newRow("random bytes") << Spoil([] { replaceStore(randomBytes(5000)); }) << "" << damaged;
        QTest::newRow("cut inside a page") << Spoil([] {
            // For a store of 10 pages, 40960 bytes, this keeps 20580: five pages and 100 bytes, so
            // the last page is incomplete.
            const QByteArray whole = readFile(store::storePath());
            replaceStore(whole.left(whole.size() / 2 + 100));
        }) << "" << damaged;
        QTest::newRow("cut at a page") << Spoil([] {
            const QByteArray whole = readFile(store::storePath());
            // Integer division rounds down to whole pages: 7 pages give 7 / 2 = 3, so 12288 bytes
            // remain and only the page count is wrong.
            replaceStore(whole.left(whole.size() / pageSize / 2 * pageSize));
        }) << "" << damaged;
        // An empty file must count as damaged, not as a missing store that may be created anew.
        QTest::newRow("zero length") << Spoil([] { replaceStore({}); }) << "" << damaged;
        QTest::newRow("a folder in its place") << Spoil([] {
            QFile::remove(store::storePath());
            QVERIFY(QDir().mkdir(store::storePath()));
        }) << "" << damaged;
        QTest::newRow("another program's database") << Spoil(makeForeignDatabase) << "" << damaged;
        QTest::newRow("wrong password") << Spoil([] { makeEncryptedStore("秘密"); }) << "别的" << wrongPassword;
        // Nothing is spoiled: the store that came with the world stays, and the configured
        // password alone makes the start fail.
        QTest::newRow("password for a plain store") << Spoil([] {}) << "秘密" << wrongPassword;
        QTest::newRow("missing password") << Spoil([] { makeEncryptedStore("秘密"); }) << ""
                                          << "它已加密或已损坏，而 store.ini 中没有存储密码（storeDatabasePassword）。";
    }

    void aStoreThatCannotBeOpenedEndsTheStartWithoutTouchingIt()
    {
        QFETCH(Spoil, spoil);
        QFETCH(QString, password);
        QFETCH(QString, reason);
        TestWorld world;
        spoil();
        if (!password.isEmpty())
            QVERIFY(settings::setValue("storeDatabasePassword", password));
        const auto before = folderContent(world.dataFolder());

        QVERIFY(!prepareStore());
        QCOMPARE(world.messages->texts(), QStringList{startMessage(reason)});
        QCOMPARE(world.messages->shown.first().kind, ShownMessage::Error);
        QVERIFY(world.modal->opened.isEmpty());
        QCOMPARE(folderContent(world.dataFolder()), before);

        // No window of the program gets a store out of it either.
        StoreTable users;
        QVERIFY(!users.openStoreTable(tables::users::table));
        QCOMPARE(folderContent(world.dataFolder()), before);
    }

    void aStoreThatCannotBeWrittenEndsTheStart_data()
    {
        QTest::addColumn<bool>("wholeFolder");
        QTest::newRow("data folder") << true;
        QTest::newRow("store file") << false;
    }

    void aStoreThatCannotBeWrittenEndsTheStart()
    {
        QFETCH(bool, wholeFolder);
        TestWorld world;
        const auto before = folderContent(world.dataFolder());
        // Declared after world and so destroyed before it, which makes the folder writable again
        // by the time the world is taken down.
        WriteProtected guard(wholeFolder ? world.dataFolder() : store::storePath());
        if (!guard.holds())
            QSKIP("this file system lets this user write whatever the mode says");

        QVERIFY(!prepareStore());
        QCOMPARE(world.messages->texts(),
                 QStringList{startMessage(QString("程序不能写入数据文件夹“%1”或其中的数据库文件。").arg(world.dataFolder()))});
        QCOMPARE(folderContent(world.dataFolder()), before);
    }

    void unreadableSettingsEndTheStartBeforeAnyStoreIsMade()
    {
        TestWorld world;
        // With the store gone, a start that ignored the bad settings would create one, and
        // storeExists() below would tell.
        QFile::remove(store::storePath());
        const QByteArray settingsFile = "[General]\nstoreDatabasePassword=\xc9\xcc\xb5\xea\n";
        writeFile(settings::settingsPath(), settingsFile);

        QVERIFY(!prepareStore());
        QCOMPARE(world.messages->texts(),
                 QStringList{QString("无法读取设置文件“%1”：第 2 行不是 UTF-8 文字。\n程序没有改动任何文件，现在退出。")
                                 .arg(settings::settingsPath())});
        QVERIFY(world.modal->opened.isEmpty());
        QVERIFY(!store::storeExists());
        QCOMPARE(readFile(settings::settingsPath()), settingsFile);
    }
};

QTEST_MAIN(StartUpTest)
#include "test_start_up.moc"
