#pragma once
#include "forms/GoodsDocumentForm.h"

// What a purchase receipt and a return to a supplier state alike: a goods document of a supplier,
// chosen in the supplier picker, with the captions of the purchase list. The members give the
// rest of their description.
GoodsDocumentForm::Document ofSupplier(GoodsDocumentForm::Document document);
