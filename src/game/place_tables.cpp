// The table of places. A new place is one row here.
//
// tools/datagen/gen_20_maps.py reads the rows too, to refuse a map cell whose
// code no row knows: keep each row on one line in one of the three shapes
// below, its values named (clang-format is off so that it never wraps one).
// A code is a number or a constant of place_tables.h.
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
struct Place {
    std::int32_t code;
    PlaceHandler handler;
    PlaceOpens opens;
};
constexpr PlaceRow place(Place row) {
    return {.kind = PlaceKind::dispatched,
            .code = row.code,
            .lastCode = row.code,
            .handler = row.handler,
            .opens = row.opens,
            .map = -1,
            .x = 0,
            .y = 0};
}

// A place that opens on one cell of its code alone, in every scenario.
struct PlaceOnCell {
    std::int32_t code;
    PlaceHandler handler;
    std::int32_t map;
    std::int32_t x;
    std::int32_t y;
};
constexpr PlaceRow placeOnCell(PlaceOnCell row) {
    return {.kind = PlaceKind::dispatched,
            .code = row.code,
            .lastCode = row.code,
            .handler = row.handler,
            .opens = anywhere,
            .map = row.map,
            .x = row.x,
            .y = row.y};
}

// Codes first to last that the maps carry for another check, named here.
struct OtherCheck {
    std::int32_t first;
    std::int32_t last;
    const char* name;
};
constexpr PlaceRow otherCheck(OtherCheck row) {
    return {.kind = PlaceKind::otherCheck,
            .code = row.first,
            .lastCode = row.last,
            .handler = {.name = row.name, .run = nullptr, .runWith = nullptr, .argument = 0},
            .opens = anywhere,
            .map = -1,
            .x = 0,
            .y = 0};
}

// clang-format off
const PlaceRow placeTable[] = {
    place({.code = 3,   .handler = PLACE_HANDLER(runFountain),                           .opens = anywhere}),
    place({.code = 35,  .handler = PLACE_HANDLER(runFountain),                           .opens = anywhere}),
    place({.code = 4,   .handler = PLACE_HANDLER_WITH(showScenarioEntrance, wilderness), .opens = anywhere}), // a City gate
    place({.code = 300, .handler = PLACE_HANDLER_WITH(showScenarioEntrance, wilderness), .opens = anywhere}),
    place({.code = 5,   .handler = PLACE_HANDLER(runStairway),                           .opens = anywhere}),
    place({.code = 10,  .handler = PLACE_HANDLER(runChapel),                             .opens = anywhere}),
    place({.code = 12,  .handler = PLACE_HANDLER(runGuild),                              .opens = anywhere}), // the Dungeon's guilds
    place({.code = 13,  .handler = PLACE_HANDLER(runCityStore),                          .opens = anywhere}),
    place({.code = 15,  .handler = PLACE_HANDLER(runHovel),                              .opens = anywhere}),
    place({.code = 16,  .handler = PLACE_HANDLER(runInn),                                .opens = cityOnly}),
    place({.code = 16,  .handler = PLACE_HANDLER(runOracle),                             .opens = dungeonOnly}),
    place({.code = 19,  .handler = PLACE_HANDLER(runRiverCrossing),                      .opens = anywhere}),
    place({.code = 28,  .handler = PLACE_HANDLER(runLift),                               .opens = anywhere}),
    place({.code = 29,  .handler = PLACE_HANDLER_WITH(visitRathskeller, rathskeller),    .opens = anywhere}),
    place({.code = 48,  .handler = PLACE_HANDLER(runTavern),                             .opens = cityOnly}),
    place({.code = 80,  .handler = PLACE_HANDLER(runBank),                               .opens = cityOnly}),
    place({.code = 87,  .handler = PLACE_HANDLER(runCrypt),                              .opens = anywhere}),
    place({.code = 112, .handler = PLACE_HANDLER(runClothingShop),                       .opens = cityOnly}),
    place({.code = 144, .handler = PLACE_HANDLER(runSmithy),                             .opens = cityOnly}),
    place({.code = 208, .handler = PLACE_HANDLER(runHealer),                             .opens = cityOnly}),
    place({.code = 240, .handler = PLACE_HANDLER(runGuild),                              .opens = cityOnly}), // the City's guilds
    place({.code = 301, .handler = PLACE_HANDLER_WITH(showScenarioEntrance, palace),     .opens = anywhere}),
    place({.code = 302, .handler = PLACE_HANDLER(runArenaSouthGate),                     .opens = anywhere}),
    place({.code = 303, .handler = PLACE_HANDLER(runArenaNorthGate),                     .opens = anywhere}),
    place({.code = 304, .handler = PLACE_HANDLER(runArenaWestGate),                      .opens = anywhere}),
    placeOnCell({.code = 7, .handler = PLACE_HANDLER(runGoblinKing), .map = 1, .x = 2,  .y = 14}),
    placeOnCell({.code = 7, .handler = PLACE_HANDLER(runTrollKing),  .map = 1, .x = 56, .y = 57}),
    otherCheck({.first = 0,                       .last = 0,    .name = "none: a plain cell"}),
    otherCheck({.first = 128,                     .last = 159,  .name = "checkFixedEncounters: the Dungeon's once-only squares"}),
    otherCheck({.first = 174,                     .last = 175,  .name = "revealSpecialObject: the marble sword, the katana"}),
    otherCheck({.first = 182,                     .last = 183,  .name = "revealSpecialObject: the quartz rod, the note"}),
    otherCheck({.first = firstDungeonMessageCode, .last = 223,  .name = "drawProvisionsPage: the Dungeon's square messages"}),
    otherCheck({.first = 224,                     .last = 255,  .name = "applyTeleportPad: the teleport pads"}),
    otherCheck({.first = 1000,                    .last = 1000, .name = "updateHammer: the hammer before a smithy door"}),
    otherCheck({.first = 1001,                    .last = 1002, .name = "checkFixedEncounters: the troll and goblin kings' lairs"}),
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
