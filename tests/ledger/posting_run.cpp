// Random postings on the store of STORE_DATA_DIR, one after another until the program is killed.
// Before each posting it writes "would <n> <digest>", the digest of the store that the posting
// would leave (found by posting it in a transaction that is then rolled back; no line when it
// would change nothing), followed by the stored id of the settlement receipt it rewrites, if any,
// and after its commit has returned "done <n> <digest>". It starts with "start <digest>".
//
//     ledger_posting_run SEED
#include "RandomPostings.h"
#include "StoreDigest.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void report(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

// The digest of the store the operation would leave; empty when it would not be done.
QByteArray wouldLeave(const randomized::Operation& op)
{
    QByteArray digest;
    store::transact([&] {
        if (op.run().done())
            digest = storeDigest();
        throw StoreError("rolled back on purpose");
    });
    return digest;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const auto store = StoreConnection::shared();
    if (argc < 2 || !store)
        return 2;
    randomized::Operations operations(QByteArray(argv[1]).toULongLong());
    report("start " + storeDigest());
    for (qint64 n = 1;; ++n) {
        const randomized::Operation op = operations.next();
        const QByteArray would = wouldLeave(op);
        const QByteArray receipt =
            op.modifiedSettlementReceipt ? ' ' + QByteArray::number(op.modifiedSettlementReceipt) : QByteArray();
        if (!would.isEmpty())
            report("would " + QByteArray::number(n) + ' ' + would + receipt);
        if (op.run().done())
            report("done " + QByteArray::number(n) + ' ' + storeDigest());
    }
}
