#pragma once
#include <QProgressDialog>

class LegacySource;

// Shows which table of the legacy store is being read and how far.
class LegacyImportDialog : public QProgressDialog {
    Q_OBJECT
public:
    explicit LegacyImportDialog(QWidget* parent = nullptr);

    void showProgress(const QString& table, qint64 read, qint64 count);
};

// db1.mdb is in the data folder and no store beside it: the program imports it instead of
// running the first-run setup.
bool legacyStoreWaiting();

// Imports a legacy store into the new store with the progress dialog, telling the user why when
// it fails and which tables it lacked when it succeeds.
bool importLegacySource(LegacySource& source, QWidget* parent);

// Imports a waiting db1.mdb into the new store with the progress dialog, telling the user why
// when it fails. True when a store exists afterwards.
bool importLegacyStoreIfPresent(QWidget* parent);
