#include "app/FrontBackChooser.h"
#include "app/MainWindow.h"
#include "app/UpdateWindow.h"
#include "app/VersionCheck.h"
#include "platform/Settings.h"

#include "AccountsTestSupport.h"
#include "LocalServers.h"
#include "TestSupport.h"
#include "ZipMaker.h"

#include <sodium.h>

#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStringEncoder>
#include <QTimer>
#include <QtTest>

using testsupport::writeZip;
using Entry = testsupport::ZipEntry;

namespace {

const QString archiveName = QStringLiteral("蓝麓商店管理系统(标准版).zip");
const QString releaseFolder = QStringLiteral("蓝麓商店管理系统(标准版)");
const QString account = QStringLiteral("lanlu");
const QString password = QStringLiteral("ftp pass 1");

QStringList listing(const QString& folder)
{
    QStringList found;
    // Hidden and system entries are included so that dangling links are listed too. A folder that
    // does not exist gives an empty list.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, so sorting is what makes two listings comparable.
    found.sort();
    return found;
}

struct KeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, '\0');
    // Each object makes a new random pair, so a second KeyPair yields signatures that the
    // configured public key rejects.
    KeyPair()
    {
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }
    QByteArray sign(const QByteArray& content) const
    {
        // A detached signature has the fixed length crypto_sign_BYTES, which is why no length is
        // asked back from the call.
        QByteArray signature(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(content.constData()), content.size(),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return signature;
    }
};

// The installer: a script that leaves a mark beside itself when it runs.
const QByteArray installerScript = "#!/bin/sh\necho started > \"$(dirname \"$0\")/started.txt\"\n";

QList<Entry> goodRelease()
{
    // All entries lie below releaseFolder. The script carries mode 0755, which unpacking has to
    // keep for the installer to be executable.
    return {{releaseFolder + "/", {}, AE_IFDIR},
            {releaseFolder + "/setup.sh", installerScript, AE_IFREG, 0755},
            {releaseFolder + "/说明.txt", "release notes"}};
}

} // namespace

Q_DECLARE_METATYPE(QList<Entry>)

class UpdateTest : public QObject {
    Q_OBJECT

    QTemporaryDir webRoot;
    QTemporaryDir ftpRoot;
    // Both servers are declared after the folders they serve, so they are destroyed before those
    // folders are removed.
    std::unique_ptr<testsupport::LocalServer> http;
    std::unique_ptr<testsupport::LocalServer> ftp;
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<MainWindow> mainWindow;
    // Turns null by itself when the main window is deleted by someone other than mainWindow, which
    // the unique_ptr cannot notice.
    QPointer<MainWindow> mainAlive;
    KeyPair key;
    // Milliseconds of each pause the update window asked for, in order. init() empties it.
    QList<int> waits;

    QString installFolder() const { return world->dataFolder() + "/安装"; }
    QString installerPath() const { return installFolder() + '/' + releaseFolder + "/setup.sh"; }

    void configure()
    {
        // Needs both servers running, for their ports, and the world, for the installation folder.
        // Tests change single values afterwards, before the window or check that reads them.
        settings::setValue("webSiteAddress", QString("http://127.0.0.1:%1/").arg(http->port));
        settings::setValue("updateServerHost", QString("127.0.0.1:%1").arg(ftp->port));
        settings::setValue("updateServerAccount", account);
        settings::setValue("updateServerPassword", password);
        settings::setValue("releaseArchiveName", archiveName);
        settings::setValue("installerName", "setup.sh");
        settings::setValue("installFolder", installFolder());
        settings::setValue("updatePublicKey", QString::fromLatin1(key.publicKey.toBase64()));
    }

    // Puts a release and, unless signature is null, its signature on the server.
    void publish(const QList<Entry>& entries, const QByteArray* signature = nullptr)
    {
        const QString zip = ftpRoot.filePath("web/" + archiveName);
        QDir().mkpath(ftpRoot.filePath("web"));
        // The FTP folder outlives a single test, so an archive or signature from an earlier one
        // must not remain.
        QFile::remove(zip);
        QFile::remove(zip + ".sig");
        QVERIFY(writeZip(zip, entries));
        // Three cases: no pointer signs the archive with key, a pointer to a null array leaves the
        // signature file out, and a pointer to other bytes publishes those bytes unchanged. The
        // signature covers the finished zip file, so it can only be made after writing.
        const QByteArray sig = signature ? *signature : key.sign(readFile(zip));
        if (!signature || !signature->isNull())
            writeFile(zip + ".sig", sig);
    }

    // Owned by the main window, as it is when the login opens it.
    QPointer<UpdateWindow> openUpdateWindow()
    {
        QPointer<UpdateWindow> window = new UpdateWindow(mainWindow.get());
        // Set before any button is clicked, since the first pause is asked for by the click on the
        // download button.
        window->wait = [this](int milliseconds) { waits << milliseconds; };
        window->show();
        return window;
    }

    static QLabel* label(UpdateWindow& w) { return w.findChild<QLabel*>("标签1"); }
    static QProgressBar* bar(UpdateWindow& w) { return w.findChild<QProgressBar*>("进度条1"); }
    static QPushButton* button(UpdateWindow& w, const QString& name) { return w.findChild<QPushButton*>(name); }
    static QTimer* timer(UpdateWindow& w) { return w.findChild<QTimer*>("时钟1"); }
    static void tick(UpdateWindow& w, int times)
    {
        // Calls the timer's handler directly, so 90 ticks at 100 ms do not cost nine seconds.
        for (int i = 0; i < times; ++i)
            w.onUpdateTimer();
    }

    // "现在下载" and the ticks up to the download.
    void downloadIn(UpdateWindow& window)
    {
        QTest::mouseClick(button(window, "按钮1"), Qt::LeftButton);
        // The ninetieth tick does the download and all that follows it, including the question and
        // the installation, so the outcome can be checked as soon as this returns.
        tick(window, 90);
    }

    // Logs in as the administrator; drive works the update window that the version check opens.
    // True when the login window closed with the user logged in.
    bool logInThroughUpdate(const std::function<void(UpdateWindow&)>& drive)
    {
        bool loggedIn = false;
        world->modal->handler = [&](QDialog* dialog) {
            if (auto* update = qobject_cast<UpdateWindow*>(dialog)) {
                update->wait = [this](int milliseconds) { waits << milliseconds; };
                update->show();
                drive(*update);
                return update->result();
            }
            accounts::type(dialog, "编辑框1", tables::users::administrator);
            accounts::type(dialog, "编辑框2", TestWorld::adminPassword);
            accounts::press(dialog, "登录");
            loggedIn = dialog->result() == QDialog::Accepted;
            return dialog->result();
        };
        openLoginWindow();
        return loggedIn;
    }

    bool mainWindowDestroyed()
    {
        // deleteLater() takes effect only when its event is delivered, and no event loop is
        // running at this point, so the event is sent by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A window that is already gone must be released from the unique_ptr, or cleanup() would
        // delete it a second time. Tests in which the program may end therefore have to call this
        // method before they finish.
        if (!mainAlive)
            mainWindow.release();
        return !mainAlive;
    }

private slots:
    void initTestCase()
    {
        // sodium_init() returns 1 when the library was already initialised, so only a negative
        // value is a failure.
        QVERIFY(sodium_init() >= 0);
        http = testsupport::startHttpServer(webRoot.path());
        ftp = testsupport::startFtpServer(ftpRoot.path(), account, password);
        QVERIFY(http->isRunning());
        QVERIFY(ftp->isRunning());
    }

    void init()
    {
        // The order matters: the settings need the world's data folder, and the main window is
        // built when the settings are in place.
        world = std::make_unique<TestWorld>();
        configure();
        mainWindow = std::make_unique<MainWindow>();
        // Keeps the login from opening on its own; the tests open it when their handler is set.
        mainWindow->loginTimer()->stop();
        mainWindow->show();
        mainAlive = mainWindow.get();
        waits.clear();
        // Without a version file on the web server the check opens the update window, which
        // logInThroughUpdate() depends on.
        QFile::remove(webRoot.filePath("plomvek1.1.txt"));
        publish(goodRelease());
    }

    void cleanup()
    {
        // The window goes first, while the world it was built in still exists.
        mainWindow.reset();
        world.reset();
    }

    void ownVersionTextIs28GbkBytes()
    {
        // Checks the length and the decoded text, because the version file is compared as bytes,
        // not as characters.
        QCOMPARE(ownVersionBytes().size(), 28);
        QCOMPARE(QStringDecoder("GBK").decode(ownVersionBytes()), ownVersionText);
    }

    void versionCheck_data()
    {
        QTest::addColumn<QString>("site");   // "server", "none" or "closed"
        QTest::addColumn<QByteArray>("file"); // null: no file on the server
        QTest::addColumn<QString>("opened");
        // GBK uses two bytes for each Chinese character and one for ASCII: 8 characters make 16,
        // v1.0 makes 4, the brackets 2 and the last 3 characters 6, together 28. Index 27 is thus
        // the closing bracket, which the rows below replace or cut off.
        const QByteArray own = QStringEncoder("GBK").encode(QStringLiteral("蓝麓商店管理系统v1.0(标准版)"));
        QByteArray changed = own;
        changed[27] = '}';
        QTest::newRow("exact bytes") << "server" << own << "FrontBackChooser";
        QTest::newRow("with line break") << "server" << own + "\r\n" << "UpdateWindow";
        QTest::newRow("utf-8 of the same text") << "server" << ownVersionText.toUtf8() << "UpdateWindow";
        QTest::newRow("one byte changed") << "server" << changed << "UpdateWindow";
        QTest::newRow("shorter") << "server" << own.left(27) << "UpdateWindow";
        // An empty array is not a null one: this row puts a file of zero bytes on the server, the
        // next row puts none there.
        QTest::newRow("empty file") << "server" << QByteArray("") << "UpdateWindow";
        QTest::newRow("no file") << "server" << QByteArray() << "UpdateWindow";
        QTest::newRow("no server") << "closed" << own << "UpdateWindow";
        // With no address there is nothing to compare with, and the program goes on as if it were
        // up to date.
        QTest::newRow("no web site configured") << "none" << QByteArray() << "FrontBackChooser";
    }
    void versionCheck()
    {
        QFETCH(QString, site);
        QFETCH(QByteArray, file);
        QFile::remove(webRoot.filePath("plomvek1.1.txt"));
        if (!file.isNull())
            writeFile(webRoot.filePath("plomvek1.1.txt"), file);
        if (site == "none")
            settings::setValue("webSiteAddress", QString());
        if (site == "closed")
            settings::setValue("webSiteAddress", "http://127.0.0.1:1/");
        checkForNewVersion(mainWindow.get());
        // The joined list holds one name only if exactly one dialog was opened; a second would add
        // a comma and fail.
        QTEST(world->modal->opened.join(','), "opened");
    }

    void connectsToUpdateServer_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<QString>("label");
        QTest::newRow("connected") << "server" << password << "有新版本是否现在下载？";
        QTest::newRow("wrong password") << "server" << "wrong" << "服务器连接失败";
        QTest::newRow("no server") << "127.0.0.1:1" << password << "服务器连接失败";
        QTest::newRow("no host configured") << "" << password << "服务器连接失败";
    }
    void connectsToUpdateServer()
    {
        QFETCH(QString, host);
        QFETCH(QString, pass);
        // The word server keeps the address with the real port from configure(); any other text,
        // the empty one included, replaces it.
        if (host != "server")
            settings::setValue("updateServerHost", host);
        settings::setValue("updateServerPassword", pass);
        auto window = openUpdateWindow();
        // The connection has been tried by the time the window is shown, so the label can be read
        // without waiting.
        QTEST(label(*window)->text(), "label");
        QCOMPARE(window->windowTitle(), QString("下载客户端"));
        QCOMPARE(bar(*window)->value(), 0);
        QVERIFY(!timer(*window)->isActive());
        QVERIFY(button(*window, "按钮1")->isEnabled());
        QVERIFY(button(*window, "按钮2")->isEnabled());
        // The password must not turn up in any label, whether the connection worked or not.
        for (QLabel* any : window->findChildren<QLabel*>())
            QVERIFY(!any->text().contains(pass));
    }

    void laterClosesAndLoginGoesOn()
    {
        const bool loggedIn = logInThroughUpdate([](UpdateWindow& window) {
            QTest::mouseClick(button(window, "按钮2"), Qt::LeftButton);
            QVERIFY(!window.isVisible());
        });
        QVERIFY(loggedIn);
        QCOMPARE(world->modal->opened, (QStringList{"LoginWindow", "UpdateWindow"}));
        // Closing the update window must not end the program; a false result also leaves the main
        // window in the unique_ptr for the checks below.
        QVERIFY(!mainWindowDestroyed());
        QVERIFY(mainWindow->trayAction("退出")->isEnabled());
        QVERIFY(world->messages->shown.isEmpty());
    }

    void failedDownloadStopsAndRetriesFromZero()
    {
        // The connection still succeeds with this name, so the failure comes from the download
        // itself.
        settings::setValue("releaseArchiveName", "missing.zip");
        auto window = openUpdateWindow();
        QTest::mouseClick(button(*window, "按钮1"), Qt::LeftButton);
        QCOMPARE(label(*window)->text(), QString("正在下载请稍候……"));
        QVERIFY(timer(*window)->isActive());
        QCOMPARE(timer(*window)->interval(), 100);
        QCOMPARE(waits, QList<int>{2000});
        // Each tick moves the bar by one. At 89 nothing has been fetched yet; the ninetieth tick
        // tries the download, fails and stops the timer.
        tick(*window, 89);
        QCOMPARE(bar(*window)->value(), 89);
        QVERIFY(timer(*window)->isActive());
        QCOMPARE(label(*window)->text(), QString("正在下载请稍候……"));
        tick(*window, 1);
        QCOMPARE(bar(*window)->value(), 90);
        QVERIFY(!timer(*window)->isActive());
        QCOMPARE(label(*window)->text(), QString("下载失败！"));
        QVERIFY(window->isVisible());
        // A failed download must leave nothing behind in the installation folder.
        QVERIFY(listing(installFolder()).isEmpty());

        // The same window has to be usable again: the click sets the bar back to 0, and it takes
        // another 90 ticks to reach the next attempt.
        QTest::mouseClick(button(*window, "按钮1"), Qt::LeftButton);
        QCOMPARE(bar(*window)->value(), 0);
        QVERIFY(timer(*window)->isActive());
        QCOMPARE(label(*window)->text(), QString("正在下载请稍候……"));
        tick(*window, 90);
        QCOMPARE(label(*window)->text(), QString("下载失败！"));
        QVERIFY(!timer(*window)->isActive());
        QVERIFY(button(*window, "按钮1")->isEnabled());
        QVERIFY(button(*window, "按钮2")->isEnabled());
        QVERIFY(world->messages->shown.isEmpty());
    }

    void goodDownloadAsksAndNoCloses()
    {
        // The answers are given in advance, because the question appears in the middle of the last
        // tick.
        world->messages->answers = {false};
        const bool loggedIn = logInThroughUpdate([this](UpdateWindow& window) {
            bool disabledWhenAsked = false;
            // The buttons, bar and label must be looked at while the question is open, since the
            // window is closed once downloadIn() returns.
            world->messages->onShow = [&] {
                disabledWhenAsked = !button(window, "按钮1")->isEnabled() && !button(window, "按钮2")->isEnabled()
                    && bar(window)->value() == 100 && label(window)->text() == "下载成功";
            };
            downloadIn(window);
            // The function refers to local variables of this lambda and must not outlive them.
            world->messages->onShow = nullptr;
            QVERIFY(disabledWhenAsked);
            QVERIFY(!window.isVisible());
        });
        QVERIFY(loggedIn);
        QCOMPARE(world->messages->texts(), QStringList{"是否现在安装？"});
        QCOMPARE(world->messages->shown.first().kind, ShownMessage::Question);
        // The first pause belongs to the click, as in the failed download; the second comes only
        // with a successful one.
        QCOMPARE(waits, (QList<int>{2000, 2000}));
        QCOMPARE(readFile(installFolder() + '/' + archiveName), readFile(ftpRoot.filePath("web/" + archiveName)));
        // Answering no leaves the archive alone: nothing is unpacked and no signature file stays
        // beside it.
        QCOMPARE(listing(installFolder()), QStringList{archiveName});
        QVERIFY(!mainWindowDestroyed());
        QVERIFY(mainWindow->isVisible());
        QVERIFY(world->desktop->startedPrograms.isEmpty());
    }

    // Accepting the installation ends the program, also when the installer does not start:
    // the update window stays with its message until it is closed.
    void yesEndsProgramEvenWhenInstallerFails()
    {
        world->desktop->startSucceeds = false;
        world->messages->answers = {true};
        logInThroughUpdate([this](UpdateWindow& window) {
            downloadIn(window);
            QCOMPARE(world->messages->texts(), (QStringList{"是否现在安装？", "运行失败！"}));
            QCOMPARE(world->messages->shown.last().kind, ShownMessage::Error);
            // The path is recorded even though the start is made to fail, which shows that the
            // archive was unpacked and the right file chosen.
            QCOMPARE(world->desktop->startedPrograms, QStringList{installerPath()});
            QCOMPARE(waits, (QList<int>{2000, 2000, 2000}));
            // The main window is already hidden while the update window still shows its message,
            // and it is destroyed only after that window is closed.
            QVERIFY(!mainWindow->isVisible());
            QVERIFY(window.isVisible());
            window.close();
        });
        QVERIFY(mainWindowDestroyed());
    }

    // The installer is started only from a release whose signature holds and whose entries
    // stay inside the installation folder and leave the store alone.
    void installChecksRelease_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        QTest::addColumn<QString>("signature"); // "good", "none", "other key", "no key"
        QTest::addColumn<QString>("error");     // empty: installed
        // Bad entries are added to a good release and signed with the right key, so only the check
        // of the entries can refuse them. Signature trouble gives the other message, which tells
        // the two checks apart.
        QTest::newRow("good") << goodRelease() << "good" << "";
        QTest::newRow("no signature") << goodRelease() << "none" << "运行失败！";
        QTest::newRow("other key") << goodRelease() << "other key" << "运行失败！";
        QTest::newRow("no key configured") << goodRelease() << "no key" << "运行失败！";
        QTest::newRow("dot dot") << goodRelease() + QList<Entry>{{"../x", "evil"}} << "good" << "解压失败！";
        QTest::newRow("absolute") << goodRelease() + QList<Entry>{{"/tmp/lanlu-update-absolute", "evil"}} << "good"
                                  << "解压失败！";
        // For a link entry the content is the link's target, in this case two levels above the
        // place where it is unpacked.
        QTest::newRow("symlink out") << goodRelease() + QList<Entry>{{"out", "../../", AE_IFLNK}} << "good"
                                     << "解压失败！";
        // This name and the next two lie at the top of the archive and so would land on the
        // program's own files, because the test installs into the data folder.
        QTest::newRow("store") << goodRelease() + QList<Entry>{{"db1.sqlite", "evil"}} << "good" << "解压失败！";
        QTest::newRow("settings") << goodRelease() + QList<Entry>{{"store.ini", "evil"}} << "good" << "解压失败！";
        QTest::newRow("category tree") << goodRelease() + QList<Entry>{{"文本文档 (2).txt", "evil"}} << "good"
                                       << "解压失败！";
        QTest::newRow("the archive itself") << goodRelease() + QList<Entry>{{archiveName, "evil"}} << "good"
                                            << "解压失败！";
    }
    void installChecksRelease()
    {
        QFETCH(QList<Entry>, entries);
        QFETCH(QString, signature);
        QFETCH(QString, error);
        // The store's own folder is the installation folder here, as by default.
        settings::setValue("installFolder", world->dataFolder());
        // A null array, which publish() takes as the order to leave the signature out.
        const QByteArray none;
        if (signature == "none")
            publish(entries, &none);
        else
            publish(entries);
        if (signature == "other key") {
            // Replaces the signature that publish() has just written by one that is valid for the
            // same archive but made with a different key.
            KeyPair otherKey;
            writeFile(ftpRoot.filePath("web/" + archiveName + ".sig"),
                      otherKey.sign(readFile(ftpRoot.filePath("web/" + archiveName))));
        }
        if (signature == "no key")
            settings::setValue("updatePublicKey", QString());
        world->messages->answers = {true};
        const QString installer = world->dataFolder() + '/' + releaseFolder + "/setup.sh";
        logInThroughUpdate([&](UpdateWindow& window) {
            // Read when the update window opens, not earlier, so that whatever the login changes
            // is not put down to the update.
            const QByteArray storeBefore = readFile(world->dataFolder() + "/db1.sqlite");
            const QByteArray settingsBefore = readFile(world->dataFolder() + "/store.ini");
            // The downloaded archive is the one addition allowed after a refusal. The good entries
            // stand before the bad one in the archive, yet none of them may be found unpacked.
            const QStringList before = listing(world->dataFolder()) << archiveName;
            downloadIn(window);
            if (error.isEmpty()) {
                QCOMPARE(world->messages->texts(), QStringList{"是否现在安装？"});
                QCOMPARE(world->desktop->startedPrograms, QStringList{installer});
                QVERIFY(QFileInfo(installer).isExecutable());
                QVERIFY(!window.isVisible());
                // Leaves only the lambda, as a failed check in it would; the test goes on after
                // the login.
                return;
            }
            QCOMPARE(world->messages->texts(), (QStringList{"是否现在安装？", error}));
            QCOMPARE(world->messages->shown.last().kind, ShownMessage::Error);
            QVERIFY(world->desktop->startedPrograms.isEmpty());
            QStringList expected = before;
            // The archive's name was appended at the end, while listing() returns sorted names.
            expected.sort();
            QCOMPARE(listing(world->dataFolder()), expected);
            QCOMPARE(readFile(world->dataFolder() + "/db1.sqlite"), storeBefore);
            QCOMPARE(readFile(world->dataFolder() + "/store.ini"), settingsBefore);
            // The entry ../x would end up one level above the data folder, where listing() does
            // not look. The absolute path below needs its own check for the same reason.
            QVERIFY(!QFile::exists(world->dataFolder() + "/../x"));
            QVERIFY(!QFile::exists("/tmp/lanlu-update-absolute"));
            QVERIFY(window.isVisible());
            window.close();
        });
        // Holds for the refused releases too: once the user has agreed to install, the program
        // ends either way.
        QVERIFY(mainWindowDestroyed());
    }

    // The real desktop service starts the unpacked installer without waiting for it.
    void installerRunsDetached()
    {
        services::setDesktop(nullptr);
        world->messages->answers = {true};
        logInThroughUpdate([this](UpdateWindow& window) { downloadIn(window); });
        QCOMPARE(world->messages->texts(), QStringList{"是否现在安装？"});
        // The script runs in its own process and may finish later than the login, so the mark is
        // polled for. Its content is the word from echo with a line break.
        QTRY_COMPARE(readFile(installFolder() + '/' + releaseFolder + "/started.txt"), QByteArray("started\n"));
        QVERIFY(mainWindowDestroyed());
    }
};

QTEST_MAIN(UpdateTest)
#include "test_update.moc"
