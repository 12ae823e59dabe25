#pragma once
#include <QString>

// The data folder and the settings file store.ini inside it.
namespace settings {

// STORE_DATA_DIR, or the per-user application data location.
QString dataFolder();
QString settingsPath();

QString value(const QString& key, const QString& fallback = {});
void setValue(const QString& key, const QString& value);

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
