/*
 * Builds the position report from the player record: squares north, squares east, and which map.
 */
#include "items/position_report.h"

#include "shell/counts.h"
#include "world/player_record.h"

namespace {

std::string mapName(std::int32_t mapNumber) {
    return mapNumber == 0 ? "the City" : "level " + std::to_string(mapNumber);
}

} // namespace

std::int32_t squaresNorth() {
    // Widened to 64 bits so the subtraction cannot overflow; height 32 and y 5 give 26.
    const std::int64_t north = static_cast<std::int64_t>(player.mapHeight) - 1 - player.y;
    return clampedNonNegativeCount(north);
}

std::string positionReportText() {
    return "You are " + std::to_string(squaresNorth()) + " squares North@and " +
           std::to_string(player.x) + " squares East from the SouthWest@corner of " +
           mapName(player.mapNumber) + ".";
}
