/*
 * Turns the hovel's numbers into outcomes: a donation picks a sleeping spot, the spot sets the
 * hourly heal chance, and the donation moves the keeper's standing, which in turn picks the
 * greeting. Every function that reads a standing first passes it through trustedHovelStanding, and
 * every table read by spot goes through spotIndex, so odd values from a save stay inside the
 * tables.
 */
#include "lodging/hovel_rules.h"
#include "lodging/hovel_texts.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::int32_t doorMostDonation = 14;
constexpr std::int32_t cornerMostDonation = 30;
// Indexed by spotIndex: door 40, corner 60, fire 80.
constexpr std::int32_t healChances[3] = {40, 60, 80};
constexpr std::int32_t warmAlignmentAbove = 128;

std::int32_t spotIndex(HovelSpot spot) {
    const auto index = static_cast<std::int32_t>(spot);
    // An enum value outside door to fire reads the nearest end row instead of leaving the table.
    return std::clamp(index, 0, 2);
}

} // namespace

std::int32_t trustedHovelStanding(std::int32_t standing) {
    if (standing < 0) {
        return 0;
    }
    // 5 marks a stranger and is kept as it is; 9 from a save becomes 4, and -3 becomes 0.
    if (standing > hovelStrangerStanding) {
        return hovelTopStanding;
    }
    return standing;
}

HovelSpot hovelSpotFor(std::int32_t donation) {
    if (donation <= doorMostDonation) {
        return HovelSpot::door;
    }
    if (donation <= cornerMostDonation) {
        return HovelSpot::corner;
    }
    return HovelSpot::fire;
}

// Clamped first, so neither step can wrap whatever a save held.
std::int32_t hovelStandingAfterDonation(std::int32_t standing, std::int32_t donation) {
    const std::int32_t trusted = trustedHovelStanding(standing);
    switch (hovelSpotFor(donation)) {
    case HovelSpot::door:
        return std::max(trusted - 1, 0);
    case HovelSpot::corner:
        return trusted;
    case HovelSpot::fire:
        // Standing 3 with a donation of 31 takes the fire spot and becomes 4; a further fire
        // donation stays at hovelTopStanding.
        return std::min(trusted + 1, hovelTopStanding);
    }
    // Reached only by a HovelSpot outside its three named values.
    return trusted;
}

std::int32_t hovelStandingOnLeaving(std::int32_t standing) {
    const std::int32_t trusted = trustedHovelStanding(standing);
    return trusted == hovelStrangerStanding ? hovelReturnStanding : trusted;
}

std::int32_t hovelHealChance(HovelSpot spot) {
    return healChances[spotIndex(spot)];
}

std::int32_t hovelHitPointsAfterHour(std::int32_t hitPoints, std::int32_t maxHitPoints,
                                     HovelSpot spot, std::int32_t chanceRoll,
                                     std::int32_t healRoll) {
    if (chanceRoll > hovelHealChance(spot) || hitPoints >= maxHitPoints) {
        return hitPoints;
    }
    // With 18 of 20 hit points, the fire spot and chanceRoll 50 (at most 80), healRoll 5 gives 23,
    // cut to 20; the sum is taken in 64 bits so it cannot wrap.
    const std::int64_t gain = std::clamp(healRoll, 0, hovelMostHealPerHour);
    return static_cast<std::int32_t>(
        std::min(std::int64_t{hitPoints} + gain, std::int64_t{maxHitPoints}));
}

const char* hovelGreeting(std::int32_t standing) {
    const std::int32_t trusted = trustedHovelStanding(standing);
    if (trusted == hovelStrangerStanding) {
        return hovelGreetings[0];
    }
    return trusted >= 2 ? hovelGreetings[1] : hovelGreetings[2];
}

const char* hovelSpotText(HovelSpot spot) {
    return hovelSpotTexts[spotIndex(spot)];
}

const char* hovelDream(std::int32_t alignment) {
    return alignment > warmAlignmentAbove ? hovelDreams[0] : hovelDreams[1];
}
