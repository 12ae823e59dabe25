#include "ledger/Documents.h"

#include "ledger/BalanceMoves.h"
#include "ledger/GoodsStock.h"
#include "ledger/Records.h"
#include "ledger/Totals.h"
#include "store/Amount.h"
#include "store/StoreTable.h"
#include "store/Tables.h"

#include <optional>

namespace ledger {
namespace {

namespace goodsFields = tables::goodsDocument;
namespace moneyFields = tables::moneyDocument;

const Decimal balanceTolerance(1, 7);

// What one goods document posts: its quantity to its goods item's stock, its amount where its
// kind says.
struct GoodsPosted {
    QString goodsCode;
    qint64 quantity = 0;
    QString partnerCode;
    Decimal amount;
};

// What one money document posts: to its partner, for the partner item, and to the cash totals.
struct MoneyPosted {
    bool toPartner = false;
    QString partnerCode;
    Decimal amount;
    Decimal discount;

    // The same item, and for the partner item the same partner.
    bool postsAs(const MoneyPosted& other) const
    {
        return toPartner == other.toPartner && (!toPartner || partnerCode == other.partnerCode);
    }
};

GoodsPosted postedBy(const GoodsDocumentKind& kind, const StoreTable& stored)
{
    return {stored.readText(goodsFields::goodsCode), stored.readInteger(goodsFields::quantity),
            stored.readText(kind.partnerCode), amountIn(stored.readText(kind.amount))};
}

// The entry's amount is its price × its quantity, as its form shows it and as it is stored.
GoodsPosted postedBy(const GoodsDocumentKind& kind, const GoodsDocumentEntry& entry)
{
    enteredAmount(entry.price, kind.priceName);
    checkEnteredQuantity(entry.quantity, kind.quantityName);
    const QString amount = goodsAmountText(entry.price, QString::number(entry.quantity));
    if (!isAmountTextInRange(amount))
        throw Refusal(kind.amountName + QStringLiteral("超出范围"));
    return {entry.goodsCode, entry.quantity, entry.partnerCode, Decimal::of(amount)};
}

MoneyPosted postedBy(const MoneyDocumentKind& kind, const StoreTable& stored)
{
    return {stored.readText(kind.item) == kind.partnerItem, stored.readText(kind.partnerCode),
            amountIn(stored.readText(kind.amount)), amountIn(stored.readText(kind.discount))};
}

MoneyPosted postedBy(const MoneyDocumentKind& kind, const MoneyDocumentEntry& entry)
{
    return {entry.item == kind.partnerItem, entry.partnerCode, enteredAmount(entry.amount, kind.amountName),
            enteredAmount(entry.discount, kind.discountName)};
}

const QString& codeField(const GoodsDocumentKind&) { return goodsFields::code; }
const QString& codeField(const MoneyDocumentKind&) { return moneyFields::code; }

// The stock moved from the stored document to its modified entry, each quantity counted sign
// times: the difference where the goods item stays, else both items.
void moveModifiedStock(const GoodsPosted& old, const GoodsPosted& now, int sign)
{
    // With sign 1, changing 5 to 3 of the same item moves its stock by -2; with sign -1 it moves
    // by +2. If the item changes from A to B as well, sign 1 takes 5 off A and adds 3 to B.
    if (old.goodsCode == now.goodsCode) {
        moveGoodsStock(now.goodsCode, sign * (now.quantity - old.quantity));
    } else {
        moveGoodsStock(old.goodsCode, -sign * old.quantity);
        moveGoodsStock(now.goodsCode, sign * now.quantity);
    }
}

// The stored balance of a document's partner; a partner that is gone ends the posting.
Decimal storedBalance(const PartnerAccount& account, const QString& code)
{
    StoreTable partners;
    openForPosting(partners, account.table);
    if (!partners.findFirst(account.code, code))
        throw Missing();
    return amountIn(partners.readText(account.runningField));
}

// A tied document of the partner item is posted to the stored customer that its name box shows.
void checkTie(const MoneyDocumentKind& kind, const MoneyDocumentEntry& entry)
{
    StoreTable customers;
    openForPosting(customers, kind.partner.table);
    if (entry.partnerCode.isEmpty() || !customers.findFirst(kind.partner.code, entry.partnerCode)
        || customerIdentityText(customers.readText(tables::customers::category),
                                customers.readText(tables::customers::customerName))
               != entry.partnerName)
        throw Refusal(QStringLiteral("请选择客户"));
}

// Where the kinds differ between adding, modifying and removing: the checks before the writes.
void checkAdding(const GoodsDocumentKind&, const GoodsDocumentEntry&, const GoodsPosted&) {}

void checkAdding(const MoneyDocumentKind& kind, const MoneyDocumentEntry& entry, const MoneyPosted& now)
{
    if (kind.tied && now.toPartner)
        checkTie(kind, entry);
}

void checkModifying(const GoodsDocumentKind& kind, const StoreTable&, const GoodsDocumentEntry&,
                    const GoodsPosted& old, const GoodsPosted&)
{
    if (kind.needsPartner)
        storedBalance(kind.partner, old.partnerCode);
}

// A name left as stored keeps the document of a customer renamed since.
void checkModifying(const MoneyDocumentKind& kind, const StoreTable& stored, const MoneyDocumentEntry& entry,
                    const MoneyPosted& old, const MoneyPosted& now)
{
    const bool renamed = entry.partnerName != stored.readText(kind.partnerName);
    if (kind.tied && now.toPartner && (!now.postsAs(old) || renamed))
        checkTie(kind, entry);
}

void checkRemoving(const GoodsDocumentKind& kind, const GoodsPosted& old)
{
    if (!kind.needsPartner)
        return;
    const Decimal balance = storedBalance(kind.partner, old.partnerCode);
    if (kind.partnerFloor && balance - old.amount < -balanceTolerance)
        throw Refusal(QStringLiteral("此数据不能删除"));
}

void checkRemoving(const MoneyDocumentKind&, const MoneyPosted&) {}

// A tied document's entry is checked once its stored document is found; any other's first.
bool checksEntryFirst(const GoodsDocumentKind&) { return true; }
bool checksEntryFirst(const MoneyDocumentKind& kind) { return !kind.tied; }

// Every field of the entry but 编码, and the amount it posts; old is the stored document when it
// is modified.
void writeDocument(const GoodsDocumentKind& kind, StoreTable& record, const GoodsDocumentEntry& entry,
                   const GoodsPosted& now, const GoodsPosted*)
{
    record.writeText(goodsFields::goodsCode, entry.goodsCode);
    record.writeText(kind.partnerCode, entry.partnerCode);
    record.writeDateTime(goodsFields::date, entry.date);
    record.writeText(goodsFields::goodsName, entry.goodsName);
    record.writeText(goodsFields::model, entry.model);
    record.writeText(goodsFields::unit, entry.unit);
    record.writeText(kind.price, entry.price);
    record.writeInteger(goodsFields::quantity, entry.quantity);
    record.writeText(kind.amount, amountText(now.amount));
    record.writeText(kind.partnerName, entry.partnerName);
    record.writeText(goodsFields::category, entry.category);
    record.writeText(goodsFields::note, entry.note);
    record.writeText(goodsFields::operatorName, entry.operatorText);
}

// 欠款金额: what the customer still owes after this document.
QString debtText(const MoneyDocumentEntry& entry)
{
    const Decimal debt = amountIn(entry.balance) - amountIn(entry.amount) - amountIn(entry.discount);
    if (!isAmountInRange(debt))
        throw StoreError("an amount is out of range");
    return amountText(debt);
}

// The partner's code is empty for a document of the other item.
void writeDocument(const MoneyDocumentKind& kind, StoreTable& record, const MoneyDocumentEntry& entry,
                   const MoneyPosted& now, const MoneyPosted* old)
{
    if (!old || !kind.tied || !now.postsAs(*old))
        record.writeText(kind.partnerCode, now.toPartner ? now.partnerCode : QString());
    record.writeDateTime(moneyFields::date, entry.date);
    record.writeText(kind.item, entry.item);
    record.writeText(kind.partnerName, entry.partnerName);
    record.writeText(moneyFields::contact, entry.contact);
    record.writeText(kind.balance, entry.balance);
    record.writeText(kind.amount, entry.amount);
    record.writeText(kind.discount, entry.discount);
    record.writeText(moneyFields::operatorName, entry.operatorText);
    if (!kind.debt.isEmpty())
        record.writeText(kind.debt, debtText(entry));
    if (kind.noteEnd.isEmpty())
        record.writeText(moneyFields::note, entry.note);
    else if (!old)
        record.writeText(moneyFields::note, entry.note + kind.noteEnd);
}

// The amount of one document where it goes, reversed (-1) or posted (+1).
void addMoves(BalanceMoves& moves, const AmountGoes& goes, const PartnerAccount& partner, const QString& partnerCode,
              const Decimal& amount, int direction, bool toPartner)
{
    if (goes.partner != 0 && toPartner)
        moves.toPartner(partner, partnerCode, amount * (goes.partner * direction));
    if (goes.cash != 0)
        moves.toCash(goes.cashTotal, amount * (goes.cash * direction));
}

// The stored document reversed and the entry posted: the stock first, then the balances.
void moveBooks(const GoodsDocumentKind& kind, const GoodsPosted* old, const GoodsPosted* now)
{
    if (old && now)
        moveModifiedStock(*old, *now, kind.stock);
    else if (old)
        moveGoodsStock(old->goodsCode, -kind.stock * old->quantity);
    else
        moveGoodsStock(now->goodsCode, kind.stock * now->quantity);
    BalanceMoves moves(kind.writes);
    for (const auto& [posted, direction] : {std::pair{old, -1}, std::pair{now, 1}})
        if (posted)
            addMoves(moves, kind.amountGoes, kind.partner, posted->partnerCode, posted->amount, direction, true);
    moves.write();
}

void moveBooks(const MoneyDocumentKind& kind, const MoneyPosted* old, const MoneyPosted* now)
{
    BalanceMoves moves(kind.writes);
    for (const auto& [posted, direction] : {std::pair{old, -1}, std::pair{now, 1}}) {
        if (!posted)
            continue;
        addMoves(moves, kind.amountGoes, kind.partner, posted->partnerCode, posted->amount, direction,
                 posted->toPartner);
        addMoves(moves, kind.discountGoes, kind.partner, posted->partnerCode, posted->discount, direction,
                 posted->toPartner);
    }
    moves.write();
}

template <typename Kind, typename Entry>
Result addOf(const Kind& kind, const Entry& entry, StoredDocument* stored)
{
    StoredDocument added;
    const Result result = post([&] {
        const auto now = postedBy(kind, entry);
        checkAdding(kind, entry, now);
        StoreTable record;
        openForPosting(record, kind.table);
        record.addNew();
        added.code = freeDocumentCode(entry.code).text();
        record.writeText(codeField(kind), added.code);
        writeDocument(kind, record, entry, now, nullptr);
        record.update();
        added.id = record.storedId();
        moveBooks(kind, nullptr, &now);
    });
    if (result.done() && stored)
        *stored = added;
    return result;
}

template <typename Kind, typename Entry>
Result modifyOf(const Kind& kind, qint64 id, const Entry& entry)
{
    return post([&] {
        std::optional<decltype(postedBy(kind, entry))> now;
        if (checksEntryFirst(kind))
            now = postedBy(kind, entry);
        StoreTable record;
        openStored(record, kind.table, id);
        const auto old = postedBy(kind, record);
        if (!now)
            now = postedBy(kind, entry);
        checkModifying(kind, record, entry, old, *now);
        writeDocument(kind, record, entry, *now, &old);
        record.update();
        moveBooks(kind, &old, &*now);
    });
}

template <typename Kind>
Result removeOf(const Kind& kind, qint64 id)
{
    return post([&] {
        StoreTable record;
        openStored(record, kind.table, id);
        const auto old = postedBy(kind, record);
        checkRemoving(kind, old);
        record.deleteCurrent();
        moveBooks(kind, &old, nullptr);
    });
}

} // namespace

QString goodsAmountText(const QString& price, const QString& quantity)
{
    return amountText(Decimal::of(price) * Decimal::of(quantity));
}

Result addDocument(const GoodsDocumentKind& kind, const GoodsDocumentEntry& entry, StoredDocument* stored)
{
    return addOf(kind, entry, stored);
}

Result addDocument(const MoneyDocumentKind& kind, const MoneyDocumentEntry& entry, StoredDocument* stored)
{
    return addOf(kind, entry, stored);
}

Result modifyDocument(const GoodsDocumentKind& kind, qint64 id, const GoodsDocumentEntry& entry)
{
    return modifyOf(kind, id, entry);
}

Result modifyDocument(const MoneyDocumentKind& kind, qint64 id, const MoneyDocumentEntry& entry)
{
    return modifyOf(kind, id, entry);
}

Result removeDocument(const GoodsDocumentKind& kind, qint64 id) { return removeOf(kind, id); }

Result removeDocument(const MoneyDocumentKind& kind, qint64 id) { return removeOf(kind, id); }

} // namespace ledger
