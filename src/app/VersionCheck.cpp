#include "app/VersionCheck.h"

#include "app/FrontBackChooser.h"
#include "app/ShellHost.h"
#include "app/UpdateWindow.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/net/Network.h"

#include <QStringEncoder>

const QString ownVersionText = QStringLiteral("蓝麓商店管理系统v1.0(标准版)");

QByteArray ownVersionBytes()
{
    QStringEncoder gbk("GBK");
    return gbk.encode(ownVersionText);
}

namespace {

// The address of the published version text, or empty when no web site is configured.
QString versionTextAddress()
{
    const QString site = settings::webSiteAddress();
    return site.isEmpty() ? QString() : site + QStringLiteral("plomvek1.1.txt");
}

// Without a web site there is nothing to compare with.
bool isCurrent()
{
    const QString address = versionTextAddress();
    return address.isEmpty() || net::httpGet(address) == ownVersionBytes();
}

// Ends the program once the modal windows have returned: the dialog that asked (the login)
// is closed as by its close box, which ends the program; without one the main window goes.
void endProgram(QWidget* parent)
{
    if (auto* asking = qobject_cast<QDialog*>(parent))
        asking->reject();
    else if (ShellHost* shell = shellHost())
        shell->exitProgram();
}

} // namespace

void checkForNewVersion(QWidget* parent)
{
    if (isCurrent()) {
        FrontBackChooser chooser(parent);
        services::openModal(&chooser);
    } else {
        UpdateWindow update(parent);
        services::openModal(&update);
        if (update.installationAccepted())
            endProgram(parent);
    }
}
