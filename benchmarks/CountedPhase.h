// SPDX-License-Identifier: MIT
#ifndef IPEDIT_BENCHMARKS_COUNTEDPHASE_H
#define IPEDIT_BENCHMARKS_COUNTEDPHASE_H

#include <QElapsedTimer>

#include <valgrind/callgrind.h>

#include <cstdio>

// Runs one measured phase of a scenario. Under callgrind (--collect-atstart=no) its
// instructions alone are counted: zeroed before, dumped after as "figure:divisor", which
// count_instructions.py reads. Run without valgrind, it prints the phase's wall-clock time
// per unit instead.
template <typename Work>
void countedPhase(const char* figure, int divisor, Work work)
{
    const bool counted = RUNNING_ON_VALGRIND;
    if (counted) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
    }
    QElapsedTimer timer;
    timer.start();
    work();
    const qint64 nanoseconds = timer.nsecsElapsed();
    if (counted) {
        CALLGRIND_TOGGLE_COLLECT;
        char name[64];
        std::snprintf(name, sizeof name, "%s:%d", figure, divisor);
        CALLGRIND_DUMP_STATS_AT(name);
    } else {
        std::printf("%s %.3f us\n", figure, double(nanoseconds) / 1e3 / divisor);
    }
}

#endif
