#include "encounters/chance_bands.h"

namespace {

constexpr std::int32_t bandWidth = 64;
// The lowest difference of band 1 and of the last band.
constexpr std::int32_t secondBandStart = -2 * bandWidth;
constexpr std::int32_t lastBandStart = 3 * bandWidth;

} // namespace

int chanceBand(std::int32_t difference) {
    if (difference < secondBandStart) {
        return 0;
    }
    if (difference >= lastBandStart) {
        return chanceBandCount - 1;
    }
    return 1 + static_cast<int>((difference - secondBandStart) / bandWidth);
}
