// What a side's wall code does to a walker, for the moves and for the step
// back out of a place.
#pragma once

#include <cstdint>

inline bool isSolidWall(std::int32_t code) {
    return code == 13 || code == 14 || code == 37;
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
