/*
 * Unpacks a zip in two passes with libarchive. The first pass reads every entry header and puts it
 * to EntryCheck, which knows the target folder and the protected files; the second opens the
 * archive again and writes the entries to disk. Both passes read names through entryText, so the
 * names that were checked are the names that are written. The second pass changes the working
 * folder of the whole process while it runs.
 */
#include "platform/archive/Unpack.h"

#include <archive.h>
#include <archive_entry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <memory>

using LibArchive = struct archive;

namespace archives {
namespace {

struct ArchiveDeleter {
    void operator()(LibArchive* a) const { archive_free(a); }
};
using Archive = std::unique_ptr<LibArchive, ArchiveDeleter>;

// Returns an empty pointer when the reader cannot be made or the file cannot be opened, so callers
// test the pointer and need no status.
Archive openZip(const QString& archivePath)
{
    Archive reader(archive_read_new());
    if (!reader)
        return reader;
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_filename(reader.get(), QFile::encodeName(archivePath).constData(), 64 * 1024)
        != ARCHIVE_OK)
        reader.reset();
    return reader;
}

// The UTF-8 form wins and the native bytes are the fallback. With neither, the result is an empty
// string, which isSafeRelative turns down.
QString entryText(const char* utf8, const char* native)
{
    return utf8 ? QString::fromUtf8(utf8) : native ? QFile::decodeName(native) : QString();
}

QString entryPath(archive_entry* entry)
{
    return entryText(archive_entry_pathname_utf8(entry), archive_entry_pathname(entry));
}

// An absolute path or a drive path, in either separator style.
bool isAbsolute(const QString& path)
{
    static const QRegularExpression drive("^[A-Za-z]:");
    return path.startsWith('/') || path.startsWith('\\') || drive.match(path).hasMatch();
}

// Compares whole components, split at either separator: "a/../b" and "a\..\b" match, while
// "a..b/c" does not.
bool hasDotDot(const QString& path)
{
    static const QRegularExpression separators("[/\\\\]");
    return path.split(separators).contains("..");
}

bool isSafeRelative(const QString& path)
{
    return !path.isEmpty() && !isAbsolute(path) && !hasDotDot(path);
}

// The folder's path as the file system names it, so that it compares with protected files.
QString resolvedFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Resolves the folder but keeps the file's own name, so a protected file that does not exist yet
// still gets a path to compare with.
QString resolvedFile(const QString& path)
{
    const QFileInfo info(path);
    return resolvedFolder(info.absolutePath()) + '/' + info.fileName();
}

// Holds the resolved target folder and the resolved protected paths, both worked out once in the
// constructor, and judges one entry at a time without touching the disk.
class EntryCheck {
public:
    EntryCheck(const QString& folder, const QStringList& protectedFiles)
        : root(resolvedFolder(folder))
    {
        for (const QString& file : protectedFiles)
            guarded.insert(resolvedFile(file));
    }

    bool accepts(archive_entry* entry) const
    {
        const QString path = entryPath(entry);
        if (!isSafeRelative(path) || isGuarded(path))
            return false;
        // A hard link is judged by its target before the file type is looked at. The target is a
        // path from the archive's root, so it goes through the same two tests as the entry's own
        // path.
        if (const char* hardlink = archive_entry_hardlink(entry)) {
            const QString target = entryText(archive_entry_hardlink_utf8(entry), hardlink);
            return isSafeRelative(target) && !isGuarded(target);
        }
        switch (archive_entry_filetype(entry)) {
        case AE_IFREG:
        case AE_IFDIR:
            return true;
        case AE_IFLNK:
            return acceptsSymlink(path, entryText(archive_entry_symlink_utf8(entry), archive_entry_symlink(entry)));
        default:
            return false;
        }
    }

private:
    bool isGuarded(const QString& relativePath) const
    {
        // cleanPath folds "." and doubled separators before the lookup: with root "/app", the
        // entry "./data//x.db" is looked up as "/app/data/x.db".
        return guarded.contains(QDir::cleanPath(root + '/' + relativePath));
    }

    // A link may only point down from its own folder.
    bool acceptsSymlink(const QString& path, const QString& target) const
    {
        if (!isSafeRelative(target))
            return false;
        // A symlink target counts from the link's folder, not from the root: the link "lib/a" with
        // target "b/c" is looked up as "lib/b/c". QFileInfo gives "." for a link at the top level,
        // whose target is used as it is.
        const QString folder = QFileInfo(path).path();
        return !isGuarded(folder == "." ? target : folder + '/' + target);
    }

    QString root;
    QSet<QString> guarded;
};

// ARCHIVE_WARN still delivers a usable entry, so both passes go on after it; another status ends
// their loops.
bool isHeader(int status)
{
    return status == ARCHIVE_OK || status == ARCHIVE_WARN;
}

// First pass over the whole archive, before anything is written.
UnpackResult checkEntries(const QString& archivePath, const EntryCheck& check)
{
    Archive reader = openZip(archivePath);
    if (!reader)
        return UnpackResult::Failed;
    archive_entry* entry = nullptr;
    int status;
    while (isHeader(status = archive_read_next_header(reader.get(), &entry))) {
        if (!check.accepts(entry))
            return UnpackResult::Refused;
    }
    // The status that ended the loop tells a complete read from a damaged archive. Unpacked here
    // means no more than that all entries passed.
    return status == ARCHIVE_EOF ? UnpackResult::Unpacked : UnpackResult::Failed;
}

// Names go to the disk as their UTF-8 bytes, whatever the process locale is.
void useUtf8Names(archive_entry* entry)
{
    const QByteArray path = entryPath(entry).toUtf8();
    archive_entry_copy_pathname(entry, path.constData());
    if (const char* hardlink = archive_entry_hardlink(entry))
        archive_entry_copy_hardlink(entry, entryText(archive_entry_hardlink_utf8(entry), hardlink).toUtf8().constData());
    if (archive_entry_filetype(entry) == AE_IFLNK)
        archive_entry_copy_symlink(
            entry, entryText(archive_entry_symlink_utf8(entry), archive_entry_symlink(entry)).toUtf8().constData());
}

// Each block carries its own offset, which is passed on so that gaps in a sparse file stay in
// place. ARCHIVE_EOF marks the end of this entry's data, not of the archive.
bool copyData(LibArchive* reader, LibArchive* writer)
{
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    int status;
    while ((status = archive_read_data_block(reader, &block, &size, &offset)) == ARCHIVE_OK) {
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK)
            return false;
    }
    return status == ARCHIVE_EOF;
}

// Stops at the first entry that cannot be written completely. Writing is stricter than reading: a
// warning from the writer counts as a failure too.
bool writeEntries(LibArchive* reader, LibArchive* writer)
{
    archive_entry* entry = nullptr;
    int status;
    while (isHeader(status = archive_read_next_header(reader, &entry))) {
        useUtf8Names(entry);
        if (archive_write_header(writer, entry) != ARCHIVE_OK || !copyData(reader, writer)
            || archive_write_finish_entry(writer) != ARCHIVE_OK)
            return false;
    }
    // Closing the disk writer carries out its postponed work, such as setting folder times, so its
    // result belongs to the outcome. It must happen while the working folder is still the target.
    return status == ARCHIVE_EOF && archive_write_close(writer) == ARCHIVE_OK;
}

// libarchive writes relative to the working folder, so it is changed for the
// time of the extraction and restored afterwards.
bool extractInto(const QString& archivePath, const QString& folder)
{
    // Opened before the working folder changes, so that the archive's path is still looked up from
    // the caller's folder.
    Archive reader = openZip(archivePath);
    Archive writer(archive_write_disk_new());
    if (!reader || !writer)
        return false;
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS
                                                     | ARCHIVE_EXTRACT_SECURE_NODOTDOT
                                                     | ARCHIVE_EXTRACT_SECURE_NOABSOLUTEPATHS);
    archive_write_disk_set_standard_lookup(writer.get());
    const QString previous = QDir::currentPath();
    if (!QDir::setCurrent(folder))
        return false;
    const bool written = writeEntries(reader.get(), writer.get());
    QDir::setCurrent(previous);
    return written;
}

} // namespace

UnpackResult unpackZip(const QString& archivePath, const QString& folder, const QStringList& protectedFiles)
{
    const UnpackResult checked = checkEntries(archivePath, EntryCheck(folder, protectedFiles));
    if (checked != UnpackResult::Unpacked)
        return checked;
    // Created after the check, so a refused or unreadable archive leaves no new folder behind.
    if (!QDir().mkpath(folder))
        return UnpackResult::Failed;
    return extractInto(QFileInfo(archivePath).absoluteFilePath(), folder) ? UnpackResult::Unpacked
                                                                           : UnpackResult::Failed;
}

} // namespace archives
