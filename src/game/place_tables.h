// The table of places: every location code a map may carry, and what takes
// it. The dispatcher opens its rows, the tests walk them, and the map
// generator reads them to refuse a code no row knows.
#pragma once

#include <cstdint>

// The scenarios a place opens in. The City's establishments open in the City
// alone, not in the Arena, which lies on the same map.
enum class PlaceOpens : std::int8_t { anywhere, inTheCity, inTheDungeon };

// Whether a row marked so opens in that scenario: the dispatcher's rule, and
// the tests'.
bool placeOpensIn(PlaceOpens opens, std::int32_t scenario);

// The Dungeon's square messages: code 192 shows the map's message row 0,
// each code above it the next row.
constexpr std::int32_t firstDungeonMessageCode = 192;

enum class PlaceKind : std::int8_t {
    dispatched, // the dispatcher opens the row's handler
    otherCheck  // codes another check acts on; the row only names it
};

// What a row hands the player to: one of the game's handlers, given the row's
// argument where it takes one. Made by PLACE_HANDLER and PLACE_HANDLER_WITH,
// which spell the name from the handler itself, so that a row cannot name one
// handler and open another.
struct PlaceHandler {
    const char* name;              // the handler's; for another check's codes, that check's
    void (*run)();                 // a handler without an argument, or
    void (*runWith)(std::int32_t); // one given `argument`
    std::int32_t argument;
};

#define PLACE_HANDLER(handler)                                                                     \
    (PlaceHandler{.name = #handler, .run = handler, .runWith = nullptr, .argument = 0})
#define PLACE_HANDLER_WITH(handler, given)                                                         \
    (PlaceHandler{.name = #handler, .run = nullptr, .runWith = handler, .argument = given})

// The same handler with the same argument, whatever the names say.
inline bool operator==(const PlaceHandler& a, const PlaceHandler& b) {
    return a.run == b.run && a.runWith == b.runWith && a.argument == b.argument;
}
inline bool operator!=(const PlaceHandler& a, const PlaceHandler& b) {
    return !(a == b);
}

struct PlaceRow {
    PlaceKind kind;
    std::int32_t code;
    std::int32_t lastCode; // the last of a range; the code itself otherwise
    PlaceHandler handler;  // nothing to run for another check's codes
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
