#pragma once
// Files as tests of what the program reads, copies and writes find or make them.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <sys/stat.h>

// The column "kind" with a row for each such thing.
inline void addNoRegularFileRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to an endless device") << "device";
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
}

// Puts the thing of the row's kind at path; false for another kind.
inline bool makeNoRegularFile(const QString& kind, const QString& path)
{
    if (kind == "device")
        return QFile::link("/dev/zero", path);
    if (kind == "pipe")
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (kind == "folder")
        return QDir().mkpath(path);
    return false;
}

// The permission bits of what is at path itself, not of what a link there names; 0 for nothing.
inline mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}
