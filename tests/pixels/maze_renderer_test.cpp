// The maze renderer: which textures and pictures a frame picks, the lists
// and their loaders, the geometry read back from the depth buffer, and the
// view compared with reference pictures in each display style.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "platform/maze_view_backend.h"
#include "platform/picture.h"
#include "platform/texture_filtering.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "support/picture_test_support.h"
#include "support/real_window/gl_readback.h"
#include "support/test_window.h"
#include "world/current_map.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/maze_pictures.h"
#include "world/maze_renderer.h"
#include "world/player_record.h"

using gl_readback::surfaceAt;
using gl_readback::ViewProjection;
using picture_test::blackColour;
using picture_test::compareWithReference;
using picture_test::savePicture;
using picture_test::setPixel;
using picture_test::solidImage;
using picture_test::transparentColour;

namespace {

// ---------------------------------------------------------------------------
// Fixture pictures, drawn here so that the reference views never change with
// the game's own art.

std::uint32_t noise(int x, int y, int seed) {
    // Mixes x, y and seed into a 32-bit value with wrapping unsigned arithmetic. The result
    // depends only on the three arguments, so every fixture picture comes out the same on every
    // run and the references drawn from them stay valid.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^
                      static_cast<std::uint32_t>(y) * 19349663u ^
                      static_cast<std::uint32_t>(seed) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

Colour shade(Colour c, int delta) {
    // The sums are done in int before clamping, so 250 + 20 gives 255 rather than wrapping round.
    auto clamp = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return Colour(clamp(c.r + delta), clamp(c.g + delta), clamp(c.b + delta), c.a);
}

// Staggered blocks with mortar: stone, brick and flagstones.
Image blockPicture(Colour base, int blockW, int blockH, int mortar, int seed) {
    Image image = solidImage(64, 64, blackColour);
    for (int y = 0; y < 64; ++y) {
        // Rows fall into courses blockH tall, and every odd course is shifted by half a block.
        // With blockW 32, the joints of alternate courses sit 16 pixels apart.
        const int course = y / blockH;
        const int shift = (course % 2) * (blockW / 2);
        for (int x = 0; x < 64; ++x) {
            // Example: blockW 32, blockH 16, y 20 gives course 1 and shift 16. Then x 10 gives 26,
            // so block 0 and no joint, since 20 % 16 = 4 and 26 are both past a 2-pixel mortar.
            const int bx = (x + shift) / blockW;
            const bool joint = y % blockH < mortar || (x + shift) % blockW < mortar;
            // Mortar is 70 darker. Each block gets one tint from -20 to 19 from its block column
            // and course, and then each pixel gets a grain from -6 to 5.
            Colour c = joint ? shade(base, -70)
                             : shade(base, static_cast<int>(noise(bx, course, seed) % 40) - 20);
            c = shade(c, static_cast<int>(noise(x, y, seed + 1) % 12) - 6);
            setPixel(image, static_cast<unsigned>(x), static_cast<unsigned>(y), c);
        }
    }
    return image;
}

Image doorPicture(Colour wood) {
    Image image = solidImage(64, 64, blackColour);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Grain runs on pairs of columns. Later rules overwrite earlier ones, so the border
            // wins over the knob, the knob over the iron bands, and the bands over the plank lines
            // every 16 columns.
            Colour c = shade(wood, static_cast<int>(noise(x / 2, y, 7) % 16) - 8);
            if (x % 16 == 0) {
                c = shade(wood, -60);
            }
            if ((y >= 12 && y < 16) || (y >= 48 && y < 52)) {
                c = Colour(60, 60, 66);
            }
            const int dx = x - 46;
            const int dy = y - 32;
            // A knob of radius 3 around 46,32.
            if (dx * dx + dy * dy <= 9) {
                c = Colour(200, 170, 60);
            }
            // The left, right and top edges are darkened; the bottom row keeps the planks.
            if (x < 2 || x >= 62 || y < 2) {
                c = shade(wood, -80);
            }
            setPixel(image, static_cast<unsigned>(x), static_cast<unsigned>(y), c);
        }
    }
    return image;
}

// Iron bars over nothing: the see-through wall.
Image gratePicture(Colour iron) {
    // Starts fully transparent; only the bars are painted.
    Image image = solidImage(64, 64, transparentColour);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Four bars 4 pixels wide, one per 16 columns, with rails 4 rows tall at top and
            // bottom and 3 rows across the middle. The second column of each bar is 40 lighter.
            if (x % 16 < 4 || y < 4 || y >= 60 || (y >= 30 && y < 33)) {
                setPixel(image, static_cast<unsigned>(x), static_cast<unsigned>(y),
                         shade(iron, x % 16 == 1 ? 40 : 0));
            }
        }
    }
    return image;
}

Image beamPicture(Colour wood) {
    Image image = solidImage(64, 64, blackColour);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Grain in bands three rows tall, dark seams every 16 rows and a darker strip down
            // columns 28 to 35.
            Colour c = shade(wood, static_cast<int>(noise(x, y / 3, 11) % 20) - 10);
            if (y % 16 < 2) {
                c = shade(wood, -55);
            }
            if (x >= 28 && x < 36) {
                c = shade(wood, -30);
            }
            setPixel(image, static_cast<unsigned>(x), static_cast<unsigned>(y), c);
        }
    }
    return image;
}

Image plainPicture(Colour colour) {
    // A black top row and left column outline each tile, so repeats of this picture show as a
    // grid.
    Image image = solidImage(16, 16, colour);
    for (unsigned i = 0; i < 16; ++i) {
        setPixel(image, i, 0, blackColour);
        setPixel(image, 0, i, blackColour);
    }
    return image;
}

// A sky with clouds over green hills; the horizon lies at `horizon` rows.
Image skyPicture(unsigned width, unsigned height, unsigned horizon, Colour top, Colour low) {
    Image image = solidImage(width, height, blackColour);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            Colour c;
            // The two sines together lie between -1.5 and 1.5, so the hill line runs between
            // horizon - 0.18 × height and the horizon. For 190 rows and horizon 95 that is between
            // row 60.8 and row 95.
            const float hill = static_cast<float>(horizon) -
                               static_cast<float>(height) * 0.06f *
                                   (1.5f + std::sin(static_cast<float>(x) * 9.0f / width) +
                                    0.5f * std::sin(static_cast<float>(x) * 23.0f / width));
            if (static_cast<float>(y) >= hill) {
                const int depth = static_cast<int>(y) - static_cast<int>(hill);
                // The ground shades with depth below the hill line: 10 darker at the line, back to
                // the plain green 30 rows down.
                c = shade(Colour(70, 120, 50), depth / 3 - 10);
            } else {
                // t stays below 1 here, because y lies above the hill line and the hill line is
                // never below the horizon. So each channel stays between top and low.
                const float t = static_cast<float>(y) / static_cast<float>(horizon);
                c = Colour(static_cast<std::uint8_t>(top.r + (low.r - top.r) * t),
                           static_cast<std::uint8_t>(top.g + (low.g - top.g) * t),
                           static_cast<std::uint8_t>(top.b + (low.b - top.b) * t));
                // One cloud per third of the width, centred in that third, 0.3 of the way down to
                // the horizon. Inside the ellipse the pixel turns near white.
                const float cx = std::fmod(static_cast<float>(x), width / 3.0f) - width / 6.0f;
                const float cy = static_cast<float>(y) - horizon * 0.3f;
                if (cx * cx / (width * width / 100.0f) + cy * cy / (horizon * horizon / 90.0f) <
                    1.0f) {
                    c = Colour(236, 238, 242);
                }
            }
            setPixel(image, x, y, c);
        }
    }
    return image;
}

// The result of mkdir is ignored, so calling this for a folder that already exists changes
// nothing.
void makeFolder(const std::string& path) {
    ::mkdir(path.c_str(), 0755);
}

// Writes count lines of the form "Picture i = name(i)". readPictureList takes each value from two
// characters after the equals sign, so the name is read back exactly.
void writeList(const std::string& path, int count, const std::function<std::string(int)>& name) {
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < count; ++i) {
        out << "Picture " << i << " = " << name(i) << "\n";
    }
}

// Names the pictures the scenes use; every other number shows "plain".
std::string fixtureTextureName(int number) {
    // Numbers outside the switch, such as 13 and 67, all get the outlined plain picture.
    switch (number) {
    case 4:
        return "stone";
    case 5:
        return "door";
    case 6:
        return "grate";
    case 7:
        return "flags";
    case 16:
        return "brick";
    case 60:
        return "beams";
    case 61:
        return "vault";
    default:
        return "plain";
    }
}

// The fixture data tree, written once per run below the temporary folder.
// A temporary folder that goes when the test program ends.
struct TemporaryFolder {
    // Empty when no folder was made, and then the destructor removes nothing. Removal errors are
    // ignored.
    std::string path;
    ~TemporaryFolder() {
        if (!path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
};

std::string makeTemporaryFolder(TemporaryFolder& holder, const char* stem) {
    // mkdtemp replaces the six X's to make a new folder. The returned path ends in a slash so
    // sub-paths can be appended directly.
    std::string pattern = std::string("/tmp/") + stem + "-XXXXXX";
    holder.path = std::string(::mkdtemp(pattern.data())) + "/";
    return holder.path;
}

const std::string& fixtureDataFolder() {
    static TemporaryFolder holder;
    static std::string folder;
    // Built on the first call only; later calls return the same path. The static holder removes
    // the tree when the program ends.
    if (!folder.empty()) {
        return folder;
    }
    folder = makeTemporaryFolder(holder, "qvz-maze");
    for (const char* sub : {"map", "images", "images/textures_original",
                            "images/textures_alternate", "images/backgrounds"}) {
        makeFolder(folder + sub);
    }
    // Both wall lists carry the same names. The background lists differ: the plain one names 360 ×
    // 190 pictures and the Updated one 1024 × 384 pictures, which the display-style test tells
    // apart by size.
    writeList(folder + "map/textures.txt", wallTextureCount, fixtureTextureName);
    writeList(folder + "map/texturesUpdated.txt", wallTextureCount, fixtureTextureName);
    writeList(folder + "map/backgrounds.txt", backgroundCount,
              [](int i) { return i == 8 ? "hills" : "dusk"; });
    writeList(folder + "map/backgroundsUpdated.txt", backgroundCount,
              [](int i) { return i == 8 ? "hillsWide" : "duskWide"; });

    const std::string original = folder + "images/textures_original/";
    // The original and alternate folders hold the same names with other colours and seeds, so
    // every picture differs between the two folders.
    savePicture(blockPicture(Colour(128, 126, 120), 32, 16, 2, 1), original + "stone.png");
    savePicture(blockPicture(Colour(150, 62, 44), 16, 8, 1, 2), original + "brick.png");
    savePicture(blockPicture(Colour(112, 104, 92), 32, 32, 2, 3), original + "flags.png");
    savePicture(blockPicture(Colour(70, 68, 74), 16, 16, 1, 4), original + "vault.png");
    savePicture(doorPicture(Colour(120, 78, 40)), original + "door.png");
    savePicture(gratePicture(Colour(64, 64, 72)), original + "grate.png");
    savePicture(beamPicture(Colour(96, 64, 36)), original + "beams.png");
    savePicture(plainPicture(Colour(200, 40, 200)), original + "plain.png");

    const std::string alternate = folder + "images/textures_alternate/";
    savePicture(blockPicture(Colour(176, 150, 108), 32, 16, 2, 5), alternate + "stone.png");
    savePicture(blockPicture(Colour(120, 50, 40), 16, 8, 1, 6), alternate + "brick.png");
    savePicture(blockPicture(Colour(90, 100, 110), 32, 32, 2, 7), alternate + "flags.png");
    savePicture(blockPicture(Colour(52, 58, 66), 16, 16, 1, 8), alternate + "vault.png");
    savePicture(doorPicture(Colour(80, 96, 60)), alternate + "door.png");
    savePicture(gratePicture(Colour(120, 110, 80)), alternate + "grate.png");
    savePicture(beamPicture(Colour(120, 84, 50)), alternate + "beams.png");
    savePicture(plainPicture(Colour(40, 200, 200)), alternate + "plain.png");

    const std::string backgrounds = folder + "images/backgrounds/";
    savePicture(skyPicture(360, 190, 95, Colour(40, 80, 170), Colour(170, 200, 235)),
                backgrounds + "hills.png");
    savePicture(skyPicture(360, 190, 95, Colour(60, 30, 90), Colour(230, 140, 80)),
                backgrounds + "dusk.png");
    // The wide skies put the horizon on the last row, so their hills run along the bottom.
    savePicture(skyPicture(1024, 384, 384, Colour(30, 70, 160), Colour(180, 205, 240)),
                backgrounds + "hillsWide.png");
    savePicture(skyPicture(1024, 384, 384, Colour(60, 30, 90), Colour(230, 140, 80)),
                backgrounds + "duskWide.png");
    return folder;
}

// ---------------------------------------------------------------------------
// Small maps built in place.

enum Side { north, south, west, east };

void clearMap(std::int32_t width, std::int32_t height) {
    // Resets every cell of mapCells, not only width × height of them, with all four wall heights
    // at 1. A zero height therefore appears only where a test sets it.
    for (MapCell& cell : mapCells) {
        cell = MapCell{};
        cell.northWallHeight = cell.southWallHeight = cell.westWallHeight = cell.eastWallHeight = 1;
    }
    player.mapWidth = width;
    player.mapHeight = height;
}

MapCell& cellOf(std::int32_t x, std::int32_t y) {
    // Row-major: cell x, y is at x + y × mapWidth, so clearMap must have set the width first. No
    // range check is made here.
    return mapCells[x + y * player.mapWidth];
}

// Puts a wall on one side of a cell and, seen from the other side, on the
// neighbour's matching side.
void setWall(std::int32_t x, std::int32_t y, Side side, std::int32_t code,
             std::int32_t height = 1) {
    // bool arithmetic picks the neighbour: east of 3,2 gives 4,2, and north of 3,2 gives 3,1.
    const std::int32_t nx = x + (side == east) - (side == west);
    const std::int32_t ny = y + (side == south) - (side == north);
    auto put = [&](std::int32_t cx, std::int32_t cy, Side s) {
        // A neighbour outside the map is skipped, so walls on the map's edge get only their inside
        // face.
        if (cx < 0 || cy < 0 || cx >= player.mapWidth || cy >= player.mapHeight) {
            return;
        }
        MapCell& cell = cellOf(cx, cy);
        switch (s) {
        case north:
            cell.northWall = code;
            cell.northWallHeight = height;
            break;
        case south:
            cell.southWall = code;
            cell.southWallHeight = height;
            break;
        case west:
            cell.westWall = code;
            cell.westWallHeight = height;
            break;
        case east:
            cell.eastWall = code;
            cell.eastWallHeight = height;
            break;
        }
    };
    put(x, y, side);
    const Side opposite = side == north   ? south
                          : side == south ? north
                          : side == west  ? east
                                          : west;
    put(nx, ny, opposite);
}

void placePlayer(std::int32_t scenario, std::int32_t map, std::int32_t x, std::int32_t y,
                 std::int32_t facing, float offset, std::int32_t zone, std::int32_t set) {
    player.scenario = scenario;
    player.mapNumber = map;
    player.x = x;
    player.y = y;
    player.facing = facing;
    player.cellOffset = offset;
    player.zone = zone;
    player.textureSet = set;
    // Reset so that every scene starts in the same daylight phase.
    player.daylightPhase = 0;
}

// A corridor with a ceiling of its own opens into a walled courtyard under
// the sky: brick and stone walls, doors, a grate, pillars and a far wall
// twice as high.
void buildCourtyard() {
    clearMap(16, 16);
    // An outer ring of code 13 around the 16 × 16 map.
    for (std::int32_t i = 0; i < 16; ++i) {
        setWall(i, 0, north, 13);
        setWall(i, 15, south, 13);
        setWall(0, i, west, 13);
        setWall(15, i, east, 13);
    }
    // The courtyard covers x 3 to 13 and y 2 to 9, with brick (16) on its west and east sides.
    for (std::int32_t y = 2; y <= 9; ++y) {
        setWall(3, y, west, 16);
        setWall(13, y, east, 16);
    }
    for (std::int32_t x = 3; x <= 13; ++x) {
        const bool middle = x >= 7 && x <= 9;
        // The north wall has height 2 except the three middle cells, which stay at height 1. The
        // cell at x 8 uses 4 in place of 16.
        setWall(x, 2, north, x == 8 ? 4 : 16, middle ? 1 : 2);
        // The gap at x 8 is where the corridor enters the courtyard.
        if (x != 8) {
            setWall(x, 9, south, 13);
        }
    }
    // Corridor cells 8,10 to 8,12 have other codes on their first cell's sides and ceiling 60,
    // which the fixture lists name "beams".
    for (std::int32_t y = 10; y <= 12; ++y) {
        setWall(8, y, west, y == 10 ? 3 : 16);
        setWall(8, y, east, y == 10 ? 1 : 13);
        cellOf(8, y).ceiling = 60;
    }
    setWall(8, 12, south, 13);
    // Pillars: cells 5,5 and 11,5 are walled on all four sides.
    for (std::int32_t x : {5, 11}) {
        for (Side side : {north, south, west, east}) {
            setWall(x, 5, side, 13);
        }
    }
    setWall(6, 7, south, 16);
    // In the corridor at 8,11, facing north toward the courtyard, with texture set 2.
    placePlayer(Scenario::city, 0, 8, 11, Facing::north, 1.0f, 0, 2);
}

// A long Dungeon corridor under the fixed ceiling of map 1: the fog of the
// new art swallows its far end.
void buildDungeonCorridor() {
    clearMap(9, 26);
    // A corridor down column 4, walled on both sides. It has an opening to the west at y 19 and
    // code 3 on its east side at y 10 and 22.
    for (std::int32_t y = 0; y < 26; ++y) {
        setWall(4, y, west, y == 19 ? 0 : 13);
        setWall(4, y, east, y == 22 || y == 10 ? 3 : 13);
    }
    // The side cell 3,19 off the opening is closed on its other three sides.
    setWall(3, 19, north, 16);
    setWall(3, 19, south, 13);
    setWall(3, 19, west, 16);
    setWall(4, 0, north, 16);
    // At the south end, 4,25, looking up all 26 cells to the brick at 4,0.
    placePlayer(Scenario::dungeon, 1, 4, 25, Facing::north, 1.5f, noZone, 3);
}

// ---------------------------------------------------------------------------
// Reading the frame back.

// Styles switched in one run keep the viewport of the style before; the
// full view draws over the whole window.
void useRendererWindow(std::int32_t style) {
    useTestWindow(style);
    if (style == DisplayMode::newArtFullView) {
        gl_readback::useFullWindowViewport();
    }
}

void loadFixturePictures() {
    // The folder must be set before the loaders read from it. createWallTextures comes after
    // loadWallTextureNames, and the error test sees their lines in that order, the list's before
    // its pictures'.
    mazeDataFolder = fixtureDataFolder();
    loadBackgrounds();
    loadWallTextureNames();
    createWallTextures();
}

Image renderView() {
    renderMazeFrame();
    // Read before presentFrame so the pixels are those of the frame just rendered.
    const Image view =
        gl_readback::readWindowPixels(PixelRect(viewLeft, viewTop, viewWidth, viewHeight));
    presentFrame();
    return view;
}

// The full view is kept at half size: 2 x 2 pixels averaged into one.
Image halfSize(const Image& image) {
    // Sizes halve with truncation, so an odd last row or column is dropped.
    Image half = solidImage(image.getSize().x / 2, image.getSize().y / 2, blackColour);
    for (unsigned y = 0; y < half.getSize().y; ++y) {
        for (unsigned x = 0; x < half.getSize().x; ++x) {
            int sum[3] = {0, 0, 0};
            for (unsigned d = 0; d < 4; ++d) {
                // d % 2 and d / 2 walk the 2 × 2 block as (0,0), (1,0), (0,1), (1,1).
                const Colour c = image.getPixel(2 * x + d % 2, 2 * y + d / 2);
                sum[0] += c.r;
                sum[1] += c.g;
                sum[2] += c.b;
            }
            // A truncating average: 10, 11, 11 and 11 sum to 43 and give 10.
            setPixel(half, x, y,
                     Colour(static_cast<std::uint8_t>(sum[0] / 4),
                            static_cast<std::uint8_t>(sum[1] / 4),
                            static_cast<std::uint8_t>(sum[2] / 4)));
        }
    }
    return half;
}

// Draws the 3D view alone and leaves the 3D state up for probing.
template <typename Check> void probeFrame(Check check) {
    renderMazeFrame();
    // The projection is read after the 2D drawing is closed. The 2D drawing is reopened before
    // presentFrame so the frame ends as usual.
    closeFrame2dDrawing();
    check(gl_readback::readViewProjection());
    openFrame2dDrawing();
    presentFrame();
}

class MazeRenderer : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tests rewrite the player, the data folder and the map cells. All three are copied
        // here and put back in TearDown.
        savedPlayer = player;
        savedFolder = mazeDataFolder;
        savedCells.assign(std::begin(mapCells), std::end(mapCells));
    }
    void TearDown() override {
        player = savedPlayer;
        mazeDataFolder = savedFolder;
        std::copy(savedCells.begin(), savedCells.end(), std::begin(mapCells));
        // Fog is switched off again so that the fog one test leaves cannot reach the next.
        gl_readback::setFog(false);
    }

    PlayerRecord savedPlayer;
    std::string savedFolder;
    std::vector<MapCell> savedCells;
};

// ---------------------------------------------------------------------------
// The lists and their loaders.

TEST_F(MazeRenderer, ListLinesGiveTheirValueFromTwoAfterTheEquals) {
    // Trace: the first line gives "stoneWall" with its carriage return dropped. "no equals sign"
    // and "x =" give empty names, and "a = b = c" splits at the first equals sign. "y=zz" starts
    // two after it, at the second z. The sixth line lies beyond the five asked for.
    std::istringstream in("Texture 0 = stoneWall\r\n"
                          "no equals sign\n"
                          "x =\n"
                          "a = b = c\n"
                          "y=zz\n"
                          "never read = past\n");
    std::string names[5];
    EXPECT_EQ(readPictureList(in, names, 5), 5);
    EXPECT_EQ(names[0], "stoneWall");
    EXPECT_EQ(names[1], "");
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[3], "b = c");
    EXPECT_EQ(names[4], "z");

    std::istringstream shortList("a = one\nb = two\n");
    std::string more[4] = {"old", "old", "old", "old"};
    // Returns the number of lines read; slots past them keep what they held.
    EXPECT_EQ(readPictureList(shortList, more, 4), 2);
    EXPECT_EQ(more[1], "two");
    EXPECT_EQ(more[2], "old"); // the loaders clear the names first
}

TEST_F(MazeRenderer, ListsFollowTheDisplayStyle) {
    useRendererWindow(DisplayMode::classicArt);
    loadFixturePictures();
    // Classic art reads backgrounds.txt, and new art reads the Updated list, seen by the 1024 ×
    // 384 size.
    EXPECT_EQ(backgroundNames[8], "hills");
    EXPECT_EQ(backgroundTextures[8].getSize(), (PictureSize{360, 190}));
    EXPECT_EQ(wallTextureNames[16], "brick");
    // 67 is outside the switch of fixtureTextureName, so it is plain.
    EXPECT_EQ(wallTextureNames[67], "plain");

    useRendererWindow(DisplayMode::newArt);
    loadFixturePictures();
    EXPECT_EQ(backgroundNames[8], "hillsWide");
    EXPECT_EQ(backgroundTextures[8].getSize(), (PictureSize{1024, 384}));
    EXPECT_EQ(backgroundTextures[48].getSize(), (PictureSize{1024, 384}));
}

TEST_F(MazeRenderer, MissingListsAndPicturesGiveOneLineEachAndTheMazeStillDraws) {
    useRendererWindow(DisplayMode::classicArt);
    // Each game start frees the wall textures of the one before.
    loadFixturePictures();
    // Loaded twice, yet the count stays at wallTextureCount.
    loadFixturePictures();
    EXPECT_EQ(wallTexturesHeld(), wallTextureCount);
    // A texture made with no picture counts as held until it is freed.
    const std::uint32_t extra = makeWallTexture(nullptr);
    EXPECT_NE(extra, 0u);
    EXPECT_EQ(wallTexturesHeld(), wallTextureCount + 1);
    freeWallTexture(extra);
    EXPECT_EQ(wallTexturesHeld(), wallTextureCount);

    // A data tree with no lists at all.
    TemporaryFolder holder;
    // The holder removes this folder when the test ends.
    const std::string empty = makeTemporaryFolder(holder, "qvz-maze-empty");
    mazeDataFolder = empty;
    testing::internal::CaptureStderr();
    loadBackgrounds();
    loadWallTextureNames();
    createWallTextures();
    // One line per missing list, and none for the pictures of those lists.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Error: " + empty + "map/backgrounds.txt could not be loaded\n" + "Error: " + empty +
                  "map/textures.txt could not be loaded\n");
    EXPECT_EQ(wallTextureNames[4], "");
    // The backgrounds keep what they held; the wall textures are made anew
    // in place of the old ones.
    EXPECT_EQ(backgroundTextures[8].getSize(), (PictureSize{360, 190}));
    EXPECT_EQ(wallTexturesHeld(), wallTextureCount);
    // Every slot holds a non-zero texture even with no names.
    for (std::uint32_t texture : wallTextures) {
        EXPECT_NE(texture, 0u);
    }

    // Lists that end early, or name pictures that are not there.
    makeFolder(empty + "map");
    // Twenty lines is short of the wall list, which gives the "ends early" line. Slot 4 and
    // background 8 name a file that does not exist.
    writeList(empty + "map/textures.txt", 20, [](int i) { return i == 4 ? "gone" : ""; });
    writeList(empty + "map/backgrounds.txt", 49, [](int i) { return i == 8 ? "gone" : ""; });
    testing::internal::CaptureStderr();
    loadBackgrounds();
    loadWallTextureNames();
    createWallTextures();
    const std::string errors = testing::internal::GetCapturedStderr();
    std::istringstream lines(errors);
    std::vector<std::string> lineList;
    for (std::string line; std::getline(lines, line);) {
        lineList.push_back(line);
    }
    // Three lines in load order: the background picture, the short wall list, then its missing
    // picture.
    ASSERT_EQ(lineList.size(), 3u) << errors;
    EXPECT_NE(lineList[0].find(empty + "images/backgrounds/gone.png"), std::string::npos);
    EXPECT_EQ(lineList[1], "Error: " + empty + "map/textures.txt ends early");
    EXPECT_NE(lineList[2].find(empty + "images/textures_original/gone.png"), std::string::npos);
    EXPECT_EQ(wallTexturesHeld(), wallTextureCount);

    // A frame still draws: walls without a picture show plain grey.
    buildCourtyard();
    // With texture set 3 and no pictures, the wall at the view's centre shows grey 128.
    player.textureSet = 3;
    const Image view = renderView();
    const Colour wall =
        view.getPixel(static_cast<unsigned>(viewWidth) / 2, static_cast<unsigned>(viewHeight) / 2);
    EXPECT_EQ(wall, Colour(128, 128, 128));
}

// A PNG that says it is twice as tall as the rows it holds: the decoder
// reads every row before it finds too few, so it fails late, after the
// files behind it in a list have failed.
void writeLateFailingPicture(const std::string& path) {
    // 1024 × 1024 RGBA rows filled with varying bytes and saved as a valid PNG before its header
    // is changed.
    Image rows;
    rows.size = {1024, 1024};
    rows.pixels.resize(4u * rows.size.x * rows.size.y);
    for (std::size_t i = 0; i < rows.pixels.size(); ++i) {
        rows.pixels[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
    }
    ASSERT_TRUE(savePicture(rows, path));
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // The height in the header: after the signature, the header's length
    // and name, and the width.
    file.seekp(20);
    // PNG stores the height big-endian, so these bytes give 2048, twice the 1024 rows written.
    const char twiceAsTall[4] = {0, 0, 8, 0};
    file.write(twiceAsTall, 4);
}

// The levels a game start makes on worker threads are GLU's, texel for
// texel, whatever the picture's sides; so is the plain one of a slot with
// nothing to read.
TEST_F(MazeRenderer, WallTexturesMadeFromFilesHoldTheLevelsGluMakes) {
    useRendererWindow(DisplayMode::classicArt);
    TemporaryFolder holder;
    const std::string folder = makeTemporaryFolder(holder, "qvz-maze-levels");
    // Square and non-square sides, single rows and columns, a 1 × 1 and odd 3 × 5 sides.
    const PictureSize sizes[] = {{256, 256}, {32, 16}, {1, 8}, {8, 1}, {1, 1}, {3, 5}, {48, 64}};
    std::vector<std::string> paths;
    std::vector<Image> pictures;
    for (const PictureSize& size : sizes) {
        Image picture;
        picture.size = size;
        picture.pixels.resize(4u * size.x * size.y);
        for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
            picture.pixels[i] = static_cast<std::uint8_t>((i * 37 + i / 5) ^ (i >> 3));
        }
        paths.push_back(folder + std::to_string(paths.size()) + ".png");
        ASSERT_TRUE(savePicture(picture, paths.back()));
        pictures.push_back(picture);
    }
    // The empty path is compared with makeWallTexture(nullptr).
    paths.emplace_back(); // nothing to read
    std::vector<std::uint32_t> made(paths.size(), 0);
    // Fills made with one texture per path, in the same order as the paths.
    makeWallTextures(paths.data(), paths.size(), made.data());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        // The texture made one at a time from the same picture is the reference whose levels must
        // match exactly.
        const std::uint32_t byGlu = makeWallTexture(i < pictures.size() ? &pictures[i] : nullptr);
        const std::vector<Image> expected = gl_readback::readTextureLevels(byGlu);
        const std::vector<Image> levels = gl_readback::readTextureLevels(made[i]);
        ASSERT_EQ(levels.size(), expected.size());
        for (std::size_t level = 0; level < levels.size(); ++level) {
            EXPECT_EQ(levels[level].size, expected[level].size) << "level " << level;
            EXPECT_TRUE(levels[level].pixels == expected[level].pixels) << "level " << level;
        }
        EXPECT_EQ(gl_readback::readTextureFiltering(made[i]).trilinear, true);
        // Both are freed each round, so the test leaves the held count as it found it.
        freeWallTexture(byGlu);
        freeWallTexture(made[i]);
    }
}

TEST_F(MazeRenderer, SeveralBadPicturesAtOnceGiveTheirLinesInListOrderAndKeepTheirSlots) {
    useRendererWindow(DisplayMode::classicArt);
    // The fixture loads first so that every slot has a picture whose size can be compared after
    // the bad loads.
    loadFixturePictures();

    TemporaryFolder holder;
    const std::string data = makeTemporaryFolder(holder, "qvz-maze-bad");
    for (const char* sub : {"map", "images", "images/backgrounds", "images/textures_original"}) {
        makeFolder(data + sub);
    }
    const std::string backgrounds = data + "images/backgrounds/";
    const std::string textures = data + "images/textures_original/";
    for (const std::string& folder : {backgrounds, textures}) {
        writeLateFailingPicture(folder + "late.png");
        // A zero-byte file.
        std::ofstream(folder + "empty.png", std::ios::binary);
        std::ofstream(folder + "garbage.png", std::ios::binary) << "not a picture at all";
        savePicture(solidImage(3, 5, picture_test::redColour), folder + "small.png");
    }
    // Each bad kind twice, the late failure first, among good pictures.
    const std::vector<std::string> backgroundRow = {"small",   "late", "gone",  "small", "empty",
                                                    "garbage", "late", "small", "gone"};
    // Rows past the named entries are empty names.
    writeList(data + "map/backgrounds.txt", backgroundCount, [&](int i) {
        return i < static_cast<int>(backgroundRow.size()) ? backgroundRow[i] : "";
    });
    // Slot 0 is empty, so no line is expected for it.
    const std::vector<std::string> textureRow = {"", "late", "gone", "small", "garbage", "empty"};
    writeList(data + "map/textures.txt", wallTextureCount,
              [&](int i) { return i < static_cast<int>(textureRow.size()) ? textureRow[i] : ""; });

    std::vector<PictureSize> before;
    for (std::size_t i = 0; i < backgroundRow.size(); ++i) {
        before.push_back(backgroundTextures[i].getSize());
        // Every slot must hold a picture before the bad loads, so a kept slot can be told from an
        // empty one.
        ASSERT_NE(before.back(), (PictureSize{}));
    }
    mazeDataFolder = data;
    testing::internal::CaptureStderr();
    loadBackgrounds();
    loadWallTextureNames();
    createWallTextures();
    const std::string errors = testing::internal::GetCapturedStderr();
    std::string expected;
    for (const auto& [folder, row] :
         {std::pair{backgrounds, backgroundRow}, std::pair{textures, textureRow}}) {
        for (const std::string& name : row) {
            // One line per named entry other than "small", backgrounds first, each in list order,
            // even though a late picture finishes decoding after the files behind it.
            if (!name.empty() && name != "small") {
                expected += "Error: \"" + folder + name + ".png\" could not be loaded\n";
            }
        }
    }
    EXPECT_EQ(errors, expected);
    for (std::size_t i = 0; i < backgroundRow.size(); ++i) {
        SCOPED_TRACE(backgroundRow[i]);
        // A good picture replaces its slot with the 3 × 5 one; a failed one keeps what the fixture
        // put there.
        EXPECT_EQ(backgroundTextures[i].getSize(),
                  backgroundRow[i] == "small" ? (PictureSize{3, 5}) : before[i]);
    }
    EXPECT_EQ(wallTexturesHeld(), wallTextureCount);
}

// ---------------------------------------------------------------------------
// The geometry, read back from the depth buffer.

TEST_F(MazeRenderer, CellSquaresAndFrontWallsLieWhereTheViewGridPutsThem) {
    struct Case {
        std::int32_t style;
        float offset;
        float wallZ; // where the front wall of the cell ahead stands
    };
    // Each case puts the front wall of the cell ahead at z = offset - 4: 1.0 gives -3, 1.6 gives
    // -2.4 and 0.3 gives -3.7. The style does not change it.
    const Case cases[] = {
        {DisplayMode::classicArt, 1.0f, -3.0f},     {DisplayMode::newArt, 1.0f, -3.0f},
        {DisplayMode::newArtFullView, 1.0f, -3.0f}, {DisplayMode::classicArt, 1.6f, -2.4f},
        {DisplayMode::newArtFullView, 0.3f, -3.7f},
    };
    for (const Case& c : cases) {
        useRendererWindow(c.style);
        loadFixturePictures();
        clearMap(64, 64);
        // Only the cell ahead has a wall: its north side.
        cellOf(35, 35).northWall = 13;
        // The player stands one cell south of 35,35, facing its north wall.
        placePlayer(Scenario::city, 0, 35, 36, Facing::north, c.offset, noZone, 17);
        probeFrame([&](const ViewProjection& probe) {
            SCOPED_TRACE("style " + std::to_string(c.style) + " offset " +
                         std::to_string(c.offset));
            for (float x : {-0.9f, 0.0f, 0.9f}) {
                for (float y : {-0.4f, 0.0f, 0.4f}) {
                    // Nine points over the wall's face must each hit within 0.05 of the wall's
                    // depth.
                    const auto hit = surfaceAt(probe, x, y, c.wallZ);
                    ASSERT_TRUE(hit.has_value()) << x << ", " << y;
                    EXPECT_NEAR(hit->z, c.wallZ, 0.05f) << x << ", " << y;
                }
            }
            // The square spans x -1 to 1 and the wall stands 1 high.
            EXPECT_FALSE(surfaceAt(probe, 1.1f, 0.0f, c.wallZ).has_value());
            // Just past the square's x edges, and above the wall's top at y 0.5 (the floor at -0.5
            // plus 1), nothing is hit.
            EXPECT_FALSE(surfaceAt(probe, -1.1f, 0.0f, c.wallZ).has_value());
            EXPECT_FALSE(surfaceAt(probe, 0.0f, 0.6f, c.wallZ).has_value());
        });
    }
}

TEST_F(MazeRenderer, WallHeightsCountOnlyOutsideTheClassicArt) {
    struct Case {
        std::int32_t style;
        std::int32_t height;
        bool wallAtHalfAbove; // y 0.8, above a wall of height 1
        bool wallAtMiddle;    // y 0
    };
    // Height 2 reaches y 1.5 and covers y 0.8, height 1 ends at 0.5, and height 0 draws nothing in
    // the new art. Classic art draws heights 2 and 0 alike as 1.
    const Case cases[] = {
        {DisplayMode::classicArt, 2, false, true}, {DisplayMode::classicArt, 0, false, true},
        {DisplayMode::newArt, 2, true, true},      {DisplayMode::newArt, 1, false, true},
        {DisplayMode::newArt, 0, false, false},
    };
    for (const Case& c : cases) {
        useRendererWindow(c.style);
        loadFixturePictures();
        clearMap(64, 64);
        cellOf(35, 35).northWall = 13;
        cellOf(35, 35).northWallHeight = c.height;
        placePlayer(Scenario::city, 0, 35, 36, Facing::north, 1.0f, noZone, 17);
        probeFrame([&](const ViewProjection& probe) {
            SCOPED_TRACE("style " + std::to_string(c.style) + " height " +
                         std::to_string(c.height));
            EXPECT_EQ(surfaceAt(probe, 0.0f, 0.8f, -3.0f).has_value(), c.wallAtHalfAbove);
            EXPECT_EQ(surfaceAt(probe, 0.0f, 0.0f, -3.0f).has_value(), c.wallAtMiddle);
        });
    }
}

TEST_F(MazeRenderer, CellsPastTheMapEdgeAreNotDrawn) {
    useRendererWindow(DisplayMode::classicArt);
    loadFixturePictures();
    // On the 8 × 8 map, at y 7 the seven cells 0 to 6 lie ahead; at y 2 only cells 1 and 0 do.
    clearMap(8, 8);
    // Seven cells ahead on the map, or only two.
    for (std::int32_t y : {7, 2}) {
        placePlayer(Scenario::dungeon, 3, 4, y, Facing::north, 1.0f, noZone, 3);
        probeFrame([&](const ViewProjection& probe) {
            const auto near = surfaceAt(probe, 0.0f, -0.5f, -2.0f);
            ASSERT_TRUE(near.has_value());
            EXPECT_NEAR(near->y, -0.5f, 0.02f);
            // Cells are 2 deep, and with offset 1.0 the player's own cell ends 1 ahead. At y 2 the
            // map ends 1 + 2 × 2 = 5 ahead, short of z -10; at y 7 it ends 15 ahead, still short
            // of -30.
            EXPECT_EQ(surfaceAt(probe, 0.0f, -0.5f, -10.0f).has_value(), y == 7) << "y " << y;
            EXPECT_EQ(surfaceAt(probe, 0.0f, -0.5f, -30.0f).has_value(), false);
        });
    }
}

// ---------------------------------------------------------------------------
// State that frames leave behind.

TEST_F(MazeRenderer, AfterAFrameTheViewFieldsDescribeThePlayersCell) {
    useRendererWindow(DisplayMode::classicArt);
    loadFixturePictures();
    buildCourtyard();
    for (std::int32_t facing : {Facing::west, Facing::north, Facing::east, Facing::south}) {
        player.facing = facing;
        // -7 marks the fields, so a frame that did not set them would be caught.
        player.frontWall = player.leftWall = player.rightWall = player.backWall = -7;
        renderMazeFrame();
        presentFrame();
        const PlayerRecord drawn = player;
        // loadCellView recomputes the fields for the same cell, and they must agree with what the
        // frame left.
        loadCellView(cellIndex(player.x, player.y));
        EXPECT_EQ(drawn.frontWall, player.frontWall) << "facing " << facing;
        EXPECT_EQ(drawn.backWall, player.backWall) << "facing " << facing;
        EXPECT_EQ(drawn.leftWall, player.leftWall) << "facing " << facing;
        EXPECT_EQ(drawn.rightWall, player.rightWall) << "facing " << facing;
        EXPECT_EQ(drawn.frontWallHeight, player.frontWallHeight) << "facing " << facing;
        // 60 is the corridor ceiling of buildCourtyard, where the player stands.
        EXPECT_EQ(drawn.cellCeiling, 60);
    }
}

TEST_F(MazeRenderer, FogOnlyInTheDungeonUnderTheNewArtAndKeptInTheArena) {
    struct Case {
        std::int32_t style;
        std::int32_t scenario;
        bool before;
        bool after;
    };
    // Fog ends up on only in the Dungeon under either new-art style. Classic art and the City turn
    // it off whatever it was, and the Arena keeps the state it found.
    const Case cases[] = {
        {DisplayMode::classicArt, Scenario::dungeon, true, false},
        {DisplayMode::newArt, Scenario::dungeon, false, true},
        {DisplayMode::newArtFullView, Scenario::dungeon, false, true},
        {DisplayMode::newArt, Scenario::city, true, false},
        {DisplayMode::newArt, Scenario::arena, true, true},
        {DisplayMode::newArt, Scenario::arena, false, false},
    };
    for (const Case& c : cases) {
        useRendererWindow(c.style);
        loadFixturePictures();
        buildDungeonCorridor();
        player.scenario = c.scenario;
        gl_readback::setFog(c.before);
        renderMazeFrame();
        presentFrame();
        const gl_readback::FogAndDepthState state = gl_readback::readFogAndDepthState();
        EXPECT_EQ(state.fog, c.after) << "style " << c.style << " scenario " << c.scenario;
        // In every case, after a frame the fog mode is squared exponential, depth testing is on
        // and blending is off.
        EXPECT_TRUE(state.squaredExponentialFog);
        EXPECT_TRUE(state.depthTest);
        EXPECT_FALSE(state.blending);
        // The background's far-depth drawing leaves the depth state as it was.
        EXPECT_TRUE(state.depthTestLess);
        EXPECT_TRUE(state.depthWrites);
        EXPECT_EQ(state.depthRange[0], 0.0f);
        EXPECT_EQ(state.depthRange[1], 1.0f);
    }
}

// Anisotropy where a graphics card does it; a software rasteriser gets
// trilinear mipmaps with a sharpening bias instead.
TEST_F(MazeRenderer, WallTextureFilteringFollowsTheRenderer) {
    useRendererWindow(DisplayMode::newArt);
    loadFixturePictures();
    // On a software rasteriser, the bias is softwareLodBias and the anisotropy 1. Otherwise the
    // bias is 0 and the anisotropy hardwareAnisotropy, capped by the card's limit.
    const bool software = isSoftwareRenderer(gl_readback::rendererName());
    const std::optional<float> limit = gl_readback::anisotropyLimit();
    for (const int i : {0, 4, 16, 67}) {
        const gl_readback::TextureFiltering filtering =
            gl_readback::readTextureFiltering(wallTextures[i]);
        EXPECT_TRUE(filtering.trilinear) << "texture " << i;
        EXPECT_FLOAT_EQ(filtering.lodBias, software ? softwareLodBias : 0.0f) << "texture " << i;
        // Anisotropy is checked only where the driver reports a limit.
        if (limit.has_value()) {
            EXPECT_FLOAT_EQ(filtering.anisotropy.value_or(0.0f),
                            software ? 1.0f : std::min(*limit, hardwareAnisotropy))
                << "texture " << i;
        }
    }
}

// ---------------------------------------------------------------------------
// The views compared with their reference pictures. Run the tests with
// QVZ_WRITE_MAZE_REFERENCES=1 to draw the references anew.

// Small differences of rasterisers are allowed: a few stray pixels and a
// low mean difference.
constexpr picture_test::ReferenceTolerance rasteriserTolerance = {48, 2.0, 0.005};

TEST_F(MazeRenderer, ViewsMatchTheirReferencePictures) {
    struct Case {
        const char* name;
        std::int32_t style;
        void (*build)();
    };
    const Case cases[] = {
        {"courtyard_classic", DisplayMode::classicArt, buildCourtyard},
        {"courtyard_new", DisplayMode::newArt, buildCourtyard},
        {"courtyard_full", DisplayMode::newArtFullView, buildCourtyard},
        {"dungeon_classic", DisplayMode::classicArt, buildDungeonCorridor},
        {"dungeon_new", DisplayMode::newArt, buildDungeonCorridor},
        {"dungeon_full", DisplayMode::newArtFullView, buildDungeonCorridor},
    };
    for (const Case& c : cases) {
        useRendererWindow(c.style);
        loadFixturePictures();
        c.build();
        Image view = renderView();
        // The full view is halved before comparing, to match the half-size references. An empty
        // string from compareWithReference means the view matched.
        if (c.style == DisplayMode::newArtFullView) {
            view = halfSize(view);
        }
        EXPECT_EQ(compareWithReference(view, "maze", c.name, rasteriserTolerance), "");
    }
}

} // namespace
