// The stair links and teleport pads row by row against small map files of
// our own, the stairway's question, and the teleport prompt with scripted
// keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

#include "shell/location_pictures.h"
#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "support/maze_walk_fixture.h"
#include "support/picture_test_support.h"
#include "support/rules/source_folder.h"
#include "world/map_list.h"
#include "world/stairs_and_pads.h"

using maze_walk::MazeWalkTest;
using maze_walk::shownFrames;

using picture_test::pictureShows;

namespace {

namespace fs = std::filesystem;

// Tests the stair links and teleport pads against four tiny map files written to a temporary
// folder, with the first four rows of the map list pointed at them. writeMapFiles stamps each map
// with its number, loadedMap reads that stamp back from the first cell, description, message and
// zone in memory, and forgetLoadedMap wipes it, so each test can tell which map was loaded, or
// that none was. recordPromptFrame is installed in SetUp as the frame-presented hook and copies
// the prompt rows of every shown frame into a static list that the prompt tests read.
// SetUpTestSuite writes the files before any SetUp points the map table at them, and TearDown puts
// back the table and folder that SetUp saved. markerCode + n is written as the first cell's
// Special, and loadedMap reads it back through mapCells[0].locationCode.
constexpr std::int32_t markerCode = 900;

// Map n's four files carry n in their first cell, description, message
// and zone, and every cell's east wall is 20 + n, so a test can tell which
// map was loaded and that the cell view was read from it.
void writeMapFiles(const fs::path& folder, std::int32_t n, std::int32_t size) {
    // For folder "/tmp/q" and n = 2 the prefix is "/tmp/q/m2", giving m2Cells.txt and the rest,
    // which matches the name "m2" that SetUp gives map row 2.
    const std::string prefix = folder.string() + "/m" + std::to_string(n);
    std::ofstream cells(prefix + "Cells.txt");
    // Cells are written row by row, y outer and x inner, so a 64-wide map gets 4096 items and a
    // 32-wide one 1024.
    for (std::int32_t y = 0; y < size; ++y) {
        for (std::int32_t x = 0; x < size; ++x) {
            // Only cell (0,0) carries the marker; every other cell's Special is 0.
            const bool first = x == 0 && y == 0;
            // The east wall is 20 + n on every cell, so map 2 gives 22 wherever the player lands,
            // and the pad test compares this with player.frontWall.
            cells << "# Map Cell Item: " << x << "," << y << "\n"
                  << "East wall = " << 20 + n << "\nNorth wall = 0\nWest wall = 0\n"
                  << "South wall = 0\nEast wall height = 0\nNorth wall height = 0\n"
                  << "West wall height = 0\nSouth wall height = 0\nCeiling = 0\nFloor = 0\n"
                  << "Zone = 0\nLocation = 0\nSpecial = " << (first ? markerCode + n : 0) << "\n\n";
        }
    }
    std::ofstream(prefix + "Descriptions.txt") << "description " << n << "\nEOF\n";
    std::ofstream(prefix + "Messages.txt") << "message " << n << "\nEOF\n";
    // Zone 0's texture set is 10 + n, so map 3 gives 13.
    std::ofstream(prefix + "Zones.txt") << "# Zone 0\nTop = 0\nRight = 1\nBottom = 1\nLeft = 0\n"
                                        << "Texture set = " << 10 + n << "\nEOF\n";
}

// The map whose four files are loaded, or -1 when they disagree or none is.
std::int32_t loadedMap() {
    // After forgetLoadedMap the code is 0, so n is -900 and fails the range check, which gives -1.
    const std::int32_t n = mapCells[0].locationCode - markerCode;
    const std::string number = std::to_string(n);
    // All four stamps must name the same map. For example, locationCode 902 with "description 2",
    // "message 2" and texture set 12 gives 2, while a mixed load gives -1.
    const bool agree = n >= 0 && n <= 3 && locationDescriptions[0] == "description " + number &&
                       locationMessages[0] == "message " + number &&
                       zoneRects[0].textureSet == 10 + n;
    return agree ? n : -1;
}

// Clears exactly the four stamps that loadedMap reads and leaves the rest of the cells alone.
void forgetLoadedMap() {
    mapCells[0].locationCode = 0;
    locationDescriptions[0].clear();
    locationMessages[0].clear();
    zoneRects[0].textureSet = 0;
}

// What one frame of the stairway or the teleport prompt showed.
struct PromptFrame {
    std::string question; // lower row 1
    std::string answers;  // lower row 3
    std::string heading;  // upper row 2
    std::string entry;    // upper row 5
    // Each lower row-3 text entry is kept separately, so the colour and column of each overlaid
    // piece can be checked.
    std::vector<ScreenTextEntry> row3;
    std::int32_t screenMode;
};

// One list for the whole process, built on first use; SetUp clears it and some tests clear it
// again between cases.
std::vector<PromptFrame>& promptFrames() {
    static std::vector<PromptFrame> frames;
    return frames;
}

// Takes the composed rows of the screen, then picks the lower row-3 entries out of the screen
// record in the order they were drawn.
void recordPromptFrame() {
    PromptFrame frame{screenRowText(TextArea::lower, 1),
                      screenRowText(TextArea::lower, 3),
                      screenRowText(TextArea::upper, 2),
                      screenRowText(TextArea::upper, 5),
                      {},
                      player.screenMode};
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.area == TextArea::lower && entry.row == 3) {
            frame.row3.push_back(entry);
        }
    }
    promptFrames().push_back(frame);
}

// Builds a 40-column row with the text starting at (40 - length) / 2, rounded down; "(Yes or No)"
// has 11 characters and so starts at index 14.
std::string centred(const std::string& text) {
    const std::size_t column = (40 - text.size()) / 2;
    std::string row(40, ' ');
    row.replace(column, text.size(), text);
    return row;
}

// The column is counted from 1, so atColumn(2, text) starts the text at index 1.
std::string atColumn(std::int32_t column, const std::string& text) {
    std::string row(40, ' ');
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return row;
}

// Maps 0 to 3 of the map list point at the files written once for the
// whole suite: 64 x 64 for the City and level 1, 32 x 32 for levels 2 and 3.
class StairsAndPadsTest : public MazeWalkTest {
  protected:
    // Shared by every test in the suite; it is set in SetUpTestSuite and defined below the class.
    static fs::path folder;

    static void SetUpTestSuite() {
        // The process id in the name keeps test processes that run at the same time from sharing
        // one folder.
        folder = fs::temp_directory_path() / ("qvz_stairs_" + std::to_string(getpid()));
        fs::create_directories(folder);
        for (std::int32_t n = 0; n < 4; ++n) {
            // Maps 0 and 1 are 64 x 64 and maps 2 and 3 are 32 x 32, the same sizes SetUp puts in
            // their map list rows.
            writeMapFiles(folder, n, n < 2 ? 64 : 32);
        }
    }

    // Deletes the folder and every map file in it.
    static void TearDownTestSuite() { fs::remove_all(folder); }

    void SetUp() override {
        MazeWalkTest::SetUp();
        // The whole table is saved because rows 0 to 3 are overwritten below and the game's own
        // rows must come back in TearDown.
        for (int n = 0; n < mapTableSize; ++n) {
            savedMaps[n] = mapTable[n];
        }
        savedFolder = mapDataFolder;
        for (std::int32_t n = 0; n < 4; ++n) {
            const std::int32_t size = n < 2 ? 64 : 32;
            // The name matches the file prefix that writeMapFiles used, so loading map n reads the
            // files written for n.
            mapTable[n] = MapRecord{"m" + std::to_string(n), size, size, "", n};
        }
        // The trailing slash is needed because names are appended straight onto the folder, as the
        // prefix shows.
        mapDataFolder = folder.string() + "/";
        // Every test starts on a 64 x 64 map in memory; forgetLoadedMap then clears the stamps
        // that openMap may leave.
        openMap(64, 64);
        forgetLoadedMap();
        promptFrames().clear();
        // The hook goes in after the list is cleared, so only this test's frames are recorded.
        setFramePresentedHook(recordPromptFrame);
    }

    // The restore runs in the reverse order of SetUp, with the base fixture's TearDown last.
    void TearDown() override {
        for (int n = 0; n < mapTableSize; ++n) {
            mapTable[n] = savedMaps[n];
        }
        mapDataFolder = savedFolder;
        MazeWalkTest::TearDown();
    }

    MapRecord savedMaps[mapTableSize];
    std::string savedFolder;
};

fs::path StairsAndPadsTest::folder;

TEST_F(StairsAndPadsTest, EveryStairLinkLeadsWhereItsRowSays) {
    // Each link is tried from its own start cell, with every player field it is expected to change
    // set to some other value first.
    for (const StairLinkRecord& link : stairLinks) {
        SCOPED_TRACE(std::to_string(link.fromX) + "," + std::to_string(link.fromY) + " on map " +
                     std::to_string(link.fromMap));
        forgetLoadedMap();
        player.x = link.fromX;
        player.y = link.fromY;
        player.mapNumber = link.fromMap;
        // No link leads to the arena and none faces south unless its row says so, so both checks
        // show the link really wrote these fields.
        player.scenario = Scenario::arena;
        player.facing = Facing::south;
        // 0.4 makes the reset to 1.0 visible.
        player.cellOffset = 0.4f;
        // An odd size shows that the links between the City and level 1
        // keep it and take nothing from the map list.
        player.mapWidth = link.mapSize == 0 ? 64 : (link.fromMap < 2 ? 64 : 32);
        // Links that carry a size start from their map's size in the list: 64 for maps 0 and 1,
        // and 32 for the others.
        player.mapHeight = link.mapSize == 0 ? 63 : player.mapWidth;
        takeStairs();
        EXPECT_EQ(player.x, link.toX);
        EXPECT_EQ(player.y, link.toY);
        EXPECT_EQ(player.facing, link.facing);
        EXPECT_EQ(player.mapNumber, link.mapNumber);
        EXPECT_EQ(player.scenario, link.scenario);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
        // Links with size 0 keep the 64 x 63 they started with; the others take their own size for
        // both sides.
        EXPECT_EQ(player.mapWidth, link.mapSize == 0 ? 64 : link.mapSize);
        EXPECT_EQ(player.mapHeight, link.mapSize == 0 ? 63 : link.mapSize);
        EXPECT_EQ(player.previousX, link.toX) << "no cell of the old map to go back to";
        EXPECT_EQ(player.previousY, link.toY);
        // The exact target map must be loaded, with all four of its files in agreement.
        EXPECT_EQ(loadedMap(), link.mapNumber) << "the new map's four files";
    }
}

// A stairway lands the player beside the stairway that leads back, facing
// away from it, and that one lands them beside the first: a link whose cell
// or facing slipped has no way back. The stairs from level 3 at (6,15) are
// the one way down with no way up. Each link goes to the City when it goes
// to map 0, else to the Dungeon, and takes its map's size from the game's
// map list, except between the City and level 1, which share theirs.
TEST(StairLinks, EveryLinkButOneHasAWayBack) {
    // The map list as the game reads it, put back afterwards.
    struct KeptMaps {
        // Copies the map table on entry and back on exit, so the table is put back even when the
        // ASSERT below returns early.
        MapRecord saved[mapTableSize];
        KeptMaps() { std::copy(std::begin(mapTable), std::end(mapTable), std::begin(saved)); }
        ~KeptMaps() { std::copy(std::begin(saved), std::end(saved), std::begin(mapTable)); }
    } kept;
    // This test reads the game's real map list, not the suite's files, since it uses no fixture.
    std::ifstream list(sourceFolder() + "/data/map/maps.txt");
    ASSERT_TRUE(readMapList(list));
    // Returns the cell one step against the facing. The stairway test below lands on (49,3) facing
    // west from (50,3) on both map 0 and map 1, so those two links pair only if this gives (50,3).
    const auto behind = [](std::int32_t x, std::int32_t y, std::int32_t facing) {
        std::int32_t backX = 0;
        std::int32_t backY = 0;
        maze_walk::neighbour(x, y, maze_walk::opposite(facing), backX, backY);
        return std::make_pair(backX, backY);
    };
    int oneWay = 0;
    for (const StairLinkRecord& link : stairLinks) {
        SCOPED_TRACE(std::to_string(link.fromX) + "," + std::to_string(link.fromY) + " on map " +
                     std::to_string(link.fromMap));
        EXPECT_EQ(link.scenario, link.mapNumber == 0 ? Scenario::city : Scenario::dungeon);
        const MapRecord& from = mapTable[link.fromMap];
        const MapRecord& to = mapTable[link.mapNumber];
        // Size 0 is allowed only between maps 0 and 1, in either direction, and those two maps
        // must have the same width and height in the list.
        if (link.mapSize == 0) {
            EXPECT_EQ(std::min(link.fromMap, link.mapNumber), 0) << "only the City and level 1";
            EXPECT_EQ(std::max(link.fromMap, link.mapNumber), 1) << "only the City and level 1";
            EXPECT_EQ(std::make_pair(from.width, from.height), std::make_pair(to.width, to.height));
        } else {
            EXPECT_EQ(std::make_pair(link.mapSize, link.mapSize),
                      std::make_pair(to.width, to.height));
        }
        // A way back starts on the target map at the cell behind the landing, leads to the source
        // map, and has the source cell behind its own landing.
        const auto back = std::find_if(
            std::begin(stairLinks), std::end(stairLinks), [&](const StairLinkRecord& other) {
                return other.fromMap == link.mapNumber && other.mapNumber == link.fromMap &&
                       std::make_pair(other.fromX, other.fromY) ==
                           behind(link.toX, link.toY, link.facing) &&
                       behind(other.toX, other.toY, other.facing) ==
                           std::make_pair(link.fromX, link.fromY);
            });
        // A link with no way back must be the one from (6,15) on map 3, and the check after the
        // loop allows exactly one such link.
        if (back == std::end(stairLinks)) {
            ++oneWay;
            EXPECT_EQ(std::make_tuple(link.fromX, link.fromY, link.fromMap),
                      std::make_tuple(6, 15, 3))
                << "no way back";
        }
    }
    EXPECT_EQ(oneWay, 1);
}

TEST_F(StairsAndPadsTest, NoLinkStartsAnywhereElse) {
    struct Cell {
        std::int32_t x, y, mapNumber;
    };
    // Cells near links but not on one, for example (49,3) beside the City's stairway, and (50,3)
    // on map 2, where maps 0 and 1 have stairs.
    for (const Cell& c : {Cell{49, 3, 0}, Cell{50, 3, 2}, Cell{50, 4, 1}, Cell{3, 50, 0},
                          Cell{17, 12, 3}, Cell{0, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        player.x = c.x;
        player.y = c.y;
        player.mapNumber = c.mapNumber;
        player.facing = Facing::east;
        player.cellOffset = 0.4f;
        // takeStairs must change no field and load nothing; the -1 below holds because SetUp
        // cleared the stamps.
        takeStairs();
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        EXPECT_EQ(player.mapNumber, c.mapNumber);
        EXPECT_EQ(player.facing, Facing::east);
        EXPECT_FLOAT_EQ(player.cellOffset, 0.4f);
        EXPECT_EQ(loadedMap(), -1);
    }
}

TEST_F(StairsAndPadsTest, EveryPadCarriesThePlayerWhereItsRowSays) {
    struct Pad {
        std::int32_t code, x, y, mapNumber; // where the player lands
    };
    // 247, 248 and 251 keep the column and row: the player stands at (5, 6).
    const Pad pads[] = {
        {224, 18, 30, 1}, {225, 18, 27, 1}, {226, 19, 27, 1}, {227, 15, 23, 1}, {228, 29, 23, 1},
        {229, 5, 26, 1},  {230, 20, 31, 1}, {231, 16, 1, 1},  {232, 43, 1, 1},  {233, 49, 7, 1},
        {234, 49, 10, 1}, {235, 43, 28, 1}, {236, 43, 31, 1}, {237, 40, 15, 1}, {238, 18, 41, 1},
        {239, 0, 33, 1},  {240, 0, 30, 1},  {241, 33, 0, 1},  {242, 30, 0, 1},  {243, 63, 30, 1},
        {244, 63, 33, 1}, {245, 33, 63, 1}, {246, 30, 63, 1}, {247, 5, 6, 3},   {248, 5, 6, 3},
        {249, 35, 33, 1}, {250, 35, 30, 1}, {251, 5, 6, 2},   {252, 54, 7, 1},  {253, 58, 5, 1},
        {254, 60, 7, 1},  {255, 24, 59, 1},
    };
    // Codes 224 to 255 are each tried once; 247, 248 and 251 send the player to another map
    // without changing x or y.
    for (const Pad& pad : pads) {
        SCOPED_TRACE(pad.code);
        // A fresh map and cleared stamps for each pad, since the previous pad may have marked a
        // cell or loaded map 2 or 3.
        openMap(64, 64);
        forgetLoadedMap();
        player.scenario = Scenario::dungeon;
        player.mapNumber = 1;
        placePlayer(5, 6, Facing::east, 0.7f);
        // A stale previous x that the pad must replace with its landing x.
        player.previousX = 4;
        player.teleportMark = 0;
        player.locationCode = pad.code;
        // On the same map the landing's view comes from the cells in memory.
        mapCells[cellIndex(pad.x, pad.y)].eastWall = 13;
        applyTeleportPad();
        EXPECT_EQ(player.x, pad.x);
        EXPECT_EQ(player.y, pad.y);
        EXPECT_EQ(player.mapNumber, pad.mapNumber);
        EXPECT_EQ(player.teleportMark, 20);
        EXPECT_EQ(player.facing, Facing::east);
        EXPECT_EQ(player.scenario, Scenario::dungeon);
        EXPECT_EQ(player.previousX, pad.x) << "the way back starts where the pad leads";
        EXPECT_EQ(player.previousY, pad.y);
        EXPECT_EQ(player.locationCode, pad.code) << "until the loop's lookup";
        // A pad on the same map keeps the offset and size. A pad to another map sets the offset to
        // 1.0, takes 32 x 32 from the list, and faces east onto a wall of 20 + n.
        if (pad.mapNumber == 1) {
            EXPECT_EQ(loadedMap(), -1) << "nothing is loaded";
            EXPECT_FLOAT_EQ(player.cellOffset, 0.7f);
            EXPECT_EQ(player.mapWidth, 64);
            EXPECT_EQ(player.frontWall, 13);
        } else {
            EXPECT_EQ(loadedMap(), pad.mapNumber);
            EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
            EXPECT_EQ(player.mapWidth, 32) << "the map list's size";
            EXPECT_EQ(player.mapHeight, 32);
            EXPECT_EQ(player.frontWall, 20 + pad.mapNumber);
        }
    }
}

// Pad 247 leads to map 3 at the player's own cell, so nothing is loaded and the offset stays, but
// the mark is still set.
TEST_F(StairsAndPadsTest, APadToTheMapAlreadyInUseLoadsNothingAndOtherCodesMoveNobody) {
    player.scenario = Scenario::dungeon;
    player.mapNumber = 3;
    placePlayer(5, 6, Facing::east, 0.7f);
    player.locationCode = 247;
    applyTeleportPad();
    EXPECT_EQ(loadedMap(), -1);
    EXPECT_EQ(player.mapNumber, 3);
    EXPECT_FLOAT_EQ(player.cellOffset, 0.7f);
    EXPECT_EQ(player.teleportMark, 20);

    // Codes below 224 or above 255, including 5, the stairway code, leave the position and the
    // mark alone.
    for (std::int32_t code : {0, 5, 223, 256, 1000}) {
        SCOPED_TRACE(code);
        player.mapNumber = 1;
        placePlayer(5, 6, Facing::east, 0.7f);
        player.teleportMark = 0;
        player.locationCode = code;
        applyTeleportPad();
        EXPECT_EQ(player.x, 5);
        EXPECT_EQ(player.y, 6);
        EXPECT_EQ(player.teleportMark, 0);
    }
}

// The game loop acts on the pads in the Dungeon alone.
TEST_F(StairsAndPadsTest, PadsCarryNobodyInTheCityOrTheArena) {
    // A fixed frame time makes the loop's movement the same on every run.
    setFixedFrameTimeForTests(std::chrono::microseconds(1));
    // Pad 232 leads to (43,1) on map 1, as the pad table above says.
    mapCells[cellIndex(2, 2)].locationCode = 232;
    for (std::int32_t scenario : {Scenario::city, Scenario::arena, Scenario::dungeon}) {
        SCOPED_TRACE(scenario);
        player.scenario = scenario;
        player.mapNumber = 1;
        placePlayer(2, 2, Facing::north, 1.0f);
        player.locationCode = 0;
        // The two empty keys give the loop frames to act on the pad cell; scriptFinished then
        // checks that every key was used before the loop returned.
        scriptKeys({"", "", "ESC", "Q", "Y"});
        runGameLoop();
        EXPECT_TRUE(scriptFinished());
        if (scenario == Scenario::dungeon) {
            EXPECT_EQ(player.x, 43);
            EXPECT_EQ(player.y, 1);
        } else {
            EXPECT_EQ(player.x, 2);
            EXPECT_EQ(player.y, 2);
        }
    }
}

TEST_F(StairsAndPadsTest, TheStairwayAsksAndYesTakesTheStairsBothWays) {
    struct Case {
        std::int32_t mapNumber;
        const char* question;
        std::int32_t picture;
        std::int32_t toMap, scenario;
    };
    const Case cases[] = {
        {0, "A stairway leads down, do you take it?", LocationPicture::stairwayDown, 1,
         Scenario::dungeon},
        {1, "A stairway leads up, do you take it?", LocationPicture::stairwayUp, 0, Scenario::city},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        promptFrames().clear();
        player.mapNumber = c.mapNumber;
        // The scenario follows the map: map 0 is the City and level 1 the Dungeon.
        player.scenario = c.mapNumber == 0 ? Scenario::city : Scenario::dungeon;
        placePlayer(50, 3, Facing::east, 0.2f);
        // Neither ESC nor a close request ends the question.
        scriptKeys({"", "ESC", "QUIT", "up", "Y"});
        runStairway();
        EXPECT_TRUE(scriptFinished());
        // One frame is shown for each of the five keys, so none of the first four closed the
        // question.
        ASSERT_EQ(promptFrames().size(), 5u);
        for (const PromptFrame& frame : promptFrames()) {
            EXPECT_EQ(frame.question, centred(c.question));
            EXPECT_EQ(frame.answers, centred("(Yes or No)"));
            EXPECT_EQ(frame.screenMode, ScreenMode::location);
        }
        // The brackets and words in the normal colour, Y and N highlighted.
        const auto& row3 = promptFrames()[0].row3;
        ASSERT_EQ(row3.size(), 2u);
        // The first entry is the whole answer row with Y and N blanked; the second blanks
        // everything except Y and N. Both start at the same column, so together they read "(Yes or
        // No)".
        EXPECT_EQ(row3[0].text, "( es or  o)");
        EXPECT_EQ(row3[0].colour, Colour(215, 215, 215));
        EXPECT_EQ(row3[1].text, " Y      N  ");
        EXPECT_EQ(row3[1].colour, Colour(40, 96, 244));
        EXPECT_EQ(row3[1].column, row3[0].column);
        EXPECT_TRUE(pictureShows(c.picture));

        // Both directions land on (49,3) facing west, the cell beside the stairway at (50,3).
        EXPECT_EQ(player.x, 49);
        EXPECT_EQ(player.y, 3);
        EXPECT_EQ(player.facing, Facing::west);
        EXPECT_EQ(player.mapNumber, c.toMap);
        EXPECT_EQ(player.scenario, c.scenario);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
        // The target map's four files are loaded, not just its number set.
        EXPECT_EQ(loadedMap(), c.toMap);
    }
}

TEST_F(StairsAndPadsTest, NoStepsBackAndAYesWithoutALinkStaysOnTheStairway) {
    // The player is on map 0 at (59,62), with (59,61) as the cell to step back to.
    placePlayer(59, 62, Facing::south, 0.2f);
    player.previousY = 61;
    scriptKeys({"N"});
    runStairway();
    EXPECT_EQ(promptFrames().at(0).question, centred("A stairway leads down, do you take it?"));
    EXPECT_EQ(player.x, 59);
    EXPECT_EQ(player.y, 61);
    EXPECT_EQ(player.mapNumber, 0);
    // N sends the player back to previousY with offset 1.6, takes no link and returns to the maze
    // view.
    EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_EQ(loadedMap(), -1);

    promptFrames().clear();
    // (10,10) on map 0 has no stair link, so Y finds nothing to take; the position, offset and way
    // back all stay.
    placePlayer(10, 10, Facing::south, 0.2f);
    player.previousY = 9;
    scriptKeys({"Y"});
    runStairway();
    EXPECT_EQ(promptFrames().at(0).question, centred("A stairway leads up, do you take it?"));
    EXPECT_EQ(player.x, 10);
    EXPECT_EQ(player.y, 10);
    EXPECT_EQ(player.previousY, 9) << "the way back stays for the next question";
    EXPECT_FLOAT_EQ(player.cellOffset, 0.2f);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_EQ(loadedMap(), -1);
}

// The player walks onto the City's stairway, is asked one shown frame later
// and goes down to level 1.
TEST_F(StairsAndPadsTest, TheGameLoopOpensTheStairwayAndGoesDown) {
    setFixedFrameTimeForTests(std::chrono::microseconds(1));
    // Code 5 on (50,3) marks the City's stairway cell; from (49,3) facing east at 1.95 the player
    // walks onto it.
    mapCells[cellIndex(50, 3)].locationCode = 5;
    placePlayer(49, 3, Facing::east, 1.95f);
    scriptKeys({"I", "", "Y", "", "ESC", "Q", "Y"});
    runGameLoop();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(player.mapNumber, 1);
    EXPECT_EQ(player.scenario, Scenario::dungeon);
    EXPECT_EQ(player.x, 49);
    EXPECT_EQ(player.y, 3);
    EXPECT_EQ(player.facing, Facing::west);
    EXPECT_EQ(loadedMap(), 1);
    int questions = 0;
    for (const PromptFrame& frame : promptFrames()) {
        // Only one frame asks the question, so landing on map 1 beside its own stairway does not
        // ask again.
        questions += frame.question == centred("A stairway leads down, do you take it?");
    }
    EXPECT_EQ(questions, 1);
}

TEST_F(StairsAndPadsTest, TheTeleportPromptPutsThePlayerWhereTheEntrySays) {
    struct Case {
        std::vector<std::string> keys;
        std::int32_t x, y;
    };
    // The expected values fit an entry whose first two characters give x and whose fourth and
    // fifth give y, with non-digits read as 0. So "7 9" gives (7,0), while "7  9" gives (7,9).
    const Case cases[] = {
        {{"1", "2", "SPACE", "3", "4", "RETURN"}, 12, 34},
        {{"7", "SPACE", "9", "RETURN"}, 7, 0},
        {{"7", "SPACE", "SPACE", "9", "RETURN"}, 7, 9},
        {{"7", "0", "SPACE", "0", "5", "RETURN"}, 0, 5},
        {{"A", "B", "SPACE", "1", "2", "RETURN"}, 0, 12},
        // RETURN on an empty entry does nothing; short entries read what
        // they hold.
        {{"RETURN", "4", "RETURN"}, 4, 0},
        {{"1", "2", "RETURN"}, 12, 0},
        {{"1", "2", "SPACE", "5", "RETURN"}, 12, 5},
        {{"", "", "5", "", "RETURN"}, 5, 0},
        // Five characters take no more until BACKSPACE shortens the entry.
        {{"1", "2", "SPACE", "3", "4", "5", "6", "RETURN"}, 12, 34},
        {{"1", "2", "SPACE", "3", "4", "BACKSPACE", "5", "RETURN"}, 12, 35},
        {{"BACKSPACE", "3", "RETURN"}, 3, 0},
        // Key names go in whole, and may carry the entry past five.
        {{"up", "SPACE", "1", "RETURN"}, 0, 1},
        {{"1", "2", "SPACE", "4", "up", "9", "RETURN"}, 12, 4},
    };
    for (const Case& c : cases) {
        // The keys joined with spaces, so a failure names its case.
        std::string trace;
        for (const std::string& key : c.keys) {
            trace += key + " ";
        }
        SCOPED_TRACE(trace);
        placePlayer(20, 21, Facing::west, 0.3f);
        // A stale previous x, expected to become the cell jumped to.
        player.previousX = 19;
        scriptKeys(c.keys);
        promptTeleport();
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        // Nothing else moves; the way back starts on the cell jumped to.
        EXPECT_EQ(player.mapNumber, 0);
        EXPECT_EQ(player.facing, Facing::west);
        EXPECT_FLOAT_EQ(player.cellOffset, 0.3f);
        EXPECT_EQ(player.previousX, c.x);
        EXPECT_EQ(player.previousY, c.y);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

TEST_F(StairsAndPadsTest, TheTeleportPromptShowsItsEntry) {
    scriptKeys({"1", "2", "SPACE", "RETURN"});
    promptTeleport();
    // Four keys give four frames, and each frame shows the entry before its key is read: the first
    // is empty and the last shows "12 " just before RETURN.
    ASSERT_EQ(promptFrames().size(), 4u);
    const char* entries[] = {"To: _", "To: 1_", "To: 12_", "To: 12 _"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(promptFrames()[i].heading, atColumn(2, "To XX YY (followed by Enter)"));
        EXPECT_EQ(promptFrames()[i].entry, atColumn(2, entries[i]));
    }
}

TEST_F(StairsAndPadsTest, ATeleportStaysOnTheCurrentMap) {
    struct Case {
        const char* entry;
        std::int32_t width, height;
        std::int32_t x, y;
    };
    // The cases pin how values beyond the map land: 40 on a 32-wide map gives 31 while 70 gives 0,
    // 64 on a 64-wide map gives 0, and "50 50" on 3 x 2 gives the last cell, (2,1).
    const Case cases[] = {
        {"12 34", 64, 64, 12, 34}, {"63 63", 64, 64, 63, 63}, {"64 99", 64, 64, 0, 0},
        {"40 31", 32, 32, 31, 31}, {"31 32", 32, 32, 31, 31}, {"63 05", 32, 32, 31, 5},
        {"70 05", 32, 32, 0, 5},   {"-5 -3", 64, 64, 0, 0},   {" 7  9", 64, 64, 7, 9},
        {"", 64, 64, 0, 0},        {"9", 64, 64, 9, 0},       {"12 3", 32, 32, 12, 3},
        {"50 50", 3, 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.entry + "\" on " + std::to_string(c.width) + " x " +
                     std::to_string(c.height));
        std::int32_t x = -1;
        std::int32_t y = -1;
        // x and y start at -1 so that every case, even the empty entry, must write both.
        teleportTarget(c.entry, c.width, c.height, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }

    // Through the prompt on level 2.
    player.mapWidth = 32;
    player.mapHeight = 32;
    placePlayer(3, 3, Facing::west, 1.0f);
    // "40 33" on this 32 x 32 map gives (31,31), so the prompt uses the player's own map size, as
    // teleportTarget did for "40 31".
    scriptKeys({"4", "0", "SPACE", "3", "3", "RETURN"});
    promptTeleport();
    EXPECT_EQ(player.x, 31);
    EXPECT_EQ(player.y, 31);
}

} // namespace
