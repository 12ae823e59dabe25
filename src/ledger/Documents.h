#pragma once
#include "ledger/Posting.h"
#include "store/Codes.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class StoreTable;

// What the document postings share.
namespace ledger {

// A new document as it was stored: its stored id and its code, which is the code the form
// proposed unless that was stored meanwhile (freeDocumentCode, inside the posting).
struct StoredDocument {
    qint64 id = 0;
    QString code;
};

// Adds a document to table inside the caller's posting: 编码 is the code, or the next free one of
// its day when that was stored meanwhile; write fills the other fields.
StoredDocument addDocumentRecord(const QString& table, const DocumentCode& code,
                                 const std::function<void(StoreTable& record)>& write);
// Runs an adding posting, whose work gives the document it stored, and hands that document out
// when the posting was done.
Result postAdding(StoredDocument* stored, const std::function<StoredDocument()>& work);

} // namespace ledger
