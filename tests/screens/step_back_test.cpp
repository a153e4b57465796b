// Leaving a place after a jump (stairs, the teleport prompt): the step back
// stays on the current map and off the place's own cell, on the real levels
// and against a small map of walls.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"
#include "world/map_list.h"

using maze_walk::MazeWalkTest;
using maze_walk::setWall;
using maze_walk::shownFrames;

namespace {

class StepBackTest : public MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        setFixedFrameTimeForTests(std::chrono::microseconds(1));
        for (int n = 0; n < mapTableSize; ++n) {
            savedMaps[n] = mapTable[n];
        }
    }
    void TearDown() override {
        for (int n = 0; n < mapTableSize; ++n) {
            mapTable[n] = savedMaps[n];
        }
        MazeWalkTest::TearDown();
    }
    MapRecord savedMaps[mapTableSize];
};

// A Dungeon character goes down the stairs at (16, 17) to level 2 (32 x 32),
// jumps to the oracle at (21, 4) and leaves it with "2": the player stands
// beside the oracle, behind the facing, on level 2, and not on the cell
// remembered from before the jumps: (35, 36), left by a City character, or
// the cell walked from onto the stairs.
TEST_F(StepBackTest, LeavingTheOracleAfterTheStairsAndATeleportStaysBesideIt) {
    const struct {
        const char* what;
        std::int32_t x, y, facing;
        float offset;
        std::vector<std::string> toTheStairs;
    } starts[] = {
        {"a jump onto the stairs",
         49,
         3,
         Facing::west,
         1.0f,
         {"T", "1", "6", "SPACE", "1", "7", "RETURN", ""}},
        {"a walk onto the stairs", 16, 16, Facing::south, 1.8f, {"I", ""}},
    };
    const std::vector<std::string> downAndToTheOracle = {
        "Y", "T", "2", "1", "SPACE", "0", "4", "RETURN", "", "2", "", "ESC", "Q", "Y"};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.what);
        loadMapsFile();
        player.scenario = Scenario::dungeon;
        player.mapNumber = 1;
        loadCurrentMap();
        placePlayer(start.x, start.y, start.facing, start.offset);
        player.previousX = 35;
        player.previousY = 36;
        player.locationCode = 0;
        shownFrames().clear();
        scriptKeys(join({start.toTheStairs, downAndToTheOracle}));
        runGameLoop();
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(player.mapNumber, 2);
        EXPECT_EQ(player.mapWidth, 32);
        EXPECT_EQ(player.facing, Facing::north);
        EXPECT_EQ(player.x, 21);
        EXPECT_EQ(player.y, 5);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
        EXPECT_GE(maze_walk::framesShowing("Leave?"), 1) << "the oracle opened";
        EXPECT_EQ(maze_walk::framesShowing("the Wilderness"), 0);
    }
}

// Where the step back puts a player who stands on a place at (2, 2) of a
// 5 x 5 map, by the remembered cell and the walls around the place.
TEST_F(StepBackTest, TheRememberedCellOrTheMostOpenNeighbourBehindFirst) {
    const std::int32_t o = 0; // an open side
    const struct {
        const char* what;
        std::int32_t placeX, placeY, facing, previousX, previousY;
        std::int32_t walls[4]; // north, east, south, west of the place
        std::int32_t x, y;
    } cases[] = {
        {"the cell walked from, not the one behind", 2, 2, Facing::east, 2, 1, {o, o, o, o}, 2, 1},
        {"through a door the player opened", 2, 2, Facing::north, 1, 2, {o, o, o, 9}, 1, 2},
        {"after a jump, the cell behind", 2, 2, Facing::north, 2, 2, {o, o, o, o}, 2, 3},
        {"a wall behind: the left", 2, 2, Facing::north, 2, 2, {o, o, 13, o}, 1, 2},
        {"walls behind and left: the right", 2, 2, Facing::east, 2, 2, {37, o, o, 14}, 2, 3},
        {"a cell of another map, off this one", 2, 2, Facing::west, 35, 36, {o, o, o, o}, 3, 2},
        {"a cell two away", 2, 2, Facing::south, 2, 0, {o, o, o, o}, 2, 1},
        {"a neighbour across a wall", 2, 2, Facing::south, 3, 2, {o, 13, o, o}, 2, 1},
        {"a locked door before walls", 2, 2, Facing::south, 2, 2, {13, 13, 8, 13}, 2, 3},
        {"walled in: still a neighbour, behind", 2, 2, Facing::west, 2, 2, {13, 13, 13, 13}, 3, 2},
        {"in a corner, behind off the map", 0, 0, Facing::south, 0, 0, {o, o, o, o}, 1, 0},
        {"off the map's edge, back onto it", -1, 2, Facing::west, 0, 2, {o, o, o, o}, 0, 2},
        {"far off the map: its nearest cell", 40, 40, Facing::north, 40, 40, {o, o, o, o}, 4, 4},
    };
    const std::int32_t sides[] = {Facing::north, Facing::east, Facing::south, Facing::west};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openMap(5, 5);
        for (int side = 0; side < 4; ++side) {
            if (c.walls[side] != o) {
                setWall(c.placeX, c.placeY, sides[side], c.walls[side]);
            }
        }
        player.x = c.placeX;
        player.y = c.placeY;
        player.facing = c.facing;
        player.previousX = c.previousX;
        player.previousY = c.previousY;
        player.cellOffset = 0.3f;
        player.screenMode = ScreenMode::location;
        stepBackFromLocation();
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        EXPECT_EQ(player.facing, c.facing);
        EXPECT_EQ(player.previousX, c.previousX);
        EXPECT_EQ(player.previousY, c.previousY);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

} // namespace
