// The generated maps under data/map, read through the game's own loaders.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "lodging/lodging.h"
#include "trade/trade.h"
#include "world/map_data.h"
#include "world/player_record.h"

namespace {

// A cell of one generated map: the map's number and its x and y, counted from 0.
struct Position {
    std::int32_t map;
    std::int32_t x;
    std::int32_t y;
};

// A cell together with the location code the loaded map must hold there.
struct FixedCell {
    Position at;
    std::int32_t locationCode;
};

constexpr std::int32_t stairway = 5;
constexpr std::int32_t kingsHall = 7;
constexpr std::int32_t innOrOracle = 16;
constexpr std::int32_t cityGuild = 240;

// The cells whose places the rules fix by position.
const FixedCell fixedCells[] = {
    // City: the stairs down, the guild halls and the inn counters
    {{0, 50, 3}, stairway},
    {{0, 59, 62}, stairway},
    {{0, 43, 29}, cityGuild},
    {{0, 18, 16}, cityGuild},
    {{0, 2, 59}, cityGuild},
    {{0, 11, 21}, cityGuild},
    {{0, 47, 49}, cityGuild},
    {{0, 33, 42}, cityGuild},
    {{0, 27, 52}, cityGuild},
    {{0, 50, 4}, cityGuild},
    {{0, 62, 14}, cityGuild},
    {{0, 57, 14}, cityGuild},
    {{0, 5, 49}, cityGuild},
    {{0, 55, 61}, cityGuild},
    {{0, 8, 19}, cityGuild},
    {{0, 2, 5}, cityGuild},
    {{0, 9, 44}, innOrOracle},
    {{0, 33, 11}, innOrOracle},
    {{0, 60, 57}, innOrOracle},
    {{0, 32, 39}, innOrOracle},
    {{0, 31, 38}, innOrOracle},
    {{0, 32, 40}, innOrOracle},
    {{0, 28, 9}, innOrOracle},
    {{0, 31, 60}, innOrOracle},
    // Level 1: the stairs up and down and the kings' halls
    {{1, 50, 3}, stairway},
    {{1, 59, 62}, stairway},
    {{1, 16, 17}, stairway},
    {{1, 16, 48}, stairway},
    {{1, 48, 48}, stairway},
    {{1, 49, 17}, stairway},
    {{1, 2, 14}, kingsHall},
    {{1, 56, 57}, kingsHall},
    // Levels 2 and 3: their stairs
    {{2, 0, 1}, stairway},
    {{2, 0, 31}, stairway},
    {{2, 31, 0}, stairway},
    {{2, 31, 31}, stairway},
    {{2, 17, 12}, stairway},
    {{3, 10, 3}, stairway},
    {{3, 6, 15}, stairway},
};

// Where the player starts or arrives: each must be inside its map, and
// none may be a stairway (a link never leads onto another link).
const Position startCells[] = {{0, 35, 36}, {1, 49, 3}};
// Each arrival cell sits next to a stairway in fixedCells, for example {0, 49, 3} beside the
// stairs at {0, 50, 3}.
const Position arrivalCells[] = {
    {0, 49, 3},  {0, 59, 63}, {1, 49, 3},  {1, 59, 61}, {1, 16, 16},
    {1, 17, 48}, {1, 48, 17}, {1, 47, 48}, {2, 0, 0},   {2, 1, 31},
    {2, 30, 31}, {2, 30, 0},  {2, 16, 12}, {2, 14, 22}, {3, 9, 3},
};
// The cell from which the walk over each map starts.
const Position walkStarts[] = {{0, 35, 36}, {1, 49, 3}, {2, 0, 0}, {3, 9, 3}};

// Indexed by map number. These must agree with mapTable and with the loaded cell count, for
// example 64 × 64 = 4096 cells for map 0 and 32 × 32 = 1024 for map 3.
constexpr std::int32_t expectedWidth[] = {64, 64, 32, 32};
constexpr std::int32_t expectedHeight[] = {64, 64, 32, 32};
constexpr int generatedMaps = 4;

// Only these three wall values count as closed. The border check requires one of them, and the
// reachability walk treats every other value as open.
bool blocks(std::int32_t wall) {
    return wall == 13 || wall == 14 || wall == 37;
}

// Each test loads maps into the shared player record and map tables. SetUp saves the player and
// the map folder and TearDown puts them back, so tests that run later see the state they had
// before.
class MapData : public ::testing::Test {
  protected:
    void SetUp() override {
        savedPlayer = player;
        savedFolder = mapDataFolder;
        mapDataFolder = "data/map/";
        // Stderr is captured around the loader, so any complaint the loader prints fails SetUp
        // instead of scrolling past.
        testing::internal::CaptureStderr();
        loadMapsFile();
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    void TearDown() override {
        player = savedPlayer;
        mapDataFolder = savedFolder;
    }

    // loadCurrentMap reads the map that player.mapNumber names, so the number has to be set first.
    // Tests read player.mapWidth and player.mapHeight after this call.
    void loadMap(std::int32_t map) {
        player.mapNumber = map;
        testing::internal::CaptureStderr();
        loadCurrentMap();
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "") << "map " << map;
    }

    // The loaded map's cell at (x, y), found through cellIndex and cellAt.
    const MapCell& cell(std::int32_t x, std::int32_t y) { return cellAt(cellIndex(x, y)); }

    PlayerRecord savedPlayer;
    std::string savedFolder;
};

} // namespace

// Comparing each map only with the maps before it checks every pair of prefixes once.
TEST_F(MapData, ListGivesEveryMapItsPrefixAndSize) {
    for (int map = 0; map < generatedMaps; ++map) {
        EXPECT_FALSE(mapTable[map].prefix.empty()) << map;
        EXPECT_EQ(mapTable[map].width, expectedWidth[map]) << map;
        EXPECT_EQ(mapTable[map].height, expectedHeight[map]) << map;
        for (int other = 0; other < map; ++other) {
            EXPECT_NE(mapTable[map].prefix, mapTable[other].prefix);
        }
    }
}

TEST_F(MapData, EveryCellKeepsWithinTheGamesTables) {
    for (int map = 0; map < generatedMaps; ++map) {
        loadMap(map);
        ASSERT_EQ(currentMapCellCount(), expectedWidth[map] * expectedHeight[map]);
        int descriptionRows = 0;
        // Descriptions are counted up to the "EOF" row. If no "EOF" row appears within
        // mapTextRowCount rows, the assert below stops this map, since placeIds could not be
        // bounded.
        while (descriptionRows < mapTextRowCount &&
               locationDescriptions[descriptionRows] != "EOF") {
            ++descriptionRows;
        }
        ASSERT_LT(descriptionRows, mapTextRowCount) << "map " << map << ": no EOF line";
        EXPECT_NE(std::find(std::begin(locationMessages), std::end(locationMessages), "EOF"),
                  std::end(locationMessages))
            << "map " << map;
        for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
            const MapCell& c = mapCells[n];
            // Every wall, ceiling and floor texture must lie in 0..67.
            for (std::int32_t texture :
                 {c.northWall, c.southWall, c.westWall, c.eastWall, c.ceiling, c.floor}) {
                EXPECT_GE(texture, 0) << "map " << map << " cell " << n;
                EXPECT_LT(texture, 68) << "map " << map << " cell " << n;
            }
            EXPECT_GE(c.placeId, 0) << "map " << map << " cell " << n;
            // A placeId must name a description row before the "EOF" row, and that row must not be
            // empty.
            EXPECT_LT(c.placeId, descriptionRows) << "map " << map << " cell " << n;
            EXPECT_FALSE(locationDescription(c.placeId).empty()) << "map " << map << " cell " << n;
        }
        // zoneRects is read after each map's load, so every map's zones are checked against
        // textureSetCount.
        for (const ZoneRecord& zone : zoneRects) {
            EXPECT_GE(zone.textureSet, 0) << "map " << map;
            EXPECT_LT(zone.textureSet, textureSetCount) << "map " << map;
        }
    }
}

TEST_F(MapData, EveryMapIsWalledOnEveryBorder) {
    for (int map = 0; map < generatedMaps; ++map) {
        loadMap(map);
        const std::int32_t w = player.mapWidth;
        const std::int32_t h = player.mapHeight;
        // For a 64-wide map, x runs 0..63. Row 0 needs a closed north wall and row h - 1 a closed
        // south wall.
        for (std::int32_t x = 0; x < w; ++x) {
            EXPECT_TRUE(blocks(cell(x, 0).northWall)) << "map " << map << " x " << x;
            EXPECT_TRUE(blocks(cell(x, h - 1).southWall)) << "map " << map << " x " << x;
        }
        // In the same way, column 0 needs a closed west wall and column w - 1 a closed east wall.
        for (std::int32_t y = 0; y < h; ++y) {
            EXPECT_TRUE(blocks(cell(0, y).westWall)) << "map " << map << " y " << y;
            EXPECT_TRUE(blocks(cell(w - 1, y).eastWall)) << "map " << map << " y " << y;
        }
    }
}

TEST_F(MapData, FixedPlacesStandOnTheirCells) {
    for (int map = 0; map < generatedMaps; ++map) {
        loadMap(map);
        // Indices of the stairways this map lists in fixedCells. Any other stairway cell found in
        // the map has no link and fails.
        std::vector<std::int32_t> stairs;
        for (const FixedCell& fixed : fixedCells) {
            if (fixed.at.map != map) {
                continue;
            }
            // ASSERT rather than EXPECT: a cell outside the map would be read through cellIndex
            // with bad coordinates.
            ASSERT_TRUE(isInsideMap(fixed.at.x, fixed.at.y));
            EXPECT_EQ(cell(fixed.at.x, fixed.at.y).locationCode, fixed.locationCode)
                << "map " << map << " at " << fixed.at.x << "," << fixed.at.y;
            if (fixed.locationCode == stairway) {
                stairs.push_back(cellIndex(fixed.at.x, fixed.at.y));
            }
        }
        // No stairway leads nowhere, and no one starts or arrives on a place.
        for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
            if (mapCells[n].locationCode == stairway) {
                EXPECT_NE(std::find(stairs.begin(), stairs.end(), n), stairs.end())
                    << "map " << map << ": a stairway at cell " << n << " has no link";
            }
        }
        // A start cell must have location code 0. An arrival cell only has to avoid being a
        // stairway.
        for (const Position& start : startCells) {
            if (start.map == map) {
                EXPECT_EQ(cell(start.x, start.y).locationCode, 0) << "map " << map;
            }
        }
        for (const Position& arrival : arrivalCells) {
            if (arrival.map == map) {
                ASSERT_TRUE(isInsideMap(arrival.x, arrival.y));
                EXPECT_NE(cell(arrival.x, arrival.y).locationCode, stairway)
                    << "map " << map << " at " << arrival.x << "," << arrival.y;
            }
        }
    }
}

// Only map 0 holds these establishments. Each tavern, bank, clothing-shop or smith cell must carry
// a placeId that its table lists. Cells with any other code pass without a check.
TEST_F(MapData, EstablishmentCellsNameARowOfTheirTable) {
    loadMap(0);
    for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
        const MapCell& c = mapCells[n];
        bool known = true;
        switch (c.locationCode) {
        case 48:
            known = std::any_of(std::begin(tavernTable), std::end(tavernTable),
                                [&](const TavernRecord& t) { return t.placeId == c.placeId; });
            break;
        case 80:
            known = std::any_of(std::begin(bankTable), std::end(bankTable),
                                [&](const BankRecord& b) { return b.placeId == c.placeId; });
            break;
        case 112:
            known =
                std::any_of(std::begin(clothingShopTable), std::end(clothingShopTable),
                            [&](const ClothingShopRecord& s) { return s.placeId == c.placeId; });
            break;
        case 144:
            known = std::any_of(std::begin(smithTable), std::end(smithTable),
                                [&](const SmithRecord& s) { return s.placeId == c.placeId; });
            break;
        default:
            break;
        }
        EXPECT_TRUE(known) << "cell " << n << " code " << c.locationCode << " place " << c.placeId;
    }
}

// Breadth-first walk from each map's walk start through open walls. Afterwards, every cell with a
// nonzero location code must have been reached.
TEST_F(MapData, EveryPlaceCanBeReachedFromTheStart) {
    for (const Position& start : walkStarts) {
        loadMap(start.map);
        const std::int32_t w = player.mapWidth;
        // A cell is marked seen before it is queued, so each cell enters the queue at most once.
        std::vector<bool> seen(currentMapCellCount(), false);
        std::deque<std::int32_t> queue{cellIndex(start.x, start.y)};
        seen[queue.front()] = true;
        while (!queue.empty()) {
            const std::int32_t n = queue.front();
            queue.pop_front();
            // This assumes cellIndex numbers cells row by row. For example, with w = 64, index 130
            // is x = 2, y = 2.
            const std::int32_t x = n % w;
            const std::int32_t y = n / w;
            const MapCell& c = mapCells[n];
            const struct {
                std::int32_t wall, dx, dy;
            } steps[] = {
                {c.northWall, 0, -1}, {c.southWall, 0, 1}, {c.westWall, -1, 0}, {c.eastWall, 1, 0}};
            for (const auto& step : steps) {
                // The isInsideMap check stops a step off the map even when a border wall is open;
                // the border test reports that case separately.
                if (blocks(step.wall) || !isInsideMap(x + step.dx, y + step.dy)) {
                    continue;
                }
                const std::int32_t next = cellIndex(x + step.dx, y + step.dy);
                if (!seen[next]) {
                    seen[next] = true;
                    queue.push_back(next);
                }
            }
        }
        for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
            if (mapCells[n].locationCode != 0) {
                EXPECT_TRUE(seen[n]) << "map " << start.map << ": the place at " << n % w << ","
                                     << n / w << " cannot be reached";
            }
        }
    }
}
