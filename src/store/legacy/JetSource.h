#pragma once
#include "store/legacy/LegacySource.h"

// An Access (Jet 3 or Jet 4) file, read by the legacy reader program in a process of its own:
// a damaged file can make libmdb loop without end, growing as it goes, so the reader has a
// budget of memory and of time for each answer, and a file that runs it out is damaged.
class JetSource : public LegacySource {
public:
    // Null, with a message naming the file in error, when it is not a Jet 3 or Jet 4 file,
    // is truncated or damaged, or is encrypted in a way that cannot be read.
    static std::unique_ptr<JetSource> open(const QString& path, QString& error);

    QStringList tableNames() const override;
    // The rows keep the reader of their table running until they are destroyed.
    std::unique_ptr<LegacyRows> openTable(const QString& name, QString& error) override;

    // lanlu-legacy-reader beside the running program, unless another was set.
    static QString readerProgram();
    static void setReaderProgram(const QString& program);

private:
    JetSource(QString path, QStringList names);

    QString path;
    QStringList names;
};
