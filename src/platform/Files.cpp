/*
 * Reads, copies and replaces files with POSIX calls, so that a partly written file does not appear
 * under its final name. Reading and copying start in openRegular(), which admits regular files
 * only. Writing goes through a Replacement: construct it, write(), then commit(); if it is
 * destroyed without a successful commit, its temporary file is removed. Failures come back as
 * return values, and errno is examined straight after the call that set it.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A regular file opened for reading, or -1 with errno set; opening a pipe does not wait for a writer.
int openRegular(const QString& path, struct stat& info)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // The type is checked on the open descriptor and not on the path, so the file checked is the
    // file read even if the name is changed in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        // Set after close(), which may change errno itself. readRegularFile() depends on this
        // value to tell a refused file from a missing one.
        errno = EINVAL;
        return -1;
    }
    return fd;
}

qint64 readSome(int fd, char* buffer, qint64 size)
{
    // A read interrupted by a signal is repeated. The result is the byte count, 0 at the end of
    // the file or -1 on an error.
    qint64 n;
    do
        n = ::read(fd, buffer, size_t(size));
    while (n < 0 && errno == EINTR);
    return n;
}

// The new content of a file, written under a temporary name in its folder (mode 0600) and
// renamed over the name by commit(); dropped otherwise.
class Replacement {
public:
    // For /data/a.db the template is /data/.a.db.XXXXXX. Keeping it in the same folder keeps it on
    // the same file system, which rename() requires.
    explicit Replacement(const QString& path)
        : target(native(path)),
          temporary(native(QFileInfo(path).absolutePath() + QStringLiteral("/.") + QFileInfo(path).fileName()
                           + QStringLiteral(".XXXXXX"))),
          folder(native(QFileInfo(path).absolutePath()))
    {
        // Fills in the six X inside temporary itself, so later calls use the real name. On failure
        // fd is -1, and write() and commit() both return false.
        fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    }
    ~Replacement()
    {
        if (fd >= 0)
            ::close(fd);
        if (!committed)
            ::unlink(temporary.constData());
    }
    // A copy would close the same descriptor and unlink the same name a second time.
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool write(const char* data, qint64 size)
    {
        while (fd >= 0 && size > 0) {
            // The system may take only part: if 40000 of 65536 bytes are written, data moves on
            // and 25536 remain for the next round.
            const qint64 n = ::write(fd, data, size_t(size));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            size -= n;
        }
        return fd >= 0;
    }

    bool commit()
    {
        // The content must be on disk before the rename, or a crash could leave the final name
        // with incomplete data.
        if (fd < 0 || ::fsync(fd) != 0)
            return false;
        const int closed = ::close(fd);
        // Cleared before the result is tested, so the destructor does not close a number that may
        // by then belong to another file.
        fd = -1;
        if (closed != 0 || std::rename(temporary.constData(), target.constData()) != 0)
            return false;
        committed = true;
        // The rename itself reaches the disk with the folder.
        if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
        return true;
    }

private:
    QByteArray target;
    QByteArray temporary;
    QByteArray folder;
    int fd = -1;
    bool committed = false;
};

} // namespace

ReadResult readRegularFile(const QString& path, qint64 maxSize, QByteArray& content)
{
    content.clear();
    struct stat info {};
    const int fd = openRegular(path, info);
    if (fd < 0)
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Refused;
    qint64 n = 0;
    if (info.st_size <= maxSize) {
        content.reserve(qsizetype(info.st_size));
        char buffer[1 << 16];
        // Reading stops past the limit also for a file that grows meanwhile.
        while (content.size() <= maxSize && (n = readSome(fd, buffer, sizeof buffer)) > 0)
            content.append(buffer, qsizetype(n));
    }
    ::close(fd);
    // n is 0 at the end of the file, negative after an error and positive when the loop stopped at
    // the limit. With maxSize 100000 and a file growing to 140000 while read, two blocks make
    // 131072 bytes, n is 65536 and the file is refused.
    if (info.st_size > maxSize || n != 0 || content.size() > maxSize) {
        content.clear();
        return ReadResult::Refused;
    }
    return ReadResult::Read;
}

bool replaceFile(const QString& path, const QByteArray& content)
{
    Replacement file(path);
    return file.write(content.constData(), content.size()) && file.commit();
}

bool copyFile(const QString& source, const QString& target)
{
    struct stat info {};
    const int in = openRegular(source, info);
    if (in < 0)
        return false;
    Replacement out(target);
    char buffer[1 << 16];
    qint64 n;
    while ((n = readSome(in, buffer, sizeof buffer)) > 0 && out.write(buffer, n)) {
    }
    ::close(in);
    // n is still positive when a write failed, so 0 means that the whole source was read and
    // written.
    return n == 0 && out.commit();
}

bool isMissing(const QString& path)
{
    struct stat info {};
    // ENOTDIR covers a path that runs through a plain file. Other errors, such as a denied
    // permission, do not count as missing.
    return ::stat(native(path).constData(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool createPrivateFile(const QString& path)
{
    const int fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    return ::close(fd) == 0;
}

bool makePrivateFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    // Parents are made first, from the top down. The root is its own parent, which ends the
    // recursion.
    if (parent == folder || !makePrivateFolder(parent))
        return false;
    // EEXIST is accepted when another process made the folder after the check above.
    return ::mkdir(native(folder).constData(), 0700) == 0 || (errno == EEXIST && QFileInfo(folder).isDir());
}

bool sameFile(const QString& first, const QString& second)
{
    struct stat a {}, b {};
    return ::stat(native(first).constData(), &a) == 0 && ::stat(native(second).constData(), &b) == 0
           && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace files
