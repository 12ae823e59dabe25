#pragma once
#include "ledger/DocumentKinds.h"
#include "store/Decimal.h"

#include <QList>
#include <QString>

// The running totals that one document posting moves, gathered in the order its rule reads them
// and written as its kind's rule writes them (Writes), inside the posting.
namespace ledger {

class BalanceMoves {
public:
    explicit BalanceMoves(Writes writes) : writes(writes) {}
    // The running balance of the partner of this 编码; a partner no longer stored takes nothing.
    void toPartner(const PartnerAccount& account, const QString& code, const Decimal& change);
    // A total of the one 现金表 row.
    void toCash(const QString& total, const Decimal& change);
    void write() const;

private:
    struct Field {
        QString name;
        QList<Decimal> changes;
    };
    // One write: a partner's record (account set) or the 现金表 row, and its fields' changes.
    struct Record {
        const PartnerAccount* account = nullptr;
        QString code;
        QList<Field> fields;
        // The changes of this field, null while it has none.
        QList<Decimal>* changesOf(const QString& field);
    };
    void add(const PartnerAccount* account, const QString& code, const QString& field, const Decimal& change);
    Record* joined(const PartnerAccount* account, const QString& code, const QString& field);

    Writes writes;
    QList<Record> records;
};

} // namespace ledger
