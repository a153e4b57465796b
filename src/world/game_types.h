// Enumerations shared by every subsystem. They are plain int32 constants in
// named scopes so that record fields stay fixed-width integers.
#pragma once

#include <cstdint>

namespace ScreenMode {
enum : std::int32_t {
    fullScreen = 0,
    maze = 1,
    location = 2,
    encounter = 3,
    death = 5,
    objectList = 255
};
}

namespace Scenario {
enum : std::int32_t { city = 0, dungeon = 1, arena = 2, none = 255 };
}

// A new character has none until it is chosen. The save keeps the number.
namespace Sex {
enum : std::int32_t { none = 0, male = 1, female = 2 };
}

namespace Facing {
enum : std::int32_t { west = 1, north = 2, east = 3, south = 4 };
}

// One cell's step in a facing: west and east along x, north and south along
// y; nothing for a facing that is none of them.
inline void facingDelta(std::int32_t facing, std::int32_t& dx, std::int32_t& dy) {
    dx = facing == Facing::west ? -1 : facing == Facing::east ? 1 : 0;
    dy = facing == Facing::north ? -1 : facing == Facing::south ? 1 : 0;
}

namespace DisplayMode {
enum : std::int32_t { classicArt = 0, newArt = 1, newArtFullView = 2 };
}
