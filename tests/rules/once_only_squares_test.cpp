#include "world/once_only_squares.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "world/current_map.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t open = 0;
constexpr std::int32_t wall = 13;
constexpr std::int32_t locked = 8; // a locked door
constexpr std::int32_t stairway = 5;
constexpr std::int32_t pad = 224;
constexpr std::int32_t dungeonLevel = 1;

// A 3 x 3 Dungeon level with nothing on it and no walls.
void openLevel() {
    player.mapNumber = dungeonLevel;
    player.mapWidth = 3;
    player.mapHeight = 3;
    for (MapCell& cell : mapCells) {
        cell = MapCell{};
    }
}

MapCell& cell(std::int32_t x, std::int32_t y) {
    return mapCells[cellIndex(x, y)];
}

std::int32_t& sideOf(MapCell& c, std::int32_t facing) {
    switch (facing) {
    case Facing::north:
        return c.northWall;
    case Facing::east:
        return c.eastWall;
    case Facing::south:
        return c.southWall;
    default:
        return c.westWall;
    }
}

std::int32_t opposite(std::int32_t facing) {
    switch (facing) {
    case Facing::north:
        return Facing::south;
    case Facing::east:
        return Facing::west;
    case Facing::south:
        return Facing::north;
    default:
        return Facing::east;
    }
}

// The wall between (x, y) and its neighbour toward the facing, on one cell's
// side or on both.
enum class On { square, neighbour, both };
void wallUp(std::int32_t x, std::int32_t y, std::int32_t facing, std::int32_t code, On on) {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    facingDelta(facing, dx, dy);
    if (on != On::neighbour) {
        sideOf(cell(x, y), facing) = code;
    }
    if (on != On::square) {
        sideOf(cell(x + dx, y + dy), opposite(facing)) = code;
    }
}

const std::int32_t sides[] = {Facing::north, Facing::east, Facing::south, Facing::west};

std::string reported(std::int32_t mapNumber) {
    testing::internal::CaptureStderr();
    reportSquaresWithoutWayOff(mapNumber, "data/map/level1Cells.txt");
    return testing::internal::GetCapturedStderr();
}

std::string lineFor(const std::string& path, std::int32_t x, std::int32_t y) {
    return "Error: " + path + " has a once-only square at (" + std::to_string(x) + ", " +
           std::to_string(y) + ") with no open plain cell beside it to run to\n";
}

class OnceOnlySquares : public testing::Test {
  protected:
    void SetUp() override { savedPlayer = player; }
    void TearDown() override { player = savedPlayer; }
    PlayerRecord savedPlayer;
};

} // namespace

// A square at the centre of the level, by its walls and what its neighbours
// open: it needs one neighbour that opens nothing, with no solid wall on
// either cell's side between them.
TEST_F(OnceOnlySquares, ASquareIsNamedWhenNoPlainNeighbourIsOpen) {
    const struct {
        const char* what;
        std::int32_t code;     // of the square
        std::int32_t walls[4]; // north, east, south, west
        On on;
        std::int32_t codes[4]; // of the neighbours north, east, south, west
        bool named;
    } cases[] = {
        {"open all round", 128, {open, open, open, open}, On::both, {0, 0, 0, 0}, false},
        {"one side open", 128, {wall, wall, open, wall}, On::both, {0, 0, 0, 0}, false},
        {"a locked door", 128, {wall, wall, locked, wall}, On::both, {0, 0, 0, 0}, false},
        {"walled in", 128, {wall, wall, wall, wall}, On::both, {0, 0, 0, 0}, true},
        {"walled from outside", 159, {wall, wall, wall, wall}, On::neighbour, {0, 0, 0, 0}, true},
        {"walled from inside", 140, {wall, wall, wall, wall}, On::square, {0, 0, 0, 0}, true},
        {"stairs alone open", 128, {wall, wall, open, wall}, On::both, {0, 0, stairway, 0}, true},
        {"pads, a square", 128, {open, open, open, open}, On::both, {pad, 129, pad, pad}, true},
        {"plain behind a wall", 128, {wall, open, open, open}, On::both, {0, pad, pad, pad}, true},
        {"code 127 is no square", 127, {wall, wall, wall, wall}, On::both, {0, 0, 0, 0}, false},
        {"nor is 160", 160, {wall, wall, wall, wall}, On::both, {0, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openLevel();
        cell(1, 1).locationCode = c.code;
        for (int side = 0; side < 4; ++side) {
            wallUp(1, 1, sides[side], c.walls[side], c.on);
            std::int32_t dx = 0;
            std::int32_t dy = 0;
            facingDelta(sides[side], dx, dy);
            cell(1 + dx, 1 + dy).locationCode = c.codes[side];
        }
        EXPECT_EQ(reported(dungeonLevel), c.named ? lineFor("data/map/level1Cells.txt", 1, 1) : "");
        // The City's map holds no once-only squares: its codes there are places.
        EXPECT_EQ(reported(cityMapNumber), "");
    }
}

// A square in a corner: the map's edge is no way off, a plain cell beside
// it is.
TEST_F(OnceOnlySquares, TheMapsEdgeIsNoWayOff) {
    openLevel();
    cell(0, 0).locationCode = 130;
    cell(1, 0).locationCode = pad;
    cell(0, 1).locationCode = pad;
    EXPECT_EQ(reported(dungeonLevel), lineFor("data/map/level1Cells.txt", 0, 0));
    cell(0, 1).locationCode = plainCellCode;
    EXPECT_EQ(reported(dungeonLevel), "");
}

// The cells file as the game loads it: each trapped square in a line of its
// own, naming the file, and the map is played all the same.
TEST_F(OnceOnlySquares, LoadingAMapNamesEachTrappedSquareAndKeepsItsCells) {
    char folder[] = "/tmp/qvz-squares-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string savedFolder = mapDataFolder;
    const MapRecord savedRecord = mapTable[dungeonLevel];
    mapDataFolder = std::string(folder) + "/";
    mapTable[dungeonLevel] = MapRecord{"trap", 3, 3, "A Trap", dungeonLevel};
    // Row 0: two squares side by side, each open only onto the other and a
    // stairway; row 1 plain, walled off from them; row 2 a square with a way.
    openLevel();
    cell(0, 0).locationCode = 128;
    cell(1, 0).locationCode = 129;
    cell(2, 0).locationCode = stairway;
    for (std::int32_t x = 0; x < 3; ++x) {
        wallUp(x, 0, Facing::south, wall, On::both);
    }
    cell(1, 2).locationCode = 130;
    const std::string path = mapDataFolder + "trapCells.txt";
    {
        std::ofstream out(path);
        for (std::int32_t n = 0; n < 9; ++n) {
            const MapCell& c = mapCells[n];
            out << "# Map Cell Item: " << n % 3 << "," << n / 3 << "\n";
            for (std::int32_t value : {c.eastWall, c.northWall, c.westWall, c.southWall, 1, 1, 1, 1,
                                       0, 0, 0, 0, c.locationCode}) {
                out << "Value = " << value << "\n";
            }
            out << "      \n";
        }
    }
    openLevel();
    testing::internal::CaptureStderr();
    loadCells(dungeonLevel);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), lineFor(path, 0, 0) + lineFor(path, 1, 0));
    EXPECT_EQ(cell(1, 0).locationCode, 129);
    EXPECT_EQ(cell(2, 0).southWall, wall);
    EXPECT_EQ(cell(1, 2).locationCode, 130);
    std::filesystem::remove_all(folder);
    mapDataFolder = savedFolder;
    mapTable[dungeonLevel] = savedRecord;
}
