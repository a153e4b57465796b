// Handing the player's place to its handler: the rows of the place table
// (game/place_tables.cpp) say which, where.
#include "game/location_dispatcher.h"

#include "game/place_tables.h"
#include "world/current_map.h"
#include "world/player_record.h"

namespace {

void (*handlerHook)(const PlaceHandler&) = nullptr;

void runHandler(const PlaceHandler& handler) {
    if (handlerHook != nullptr) {
        handlerHook(handler);
    } else if (handler.run != nullptr) {
        handler.run();
    } else if (handler.runWith != nullptr) {
        handler.runWith(handler.argument);
    }
}

// The code comes from the previous frame's lookup; a player who has moved
// off that cell since then is not pulled into the place.
bool stillOnPlaceCell() {
    if (!isInsideMap(player.x, player.y)) {
        return false;
    }
    return cellAt(cellIndex(player.x, player.y)).locationCode == player.locationCode;
}

bool onRowsCell(const PlaceRow& row) {
    return row.map < 0 || (player.x == row.x && player.y == row.y && player.mapNumber == row.map);
}

} // namespace

void setPlaceHandlerHookForTests(void (*hook)(const PlaceHandler&)) {
    handlerHook = hook;
}

// A code may have several rows (the inn and the oracle, the two kings'
// halls); each is tried on the position as it is then, since a handler may
// have moved the player off its cell.
void dispatchLocation() {
    const std::int32_t code = player.locationCode;
    for (const PlaceRow& row : placeRows()) {
        if (row.kind == PlaceKind::dispatched && row.code == code &&
            placeOpensIn(row.opens, player.scenario) && onRowsCell(row) && stillOnPlaceCell()) {
            runHandler(row.handler);
        }
    }
}
