#pragma once
#include "store/Store.h"

#include <QString>
#include <functional>

// The books: every rule that moves stock, a supplier's 应付款, a customer's 应收款 or the 现金表
// totals is a posting here. Every posting has one shape:
//
//   Result postSomething(const SomethingEntry& entry);        // a new record and what it moves
//   Result changeSomething(qint64 id, const SomethingEntry& entry);  // reverse(stored) + apply(entry)
//   Result deleteSomething(qint64 id);                        // reverse(stored), then delete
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
// - Called inside another transaction (a window's save that also writes its own record, or another
//   posting), it joins it: a refusal or failure unwinds the whole user action, whose outer post
//   gives the Result.
// - The window checks its form, calls the posting and shows the Result once (FormChecks.h).
namespace ledger {

struct Result {
    enum class Kind {
        Done,     // every write landed; for a check, nothing stands against the action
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

} // namespace ledger
