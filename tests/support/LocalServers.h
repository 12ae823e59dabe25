#pragma once
// Real HTTP and FTP servers on 127.0.0.1 for tests, run with Debian's python3.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

// A server process that prints "port N" when it listens; killed when destroyed.
class LocalServer {
public:
    LocalServer(const QStringList& arguments, const QString& folder)
    {
        process.setProgram("/usr/bin/python3");
        process.setArguments(QStringList{"-u"} + arguments);
        process.setWorkingDirectory(folder);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start();
        static const QRegularExpression portLine("port (\\d+)");
        QByteArray seen;
        while (port == 0 && process.waitForReadyRead(10000)) {
            seen += process.readAllStandardOutput();
            const auto match = portLine.match(QString::fromUtf8(seen));
            if (match.hasMatch())
                port = match.captured(1).toInt();
        }
    }
    ~LocalServer()
    {
        process.kill();
        process.waitForFinished(5000);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool isRunning() const { return port != 0; }
    int port = 0;

private:
    QProcess process;
};

// python3 -m http.server serving folder.
inline std::unique_ptr<LocalServer> startHttpServer(const QString& folder)
{
    return std::make_unique<LocalServer>(
        QStringList{"-m", "http.server", "--bind", "127.0.0.1", "--directory", folder, "0"}, folder);
}

// tests/support/ftp_server.py serving folder to one account; rate in bytes per second (0 = unlimited).
inline std::unique_ptr<LocalServer> startFtpServer(const QString& folder, const QString& account,
                                                  const QString& password, int rate = 0)
{
    const QString script = qEnvironmentVariable("STORE_SOURCE_DIR") + "/tests/support/ftp_server.py";
    QStringList arguments{script, "--root", folder, "--account", account, "--password", password};
    if (rate > 0)
        arguments << "--rate" << QString::number(rate);
    return std::make_unique<LocalServer>(arguments, folder);
}

} // namespace testsupport
