#pragma once
#include <QByteArray>
#include <QString>

// HTTP(S) and FTP transfers over libcurl. Every call is blocking and bounded
// by its time-outs; nothing is logged, least of all account passwords.
namespace net {

struct Timeouts {
    long connectSeconds = 10;
    long totalSeconds = 30;
};

// Bodies larger than this are refused by the in-memory reads.
constexpr qsizetype maxSmallFileBytes = 64 * 1024;

// GET of a small http:// or https:// file; empty on any failure (no server,
// HTTP error status, time-out, body too large, other scheme).
QByteArray httpGet(const QString& url, Timeouts timeouts = {});

struct FtpServer {
    QString host;
    int port = 21;
    QString account;
    QString password;
};

// "host" or "host:port" (port 21 when none is given).
FtpServer ftpServer(const QString& hostAndPort, const QString& account, const QString& password);

// Logs in and quits. TLS is used when the server offers it.
bool ftpConnect(const FtpServer& server, Timeouts timeouts = {});

// A small file from the server, path relative to the login folder; empty on failure.
QByteArray ftpFetch(const FtpServer& server, const QString& remotePath, Timeouts timeouts = {});

// Downloads remotePath to localPath through a temporary file in the same folder,
// renamed when complete. On failure nothing is left behind and an existing
// localPath is unchanged.
bool ftpDownload(const FtpServer& server, const QString& remotePath, const QString& localPath,
                 Timeouts timeouts = {30, 600});

} // namespace net
