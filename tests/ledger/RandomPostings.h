#pragma once
// Random operations of a shop's day, each through the posting a window calls, with what the
// books must answer. The next operation is drawn from the store as it stands, so a run can go on
// over a store that an earlier run left, also one that was killed.
#include "ledger/Documents.h"
#include "ledger/Posting.h"

#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

namespace randomized {

// What a posting must answer.
enum class Expect {
    Done,
    Refused,  // with the text of the operation
    Missing,  // its record is gone: nothing written
};

struct Operation {
    QString text;  // what it does, as one line of a failure's list
    std::function<ledger::Result()> run;
    Expect expect = Expect::Done;
    QString refusal;
    // After it was done: the ways the stored record differs from what the operation entered.
    std::function<QStringList()> storedDiffers = [] { return QStringList(); };
    // A receipt of a settlement that the operation rewrote: it no longer answers for its ticket.
    qint64 modifiedSettlementReceipt = 0;
    // A receipt that the operation deleted: an id that a later receipt may take.
    qint64 removedReceipt = 0;
};

// The goods, suppliers and customers the operations use, added as their windows add them, and
// capital in the cash: for a store that has none of them yet.
void addShop();

// Today for every operation: 2025-12-19.
double today();

class Operations {
public:
    explicit Operations(quint64 seed) : random(seed) {}
    // The next operation on the store as it stands now.
    Operation next();

private:
    int below(int bound) { return int(random.bounded(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    QString anAmount();
    QString aBadAmount();
    double aDay();
    QDate aCodeDay();

    qint64 aStoredDocument(const QString& table, const QStringList& fields, QMap<QString, QString>& stored);
    Operation addGoods();
    Operation changeOpeningQuantity();
    Operation injectCapital();
    Operation withdrawCapital();
    // The documents, each over its kind: drawn as their forms give them, with what the books must
    // answer.
    Operation addDocument(const ledger::GoodsDocumentKind& kind);
    Operation modifyDocument(const ledger::GoodsDocumentKind& kind);
    Operation removeDocument(const ledger::GoodsDocumentKind& kind);
    Operation addDocument(const ledger::MoneyDocumentKind& kind);
    Operation modifyDocument(const ledger::MoneyDocumentKind& kind);
    Operation removeDocument(const ledger::MoneyDocumentKind& kind);
    void spoilNowAndThen(const ledger::GoodsDocumentKind& kind, ledger::GoodsDocumentEntry& entry, Operation& op,
                         int badPrice, bool badQuantity);
    ledger::GoodsDocumentEntry supplierGoodsEntry(const ledger::GoodsDocumentKind& kind, Operation& op);
    ledger::GoodsDocumentEntry modifiedSupplierGoodsEntry(const ledger::GoodsDocumentKind& kind,
                                                          const QMap<QString, QString>& stored, Operation& op);
    ledger::GoodsDocumentEntry customerGoodsEntry(const ledger::GoodsDocumentKind& kind, Operation& op);
    ledger::GoodsDocumentEntry modifiedCustomerGoodsEntry(const ledger::GoodsDocumentKind& kind,
                                                          const QMap<QString, QString>& stored, Operation& op);
    ledger::MoneyDocumentEntry paymentEntry(const ledger::MoneyDocumentKind& kind, Operation& op);
    ledger::MoneyDocumentEntry modifiedPaymentEntry(const ledger::MoneyDocumentKind& kind,
                                                    const QMap<QString, QString>& stored, Operation& op);
    // tied: a "客户收款" posted to a customer anew, which may be refused for its customer.
    ledger::MoneyDocumentEntry receiptEntry(const ledger::MoneyDocumentKind& kind, Operation& op, bool tied);
    ledger::MoneyDocumentEntry modifiedReceiptEntry(const ledger::MoneyDocumentKind& kind,
                                                    const QMap<QString, QString>& stored, Operation& op);
    Operation submitSaleLine();
    Operation changeSaleLine();
    Operation deleteSaleLine();
    Operation settle(bool credit);

    QRandomGenerator random;
};

} // namespace randomized
