// Every place that the game finds by the place id of its door, or by its
// door's cell, stands on a door of its kind in its scenario, and each such
// door opens it. The maps are the built ones, read through the game's own
// reader; the places are the rules' own, written here.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "guilds/guild_rules.h"
#include "guilds/guild_tables.h"
#include "guilds/healer_rules.h"
#include "lodging/inn_rules.h"
#include "lodging/inn_tables.h"
#include "lodging/tavern_rules.h"
#include "lodging/tavern_tables.h"
#include "trade/bank_rules.h"
#include "trade/bank_tables.h"
#include "trade/clothing_shop_rules.h"
#include "trade/clothing_shop_tables.h"
#include "trade/smith_tables.h"
#include "trade/smithy_rules.h"
#include "world/current_map.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/player_record.h"

namespace {

// The name of a table's row, or "nothing" for a row outside it.
template <typename Row, std::size_t count>
std::string nameOfRow(const Row (&table)[count], std::int32_t row) {
    // A negative row or one at or past the table's count gives "nothing". So a failed lookup reads
    // as a wrong place in the fault text rather than indexing outside the table.
    return row >= 0 && static_cast<std::size_t>(row) < count ? table[row].name : "nothing";
}

// A kind of door: the location codes it carries, its scenario, and what the
// game opens for a player standing on it (player's map, cell and place id
// set).
struct DoorKind {
    const char* name;
    std::vector<std::int32_t> codes;
    std::int32_t scenario;
    // Called by opened only after it has set the player's scenario, map, cell and place id, so
    // each of these lookups sees the door being tested.
    std::string (*opens)();
};

std::string bankOpened() {
    return nameOfRow(bankTable, bankRowForPlace(player.placeId));
}
// The clothing shop, tavern, inn and guild lookups take no argument. The bank, smithy and healer
// ones are passed the player's place id.
std::string clothingShopOpened() {
    return nameOfRow(clothingShopTable, findClothingShopIndex());
}
std::string smithyOpened() {
    return nameOfRow(smithTable, findSmithIndex(player.placeId));
}
std::string tavernOpened() {
    return nameOfRow(tavernTable, findTavernIndex());
}
std::string healerOpened() {
    // Only index 2 counts as the second healer; any other result, a failed lookup included, reads
    // as the first.
    return findHealerIndex(player.placeId) == 2 ? "the second healer" : "the first healer";
}
std::string innOpened() {
    return nameOfRow(innTable, findInnIndex());
}
std::string guildOpened() {
    return nameOfRow(guildTable, findGuildIndex());
}

// clang-format off
const DoorKind bankDoor =         {.name = "bank door",          .codes = {80},      .scenario = Scenario::city,    .opens = bankOpened};
const DoorKind clothingShopDoor = {.name = "clothing shop door", .codes = {112},     .scenario = Scenario::city,    .opens = clothingShopOpened};
const DoorKind smithyDoor =       {.name = "smithy door",        .codes = {144},     .scenario = Scenario::city,    .opens = smithyOpened};
const DoorKind tavernDoor =       {.name = "tavern door",        .codes = {48},      .scenario = Scenario::city,    .opens = tavernOpened};
const DoorKind healerDoor =       {.name = "healer's door",      .codes = {208},     .scenario = Scenario::city,    .opens = healerOpened};
const DoorKind innDoor =          {.name = "inn door",           .codes = {16},      .scenario = Scenario::city,    .opens = innOpened};
// A City guild may stand on a code 240 or a code 12 cell, while in the Dungeon only code 12
// counts.
const DoorKind cityGuildDoor =    {.name = "guild door",         .codes = {240, 12}, .scenario = Scenario::city,    .opens = guildOpened};
const DoorKind dungeonGuildDoor = {.name = "guild door",         .codes = {12},      .scenario = Scenario::dungeon, .opens = guildOpened};
// clang-format on

struct PlaceById {
    std::int32_t placeId;
    const char* name;
    const DoorKind& door;
};

// Place ids repeat across scenarios: 55 is both a City smithy and a Dungeon guild. carries tells
// them apart by code and by map, so each entry only matches doors of its own kind.
const PlaceById placesById[] = {
    {37, "First City Bank", bankDoor},
    {38, "Granite Bank", bankDoor},
    {39, "Gram's Gold Exchange", bankDoor},
    {40, "Smiley's Shop", clothingShopDoor},
    {41, "Honest Trader", clothingShopDoor},
    {42, "Adventurer's Outfitters", clothingShopDoor},
    {43, "Warrior's Supplies", clothingShopDoor},
    {44, "General Store", clothingShopDoor},
    {45, "Exclusive Outfitters", clothingShopDoor},
    {46, "Rocky's Emporium", clothingShopDoor},
    {47, "Best Bargain Store", clothingShopDoor},
    {48, "Special Imports Store", clothingShopDoor},
    {49, "Betelgeuse Sales", clothingShopDoor},
    {50, "Merchant's Grotto", clothingShopDoor},
    {51, "Sunset Market", clothingShopDoor},
    {52, "Pauline's Emporium", clothingShopDoor},
    {53, "Da Place!", clothingShopDoor},
    {54, "Trade Winds", clothingShopDoor},
    {55, "Sharp Weaponsmiths", smithyDoor},
    {56, "Occum's Weaponsmiths", smithyDoor},
    {57, "Best Armorers", smithyDoor},
    {58, "Knight's Armorers", smithyDoor},
    {23, "Flaming Dragon", tavernDoor},
    {24, "Misty Mountain", tavernDoor},
    {25, "Screaming Siren Bar", tavernDoor},
    {26, "Happy Hunter Rest Stop", tavernDoor},
    {27, "Dancing Nymph", tavernDoor},
    {28, "Club", tavernDoor},
    {29, "Black Devil", tavernDoor},
    {30, "Lost Oasis", tavernDoor},
    {31, "Last Stop", tavernDoor},
    {32, "Tail of the Dog", tavernDoor},
    {33, "Club Babylon", tavernDoor},
    {34, "Lost Tears", tavernDoor},
    {35, "Mom's Bar", tavernDoor},
    {36, "Lusty Lloyds", tavernDoor},
    {75, "the second healer", healerDoor},
    {55, "Thieves Guild", dungeonGuildDoor},
    {138, "Light Wizards Guild", dungeonGuildDoor},
    {181, "Dark Wizards Guild", dungeonGuildDoor},
    {49, "Wizards of Chaos Guild", dungeonGuildDoor},
    {51, "Wizards of Law Guild", dungeonGuildDoor},
    {50, "Guild of Order", dungeonGuildDoor},
    {42, "Mercenaries' Guild", dungeonGuildDoor},
    {41, "Paladins' Guild", dungeonGuildDoor},
};

// On the City's map.
struct PlaceByCell {
    std::int32_t x;
    std::int32_t y;
    const char* name;
    const DoorKind& door;
};

// Traveller's Inn appears at two cells, (32, 39) and (31, 38), and each is checked on its own.
const PlaceByCell placesByCell[] = {
    {43, 29, "Thieves Guild", cityGuildDoor},
    {18, 16, "Blue Wizards Guild", cityGuildDoor},
    {2, 59, "Light Wizards Guild", cityGuildDoor},
    {11, 21, "Green Wizards Academy", cityGuildDoor},
    {47, 49, "Red Wizards University", cityGuildDoor},
    {33, 42, "Dark Wizards Guild", cityGuildDoor},
    {27, 52, "Star Wizards Guild", cityGuildDoor},
    {50, 4, "Wizards of Chaos Guild", cityGuildDoor},
    {62, 14, "Wizards of Law Guild", cityGuildDoor},
    {57, 14, "Guild of Order", cityGuildDoor},
    {5, 49, "Physicians Guild", cityGuildDoor},
    {55, 61, "Assassins Guild", cityGuildDoor},
    {8, 19, "Mercenaries' Guild", cityGuildDoor},
    {2, 5, "Paladins' Guild", cityGuildDoor},
    {9, 44, "Green Boar Inn", innDoor},
    {33, 11, "Lazy Griffin Inn", innDoor},
    {60, 57, "Sleeping Dragon Inn", innDoor},
    {32, 39, "Traveller's Inn", innDoor},
    {31, 38, "Traveller's Inn", innDoor},
    {32, 40, "Midnight Inn", innDoor},
    {28, 9, "Warrior's Retreat", innDoor},
    {31, 60, "Royal Resort Inn", innDoor},
};

// Map 0 is the City; every other map number is read as a Dungeon level by where and carries.
constexpr std::int32_t cityMap = 0;

struct Door {
    std::int32_t map;
    std::int32_t x;
    std::int32_t y;
    std::int32_t code;
    std::int32_t placeId;
};

// Gives a fault's place as, say, "Dungeon level 2 (5, 7)" or "the City (43, 29)".
std::string where(const Door& door) {
    return (door.map == cityMap ? std::string("the City")
                                : "Dungeon level " + std::to_string(door.map)) +
           " (" + std::to_string(door.x) + ", " + std::to_string(door.y) + ")";
}

bool carries(const DoorKind& kind, const Door& door) {
    // True when the door and the kind agree on City or Dungeon. For example, a code 12 cell on map
    // 0 carries the City guild door but not the Dungeon one.
    const bool inItsScenario = (door.map == cityMap) == (kind.scenario == Scenario::city);
    for (std::int32_t code : kind.codes) {
        if (inItsScenario && door.code == code) {
            return true;
        }
    }
    return false;
}

// What the door opens for a player standing on it in its scenario.
std::string opened(const DoorKind& kind, const Door& door) {
    // Writes straight into the global player, and each call replaces what the last one set;
    // TearDown restores only the map folder.
    player.scenario = kind.scenario;
    player.mapNumber = door.map;
    player.x = door.x;
    player.y = door.y;
    player.placeId = door.placeId;
    return kind.opens();
}

class PlacesOnDoors : public ::testing::Test {
  protected:
    void SetUp() override {
        savedFolder = mapDataFolder;
        mapDataFolder = "data/map/";
        // Reads the list of maps, then loads each map that has a prefix; rows with an empty prefix
        // are skipped as holding no map.
        loadMapsFile();
        for (std::int32_t map = 0; map < mapTableSize; ++map) {
            if (mapTable[map].prefix.empty()) {
                continue;
            }
            player.mapNumber = map;
            loadCurrentMap();
            for (std::int32_t n = 0; n < currentMapCellCount(); ++n) {
                // Cells are stored row by row, so cell n is at x = n % width, y = n / width. On a
                // map 64 wide, cell 130 is (2, 2).
                doors.push_back({map, n % player.mapWidth, n / player.mapWidth,
                                 mapCells[n].locationCode, mapCells[n].placeId});
            }
        }
    }
    void TearDown() override { mapDataFolder = savedFolder; }

    std::string savedFolder;
    // Filled by SetUp and read by both tests. The map number last loaded stays in the player
    // record.
    std::vector<Door> doors; // every cell of every map
};

} // namespace

TEST_F(PlacesOnDoors, EveryPlaceIdStandsOnADoorOfItsKindThatOpensIt) {
    // Faults are gathered into one string, so a single run lists every bad place rather than
    // stopping at the first.
    std::string faults;
    for (const PlaceById& place : placesById) {
        int standing = 0;
        for (const Door& door : doors) {
            // Only cells with this place id that also carry the place's kind of door in its
            // scenario count as standing places.
            if (door.placeId != place.placeId || !carries(place.door, door)) {
                continue;
            }
            ++standing;
            // Every such door must open the named place, not just one of them.
            const std::string opens = opened(place.door, door);
            if (opens != place.name) {
                faults += "the " + std::string(place.door.name) + " at " + where(door) +
                          ", place id " + std::to_string(place.placeId) + ", opens " + opens +
                          ", not " + place.name + "\n";
            }
        }
        // A place with no matching door at all is a fault of its own, naming the scenario where it
        // was looked for.
        if (standing == 0) {
            faults += std::string(place.name) + " (place id " + std::to_string(place.placeId) +
                      ") stands on no " + place.door.name + " of " +
                      (place.door.scenario == Scenario::city ? "the City" : "the Dungeon") + "\n";
        }
    }
    EXPECT_EQ(faults, "");
}

TEST_F(PlacesOnDoors, EveryPlaceFoundByItsCellStandsOnADoorOfItsKindThatOpensIt) {
    std::string faults;
    for (const PlaceByCell& place : placesByCell) {
        bool onTheMap = false;
        for (const Door& door : doors) {
            // Only City cells at the place's coordinates are looked at; its place id plays no part
            // here.
            if (door.map != cityMap || door.x != place.x || door.y != place.y) {
                continue;
            }
            onTheMap = true;
            // A cell of the wrong code is reported with that code. Only a cell of the right kind
            // goes on to be opened and checked.
            if (!carries(place.door, door)) {
                faults += std::string(place.name) + " stands at " + where(door) + ", code " +
                          std::to_string(door.code) + ", which is no " + place.door.name + "\n";
            } else if (opened(place.door, door) != place.name) {
                faults += "the " + std::string(place.door.name) + " at " + where(door) + " opens " +
                          opened(place.door, door) + ", not " + place.name + "\n";
            }
        }
        // No City cell had these coordinates, so the place lies outside the loaded map's size.
        if (!onTheMap) {
            faults += std::string(place.name) + " stands off the City's map\n";
        }
    }
    EXPECT_EQ(faults, "");
}
