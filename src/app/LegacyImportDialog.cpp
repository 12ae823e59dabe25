/*
 * Brings a waiting legacy database into a new store while a progress dialog shows how far it is.
 * importLegacyStoreIfPresent opens the file and passes it to importLegacySource, whose callback
 * feeds showProgress. Failures from either stage end in failedImport, which shows the reason and
 * returns false.
 */
#include "app/LegacyImportDialog.h"

#include "platform/Services.h"
#include "platform/Settings.h"
#include "store/Store.h"
#include "store/legacy/JetSource.h"
#include "store/legacy/LegacyImport.h"

#include <QFileInfo>

LegacyImportDialog::LegacyImportDialog(QWidget* parent) : QProgressDialog(parent)
{
    setObjectName(QStringLiteral("LegacyImportDialog"));
    setWindowTitle(QStringLiteral("导入数据"));
    setWindowModality(Qt::ApplicationModal);
    // No cancel button, since nothing here could stop a running import.
    setCancelButton(nullptr);
    setMinimumDuration(0);
    // Each table fills the bar to its maximum; with these two left on, the dialog would reset and
    // hide after the first one.
    setAutoReset(false);
    setAutoClose(false);
}

void LegacyImportDialog::showProgress(const QString& table, qint64 read, qint64 count)
{
    setLabelText(QStringLiteral("正在读取“%1”：%2 / %3 条记录").arg(table).arg(read).arg(count));
    // The bar counts in per mille so that tables of any size fit its int range.
    setMaximum(1000);
    // Multiplying first keeps the fraction: 3 of 8 records give 3000 / 8 = 375. An empty table
    // shows a full bar instead of dividing by zero. As the dialog is modal, setValue also
    // processes events, which keeps it painted during the import.
    setValue(count > 0 ? int(read * 1000 / count) : 1000);
}

namespace {

bool failedImport(QWidget* parent, const QString& error)
{
    services::showError(parent, QStringLiteral("无法导入旧的数据库：%1").arg(error));
    return false;
}

} // namespace

bool legacyStoreWaiting()
{
    return QFileInfo::exists(store::legacyStorePath()) && !store::storeExists();
}

bool importLegacySource(LegacySource& source, QWidget* parent)
{
    LegacyImportDialog dialog(parent);
    dialog.show();
    QString error;
    const bool imported = store::importLegacyStore(source, store::storePath(), settings::storeDatabasePassword(),
                                                   error, [&dialog](const QString& table, qint64 read, qint64 count) {
                                                       dialog.showProgress(table, read, count);
                                                   });
    // Closed before any message, so that the result does not appear behind the progress dialog.
    dialog.close();
    if (!imported)
        return failedImport(parent, error);
    const QStringList missing = store::missingLegacyTables(source);
    if (!missing.isEmpty())
        services::inform(parent, QStringLiteral("旧的数据库已导入。其中没有这些表，已建立为空表：%1。")
                                     .arg(missing.join(QStringLiteral("、"))));
    return true;
}

bool importLegacyStoreIfPresent(QWidget* parent)
{
    if (!legacyStoreWaiting())
        return store::storeExists();
    QString error;
    std::unique_ptr<JetSource> source = JetSource::open(store::legacyStorePath(), error);
    return source ? importLegacySource(*source, parent) : failedImport(parent, error);
}
