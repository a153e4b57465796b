/*
 * Keeps 32-bit counts from wrapping. Every sum is worked in 64 bits and clamped back into the int
 * range, and a move between two counts is cut to what the source holds and what the destination
 * has room for.
 */
#include "shell/counts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr std::int64_t countMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t countMin = std::numeric_limits<std::int32_t>::min();
} // namespace

std::int32_t clampedCount(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp(value, countMin, countMax));
}

std::int32_t clampedNonNegativeCount(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, countMax));
}

std::int32_t truncatedCount(double value) {
    // Converting NaN or a value outside the range is undefined, so both stop here.
    if (std::isnan(value)) {
        return 0;
    }
    const double held =
        std::clamp(value, static_cast<double>(countMin), static_cast<double>(countMax));
    // The clamp comes before truncation: -3.7 gives -3, and 3e9 is first held at 2147483647.
    return static_cast<std::int32_t>(std::trunc(held));
}

std::int32_t roomIn(std::int32_t count) {
    // A negative count has more room than an int can hold; the clamp keeps the answer at the
    // limit.
    return clampedCount(countMax - count);
}

bool fitsInto(std::int32_t count, std::int64_t n) {
    return n <= 0 || std::int64_t{count} + n <= countMax;
}

void addToCount(std::int32_t& count, std::int64_t n) {
    count = clampedCount(std::int64_t{count} + n);
}

std::int32_t moveUpTo(std::int32_t& source, std::int32_t& destination, std::int64_t amount) {
    const std::int64_t moved =
        std::min({amount, std::int64_t{source}, std::int64_t{roomIn(destination)}});
    // A negative source or amount makes moved zero or less, and then nothing changes. Example:
    // source 10, room 3 and amount 50 move 3.
    if (moved <= 0) {
        return 0;
    }
    source -= static_cast<std::int32_t>(moved);
    destination += static_cast<std::int32_t>(moved);
    return static_cast<std::int32_t>(moved);
}
