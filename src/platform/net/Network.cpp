/*
 * Runs blocking HTTP and FTP transfers with libcurl. Each public call gets a fresh handle from
 * newHandle, sets its address and limits, and lets perform push the received bytes into a Sink,
 * which either collects them in memory or writes them to a file. A sink that returns false aborts
 * the transfer, so size limits and write errors come back as an ordinary failed transfer. The FTP
 * calls share ftpTransfer, which owns both the handle and the URL object.
 */
#include "platform/net/Network.h"

#include <curl/curl.h>

#include <QSaveFile>
#include <QUrl>

#include <functional>
#include <memory>

namespace net {
namespace {

using Sink = std::function<bool(const char* data, size_t size)>;

// The local static runs curl_global_init once, even when several threads make their first request
// together.
void initCurlOnce()
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(initialised);
}

// curl takes a count other than the one it offered as a write error and ends the transfer;
// returning 0 is how a sink's refusal reaches it.
size_t writeToSink(char* data, size_t size, size_t count, void* sink)
{
    const size_t bytes = size * count;
    return (*static_cast<Sink*>(sink))(data, bytes) ? bytes : 0;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using Curl = std::unique_ptr<CURL, CurlDeleter>;
using CurlUrl = std::unique_ptr<CURLU, CurlDeleter>;

Curl newHandle(Timeouts timeouts)
{
    initCurlOnce();
    Curl handle(curl_easy_init());
    if (!handle)
        return handle;
    CURL* h = handle.get();
    // Keeps curl from using signals for its time-outs, which would be unsuitable in a program with
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, timeouts.totalSeconds);
    return handle;
}

// The sink is taken by value and curl gets its address; that holds because the transfer is over
// before this function returns.
bool perform(CURL* handle, Sink sink)
{
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, writeToSink);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    return curl_easy_perform(handle) == CURLE_OK;
}

// The sink refers to the caller's body, which must outlive the transfer. The size is tested before
// appending: with 65,000 bytes held, a block of 1,000 is refused because 66,000 exceeds 65,536,
// while exactly 65,536 bytes pass.
Sink memorySink(QByteArray& body)
{
    return [&body](const char* data, size_t size) {
        if (body.size() + qsizetype(size) > maxSmallFileBytes)
            return false;
        body.append(data, qsizetype(size));
        return true;
    };
}

// Sets the URL and account of an FTP transfer; the password goes to curl
// only, never into the URL text.
bool prepareFtp(CURL* handle, CURLU* url, const FtpServer& server, const QString& remotePath)
{
    const QByteArray path = "/" + remotePath.toUtf8();
    if (curl_url_set(url, CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK
        || curl_url_set(url, CURLUPART_HOST, server.host.toUtf8().constData(), 0) != CURLUE_OK
        || curl_url_set(url, CURLUPART_PORT, QByteArray::number(server.port).constData(), 0) != CURLUE_OK
        || curl_url_set(url, CURLUPART_PATH, path.constData(), CURLU_URLENCODE) != CURLUE_OK)
        return false;
    // curl keeps using this URL object during the transfer, so it must stay alive until perform
    // returns. The name and password below are copied by curl, so temporaries will do.
    curl_easy_setopt(handle, CURLOPT_CURLU, url);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(handle, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(handle, CURLOPT_USERNAME, server.account.toUtf8().constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, server.password.toUtf8().constData());
    return true;
}

// Runs one FTP transfer of remotePath into sink.
bool ftpTransfer(const FtpServer& server, const QString& remotePath, Timeouts timeouts,
                 bool bodyWanted, Sink sink)
{
    Curl handle = newHandle(timeouts);
    CurlUrl url(curl_url());
    if (!handle || !url || !prepareFtp(handle.get(), url.get(), server, remotePath))
        return false;
    // Without a body curl still connects and logs in but fetches no file, which is what ftpConnect
    // needs.
    curl_easy_setopt(handle.get(), CURLOPT_NOBODY, bodyWanted ? 0L : 1L);
    return perform(handle.get(), std::move(sink));
}

} // namespace

QByteArray httpGet(const QString& url, Timeouts timeouts)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || (parsed.scheme() != "http" && parsed.scheme() != "https"))
        return {};
    Curl handle = newHandle(timeouts);
    if (!handle)
        return {};
    CURL* h = handle.get();
    const QByteArray encoded = parsed.toEncoded();
    curl_easy_setopt(h, CURLOPT_URL, encoded.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    // Makes a status of 400 or above a failed transfer, so that an error page is not returned as
    // the file.
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    QByteArray body;
    if (!perform(h, memorySink(body)))
        return {};
    return body;
}

FtpServer ftpServer(const QString& hostAndPort, const QString& account, const QString& password)
{
    // Starts with port 21 and the whole text as host, and splits only at a usable port:
    // "shop:2121" gives "shop" and 2121, while "shop:0", "shop:abc" and ":2121" stay whole with
    // port 21.
    FtpServer server{hostAndPort.trimmed(), 21, account, password};
    const qsizetype colon = server.host.lastIndexOf(':');
    bool numeric = false;
    const int port = colon > 0 ? server.host.mid(colon + 1).toInt(&numeric) : 0;
    if (numeric && port > 0 && port < 65536) {
        server.port = port;
        server.host.truncate(colon);
    }
    return server;
}

bool ftpConnect(const FtpServer& server, Timeouts timeouts)
{
    return ftpTransfer(server, QString(), timeouts, false, [](const char*, size_t) { return true; });
}

// An empty remote file and a failed transfer both come back as an empty array.
QByteArray ftpFetch(const FtpServer& server, const QString& remotePath, Timeouts timeouts)
{
    QByteArray body;
    if (!ftpTransfer(server, remotePath, timeouts, true, memorySink(body)))
        return {};
    return body;
}

bool ftpDownload(const FtpServer& server, const QString& remotePath, const QString& localPath,
                 Timeouts timeouts)
{
    QSaveFile file(localPath);
    // Without the fallback, open fails where no temporary file can be made, instead of writing
    // over the existing file directly.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const bool done = ftpTransfer(server, remotePath, timeouts, true, [&file](const char* data, size_t size) {
        // A short write, as on a full disk, returns false and so stops the transfer.
        return file.write(data, qint64(size)) == qint64(size);
    });
    if (!done) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace net
