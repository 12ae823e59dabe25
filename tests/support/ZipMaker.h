/*
 * Writes a list of entries to a zip file through libarchive, in list order and without checking or
 * changing their paths, so a test can build archives that ordinary tools would not make.
 */
#pragma once
// Zip archives for tests, written entry by entry exactly as given, unsafe names included.
#include <archive.h>
#include <archive_entry.h>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace testsupport {

struct ZipEntry {
    QString path;
    QByteArray content;     // file content, or the target of a link
    mode_t type = AE_IFREG; // AE_IFREG, AE_IFDIR or AE_IFLNK
    // Not used for folders, which get 0755.
    int permissions = 0644;
};

inline bool writeZip(const QString& path, const QList<ZipEntry>& entries)
{
    struct archive* writer = archive_write_new();
    archive_write_set_format_zip(writer);
    bool ok = archive_write_open_filename(writer, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const ZipEntry& item : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname_utf8(entry, item.path.toUtf8().constData());
        archive_entry_set_filetype(entry, item.type);
        archive_entry_set_perm(entry, item.type == AE_IFDIR ? 0755 : item.permissions);
        if (item.type == AE_IFLNK)
            archive_entry_set_symlink_utf8(entry, item.content.constData());
        // The size has to be set before the header is written.
        if (item.type == AE_IFREG)
            archive_entry_set_size(entry, item.content.size());
        // After the first failure ok stops further writing, while the loop still frees each entry.
        ok = ok && archive_write_header(writer, entry) == ARCHIVE_OK;
        if (item.type == AE_IFREG)
            ok = ok && archive_write_data(writer, item.content.constData(), item.content.size()) == item.content.size();
        archive_entry_free(entry);
    }
    // Close stands to the left of && so that it runs even after a failure; it also writes the
    // zip's closing directory, so its result counts.
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

} // namespace testsupport
