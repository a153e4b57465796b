// The table of places. A new place is one row here.
//
// tools/datagen/gen_20_maps.py reads the rows too, to refuse a map cell whose
// code no row knows: keep each row on one line in one of the shapes
// below (clang-format is off so that it never wraps one).
#include "game/place_tables.h"

#include <iterator>

#include "guilds/guilds.h"
#include "lodging/lodging.h"
#include "trade/trade.h"
#include "world/player_record.h"
#include "world/scenario_entrance.h"
#include "world/stairs_and_pads.h"

namespace {

// The arguments the table gives: the entrance's code, the rathskeller's.
constexpr std::int32_t wilderness = wildernessEntranceCode;
constexpr std::int32_t palace = palaceEntranceCode;
constexpr std::int32_t rathskeller = 29;

constexpr PlaceOpens anywhere = PlaceOpens::anywhere;
constexpr PlaceOpens cityOnly = PlaceOpens::inTheCity;
constexpr PlaceOpens dungeonOnly = PlaceOpens::inTheDungeon;

// A place that opens on every cell of its code, in the scenarios given.
constexpr PlaceRow place(std::int32_t code, PlaceHandler handler, PlaceOpens opens) {
    return {PlaceKind::dispatched, code, code, handler, opens, -1, 0, 0};
}

// A place that opens on one cell of its code alone, in every scenario.
constexpr PlaceRow placeOnCell(std::int32_t code, PlaceHandler handler, std::int32_t map,
                               std::int32_t x, std::int32_t y) {
    return {PlaceKind::dispatched, code, code, handler, anywhere, map, x, y};
}

// Codes first to last that the maps carry for another check, named here.
constexpr PlaceRow otherCheck(std::int32_t first, std::int32_t last, const char* name) {
    return {PlaceKind::otherCheck, first, last, {name, nullptr, nullptr, 0}, anywhere, -1, 0, 0};
}

// clang-format off
const PlaceRow placeTable[] = {
    //    code  handler                                               opens
    place(   3, PLACE_HANDLER(runFountain),                           anywhere),
    place(  35, PLACE_HANDLER(runFountain),                           anywhere),
    place(   4, PLACE_HANDLER_WITH(showScenarioEntrance, wilderness), anywhere), // a City gate
    place( 300, PLACE_HANDLER_WITH(showScenarioEntrance, wilderness), anywhere),
    place(   5, PLACE_HANDLER(runStairway),                           anywhere),
    place(  10, PLACE_HANDLER(runChapel),                             anywhere),
    place(  12, PLACE_HANDLER(runGuild),                              anywhere), // the Dungeon's guilds
    place(  13, PLACE_HANDLER(runCityStore),                          anywhere),
    place(  15, PLACE_HANDLER(runHovel),                              anywhere),
    place(  16, PLACE_HANDLER(runInn),                                cityOnly),
    place(  16, PLACE_HANDLER(runOracle),                             dungeonOnly),
    place(  19, PLACE_HANDLER(runRiverCrossing),                      anywhere),
    place(  28, PLACE_HANDLER(runLift),                               anywhere),
    place(  29, PLACE_HANDLER_WITH(visitRathskeller, rathskeller),    anywhere),
    place(  48, PLACE_HANDLER(runTavern),                             cityOnly),
    place(  80, PLACE_HANDLER(runBank),                               cityOnly),
    place(  87, PLACE_HANDLER(runCrypt),                              anywhere),
    place( 112, PLACE_HANDLER(runClothingShop),                       cityOnly),
    place( 144, PLACE_HANDLER(runSmithy),                             cityOnly),
    place( 208, PLACE_HANDLER(runHealer),                             cityOnly),
    place( 240, PLACE_HANDLER(runGuild),                              cityOnly), // the City's guilds
    place( 301, PLACE_HANDLER_WITH(showScenarioEntrance, palace),     anywhere),
    place( 302, PLACE_HANDLER(runArenaSouthGate),                     anywhere),
    place( 303, PLACE_HANDLER(runArenaNorthGate),                     anywhere),
    place( 304, PLACE_HANDLER(runArenaWestGate),                      anywhere),
    //          code  handler                       map   x   y
    placeOnCell(   7, PLACE_HANDLER(runGoblinKing),   1,   2, 14),
    placeOnCell(   7, PLACE_HANDLER(runTrollKing),    1,  56, 57),
    //         first  last  the check that acts on them
    otherCheck(    0,    0, "none: a plain cell"),
    otherCheck(  128,  159, "checkFixedEncounters: the Dungeon's once-only squares"),
    otherCheck(  174,  175, "revealSpecialObject: the marble sword, the katana"),
    otherCheck(  182,  183, "revealSpecialObject: the quartz rod, the note"),
    otherCheck(  192,  223, "drawProvisionsPage: the Dungeon's square messages"),
    otherCheck(  224,  255, "applyTeleportPad: the teleport pads"),
    otherCheck( 1000, 1000, "updateHammer: the hammer before a smithy door"),
    otherCheck( 1001, 1002, "checkFixedEncounters: the troll and goblin kings' lairs"),
};
// clang-format on

} // namespace

bool placeOpensIn(PlaceOpens opens, std::int32_t scenario) {
    switch (opens) {
    case PlaceOpens::anywhere:
        return true;
    case PlaceOpens::inTheCity:
        return scenario == Scenario::city;
    case PlaceOpens::inTheDungeon:
        return scenario == Scenario::dungeon;
    }
    return false;
}

PlaceRows placeRows() {
    return {std::begin(placeTable), std::end(placeTable)};
}
