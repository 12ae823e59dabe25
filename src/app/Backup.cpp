#include "app/Backup.h"

#include "platform/Services.h"
#include "platform/Settings.h"
#include "store/Store.h"

#include <QString>

bool backupCopy()
{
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
