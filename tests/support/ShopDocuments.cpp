/*
 * Fills a store table with generated goods or money documents, numbered from 1 to plan.documents,
 * their values worked out from the plan, the kind and that number. Each addDocuments opens the
 * table its kind names, then adds the records inside a single store::transact call. The kind also
 * names the columns that differ between kinds, and its partner account decides whether suppliers
 * or customers are drawn on.
 */
#include "ShopDocuments.h"

#include "store/Amount.h"
#include "store/Store.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

namespace shop {
namespace {

// The partner a document names: a supplier, or a customer by the identity text its form shows.
std::pair<QString, QString> partnerNamed(const ledger::PartnerAccount& account, int number)
{
    // Accounts are told apart by address, so only the very object supplierAccount() returns counts
    // as the supplier side; a copy of it would get customer codes.
    if (&account == &ledger::supplierAccount())
        return {supplierCode(number), supplierName(number)};
    return {customerCode(number), identity(number)};
}

// Must pick the same side as partnerNamed, since partnerOf gets this count and its result goes to
// partnerNamed as the number.
int partnerCount(const ledger::PartnerAccount& account, const Plan& plan)
{
    return &account == &ledger::supplierAccount() ? plan.suppliers : plan.customers;
}

} // namespace

void addDocuments(const ledger::GoodsDocumentKind& kind, const Plan& plan)
{
    namespace fields = tables::goodsDocument;
    StoreTable documents;
    documents.openStoreTable(kind.table);
    store::transact([&] {
        for (int number = 1; number <= plan.documents; ++number) {
            const int item = goodsOf(plan, number);
            const auto [partnerCode, partnerName] =
                partnerNamed(kind.partner, partnerOf(plan, number, partnerCount(kind.partner, plan)));
            // Runs from 1.5 to 90.5 and starts over: document 89 gets 90.5, document 90 gets 1.5.
            const QString price = QString::number(number % 90 + 1) + ".5";
            const int quantity = number % 9 + 1;
            documents.addNew();
            documents.writeText(fields::code, documentCode(kind.codePrefix, number));
            documents.writeText(fields::goodsCode, goodsCode(item));
            documents.writeText(kind.partnerCode, partnerCode);
            documents.writeDateTime(fields::date, dayOf(plan, number, plan.documents));
            documents.writeText(fields::goodsName, goodsName(item));
            documents.writeText(fields::model, QStringLiteral("标准"));
            documents.writeText(fields::unit, QStringLiteral("个"));
            documents.writeText(kind.price, price);
            documents.writeInteger(fields::quantity, quantity);
            // Worked out from the same text that is stored as the price, so the two agree:
            // document 10 has price 11.5 and quantity 2, amount 23.
            documents.writeText(kind.amount, amountText(Decimal::of(price) * quantity));
            documents.writeText(kind.partnerName, partnerName);
            documents.writeText(fields::category, category(item));
            documents.update();
        }
    });
}

void addDocuments(const ledger::MoneyDocumentKind& kind, const Plan& plan)
{
    namespace fields = tables::moneyDocument;
    StoreTable documents;
    documents.openStoreTable(kind.table);
    store::transact([&] {
        for (int number = 1; number <= plan.documents; ++number) {
            const auto [partnerCode, partnerName] =
                partnerNamed(kind.partner, partnerOf(plan, number, partnerCount(kind.partner, plan)));
            documents.addNew();
            documents.writeText(fields::code, documentCode(kind.codePrefix, number));
            documents.writeText(kind.partnerCode, partnerCode);
            documents.writeDateTime(fields::date, dayOf(plan, number, plan.documents));
            documents.writeText(kind.item, kind.partnerItem);
            documents.writeText(kind.partnerName, partnerName);
            documents.writeText(fields::contact, QStringLiteral("小张"));
            // The amount runs from 1 to 500 and the discount from 0 to 4. The discount stays below
            // the amount, as 500 is a multiple of 5: document 4 gets 5 and 4, document 500 gets 1
            // and 0.
            documents.writeText(kind.amount, QString::number(number % 500 + 1));
            documents.writeText(kind.discount, QString::number(number % 5));
            documents.update();
        }
    });
}

} // namespace shop
