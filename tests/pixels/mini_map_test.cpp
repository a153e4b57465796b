// The mini-map and the automap drawn from known seen cells: each cell's
// tiles read back from the pixels of a tile sheet drawn here, the whole
// automap and a mini-map compared with reference pictures, the seen flags
// and the automap screen's labels and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_loop.h"
#include "shell/picture_files.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "support/maze_walk_fixture.h"
#include "support/picture_test_support.h"
#include "support/real_window/gl_readback.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/automap.h"
#include "world/automap_screens.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/mini_map.h"
#include "world/player_record.h"

using picture_test::blackColour;
using picture_test::compareWithReference;
using picture_test::presentAndCapture;
using picture_test::savePicture;
using picture_test::ScratchDataFolder;
using picture_test::setPixel;
using picture_test::solidImage;
using picture_test::transparentColour;

namespace {

// ---------------------------------------------------------------------------
// A tile sheet whose tiles can be told apart by a few pixels: ground and
// unseen fill their tile, walls and doors are two-pixel lines along their
// side, places a square in the middle, arrows a smaller square over it.
// Every tile the maps never draw is loud magenta.

const Colour groundColour(40, 40, 40);
// The colours below are what readCell looks for. Each differs from the others by far more than the
// four-per-channel slack in near(), so no reading can match two of them.
const Colour unseenColour(0, 0, 140);
const Colour wallColour(250, 250, 250);
const Colour doorColour(250, 130, 0);
// Every tile starts in this colour, so a tile the sheet never redraws reads back as "?(255,0,255)"
// and shows up in a failed expectation.
const Colour wrongTileColour(255, 0, 255);

// Pairs a sheet tile index with the colour of its marker square, so tileAmong can turn a sampled
// pixel back into the tile number the expectations name.
struct TileColour {
    std::int32_t tile;
    Colour colour;
};

// Place tiles draw an eight-by-eight square at tile pixels 4 to 11. The tile numbers here are the
// ones the expected readings such as "place:9" use.
const TileColour placeColours[] = {
    {9, Colour(200, 0, 0)},    {10, Colour(0, 200, 0)},   {11, Colour(200, 200, 0)},
    {12, Colour(0, 200, 200)}, {13, Colour(200, 0, 200)}, {22, Colour(120, 60, 200)},
    {25, Colour(60, 120, 0)},
};

// Arrow tiles draw a four-by-four square at tile pixels 6 to 9. The tests pair 14 with
// Facing::north, 15 with south, 16 with east and 17 with west.
const TileColour arrowColours[] = {
    {14, Colour(255, 90, 90)},
    {15, Colour(90, 255, 90)},
    {16, Colour(90, 90, 255)},
    {17, Colour(255, 255, 90)},
};

// The sheet holds eight 16-pixel tiles per row, so tile t starts at column t % 8 and row t / 8;
// tile 24 starts at (0, 48). The x and y ranges include the start and exclude the end.
void fill(Image& sheet, std::int32_t tile, int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            setPixel(sheet, static_cast<unsigned>(16 * (tile % 8) + x),
                     static_cast<unsigned>(16 * (tile / 8) + y), c);
        }
    }
}

// Draws a two-pixel strip along one edge of the tile. Any side letter other than W, E or N draws
// the south strip.
void drawSideLine(Image& sheet, std::int32_t tile, char side, Colour c) {
    switch (side) {
    case 'W':
        fill(sheet, tile, 0, 0, 2, 16, c);
        break;
    case 'E':
        fill(sheet, tile, 14, 0, 16, 16, c);
        break;
    case 'N':
        fill(sheet, tile, 0, 0, 16, 2, c);
        break;
    default:
        fill(sheet, tile, 0, 14, 16, 16, c);
        break;
    }
}

// 128 by 64 pixels gives 8 by 4 tiles, that is tiles 0 to 31. The order matters: magenta first,
// then each drawn tile is cleared to transparent before its mark. Wall, door, place and arrow
// tiles therefore cover only their mark when laid over ground.
Image fixtureTileSheet() {
    Image sheet = solidImage(128, 64, transparentColour);
    for (std::int32_t tile = 0; tile < 32; ++tile) {
        fill(sheet, tile, 0, 0, 16, 16, wrongTileColour);
    }
    fill(sheet, 0, 0, 0, 16, 16, groundColour);
    fill(sheet, 24, 0, 0, 16, 16, unseenColour);
    // Walls are tiles 1 W, 2 S, 3 E, 4 N, and doors follow the same order at 5 to 8.
    const char sides[] = {'W', 'S', 'E', 'N'}; // tiles 1 to 4, doors 5 to 8
    for (std::int32_t i = 0; i < 4; ++i) {
        // Clearing the magenta first is what lets the ground beneath show through everywhere but
        // the line.
        fill(sheet, 1 + i, 0, 0, 16, 16, transparentColour);
        fill(sheet, 5 + i, 0, 0, 16, 16, transparentColour);
        drawSideLine(sheet, 1 + i, sides[i], wallColour);
        drawSideLine(sheet, 5 + i, sides[i], doorColour);
    }
    for (const TileColour& place : placeColours) {
        fill(sheet, place.tile, 0, 0, 16, 16, transparentColour);
        fill(sheet, place.tile, 4, 4, 12, 12, place.colour);
    }
    for (const TileColour& arrow : arrowColours) {
        fill(sheet, arrow.tile, 0, 0, 16, 16, transparentColour);
        fill(sheet, arrow.tile, 6, 6, 10, 10, arrow.colour);
    }
    return sheet;
}

// The slack of 4 per channel absorbs rounding from blending. Alpha is not compared.
bool near(Colour a, Colour b) {
    return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
}

// The leading "?" keeps an unknown colour apart from a tile name; magenta reads "?(255,0,255)".
std::string colourName(Colour c) {
    std::ostringstream out;
    out << "?(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
    return out.str();
}

// ---------------------------------------------------------------------------
// Reading a drawn cell back: what lies at a place whose screen position is
// (x, y), the tile itself starting one pixel right of and below it. The
// answer reads like "ground place:9 arrow:16 N:wall E:door"; "empty" is a
// place where nothing was drawn.

std::string tileAmong(const TileColour* colours, std::size_t count, Colour c) {
    // Returns the first listed tile within near() tolerance, or the colour's name when none
    // matches.
    for (std::size_t i = 0; i < count; ++i) {
        if (near(c, colours[i].colour)) {
            return std::to_string(colours[i].tile);
        }
    }
    return colourName(c);
}

// Ground means nothing lies on that side, which the caller shows by omitting the side. Any other
// unknown colour is named so a failure shows it.
std::string sideReading(Colour c) {
    if (near(c, wallColour)) {
        return "wall";
    }
    if (near(c, doorColour)) {
        return "door";
    }
    return near(c, groundColour) ? "" : colourName(c);
}

// Samples a few tile pixels chosen so each one can be covered by only certain marks. (2,2) lies
// outside the side strips, the place square and the arrow square. (4,4) is the place square's
// corner, outside the arrow square. (7,7) is inside both squares. A cell with place 9 and arrow 16
// reads "ground place:9 arrow:16".
std::string readCell(const Image& image, std::int32_t x, std::int32_t y) {
    auto at = [&](int dx, int dy) {
        return image.getPixel(static_cast<unsigned>(x + 1 + dx), static_cast<unsigned>(y + 1 + dy));
    };
    // Only the ground or unseen fill can reach (2,2), so this pixel decides what kind of cell was
    // drawn.
    const Colour base = at(2, 2);
    // The frame is cleared to black before drawing, so black means no tile reached this place.
    if (near(base, blackColour)) {
        return "empty";
    }
    if (near(base, unseenColour)) {
        return "unseen";
    }
    // A tile other than ground or unseen, such as a magenta one, is reported by its colour and
    // read no further.
    if (!near(base, groundColour)) {
        return colourName(base);
    }
    std::string text = "ground";
    if (!near(at(4, 4), groundColour)) {
        text += " place:" + tileAmong(placeColours, std::size(placeColours), at(4, 4));
    }
    // Comparing with (4,4) rather than with ground finds an arrow whether it sits over bare ground
    // or over a place square.
    if (!near(at(7, 7), at(4, 4))) {
        text += " arrow:" + tileAmong(arrowColours, std::size(arrowColours), at(7, 7));
    }
    // The samples sit at mid-edge, inside one side strip and clear of the others. Their order
    // fixes the order of the marks in the text, so expectations read "N:... S:... W:... E:...".
    const struct {
        const char* name;
        int dx;
        int dy;
    } sides[] = {{"N", 8, 0}, {"S", 8, 15}, {"W", 0, 8}, {"E", 15, 8}};
    for (const auto& side : sides) {
        const std::string mark = sideReading(at(side.dx, side.dy));
        if (!mark.empty()) {
            text += std::string(" ") + side.name + ":" + mark;
        }
    }
    return text;
}

// The cell at (column, row) of the mini-map's nine-by-nine places.
std::string readMiniMapPlace(const Image& image, std::int32_t column, std::int32_t row) {
    // Mini-map place (4, 4) is the player's own cell, and each place is 16 pixels from the next.
    return readCell(image, miniMapLeft + 16 * column, miniMapTop + 16 * row);
}

// The cell at (column, row) of the automap's quarter.
std::string readAutomapPlace(const Image& image, std::int32_t column, std::int32_t row) {
    // The automap quarter starts at the window's origin. Place (8, 10) starts at pixel (128, 160),
    // so its tile starts at (129, 161).
    return readCell(image, 16 * column, 16 * row);
}

// Tiles are copied pixel for pixel, so the picture must match exactly but
// for rounding of the blending (as near() allows). QVZ_WRITE_AUTOMAP_REFERENCES=1
// rewrites the references.
constexpr picture_test::ReferenceTolerance tileTolerance = {4, 255.0, 0.0};

// Copies a rectangle into a new image so that a reference comparison covers only that area. Every
// pixel of the black fill is then overwritten.
Image cropped(const Image& image, unsigned left, unsigned top, unsigned width, unsigned height) {
    Image part = solidImage(width, height, blackColour);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            setPixel(part, x, y, image.getPixel(left + x, top + y));
        }
    }
    return part;
}

// ---------------------------------------------------------------------------

class MapDrawing : public testing::Test {
  protected:
    // As a member it is constructed before SetUp runs, so it is in place when SetUp writes the
    // tile sheet under data/images.
    ScratchDataFolder folder;

    // The player record, map cells and seen flags are shared state, so every test starts from the
    // same city map 0, 64 by 64, with the player at (40, 10) facing east. That cell lies in the
    // north-east quarter, which starts at (32, 0).
    void SetUp() override {
        useTestWindow(DisplayMode::classicArt);
        std::filesystem::create_directories("data/images");
        // The sheet must be written before loadMapTiles reads it, or the maps would draw from
        // other tiles.
        savePicture(fixtureTileSheet(), pictureFile(GamePicture::mapTiles));
        loadMapTiles();
        clearAutomap();
        player.scenario = Scenario::city;
        player.mapNumber = 0;
        player.screenMode = ScreenMode::maze;
        player.miniMapShown = true;
        openMap(64, 64);
        standAt(40, 10, Facing::east);
    }

    // Resets the shared state a test may have changed, so later tests do not inherit seen flags, a
    // location screen mode or another display mode.
    void TearDown() override {
        clearAutomap();
        player.screenMode = ScreenMode::maze;
        useTestWindow(DisplayMode::classicArt);
    }

    // Resets every cell, clearing walls and place codes from earlier cases. Seen flags are left
    // alone, which is why callers pair this with clearAutomap.
    static void openMap(std::int32_t width, std::int32_t height) {
        player.mapWidth = width;
        player.mapHeight = height;
        std::fill(std::begin(mapCells), std::end(mapCells), MapCell{});
    }

    static void standAt(std::int32_t x, std::int32_t y, std::int32_t facing) {
        player.x = x;
        player.y = y;
        player.facing = facing;
    }

    static MapCell& cell(std::int32_t x, std::int32_t y) { return mapCells[cellIndex(x, y)]; }

    // Both bounds are inclusive: seeRect(44, 8, 45, 9) marks four cells.
    static void seeRect(std::int32_t left, std::int32_t top, std::int32_t right,
                        std::int32_t bottom) {
        for (std::int32_t y = top; y <= bottom; ++y) {
            for (std::int32_t x = left; x <= right; ++x) {
                markCellSeen(player.mapNumber, x, y);
            }
        }
    }

    // The black clear is what lets readCell report "empty" for undrawn places.
    static const Image& drawnAutomap() {
        gl_readback::setClearGrey(0.0f);
        beginFrame();
        drawAutomap();
        return presentAndCapture();
    }

    // A grey clear lets a test see which pixels the mini-map leaves uncovered; the full-view test
    // uses 100/255.
    static const Image& drawnMiniMap(float clearGrey = 0.0f) {
        gl_readback::setClearGrey(clearGrey);
        beginFrame();
        drawMiniMap();
        const Image& shot = presentAndCapture();
        // Back to the game's black, which every other frame clears to.
        gl_readback::setClearGrey(0.0f);
        return shot;
    }

    // A small district in the north-east quarter: a street with walls on
    // both sides, a block of four shops behind a door, a guild cell and a
    // pad code, part of it seen, the rest not.
    static void buildDistrict() {
        // Row 10 from x 33 to 50 becomes the street. The wall-code test reads codes 13 and 14 as
        // walls, so the street has walls on both long sides.
        for (std::int32_t x = 33; x <= 50; ++x) {
            cell(x, 10).northWall = 13;
            cell(x, 10).southWall = 14;
        }
        // In the quarter this is column 13, which reads "ground N:door S:wall".
        cell(45, 10).northWall = 3; // the block's door
        cell(33, 10).westWall = 5;  // a secret door: looks like a wall
        cell(50, 10).eastWall = 26; // a passable texture: a door
        // Indexed [y - 8][x - 44]: (44,8) gets 80, (45,8) 48, (44,9) 144 and (45,9) 112. The spot
        // checks read these as places 9, 11, 13 and 12.
        const std::int32_t shops[2][2] = {{80, 48}, {144, 112}};
        for (std::int32_t y = 8; y <= 9; ++y) {
            for (std::int32_t x = 44; x <= 45; ++x) {
                cell(x, y).locationCode = shops[y - 8][x - 44];
                // Only the block's outer edge gets walls. The inner sides get codes 1 and 2, which
                // the wall-code test reads as nothing.
                cell(x, y).northWall = y == 8 ? 14 : 0;
                cell(x, y).southWall = y == 9 && x != 45 ? 14 : 0;
                cell(x, y).westWall = x == 44 ? 13 : 1;
                cell(x, y).eastWall = x == 45 ? 13 : 2;
            }
        }
        // The bottom-right shop opens south onto the street, through door code 3 in its own cell.
        cell(45, 9).southWall = 3;
        // In the city the spot checks read 240 as place 9, 230 as bare ground and 208 as place 25.
        cell(38, 12).locationCode = 240;
        cell(39, 12).locationCode = 230;
        cell(40, 12).locationCode = 208;
        seeRect(33, 10, 50, 10);
        seeRect(44, 8, 45, 9); // the block, marked as its place does on entry
        seeRect(38, 12, 40, 12);
        seeRect(60, 28, 63, 31); // a corner far from the street
    }
};

// Each place code is drawn once per scenario, and the expected reading comes from the column that
// matches the scenario.
TEST_F(MapDrawing, EachPlaceCodeShowsItsTileByScenario) {
    struct Case {
        std::int32_t code;
        const char* city;
        const char* dungeon;
        const char* arena;
    };
    const Case cases[] = {
        {0, "ground", "ground", "ground"},
        {3, "ground place:11", "ground place:11", "ground place:11"},
        {35, "ground place:11", "ground place:11", "ground place:11"},
        {7, "ground place:11", "ground place:11", "ground place:11"},
        {29, "ground place:11", "ground place:11", "ground place:11"},
        {48, "ground place:11", "ground place:11", "ground place:11"},
        {12, "ground place:9", "ground place:9", "ground place:9"},
        {80, "ground place:9", "ground place:9", "ground place:9"},
        {13, "ground place:12", "ground place:12", "ground place:12"},
        {112, "ground place:12", "ground place:12", "ground place:12"},
        {15, "ground place:10", "ground place:10", "ground place:10"},
        {16, "ground place:10", "ground place:10", "ground place:10"},
        {19, "ground place:25", "ground place:25", "ground place:25"},
        {87, "ground place:25", "ground place:25", "ground place:25"},
        {144, "ground place:13", "ground place:13", "ground place:13"},
        {208, "ground place:25", "ground", "ground"},
        {240, "ground place:9", "ground place:22", "ground"},
        {224, "ground", "ground place:22", "ground"},
        {255, "ground", "ground place:22", "ground"},
        {223, "ground", "ground", "ground"},
        {192, "ground", "ground", "ground"},
        {1, "ground", "ground", "ground"},
        {302, "ground", "ground", "ground"},
        {-5, "ground", "ground", "ground"},
    };
    const std::int32_t scenarios[] = {Scenario::city, Scenario::dungeon, Scenario::arena};
    for (const std::int32_t scenario : scenarios) {
        player.scenario = scenario;
        // The dungeon is read from map 1 and the others from map 0, so the seen flags must be set
        // on the same map the drawing reads.
        player.mapNumber = scenario == Scenario::dungeon ? 1 : 0;
        // Seen flags are cleared per scenario, so only the cells marked in this pass show.
        clearAutomap();
        // One code per cell along rows 20 and 22 of the north-east quarter.
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // The 24 codes fill x 32 to 47 on row 20, then x 32 to 39 on row 22. All lie in the
            // quarter that holds the player at (40, 10).
            const std::int32_t x = 32 + static_cast<std::int32_t>(i % 16);
            const std::int32_t y = 20 + 2 * static_cast<std::int32_t>(i / 16);
            cell(x, y).locationCode = cases[i].code;
            markCellSeen(player.mapNumber, x, y);
        }
        const Image& image = drawnAutomap();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            const char* expected = scenario == Scenario::city      ? c.city
                                   : scenario == Scenario::dungeon ? c.dungeon
                                                                   : c.arena;
            // The quarter starts at x 32, so the automap column is x - 32, which is i % 16.
            const std::int32_t column = static_cast<std::int32_t>(i % 16);
            const std::int32_t row = 20 + 2 * static_cast<std::int32_t>(i / 16);
            EXPECT_EQ(readAutomapPlace(image, column, row), expected)
                << "code " << c.code << " in scenario " << scenario;
        }
    }
}

// Each code is tried on all four sides, to show that a mark appears on the side it was set and
// nowhere else.
TEST_F(MapDrawing, EachWallCodeShowsAWallADoorOrNothingOnItsSide) {
    struct Case {
        std::int32_t code;
        const char* mark; // "wall", "door" or ""
    };
    const Case cases[] = {
        {0, ""},       {1, ""},      {2, ""},      {3, "door"},  {4, "door"},  {5, "wall"},
        {6, "wall"},   {7, ""},      {8, "door"},  {9, "door"},  {10, "door"}, {11, ""},
        {12, ""},      {13, "wall"}, {14, "wall"}, {15, ""},     {19, ""},     {20, "door"},
        {25, "door"},  {36, "door"}, {37, "wall"}, {38, "door"}, {49, "door"}, {50, "door"},
        {255, "door"}, {-1, ""},
    };
    // Each code on one side of its own cell, the four sides in turn.
    const char* sideNames[] = {"N", "S", "W", "E"};
    for (int side = 0; side < 4; ++side) {
        // A fresh map per side keeps the previous side's codes from adding marks to the readings.
        openMap(64, 64);
        clearAutomap();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            // The 26 cases take every second column from x 32 to 56 on rows 14 and 16, leaving an
            // untouched cell between tested cells.
            const std::int32_t x = 32 + 2 * static_cast<std::int32_t>(i % 13);
            const std::int32_t y = 14 + 2 * static_cast<std::int32_t>(i / 13);
            MapCell& c = cell(x, y);
            // Same order as sideNames, so side 0 writes the north wall and reads "N:".
            std::int32_t* walls[] = {&c.northWall, &c.southWall, &c.westWall, &c.eastWall};
            *walls[side] = cases[i].code;
            markCellSeen(player.mapNumber, x, y);
        }
        const Image& image = drawnAutomap();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const std::string mark = cases[i].mark;
            const std::string expected =
                mark.empty() ? "ground" : "ground " + std::string(sideNames[side]) + ":" + mark;
            const std::int32_t column = 2 * static_cast<std::int32_t>(i % 13);
            const std::int32_t row = 14 + 2 * static_cast<std::int32_t>(i / 13);
            EXPECT_EQ(readAutomapPlace(image, column, row), expected)
                << "wall code " << cases[i].code << " on side " << sideNames[side];
        }
    }
}

// The automap shows the 32-by-32 quarter holding the player, with the player's cell at column x -
// originX and row y - originY. For (63, 32) that is the quarter from (32, 32), column 31, row 0.
TEST_F(MapDrawing, TheAutomapShowsTheQuarterThatHoldsThePlayer) {
    struct Case {
        std::int32_t mapSize;
        std::int32_t x;
        std::int32_t y;
        std::int32_t facing;
        std::int32_t column; // the arrow's place in the quarter
        std::int32_t row;
        const char* arrow;
    };
    const Case cases[] = {
        {64, 40, 10, Facing::east, 8, 10, "ground arrow:16"},
        {64, 31, 10, Facing::west, 31, 10, "ground arrow:17"},
        {64, 32, 10, Facing::north, 0, 10, "ground arrow:14"},
        {64, 5, 63, Facing::south, 5, 31, "ground arrow:15"},
        {64, 63, 32, Facing::east, 31, 0, "ground arrow:16"},
        {32, 10, 20, Facing::north, 10, 20, "ground arrow:14"},
    };
    for (const Case& c : cases) {
        openMap(c.mapSize, c.mapSize);
        clearAutomap();
        standAt(c.x, c.y, c.facing);
        markCellSeen(0, c.x, c.y);
        // A seen cell at the quarter's first place shows which quarter it is.
        const std::int32_t originX = c.x < 32 ? 0 : 32;
        const std::int32_t originY = c.y < 32 ? 0 : 32;
        // Code 144 reads as place 13. A seen place at the quarter's first cell shows on automap
        // place (0, 0) only if the right quarter was drawn.
        cell(originX, originY).locationCode = 144;
        markCellSeen(0, originX, originY);
        const Image& image = drawnAutomap();
        EXPECT_EQ(readAutomapPlace(image, c.column, c.row), c.arrow) << c.x << "," << c.y;
        // The check is skipped only for a case whose arrow would itself sit on place (0, 0).
        if (!(c.column == 0 && c.row == 0)) {
            EXPECT_EQ(readAutomapPlace(image, 0, 0), "ground place:13") << c.x << "," << c.y;
        }
        // The cell beside the player was never seen.
        const std::int32_t besideColumn = c.column == 31 ? 30 : c.column + 1;
        EXPECT_EQ(readAutomapPlace(image, besideColumn, c.row), "unseen") << c.x << "," << c.y;
    }
    // The worked example: at (40, 10) the arrow lands on window pixel (129, 161).
    openMap(64, 64);
    standAt(40, 10, Facing::east);
    const Image& image = drawnAutomap();
    // Place (8, 10) starts at (128, 160), its tile at (129, 161), and the arrow square at tile
    // pixels 6 to 9. (135, 167) is therefore inside the square.
    EXPECT_TRUE(near(image.getPixel(129 + 6, 161 + 6), arrowColours[2].colour));
    // (134, 166) is tile pixel (5, 5), just outside the arrow square. So the tile really starts
    // one pixel in.
    EXPECT_FALSE(near(image.getPixel(128 + 6, 160 + 6), arrowColours[2].colour));
}

// Places the district around the player at (40, 10). The reference picture and the readings
// describe the same frame.
TEST_F(MapDrawing, TheAutomapMatchesItsReferencePicture) {
    buildDistrict();
    const Image& image = drawnAutomap();
    // The quarter and the legend column.
    EXPECT_EQ(compareWithReference(cropped(image, 0, 0, 560, 520), "automap", "automap_city",
                                   tileTolerance),
              "");
    // Spot checks that say what the picture holds.
    EXPECT_EQ(readAutomapPlace(image, 8, 10), "ground arrow:16 N:wall S:wall");
    EXPECT_EQ(readAutomapPlace(image, 13, 10), "ground N:door S:wall");
    // Cell (33, 10) has secret door code 5 on its west side, and it reads as a wall.
    EXPECT_EQ(readAutomapPlace(image, 1, 10), "ground N:wall S:wall W:wall");
    // Cell (50, 10) has code 26 on its east side, and it reads as a door.
    EXPECT_EQ(readAutomapPlace(image, 18, 10), "ground N:wall S:wall E:door");
    EXPECT_EQ(readAutomapPlace(image, 12, 8), "ground place:9 N:wall W:wall");
    EXPECT_EQ(readAutomapPlace(image, 13, 9), "ground place:12 S:door E:wall");
    EXPECT_EQ(readAutomapPlace(image, 6, 12), "ground place:9");
    EXPECT_EQ(readAutomapPlace(image, 7, 12), "ground");
    EXPECT_EQ(readAutomapPlace(image, 8, 12), "ground place:25");
    // Cell (45, 7) was never marked, so it shows the unseen fill.
    EXPECT_EQ(readAutomapPlace(image, 13, 7), "unseen");
    // The legend tiles stand alone, with no ground under them.
    const struct {
        std::int32_t y;
        std::int32_t tile;
    } legend[] = {{50, 13}, {86, 12}, {122, 9}, {158, 10}, {196, 11}, {228, 9}, {260, 25}};
    // Each legend entry is tested at its place square, to name the tile, and at tile pixel (2, 2),
    // which must stay black because no ground was drawn there.
    for (const auto& entry : legend) {
        const Colour shown = image.getPixel(528 + 1 + 4, static_cast<unsigned>(entry.y + 1 + 4));
        EXPECT_EQ(tileAmong(placeColours, std::size(placeColours), shown),
                  std::to_string(entry.tile))
            << "legend at y " << entry.y;
        EXPECT_TRUE(
            near(image.getPixel(528 + 1 + 2, static_cast<unsigned>(entry.y + 1 + 2)), blackColour));
    }
}

// The mini-map's nine rows as characters: '.' an empty place, 'u' unseen,
// 'g' seen ground, 'A' the arrow on seen ground, '?' anything else.
std::vector<std::string> miniMapGrid(const Image& image) {
    // The prefix test only matches a reading that begins "ground arrow:". An arrow over a place,
    // read as "ground place:... arrow:...", gives '?' instead, as do walls on any cell other than
    // the arrow's.
    std::vector<std::string> grid;
    for (std::int32_t row = 0; row < 9; ++row) {
        std::string line;
        for (std::int32_t column = 0; column < 9; ++column) {
            const std::string reading = readMiniMapPlace(image, column, row);
            line += reading == "empty"                       ? '.'
                    : reading == "unseen"                    ? 'u'
                    : reading == "ground"                    ? 'g'
                    : reading.rfind("ground arrow:", 0) == 0 ? 'A'
                                                             : '?';
        }
        grid.push_back(line);
    }
    return grid;
}

// Place (c, r) shows map cell (x - 4 + c, y - 4 + r), and cells off the map stay undrawn. At (0,
// 0) columns and rows 0 to 3 fall before the map, so seen cell (4, 4) lands on place (8, 8).
TEST_F(MapDrawing, TheMiniMapShowsTheNineByNineCellsAroundThePlayer) {
    struct Point {
        std::int32_t x;
        std::int32_t y;
    };
    struct Case {
        const char* name;
        std::int32_t width;
        std::int32_t height;
        Point player;
        std::vector<Point> seen;
        std::vector<std::string> grid;
    };
    // In the third case the map is 40 by 20 and the player stands at (39, 18). Columns 5 to 8
    // would be x 40 to 43 and rows 6 to 8 would be y 20 to 22, all off the map, so they stay '.'.
    const Case cases[] = {
        {"a map's north-west corner",
         64,
         64,
         {0, 0},
         {{0, 0}, {1, 0}, {2, 1}, {4, 4}},
         {".........", ".........", ".........", ".........", "....Aguuu", "....uuguu", "....uuuuu",
          "....uuuuu", "....uuuug"}},
        {"the middle of the map",
         64,
         64,
         {10, 10},
         {{10, 10}, {6, 6}, {14, 14}, {11, 9}, {9, 11}},
         {"guuuuuuuu", "uuuuuuuuu", "uuuuuuuuu", "uuuuuguuu", "uuuuAuuuu", "uuuguuuuu", "uuuuuuuuu",
          "uuuuuuuuu", "uuuuuuuug"}},
        {"the south-east corner of a map that is not square",
         40,
         20,
         {39, 18},
         {{39, 18}, {38, 19}, {35, 14}},
         {"guuuu....", "uuuuu....", "uuuuu....", "uuuuu....", "uuuuA....", "uuugu....", ".........",
          ".........", "........."}},
    };
    for (const Case& c : cases) {
        openMap(c.width, c.height);
        clearAutomap();
        standAt(c.player.x, c.player.y, Facing::north);
        for (const Point& p : c.seen) {
            markCellSeen(player.mapNumber, p.x, p.y);
        }
        EXPECT_EQ(miniMapGrid(drawnMiniMap()), c.grid) << c.name;
    }
}

// Standing at (44, 10), mini-map place (4, 2) is cell (44, 8), place (5, 3) is (45, 9), place (5,
// 4) is (45, 10) and place (0, 6) is (40, 12).
TEST_F(MapDrawing, TheMiniMapDrawsCellsAndArrowLikeTheAutomap) {
    buildDistrict();
    struct Case {
        std::int32_t facing;
        const char* centre;
    };
    const Case cases[] = {{Facing::west, "ground arrow:17 N:wall S:wall"},
                          {Facing::north, "ground arrow:14 N:wall S:wall"},
                          {Facing::east, "ground arrow:16 N:wall S:wall"},
                          {Facing::south, "ground arrow:15 N:wall S:wall"},
                          {0, "ground N:wall S:wall"}};
    for (const Case& c : cases) {
        standAt(44, 10, c.facing);
        const Image& image = drawnMiniMap();
        EXPECT_EQ(readMiniMapPlace(image, 4, 4), c.centre) << "facing " << c.facing;
        EXPECT_EQ(readMiniMapPlace(image, 4, 2), "ground place:9 N:wall W:wall");
        EXPECT_EQ(readMiniMapPlace(image, 5, 3), "ground place:12 S:door E:wall");
        EXPECT_EQ(readMiniMapPlace(image, 5, 4), "ground N:door S:wall");
        EXPECT_EQ(readMiniMapPlace(image, 0, 6), "ground place:25"); // the healer
        EXPECT_EQ(readMiniMapPlace(image, 0, 0), "unseen");
    }
    // Only the plane of the current map counts.
    player.mapNumber = 2;
    EXPECT_EQ(readMiniMapPlace(drawnMiniMap(), 4, 2), "unseen");
}

// The mini-map draws its tiles in one call; the picture is that of the same
// tiles drawn one sprite at a time, overlaps and all.
TEST_F(MapDrawing, TheMiniMapInOneDrawMatchesItsTilesDrawnOneByOne) {
    buildDistrict();
    standAt(44, 10, Facing::north);
    // A copy, not a reference, keeps the first picture apart from the second capture.
    const Image batched = drawnMiniMap();

    gl_readback::setClearGrey(0.0f);
    beginFrame();
    for (std::int32_t row = 0; row < 9; ++row) {
        for (std::int32_t column = 0; column < 9; ++column) {
            // Repeats the mini-map's placement rules cell by cell: skip cells off the map, draw
            // seen cells whole, draw the unseen tile otherwise, then draw the arrow on top.
            const std::int32_t mapX = player.x - 4 + column;
            const std::int32_t mapY = player.y - 4 + row;
            const std::int32_t screenX = miniMapLeft + 16 * column;
            const std::int32_t screenY = miniMapTop + 16 * row;
            if (!isInsideMap(mapX, mapY)) {
                continue;
            }
            if (isCellSeen(player.mapNumber, mapX, mapY)) {
                drawMapCell(mapX, mapY, screenX, screenY);
            } else {
                drawMapTile(screenX, screenY, MapTile::unseen);
            }
        }
    }
    // The centre place is four places in, that is 64 pixels from the mini-map's corner.
    drawMapTile(miniMapLeft + 64, miniMapTop + 64, playerArrowTile(Facing::north));
    const Image& oneByOne = presentAndCapture();

    // Pixels are compared exactly: both pictures come from the same tiles through the same drawing
    // path.
    ASSERT_EQ(batched.getSize(), oneByOne.getSize());
    int differing = 0;
    int lit = 0;
    for (unsigned y = 0; y < batched.getSize().y; ++y) {
        for (unsigned x = 0; x < batched.getSize().x; ++x) {
            differing += batched.getPixel(x, y) != oneByOne.getPixel(x, y);
            lit += batched.getPixel(x, y) != blackColour;
        }
    }
    EXPECT_EQ(differing, 0);
    // Two blank frames would also match, so this check makes sure the picture holds many drawn
    // pixels.
    EXPECT_GT(lit, 1000);
}

TEST_F(MapDrawing, AHiddenMiniMapDrawsNothing) {
    buildDistrict();
    player.miniMapShown = false;
    // Nothing is drawn at all, not even the unseen tiles.
    EXPECT_EQ(miniMapGrid(drawnMiniMap()), std::vector<std::string>(9, "........."));
}

// At (33, 1) rows 0 to 2 of the mini-map fall before the map's top, so part of the backing square
// shows with no cells on it.
TEST_F(MapDrawing, TheFullViewMiniMapSitsOnABackingSquare) {
    buildDistrict();
    standAt(33, 1, Facing::south);
    markCellSeen(0, 33, 1);
    markCellSeen(0, 33, 0);
    markCellSeen(0, 32, 2);
    cell(33, 0).northWall = 13;
    cell(32, 2).locationCode = 16;
    useTestWindow(DisplayMode::newArtFullView);
    // Over a grey window the half-black backing shows as a darker square.
    const Image& image = drawnMiniMap(100.0f / 255.0f);
    EXPECT_EQ(compareWithReference(cropped(image, static_cast<unsigned>(miniMapLeft - 2),
                                           static_cast<unsigned>(miniMapTop - 2), 182, 182),
                                   "automap", "minimap_full_view", tileTolerance),
              "");
    const auto pixel = [&](std::int32_t x, std::int32_t y) {
        return image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    };
    // These three edge pixels read yellow, 90 pixels along the left, right and top edges of the
    // square.
    EXPECT_TRUE(near(pixel(miniMapLeft, miniMapTop + 90), yellowColour));
    EXPECT_TRUE(near(pixel(miniMapLeft + 177, miniMapTop + 90), yellowColour));
    EXPECT_TRUE(near(pixel(miniMapLeft + 90, miniMapTop), yellowColour));
    // Offset 170 is past the ninth cell (9 * 16 = 144) but inside the square, so only the backing
    // lies there. Half of 100 is 50.
    EXPECT_TRUE(near(pixel(miniMapLeft + 170, miniMapTop + 170), Colour(50, 50, 50)));
    // One pixel left of the square still shows the window's grey.
    EXPECT_TRUE(near(pixel(miniMapLeft - 1, miniMapTop + 90), Colour(100, 100, 100)));
    // Cell (33, 1) with the south-facing arrow; (33, 0) above it has wall code 13 on its north
    // side; (32, 2) has code 16, read as place 10.
    EXPECT_EQ(readMiniMapPlace(image, 4, 4), "ground arrow:15");
    EXPECT_EQ(readMiniMapPlace(image, 4, 3), "ground N:wall");
    EXPECT_EQ(readMiniMapPlace(image, 3, 5), "ground place:10");

    // On a location screen the square is left out; so it is in the other
    // styles.
    player.screenMode = ScreenMode::location;
    // With no backing square the pixel where its edge would be keeps the window grey.
    EXPECT_TRUE(near(
        drawnMiniMap(100.0f / 255.0f)
            .getPixel(static_cast<unsigned>(miniMapLeft), static_cast<unsigned>(miniMapTop + 90)),
        Colour(100, 100, 100)));
    player.screenMode = ScreenMode::maze;
    for (const std::int32_t style : {DisplayMode::classicArt, DisplayMode::newArt}) {
        useTestWindow(style);
        EXPECT_TRUE(near(drawnMiniMap(100.0f / 255.0f)
                             .getPixel(static_cast<unsigned>(miniMapLeft),
                                       static_cast<unsigned>(miniMapTop + 90)),
                         Colour(100, 100, 100)))
            << "style " << style;
    }
}

// The flag index is map * 4096 + x + y * mapWidth. (2, 5, 6) on the 64-wide map gives 8192 + 5 +
// 384 = 8581.
TEST_F(MapDrawing, SeenFlagsLieAtMapNumberTimes4096PlusTheCellAndStayOnTheMap) {
    markCellSeen(2, 5, 6);
    EXPECT_EQ(automapSeen[2 * 4096 + 5 + 6 * 64], 1);
    EXPECT_TRUE(isCellSeen(2, 5, 6));
    EXPECT_FALSE(isCellSeen(1, 5, 6));
    // Swapping x and y gives a different index, so that flag was never set.
    EXPECT_FALSE(isCellSeen(2, 6, 5));
    openMap(32, 32);
    markCellSeen(4, 31, 31);
    // On the 32-wide map, (31, 31) gives 31 + 31 * 32 = 1023.
    EXPECT_EQ(automapSeen[4 * 4096 + 1023], 1);
    EXPECT_EQ(std::count(std::begin(automapSeen), std::end(automapSeen), 1), 2);

    // Flags that do not exist are neither written nor read.
    const struct {
        std::int32_t map;
        std::int32_t x;
        std::int32_t y;
    } outside[] = {{-1, 0, 0}, {5, 0, 0},  {0, -1, 0},  {0, 32, 0},
                   {0, 0, 32}, {0, 0, -1}, {4, 31, 40}, {1, 2147483647, 2147483647}};
    for (const auto& o : outside) {
        markCellSeen(o.map, o.x, o.y);
        EXPECT_FALSE(isCellSeen(o.map, o.x, o.y)) << o.map << " " << o.x << "," << o.y;
    }
    // Still the same two flags, so none of the rejected calls wrote a flag anywhere.
    EXPECT_EQ(std::count(std::begin(automapSeen), std::end(automapSeen), 1), 2);
}

// ---------------------------------------------------------------------------
// The automap screen.

struct ScreenFrame {
    // One entry per presented frame, filled by the hook during runAutomapScreen.
    std::int32_t screenMode;
    // Sorted so comparisons ignore drawing order. The expectations are passed through sorted()
    // too, so both sides use the same string order, where "35,10" comes before "35,2".
    std::vector<std::string> upperTexts; // "column,row text", sorted
};

// A function-local static, because the hook is a plain function and has no other way to reach the
// list.
std::vector<ScreenFrame>& screenFrames() {
    static std::vector<ScreenFrame> frames;
    return frames;
}

// Keeps only upper-area text and records the screen mode in force while the frame was presented.
void recordScreenFrame() {
    ScreenFrame frame{player.screenMode, {}};
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.area == TextArea::upper) {
            frame.upperTexts.push_back(std::to_string(entry.column) + "," +
                                       std::to_string(entry.row) + " " + entry.text);
        }
    }
    std::sort(frame.upperTexts.begin(), frame.upperTexts.end());
    screenFrames().push_back(frame);
}

std::vector<std::string> sorted(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end());
    return texts;
}

class AutomapScreen : public MapDrawing {
  protected:
    // The hook is installed after the base setup, so only frames presented inside each test are
    // recorded.
    void SetUp() override {
        MapDrawing::SetUp();
        screenFrames().clear();
        setFramePresentedHook(recordScreenFrame);
    }
    // The hook and the scripted keys are removed before the base teardown, so no later frame is
    // recorded and no leftover key reaches another test.
    void TearDown() override {
        setFramePresentedHook(nullptr);
        scriptKeys({});
        MapDrawing::TearDown();
    }
};

// Dungeon and arena expect the same labels. SPACE ends the screen after exactly one frame, which
// is drawn in full-screen mode. The mode is back to maze once the screen returns.
TEST_F(AutomapScreen, ItsLabelsFollowTheScenario) {
    const std::vector<std::string> city = {"33,0 The City", "35,2 Smithy", "35,4 Shop",
                                           "35,6 Bank",     "35,8 Inn",    "35,10 Tavern",
                                           "35,12 Guild",   "35,14 Healer"};
    const std::vector<std::string> elsewhere = {"33,0 Dungeon", "35,2 Smithy",  "35,3 D & P",
                                                "35,5 Vault",   "35,7 Retreat", "35,9 Other",
                                                "35,11 Guild"};
    const struct {
        std::int32_t scenario;
        const std::vector<std::string>& labels;
    } cases[] = {
        {Scenario::city, city}, {Scenario::dungeon, elsewhere}, {Scenario::arena, elsewhere}};
    for (const auto& c : cases) {
        player.scenario = c.scenario;
        screenFrames().clear();
        // One key, so the screen presents one frame before it leaves.
        scriptKeys({"SPACE"});
        runAutomapScreen();
        ASSERT_EQ(screenFrames().size(), 1u);
        EXPECT_EQ(screenFrames()[0].upperTexts, sorted(c.labels)) << "scenario " << c.scenario;
        EXPECT_EQ(screenFrames()[0].screenMode, ScreenMode::fullScreen);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

// Each scripted step yields one frame. The window-close event, the other keys and the empty step
// keep the screen up, so only the seventh step ends it.
TEST_F(AutomapScreen, OnlySpaceReturnMAndEscLeaveIt) {
    for (const char* key : {"SPACE", "RETURN", "M", "ESC"}) {
        screenFrames().clear();
        // Closing the window, other keys and no key at all keep it up.
        scriptSteps({{closeEvent()},
                     {keyPressEvent("X")},
                     {},
                     {keyPressEvent("A")},
                     {keyPressEvent("1")},
                     {keyPressEvent("up")},
                     {keyPressEvent(key)}});
        runAutomapScreen();
        // Every step was used, so it was the leaving key, not an earlier step, that ended the
        // screen.
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(screenFrames().size(), 7u) << "key " << key;
        for (const ScreenFrame& frame : screenFrames()) {
            EXPECT_EQ(frame.screenMode, ScreenMode::fullScreen);
        }
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

// ---------------------------------------------------------------------------
// The first frame of a game marks the start cell, so the mini-map shows it
// at once under the arrow.

int firstFramesCaptured = 0;

// Post-increment: only the first presented frame is captured, and later frames only raise the
// count.
void captureFirstFrame() {
    if (firstFramesCaptured++ == 0) {
        picture_test::captureFrame();
    }
}

// Reuses the maze-walk setup but swaps in the fixture tile sheet, so the first game frame can be
// read like the other pictures.
class FirstGameFrame : public maze_walk::MazeWalkTest {
  protected:
    ScratchDataFolder folder;

    void SetUp() override {
        MazeWalkTest::SetUp();
        std::filesystem::create_directories("data/images");
        // As in MapDrawing, the sheet must be written before loadMapTiles reads it.
        savePicture(fixtureTileSheet(), pictureFile(GamePicture::mapTiles));
        loadMapTiles();
        setFixedFrameTimeForTests(std::chrono::microseconds(1));
    }
};

// The scripted keys end runGameLoop, and scriptFinished confirms all three were used.
TEST_F(FirstGameFrame, ShowsTheStartCellSeenUnderTheArrow) {
    clearAutomap();
    player.miniMapShown = true;
    firstFramesCaptured = 0;
    setFramePresentedHook(captureFirstFrame);
    scriptKeys({"ESC", "Q", "Y"});
    runGameLoop();
    EXPECT_TRUE(scriptFinished());
    const Image& image = picture_test::capturedFrame();
    // The start cell reads as ground with arrow 14, which the other tests pair with Facing::north.
    // Its neighbours are still unseen, so the first frame marked only the cell under the player.
    EXPECT_EQ(readMiniMapPlace(image, 4, 4), "ground arrow:14");
    EXPECT_EQ(readMiniMapPlace(image, 3, 4), "unseen");
    EXPECT_EQ(readMiniMapPlace(image, 6, 6), "unseen");
}

} // namespace
