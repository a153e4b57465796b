// The City healers' rules: who is in at an hour, what the services cost
// after a recent paid visit, and what they do. No screens here.
#pragma once

#include <cstdint>

// The second healer's cells carry this place id; every other healer cell is
// the first healer's.
constexpr std::int32_t secondHealerPlaceId = 75;

// The six prices in coppers, in the player record's order of services.
struct HealerPriceRecord {
    std::int32_t diagnose;
    std::int32_t removeDelusions;
    std::int32_t removeAlcohol;
    std::int32_t cureDiseases;
    std::int32_t cleansePoisons;
    std::int32_t healPerHitPoint;
};

extern const HealerPriceRecord healerBasePrices;

// The time of a healer's last paid service; the month and year are not kept,
// so a visit on the same day of a later month counts as the same day.
struct HealerVisitTime {
    std::int32_t day; // 0 = never served
    std::int32_t hour;
    std::int32_t minute;
};

// 2 for the second healer, 1 for the first.
std::int32_t findHealerIndex(std::int32_t placeId);
// The healer's row in the visit fields: 0 or 1 for any place id.
std::int32_t healerVisitSlot(std::int32_t placeId);
// The first healer is in during odd hours, the second during even ones.
bool healerIsIn(std::int32_t healerIndex, std::int32_t hour);

// 1, 2, 4 or 8: how close now is to the last paid service (never served: 1).
std::int32_t healerPriceMultiplier(const HealerVisitTime& last, const HealerVisitTime& now);
// Every base price times the multiplier, saturating.
HealerPriceRecord healerPricesFor(std::int32_t multiplier);
// n hit points at the price each, saturating; 0 or less costs nothing.
std::int32_t healingPrice(std::int32_t hitPointsBought, std::int32_t pricePerHitPoint);
// Hit points plus those bought, not above the maximum; healing never lowers
// hit points that already stand above it.
std::int32_t hitPointsAfterHealing(std::int32_t hitPoints, std::int32_t maxHitPoints,
                                   std::int32_t hitPointsBought);
// A disease not yet known (1 to 14) becomes known (15); any other value stays.
std::int32_t diseaseAfterDiagnosis(std::int32_t disease);
