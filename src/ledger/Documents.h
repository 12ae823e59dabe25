#pragma once
#include "store/Codes.h"

#include <QString>
#include <QtGlobal>

// What the document postings share.
namespace ledger {

// A new document as it was stored: its stored id and its code, which is the code the form
// proposed unless that was stored meanwhile (freeDocumentCode, inside the posting).
struct StoredDocument {
    qint64 id = 0;
    QString code;
};

} // namespace ledger
