// Which handler the dispatcher hands each place's cell to, in which
// scenario and where; the step back; the scenario entrances; and the places
// that are not open yet turning the player back.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "game/location_dispatcher.h"
#include "game/place_tables.h"
#include "guilds/guilds.h"
#include "lodging/lodging.h"
#include "support/maze_walk_fixture.h"
#include "trade/trade.h"
#include "world/scenario_entrance.h"
#include "world/stairs_and_pads.h"

// Failures name the handler, and its argument where it takes one.
void PrintTo(const PlaceHandler& handler, std::ostream* out) {
    *out << (handler.name != nullptr ? handler.name : "nothing");
    if (handler.runWith != nullptr) {
        *out << "(" << handler.argument << ")";
    }
}

using maze_walk::framesShowing;
using maze_walk::MazeWalkTest;
using maze_walk::shownFrames;

namespace {

using Handlers = std::vector<PlaceHandler>;

Handlers& handlersRun() {
    static Handlers handlers;
    return handlers;
}

void recordHandler(const PlaceHandler& handler) {
    handlersRun().push_back(handler);
}

const char* scenarioName(std::int32_t scenario) {
    return scenario == Scenario::city      ? "City"
           : scenario == Scenario::dungeon ? "Dungeon"
                                           : "Arena";
}

const std::int32_t allScenarios[] = {Scenario::city, Scenario::dungeon, Scenario::arena};

// What a code opens on any of its cells in the City, the Dungeon and the
// Arena, as the game's rules name it; a code that is not here opens nothing
// anywhere (but the kings' halls, below). A new place's row needs its line.
struct Opening {
    std::int32_t code;
    Handlers city, dungeon, arena;

    const Handlers& in(std::int32_t scenario) const {
        return scenario == Scenario::city ? city : scenario == Scenario::dungeon ? dungeon : arena;
    }
};

Opening anywhere(std::int32_t code, const PlaceHandler& handler) {
    return {code, {handler}, {handler}, {handler}};
}
Opening inTheCity(std::int32_t code, const PlaceHandler& handler) {
    return {code, {handler}, {}, {}};
}

const std::vector<Opening>& openings() {
    static const std::vector<Opening> rows = {
        anywhere(3, PLACE_HANDLER(runFountain)),
        anywhere(35, PLACE_HANDLER(runFountain)),
        anywhere(4, PLACE_HANDLER_WITH(showScenarioEntrance, wildernessEntranceCode)),
        anywhere(300, PLACE_HANDLER_WITH(showScenarioEntrance, wildernessEntranceCode)),
        anywhere(5, PLACE_HANDLER(runStairway)),
        anywhere(10, PLACE_HANDLER(runChapel)),
        anywhere(12, PLACE_HANDLER(runGuild)),
        anywhere(13, PLACE_HANDLER(runCityStore)),
        anywhere(15, PLACE_HANDLER(runHovel)),
        {16, {PLACE_HANDLER(runInn)}, {PLACE_HANDLER(runOracle)}, {}},
        anywhere(19, PLACE_HANDLER(runRiverCrossing)),
        anywhere(28, PLACE_HANDLER(runLift)),
        anywhere(29, PLACE_HANDLER_WITH(visitRathskeller, 29)),
        inTheCity(48, PLACE_HANDLER(runTavern)),
        inTheCity(80, PLACE_HANDLER(runBank)),
        anywhere(87, PLACE_HANDLER(runCrypt)),
        inTheCity(112, PLACE_HANDLER(runClothingShop)),
        inTheCity(144, PLACE_HANDLER(runSmithy)),
        inTheCity(208, PLACE_HANDLER(runHealer)),
        inTheCity(240, PLACE_HANDLER(runGuild)),
        anywhere(301, PLACE_HANDLER_WITH(showScenarioEntrance, palaceEntranceCode)),
        anywhere(302, PLACE_HANDLER(runArenaSouthGate)),
        anywhere(303, PLACE_HANDLER(runArenaNorthGate)),
        anywhere(304, PLACE_HANDLER(runArenaWestGate)),
    };
    return rows;
}

const Opening* openingOf(std::int32_t code) {
    const auto& rows = openings();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&](const Opening& opening) { return opening.code == code; });
    return found == rows.end() ? nullptr : &*found;
}

// Code 7 opens a king's hall on its own cell alone, in any scenario.
constexpr std::int32_t kingsHall = 7;
const struct {
    std::int32_t map, x, y;
    PlaceHandler handler;
} kingsHalls[] = {
    {1, 2, 14, PLACE_HANDLER(runGoblinKing)},
    {1, 56, 57, PLACE_HANDLER(runTrollKing)},
};

// A 64 x 64 open map; the player stands on (x, y) of map n, whose code the
// previous frame's lookup found, having come from the cell to the west.
class DispatcherTest : public MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        openMap(64, 64);
        handlersRun().clear();
        setPlaceHandlerHookForTests(recordHandler);
    }

    static void standOnPlace(std::int32_t code, std::int32_t scenario, std::int32_t x = 10,
                             std::int32_t y = 10, std::int32_t mapNumber = 0) {
        mapCells[cellIndex(x, y)].locationCode = code;
        player.scenario = scenario;
        player.mapNumber = mapNumber;
        placePlayer(x, y, Facing::east, 0.3f);
        player.previousX = x - 1;
        player.locationCode = code;
    }

    static Handlers dispatchOn(std::int32_t code, std::int32_t scenario, std::int32_t x = 10,
                               std::int32_t y = 10, std::int32_t mapNumber = 0) {
        standOnPlace(code, scenario, x, y, mapNumber);
        handlersRun().clear();
        dispatchLocation();
        mapCells[cellIndex(x, y)].locationCode = 0;
        return handlersRun();
    }
};

// Every code the rules name, on a cell of its own in each scenario, opens
// the handler they name and nothing else: a City establishment in the City
// alone, the inn in the City and the oracle in the Dungeon.
TEST_F(DispatcherTest, EachCodeOpensTheHandlerTheRulesNameWhereTheyNameIt) {
    for (const Opening& opening : openings()) {
        for (std::int32_t scenario : allScenarios) {
            SCOPED_TRACE(std::to_string(opening.code) + " in the " + scenarioName(scenario));
            EXPECT_EQ(dispatchOn(opening.code, scenario), opening.in(scenario));
        }
    }
}

// Each row of the table, on its cell in each scenario: the row is one the
// rules name, and its handler runs exactly where the table's own opening
// rule says; a code that other checks act on opens nothing.
TEST_F(DispatcherTest, EveryRowOpensItsHandlerWhereItsRuleSaysAndIsOneTheRulesName) {
    int dispatched = 0;
    for (const PlaceRow& row : placeRows()) {
        if (row.kind == PlaceKind::otherCheck) {
            for (std::int32_t code = row.code; code <= row.lastCode; ++code) {
                for (std::int32_t scenario : allScenarios) {
                    if (openingOf(code) == nullptr) {
                        SCOPED_TRACE(std::to_string(code) + " in the " + scenarioName(scenario));
                        EXPECT_EQ(dispatchOn(code, scenario), Handlers{});
                    }
                }
            }
            continue;
        }
        ++dispatched;
        SCOPED_TRACE(std::to_string(row.code) + " " + row.handler.name);
        if (row.map < 0) {
            EXPECT_NE(openingOf(row.code), nullptr) << "a row whose code the rules do not name";
        } else {
            EXPECT_EQ(row.code, kingsHall);
            EXPECT_TRUE(std::any_of(std::begin(kingsHalls), std::end(kingsHalls),
                                    [&](const auto& hall) {
                                        return hall.map == row.map && hall.x == row.x &&
                                               hall.y == row.y && hall.handler == row.handler;
                                    }))
                << "a hall on a cell the rules do not name";
        }
        const std::int32_t x = row.map < 0 ? 10 : row.x;
        const std::int32_t y = row.map < 0 ? 10 : row.y;
        const std::int32_t map = row.map < 0 ? 0 : row.map;
        for (std::int32_t scenario : allScenarios) {
            SCOPED_TRACE(std::string("in the ") + scenarioName(scenario));
            const Handlers ran = dispatchOn(row.code, scenario, x, y, map);
            EXPECT_EQ(std::count(ran.begin(), ran.end(), row.handler),
                      placeOpensIn(row.opens, scenario) ? 1 : 0);
        }
    }
    EXPECT_GT(dispatched, 0);
}

TEST_F(DispatcherTest, CodeSevenOpensAKingsHallOnlyOnItsOwnCell) {
    for (const auto& hall : kingsHalls) {
        for (std::int32_t scenario : allScenarios) {
            SCOPED_TRACE(std::string(hall.handler.name) + " in the " + scenarioName(scenario));
            EXPECT_EQ(dispatchOn(kingsHall, scenario, hall.x, hall.y, hall.map),
                      Handlers{hall.handler});
            EXPECT_EQ(dispatchOn(kingsHall, scenario, hall.x, hall.y, hall.map - 1), Handlers{});
            EXPECT_EQ(dispatchOn(kingsHall, scenario, hall.x, hall.y, hall.map + 1), Handlers{});
            EXPECT_EQ(dispatchOn(kingsHall, scenario, hall.x + 1, hall.y, hall.map), Handlers{});
            EXPECT_EQ(dispatchOn(kingsHall, scenario, hall.x, hall.y - 1, hall.map), Handlers{});
        }
    }
    EXPECT_EQ(dispatchOn(kingsHall, Scenario::dungeon), Handlers{});
}

TEST_F(DispatcherTest, CodesThatOtherChecksUseOpenNothingHere) {
    std::vector<std::int32_t> codes = {0, 1, 2, 6, 8, 9, 11, 14, 17, 20, 36, 81, 305, -1};
    for (std::int32_t code = 122; code <= 159; ++code) {
        codes.push_back(code);
    }
    for (std::int32_t code = 174; code <= 183; ++code) {
        codes.push_back(code);
    }
    for (std::int32_t code = 192; code <= 255; ++code) {
        if (code != 208 && code != 240) {
            codes.push_back(code);
        }
    }
    codes.insert(codes.end(), {1000, 1001, 1002});
    for (std::int32_t code : codes) {
        for (std::int32_t scenario : allScenarios) {
            // 144 is the City's smithy and a fixed encounter's square below.
            if (code == 144 && scenario == Scenario::city) {
                continue;
            }
            SCOPED_TRACE(std::to_string(code) + " in the " + scenarioName(scenario));
            EXPECT_EQ(dispatchOn(code, scenario), Handlers{});
            EXPECT_EQ(player.x, 10);
        }
    }
}

// The code the step back and the map generator take for a cell that opens
// nothing is the table's one row of nothing, and no place or check shares it.
TEST_F(DispatcherTest, ThePlainCellCodeIsTheTablesOneRowThatOpensNothing) {
    std::vector<const PlaceRow*> plain;
    for (const PlaceRow& row : placeRows()) {
        if (plainCellCode >= row.code && plainCellCode <= row.lastCode) {
            plain.push_back(&row);
        }
    }
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0]->kind, PlaceKind::otherCheck);
    EXPECT_EQ(plain[0]->code, plain[0]->lastCode);
}

TEST_F(DispatcherTest, APlaceOpensOnlyWhileThePlayerStillStandsOnItsCell) {
    // The code is the previous frame's; since then the player has moved on
    // (a teleport, a pad, the step back of another place) or off the map.
    standOnPlace(80, Scenario::city);
    player.x = 11;
    dispatchLocation();
    EXPECT_EQ(handlersRun(), Handlers{});

    standOnPlace(80, Scenario::city);
    player.x = 64;
    dispatchLocation();
    EXPECT_EQ(handlersRun(), Handlers{});

    standOnPlace(7, Scenario::dungeon, 2, 14, 1);
    player.y = 15;
    dispatchLocation();
    EXPECT_EQ(handlersRun(), Handlers{});
}

// The real handlers, not the hook: a place whose cell or place id matches
// no row of its table turns the player back to the cell entered from at
// once, so that walking into one never traps anybody.
TEST_F(DispatcherTest, PlacesThatMatchNoRowLetThePlayerGo) {
    setPlaceHandlerHookForTests(nullptr);
    struct Case {
        std::int32_t code;
        std::int32_t scenario;
        std::int32_t x, y, mapNumber;
    };
    // (10, 10) is no guild's, inn's or counter's cell, and place id 0 names
    // no tavern, bank, shop or smith.
    const Case stepBack[] = {
        {12, Scenario::city, 10, 10, 0},  {16, Scenario::city, 10, 10, 0},
        {48, Scenario::city, 10, 10, 0},  {80, Scenario::city, 10, 10, 0},
        {112, Scenario::city, 10, 10, 0}, {144, Scenario::city, 10, 10, 0},
        {240, Scenario::city, 10, 10, 0},
    };
    for (const Case& c : stepBack) {
        SCOPED_TRACE(c.code);
        standOnPlace(c.code, c.scenario, c.x, c.y, c.mapNumber);
        dispatchLocation();
        EXPECT_EQ(player.x, c.x - 1);
        EXPECT_EQ(player.y, c.y);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
        EXPECT_EQ(player.facing, Facing::east);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
        EXPECT_EQ(player.scenario, c.scenario);
        mapCells[cellIndex(c.x, c.y)].locationCode = 0;
    }
}

TEST_F(DispatcherTest, TheStepBackReturnsToTheCellEnteredFromWhateverTheFacing) {
    for (std::int32_t facing : {Facing::west, Facing::north, Facing::east, Facing::south}) {
        SCOPED_TRACE(facing);
        placePlayer(10, 10, facing, 0.4f);
        player.previousX = 9;
        player.previousY = 10;
        player.screenMode = ScreenMode::location;
        stepBackFromLocation();
        EXPECT_EQ(player.x, 9);
        EXPECT_EQ(player.y, 10);
        EXPECT_EQ(player.previousX, 9);
        EXPECT_EQ(player.previousY, 10);
        EXPECT_EQ(player.facing, facing);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

TEST_F(DispatcherTest, TheScenarioEntrancesTurnThePlayerBackOnAnyAnswer) {
    setPlaceHandlerHookForTests(nullptr);
    struct Case {
        std::int32_t code;
        std::vector<std::string> keys;
        const char* place;
        int frames;
    };
    const Case cases[] = {
        {4, {"Y"}, "the Wilderness", 1},
        {300, {"N"}, "the Wilderness", 1},
        {301, {"Y"}, "the Palace", 1},
        // "up" and frames without a key keep the screen up.
        {300, {"up", "", "up", "up", "ESC"}, "the Wilderness", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.keys.back());
        standOnPlace(c.code, Scenario::city);
        shownFrames().clear();
        scriptKeys(c.keys);
        dispatchLocation();
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(framesShowing("You are at an entrance to"), c.frames);
        EXPECT_EQ(framesShowing(c.place), c.frames);
        EXPECT_EQ(framesShowing("Are you sure you want to enter this"), c.frames);
        ASSERT_FALSE(shownFrames().empty());
        EXPECT_EQ(shownFrames().back().screenMode, ScreenMode::location);
        EXPECT_EQ(player.x, 9);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
        mapCells[cellIndex(10, 10)].locationCode = 0;
    }
}

} // namespace
