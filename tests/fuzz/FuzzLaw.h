// SPDX-License-Identifier: MIT
#ifndef IPEDIT_TESTS_FUZZLAW_H
#define IPEDIT_TESTS_FUZZLAW_H

#include <cstdio>
#include <cstdlib>

// A broken law is a finding: name it and abort, so that libFuzzer keeps the input.
inline void require(bool condition, const char* law)
{
    if (!condition) {
        std::fprintf(stderr, "law broken: %s\n", law);
        std::abort();
    }
}

#endif
