#include "ledger/Documents.h"

#include "ledger/Records.h"
#include "store/StoreTable.h"

namespace ledger {

StoredDocument addDocumentRecord(const QString& table, const DocumentCode& code,
                                 const std::function<void(StoreTable& record)>& write)
{
    StoreTable record;
    openForPosting(record, table);
    record.moveLast();
    record.addNew();
    const QString free = freeDocumentCode(code).text();
    record.writeText(QStringLiteral("编码"), free);
    write(record);
    record.update();
    return {storedId(record), free};
}

Result postAdding(StoredDocument* stored, const std::function<StoredDocument()>& work)
{
    StoredDocument added;
    const Result result = post([&] { added = work(); });
    if (result.done() && stored)
        *stored = added;
    return result;
}

} // namespace ledger
