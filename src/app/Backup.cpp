#include "app/Backup.h"

#include "platform/Services.h"
#include "platform/Settings.h"
#include "store/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

namespace {

// A backup folder that is the installation folder itself would put the copies in place of
// the live files.
bool sameFolder(const QString& a, const QString& b)
{
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool backupCopy()
{
    if (sameFolder(settings::installFolder(), settings::backupFolder()))
        return false;
    const QString from = settings::installFolder() + '/';
    const QString to = settings::backupFolder() + '/';
    const QString store = QStringLiteral("db1.sqlite");
    bool ok = store::backupStoreFile(from + store, to + store, settings::storeDatabasePassword());
    for (const QString& file : {QStringLiteral("文本文档.txt"), QStringLiteral("文本文档 (2).txt")})
        ok = services::files().copyFile(from + file, to + file) && ok;
    return ok;
}

void backupData(QWidget* parent)
{
    services::inform(parent, backupCopy() ? QStringLiteral("备份成功") : QStringLiteral("备份失败"));
}
