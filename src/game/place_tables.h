// The table of places: every location code a map may carry, and what takes
// it. The dispatcher opens its rows, the tests walk them, and the map
// generator reads them to refuse a code no row knows.
#pragma once

#include <cstdint>

// The scenarios a place opens in. The City's establishments open in the City
// alone, not in the Arena, which lies on the same map.
enum class PlaceOpens : std::int8_t { anywhere, inTheCity, inTheDungeon };

enum class PlaceKind : std::int8_t {
    dispatched, // the dispatcher opens the row's handler
    otherCheck  // codes another check acts on; the row only names it
};

struct PlaceRow {
    PlaceKind kind;
    std::int32_t code;
    std::int32_t lastCode; // the last of a range; the code itself otherwise
    const char* name;      // the handler's name, or the check's
    void (*handler)();     // null for another check's codes
    PlaceOpens opens;
    // A hall that opens on one cell alone; map -1 for every cell of the code.
    std::int32_t map;
    std::int32_t x;
    std::int32_t y;
};

struct PlaceRows {
    const PlaceRow* first;
    const PlaceRow* last;
    const PlaceRow* begin() const { return first; }
    const PlaceRow* end() const { return last; }
};

// Every row, in the order the dispatcher tries them.
PlaceRows placeRows();
