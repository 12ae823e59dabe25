#pragma once
// The documents of the books' kinds in a shop of Shop.h: plan.documents of a kind, spread evenly
// over the plan's days, each of a goods item and a partner in turn, its amount its price × its
// quantity, written straight into the store in one transaction.
#include "Shop.h"
#include "ledger/DocumentKinds.h"

namespace shop {

void addDocuments(const ledger::GoodsDocumentKind& kind, const Plan& plan);
void addDocuments(const ledger::MoneyDocumentKind& kind, const Plan& plan);

} // namespace shop
