#include "app/Backup.h"

#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "store/Store.h"

#include <QFileInfo>
#include <QString>

namespace {

// Copies there would take the place of the files they are copied from.
bool holdsTheOriginals(const QString& folder)
{
    return files::sameFile(folder, QFileInfo(store::storePath()).path())
           || files::sameFile(folder, settings::installFolder());
}

bool copyCategoryFile(const QString& name, const QString& folder)
{
    const QString source = settings::installFolder() + '/' + name;
    return files::isMissing(source) || services::files().copyFile(source, folder + '/' + name);
}

} // namespace

bool backupCopy()
{
    const QString folder = settings::backupFolder();
    if (holdsTheOriginals(folder))
        return false;
    const store::BackupResult stored = store::backupStoreFile(
        store::storePath(), folder + QStringLiteral("/db1.sqlite"), settings::storeDatabasePassword());
    // The folder keeps another store's backup: what lies beside it is that store's too.
    if (stored == store::BackupResult::OtherStore)
        return false;
    bool ok = stored == store::BackupResult::Copied;
    for (const QString& name : {QStringLiteral("文本文档.txt"), QStringLiteral("文本文档 (2).txt")})
        ok = copyCategoryFile(name, folder) && ok;
    return ok;
}

void backupData(QWidget* parent)
{
    services::inform(parent, backupCopy() ? QStringLiteral("备份成功") : QStringLiteral("备份失败"));
}
