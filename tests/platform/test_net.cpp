/*
 * Runs the HTTP and FTP calls against two local servers that serve one temporary folder.
 * initTestCase fills the folder and starts the servers, and the tests reach them through the ports
 * kept in http and ftp. Success must deliver the exact bytes; failure must give an empty result or
 * false, and a failed download must leave the target folder as it was.
 */
#include "platform/net/Network.h"

#include "LocalServers.h"
#include "TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using testsupport::startFtpServer;
using testsupport::startHttpServer;

namespace {

// A port on 127.0.0.1 where nothing listens.
int closedPort()
{
    // Port 0, from the zeroed address, makes the system pick a free port. The socket is bound but
    // never listens, and closing it leaves a number where connections are turned away.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    // Needed to learn the chosen number, as the address still holds port 0 after bind.
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// Counts upwards, so a lost, doubled or swapped block changes the content, which a repeated byte
// would hide. bigContent(5) builds "0,1,2," and cuts it to "0,1,2".
QByteArray bigContent(int size)
{
    QByteArray content;
    for (int i = 0; content.size() < size; ++i)
        content += QByteArray::number(i) + ',';
    return content.left(size);
}

} // namespace

class NetTest : public QObject {
    Q_OBJECT

    QTemporaryDir served;
    // Both servers are declared after served and are therefore destroyed before the folder they
    // serve.
    std::unique_ptr<testsupport::LocalServer> http;
    std::unique_ptr<testsupport::LocalServer> ftp;
    const QString account = "release";
    const QString password = "s3cret pass";
    // Has a subfolder, Chinese letters and brackets, so the path must reach the server intact.
    const QString chineseName = "web/蓝麓商店管理系统(标准版).zip";

    QString httpAddress(const QString& path) const
    {
        return QString("http://127.0.0.1:%1/%2").arg(http->port).arg(path);
    }
    // Takes the password, so a test can log in wrongly to the same server.
    net::FtpServer ftpServer(const QString& pass) const
    {
        return net::ftpServer(QString("127.0.0.1:%1").arg(ftp->port), account, pass);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(served.isValid());
        // These bytes are not valid UTF-8 and end in CR LF, so any text conversion on the way
        // would alter them.
        writeFile(served.filePath("version.txt"), "\xc0\xb6\xc2\xb4 v1.0\r\n");
        // One byte over the limit, the smallest file that httpGet must turn down.
        writeFile(served.filePath("big.txt"), bigContent(int(net::maxSmallFileBytes) + 1));
        writeFile(served.filePath(chineseName), bigContent(300000));
        writeFile(served.filePath("web/small.sig"), QByteArray(64, '\x07'));
        http = startHttpServer(served.path());
        ftp = startFtpServer(served.path(), account, password);
        QVERIFY(http->isRunning());
        QVERIFY(ftp->isRunning());
    }

    void httpGet_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("file, bytes as stored") << QString("version.txt") << QByteArray("\xc0\xb6\xc2\xb4 v1.0\r\n");
        QTest::newRow("missing file") << QString("nothing.txt") << QByteArray();
        // A file over the limit gives nothing at all, not its first part.
        QTest::newRow("too large") << QString("big.txt") << QByteArray();
        QTest::newRow("no server") << QString("http://127.0.0.1:%1/version.txt").arg(closedPort()) << QByteArray();
        // The %1 is filled in by httpGet with the served folder. The file does exist there, so
        // only the scheme can be the reason for an empty result.
        QTest::newRow("file scheme") << QString("file://%1/version.txt") << QByteArray();
        QTest::newRow("not an address") << QString("::") << QByteArray();
    }
    void httpGet()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, expected);
        // The file address must be caught first, since it contains a colon too and would keep its
        // placeholder. Other texts with a colon go out as they are; plain names get the address of
        // the server.
        if (url.startsWith("file:"))
            url = url.arg(served.path());
        else if (!url.contains(':'))
            url = httpAddress(url);
        QCOMPARE(net::httpGet(url, {2, 5}), expected);
    }

    void ftpServerParsesPort_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host only") << "ftp.example.com" << "ftp.example.com" << 21;
        QTest::newRow("host and port") << "127.0.0.1:2121" << "127.0.0.1" << 2121;
        // What follows the colon is no number, so the whole text stays the host and the port falls
        // back to 21.
        QTest::newRow("bad port") << "host:x" << "host:x" << 21;
    }
    void ftpServerParsesPort()
    {
        QFETCH(QString, address);
        const net::FtpServer server = net::ftpServer(address, "a", "p");
        QTEST(server.host, "host");
        QTEST(server.port, "port");
    }

    void ftpConnect()
    {
        QVERIFY(net::ftpConnect(ftpServer(password), {2, 5}));
        QVERIFY(!net::ftpConnect(ftpServer("wrong"), {2, 5}));
        QVERIFY(!net::ftpConnect(net::ftpServer(QString("127.0.0.1:%1").arg(closedPort()), account, password),
                                 {2, 5}));
    }

    void ftpFetch()
    {
        QCOMPARE(net::ftpFetch(ftpServer(password), "web/small.sig"), QByteArray(64, '\x07'));
        // A missing file and a refused login both give an empty result, so a caller cannot tell
        // them apart.
        QCOMPARE(net::ftpFetch(ftpServer(password), "web/none.sig"), QByteArray());
        QCOMPARE(net::ftpFetch(ftpServer("wrong"), "web/small.sig"), QByteArray());
    }

    void ftpDownloadWritesWholeFile()
    {
        QTemporaryDir target;
        const QString local = target.filePath("蓝麓商店管理系统(标准版).zip");
        // An older file is already in place, and a successful download must replace it.
        writeFile(local, "older release");
        QVERIFY(net::ftpDownload(ftpServer(password), chineseName, local));
        QCOMPARE(readFile(local), readFile(served.filePath(chineseName)));
        // Hidden files are listed too, so a temporary file left by the download would be noticed.
        QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{QFileInfo(local).fileName()});
    }

    // A failed download leaves no partial or temporary file and keeps an older file as it was.
    void ftpDownloadFailureLeavesNothing_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<bool>("olderFile");
        QTest::newRow("missing file") << "web/none.zip" << password << false;
        // The remote file exists, so the failure can only come from the login.
        QTest::newRow("wrong password") << chineseName << "wrong" << false;
        QTest::newRow("missing file, older kept") << "web/none.zip" << password << true;
    }
    void ftpDownloadFailureLeavesNothing()
    {
        QFETCH(QString, remote);
        QFETCH(QString, pass);
        QFETCH(bool, olderFile);
        QTemporaryDir target;
        const QString local = target.filePath("release.zip");
        if (olderFile)
            writeFile(local, "older release");
        QVERIFY(!net::ftpDownload(ftpServer(pass), remote, local, {2, 5}));
        const QStringList expected = olderFile ? QStringList{"release.zip"} : QStringList{};
        // The listing shows stray files; the check after it makes sure the older file kept its
        // content as well.
        QCOMPARE(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), expected);
        if (olderFile)
            QCOMPARE(readFile(local), QByteArray("older release"));
    }

    // A transfer cut off by the total time-out, after part of the file has arrived.
    void ftpDownloadTimesOut()
    {
        auto slow = startFtpServer(served.path(), account, password, 20000);
        QVERIFY(slow->isRunning());
        QTemporaryDir target;
        const QString local = target.filePath("release.zip");
        QElapsedTimer clock;
        clock.start();
        // The slow server does not finish within the total time-out given here, so the call has to
        // give up midway.
        QVERIFY(!net::ftpDownload(net::ftpServer(QString("127.0.0.1:%1").arg(slow->port), account, password),
                                  chineseName, local, {2, 2}));
        // Measured in milliseconds, with ample room above the time-out, so a busy machine does not
        // fail the test.
        QVERIFY(clock.elapsed() < 8000);
        QVERIFY(QDir(target.path()).isEmpty(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden));
    }
};

QTEST_GUILESS_MAIN(NetTest)
#include "test_net.moc"
