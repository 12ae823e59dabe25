/*
 * Runs a unit of work inside a store transaction and turns the exception that unwinds it into a
 * Result.
 */
#include "ledger/Posting.h"

namespace ledger {

Refusal::Refusal(const QString& text) : StoreError("refused: " + text.toStdString()), message(text) {}

Missing::Missing() : StoreError("the record is gone") {}

Result post(const std::function<void()>& work)
{
    Result ending;
    const bool committed = store::transact([&] {
        try {
            work();
        } catch (const Refusal& refusal) {
            ending = Result::refused(refusal.text());
            throw;
        } catch (const Missing&) {
            ending.kind = Result::Kind::Missing;
            throw;
        }
    });
    if (committed)
        return {};
    // Still Done here means neither handler ran: another error or the commit itself ended the
    // work, which is reported as Failed.
    return ending.done() ? Result{Result::Kind::Failed, {}} : ending;
}

} // namespace ledger
