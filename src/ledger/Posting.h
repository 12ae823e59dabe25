#pragma once
#include "store/Store.h"

#include <QString>
#include <functional>
#include <utility>

// The books: every rule that moves stock, a supplier's 应付款, a customer's 应收款 or the 现金表
// totals is a posting here. Every posting has one shape:
//
//   Result addSomething(const SomethingEntry& entry);                // a new record and what it moves
//   Result modifySomething(qint64 id, const SomethingEntry& entry);  // reverse(stored) + apply(entry)
//   Result removeSomething(qint64 id);                               // reverse(stored), then delete
//
// - An entry is a small struct of plain values, as the form holds them; "today", where a posting
//   needs it, is one of them. A posting reads nothing of a window.
// - It runs in one store transaction (post below). It finds what it changes by the record's stored
//   id (the table's INTEGER PRIMARY KEY) or by its key field (Records.h), reads the stored values
//   there and moves running totals only through addToAmount and addToStock (Totals.h), which keep
//   every total in range; a new record's starting total is written as it starts.
// - It refuses by throwing Refusal with the text that the window shows, ends by throwing Missing
//   when the record it acts on is gone, and fails on any write that the store refuses. Each of the
//   three rolls back every write of the posting.
// - A step of a posting (openGoodsStock, moveRunningBalance, ...) gives no Result: it runs inside
//   the caller's posting (a window's save that also writes its own record, or another posting)
//   and ends it by throwing, so that the whole user action unwinds and its outer post gives the
//   Result.
// - The window checks its form, calls the posting and shows the Result once (FormChecks.h).
namespace ledger {

struct [[nodiscard]] Result {
    enum class Kind {
        Done,     // every write landed; for a rule's check, nothing stands against the action
        Refused,  // nothing written; text says why
        Missing,  // the stored record is gone: nothing written, nothing to say
        Failed,   // the store refused a write, or a total would leave the range: nothing written
    };
    Kind kind = Kind::Done;
    QString text;

    bool done() const { return kind == Kind::Done; }
    static Result refused(const QString& text) { return {Kind::Refused, text}; }
};

// A posting's refusal: the whole transaction is rolled back and text is shown.
class Refusal : public StoreError {
public:
    explicit Refusal(const QString& text);
    QString text() const { return message; }

private:
    QString message;
};

// The record a posting acts on is no longer stored.
class Missing : public StoreError {
public:
    Missing();
};

// Runs work as one store transaction and tells how it ended.
Result post(const std::function<void()>& work);

// A rule that stands before a user action, stated once: checked on its own before the user is
// asked, and required again as a step inside the action's posting, where it may no longer hold.
class Rule {
public:
    // holds throws Refusal or Missing where the rule does not hold.
    explicit Rule(std::function<void()> holds) : holds(std::move(holds)) {}
    // As a posting of its own, which writes nothing: Done when nothing stands against the action.
    Result check() const { return post(holds); }
    // As a step of the caller's posting, which it ends by throwing.
    void require() const { holds(); }

private:
    std::function<void()> holds;
};

} // namespace ledger
