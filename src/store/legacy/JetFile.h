#pragma once
#include "store/legacy/LegacySource.h"

// An Access (Jet 3 or Jet 4) file read through libmdb in this process; the file is only ever
// opened for reading. A damaged file can make libmdb loop without end, so only the legacy
// reader program reads with it (JetSource).
class JetFile : public LegacySource {
public:
    // Null, with a message naming the file in error, when it is not a Jet 3 or Jet 4 file,
    // is truncated or damaged, or is encrypted in a way that cannot be read.
    static std::unique_ptr<JetFile> open(const QString& path, QString& error);
    ~JetFile() override;

    QStringList tableNames() const override;
    std::unique_ptr<LegacyRows> openTable(const QString& name, QString& error) override;

private:
    struct File; // the open libmdb handle
    explicit JetFile(std::unique_ptr<File> file);

    std::unique_ptr<File> file;
    QStringList names;
};

// The message for a file that is truncated or damaged.
QString damagedJetFile(const QString& path);
