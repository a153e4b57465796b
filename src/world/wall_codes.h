// What a side's wall code does to a walker, for the moves and for the step
// back out of a place.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

// The walls nobody walks through; the map generator's borders take the same.
inline constexpr std::int32_t solidWallCodes[] = {13, 14, 37};

inline bool isSolidWall(std::int32_t code) {
    return std::find(std::begin(solidWallCodes), std::end(solidWallCodes), code) !=
           std::end(solidWallCodes);
}
inline bool isLockedDoor(std::int32_t code) {
    return code >= 8 && code <= 10;
}
inline bool isSecretDoor(std::int32_t code) {
    return code == 5 || code == 6;
}
// Textures 26 to 49 pass like doors, all but 37, which blocks.
inline bool isPlainDoor(std::int32_t code) {
    return code == 3 || code == 4 || (code >= 26 && code <= 49 && code != 37);
}
