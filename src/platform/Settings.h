#pragma once
#include <QString>

// The data folder and the settings file store.ini inside it.
//
// store.ini holds "key=value" lines, optionally under "[General]", each ending at LF, CRLF or a
// CR alone; a line the program adds ends as the file's first line does. Lines in other sections,
// comments (";" or "#" first) and anything else are kept as they are. Keys and the section name
// compare exactly: a setting under "General" in another case, one of our keys in another section,
// or a key that is ours only in another case makes the file unreadable; so does a line whose text
// before its first "=", "＝" or ":" is one of our keys once blanks and invisible characters are
// dropped, when it is not read as that key. A value is read exactly as written after the first
// "=", without the blanks around it; a value that begins and ends with a double quote is quoted:
// the quotes are dropped and inside them \" stands for " and \\ for \. When a key is written
// twice, the last line counts.
namespace settings {

// STORE_DATA_DIR, or the per-user application data location.
QString dataFolder();
QString settingsPath();

// Creates a missing data folder for the owner alone and takes away what others may do with
// store.ini. False when the folder cannot be made or written.
bool prepareDataFolder();

// Why store.ini cannot be read as written (it is not a file, cannot be read, is too large, is
// not UTF-8 or a line would be misread); empty when it can be, or when there is none. Values
// then read as their default.
QString readProblem();

QString value(const QString& key, const QString& fallback = {});
// Rewrites only the line of this key, or adds one. False when nothing was written: store.ini
// cannot be read or written, or the value holds a line break.
bool setValue(const QString& key, const QString& value);

QString shopName();
QString storeDatabasePassword();
QString installFolder();
QString backupFolder();
QString webSiteAddress();
QString updateServerHost();
QString updateServerAccount();
QString updateServerPassword();
QString releaseArchiveName();
QString installerName();
QString updatePublicKey();

} // namespace settings
