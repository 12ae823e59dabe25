#pragma once
#include <QString>
#include <QStringList>

namespace archives {

enum class UnpackResult {
    Unpacked,
    Refused, // an entry failed the checks; nothing was written
    Failed,  // the archive could not be read or written
};

// Unpacks the zip archivePath into folder (created when missing).
// All entries are checked before anything is written; the archive is refused
// when an entry has an absolute path or a ".." component, is neither a file,
// a folder nor a link, is a link whose target is absolute or contains "..",
// or would replace or link to one of protectedFiles (absolute paths).
// Writing uses libarchive's secure extraction flags as well.
UnpackResult unpackZip(const QString& archivePath, const QString& folder, const QStringList& protectedFiles);

} // namespace archives
