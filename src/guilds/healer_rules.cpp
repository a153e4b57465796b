/*
 * Pure rules for the City healers, used by the visit screens. A place id picks the healer and its
 * visit slot, and the hour's parity says whether that healer is in. The time of the last paid
 * service gives a multiplier of 1, 2, 4 or 8 for the base prices. Every product is taken in 64
 * bits and passed through clampedCount, so large multipliers or hit-point counts saturate instead
 * of wrapping.
 */
#include "guilds/healer_rules.h"

#include <algorithm>
#include <cstdint>

#include "shell/counts.h"

namespace {

constexpr std::int32_t firstUnknownDisease = 1;
constexpr std::int32_t knownDisease = 15;

// Widening before the multiply keeps the product exact. For example, 200 times 8 gives 1600, and a
// huge hit-point count times 10 cannot overflow before it is clamped.
std::int32_t times(std::int32_t price, std::int32_t multiplier) {
    return clampedCount(std::int64_t{price} * multiplier);
}

} // namespace

const HealerPriceRecord healerBasePrices = {.diagnose = 10,
                                            .removeDelusions = 200,
                                            .removeAlcohol = 20,
                                            .cureDiseases = 200,
                                            .cleansePoisons = 100,
                                            .healPerHitPoint = 10};

std::int32_t findHealerIndex(std::int32_t placeId) {
    // Any id other than secondHealerPlaceId gives the first healer, including zero and unknown
    // ids.
    return placeId == secondHealerPlaceId ? 2 : 1;
}

std::int32_t healerVisitSlot(std::int32_t placeId) {
    return findHealerIndex(placeId) - 1;
}

bool healerIsIn(std::int32_t healerIndex, std::int32_t hour) {
    // A save's hour may be negative; its parity still decides.
    const bool oddHour = hour % 2 != 0;
    // At hour 13 healer 1 is in and healer 2 is out, and at hour 14 it is the reverse. Any index
    // other than 1 is treated as the second healer.
    return healerIndex == 1 ? oddHour : !oddHour;
}

std::int32_t healerPriceMultiplier(const HealerVisitTime& last, const HealerVisitTime& now) {
    // Only an all-zero record counts as never served. A day of 0 with a nonzero hour or minute
    // falls through to the comparisons below.
    if (last.day == 0 && last.hour == 0 && last.minute == 0) {
        return 1;
    }
    // Each finer match doubles the price: another day gives 1, the same day but another hour gives
    // 2, the same hour but another minute gives 4, and the same minute gives 8. For example, last
    // 3/10/05 and now 3/10/40 gives 4.
    if (last.day != now.day) {
        return 1;
    }
    if (last.hour != now.hour) {
        return 2;
    }
    return last.minute != now.minute ? 4 : 8;
}

HealerPriceRecord healerPricesFor(std::int32_t multiplier) {
    const HealerPriceRecord& base = healerBasePrices;
    return {times(base.diagnose, multiplier),       times(base.removeDelusions, multiplier),
            times(base.removeAlcohol, multiplier),  times(base.cureDiseases, multiplier),
            times(base.cleansePoisons, multiplier), times(base.healPerHitPoint, multiplier)};
}

std::int32_t healingPrice(std::int32_t hitPointsBought, std::int32_t pricePerHitPoint) {
    if (hitPointsBought <= 0) {
        return 0;
    }
    return times(pricePerHitPoint, hitPointsBought);
}

std::int32_t hitPointsAfterHealing(std::int32_t hitPoints, std::int32_t maxHitPoints,
                                   std::int32_t hitPointsBought) {
    if (hitPointsBought <= 0 || hitPoints >= maxHitPoints) {
        return hitPoints;
    }
    // Hit points of 7 with a maximum of 20 and 50 bought give 20.
    return clampedCount(
        std::min<std::int64_t>(std::int64_t{hitPoints} + hitPointsBought, maxHitPoints));
}

std::int32_t diseaseAfterDiagnosis(std::int32_t disease) {
    // 3 becomes 15, while 0, 15 and 16 pass through unchanged.
    return disease >= firstUnknownDisease && disease < knownDisease ? knownDisease : disease;
}
