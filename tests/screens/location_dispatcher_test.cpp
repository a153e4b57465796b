// Which handler the dispatcher hands each place's cell to, in which
// scenario and where; the step back; the scenario entrances; and the places
// that are not open yet turning the player back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/location_dispatcher.h"
#include "game/place_tables.h"
#include "support/maze_walk_fixture.h"

using maze_walk::framesShowing;
using maze_walk::MazeWalkTest;
using maze_walk::shownFrames;

namespace {

std::vector<std::string>& handlersRun() {
    static std::vector<std::string> names;
    return names;
}

void recordHandler(const char* name) {
    handlersRun().emplace_back(name);
}

const char* scenarioName(std::int32_t scenario) {
    return scenario == Scenario::city      ? "City"
           : scenario == Scenario::dungeon ? "Dungeon"
                                           : "Arena";
}

const std::int32_t allScenarios[] = {Scenario::city, Scenario::dungeon, Scenario::arena};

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

    static std::vector<std::string> dispatchOn(std::int32_t code, std::int32_t scenario,
                                               std::int32_t x = 10, std::int32_t y = 10,
                                               std::int32_t mapNumber = 0) {
        standOnPlace(code, scenario, x, y, mapNumber);
        handlersRun().clear();
        dispatchLocation();
        mapCells[cellIndex(x, y)].locationCode = 0;
        return handlersRun();
    }
};

using Names = std::vector<std::string>;

bool opensIn(const PlaceRow& row, std::int32_t scenario) {
    switch (row.opens) {
    case PlaceOpens::anywhere:
        return true;
    case PlaceOpens::inTheCity:
        return scenario == Scenario::city;
    case PlaceOpens::inTheDungeon:
        return scenario == Scenario::dungeon;
    }
    return false;
}

bool someRowOpens(std::int32_t code, std::int32_t scenario) {
    return std::any_of(placeRows().begin(), placeRows().end(), [&](const PlaceRow& row) {
        return row.kind == PlaceKind::dispatched && row.code == code && opensIn(row, scenario);
    });
}

// Each row of the place table, on its cell in each scenario: its handler
// opens where the row says and nowhere else, and a code that no row opens in
// a scenario (a City establishment in the Dungeon or the Arena, the inn and
// the oracle's code in the Arena, the codes other checks act on) opens
// nothing there.
TEST_F(DispatcherTest, EachPlaceGoesToItsHandlerAndTheCityOnlyOnesOpenInTheCityAlone) {
    int dispatched = 0;
    for (const PlaceRow& row : placeRows()) {
        if (row.kind == PlaceKind::otherCheck) {
            for (std::int32_t code = row.code; code <= row.lastCode; ++code) {
                for (std::int32_t scenario : allScenarios) {
                    if (!someRowOpens(code, scenario)) {
                        SCOPED_TRACE(std::to_string(code) + " in the " + scenarioName(scenario));
                        EXPECT_EQ(dispatchOn(code, scenario), Names{});
                    }
                }
            }
            continue;
        }
        ++dispatched;
        const std::int32_t x = row.map < 0 ? 10 : row.x;
        const std::int32_t y = row.map < 0 ? 10 : row.y;
        const std::int32_t map = row.map < 0 ? 0 : row.map;
        for (std::int32_t scenario : allScenarios) {
            SCOPED_TRACE(std::to_string(row.code) + " " + row.name + " in the " +
                         scenarioName(scenario));
            const Names ran = dispatchOn(row.code, scenario, x, y, map);
            if (opensIn(row, scenario)) {
                EXPECT_EQ(ran, Names{row.name});
            } else {
                EXPECT_EQ(std::count(ran.begin(), ran.end(), row.name), 0);
                if (!someRowOpens(row.code, scenario)) {
                    EXPECT_EQ(ran, Names{});
                }
            }
        }
    }
    EXPECT_GT(dispatched, 0);
}

TEST_F(DispatcherTest, CodeSixteenIsTheInnInTheCityTheOracleInTheDungeonAndNothingInTheArena) {
    EXPECT_EQ(dispatchOn(16, Scenario::city), Names{"runInn"});
    EXPECT_EQ(dispatchOn(16, Scenario::dungeon), Names{"runOracle"});
    EXPECT_EQ(dispatchOn(16, Scenario::arena), Names{});
}

TEST_F(DispatcherTest, CodeSevenOpensAKingsHallOnlyOnItsOwnCell) {
    struct Case {
        std::int32_t x, y, mapNumber;
        Names expected;
    };
    const Case cases[] = {
        {2, 14, 1, {"runGoblinKing"}},
        {56, 57, 1, {"runTrollKing"}},
        {2, 14, 0, {}},
        {56, 57, 2, {}},
        {3, 14, 1, {}},
        {56, 56, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " on map " +
                     std::to_string(c.mapNumber));
        EXPECT_EQ(dispatchOn(7, Scenario::dungeon, c.x, c.y, c.mapNumber), c.expected);
    }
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
            EXPECT_EQ(dispatchOn(code, scenario), Names{});
            EXPECT_EQ(player.x, 10);
        }
    }
}

TEST_F(DispatcherTest, APlaceOpensOnlyWhileThePlayerStillStandsOnItsCell) {
    // The code is the previous frame's; since then the player has moved on
    // (a teleport, a pad, the step back of another place) or off the map.
    standOnPlace(80, Scenario::city);
    player.x = 11;
    dispatchLocation();
    EXPECT_EQ(handlersRun(), Names{});

    standOnPlace(80, Scenario::city);
    player.x = 64;
    dispatchLocation();
    EXPECT_EQ(handlersRun(), Names{});

    standOnPlace(7, Scenario::dungeon, 2, 14, 1);
    player.y = 15;
    dispatchLocation();
    EXPECT_EQ(handlersRun(), Names{});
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
