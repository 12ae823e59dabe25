#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace settings {

QString dataFolder()
{
    const QByteArray overridden = qgetenv("STORE_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir(QString::fromLocal8Bit(overridden)).absolutePath();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString settingsPath() { return dataFolder() + "/store.ini"; }

QString value(const QString& key, const QString& fallback)
{
    QSettings file(settingsPath(), QSettings::IniFormat);
    // A key written but left empty ("installFolder=") means the default.
    const QString stored = file.value(key).toString();
    return stored.isEmpty() ? fallback : stored;
}

void setValue(const QString& key, const QString& value)
{
    QDir().mkpath(dataFolder());
    {
        QSettings file(settingsPath(), QSettings::IniFormat);
        file.setValue(key, value);
        file.sync();
    }
    // The file may hold secrets: owner only.
    QFile::setPermissions(settingsPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
