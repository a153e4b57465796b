/*
 * Counts one success toward a statistic; at 255 successes it raises the statistic by one and
 * restarts.
 */
#include "encounters/practice.h"

#include "shell/counts.h"

namespace {

constexpr std::int32_t practiceRollover = 255;

} // namespace

void practise(std::int32_t& successes, std::int32_t& statistic) {
    addToCount(successes, 1);
    if (successes >= practiceRollover) {
        addToCount(statistic, 1);
        successes = 0;
    }
}
