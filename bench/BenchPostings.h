#pragma once
// The timings of the books' postings.
#include "BenchFigures.h"
#include "ledger/Posting.h"

#include <algorithm>
#include <functional>

// A posting's CPU time, kept in fastest when it is the best so far; allDone turns false when the
// posting was not done.
inline void timePosting(double& fastest, bool& allDone, const std::function<ledger::Result()>& posting)
{
    ledger::Result result;
    fastest = std::min(fastest, cpuElapsed([&] { result = posting(); }));
    allDone = allDone && result.done();
}
