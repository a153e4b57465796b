// What entering a place does that the shell does not keep. The hub fills it
// in (src/game/place_visit_services.cpp).
#pragma once

#include <cstdint>

struct PlaceVisitServices {
    // Marks a cell of the current map seen on the automap: a place marks its
    // building's cells on entry.
    void (*markCellSeen)(std::int32_t mapNumber, std::int32_t x, std::int32_t y);
};

extern const PlaceVisitServices placeVisitServices;
