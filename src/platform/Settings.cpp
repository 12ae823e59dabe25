#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <unistd.h>

namespace {

constexpr qint64 largestSettingsFile = 1 << 20;
const QByteArray byteOrderMark("\xEF\xBB\xBF");
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QByteArray generalPart = "General";
// Every key that the accessors at the end read.
const QList<QByteArray> programKeys{"shopName", "storeDatabasePassword", "installFolder", "backupFolder",
                                    "webSiteAddress", "updateServerHost", "updateServerAccount",
                                    "updateServerPassword", "releaseArchiveName", "installerName",
                                    "updatePublicKey"};

// One line of store.ini and the LF, CRLF or CR that ends it (empty for a last line without one).
struct Line {
    QByteArray text;
    QByteArray end;
};

// store.ini line by line, each kept as read so that writing one setting leaves the others alone.
struct SettingsFile {
    QByteArray start;           // a byte order mark, kept as found
    QList<Line> lines;
    QByteArray lineEnd = "\n";  // the first line end found, for the lines the program adds
    QString problem;            // why it cannot be read; empty when it can be or is missing
};

// The lines of content, each ending at LF, CRLF or a CR alone.
QList<Line> splitLines(const QByteArray& content)
{
    QList<Line> lines;
    for (qsizetype from = 0; from < content.size();) {
        qsizetype end = from;
        while (end < content.size() && content.at(end) != '\n' && content.at(end) != '\r')
            ++end;
        const QByteArray lineEnd = content.mid(end, 2) == "\r\n" ? content.mid(end, 2) : content.mid(end, 1);
        lines.append({content.mid(from, end - from), lineEnd});
        from = end + lineEnd.size();
    }
    return lines;
}

// The text inside brackets when the line opens a section.
bool opensSection(const QByteArray& line, QByteArray& section)
{
    const QByteArray text = line.trimmed();
    if (!text.startsWith('[') || !text.endsWith(']'))
        return false;
    section = text.mid(1, text.size() - 2).trimmed();
    return true;
}

// The key and the value as written of a "key=value" line; false for any other line.
bool splitSetting(const QByteArray& line, QByteArray& key, QByteArray& value)
{
    const QByteArray text = line.trimmed();
    const qsizetype equals = text.indexOf('=');
    if (text.isEmpty() || text.startsWith(';') || text.startsWith('#') || equals <= 0)
        return false;
    key = text.left(equals).trimmed();
    value = text.mid(equals + 1).trimmed();
    return true;
}

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

bool isQuoted(const QString& text) { return text.size() >= 2 && text.startsWith('"') && text.endsWith('"'); }

QString decodedValue(const QByteArray& written)
{
    const QString text = QString::fromUtf8(written);
    if (!isQuoted(text))
        return text;
    QString value;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        const bool escape = text.at(i) == '\\' && i + 2 < text.size()
                            && (text.at(i + 1) == '\\' || text.at(i + 1) == '"');
        if (escape)
            ++i;
        value += text.at(i);
    }
    return value;
}

QByteArray encodedValue(const QString& value)
{
    if (value.trimmed() == value && !isQuoted(value))
        return value.toUtf8();
    QString quoted = value;
    quoted.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    return '"' + quoted.toUtf8() + '"';
}

// Blanks and format characters, which a person may type without seeing them.
bool isBlankOrFormat(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Format:
        return true;
    default:
        return QChar::isSpace(c);
    }
}

QString withoutBlanksOrFormat(const QString& text)
{
    QString visible;
    for (const char32_t c : text.toUcs4())
        if (!isBlankOrFormat(c))
            visible += QString::fromUcs4(&c, 1);
    return visible;
}

// Where a person may have ended a key: the first "=", "＝" or ":"; -1 when there is none.
qsizetype keyEnd(const QString& line)
{
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line.at(i) == u'=' || line.at(i) == u'＝' || line.at(i) == u':')
            return i;
    return -1;
}

// Why a line in section would not be read as its writer meant. First a setting under "General"
// in another case; then, for a line whose text before "=", "＝" or ":" is one of our keys once
// blanks and invisible characters are dropped: another separator than "=", such characters in
// the key, the key in another case, and last one of our keys in another section. Comments never
// match, as their ";" or "#" stays.
QString misreadSetting(const QByteArray& line, const QByteArray& section)
{
    QByteArray key, value;
    const bool setting = splitSetting(line, key, value);
    const bool general = section == generalPart;
    if (setting && !general && section.compare(generalPart, Qt::CaseInsensitive) == 0)
        return QStringLiteral("所在的小节“[%1]”应写作“[General]”（小节名区分大小写）").arg(QString::fromUtf8(section));
    const QString text = QString::fromUtf8(line);
    const qsizetype end = keyEnd(text);
    if (end < 0)
        return {};
    const QString meant = withoutBlanksOrFormat(text.left(end));
    for (const QByteArray& ours : programKeys) {
        if (meant.compare(QLatin1StringView(ours), Qt::CaseInsensitive) != 0)
            continue;
        if (text.at(end) != u'=')
            return QStringLiteral("的“%1”后应写“=”，不是“%2”").arg(meant, text.at(end));
        if (QString::fromUtf8(key) != meant)
            return QStringLiteral("的键“%1”中有空白或不可见的字符，应只写作“%2”").arg(meant, QString::fromUtf8(ours));
        if (key != ours)
            return QStringLiteral("的键“%1”应写作“%2”（键名区分大小写）").arg(meant, QString::fromUtf8(ours));
        if (!general)
            return QStringLiteral("的“%1”写在“[%2]”下，应写在“[General]”下").arg(meant, QString::fromUtf8(section));
    }
    return {};
}

// The first line that would not be read as meant, so that no setting is dropped without a word.
QString misreadProblem(const SettingsFile& file)
{
    QByteArray section = generalPart;  // lines before any section belong to the general part
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (opensSection(file.lines.at(i).text, section))
            continue;
        const QString why = misreadSetting(file.lines.at(i).text, section);
        if (!why.isEmpty())
            return QStringLiteral("第 %1 行%2").arg(QString::number(i + 1), why);
    }
    return {};
}

SettingsFile readSettingsFile()
{
    SettingsFile file;
    const QFileInfo info(settings::settingsPath());
    if (!info.exists())
        return file;
    if (!info.isFile()) {
        file.problem = QStringLiteral("它不是普通文件");
        return file;
    }
    if (info.size() > largestSettingsFile) {
        file.problem = QStringLiteral("它大于 1 MB");
        return file;
    }
    QFile in(info.filePath());
    if (!in.open(QIODevice::ReadOnly)) {
        file.problem = QStringLiteral("无法打开它（%1）").arg(in.errorString());
        return file;
    }
    // As large as the file: a buffer of the largest size for every read would cost each store open.
    QByteArray content = in.read(info.size() + 1);
    if (content.size() > info.size())  // it grew since: read on up to the limit
        content += in.read(largestSettingsFile + 1 - content.size());
    if (in.error() != QFileDevice::NoError || content.size() > largestSettingsFile) {
        file.problem = QStringLiteral("无法读取它（%1）").arg(in.errorString());
        return file;
    }
    if (content.startsWith(byteOrderMark)) {
        file.start = byteOrderMark;
        content.remove(0, byteOrderMark.size());
    }
    file.lines = splitLines(content);
    if (!file.lines.isEmpty() && !file.lines.first().end.isEmpty())
        file.lineEnd = file.lines.first().end;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (!isUtf8(file.lines.at(i).text)) {
            file.problem = QStringLiteral("第 %1 行不是 UTF-8 文字").arg(i + 1);
            return file;
        }
    }
    file.problem = misreadProblem(file);
    return file;
}

// The line that holds key outside any section or under [General], the last one when there
// are several; -1 when there is none.
qsizetype settingLine(const SettingsFile& file, const QByteArray& key)
{
    qsizetype found = -1;
    bool general = true;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        QByteArray name, value;
        if (opensSection(file.lines.at(i).text, name))
            general = name == generalPart;
        else if (general && splitSetting(file.lines.at(i).text, name, value) && name == key)
            found = i;
    }
    return found;
}

// Where a new key of the general part goes: after its last setting, or at the top.
qsizetype newSettingLine(const SettingsFile& file)
{
    qsizetype after = -1;
    bool general = true;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        QByteArray name, value;
        if (opensSection(file.lines.at(i).text, name)) {
            general = name == generalPart;
            if (general)
                after = i;
        } else if (general && splitSetting(file.lines.at(i).text, name, value)) {
            after = i;
        }
    }
    return after + 1;
}

bool writeSettingsFile(const SettingsFile& file)
{
    QSaveFile out(settings::settingsPath());
    // The file may hold secrets: owner only, before anything is written into it.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(ownerOnly))
        return false;
    QByteArray content = file.start;
    for (const Line& line : file.lines)
        content += line.text + (line.end.isEmpty() ? file.lineEnd : line.end);
    return out.write(content) == content.size() && out.commit();
}

bool isWritableFolder(const QString& path)
{
    return QFileInfo(path).isDir() && ::access(QFile::encodeName(path).constData(), W_OK | X_OK) == 0;
}

} // namespace

namespace settings {

QString dataFolder()
{
    const QByteArray overridden = qgetenv("STORE_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir(QString::fromLocal8Bit(overridden)).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString settingsPath() { return dataFolder() + "/store.ini"; }

bool prepareDataFolder()
{
    const QString folder = dataFolder();
    if (!QFileInfo::exists(folder)) {
        const QFileInfo info(folder);
        QDir().mkpath(info.path());
        QDir(info.path()).mkdir(info.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     | QFileDevice::ExeOwner);
    }
    QFile file(settingsPath());
    const QFileDevice::Permissions ownerBits =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
        | QFileDevice::WriteUser | QFileDevice::ExeUser;
    if (file.exists() && (file.permissions() & ~ownerBits))
        file.setPermissions(file.permissions() & ownerBits);
    return isWritableFolder(folder);
}

QString readProblem() { return readSettingsFile().problem; }

QString value(const QString& key, const QString& fallback)
{
    const SettingsFile file = readSettingsFile();
    const qsizetype line = settingLine(file, key.toUtf8());
    if (line < 0)
        return fallback;
    QByteArray name, written;
    splitSetting(file.lines.at(line).text, name, written);
    // A key written but left empty ("installFolder=") means the default.
    const QString stored = decodedValue(written);
    return stored.isEmpty() ? fallback : stored;
}

bool setValue(const QString& key, const QString& value)
{
    if (value.contains('\n') || value.contains('\r') || !prepareDataFolder())
        return false;
    SettingsFile file = readSettingsFile();
    if (!file.problem.isEmpty())
        return false;  // never rewrite what could not be read
    const QByteArray line = key.toUtf8() + '=' + encodedValue(value);
    const qsizetype existing = settingLine(file, key.toUtf8());
    if (existing >= 0)
        file.lines[existing].text = line;
    else if (file.lines.isEmpty())
        file.lines = {{"[General]", file.lineEnd}, {line, file.lineEnd}};
    else
        file.lines.insert(newSettingLine(file), {line, file.lineEnd});
    return writeSettingsFile(file);
}

QString shopName() { return value("shopName", QStringLiteral("蓝麓商店")); }
QString storeDatabasePassword() { return value("storeDatabasePassword"); }
QString installFolder() { return value("installFolder", dataFolder()); }
QString backupFolder() { return value("backupFolder", QDir::homePath() + QStringLiteral("/备份数据")); }
QString webSiteAddress() { return value("webSiteAddress"); }
QString updateServerHost() { return value("updateServerHost"); }
QString updateServerAccount() { return value("updateServerAccount"); }
QString updateServerPassword() { return value("updateServerPassword"); }
QString releaseArchiveName() { return value("releaseArchiveName"); }
QString installerName() { return value("installerName"); }
QString updatePublicKey() { return value("updatePublicKey"); }

} // namespace settings
