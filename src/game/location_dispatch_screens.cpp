// Handing the player's place to its handler.
#include "game/location_dispatcher.h"

#include <string>

#include "guilds/guilds.h"
#include "lodging/lodging.h"
#include "shell/input.h"
#include "shell/place_kit.h"
#include "shell/status_header.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "trade/trade.h"
#include "world/map_data.h"
#include "world/player_record.h"
#include "world/scenario_entrance.h"
#include "world/stairs_and_pads.h"

namespace {

namespace Place {
enum : std::int32_t {
    fountain = 3,
    wildernessEntrance = 4,
    stairway = 5,
    kingsHall = 7,
    chapel = 10,
    guild = 12,
    cityStore = 13,
    hovel = 15,
    innOrOracle = 16,
    riverCrossing = 19,
    lift = 28,
    rathskeller = 29,
    otherFountain = 35,
    tavern = 48,
    bank = 80,
    crypt = 87,
    clothingShop = 112,
    smithy = 144,
    healer = 208,
    cityGuild = 240,
    wilderness = 300,
    palace = 301,
    arenaSouthGate = 302,
    arenaNorthGate = 303,
    arenaWestGate = 304
};
}

void (*handlerHook)(const char*) = nullptr;

void enterWilderness() {
    showScenarioEntrance(Place::wilderness);
}
void enterPalace() {
    showScenarioEntrance(Place::palace);
}
void enterRathskeller() {
    visitRathskeller(Place::rathskeller);
}

struct PlaceRow {
    std::int32_t code;
    const char* name;
    void (*handler)();
    bool cityOnly;
};

// Codes 7 and 16 choose between two handlers and are handled apart.
const PlaceRow placeRows[] = {
    {Place::fountain, "runFountain", runFountain, false},
    {Place::otherFountain, "runFountain", runFountain, false},
    {Place::wildernessEntrance, "showScenarioEntrance(300)", enterWilderness, false},
    {Place::wilderness, "showScenarioEntrance(300)", enterWilderness, false},
    {Place::stairway, "runStairway", runStairway, false},
    {Place::chapel, "runChapel", runChapel, false},
    {Place::guild, "runGuild", runGuild, false},
    {Place::cityStore, "runCityStore", runCityStore, false},
    {Place::hovel, "runHovel", runHovel, false},
    {Place::riverCrossing, "runRiverCrossing", runRiverCrossing, false},
    {Place::lift, "runLift", runLift, false},
    {Place::rathskeller, "visitRathskeller(29)", enterRathskeller, false},
    {Place::tavern, "runTavern", runTavern, true},
    {Place::bank, "runBank", runBank, true},
    {Place::crypt, "runCrypt", runCrypt, false},
    {Place::clothingShop, "runClothingShop", runClothingShop, true},
    {Place::smithy, "runSmithy", runSmithy, true},
    {Place::healer, "runHealer", runHealer, true},
    {Place::cityGuild, "runGuild", runGuild, true},
    {Place::palace, "showScenarioEntrance(301)", enterPalace, false},
    {Place::arenaSouthGate, "runArenaSouthGate", runArenaSouthGate, false},
    {Place::arenaNorthGate, "runArenaNorthGate", runArenaNorthGate, false},
    {Place::arenaWestGate, "runArenaWestGate", runArenaWestGate, false},
};

void runHandler(const char* name, void (*handler)()) {
    if (handlerHook != nullptr) {
        handlerHook(name);
        return;
    }
    handler();
}

// The code comes from the previous frame's lookup; a player who has moved
// off that cell since then is not pulled into the place.
bool stillOnPlaceCell() {
    if (!isInsideMap(player.x, player.y)) {
        return false;
    }
    return cellAt(cellIndex(player.x, player.y)).locationCode == player.locationCode;
}

// Each test reads the position again: the first hall's handler moves the
// player off its cell.
void dispatchKingsHall() {
    if (player.x == 2 && player.y == 14 && player.mapNumber == 1) {
        runHandler("runGoblinKing", runGoblinKing);
    }
    if (player.x == 56 && player.y == 57 && player.mapNumber == 1) {
        runHandler("runTrollKing", runTrollKing);
    }
}

// The inns stand in the City, the oracle in the Dungeon; the Arena has
// neither.
void dispatchInnOrOracle() {
    if (player.scenario == Scenario::city) {
        runHandler("runInn", runInn);
    }
    if (player.scenario == Scenario::dungeon) {
        runHandler("runOracle", runOracle);
    }
}

} // namespace

void setPlaceHandlerHookForTests(void (*hook)(const char*)) {
    handlerHook = hook;
}

void dispatchLocation() {
    const std::int32_t code = player.locationCode;
    if (code == Place::kingsHall) {
        if (stillOnPlaceCell()) {
            dispatchKingsHall();
        }
        return;
    }
    if (code == Place::innOrOracle) {
        if (stillOnPlaceCell()) {
            dispatchInnOrOracle();
        }
        return;
    }
    for (const PlaceRow& row : placeRows) {
        if (row.code != code) {
            continue;
        }
        // The City's establishments open in the City only, not in the
        // Arena, which lies on the same map.
        if (row.cityOnly && player.scenario != Scenario::city) {
            return;
        }
        if (stillOnPlaceCell()) {
            runHandler(row.name, row.handler);
        }
        return;
    }
}
