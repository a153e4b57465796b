// The generated maps under data/map, read through the game's own loaders:
// sizes and tables, the cells the rules fix, and a walk over the whole world
// that the dispatcher, the stairs and the pads steer.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/location_dispatcher.h"
#include "game/place_tables.h"
#include "guilds/guild_tables.h"
#include "guilds/guilds.h"
#include "lodging/inn_tables.h"
#include "lodging/lodging.h"
#include "trade/trade.h"
#include "world/building_cells.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/player_record.h"
#include "world/stairs_and_pads.h"

namespace {

struct Position {
    std::int32_t map;
    std::int32_t x;
    std::int32_t y;
};

bool operator<(const Position& a, const Position& b) {
    return std::tie(a.map, a.x, a.y) < std::tie(b.map, b.x, b.y);
}

std::string describe(const Position& p) {
    std::ostringstream out;
    out << "map " << p.map << " (" << p.x << ", " << p.y << ")";
    return out.str();
}

constexpr std::int32_t stairway = 5;
constexpr std::int32_t kingsHall = 7;
constexpr std::int32_t dungeonGuild = 12;
constexpr std::int32_t innOrOracle = 16;
constexpr std::int32_t cityGuild = 240;
constexpr int generatedMaps = 4;
constexpr std::int32_t expectedWidth[] = {64, 64, 32, 32};
constexpr std::int32_t expectedHeight[] = {64, 64, 32, 32};

// Cells whose codes the rules fix by position (the guild halls and the inn
// counters come from their tables below).
const struct {
    Position at;
    std::int32_t code;
} fixedCells[] = {
    {{0, 50, 3}, stairway},  {{0, 59, 62}, stairway},  {{1, 50, 3}, stairway},
    {{1, 59, 62}, stairway}, {{1, 16, 17}, stairway},  {{1, 16, 48}, stairway},
    {{1, 48, 48}, stairway}, {{1, 49, 17}, stairway},  {{2, 0, 1}, stairway},
    {{2, 0, 31}, stairway},  {{2, 31, 0}, stairway},   {{2, 31, 31}, stairway},
    {{2, 17, 12}, stairway}, {{3, 10, 3}, stairway},   {{3, 6, 15}, stairway},
    {{1, 2, 14}, kingsHall}, {{1, 56, 57}, kingsHall}, {{0, 16, 2}, 303},
};

// The buildings that places mark on the automap when entered, as the world's
// table gives them: the place's own cell must be one of them. A place id of
// -1 takes any.
struct Building {
    const char* name;
    std::int32_t map;
    std::vector<std::int32_t> codes;
    std::int32_t placeId;
    const BuildingCells& cells;
};

const std::vector<Building>& markedBuildings() {
    static const std::vector<Building> buildings = {
        {"general store", 0, {13}, -1, generalStoreCells},
        {"hovel", 0, {15}, -1, hovelCells},
        {"rathskeller", 0, {29}, -1, rathskellerCells},
        {"Green Boar Inn", 0, {16}, -1, greenBoarInnCells},
        {"Traveller's Inn", 0, {16}, -1, travellersInnCells},
        {"Midnight Inn", 0, {16}, -1, midnightInnCells},
        {"Happy Hunter Rest Stop", 0, {48}, 26, happyHunterCells},
        {"Black Devil", 0, {48}, 29, blackDevilCells},
        {"Tail of the Dog", 0, {48}, 32, tailOfTheDogCells},
        {"Mom's Bar", 0, {48}, 35, momsBarCells},
        {"Healer's Rest", 0, {208}, 75, healersRestCells},
        {"House of Healing", 0, {208}, -1, houseOfHealingCells},
        {"City Dark Wizards", 0, {cityGuild}, -1, darkWizardsCells},
        {"Dungeon Dark Wizards", 1, {dungeonGuild}, 181, darkWizardsCells},
        {"ferry", 0, {19}, -1, ferryLandingCells},
        {"goblin king", 1, {kingsHall}, -1, goblinKingsHallCells},
        {"troll king", 1, {kingsHall}, -1, trollKingsHallCells},
        {"level 1 fountain", 1, {3, 35}, -1, firstLevelFountainCells},
        {"level 2 fountain", 2, {3, 35}, -1, secondLevelFountainCells},
        {"crypt", 3, {87}, -1, cryptCells},
    };
    return buildings;
}

// The place ids by which the guild visit tells the Dungeon's guilds apart.
constexpr std::int32_t dungeonGuildPlaces[] = {55, 138, 181, 49, 51, 50, 42, 41};

// Every code the place table knows, the codes that other checks act on
// included; anything else on a map is a slip.
bool knownCode(std::int32_t code) {
    return std::any_of(placeRows().begin(), placeRows().end(), [&](const PlaceRow& row) {
        return code >= row.code && code <= row.lastCode;
    });
}

bool blocks(std::int32_t wall) {
    return wall == 13 || wall == 14 || wall == 37;
}

// The handler the dispatcher last picked; a handler of no name where none.
PlaceHandler handlerSeen;
void noteHandler(const PlaceHandler& handler) {
    handlerSeen = handler;
}

class MapData : public ::testing::Test {
  protected:
    void SetUp() override {
        savedPlayer = player;
        savedFolder = mapDataFolder;
        mapDataFolder = "data/map/";
        testing::internal::CaptureStderr();
        loadMapsFile();
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    void TearDown() override {
        setPlaceHandlerHookForTests(nullptr);
        player = savedPlayer;
        mapDataFolder = savedFolder;
    }

    void loadMap(std::int32_t map) {
        player.mapNumber = map;
        testing::internal::CaptureStderr();
        loadCurrentMap();
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "") << "map " << map;
    }

    const MapCell& cell(std::int32_t x, std::int32_t y) { return cellAt(cellIndex(x, y)); }

    // Every cell of every map with a code, by code.
    std::multimap<std::int32_t, Position> codedCells() {
        std::multimap<std::int32_t, Position> cells;
        for (int map = 0; map < generatedMaps; ++map) {
            loadMap(map);
            for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
                if (mapCells[n].locationCode != 0) {
                    cells.emplace(mapCells[n].locationCode,
                                  Position{map, n % player.mapWidth, n / player.mapWidth});
                }
            }
        }
        return cells;
    }

    PlayerRecord savedPlayer;
    std::string savedFolder;
};

// A walk over the world as a player would make it: through every side that
// does not block (doors, secret doors and the locked doors, which can be
// opened, alike), onto the cells of places, which open their handler (the
// dispatcher itself says which, in the walker's scenario) and send the
// walker back or on by that handler's rule, and along stairs and teleport
// pads to other maps. It keeps every coded cell it stepped on and every
// fault it met.
class WorldWalk {
  public:
    struct State {
        Position at;
        std::int32_t scenario;
        bool operator<(const State& o) const {
            return std::tie(at, scenario) < std::tie(o.at, o.scenario);
        }
    };

    std::set<Position> reached;
    std::vector<std::string> faults;

    explicit WorldWalk(std::function<void(std::int32_t)> loadMap) : load(std::move(loadMap)) {}

    void walkFrom(const State& start) {
        queue(start, true);
        while (!pending.empty()) {
            // Finish one map before loading the next.
            const std::int32_t map = pending.front().state.at.map;
            load(map);
            while (true) {
                auto next = std::find_if(pending.begin(), pending.end(),
                                         [&](const Pending& p) { return p.state.at.map == map; });
                if (next == pending.end()) {
                    break;
                }
                const Pending here = *next;
                pending.erase(next);
                if (here.setDown && !arrive(here.state)) {
                    continue;
                }
                stepFrom(here.state);
            }
        }
        setPlaceHandlerHookForTests(nullptr);
    }

  private:
    struct Pending {
        State state;
        bool setDown; // put there by a stair, a pad or a place, not walked to
    };
    std::function<void(std::int32_t)> load;
    std::deque<Pending> pending;
    std::set<State> seen;

    void queue(const State& s, bool setDown) {
        if (seen.insert(s).second) {
            pending.push_back({s, setDown});
        }
    }

    void stepFrom(const State& s) {
        const MapCell& c = cellAt(cellIndex(s.at.x, s.at.y));
        const struct {
            std::int32_t wall, dx, dy;
            const char* side;
        } sides[] = {{c.northWall, 0, -1, "north"},
                     {c.southWall, 0, 1, "south"},
                     {c.westWall, -1, 0, "west"},
                     {c.eastWall, 1, 0, "east"}};
        for (const auto& side : sides) {
            if (blocks(side.wall)) {
                continue;
            }
            const Position next{s.at.map, s.at.x + side.dx, s.at.y + side.dy};
            if (!isInsideMap(next.x, next.y)) {
                faults.push_back("a move " + std::string(side.side) + " from " + describe(s.at) +
                                 " leaves the map");
                continue;
            }
            walkOnto(State{next, s.scenario});
        }
    }

    std::int32_t codeAt(const Position& p) { return cellAt(cellIndex(p.x, p.y)).locationCode; }

    bool isPad(const State& s, std::int32_t code) {
        return s.scenario == Scenario::dungeon && code >= firstTeleportPadCode &&
               code <= lastTeleportPadCode;
    }

    // The handler that the dispatcher would run here; one of no name for none.
    PlaceHandler placeHandler(const State& s, std::int32_t code) {
        player.mapNumber = s.at.map;
        player.x = s.at.x;
        player.y = s.at.y;
        player.scenario = s.scenario;
        player.locationCode = code;
        handlerSeen = PlaceHandler{};
        setPlaceHandlerHookForTests(noteHandler);
        dispatchLocation();
        return handlerSeen;
    }

    // Set down by a rule: the cell must take the walker as it is.
    bool arrive(const State& s) {
        if (!isInsideMap(s.at.x, s.at.y)) {
            faults.push_back("a landing " + describe(s.at) + " lies off its map");
            return false;
        }
        const std::int32_t code = codeAt(s.at);
        if (code != 0) {
            reached.insert(s.at);
        }
        if (isPad(s, code)) {
            faults.push_back("the landing " + describe(s.at) + " is itself a pad");
            return false;
        }
        const PlaceHandler handler = placeHandler(s, code);
        if (handler.name != nullptr) {
            faults.push_back("the landing " + describe(s.at) + " opens " + handler.name);
            return false;
        }
        return true;
    }

    void walkOnto(const State& s) {
        const std::int32_t code = codeAt(s.at);
        if (code != 0) {
            reached.insert(s.at);
        }
        if (isPad(s, code)) {
            followPad(s, code);
            return;
        }
        const PlaceHandler handler = placeHandler(s, code);
        const std::int32_t map = s.at.map;
        if (handler.name == nullptr) {
            queue(s, false);
        } else if (handler == PLACE_HANDLER(runStairway)) {
            takeStairLink(s);
        } else if (handler == PLACE_HANDLER(runArenaNorthGate)) {
            queue(State{{map, 16, 3}, Scenario::arena}, true);
            queue(State{{map, 16, 1}, Scenario::city}, true);
        } else if (handler == PLACE_HANDLER(runRiverCrossing)) {
            queue(State{{map, 28, 20}, s.scenario}, true);
            queue(State{{map, 11, 30}, s.scenario}, true);
        } else if (handler == PLACE_HANDLER(runCrypt)) {
            queue(State{{map, 14, 28}, s.scenario}, true);
        }
        // Every other place steps the walker back to where it came from.
    }

    void takeStairLink(const State& s) {
        for (const StairLinkRecord& link : stairLinks) {
            if (link.fromX == s.at.x && link.fromY == s.at.y && link.fromMap == s.at.map) {
                queue(State{{link.mapNumber, link.toX, link.toY}, link.scenario}, true);
                return;
            }
        }
        faults.push_back("the stairway at " + describe(s.at) + " has no link");
    }

    void followPad(const State& s, std::int32_t code) {
        for (const TeleportPadRecord& pad : teleportPads) {
            if (pad.locationCode != code) {
                continue;
            }
            Position to = s.at;
            if (pad.destination <= 3) {
                to = {1, pad.x + (pad.destination & 1 ? 32 : 0),
                      pad.y + (pad.destination & 2 ? 32 : 0)};
            } else {
                to.map = pad.destination == 4 ? 2 : 3;
            }
            queue(State{to, s.scenario}, true);
        }
    }
};

} // namespace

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
        while (descriptionRows < mapTextRowCount &&
               locationDescriptions[descriptionRows] != "EOF") {
            ++descriptionRows;
        }
        ASSERT_LT(descriptionRows, mapTextRowCount) << "map " << map << ": no EOF line";
        int messageRows = 0;
        while (messageRows < mapTextRowCount && locationMessages[messageRows] != "EOF") {
            ++messageRows;
        }
        ASSERT_LT(messageRows, mapTextRowCount) << "map " << map << ": no EOF line";
        for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
            const MapCell& c = mapCells[n];
            const std::string where = "map " + std::to_string(map) + " cell " + std::to_string(n);
            for (std::int32_t texture :
                 {c.northWall, c.southWall, c.westWall, c.eastWall, c.ceiling, c.floor}) {
                EXPECT_GE(texture, 0) << where;
                EXPECT_LT(texture, 68) << where;
            }
            EXPECT_GE(c.placeId, 0) << where;
            EXPECT_LT(c.placeId, descriptionRows) << where;
            EXPECT_FALSE(locationDescription(c.placeId).empty()) << where;
            // "You are " and the text fit the status line.
            EXPECT_LE(locationDescription(c.placeId).size(), 30u) << where;
            EXPECT_TRUE(knownCode(c.locationCode)) << where << " code " << c.locationCode;
            // The Dungeon shows a square's message on information page 1.
            if (map > 0 && c.locationCode >= 192 && c.locationCode < firstTeleportPadCode) {
                EXPECT_LT(c.locationCode - 192, messageRows) << where;
                const std::string& message = locationMessage(c.locationCode - 192);
                EXPECT_FALSE(message.empty()) << where;
                // Each piece between "@"s is one centred row of 40 columns.
                std::istringstream pieces(message);
                for (std::string piece; std::getline(pieces, piece, '@');) {
                    EXPECT_LE(piece.size(), 40u) << where;
                }
            }
        }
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
        for (std::int32_t x = 0; x < w; ++x) {
            EXPECT_TRUE(blocks(cell(x, 0).northWall)) << "map " << map << " x " << x;
            EXPECT_TRUE(blocks(cell(x, h - 1).southWall)) << "map " << map << " x " << x;
        }
        for (std::int32_t y = 0; y < h; ++y) {
            EXPECT_TRUE(blocks(cell(0, y).westWall)) << "map " << map << " y " << y;
            EXPECT_TRUE(blocks(cell(w - 1, y).eastWall)) << "map " << map << " y " << y;
        }
    }
}

// A wall is one wall: the two cells beside it see the same kind of side,
// so a walker never passes one way and is stopped the other.
TEST_F(MapData, WallsAgreeFromBothSides) {
    for (int map = 0; map < generatedMaps; ++map) {
        loadMap(map);
        for (std::int32_t y = 0; y < player.mapHeight; ++y) {
            for (std::int32_t x = 0; x < player.mapWidth; ++x) {
                if (x + 1 < player.mapWidth) {
                    EXPECT_EQ(blocks(cell(x, y).eastWall), blocks(cell(x + 1, y).westWall))
                        << describe({map, x, y}) << " east";
                }
                if (y + 1 < player.mapHeight) {
                    EXPECT_EQ(blocks(cell(x, y).southWall), blocks(cell(x, y + 1).northWall))
                        << describe({map, x, y}) << " south";
                }
            }
        }
    }
}

TEST_F(MapData, FixedPlacesStandOnTheirCells) {
    const auto coded = codedCells();
    auto codeAt = [&](const Position& p) {
        for (const auto& entry : coded) {
            if (entry.second.map == p.map && entry.second.x == p.x && entry.second.y == p.y) {
                return entry.first;
            }
        }
        return 0;
    };
    for (const auto& fixed : fixedCells) {
        EXPECT_EQ(codeAt(fixed.at), fixed.code) << describe(fixed.at);
    }
    // Every stairway is the source of a link, and the kings' code stands
    // only in their two halls.
    for (auto [it, end] = coded.equal_range(stairway); it != end; ++it) {
        const Position& p = it->second;
        EXPECT_TRUE(std::any_of(std::begin(stairLinks), std::end(stairLinks),
                                [&](const StairLinkRecord& l) {
                                    return l.fromMap == p.map && l.fromX == p.x && l.fromY == p.y;
                                }))
            << "a stairway with no link at " << describe(p);
    }
    EXPECT_EQ(coded.count(kingsHall), 2u);
    // The City's guilds are found by position, its inns by their counters.
    std::set<Position> guildCells;
    for (const GuildRecord& guild : guildTable) {
        EXPECT_EQ(codeAt({0, guild.x, guild.y}), cityGuild) << guild.name;
        guildCells.insert({0, guild.x, guild.y});
    }
    for (auto [it, end] = coded.equal_range(cityGuild); it != end; ++it) {
        if (it->second.map == 0) {
            EXPECT_EQ(guildCells.count(it->second), 1u) << "no guild at " << describe(it->second);
        }
    }
    std::set<Position> innCells = {{0, 31, 38}};
    for (const InnRecord& inn : innTable) {
        EXPECT_EQ(codeAt({0, inn.x, inn.y}), innOrOracle) << inn.name;
        innCells.insert({0, inn.x, inn.y});
    }
    for (auto [it, end] = coded.equal_range(innOrOracle); it != end; ++it) {
        if (it->second.map == 0) {
            EXPECT_EQ(innCells.count(it->second), 1u) << "no inn at " << describe(it->second);
        }
    }
    // The new characters start on plain cells.
    EXPECT_EQ(codeAt({0, 35, 36}), 0);
    EXPECT_EQ(codeAt({1, 49, 3}), 0);
}

// A row of the table of places whose code no cell carries is a place no
// player can find (a cell drawn off its square, a code mistyped in the
// legend): each row's codes stand on the maps of the scenarios it opens in,
// a hall on its own cell.
TEST_F(MapData, EveryRowOfThePlaceTableStandsOnItsScenariosMaps) {
    const auto coded = codedCells();
    const struct {
        PlaceOpens opens;
        std::vector<std::int32_t> maps;
        const char* name;
    } scenarioMaps[] = {{PlaceOpens::inTheCity, {0}, "the City's map"},
                        {PlaceOpens::inTheDungeon, {1, 2, 3}, "the Dungeon's maps"},
                        {PlaceOpens::anywhere, {0, 1, 2, 3}, "any map"}};
    for (const PlaceRow& row : placeRows()) {
        // Every map is mostly plain cells, which codedCells leaves out.
        if (row.lastCode == 0) {
            continue;
        }
        const auto& scenario = *std::find_if(std::begin(scenarioMaps), std::end(scenarioMaps),
                                             [&](const auto& s) { return s.opens == row.opens; });
        bool standing = false;
        for (auto it = coded.lower_bound(row.code); it != coded.end() && it->first <= row.lastCode;
             ++it) {
            const Position& at = it->second;
            const bool onItsMaps = std::find(scenario.maps.begin(), scenario.maps.end(), at.map) !=
                                   scenario.maps.end();
            const bool onItsCell =
                row.map < 0 || (at.map == row.map && at.x == row.x && at.y == row.y);
            standing = standing || (onItsMaps && onItsCell);
        }
        EXPECT_TRUE(standing) << "the row of code " << row.code << " (" << row.handler.name
                              << ") stands on no cell of " << scenario.name
                              << (row.map < 0
                                      ? ""
                                      : ", its own cell " + describe({row.map, row.x, row.y}));
    }
}

TEST_F(MapData, MarkedBuildingsHoldTheirPlace) {
    for (const Building& building : markedBuildings()) {
        loadMap(building.map);
        bool found = false;
        for (const PlaceCell& at : building.cells) {
            ASSERT_TRUE(isInsideMap(at.x, at.y)) << building.name;
            const MapCell& c = cell(at.x, at.y);
            const bool codeFits = std::find(building.codes.begin(), building.codes.end(),
                                            c.locationCode) != building.codes.end();
            if (codeFits && (building.placeId < 0 || c.placeId == building.placeId)) {
                found = true;
            }
        }
        EXPECT_TRUE(found) << building.name;
    }
}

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
            known = std::any_of(std::begin(clothingShopTable), std::end(clothingShopTable),
                                [&](const ShopRecord& s) { return s.placeId == c.placeId; });
            break;
        case 144:
            known = std::any_of(std::begin(smithTable), std::end(smithTable),
                                [&](const ShopRecord& s) { return s.placeId == c.placeId; });
            break;
        default:
            break;
        }
        EXPECT_TRUE(known) << "cell " << n << " code " << c.locationCode << " place " << c.placeId;
    }
    // Each establishment of those tables has its door somewhere.
    auto placed = [&](std::int32_t code, std::int32_t placeId) {
        for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
            if (mapCells[n].locationCode == code && mapCells[n].placeId == placeId) {
                return true;
            }
        }
        return false;
    };
    for (const TavernRecord& t : tavernTable) {
        EXPECT_TRUE(placed(48, t.placeId)) << t.name;
    }
    for (const BankRecord& b : bankTable) {
        EXPECT_TRUE(placed(80, b.placeId)) << b.name;
    }
    for (const ShopRecord& s : clothingShopTable) {
        EXPECT_TRUE(placed(112, s.placeId)) << s.name;
    }
    for (const ShopRecord& s : smithTable) {
        EXPECT_TRUE(placed(144, s.placeId)) << s.name;
    }
    EXPECT_TRUE(placed(208, 75)) << "the second healer";
}

// The hammer is heard on the street before every smithy door, and nowhere
// else: each hammer cell lies before one.
TEST_F(MapData, HammerCellsStandBeforeEverySmithyDoor) {
    constexpr std::int32_t smithyDoor = 32;
    constexpr std::int32_t hammer = 1000;
    loadMap(0);
    std::set<std::int32_t> besideDoors;
    for (const ShopRecord& s : smithTable) {
        int doors = 0;
        for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
            const MapCell& c = mapCells[n];
            if (c.locationCode != 144 || c.placeId != s.placeId) {
                continue;
            }
            const std::int32_t x = n % player.mapWidth;
            const std::int32_t y = n / player.mapWidth;
            const struct {
                std::int32_t wall, dx, dy;
            } sides[] = {
                {c.northWall, 0, -1}, {c.southWall, 0, 1}, {c.westWall, -1, 0}, {c.eastWall, 1, 0}};
            for (const auto& side : sides) {
                const std::int32_t ox = x + side.dx;
                const std::int32_t oy = y + side.dy;
                if (side.wall != smithyDoor || ox < 0 || oy < 0 || ox >= player.mapWidth ||
                    oy >= player.mapHeight) {
                    continue;
                }
                ++doors;
                const MapCell& outside = cell(ox, oy);
                EXPECT_EQ(outside.locationCode, hammer)
                    << s.name << " at (" << ox << ", " << oy << ")";
                EXPECT_EQ(outside.zone, 0) << s.name << ": the hammer cell is on the street";
                besideDoors.insert(cellIndex(ox, oy));
            }
        }
        EXPECT_GE(doors, 1) << s.name;
    }
    for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
        if (mapCells[n].locationCode == hammer) {
            EXPECT_EQ(besideDoors.count(n), 1u) << "hammer cell " << n << " by no smithy door";
        }
    }
}

TEST_F(MapData, DungeonCodesStandOnceEach) {
    const auto coded = codedCells();
    auto dungeonCount = [&](std::int32_t code) {
        int n = 0;
        for (auto [it, end] = coded.equal_range(code); it != end; ++it) {
            n += it->second.map > 0;
        }
        return n;
    };
    // The once-only encounters, the floor objects and the pads each keep
    // one flag or one row, so each stands on one cell.
    for (std::int32_t code = 128; code <= 159; ++code) {
        EXPECT_EQ(dungeonCount(code), 1) << "encounter " << code;
    }
    for (std::int32_t code : {174, 175, 182, 183, 1001, 1002}) {
        EXPECT_EQ(dungeonCount(code), 1) << "code " << code;
    }
    for (std::int32_t code = firstTeleportPadCode; code <= lastTeleportPadCode; ++code) {
        EXPECT_EQ(dungeonCount(code), 1) << "pad " << code;
    }
    for (auto [it, end] = coded.equal_range(dungeonGuild); it != end; ++it) {
        loadMap(it->second.map);
        const std::int32_t placeId = cell(it->second.x, it->second.y).placeId;
        EXPECT_NE(std::find(std::begin(dungeonGuildPlaces), std::end(dungeonGuildPlaces), placeId),
                  std::end(dungeonGuildPlaces))
            << describe(it->second);
    }
    // Trolls wander where the player stands in zone row 16 or 17: the troll
    // king's caves.
    loadMap(1);
    player.x = 56;
    player.y = 57;
    updateZone();
    EXPECT_TRUE(player.zone == 16 || player.zone == 17) << player.zone;
    // Places of the Dungeon that the rules name are all in the world.
    for (std::int32_t code : {10, 16, 28, 87}) {
        EXPECT_GE(dungeonCount(code), 1) << "code " << code;
    }
    EXPECT_GE(dungeonCount(3) + dungeonCount(35), 3) << "a fountain on each level";
}

TEST_F(MapData, EveryPlaceCanBeReachedFromEachScenariosStart) {
    const auto coded = codedCells();
    const struct {
        const char* scenario;
        Position start;
        std::int32_t scenarioValue;
    } starts[] = {{"City", {0, 35, 36}, Scenario::city},
                  {"Dungeon", {1, 49, 3}, Scenario::dungeon}};
    for (const auto& start : starts) {
        WorldWalk walk([this](std::int32_t map) { loadMap(map); });
        walk.walkFrom({start.start, start.scenarioValue});
        for (const std::string& fault : walk.faults) {
            ADD_FAILURE() << start.scenario << ": " << fault;
        }
        int missed = 0;
        for (const auto& entry : coded) {
            if (walk.reached.count(entry.second) == 0 && ++missed <= 20) {
                ADD_FAILURE() << start.scenario << ": the place (code " << entry.first << ") at "
                              << describe(entry.second) << " cannot be reached";
            }
        }
        EXPECT_EQ(missed, 0) << start.scenario;
    }
}
