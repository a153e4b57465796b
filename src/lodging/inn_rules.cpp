/*
 * Answers the inns' questions from innTable and roomKindTable: which inn row a map cell belongs
 * to, a room's price at that inn, an hour's healing and the hours a wake-up key asks for. Rows are
 * found by position or by name, so the table order alone decides which row each inn is.
 */
#include "lodging/inn_rules.h"

#include <iterator>
#include <string_view>

#include "lodging/inn_tables.h"
#include "shell/counts.h"
#include "world/building_cells.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t innCount = std::size(innTable);
constexpr std::int32_t roomKindCount = std::size(roomKindTable);

// The inn of that name, so that only the table says which row it is.
std::int32_t innRowNamed(std::string_view name) {
    for (std::int32_t row = 0; row < innCount; ++row) {
        if (innTable[row].name == name) {
            return row;
        }
    }
    return noInn;
}

} // namespace

// The side door is tested first, since its cell matches no row's counter.
std::int32_t innRowAt(std::int32_t x, std::int32_t y) {
    if (x == travellersInnSideDoor.x && y == travellersInnSideDoor.y) {
        return innRowNamed("Traveller's Inn");
    }
    std::int32_t found = noInn;
    // No break: when two rows share a cell, the later row wins.
    for (std::int32_t row = 0; row < innCount; ++row) {
        if (innTable[row].x == x && innTable[row].y == y) {
            found = row;
        }
    }
    return found;
}

std::int32_t findInnIndex() {
    return innRowAt(player.x, player.y);
}

std::int32_t roomPrice(std::int32_t inn, std::int32_t roomKind) {
    if (inn < 0 || inn >= innCount || roomKind < 0 || roomKind >= roomKindCount) {
        return 0;
    }
    // The product is taken in double, then truncated: the common floor at the inn with factor 0.75
    // costs 10 × 0.75 = 7.5, so 7.
    return clampedNonNegativeCount(
        truncatedCount(static_cast<double>(roomKindTable[roomKind].price) *
                       static_cast<double>(innTable[inn].priceFactor)));
}

std::int32_t hitPointsAfterSleepHour(std::int32_t hitPoints, std::int32_t maxHitPoints,
                                     std::int32_t restChance, std::int32_t draw) {
    if (draw > restChance) {
        return hitPoints;
    }
    // Added in a wider type so that no count wraps.
    const std::int64_t healed = std::int64_t{hitPoints} + hitPointsPerRestfulHour;
    // A rest chance of 255 heals on every draw; 40 of 44 hit points become 46, capped to 44.
    return healed > maxHitPoints ? maxHitPoints : static_cast<std::int32_t>(healed);
}

std::int32_t wakeUpHoursForKey(const std::string& key) {
    if (key.size() != 1) {
        return 0;
    }
    const char c = key[0];
    if (c >= '1' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'C') {
        // Lower-case letters fall through to 0.
        return 10 + (c - 'A');
    }
    return 0;
}
