#include "TestSupport.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QtTest>

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void defaultsFollowTheDataFolder()
    {
        TestWorld world;
        QCOMPARE(settings::dataFolder(), QDir(world.dataFolder()).absolutePath());
        QCOMPARE(settings::shopName(), QString("蓝麓商店"));
        QCOMPARE(settings::installFolder(), settings::dataFolder());
        QCOMPARE(settings::storeDatabasePassword(), QString());
    }

    void emptyValuesMeanTheDefault()
    {
        TestWorld world;
        writeFile(settings::settingsPath(), "[General]\ninstallFolder=\nshopName=\nwebSiteAddress=\n");
        QCOMPARE(settings::installFolder(), settings::dataFolder());
        QCOMPARE(settings::shopName(), QString("蓝麓商店"));
        QCOMPARE(settings::webSiteAddress(), QString());
    }

    void writtenSettingsAreTheOwnersOnly()
    {
        TestWorld world;
        settings::setValue("updateServerPassword", "秘密");
        QCOMPARE(settings::updateServerPassword(), QString("秘密"));
        QCOMPARE(QFile::permissions(settings::settingsPath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    }
};

QTEST_MAIN(SettingsTest)
#include "test_settings.moc"
