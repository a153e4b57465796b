// The hovel's rules: what a donation buys and does to the keeper's memory of
// the player, the healing of an hour slept, and the texts that follow from
// them. No screens here.
#pragma once

#include <cstdint>

// Where the donation lets the player sleep; it sets the chance of healing.
enum class HovelSpot : std::int32_t { door = 0, corner = 1, fire = 2 };

// A character who has never left the hovel; otherwise the standing is 0 to 4.
constexpr std::int32_t hovelStrangerStanding = 5;
constexpr std::int32_t hovelTopStanding = 4;
constexpr std::int32_t hovelReturnStanding = 2; // after the first visit
constexpr std::int32_t hovelMostHours = 8;
constexpr std::int32_t hovelMostHealPerHour = 5;

// The standing as the rules may use it: a value a save brought from outside
// 0 to 5 is clamped into a returning player's 0 to 4.
std::int32_t trustedHovelStanding(std::int32_t standing);

HovelSpot hovelSpotFor(std::int32_t donation);
// One change per donation: below 15 -1 (not below 0), 15 to 30 none, above
// 30 +1 (not above 4).
std::int32_t hovelStandingAfterDonation(std::int32_t standing, std::int32_t donation);
// The standing once the player walks out.
std::int32_t hovelStandingOnLeaving(std::int32_t standing);

// Out of a draw from 0 to 100: 40, 60 or 80.
std::int32_t hovelHealChance(HovelSpot spot);
// The hit points after one hour slept: chanceRoll (0 to 100) at most the
// spot's chance heals healRoll (1 to 5), never above the maximum and never
// lowering hit points that already stand above it.
std::int32_t hovelHitPointsAfterHour(std::int32_t hitPoints, std::int32_t maxHitPoints,
                                     HovelSpot spot, std::int32_t chanceRoll,
                                     std::int32_t healRoll);

// Which text of hovel_texts.h; "@" breaks rows.
const char* hovelGreeting(std::int32_t standing);
const char* hovelSpotText(HovelSpot spot);
// Warm above alignment 128, troubled otherwise.
const char* hovelDream(std::int32_t alignment);
