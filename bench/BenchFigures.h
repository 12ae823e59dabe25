#pragma once
// The timings of the benchmarks and the figures they print, as "name: value unit" lines.
#include "BenchRows.h"
#include "platform/Grid.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <initializer_list>

// Wall time of work, in milliseconds.
inline double elapsed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// The thread's CPU time of work, in milliseconds: a commit waits for the disk to sync, which
// makes the wall time of a posting the disk's.
inline double cpuElapsed(const std::function<void()>& work)
{
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
}

// A list shown in its window and its baselines: the times of the list, its raw read and its bare
// read, each the best of runs, the rows, and whether the list's codes (its column 0) are the
// first column of both reads, in the same order, and there are any.
struct ListFigures {
    double list = 1e300, raw = 1e300, bare = 1e300;
    qsizetype rows = 0;
    bool sameRows = false;
};

// Times a list against the raw and the bare read of the same query and prints the figures.
inline ListFigures compareList(const char* name, int runs, const std::function<void()>& show,
                               const std::function<QStringList()>& listedCodes, const RawStore& raw,
                               const QString& rawSql, const QVariantList& rawValues = {})
{
    ListFigures figures;
    QList<QStringList> rawRows;
    BareRows bareRows;
    // Each read runs on its own, so that none pays for the memory another gave back.
    const auto best = [runs](const std::function<void()>& read) {
        double fastest = 1e300;
        for (int run = 0; run < runs; ++run)
            fastest = std::min(fastest, elapsed(read));
        return fastest;
    };
    figures.raw = best([&] { rawRows = raw.rows(rawSql, rawValues); });
    figures.bare = best([&] { bareRows = raw.bareRows(rawSql, rawValues); });
    figures.list = best(show);
    QStringList rawCodes, bareCodes;
    for (const QStringList& row : rawRows)
        rawCodes << row.value(0);
    for (qsizetype row = 0; row < bareRows.size(); ++row)
        bareCodes << QString::fromUtf8(bareRows.cell(row, 0));
    figures.rows = rawRows.size();
    const QStringList listed = listedCodes();
    figures.sameRows = !rawCodes.isEmpty() && listed == rawCodes && listed == bareCodes;
    std::printf("%s_rows: %lld rows\n", name, static_cast<long long>(figures.rows));
    std::printf("%s_raw: %.2f ms\n", name, figures.raw);
    std::printf("%s_bare: %.2f ms\n", name, figures.bare);
    std::printf("%s: %.2f ms\n", name, figures.list);
    std::printf("%s_to_raw: %.2f ratio\n", name, figures.list / figures.raw);
    std::printf("%s_to_bare: %.2f ratio\n", name, figures.list / figures.bare);
    return figures;
}

// The exit status of a benchmark, with a line for what went wrong.
inline int benchOutcome(bool sameRows, bool allDone)
{
    if (!sameRows)
        std::printf("a list differs from its raw read\n");
    if (!allDone)
        std::printf("a posting was not done\n");
    return sameRows && allDone ? 0 : 1;
}

// A list that a window shows in its grid, and the raw read of the same rows.
struct GridListRead {
    const char* name;
    const Grid* grid;
    std::function<void()> show;
    QString rawSql;
    QVariantList rawValues;
};

// compareList for a window's grid, its codes in column 0 below the caption row.
inline ListFigures compareGridList(const GridListRead& read, int runs, const RawStore& raw)
{
    const auto listedCodes = [&read] {
        QStringList codes;
        for (int row = 1; row < read.grid->rowCount(); ++row)
            codes << read.grid->cellText(row, 0);
        return codes;
    };
    return compareList(read.name, runs, read.show, listedCodes, raw, read.rawSql, read.rawValues);
}

// An operation's CPU time at 1,000 and at 100,000 records.
struct Scaling {
    const char* name;
    double small, large;
};

// Each operation's times and their ratio.
inline void printScalings(std::initializer_list<Scaling> operations)
{
    for (const Scaling& operation : operations) {
        std::printf("%s_1000: %.3f cpu_ms\n", operation.name, operation.small);
        std::printf("%s_100000: %.3f cpu_ms\n", operation.name, operation.large);
        std::printf("%s_100000_to_1000: %.2f ratio\n", operation.name, operation.large / operation.small);
    }
}
