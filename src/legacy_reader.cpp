// lanlu-legacy-reader FILE [TABLE]: reads a legacy Jet file for the import, which starts it
// and reads its answers (see store/legacy/JetSource.h).
#include "store/legacy/JetReader.h"

#include <QFile>

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3)
        return 2;
    return jetReader::serve(QFile::decodeName(argv[1]), argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
}
