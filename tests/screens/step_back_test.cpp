// The step back off a cell, out of a place or in flight from a once-only
// square, after a step or a jump (stairs, a pad, the teleport prompt, a new
// start, a load): it stays on the current map and never crosses a wall; out
// of a place it returns to the cell stepped in from whatever that opens, and
// otherwise takes a cell that opens nothing where one is open, on the real
// levels and against a small map of walls and codes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "encounters/encounter_loop.h"
#include "encounters/encounter_rolls.h"
#include "encounters/encounter_tables.h"
#include "encounters/monster_tables.h"
#include "game/save_file.h"
#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"
#include "world/map_list.h"
#include "world/player_reset.h"
#include "world/stairs_and_pads.h"
#include "world/wall_codes.h"

using maze_walk::MazeWalkTest;
using maze_walk::setWall;
using maze_walk::shownFrames;
using maze_walk::sideOf;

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

// On Dungeon level 1 the troll king's hall (56, 57) opens through its gate
// onto a message square, (55, 57). Entered from the square, the hall is left
// for it; set down in the hall, the player leaves it for the plain cell the
// step back tries first, (56, 56), rather than the square behind.
TEST_F(StepBackTest, TheTrollKingsHallIsLeftForTheSquareItWasEnteredFrom) {
    loadMapsFile();
    player.scenario = Scenario::dungeon;
    player.mapNumber = 1;
    loadCurrentMap();
    ASSERT_TRUE(opensSomething(cellAt(cellIndex(55, 57)))) << "a message square";
    const struct {
        const char* what;
        std::int32_t previousX, previousY;
        std::int32_t x, y;
    } cases[] = {
        {"entered from the message square", 55, 57, 55, 57},
        {"set down in the hall", 56, 57, 56, 56},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        placePlayer(56, 57, Facing::east, 1.0f);
        player.previousX = c.previousX;
        player.previousY = c.previousY;
        player.screenMode = ScreenMode::location;
        stepBackFromLocation();
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        EXPECT_EQ(player.facing, Facing::east);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

// Where the step back puts a player who stands on a place at (2, 2) of a
// 5 x 5 map, by the remembered cell, the walls around the place and what the
// cells beside it open.
TEST_F(StepBackTest, TheRememberedCellOrTheMostOpenNeighbourBehindFirst) {
    const std::int32_t o = 0; // an open side, a plain cell
    const std::int32_t pad = firstTeleportPadCode;
    const struct {
        const char* what;
        std::int32_t placeX, placeY, facing, previousX, previousY;
        std::int32_t walls[4]; // north, east, south, west of the place
        std::int32_t x, y;
        std::int32_t codes[4] = {o, o, o, o}; // of the cells north, east, south, west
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
        {"walled in: the player stays", 2, 2, Facing::west, 2, 2, {13, 13, 13, 13}, 2, 2},
        {"the cell walked from, though it opens something",
         2,
         2,
         Facing::east,
         2,
         1,
         {o, o, o, o},
         2,
         1,
         {pad, o, o, o}},
        {"all but the one ahead open something",
         2,
         2,
         Facing::north,
         2,
         2,
         {o, o, o, o},
         2,
         1,
         {o, pad, pad, pad}},
        {"a plain cell behind a locked door before an open pad",
         2,
         2,
         Facing::north,
         2,
         2,
         {o, 8, o, o},
         3,
         2,
         {pad, o, pad, pad}},
        {"only a cell that opens something is open",
         2,
         2,
         Facing::south,
         2,
         2,
         {13, 13, o, 13},
         2,
         3,
         {o, o, pad, o}},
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
            std::int32_t x = 0;
            std::int32_t y = 0;
            maze_walk::neighbour(c.placeX, c.placeY, sides[side], x, y);
            if (isInsideMap(x, y)) {
                mapCells[cellIndex(x, y)].locationCode = c.codes[side];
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

struct Cell {
    std::int32_t x, y;
};

bool operator==(const Cell& a, const Cell& b) {
    return a.x == b.x && a.y == b.y;
}

std::ostream& operator<<(std::ostream& out, const Cell& cell) {
    return out << "(" << cell.x << ", " << cell.y << ")";
}

// The side of a that faces its neighbour b.
std::int32_t towardOf(const Cell& a, const Cell& b) {
    return b.x < a.x   ? Facing::west
           : b.x > a.x ? Facing::east
           : b.y < a.y ? Facing::north
                       : Facing::south;
}

bool areNeighbours(const Cell& a, const Cell& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

// Whether a solid wall stands between two neighbours, seen from either.
bool solidWallBetween(const Cell& a, const Cell& b) {
    const std::int32_t toward = towardOf(a, b);
    return isSolidWall(sideOf(mapCells[cellIndex(a.x, a.y)], toward)) ||
           isSolidWall(sideOf(mapCells[cellIndex(b.x, b.y)], maze_walk::opposite(toward)));
}

// The once-only square's monster, which never strikes before the player runs.
void makeTheSquaresMonster() {
    const FixedEncounterRecord* square = fixedEncounterAt(firstFixedEncounterCode);
    ASSERT_NE(square, nullptr);
    MonsterRecord& monster = monsterTable[square->monsterKind];
    monster.name = "Goblin";
    monster.pluralName = "Goblins";
    monster.hitPoints = 100;
    monster.baseHitPoints = 100;
    monster.intelligence = 10;
    monster.wisdom = 10;
}

// The neighbour of a cell the step back tries late: not the way back, not
// the one behind, on the map; the last such of north, east, south and west.
Cell triedLate(const Cell& here, const Cell& wayBack, std::int32_t facing) {
    Cell late = here;
    for (std::int32_t side : {Facing::north, Facing::east, Facing::south, Facing::west}) {
        Cell next{};
        maze_walk::neighbour(here.x, here.y, side, next.x, next.y);
        if (isInsideMap(next.x, next.y) && !(next == wayBack) &&
            side != maze_walk::opposite(facing)) {
            late = next;
        }
    }
    return late;
}

// Sets every side of a cell to one wall code and every neighbour's code,
// seen alike from both cells.
void surround(const Cell& here, std::int32_t wall, std::int32_t code) {
    for (std::int32_t side : {Facing::north, Facing::east, Facing::south, Facing::west}) {
        setWall(here.x, here.y, side, wall);
        Cell next{};
        maze_walk::neighbour(here.x, here.y, side, next.x, next.y);
        if (isInsideMap(next.x, next.y)) {
            mapCells[cellIndex(next.x, next.y)].locationCode = code;
        }
    }
}

// Every way onto a cell by every way back off it, among neighbours as drawn
// or rewritten past the map generator: out of a place, a step comes back to
// the cell it came from whatever that opens, unless a wall stands between;
// a flight, a jump or a walled way back goes to a neighbour with no wall
// between, one that opens nothing before one that opens something (a flight
// after a step takes the cell it came from where that opens nothing), and
// with no side open nowhere. Each ends on the map the player arrived on, and
// never on another cell across a wall, which would open the place or meet
// the square's monster again at once.
TEST_F(StepBackTest, EveryWayOntoACellStepsBackOffItByEveryWayOut) {
    // Onto (2, 2) of the small map, from a neighbour's centre.
    const auto stepFrom = [](std::int32_t x, std::int32_t y, std::int32_t facing,
                             bool forward) -> std::function<void()> {
        return [=] {
            placePlayer(x, y, facing, 1.0f);
            forward ? pressForward(10) : pressBackward(10);
        };
    };
    const struct {
        const char* what;
        std::function<void()> arrive;
        bool step; // from the cell the player stood on before
    } arrivals[] = {
        {"a step from the west", stepFrom(1, 2, Facing::east, true), true},
        {"a step from the east", stepFrom(3, 2, Facing::west, true), true},
        {"a step from the north", stepFrom(2, 1, Facing::south, true), true},
        {"a step from the south", stepFrom(2, 3, Facing::north, true), true},
        {"a step backward from the north", stepFrom(2, 1, Facing::north, false), true},
        {"the teleport prompt, a wall behind",
         [] {
             setWall(2, 2, Facing::south, 13);
             placePlayer(4, 4, Facing::north, 1.0f);
             scriptKeys({"0", "2", "SPACE", "0", "2", "RETURN"});
             promptTeleport();
         },
         false},
        {"a pad",
         [] {
             openMap(64, 64);
             player.scenario = Scenario::dungeon;
             player.mapNumber = 1;
             placePlayer(10, 10, Facing::north, 1.0f);
             player.locationCode = 232;
             applyTeleportPad();
         },
         false},
        {"a stairway",
         [] {
             loadMapsFile();
             player.scenario = Scenario::dungeon;
             player.mapNumber = 1;
             loadCurrentMap();
             placePlayer(16, 17, Facing::south, 1.0f);
             scriptKeys({"Y"});
             runStairway();
         },
         false},
        {"a new start",
         [] {
             createNewCharacter(Scenario::dungeon);
             openMap(64, 64);
         },
         false},
        {"a load",
         [] {
             placePlayer(2, 2, Facing::east, 1.0f);
             fillSaveBuffer();
             const std::string text = saveFileText();
             resetPlayer(); // another character played since
             SaveFileContents contents;
             ASSERT_TRUE(readSaveFile(std::string_view(text), contents));
             resetPlayerForLoad();
             applySaveFile(contents);
         },
         false},
    };
    const struct {
        const char* what;
        std::function<void()> leave;
        float offset;
        bool flight;
    } waysOut[] = {
        {"leaving a place", [] { stepBackFromLocation(); }, 1.6f, false},
        {"running from a once-only square",
         [] {
             mapCells[cellIndex(player.x, player.y)].locationCode = firstFixedEncounterCode;
             player.locationCode = firstFixedEncounterCode;
             makeTheSquaresMonster();
             scriptKeys({"0"});
             checkFixedEncounters();
             EXPECT_TRUE(scriptFinished());
             EXPECT_FALSE(player.fixedEncounter);
             EXPECT_FALSE(player.fixedEncounterDone[0]) << "left to be met again";
         },
         1.0f, true},
    };
    // Where the step back must end: the way back a step came by (any open
    // neighbour after a jump), a plain open neighbour, one given cell, or the
    // cell itself.
    enum class Lands { asDrawn, onAPlainCell, on, stays };
    struct Landing {
        Lands lands;
        Cell cell{};
    };
    const std::int32_t pad = firstTeleportPadCode;
    const std::int32_t square = firstFixedEncounterCode;
    const struct {
        const char* what;
        std::function<Landing(const Cell& here, const Cell& wayBack, std::int32_t facing)> setUp;
    } surroundings[] = {
        {"as drawn",
         [](const Cell&, const Cell&, std::int32_t) { return Landing{Lands::asDrawn}; }},
        {"one plain neighbour, tried late, the rest pads",
         [=](const Cell& here, const Cell& wayBack, std::int32_t facing) {
             surround(here, 0, pad);
             const Cell plain = triedLate(here, wayBack, facing);
             mapCells[cellIndex(plain.x, plain.y)].locationCode = plainCellCode;
             return Landing{Lands::on, plain};
         }},
        {"only a pad open",
         [=](const Cell& here, const Cell& wayBack, std::int32_t facing) {
             surround(here, 13, plainCellCode);
             const Cell open = triedLate(here, wayBack, facing);
             setWall(here.x, here.y, towardOf(here, open), 0);
             mapCells[cellIndex(open.x, open.y)].locationCode = pad;
             return Landing{Lands::on, open};
         }},
        {"another once-only square on the way back",
         [=](const Cell& here, const Cell& wayBack, std::int32_t facing) {
             surround(here, 0, plainCellCode);
             Cell beside = wayBack;
             if (!areNeighbours(beside, here)) {
                 maze_walk::neighbour(here.x, here.y, maze_walk::opposite(facing), beside.x,
                                      beside.y);
             }
             if (isInsideMap(beside.x, beside.y)) {
                 mapCells[cellIndex(beside.x, beside.y)].locationCode = square + 1;
             }
             return Landing{Lands::onAPlainCell};
         }},
        {"walled in",
         [](const Cell& here, const Cell&, std::int32_t) {
             surround(here, 13, plainCellCode);
             return Landing{Lands::stays, here};
         }},
    };
    for (const auto& arrival : arrivals) {
        for (const auto& around : surroundings) {
            for (const auto& wayOut : waysOut) {
                SCOPED_TRACE(std::string(arrival.what) + ", " + around.what + ", then " +
                             wayOut.what);
                resetPlayer();
                player.screenMode = ScreenMode::maze;
                openMap(5, 5);
                arrival.arrive();
                const Cell left = {player.x, player.y};
                const Cell before = {player.previousX, player.previousY};
                const std::int32_t mapNumber = player.mapNumber;
                ASSERT_TRUE(isInsideMap(left.x, left.y));
                const Landing landing = around.setUp(left, before, player.facing);
                if (landing.lands == Lands::on) {
                    ASSERT_TRUE(areNeighbours(landing.cell, left)) << "no cell tried late";
                }
                player.screenMode = ScreenMode::location;
                wayOut.leave();
                const Cell now = {player.x, player.y};
                EXPECT_TRUE(isInsideMap(now.x, now.y)) << now;
                EXPECT_EQ(player.mapNumber, mapNumber);
                const bool backWhereItCameFrom =
                    !wayOut.flight && arrival.step && !solidWallBetween(left, before);
                switch (backWhereItCameFrom ? Lands::asDrawn : landing.lands) {
                case Lands::asDrawn:
                    if (arrival.step) {
                        EXPECT_EQ(now, before);
                        break;
                    }
                    [[fallthrough]];
                case Lands::onAPlainCell:
                    EXPECT_TRUE(areNeighbours(now, left)) << now << " is no neighbour of " << left;
                    EXPECT_FALSE(solidWallBetween(left, now)) << now;
                    if (landing.lands == Lands::onAPlainCell) {
                        EXPECT_FALSE(opensSomething(mapCells[cellIndex(now.x, now.y)])) << now;
                    }
                    break;
                case Lands::on:
                case Lands::stays:
                    EXPECT_EQ(now, landing.cell);
                    break;
                }
                EXPECT_FLOAT_EQ(player.cellOffset, wayOut.offset);
                EXPECT_EQ(player.screenMode, ScreenMode::maze);
                if (wayOut.flight) {
                    // The way back is where the flight ended, and what the
                    // player stands on is not met again on the next pass.
                    EXPECT_EQ((Cell{player.previousX, player.previousY}), now);
                    player.locationCode = mapCells[cellIndex(now.x, now.y)].locationCode;
                    scriptKeys({"0"});
                    checkFixedEncounters();
                    EXPECT_FALSE(scriptFinished()) << "a fight opened on " << now;
                }
            }
        }
    }
}

int& fightsMet() {
    static int fights = 0;
    return fights;
}

void meetAndCount(std::int32_t kind, std::int32_t count) {
    ++fightsMet();
    runEncounter(kind, count);
}

// In the game loop, a walled-in once-only square the player runs from keeps
// the player and is not met again while the player stays on it, pass after
// pass; stepping off (a jump) and back on meets it once more.
TEST_F(StepBackTest, AWalledInSquareWaitsUntilThePlayerStepsOffAndBackOn) {
    player.scenario = Scenario::dungeon;
    player.mapNumber = 1;
    openMap(5, 5);
    surround({2, 2}, 13, plainCellCode);
    mapCells[cellIndex(2, 2)].locationCode = firstFixedEncounterCode;
    placePlayer(2, 2, Facing::north, 1.0f);
    makeTheSquaresMonster();
    fightsMet() = 0;
    setEncounterRunnerForTests(meetAndCount);
    const std::vector<std::string> run = {"0"};
    const std::vector<std::string> stay = {"", "left", ""};
    const std::vector<std::string> off = {"T", "0", "2", "SPACE", "0", "3", "RETURN", ""};
    const std::vector<std::string> on = {"T", "0", "2", "SPACE", "0", "2", "RETURN"};
    scriptKeys(join({run, stay, off, on, run, stay, {"ESC", "Q", "Y"}}));
    runGameLoop();
    setEncounterRunnerForTests(nullptr);
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(fightsMet(), 2);
    EXPECT_EQ(player.x, 2);
    EXPECT_EQ(player.y, 2);
    EXPECT_FALSE(player.fixedEncounterDone[0]);
}

} // namespace
