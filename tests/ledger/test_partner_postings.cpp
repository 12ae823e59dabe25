// The running balances of suppliers and customers: started by their windows' saves, moved by the
// documents, and the rule before a partner is deleted.
#include "PostingCases.h"
#include "ledger/Partners.h"

#include <QtTest>

using namespace postingCases;
using namespace tables;

namespace {

// An empty opening stands for a supplier stored with no opening amount. Both amounts are text, so
// a case can also store one that is too large to read.
Record supplier(const QString& opening, const QString& running)
{
    return {suppliers::table,
            {{suppliers::code, "GHS001"}, {suppliers::openingPayable, opening}, {suppliers::payable, running}}};
}

// Built at the first call and kept, so the slot that adds the rows and the one that runs them work
// on the same list.
const QList<Case>& cases()
{
    using namespace ledger;
    // Deletion looks at opening and running balance together: 200 and -200 come to nothing owed,
    // so the supplier may go, while an empty opening with 0.5 is refused. An opening that can't be
    // read must count as money owed, or a supplier with a balance could be deleted. Decimal(-125,
    // 1) is -12.5, so a running 30 becomes 17.5 and the opening stays 100. For an unknown code the
    // move returns false and the posting still ends as Done, whereas the deletion check answers
    // Missing. Adding 1 to 999999999999999 leaves the range and fails the posting.
    static const QList<Case> all = {
        {"a new supplier owes nothing", {{suppliers::table, {{suppliers::code, "GHS001"}}}},
         [] { return post([] { openPartnerBalance(supplierAccount(), 1); }); }, Kind::Done, {},
         {{suppliers::table, suppliers::code, "GHS001", {{suppliers::payable, "0"}}}}},
        {"a new customer owes nothing", {{customers::table, {{customers::code, "KH001"}}}},
         [] { return post([] { openPartnerBalance(customerAccount(), 1); }); }, Kind::Done, {},
         {{customers::table, customers::code, "KH001", {{customers::receivable, "0"}}}}},
        {"a settled supplier may be deleted", {supplier("200", "-200")},
         [] { return partnerDeletion(supplierAccount(), "GHS001").check(); }, Kind::Done, {}, {}},
        {"a supplier owed money may not", {supplier("", "0.5")},
         [] { return partnerDeletion(supplierAccount(), "GHS001").check(); }, Kind::Refused, "应付款有数据不能删除",
         {}},
        {"an opening too large to read is no zero", {supplier(huge, "0")},
         [] { return partnerDeletion(supplierAccount(), "GHS001").check(); }, Kind::Refused, "应付款有数据不能删除",
         {}},
        {"a customer who owes may not",
         {{customers::table, {{customers::code, "KH001"}, {customers::openingReceivable, "100"}}}},
         [] { return partnerDeletion(customerAccount(), "KH001").check(); }, Kind::Refused, "应收款有数据不能删除",
         {}},
        {"a supplier that is gone", {supplier("", "0")},
         [] { return partnerDeletion(supplierAccount(), "GHS002").check(); }, Kind::Missing, {}, {}},
        {"a document moves the running balance alone", {supplier("100", "30")},
         [] { return post([] { QVERIFY(moveRunningBalance(supplierAccount(), "GHS001", Decimal(-125, 1))); }); },
         Kind::Done, {},
         {{suppliers::table, suppliers::code, "GHS001",
           {{suppliers::payable, "17.5"}, {suppliers::openingPayable, "100"}}}}},
        {"a partner no longer stored takes nothing", {supplier("100", "30")},
         [] { return post([] { QVERIFY(!moveRunningBalance(supplierAccount(), "GHS002", Decimal(5))); }); },
         Kind::Done, {}, {payableIs("30")}},
        {"a balance leaving the range fails",
         {{customers::table, {{customers::code, "KH001"}, {customers::receivable, "999999999999999"}}}},
         [] { return post([] { moveRunningBalance(customerAccount(), "KH001", Decimal(1)); }); }, Kind::Failed, {},
         {}},
    };
    return all;
}

} // namespace

// Qt Test finds the slots by name: the one ending in _data runs first and fills the table, then
// its namesake runs once for each row. Renaming one without the other leaves the cases without
// rows.
class PartnerPostingsTest : public QObject {
    Q_OBJECT
private slots:
    void postingsMoveWhatTheyStateAndNothingElse_data() { addRows(cases()); }
    void postingsMoveWhatTheyStateAndNothingElse() { runRow(cases()); }
};

QTEST_GUILESS_MAIN(PartnerPostingsTest)
#include "test_partner_postings.moc"
