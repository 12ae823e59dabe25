#pragma once
// A sequence of postings, the books checked after each step.
#include "ledger/Books.h"
#include "ledger/Posting.h"

#include <QtTest>
#include <functional>

namespace invariants {

// A posting of a sequence and how it must end.
struct Step {
    const char* name;
    std::function<ledger::Result()> posting;
    ledger::Result::Kind kind;
};

// Runs the steps in order: each ends as it must, and after each every balance still equals its
// start plus what the stored documents move.
inline void followSteps(const QList<Step>& steps)
{
    const ledger::books::Start start = ledger::books::Start::now();
    for (const Step& step : steps) {
        QVERIFY2(step.posting().kind == step.kind, step.name);
        const QStringList broken = ledger::books::balancesBroken(start);
        QVERIFY2(broken.isEmpty(), qPrintable(QString(step.name) + ": " + broken.join("; ")));
    }
}

} // namespace invariants
