// Loads the generated data tree through the game's own loaders, the ones the
// game calls at its start, and prints every field they leave, one a line as
// "key<TAB>value", for test_read_back.py to hold against the generators'
// sources. Run from the checkout's root:
//   data_read_back encounters | maps | pictures
//   data_read_back lyrics first|second NAME...
// Whatever a loader says on standard error is left there for the test to see.
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "encounters/encounter_hooks.h"
#include "encounters/monster_tables.h"
#include "items/weapon_tables.h"
#include "shell/settings.h"
#include "shell/song_font.h"
#include "shell/song_lyrics.h"
#include "world/current_map.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/maze_pictures.h"
#include "world/player_record.h"

namespace {

// Each output line is the key, a tab, then the value as operator<< writes it.
template <typename Value> void field(const std::string& key, const Value& value) {
    std::cout << key << '\t' << value << '\n';
}

// Keys are joined with single spaces, e.g. "monster 3" and "name" give "monster 3 name".
std::string key(const std::string& prefix, std::string_view name) {
    return prefix + " " + std::string(name);
}

// The index goes last, e.g. "monster 3", "armourDice", 2 give "monster 3 armourDice 2".
std::string key(const std::string& prefix, std::string_view name, int index) {
    return prefix + " " + std::string(name) + " " + std::to_string(index);
}

// Prints every field of the record, the spare ones included, with damageDice one line per damage
// type under the given prefix.
void printWeapon(const std::string& prefix, const WeaponRecord& w) {
    field(key(prefix, "spareTextA"), w.spareTextA);
    field(key(prefix, "name"), w.name);
    field(key(prefix, "spareTextB"), w.spareTextB);
    field(key(prefix, "spareTextC"), w.spareTextC);
    field(key(prefix, "category"), w.category);
    field(key(prefix, "verbBits"), w.verbBits);
    field(key(prefix, "spareValueA"), w.spareValueA);
    field(key(prefix, "spareValueB"), w.spareValueB);
    field(key(prefix, "weaponClass"), w.weaponClass);
    for (int i = 0; i < weaponDamageTypes; ++i) {
        field(key(prefix, "damageDice", i), w.damageDice[i]);
    }
    field(key(prefix, "spareValueC"), w.spareValueC);
    field(key(prefix, "spareValueD"), w.spareValueD);
    field(key(prefix, "spareValueE"), w.spareValueE);
    field(key(prefix, "spareValueF"), w.spareValueF);
    field(key(prefix, "spareValueG"), w.spareValueG);
    field(key(prefix, "spareValueH"), w.spareValueH);
    field(key(prefix, "spareValueI"), w.spareValueI);
}

// The monster's own fields use the prefix "monster N"; its weapons nest under "monster N weapon
// S".
void printMonster(int kind, const MonsterRecord& m) {
    const std::string prefix = "monster " + std::to_string(kind);
    field(key(prefix, "name"), m.name);
    field(key(prefix, "pluralName"), m.pluralName);
    field(key(prefix, "slainText"), m.slainText);
    field(key(prefix, "alignment"), m.alignment);
    field(key(prefix, "hitPoints"), m.hitPoints);
    field(key(prefix, "baseHitPoints"), m.baseHitPoints);
    field(key(prefix, "firstAnimationStep"), m.firstAnimationStep);
    field(key(prefix, "lastAnimationStep"), m.lastAnimationStep);
    field(key(prefix, "stamina"), m.stamina);
    field(key(prefix, "charisma"), m.charisma);
    field(key(prefix, "strength"), m.strength);
    field(key(prefix, "intelligence"), m.intelligence);
    field(key(prefix, "wisdom"), m.wisdom);
    field(key(prefix, "skill"), m.skill);
    field(key(prefix, "speed"), m.speed);
    for (int i = 0; i < weaponDamageTypes; ++i) {
        field(key(prefix, "armourDice", i), m.armourDice[i]);
    }
    field(key(prefix, "lootFoodPackets"), m.lootFoodPackets);
    field(key(prefix, "lootWaterFlasks"), m.lootWaterFlasks);
    field(key(prefix, "lootTorches"), m.lootTorches);
    field(key(prefix, "lootTimepieces"), m.lootTimepieces);
    field(key(prefix, "lootCompasses"), m.lootCompasses);
    field(key(prefix, "lootKeys"), m.lootKeys);
    field(key(prefix, "lootCrystals"), m.lootCrystals);
    field(key(prefix, "lootCopper"), m.lootCopper);
    field(key(prefix, "lootSilver"), m.lootSilver);
    field(key(prefix, "lootGold"), m.lootGold);
    field(key(prefix, "lootGems"), m.lootGems);
    field(key(prefix, "lootJewels"), m.lootJewels);
    // A later slot that names row 0 holds no weapon.
    for (int slot = 0; slot < 3; ++slot) {
        const std::int32_t row = m.attackWeapons[slot];
        // Slot 0 is printed even when it names row 0; later slots only when they name a row other
        // than 0.
        if (slot == 0 || row != 0) {
            printWeapon(key(prefix, "weapon", slot), monsterWeaponTable[row]);
        }
    }
}

void printEncounters() {
    // Runs the game's encounter start-up so the animation ranges, the monster table and both
    // weapon tables hold what the data files give before they are read below.
    startEncounters();
    for (int i = 0; i < monsterAnimationRangeCount; ++i) {
        field(key("animation range", "firstStep", i), monsterAnimationRanges[i].firstStep);
        field(key("animation range", "lastStep", i), monsterAnimationRanges[i].lastStep);
    }
    for (int kind = 0; kind < monsterKindCount; ++kind) {
        printMonster(kind, monsterTable[kind]);
    }
    // The count of rows the monster build filled, then every row of the player's weapon table.
    field("monster weapon rows", monsterWeaponCount);
    for (int row = 0; row < weaponTableSize; ++row) {
        printWeapon("weapon " + std::to_string(row), weaponTable[row]);
    }
}

void printCell(const std::string& prefix, const MapCell& c) {
    field(key(prefix, "northWall"), c.northWall);
    field(key(prefix, "southWall"), c.southWall);
    field(key(prefix, "westWall"), c.westWall);
    field(key(prefix, "eastWall"), c.eastWall);
    field(key(prefix, "northWallHeight"), c.northWallHeight);
    field(key(prefix, "southWallHeight"), c.southWallHeight);
    field(key(prefix, "westWallHeight"), c.westWallHeight);
    field(key(prefix, "eastWallHeight"), c.eastWallHeight);
    field(key(prefix, "ceiling"), c.ceiling);
    field(key(prefix, "floor"), c.floor);
    field(key(prefix, "zone"), c.zone);
    field(key(prefix, "placeId"), c.placeId);
    field(key(prefix, "locationCode"), c.locationCode);
}

// Reads whatever loadCurrentMap left behind, so the cell loop relies on the width and height it
// stored in player.
void printCurrentMap(int number) {
    const std::string prefix = "map " + std::to_string(number);
    // Cells by position, as the maze and the movement look them up.
    for (std::int32_t y = 0; y < player.mapHeight; ++y) {
        for (std::int32_t x = 0; x < player.mapWidth; ++x) {
            // A key reads e.g. "map 2 cell 3,0 northWall".
            printCell(prefix + " cell " + std::to_string(x) + "," + std::to_string(y),
                      cellAt(cellIndex(x, y)));
        }
    }
    for (int row = 0; row < mapTextRowCount; ++row) {
        field(key(prefix, "description", row), locationDescriptions[row]);
        field(key(prefix, "message", row), locationMessages[row]);
    }
    for (int row = 0; row < zoneRectCount; ++row) {
        const std::string zone = key(prefix, "zone", row);
        field(key(zone, "top"), zoneRects[row].top);
        field(key(zone, "right"), zoneRects[row].right);
        field(key(zone, "bottom"), zoneRects[row].bottom);
        field(key(zone, "left"), zoneRects[row].left);
        field(key(zone, "textureSet"), zoneRects[row].textureSet);
    }
}

void printMaps() {
    // The map list must be read first: it gives the prefixes that decide which maps are loaded
    // below.
    loadMapsFile();
    for (int number = 0; number < mapTableSize; ++number) {
        const MapRecord& map = mapTable[number];
        const std::string prefix = "map list " + std::to_string(number);
        field(key(prefix, "prefix"), map.prefix);
        field(key(prefix, "width"), map.width);
        field(key(prefix, "height"), map.height);
        field(key(prefix, "extraText"), map.extraText);
        field(key(prefix, "extraNumber"), map.extraNumber);
    }
    for (int number = 0; number < mapTableSize; ++number) {
        // A row with an empty prefix names no map and is skipped; for the others, player.mapNumber
        // is set because loadCurrentMap loads the player's current map.
        if (!mapTable[number].prefix.empty()) {
            player.mapNumber = number;
            loadCurrentMap();
            printCurrentMap(number);
        }
    }
}

// Sets the global display mode so both loaders pick that mode's lists and folders; no GL wall
// textures are made, only names and background pictures are read.
void printPictureLists(std::int32_t mode, const std::string& style) {
    displayMode = mode;
    loadBackgrounds();
    loadWallTextureNames();
    for (int i = 0; i < wallTextureCount; ++i) {
        field(key(style + " texture", "name", i), wallTextureNames[i]);
    }
    for (int i = 0; i < backgroundCount; ++i) {
        const PictureSize size = backgroundTextures[i].getSize();
        field(key(style + " background", "name", i), backgroundNames[i]);
        // Printed as width x height; a slot whose name is blank and was never loaded shows 0x0.
        field(key(style + " background", "size", i),
              std::to_string(size.x) + "x" + std::to_string(size.y));
    }
}

void printPictures() {
    // Both art styles are read in one run, the classic lists first, each under its own key prefix.
    printPictureLists(DisplayMode::classicArt, "classic");
    printPictureLists(DisplayMode::newArt, "new");
    loadSongFont();
    const PictureSize size = songFontTexture.getSize();
    field("song font size", std::to_string(size.x) + "x" + std::to_string(size.y));
    // Every printable ASCII character from space to tilde, 95 cells, keyed by its code, e.g. "song
    // font cell 65".
    for (int character = ' '; character <= '~'; ++character) {
        field(key("song font", "cell", character), songFontCell(character));
    }
}

// Named markers are matched first; any other value up to lastColumn is a text row with its column,
// up to longestDelay a delay, and anything higher is printed raw with its text.
std::string lyricRow(const LyricLineRecord& row) {
    switch (row.value) {
    case LyricValue::cyan:
        return "marker cyan";
    case LyricValue::blue:
        return "marker blue";
    case LyricValue::green:
        return "marker green";
    case LyricValue::white:
        return "marker white";
    case LyricValue::stop:
        return "stop";
    default:
        break;
    }
    if (row.value <= LyricValue::lastColumn) {
        return "text " + std::to_string(row.value) + " " + row.text;
    }
    if (row.value <= LyricValue::longestDelay) {
        return "delay " + std::to_string(row.value);
    }
    return "value " + std::to_string(row.value) + " " + row.text;
}

// Any set name but first or second returns 2 before anything is printed; otherwise
// player.musicSetB is set once, then each named script is loaded and printed in turn.
int printLyrics(const std::string& set, int count, char** names) {
    if (set != "first" && set != "second") {
        std::cerr << "data_read_back: the music set is first or second, not " << set << "\n";
        return 2;
    }
    player.musicSetB = set == "second";
    for (int i = 0; i < count; ++i) {
        const std::string prefix = "lyrics " + set + " " + names[i];
        loadLyricScript(names[i]);
        field(key(prefix, "rows"), lyricLineCount);
        for (int row = 0; row < lyricLineCount; ++row) {
            field(key(prefix, "row", row), lyricRow(lyricScript[row]));
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // With no argument the empty string matches no command and ends in the usage line.
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "encounters" && argc == 2) {
        printEncounters();
    } else if (what == "maps" && argc == 2) {
        printMaps();
    } else if (what == "pictures" && argc == 2) {
        printPictures();
    } else if (what == "lyrics" && argc > 2) {
        // The names start at argv[3]; "lyrics first" with no names prints nothing and succeeds.
        const int status = printLyrics(argv[2], argc - 3, argv + 3);
        if (status != 0) {
            return status;
        }
    } else {
        std::cerr << "usage: data_read_back encounters | maps | pictures | lyrics first|second "
                     "NAME...\n";
        return 2;
    }
    std::cout.flush();
    // Flushing first means a failed write shows in the stream's state, giving exit status 1
    // instead of 0.
    return std::cout ? 0 : 1;
}
