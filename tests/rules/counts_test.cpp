// Counts worked out in floating point, as the smiths', inns' and taverns'
// prices are: truncated toward zero, held to the int range, NaN none.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "shell/counts.h"

namespace {

constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(TruncatedCount, TruncatesTowardZeroAndStopsAtTheIntLimits) {
    const struct {
        double value;
        std::int32_t count;
    } cases[] = {
        {std::nan(""), 0},
        {-std::nan(""), 0},
        {0.0, 0},
        {-0.0, 0},
        {std::numeric_limits<double>::denorm_min(), 0},
        {0.999, 0},
        {-0.999, 0},
        {1.5, 1},
        {-1.5, -1},
        {52799.99999, 52799}, // a price a hair below a whole number loses the copper
        {2147483646.5, most - 1},
        {2147483647.0, most},
        {2147483647.9, most},
        {2147483648.0, most},
        {1e300, most},
        {infinity, most},
        {-2147483647.5, least + 1},
        {-2147483648.0, least},
        {-2147483648.9, least},
        {-2147483649.0, least},
        {-1e300, least},
        {-infinity, least},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(truncatedCount(c.value), c.count) << c.value;
    }
}

} // namespace
