// The map records: the map list's rows, the current map's cells, place
// descriptions, zone rectangles and square messages, and their loaders. The
// list is read by map_list.h; the views of the current map that the maze,
// the movement and the status header work from are in current_map.h.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

struct MapRecord {
    std::string prefix; // file-name prefix of the map's four files
    std::int32_t width;
    std::int32_t height;
    std::string extraText;
    std::int32_t extraNumber;
};

struct MapCell {
    std::int32_t northWall;
    std::int32_t southWall;
    std::int32_t westWall;
    std::int32_t eastWall;
    std::int32_t northWallHeight;
    std::int32_t southWallHeight;
    std::int32_t westWallHeight;
    std::int32_t eastWallHeight;
    std::int32_t ceiling;
    std::int32_t floor;
    std::int32_t zone;
    std::int32_t placeId;
    std::int32_t locationCode;
};

// The location code of a plain cell, the one code that opens nothing: every
// other code a map carries opens a place, a stairway, a pad, a message or an
// encounter, in some scenario. The map generator writes the same number.
constexpr std::int32_t plainCellCode = 0;

// Whether stepping onto the cell opens something, as the step back off a
// place or a once-only square and the map generator both judge it.
inline bool opensSomething(const MapCell& cell) {
    return cell.locationCode != plainCellCode;
}

struct ZoneRecord {
    std::int32_t top;    // first row inside
    std::int32_t right;  // first column outside on the east
    std::int32_t bottom; // first row outside on the south
    std::int32_t left;   // first column inside
    std::int32_t textureSet;
};

// The City's map, which the Arena shares; every other map is a Dungeon
// level. The map generator takes the same number.
constexpr std::int32_t cityMapNumber = 0;

constexpr int mapTableSize = 6;
constexpr int mapCellCapacity = 4096;
constexpr int zoneRectCount = 255;
constexpr int mapTextRowCount = 255;
constexpr int textureSetCount = 28;
constexpr std::int32_t noZone = 99;

extern MapCell mapCells[mapCellCapacity];
extern ZoneRecord zoneRects[zoneRectCount];
extern std::string locationDescriptions[mapTextRowCount];
extern std::string locationMessages[mapTextRowCount];

// File loaders. Each writes its one error line to standard error when its
// file cannot be opened, or when the file ends early or holds more than its
// table, and keeps whatever it could read.
void loadCells(std::int32_t mapNumber);
void loadDescriptions(std::int32_t mapNumber);
void loadZones(std::int32_t mapNumber);
void loadMessages(std::int32_t mapNumber);
void loadCurrentMap();

// The same readers over any stream. Each returns false when the input ended
// before its end marker (or record count) or held more than the table.
bool readCells(std::istream& in, std::int64_t cellCount);
bool readTextList(std::istream& in, std::string (&rows)[mapTextRowCount]);
bool readZones(std::istream& in);
