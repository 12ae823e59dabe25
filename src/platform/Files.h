#pragma once
#include <QByteArray>
#include <QString>

// Files the program writes are replaced whole: the new content goes to a temporary file beside
// the name, which is then renamed over it. A link at that name is replaced, never written
// through. What the program creates is readable by its owner alone (files 0600, folders 0700).
namespace files {

enum class ReadResult { Read, Missing, Refused };
// Reads a regular file (a link is followed) of at most maxSize bytes. Anything else, a device,
// a pipe, a folder or a larger file, is refused without being read.
ReadResult readRegularFile(const QString& path, qint64 maxSize, QByteArray& content);

// Replaces path with content; on failure path is left as it was.
bool replaceFile(const QString& path, const QByteArray& content);
// Copies a regular file over target in the same way.
bool copyFile(const QString& source, const QString& target);

// Nothing is at path, or only a link to nothing.
bool isMissing(const QString& path);
// A new empty file; fails when the name is taken, also by a link.
bool createPrivateFile(const QString& path);
// The folder with any parents that are missing; true when it exists as a folder.
bool makePrivateFolder(const QString& path);
// Whether two paths name one file or folder, however they are spelled.
bool sameFile(const QString& first, const QString& second);

} // namespace files
