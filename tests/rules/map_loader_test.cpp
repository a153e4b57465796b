/*
 * Pins the map loading rules against the game's global map state: the map list, the cell, zone and
 * text tables, the player record and the data folder. The MapLoader fixture empties those tables
 * and points the folder at the fixture files before each test, and it restores the player and
 * folder afterwards. The loaders report failure only as a line on stderr; captureErrors runs one
 * loader and returns that text, so each test checks the exact wording and that a good load writes
 * nothing. Lower-level readers are given streams directly, for inputs that no fixture file holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "support/rules/source_folder.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/map_maintenance.h"
#include "world/map_text_format.h"
#include "world/player_record.h"

namespace {

// Ends in a slash because the loaders join the folder and the file name with nothing between them,
// as the expected paths such as fixtureFolder + brokenZones.txt show.
const std::string fixtureFolder = sourceFolder() + "/tests/fixtures/maps/";

// Every test starts from empty map tables and the fixture folder, and puts
// the game's folder and the record back afterwards.
class MapLoader : public ::testing::Test {
  protected:
    // Resets every global table a loader writes, so each test sees only what it loads.
    // mapListLoaded is set so that loaders use mapTable even when the test has read no list.
    void SetUp() override {
        // The player and data folder are saved here and restored in TearDown, since the tests
        // overwrite both.
        savedPlayer = player;
        savedFolder = mapDataFolder;
        mapDataFolder = fixtureFolder;
        mapListLoaded = true;
        for (auto& map : mapTable) {
            map = MapRecord{};
        }
        for (auto& cell : mapCells) {
            cell = MapCell{};
        }
        for (auto& zone : zoneRects) {
            zone = ZoneRecord{};
        }
        for (int i = 0; i < mapTextRowCount; ++i) {
            locationDescriptions[i].clear();
            locationMessages[i].clear();
        }
    }
    void TearDown() override {
        player = savedPlayer;
        mapDataFolder = savedFolder;
    }

    // Loads the fixture map list and sets the record up for map n.
    void useFixtureMap(std::int32_t n) {
        // The list load must write nothing on stderr. An ASSERT here only returns from this
        // helper, so the calling test goes on after a failure.
        testing::internal::CaptureStderr();
        loadMapsFile();
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
        // Width and height are copied into the player record because the cell loader takes its
        // cell count from the record, not from the list.
        player.mapNumber = n;
        player.mapWidth = mapTable[n].width;
        player.mapHeight = mapTable[n].height;
    }

    PlayerRecord savedPlayer;
    std::string savedFolder;
};

// Takes a plain function pointer, so a loader that takes no map number is wrapped in a
// capture-free lambda, as the cases of WhatIsNoRegularFile show.
std::string captureErrors(void (*load)(std::int32_t), std::int32_t mapNumber) {
    testing::internal::CaptureStderr();
    load(mapNumber);
    return testing::internal::GetCapturedStderr();
}

std::string repeatLines(const std::string& line, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += line + "\n";
    }
    return text;
}

// A cell record is fifteen lines: a header, thirteen values (one for each cell field), and a line
// of blanks. That last line is a separator other than EOF, so a reader goes on to the next record.
// The V = labels show that field names are not checked.
std::string cellRecord(int value) {
    std::string record = "# Map Cell Item\n";
    for (int i = 0; i < 13; ++i) {
        record += "V = " + std::to_string(value) + "\n";
    }
    return record + "      \n";
}

// A zone record is a header, then top, right, bottom, left and set, then the end line: EOF stops
// readZones, and an empty line lets it go on.
std::string zoneRecord(int top, int right, int bottom, int left, int set, const char* end) {
    std::ostringstream out;
    out << "# Zone\nTop = " << top << "\nRight = " << right << "\nBottom = " << bottom
        << "\nLeft = " << left << "\nSet = " << set << "\n"
        << end << "\n";
    return out.str();
}

} // namespace

// The value starts two characters past the first =, so in Floor =12 the 1 is skipped and 2 is
// read. Values outside the int32 range are capped at INT_MAX or INT_MIN.
TEST(MapTextFormat, ReadsValuesFromTwoCharactersAfterTheFirstEquals) {
    struct Case {
        const char* line;
        std::int32_t number;
    };
    const Case cases[] = {
        {"Floor = 12", 12},
        {"Floor =  7", 7}, // leading blanks skipped
        {"Floor = x7", 0}, // a letter first gives 0
        {"Floor = -3", -3},
        {"Floor = +4", 4},
        {"Floor = 12abc", 12}, // digits stop at the first other character
        {"Floor =12", 2},      // the character after "=" is always skipped
        {"A = B = 5", 0},      // only the first "=" counts
        {"no equals sign", 0}, // no value at all
        {"Floor =", 0},        // the value would begin past the end
        {"Floor = ", 0},       // an empty value
        {"Floor = 99999999999", INT_MAX},
        {"Floor = -99999999999", INT_MIN},
        {"Floor = 2147483647", INT_MAX},
        {"Floor = -2147483648", INT_MIN},
    };
    for (const Case& c : cases) {
        // Each line ends in a carriage return and newline, so every case also shows that the
        // return does not change the number.
        std::istringstream in(std::string(c.line) + "\r\n");
        std::int32_t number = -1;
        ASSERT_TRUE(readMapNumberLine(in, number)) << c.line;
        EXPECT_EQ(number, c.number) << c.line;
    }
    // A text value takes the rest of the line from the same starting point. The reader returns
    // false only when no line is left.
    std::istringstream in("Prefix = City  \nPrefix =\n");
    std::string text;
    ASSERT_TRUE(readMapTextLine(in, text));
    EXPECT_EQ(text, "City  "); // trailing blanks belong to it
    ASSERT_TRUE(readMapTextLine(in, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(readMapTextLine(in, text));
}

// Each record's first line is skipped whatever it holds, so the leading EOF starts record 0 rather
// than ending the list. Five fields follow by position, then a separator line, and only a
// separator that is exactly EOF ends the list.
TEST_F(MapLoader, MapListEndsOnlyAtAnEofSeparator) {
    std::istringstream in(
        "EOF\nPrefix = one \nWidth = 3\nHeight = 2\nTitle = First\nNumber = 5\n"
        "EOF-not\n"
        "# two\nPrefix = two\nWidth =  7\nHeight = x9\nTitle =\nNumber = -4\n"
        "EOF\n"
        "# never read\nPrefix = three\nWidth = 1\nHeight = 1\nT = x\nN = 1\nEOF\n");
    EXPECT_TRUE(readMapList(in));
    // The trailing blank after one is kept.
    EXPECT_EQ(mapTable[0].prefix, "one ");
    EXPECT_EQ(mapTable[0].width, 3);
    EXPECT_EQ(mapTable[0].height, 2);
    EXPECT_EQ(mapTable[0].extraText, "First");
    EXPECT_EQ(mapTable[0].extraNumber, 5);
    EXPECT_EQ(mapTable[1].prefix, "two");
    EXPECT_EQ(mapTable[1].width, 7);
    // Height = x9 reads as 0 because a letter comes first.
    EXPECT_EQ(mapTable[1].height, 0);
    EXPECT_EQ(mapTable[1].extraText, "");
    EXPECT_EQ(mapTable[1].extraNumber, -4);
    // The list ended after record 1, so row 2 keeps its empty prefix.
    EXPECT_EQ(mapTable[2].prefix, "");
}

TEST_F(MapLoader, MapListStopsAtSixRecordsAndAtACutOffFile) {
    std::string seven;
    for (int i = 0; i < 7; ++i) {
        seven += "# map\nPrefix = m" + std::to_string(i) + "\nW = 1\nH = 1\nT = t\nN = 0\n" +
                 (i == 6 ? "EOF\n" : "\n");
    }
    std::istringstream tooMany(seven);
    // The table holds six records; a seventh makes readMapList return false after rows 0 to 5 are
    // filled.
    EXPECT_FALSE(readMapList(tooMany));
    EXPECT_EQ(mapTable[5].prefix, "m5");

    // The folder's list ends inside its second record: the first stands,
    // the second keeps what it read, and the one error line is written.
    for (auto& map : mapTable) {
        map = MapRecord{};
    }
    mapDataFolder = fixtureFolder + "short/";
    testing::internal::CaptureStderr();
    loadMapsFile();
    // The line says MAPS.TXT, though the file the loader opens is maps.txt, as the FIFO test's
    // list case shows.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: MAPS.TXT file could not be loaded\n");
    EXPECT_EQ(mapTable[0].prefix, "cut");
    EXPECT_EQ(mapTable[0].width, 9);
    EXPECT_EQ(mapTable[1].prefix, "half");
    // The cut-off record kept its prefix but not its width.
    EXPECT_EQ(mapTable[1].width, 0);
}

TEST_F(MapLoader, MissingMapListLeavesTheTableAsItWas) {
    mapTable[0].prefix = "kept";
    mapTable[0].width = 64;
    mapDataFolder = fixtureFolder + "no-such-folder/";
    testing::internal::CaptureStderr();
    loadMapsFile();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: MAPS.TXT file could not be loaded\n");
    // A list that cannot be opened leaves every row as it was.
    EXPECT_EQ(mapTable[0].prefix, "kept");
    EXPECT_EQ(mapTable[0].width, 64);
}

TEST_F(MapLoader, AMissingMapListIsTheOneReportForTheMapFilesItWouldHaveNamed) {
    mapDataFolder = fixtureFolder + "no-such-folder/";
    locationDescriptions[1] = "left over";
    zoneRects[1].textureSet = 6;
    testing::internal::CaptureStderr();
    loadMapsFile();
    player.mapNumber = 0;
    player.mapWidth = player.mapHeight = 64;
    // After the failed list, these four loads add no line of their own, yet the description and
    // zone rows are still emptied.
    loadCells(0);
    loadDescriptions(0);
    loadZones(0);
    loadMessages(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error: MAPS.TXT file could not be loaded\n");
    EXPECT_EQ(locationDescriptions[1], "");
    EXPECT_EQ(zoneRects[1].textureSet, 0);

    // A record that list did give still names its files, and a number
    // outside the table is still reported.
    mapTable[1].prefix = "missing";
    // A record that has a prefix names its file again; the zone line has no space after Error:.
    EXPECT_EQ(captureErrors(loadZones, 1),
              "Error:" + mapDataFolder + "missingZones.txt could not be loaded\n");
    // Map 9 lies outside the table, and that is reported even after the failed list.
    EXPECT_EQ(captureErrors(loadCells, 9), "Error: terrain file could not be loaded\n");

    // Once a list is read whole, a map it gives no record is reported again.
    mapDataFolder = fixtureFolder;
    useFixtureMap(0);
    // Clearing the prefix leaves map 4 with no record, and loadCells reports it.
    mapTable[4].prefix.clear();
    EXPECT_EQ(captureErrors(loadCells, 4), "Error: terrain file could not be loaded\n");
}

// The fixture gives cell n the values 10n + 1 to 10n + 9, then n, 7, n and 100 + n. The checks pin
// the order in which the thirteen values fill the fields, for 3 × 2 = 6 cells.
TEST_F(MapLoader, CellFileFillsFieldsInFileOrderForThePlayersMapSize) {
    useFixtureMap(0);
    EXPECT_EQ(mapTable[0].prefix, "tiny");
    EXPECT_EQ(captureErrors(loadCells, 0), "");
    for (int n = 0; n < 6; ++n) {
        const MapCell& c = mapCells[n];
        const int b = n * 10;
        EXPECT_EQ(c.eastWall, b + 1) << n;
        EXPECT_EQ(c.northWall, b + 2) << n;
        EXPECT_EQ(c.westWall, b + 3) << n;
        EXPECT_EQ(c.southWall, b + 4) << n;
        EXPECT_EQ(c.eastWallHeight, b + 5) << n;
        EXPECT_EQ(c.northWallHeight, b + 6) << n;
        EXPECT_EQ(c.westWallHeight, b + 7) << n;
        EXPECT_EQ(c.southWallHeight, b + 8) << n;
        EXPECT_EQ(c.ceiling, b + 9) << n;
        EXPECT_EQ(c.floor, n) << n;
        EXPECT_EQ(c.zone, 7) << n;
        EXPECT_EQ(c.placeId, n) << n;
        EXPECT_EQ(c.locationCode, 100 + n) << n;
    }
    // The file holds two more records: a 3 x 2 read never reaches them.
    EXPECT_EQ(mapCells[6].locationCode, 0);

    // The count comes from the record, not the list: 2 x 2 reads four.
    mapCells[4].locationCode = -1;
    player.mapWidth = 2;
    EXPECT_EQ(captureErrors(loadCells, 0), "");
    EXPECT_EQ(mapCells[3].locationCode, 103);
    EXPECT_EQ(mapCells[4].locationCode, -1);
}

TEST_F(MapLoader, CutOffCellFileKeepsWhatItReadAndReportsOnce) {
    useFixtureMap(1);
    // Values put in rows 1 and 2 before the load show which fields the cut-off read replaced.
    mapCells[1].westWall = 77;
    mapCells[1].locationCode = 55;
    mapCells[2].locationCode = 66;
    EXPECT_EQ(captureErrors(loadCells, 1), "Error: terrain file could not be loaded\n");
    EXPECT_EQ(mapCells[0].placeId, 9);
    EXPECT_EQ(mapCells[0].locationCode, 48);
    // The second record stops after five of its values: those are kept, the
    // rest and every later cell are as they were.
    EXPECT_EQ(mapCells[1].eastWall, 4);
    // westWall is the third value, one of the five read, so the 77 is replaced by the file's 0.
    EXPECT_EQ(mapCells[1].westWall, 0);
    EXPECT_EQ(mapCells[1].locationCode, 55);
    EXPECT_EQ(mapCells[2].locationCode, 66);
}

TEST_F(MapLoader, CellReadsNeverPassTheCellTable) {
    // A size beyond 4096 cells reads the first 4096 and reports the rest.
    std::string records;
    for (int i = 0; i < mapCellCapacity + 1; ++i) {
        records += cellRecord(i % 50);
    }
    std::istringstream in(records);
    // 100 × 100 = 10000 cells are asked for, more than the 4096 the table holds: the first 4096
    // are read and the call returns false.
    EXPECT_FALSE(readCells(in, std::int64_t{100} * 100));
    // Record 4095 holds 4095 % 50 = 45, which shows that the last row was filled.
    EXPECT_EQ(mapCells[mapCellCapacity - 1].locationCode, (mapCellCapacity - 1) % 50);

    std::istringstream empty(records);
    // A count of zero reads nothing and succeeds; a negative count fails.
    EXPECT_TRUE(readCells(empty, 0));
    std::istringstream negative(records);
    EXPECT_FALSE(readCells(negative, -64));

    // A nonsense size from a damaged save reads nothing.
    useFixtureMap(0);
    mapCells[0].locationCode = 42;
    // -3 × -2 = 6 is a positive count, yet nothing is read and nothing is reported, so loadCells
    // turns away each negative side, not only a negative product.
    player.mapWidth = -3;
    player.mapHeight = -2;
    EXPECT_EQ(captureErrors(loadCells, 0), "");
    EXPECT_EQ(mapCells[0].locationCode, 42);
}

TEST_F(MapLoader, UnknownMapNumbersReadNothing) {
    useFixtureMap(0);
    // 6 is one past the six-row table.
    for (std::int32_t n : {-1, 6, 255}) {
        EXPECT_EQ(captureErrors(loadCells, n), "Error: terrain file could not be loaded\n") << n;
        // With no record the path is just the folder. Each loader keeps its own wording, and the
        // cell line names no path.
        EXPECT_EQ(captureErrors(loadDescriptions, n),
                  "Error: " + fixtureFolder + " file could not be loaded\n")
            << n;
        EXPECT_EQ(captureErrors(loadZones, n), "Error:" + fixtureFolder + " could not be loaded\n")
            << n;
        EXPECT_EQ(captureErrors(loadMessages, n),
                  "Error:" + fixtureFolder + " could not be loaded\n")
            << n;
    }
    // None of the failed loads wrote a cell.
    EXPECT_EQ(mapCells[0].locationCode, 0);
}

TEST_F(MapLoader, TextListsKeepTheirEofLineAndEmptyTheRest) {
    useFixtureMap(0);
    locationDescriptions[4] = "left over";
    // Descriptions are read through the EOF line, which is stored in a row of its own.
    EXPECT_EQ(captureErrors(loadDescriptions, 0), "");
    EXPECT_EQ(locationDescriptions[0], "on a tiny street");
    EXPECT_EQ(locationDescriptions[2], "at the tiny tavern");
    EXPECT_EQ(locationDescriptions[3], "EOF");
    // Rows after the EOF line are emptied, so leftover text from an earlier map is gone.
    EXPECT_EQ(locationDescriptions[4], "");

    // Messages with carriage returns; a longer earlier list leaves nothing.
    for (auto& row : locationMessages) {
        row = "old message";
    }
    EXPECT_EQ(captureErrors(loadMessages, 0), "");
    EXPECT_EQ(locationMessages[0], "First message");
    EXPECT_EQ(locationMessages[1], "Second message");
    EXPECT_EQ(locationMessages[2], "EOF");
    for (int row = 3; row < mapTextRowCount; ++row) {
        EXPECT_EQ(locationMessages[row], "") << row;
    }
}

TEST_F(MapLoader, BrokenTextListsLoadWhatFitsAndReportTheirPath) {
    useFixtureMap(1);
    // No "EOF" line: both texts are kept.
    EXPECT_EQ(captureErrors(loadDescriptions, 1),
              "Error: " + fixtureFolder + "brokenDescriptions.txt file could not be loaded\n");
    EXPECT_EQ(locationDescriptions[0], "one");
    EXPECT_EQ(locationDescriptions[1], "two");
    EXPECT_EQ(locationDescriptions[2], "");

    // 300 lines: the first 255 fill the table.
    EXPECT_EQ(captureErrors(loadMessages, 1),
              "Error:" + fixtureFolder + "brokenMessages.txt could not be loaded\n");
    EXPECT_EQ(locationMessages[0], "message 0");
    EXPECT_EQ(locationMessages[254], "message 254");

    // The last row may hold the "EOF" line itself.
    std::istringstream exactlyFull(repeatLines("text", mapTextRowCount - 1) + "EOF\n");
    EXPECT_TRUE(readTextList(exactlyFull, locationMessages));
    EXPECT_EQ(locationMessages[254], "EOF");

    // Missing files: the descriptions and messages word their lines apart.
    useFixtureMap(2);
    locationDescriptions[0] = "stale";
    EXPECT_EQ(captureErrors(loadDescriptions, 2),
              "Error: " + fixtureFolder + "missingDescriptions.txt file could not be loaded\n");
    // A file that cannot be opened still empties the rows.
    EXPECT_EQ(locationDescriptions[0], "");
    EXPECT_EQ(captureErrors(loadMessages, 2),
              "Error:" + fixtureFolder + "missingMessages.txt could not be loaded\n");
}

TEST_F(MapLoader, ZoneFileFillsRowsInOrderAndClearsTheRest) {
    useFixtureMap(0);
    // Row 7 is set so the test can show that loadZones empties rows the file does not fill.
    zoneRects[7] = {1, 2, 3, 4, 5};
    EXPECT_EQ(captureErrors(loadZones, 0), "");
    EXPECT_EQ(zoneRects[0].top, 0);
    EXPECT_EQ(zoneRects[0].right, 3);
    EXPECT_EQ(zoneRects[0].bottom, 2);
    EXPECT_EQ(zoneRects[0].left, 0);
    EXPECT_EQ(zoneRects[0].textureSet, 5);
    EXPECT_EQ(zoneRects[1].textureSet, 6);
    EXPECT_EQ(zoneRects[2].textureSet, 0); // after the "EOF" separator nothing is read
    EXPECT_EQ(zoneRects[7].textureSet, 0);

    std::istringstream one(zoneRecord(1, 2, 3, 4, 5, "EOF"));
    // EOF ends the read straight away, so only row 0 is written.
    EXPECT_TRUE(readZones(one));
    EXPECT_EQ(zoneRects[0].left, 4);
    EXPECT_EQ(zoneRects[1].textureSet, 6); // readZones alone does not clear

    std::string many;
    for (int i = 0; i < zoneRectCount + 1; ++i) {
        // zoneRectCount + 1 records with empty end lines: readZones fills rows up to 254 and
        // returns false.
        many += zoneRecord(0, 1, 1, 0, i % textureSetCount, "");
    }
    std::istringstream tooMany(many);
    EXPECT_FALSE(readZones(tooMany));
    EXPECT_EQ(zoneRects[254].textureSet, 254 % textureSetCount);
}

TEST_F(MapLoader, BrokenAndMissingZoneFilesReportTheirPath) {
    useFixtureMap(1);
    EXPECT_EQ(captureErrors(loadZones, 1),
              "Error:" + fixtureFolder + "brokenZones.txt could not be loaded\n");
    // The broken file's first record is kept, with a set of 40.
    EXPECT_EQ(zoneRects[0].textureSet, 40);
    EXPECT_EQ(zoneRects[1].right, 1);
    EXPECT_EQ(zoneRects[1].bottom, 0);

    // A texture set outside the table holds no cell: the defaults apply.
    player.mapNumber = 2;
    player.x = 1;
    player.y = 1;
    // Map 2's default set is 20, as the defaults cases below also show.
    updateZone();
    EXPECT_EQ(player.zone, noZone);
    EXPECT_EQ(player.textureSet, 20);

    useFixtureMap(2);
    zoneRects[3].textureSet = 9;
    EXPECT_EQ(captureErrors(loadZones, 2),
              "Error:" + fixtureFolder + "missingZones.txt could not be loaded\n");
    // The missing file empties row 3 all the same.
    EXPECT_EQ(zoneRects[3].textureSet, 0);
}

TEST_F(MapLoader, LoadCurrentMapTakesTheListSizeAndCentresTheOffset) {
    useFixtureMap(0);
    player.mapWidth = 64;
    player.mapHeight = 64;
    player.cellOffset = 1.6f;
    testing::internal::CaptureStderr();
    // loadCurrentMap takes the size from the list record, 3 × 2, in place of the 64 × 64 in the
    // player record, and runs all four loaders; the cell offset goes from 1.6 to 1.0.
    loadCurrentMap();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(player.mapWidth, 3);
    EXPECT_EQ(player.mapHeight, 2);
    EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
    EXPECT_EQ(mapCells[5].locationCode, 105);
    EXPECT_EQ(mapCells[6].locationCode, 0);
    EXPECT_EQ(locationDescriptions[1], "at the tiny stairs");
    EXPECT_EQ(zoneRects[1].textureSet, 6);
    EXPECT_EQ(locationMessages[0], "First message");

    // A map number outside the list keeps the size and reports each file.
    player.mapNumber = 9;
    testing::internal::CaptureStderr();
    loadCurrentMap();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(player.mapWidth, 3);
    // Map 9 has no record, so the size stays 3 × 2 and each of the four loaders writes one line.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 4) << errors;
}

TEST_F(MapLoader, CellIndexAndLookupsStayInsideTheMap) {
    player.mapWidth = 32;
    player.mapHeight = 32;
    // The index is y × width + x: 2 × 32 + 5 = 69, and 2 × 64 + 5 = 133 at width 64.
    EXPECT_EQ(cellIndex(5, 2), 69);
    EXPECT_EQ(currentMapCellCount(), 1024);
    EXPECT_TRUE(isInsideMap(31, 31));
    EXPECT_FALSE(isInsideMap(32, 0));
    EXPECT_FALSE(isInsideMap(0, 32));
    EXPECT_FALSE(isInsideMap(-1, 0));
    EXPECT_FALSE(isInsideMap(0, -1));
    player.mapWidth = 64;
    player.mapHeight = 64;
    EXPECT_EQ(cellIndex(5, 2), 133);
    EXPECT_TRUE(isInsideMap(63, 63));
    EXPECT_FALSE(isInsideMap(64, 63));

    // Outside the map, or with a size the table cannot hold, a lookup gives
    // an open cell with nothing in it.
    mapCells[1024].locationCode = 5;
    player.mapWidth = 32;
    player.mapHeight = 32;
    EXPECT_EQ(cellAt(cellIndex(0, 32)).locationCode, 0);
    EXPECT_EQ(cellAt(-1).locationCode, 0);
    EXPECT_EQ(cellAt(INT_MAX).locationCode, 0);
    // Whatever index cellIndex(INT_MAX, INT_MAX) gives, the lookup returns the empty cell.
    EXPECT_EQ(cellAt(cellIndex(INT_MAX, INT_MAX)).locationCode, 0);
    player.mapWidth = 100;
    player.mapHeight = 100;
    // 100 × 100 is capped at the 4096-cell table, so (99, 99), index 9999, lies outside it.
    EXPECT_EQ(currentMapCellCount(), mapCellCapacity);
    EXPECT_FALSE(isInsideMap(99, 99));
    player.mapWidth = -64;
    player.mapHeight = -64;
    // Negative sides give no cells at all.
    EXPECT_EQ(currentMapCellCount(), 0);
    EXPECT_FALSE(isInsideMap(0, 0));

    player.mapWidth = 64;
    player.mapHeight = 64;
    mapCells[10].placeId = 300;
    locationDescriptions[254] = "last place";
    // A place id of 300 is past the text rows and reads as empty, as do -1 and 255.
    EXPECT_EQ(locationDescription(cellAt(10).placeId), "");
    EXPECT_EQ(locationDescription(254), "last place");
    EXPECT_EQ(locationDescription(-1), "");
    EXPECT_EQ(locationMessage(255), "");
}

TEST_F(MapLoader, CellViewTurnsTheWallsWithTheFacing) {
    player.mapWidth = 64;
    player.mapHeight = 64;
    MapCell& cell = mapCells[cellIndex(3, 4)];
    // The fields, in order: east, north, west and south walls 13, 0, 3 and 1; their heights 21 to
    // 24; ceiling 61; floor 7; zone 0; place 5; location code 48.
    cell = MapCell{13, 0, 3, 1, 21, 22, 23, 24, 61, 7, 0, 5, 48};
    struct Case {
        std::int32_t facing;
        std::int32_t front, back, left, right, frontHeight, leftHeight, rightHeight;
    };
    // Each case pins which stored wall and height fill each view slot for that facing; facing
    // west, the front takes the west wall 3 and its height 23.
    const Case cases[] = {
        {Facing::west, 3, 1, 0, 13, 23, 22, 21},
        {Facing::north, 13, 0, 3, 1, 21, 23, 24},
        {Facing::east, 1, 3, 13, 0, 24, 21, 22},
        {Facing::south, 0, 13, 1, 3, 22, 24, 23},
    };
    for (const Case& c : cases) {
        player.facing = c.facing;
        loadCellView(cellIndex(3, 4));
        EXPECT_EQ(player.frontWall, c.front) << c.facing;
        EXPECT_EQ(player.backWall, c.back) << c.facing;
        EXPECT_EQ(player.leftWall, c.left) << c.facing;
        EXPECT_EQ(player.rightWall, c.right) << c.facing;
        EXPECT_EQ(player.frontWallHeight, c.frontHeight) << c.facing;
        EXPECT_EQ(player.leftWallHeight, c.leftHeight) << c.facing;
        EXPECT_EQ(player.rightWallHeight, c.rightHeight) << c.facing;
        EXPECT_EQ(player.cellFloor, 7);
        EXPECT_EQ(player.cellCeiling, 61);
        EXPECT_EQ(player.viewLocationCode, 48);
    }

    // An unknown facing keeps the walls; floor, ceiling and code still follow.
    player.facing = 0;
    mapCells[0] = MapCell{14, 14, 14, 14, 1, 1, 1, 1, 2, 3, 0, 0, 80};
    loadCellView(0);
    // Front 0 and right 3 are left over from the south case before it.
    EXPECT_EQ(player.frontWall, 0);
    EXPECT_EQ(player.rightWall, 3);
    EXPECT_EQ(player.cellFloor, 3);
    EXPECT_EQ(player.viewLocationCode, 80);

    // A cell outside the map reads as the open empty cell.
    player.facing = Facing::north;
    // (64, 70) is outside the 64 × 64 map, so the view reads the empty cell.
    loadCellView(cellIndex(64, 70));
    EXPECT_EQ(player.frontWall, 0);
    EXPECT_EQ(player.viewLocationCode, 0);
}

TEST_F(MapLoader, ZoneLookupTakesTheLastRectangleOrTheDefaults) {
    // A rectangle holds the cells with left ≤ x < right and top ≤ y < bottom. The point (3, 3)
    // lies in both rows 0 and 3, and the later row 3 wins.
    zoneRects[0] = {0, 10, 10, 0, 5};
    zoneRects[3] = {2, 6, 6, 2, 8};
    player.mapNumber = 1;
    player.x = 3;
    player.y = 3;
    updateZone();
    EXPECT_EQ(player.zone, 3);
    EXPECT_EQ(player.textureSet, 8);
    player.x = 6; // right and bottom are the first cells outside
    player.y = 2;
    updateZone();
    EXPECT_EQ(player.zone, 0);
    EXPECT_EQ(player.textureSet, 5);
    zoneRects[99] = {0, 64, 64, 0, 12}; // row 99 reads as no zone at all
    updateZone();
    EXPECT_EQ(player.zone, noZone);
    // 14 is map 1's default set at (6, 2), not row 99's 12.
    EXPECT_EQ(player.textureSet, 14);

    // All-zero rows have no width, so no rectangle holds a cell and only the per-map defaults
    // remain.
    zoneRects[0] = zoneRects[3] = zoneRects[99] = ZoneRecord{};
    struct Case {
        std::int32_t map, x, y, set;
    };
    // The defaults depend on map and position: map 0 gives 17 even off the map, map 1 gives 14 at
    // (31, 31) but 0 at (32, 31), and map -1 gives 0.
    const Case cases[] = {
        {0, 10, 10, 17}, {0, 40, 10, 17}, {0, -5, 70, 17}, {1, 40, 10, 0},  {1, 10, 10, 14},
        {1, 10, 40, 14}, {1, 40, 40, 14}, {1, 31, 31, 14}, {1, 32, 31, 0},  {1, 64, 10, 0},
        {1, -1, 10, 0},  {2, 10, 10, 20}, {3, 40, 10, 25}, {4, 10, 10, 27}, {5, 10, 10, 19},
        {6, 40, 40, 14}, {-1, 40, 10, 0},
    };
    for (const Case& c : cases) {
        player.mapNumber = c.map;
        player.x = c.x;
        player.y = c.y;
        updateZone();
        EXPECT_EQ(player.zone, noZone);
        EXPECT_EQ(player.textureSet, c.set) << c.map << " " << c.x << "," << c.y;
    }
}

TEST_F(MapLoader, BinaryImportSplitsTheNibbles) {
    // Each cell takes four bytes. The nibbles of the first two bytes give the walls, the third
    // byte gives the place id and the fourth the location code. Nine bytes hold two whole records,
    // so the ninth byte is not read and cell 2 keeps its 9.
    const unsigned char bytes[] = {0x52, 0xa3, 200, 128, 0x02, 0x00, 1, 5, 0xff};
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
    mapCells[2].placeId = 9;
    testing::internal::CaptureStdout();
    EXPECT_EQ(readBinaryMap(in), 2); // the last, incomplete record is not read
    // The importer prints this line on stdout.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2 , 1\n");
    EXPECT_EQ(mapCells[0].northWall, 2);
    EXPECT_EQ(mapCells[0].eastWall, 5);
    EXPECT_EQ(mapCells[0].southWall, 3);
    EXPECT_EQ(mapCells[0].westWall, 10);
    EXPECT_EQ(mapCells[0].placeId, 200);
    EXPECT_EQ(mapCells[0].locationCode, 128);
    EXPECT_EQ(mapCells[1].locationCode, 5);
    EXPECT_EQ(mapCells[2].placeId, 9);

    std::istringstream large(std::string(4 * (mapCellCapacity + 3), '\x11'));
    testing::internal::CaptureStdout();
    // 4 × (4096 + 3) bytes hold more records than the table can take, so the read stops at 4096.
    EXPECT_EQ(readBinaryMap(large), mapCellCapacity);
    testing::internal::GetCapturedStdout();
}

TEST_F(MapLoader, TextMapRoundTripsThroughTheCellReader) {
    // mkdtemp fills in the Xs and creates the folder, so the written file lands in a new, empty
    // folder.
    char folder[] = "/tmp/qvz-maps-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    mapDataFolder = std::string(folder) + "/";
    // 1024 cells, a 32 × 32 map, each with values taken from n.
    for (int n = 0; n < 1024; ++n) {
        mapCells[n] = MapCell{n % 15, n % 14, n % 13, n % 12, 3, 3, 3, 3, 9, 9, 9, n % 255, n};
    }
    saveDungeonTextMap();
    for (auto& cell : mapCells) {
        cell = MapCell{};
    }
    std::ifstream in(mapDataFolder + "dungeon4.txt", std::ios::binary);
    ASSERT_TRUE(readCells(in, 1024));
    for (int n = 0; n < 1024; n += 97) {
        // The checks pin how the writer lays out the fields: the value stored as east wall comes
        // back as north wall, the south value comes back as east wall, heights come back as 1 and
        // the ceiling as 0.
        EXPECT_EQ(mapCells[n].northWall, n % 15) << n;
        EXPECT_EQ(mapCells[n].eastWall, n % 12) << n;
        EXPECT_EQ(mapCells[n].southWallHeight, 1) << n;
        EXPECT_EQ(mapCells[n].ceiling, 0) << n;
        EXPECT_EQ(mapCells[n].placeId, n % 255) << n;
        EXPECT_EQ(mapCells[n].locationCode, n) << n;
    }
    in.close();
    std::ifstream again(mapDataFolder + "dungeon4.txt", std::ios::binary);
    std::string header;
    // A record is fifteen lines, as in cellRecord, so skipping 15 × 33 lines reaches the header of
    // record 33. With 32 cells to a row, 33 is 1 × 32 + 1, labelled 1,1.
    for (int i = 0; i < 15 * 33; ++i) {
        std::getline(again, header);
    }
    std::getline(again, header);
    EXPECT_EQ(header, "# Map Cell Item: 1,1");
    // The file is removed before the folder because rmdir only removes an empty folder.
    std::remove((mapDataFolder + "dungeon4.txt").c_str());
    rmdir(folder);
}

TEST_F(MapLoader, TextMapThatCannotBeWrittenEndsTheProgram) {
    // A fresh process, so that no thread of an earlier test is cloned.
    const std::string savedStyle = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style runs the statement in a re-executed copy of the test program; the
    // earlier style is restored afterwards.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    mapDataFolder = fixtureFolder + "no-such-folder/";
    // With no folder to write into, saving prints the line and exits with code 1.
    EXPECT_EXIT(saveDungeonTextMap(), ::testing::ExitedWithCode(1),
                "Error: map file could not be saved");
    GTEST_FLAG_SET(death_test_style, savedStyle);
}

namespace {

// A FIFO at path holding text, its writer kept open (returned for the
// caller to close): a loader that opened it anyway would read the text and
// go on rather than wait, so only turning it away gives the error line.
int makeFilledFifo(const std::string& path, const std::string& text) {
    // Fails when the path already exists or cannot be created.
    if (mkfifo(path.c_str(), 0600) != 0) {
        return -1;
    }
    // Opened for both reading and writing and non-blocking, the open does not wait for another
    // end. This end keeps the FIFO open and holding the text.
    const int writer = open(path.c_str(), O_RDWR | O_NONBLOCK);
    // A short write means the text did not all fit, so the FIFO is not used. A failed open returns
    // its negative result unchanged.
    if (writer >= 0 &&
        write(writer, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        close(writer);
        return -1;
    }
    return writer;
}

} // namespace

// A FIFO, a folder or a device in place of a map file is told as a file
// that cannot be read, with the line a missing file gives.
TEST_F(MapLoader, WhatIsNoRegularFileIsReadAsAMissingFile) {
    char folder[] = "/tmp/qvz-odd-maps-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    mapDataFolder = std::string(folder) + "/";
    struct Case {
        const char* file;
        void (*load)(std::int32_t);
        std::string line;
        std::string wholeFile; // what the FIFO holds
    };
    const Case cases[] = {
        {"maps.txt", [](std::int32_t) { loadMapsFile(); },
         "Error: MAPS.TXT file could not be loaded\n",
         "# map\nPrefix = odd\nW = 2\nH = 2\nT = t\nN = 0\nEOF\n"},
        {"oddCells.txt", loadCells, "Error: terrain file could not be loaded\n",
         cellRecord(1) + cellRecord(2) + cellRecord(3) + cellRecord(4)},
        {"oddDescriptions.txt", loadDescriptions,
         "Error: " + mapDataFolder + "oddDescriptions.txt file could not be loaded\n",
         "a place\nEOF\n"},
        {"oddZones.txt", loadZones, "Error:" + mapDataFolder + "oddZones.txt could not be loaded\n",
         zoneRecord(0, 2, 2, 0, 3, "EOF")},
        {"oddMessages.txt", loadMessages,
         "Error:" + mapDataFolder + "oddMessages.txt could not be loaded\n", "a message\nEOF\n"},
        // The importer reads nothing and says nothing.
        {"dun4.bin", [](std::int32_t) { importBinaryMap(); }, "",
         std::string(4 * mapCellCapacity, '\x11')},
    };
    // Three kinds of entry, each tried for all six loaders; each entry is created at that loader's
    // own path and removed again in turn.
    for (const std::string_view kind : {"FIFO", "folder", "device"}) {
        for (const Case& c : cases) {
            const std::string path = mapDataFolder + c.file;
            int writer = -1;
            if (kind == "FIFO") {
                writer = makeFilledFifo(path, c.wholeFile);
                ASSERT_GE(writer, 0) << path;
            } else if (kind == "folder") {
                ASSERT_EQ(mkdir(path.c_str(), 0700), 0) << path;
            } else {
                // A link to /dev/null puts a character device at the path.
                ASSERT_EQ(symlink("/dev/null", path.c_str()), 0) << path;
            }
            // Reset before every run so each case starts from the same record, list state, 2 × 2
            // size and marker cell, whatever the previous loader left.
            mapTable[0].prefix = "odd";
            mapListLoaded = true;
            player.mapWidth = player.mapHeight = 2;
            mapCells[0].placeId = 9;
            testing::internal::CaptureStdout();
            const std::string errors = captureErrors(c.load, 0);
            const std::string output = testing::internal::GetCapturedStdout();
            EXPECT_EQ(errors, c.line) << kind << " " << c.file;
            EXPECT_EQ(output, "") << kind << " " << c.file;
            // Cell 0 keeping its 9 shows that no loader read a cell from the odd entry.
            EXPECT_EQ(mapCells[0].placeId, 9) << kind << " " << c.file;
            if (writer >= 0) {
                close(writer);
            }
            // remove deletes a file, FIFO, link or empty folder alike.
            std::remove(path.c_str());
        }
    }

    // The text map is written beside a FIFO in its place and renamed over
    // it; opening the FIFO to write would wait for a reader for good. A
    // fork under an alarm runs it, so that waiting fails the test (the rule
    // tests start no threads), and writes where this test looks.
    const std::string textMap = mapDataFolder + "dungeon4.txt";
    // dungeon4.txt starts out as a FIFO.
    ASSERT_EQ(mkfifo(textMap.c_str(), 0600), 0);
    const std::string savedStyle = GTEST_FLAG_GET(death_test_style);
    // The fast style forks without re-running the program, so the child writes into this test's
    // folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    // alarm(20) ends a child that waits forever with SIGALRM, which does not count as an exit code
    // of 0.
    EXPECT_EXIT(
        {
            alarm(20);
            saveDungeonTextMap();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, savedStyle);
    struct stat info = {};
    ASSERT_EQ(stat(textMap.c_str(), &info), 0);
    // After saving, the path is a regular file that the cell reader can read whole.
    ASSERT_TRUE(S_ISREG(info.st_mode));
    std::ifstream in(textMap, std::ios::binary);
    EXPECT_TRUE(readCells(in, 1024));
    std::remove(textMap.c_str());
    rmdir(folder);
}

TEST_F(MapLoader, SpecialCellsAreListedRowByRow) {
    player.mapWidth = 4;
    player.mapHeight = 3;
    // Of the four codes set, only 122 and 158 appear in the expected output, each as x, y and the
    // code in hex: 122 is 7a and 158 is 9e.
    mapCells[cellIndex(2, 0)].locationCode = 122;
    mapCells[cellIndex(1, 2)].locationCode = 158;
    mapCells[cellIndex(3, 1)].locationCode = 159;
    mapCells[cellIndex(0, 1)].locationCode = 121;
    // 4 × 3 = 12 cells are scanned, indexes 0 to 11, so index 12 is never listed.
    mapCells[12].locationCode = 130; // beyond the 4 x 3 map
    testing::internal::CaptureStdout();
    dumpSpecialCells();
    // Listed row by row: (2, 0) comes before (1, 2).
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2,0,7a,\n1,2,9e,\n");
}
