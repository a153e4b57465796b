// The inns' rules apart from their screens: which inn a cell belongs to,
// what a room costs, what an hour of sleep heals and the wake-up keys.
#pragma once

#include <cstdint>
#include <string>

// No inn stands on the cell.
constexpr std::int32_t noInn = -1;

// The last inn whose counter is at (x, y); (31, 38) belongs to the
// Traveller's Inn; noInn for any other cell.
std::int32_t innRowAt(std::int32_t x, std::int32_t y);
// The same for the player's position.
std::int32_t findInnIndex();

// The room kind's list price times the inn's factor, truncated, saturating;
// 0 for a row that names no inn or no room kind.
std::int32_t roomPrice(std::int32_t inn, std::int32_t roomKind);

// Hit points after one hour of sleep with the hour's draw (0 to 255): 6 more
// when the draw is at most the rest chance, never above the maximum.
std::int32_t hitPointsAfterSleepHour(std::int32_t hitPoints, std::int32_t maxHitPoints,
                                     std::int32_t restChance, std::int32_t draw);

constexpr std::int32_t hitPointsPerRestfulHour = 6;

// The wake-up call's hours for its key: "1" to "9", then "A" 10, "B" 11,
// "C" 12; 0 for any other key.
std::int32_t wakeUpHoursForKey(const std::string& key);
