// What the maze view shows for the player's state: the background, the fog,
// each cell's textures and wall heights, and the map cell behind each view
// cell. No window: these are the rules the renderer draws from.
#include <gtest/gtest.h>

#include <cstdint>

#include "shell/settings.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/maze_view_rules.h"
#include "world/player_record.h"

namespace {

class MazeViewRules : public testing::Test {
  protected:
    void SetUp() override { savedStyle = displayMode; }
    void TearDown() override { displayMode = savedStyle; }
    std::int32_t savedStyle = 0;
};

TEST_F(MazeViewRules, WallCodesPickTheTexturesOfTheSet) {
    struct Case {
        std::int32_t set;
        std::int32_t code;
        std::int32_t texture;
    };
    const Case cases[] = {
        // Set 0: see-through 11, door 10, wall 9.
        {0, 1, 11},
        {0, 2, 11},
        {0, 3, 10},
        {0, 4, 10},
        {0, 7, 10},
        {0, 8, 10},
        {0, 9, 10},
        {0, 10, 10},
        {0, 11, 10},
        {0, 12, 10},
        {0, 5, 9},
        {0, 6, 9},
        {0, 13, 9},
        {0, 14, 9},
        // Any other code is a texture number of its own, even past the list.
        {0, 0, 0},
        {0, 15, 15},
        {0, 37, 37},
        {0, 67, 67},
        {0, 68, 68},
        {0, -3, -3},
        // A set with no see-through texture, the last set, a set past the
        // table.
        {21, 1, 0},
        {22, 2, 0},
        {15, 5, 20},
        {27, 1, 67},
        {27, 13, 65},
        {27, 4, 66},
        {27, 2, 67},
        {40, 13, 0},
        {-1, 3, 0},
        {40, 20, 20},
    };
    for (const Case& c : cases) {
        player.textureSet = c.set;
        EXPECT_EQ(wallTextureForCode(c.code), c.texture) << "set " << c.set << " code " << c.code;
    }
    for (std::int32_t code = -1; code <= 15; ++code) {
        EXPECT_EQ(isSeeThroughWall(code), code == 1 || code == 2) << code;
    }
}

TEST_F(MazeViewRules, BackgroundIsTheCitySkyTheSetsPictureOrTheArenasStands) {
    struct Case {
        std::int32_t scenario;
        std::int32_t zone;
        std::int32_t set;
        std::int32_t phase;
        std::int32_t facing;
        std::int32_t picture;
    };
    const Case cases[] = {
        // The open City's sky: night 0 to 3, day 4 to 7, then four a dusk
        // step from 18, facing east, south, north, west.
        {Scenario::city, noZone, 17, 1, Facing::east, 0},
        {Scenario::city, noZone, 17, 1, Facing::west, 3},
        {Scenario::city, noZone, 17, 0, Facing::east, 4},
        {Scenario::city, noZone, 17, 0, Facing::south, 5},
        {Scenario::city, noZone, 17, 0, Facing::north, 6},
        {Scenario::city, noZone, 17, 0, Facing::west, 7},
        {Scenario::city, noZone, 17, 2, Facing::east, 18},
        {Scenario::city, noZone, 17, 4, Facing::south, 27},
        {Scenario::city, noZone, 17, 7, Facing::north, 40},
        {Scenario::city, noZone, 17, 7, Facing::west, 41},
        // The sky wins over the set's own picture.
        {Scenario::city, noZone, 0, 0, Facing::north, 6},
        // A phase or facing outside the clock's leaves the set's picture.
        {Scenario::city, noZone, 0, 8, Facing::north, 15},
        {Scenario::city, noZone, 17, 9, Facing::north, noPicture},
        {Scenario::city, noZone, 17, 0, 0, noPicture},
        // In a zone, or out of the City: the set's picture or none.
        {Scenario::city, 3, 0, 0, Facing::north, 15},
        {Scenario::city, 3, 3, 0, Facing::north, noPicture},
        {Scenario::dungeon, noZone, 18, 0, Facing::north, 17},
        {Scenario::dungeon, noZone, 3, 1, Facing::north, noPicture},
        {Scenario::dungeon, 2, 40, 0, Facing::north, noPicture},
        // The Arena: its stands, unless the set names a picture.
        {Scenario::arena, noZone, 3, 0, Facing::north, 44},
        {Scenario::arena, noZone, -2, 0, Facing::north, 44},
        {Scenario::arena, noZone, 0, 0, Facing::north, 15},
    };
    for (const Case& c : cases) {
        player.scenario = c.scenario;
        player.zone = c.zone;
        player.textureSet = c.set;
        player.daylightPhase = c.phase;
        player.facing = c.facing;
        EXPECT_EQ(mazeBackgroundPicture(), c.picture)
            << "scenario " << c.scenario << " zone " << c.zone << " set " << c.set << " phase "
            << c.phase << " facing " << c.facing;
    }
}

TEST_F(MazeViewRules, CeilingAndFloorTextures) {
    struct Case {
        std::int32_t style;
        std::int32_t scenario;
        std::int32_t map;
        std::int32_t zone;
        std::int32_t set;
        std::int32_t cellCeiling;
        std::int32_t cellFloor;
        std::int32_t ceiling;
        std::int32_t floor;
    };
    const std::int32_t none = noPicture;
    const Case cases[] = {
        // Outside every zone each Dungeon level has its own ceiling, whatever
        // the cell names: stone, cave, none, frost.
        {0, Scenario::dungeon, 1, noZone, 3, 40, 0, 61, 7},
        {0, Scenario::dungeon, 2, noZone, 3, 40, 0, 36, 7},
        {0, Scenario::dungeon, 3, noZone, 0, 40, 0, none, 3},
        {0, Scenario::dungeon, 4, noZone, 3, 0, 0, 52, 7},
        // The open City has no ceiling, and under the classic art no floor
        // but the cell's own.
        {0, Scenario::city, 0, noZone, 17, 40, 0, none, none},
        {0, Scenario::city, 0, noZone, 17, 0, 24, none, 24},
        {1, Scenario::city, 0, noZone, 17, 0, 0, none, 7},
        {2, Scenario::city, 0, noZone, 17, 0, 0, none, 7},
        // In a zone: the cell's own, else the set's, and 0 is none.
        {0, Scenario::city, 0, 4, 0, 40, 19, 40, 19},
        {0, Scenario::city, 0, 4, 0, 0, 0, 61, 3},
        {0, Scenario::city, 0, 4, 2, 0, 0, none, 7},
        {0, Scenario::city, 0, 4, 2, 0, -5, none, 7},
        // Numbers past the texture list, or a set past the zone table.
        {0, Scenario::city, 0, 4, 2, 68, 70, none, none},
        {0, Scenario::city, 0, 4, 2, -1, 0, none, 7},
        {0, Scenario::city, 0, 4, 31, 0, 0, none, none},
    };
    for (const Case& c : cases) {
        displayMode = c.style;
        player.scenario = c.scenario;
        player.mapNumber = c.map;
        player.zone = c.zone;
        player.textureSet = c.set;
        EXPECT_EQ(ceilingTextureForCell(c.cellCeiling), c.ceiling)
            << "map " << c.map << " zone " << c.zone << " cell ceiling " << c.cellCeiling;
        EXPECT_EQ(floorTextureForCell(c.cellFloor), c.floor)
            << "style " << c.style << " zone " << c.zone << " cell floor " << c.cellFloor;
    }
}

TEST_F(MazeViewRules, ViewCellsShowTheCellsAheadAndAside) {
    struct Case {
        std::int32_t facing;
        std::int32_t aheadX, aheadY; // one cell forward
        std::int32_t leftX, leftY;   // one cell to the left
    };
    const Case cases[] = {
        {Facing::west, -1, 0, 0, 1},
        {Facing::north, 0, -1, -1, 0},
        {Facing::east, 1, 0, 0, -1},
        {Facing::south, 0, 1, 1, 0},
    };
    player.x = 35;
    player.y = 36;
    for (const Case& c : cases) {
        player.facing = c.facing;
        struct Cell {
            std::int32_t column, row, ahead, left;
        };
        // The player's own cell, one ahead, one to the left, and the farthest
        // corner: 32 ahead and 12 to the right.
        for (const Cell cell :
             {Cell{12, 32, 0, 0}, Cell{12, 31, 1, 0}, Cell{11, 32, 0, 1}, Cell{24, 0, 32, -12}}) {
            std::int32_t x = 0;
            std::int32_t y = 0;
            ASSERT_TRUE(viewCellMapPosition(cell.column, cell.row, x, y));
            EXPECT_EQ(x, 35 + cell.ahead * c.aheadX + cell.left * c.leftX)
                << "facing " << c.facing << " column " << cell.column << " row " << cell.row;
            EXPECT_EQ(y, 36 + cell.ahead * c.aheadY + cell.left * c.leftY)
                << "facing " << c.facing << " column " << cell.column << " row " << cell.row;
        }
    }
    player.facing = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    EXPECT_FALSE(viewCellMapPosition(12, 31, x, y));
}

TEST_F(MazeViewRules, FogAndWallHeightsFollowTheStyle) {
    struct Case {
        std::int32_t style;
        std::int32_t scenario;
        MazeFog fog;
        std::int32_t heightOfThree;
    };
    const Case cases[] = {
        // Fog in the Dungeon under the new art only; the Arena keeps what
        // the last view had. The classic art draws every wall one high.
        {DisplayMode::classicArt, Scenario::dungeon, MazeFog::off, 1},
        {DisplayMode::newArt, Scenario::dungeon, MazeFog::on, 3},
        {DisplayMode::newArtFullView, Scenario::dungeon, MazeFog::on, 3},
        {DisplayMode::newArt, Scenario::city, MazeFog::off, 3},
        {DisplayMode::classicArt, Scenario::city, MazeFog::off, 1},
        {DisplayMode::newArt, Scenario::arena, MazeFog::unchanged, 3},
        {DisplayMode::classicArt, Scenario::arena, MazeFog::unchanged, 1},
    };
    for (const Case& c : cases) {
        displayMode = c.style;
        player.scenario = c.scenario;
        EXPECT_EQ(mazeViewFog(), c.fog) << "style " << c.style << " scenario " << c.scenario;
        EXPECT_EQ(shownWallHeight(3), c.heightOfThree) << "style " << c.style;
    }
}

} // namespace
