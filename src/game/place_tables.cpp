// The table of places. A new place is one row here.
//
// tools/datagen/gen_20_maps.py reads the rows too, to refuse a map cell whose
// code no row knows: keep each row on one line in one of the three shapes
// below (clang-format is off so that it never wraps one).
#include "game/place_tables.h"

#include <iterator>

#include "guilds/guilds.h"
#include "lodging/lodging.h"
#include "trade/trade.h"
#include "world/scenario_entrance.h"
#include "world/stairs_and_pads.h"

namespace {

constexpr std::int32_t wilderness = 300;
constexpr std::int32_t palace = 301;
constexpr std::int32_t rathskeller = 29;

void enterWilderness() {
    showScenarioEntrance(wilderness);
}
void enterPalace() {
    showScenarioEntrance(palace);
}
void enterRathskeller() {
    visitRathskeller(rathskeller);
}

constexpr PlaceOpens anywhere = PlaceOpens::anywhere;
constexpr PlaceOpens cityOnly = PlaceOpens::inTheCity;
constexpr PlaceOpens dungeonOnly = PlaceOpens::inTheDungeon;

// A place that opens on every cell of its code, in the scenarios given.
constexpr PlaceRow place(std::int32_t code, const char* name, void (*handler)(), PlaceOpens opens) {
    return {PlaceKind::dispatched, code, code, name, handler, opens, -1, 0, 0};
}

// A place that opens on one cell of its code alone, in every scenario.
constexpr PlaceRow placeOnCell(std::int32_t code, const char* name, void (*handler)(),
                               std::int32_t map, std::int32_t x, std::int32_t y) {
    return {PlaceKind::dispatched, code, code, name, handler, anywhere, map, x, y};
}

// Codes first to last that the maps carry for another check, named here.
constexpr PlaceRow otherCheck(std::int32_t first, std::int32_t last, const char* name) {
    return {PlaceKind::otherCheck, first, last, name, nullptr, anywhere, -1, 0, 0};
}

// clang-format off
const PlaceRow placeTable[] = {
    //    code  handler's name               handler            opens
    place(   3, "runFountain",               runFountain,       anywhere),
    place(  35, "runFountain",               runFountain,       anywhere),
    place(   4, "showScenarioEntrance(300)", enterWilderness,   anywhere),    // a City gate
    place( 300, "showScenarioEntrance(300)", enterWilderness,   anywhere),
    place(   5, "runStairway",               runStairway,       anywhere),
    place(  10, "runChapel",                 runChapel,         anywhere),
    place(  12, "runGuild",                  runGuild,          anywhere),    // the Dungeon's guilds
    place(  13, "runCityStore",              runCityStore,      anywhere),
    place(  15, "runHovel",                  runHovel,          anywhere),
    place(  16, "runInn",                    runInn,            cityOnly),
    place(  16, "runOracle",                 runOracle,         dungeonOnly),
    place(  19, "runRiverCrossing",          runRiverCrossing,  anywhere),
    place(  28, "runLift",                   runLift,           anywhere),
    place(  29, "visitRathskeller(29)",      enterRathskeller,  anywhere),
    place(  48, "runTavern",                 runTavern,         cityOnly),
    place(  80, "runBank",                   runBank,           cityOnly),
    place(  87, "runCrypt",                  runCrypt,          anywhere),
    place( 112, "runClothingShop",           runClothingShop,   cityOnly),
    place( 144, "runSmithy",                 runSmithy,         cityOnly),
    place( 208, "runHealer",                 runHealer,         cityOnly),
    place( 240, "runGuild",                  runGuild,          cityOnly),    // the City's guilds
    place( 301, "showScenarioEntrance(301)", enterPalace,       anywhere),
    place( 302, "runArenaSouthGate",         runArenaSouthGate, anywhere),
    place( 303, "runArenaNorthGate",         runArenaNorthGate, anywhere),
    place( 304, "runArenaWestGate",          runArenaWestGate,  anywhere),
    //          code  handler's name    handler        map   x   y
    placeOnCell(   7, "runGoblinKing",  runGoblinKing,   1,   2, 14),
    placeOnCell(   7, "runTrollKing",   runTrollKing,    1,  56, 57),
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

PlaceRows placeRows() {
    return {std::begin(placeTable), std::end(placeTable)};
}
