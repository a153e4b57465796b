/*
 * Hooks that return at once: a clock that always reads zero and a sleep that ignores its
 * milliseconds.
 */
#include "support/no_waits.h"

double noTimeSpent() {
    return 0.0;
}

void noSleep(std::int32_t) {}
