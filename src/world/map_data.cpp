// The current map's four files: cells, place descriptions, zone rectangles
// and square messages.
#include "world/map_data.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <sstream>

#include "shell/file_reading.h"
#include "shell/value_reading.h"
#include "world/map_list.h"
#include "world/map_text_format.h"
#include "world/once_only_squares.h"
#include "world/player_record.h"

MapCell mapCells[mapCellCapacity];
ZoneRecord zoneRects[zoneRectCount];
std::string locationDescriptions[mapTextRowCount];
std::string locationMessages[mapTextRowCount];

namespace {

bool isKnownMap(std::int32_t mapNumber) {
    return mapNumber >= 0 && mapNumber < mapTableSize;
}

// A map the unread list left without a record: its files have no name, and
// the list's error line already told why.
bool isUnnamedByTheList(std::int32_t mapNumber) {
    return !mapListLoaded && isKnownMap(mapNumber) && mapTable[mapNumber].prefix.empty();
}

// Room for every record a table holds with long lines; what lies past it is
// never read.
constexpr std::size_t maxCellFileBytes = std::size_t{16} << 20;
constexpr std::size_t maxTextFileBytes = std::size_t{1} << 20;

// The path a map's file is read from; the folder alone for a map outside
// the list, so that its error line still says where it looked.
std::string mapFilePath(std::int32_t mapNumber, const char* suffix) {
    if (!isKnownMap(mapNumber)) {
        return mapDataFolder;
    }
    return mapDataFolder + mapTable[mapNumber].prefix + suffix;
}

// The file's text, or nothing for a map outside the list or a file that
// cannot be read: missing, or a FIFO, a folder or a device in its place.
std::optional<std::string> readMapFile(std::int32_t mapNumber, const std::string& path,
                                       std::size_t maxBytes) {
    if (!isKnownMap(mapNumber)) {
        return std::nullopt;
    }
    return readRegularFile(path, maxBytes);
}

// Cell file lines 2 to 14 in file order; the walls come east, north, west,
// south, unlike the record.
using CellField = std::int32_t MapCell::*;
const CellField cellFileFields[] = {
    &MapCell::eastWall,       &MapCell::northWall,
    &MapCell::westWall,       &MapCell::southWall,
    &MapCell::eastWallHeight, &MapCell::northWallHeight,
    &MapCell::westWallHeight, &MapCell::southWallHeight,
    &MapCell::ceiling,        &MapCell::floor,
    &MapCell::zone,           &MapCell::placeId,
    &MapCell::locationCode,
};

using ZoneField = std::int32_t ZoneRecord::*;
const ZoneField zoneFileFields[] = {
    &ZoneRecord::top,  &ZoneRecord::right,      &ZoneRecord::bottom,
    &ZoneRecord::left, &ZoneRecord::textureSet,
};

void loadTextList(std::int32_t mapNumber, const char* suffix, std::string (&rows)[mapTextRowCount],
                  bool descriptionWording) {
    for (auto& row : rows) {
        row.clear();
    }
    if (isUnnamedByTheList(mapNumber)) {
        return;
    }
    const std::string path = mapFilePath(mapNumber, suffix);
    const std::optional<std::string> text = readMapFile(mapNumber, path, maxTextFileBytes);
    std::istringstream in(text.value_or(""));
    if (!text || !readTextList(in, rows)) {
        if (descriptionWording) {
            std::cerr << "Error: " << path << " file could not be loaded" << std::endl;
        } else {
            std::cerr << "Error:" << path << " could not be loaded" << std::endl;
        }
    }
}

} // namespace

bool readCells(std::istream& in, std::int64_t cellCount) {
    const std::int64_t readable = std::clamp<std::int64_t>(cellCount, 0, mapCellCapacity);
    for (std::int64_t cell = 0; cell < readable; ++cell) {
        std::string line;
        if (!readTextLine(in, line)) {
            return false;
        }
        for (auto field : cellFileFields) {
            if (!readMapNumberLine(in, mapCells[cell].*field)) {
                return false;
            }
        }
        if (!readTextLine(in, line)) {
            return false;
        }
    }
    return readable == cellCount;
}

bool readTextList(std::istream& in, std::string (&rows)[mapTextRowCount]) {
    std::string line;
    int row = 0;
    while (line != "EOF") {
        if (row >= mapTextRowCount || !readTextLine(in, line)) {
            return false;
        }
        rows[row++] = line; // the "EOF" line is kept like the others
    }
    return true;
}

bool readZones(std::istream& in) {
    std::string separator;
    int row = 0;
    while (separator != "EOF") {
        if (row >= zoneRectCount) {
            return false;
        }
        std::string header;
        if (!readTextLine(in, header)) {
            return false;
        }
        for (auto field : zoneFileFields) {
            if (!readMapNumberLine(in, zoneRects[row].*field)) {
                return false;
            }
        }
        if (!readTextLine(in, separator)) {
            return false;
        }
        ++row;
    }
    return true;
}

void loadCells(std::int32_t mapNumber) {
    if (isUnnamedByTheList(mapNumber)) {
        return;
    }
    const std::string path = mapFilePath(mapNumber, "Cells.txt");
    const std::optional<std::string> text = readMapFile(mapNumber, path, maxCellFileBytes);
    std::istringstream in(text.value_or(""));
    const std::int64_t width = std::max<std::int32_t>(player.mapWidth, 0);
    const std::int64_t height = std::max<std::int32_t>(player.mapHeight, 0);
    if (!text || !readCells(in, width * height)) {
        std::cerr << "Error: terrain file could not be loaded" << std::endl;
        return;
    }
    // A file changed by hand since make-data may trap a player who runs.
    reportSquaresWithoutWayOff(mapNumber, path);
}

void loadDescriptions(std::int32_t mapNumber) {
    loadTextList(mapNumber, "Descriptions.txt", locationDescriptions, true);
}

void loadMessages(std::int32_t mapNumber) {
    loadTextList(mapNumber, "Messages.txt", locationMessages, false);
}

void loadZones(std::int32_t mapNumber) {
    for (auto& zone : zoneRects) {
        zone = ZoneRecord{};
    }
    if (isUnnamedByTheList(mapNumber)) {
        return;
    }
    const std::string path = mapFilePath(mapNumber, "Zones.txt");
    const std::optional<std::string> text = readMapFile(mapNumber, path, maxTextFileBytes);
    std::istringstream in(text.value_or(""));
    if (!text || !readZones(in)) {
        std::cerr << "Error:" << path << " could not be loaded" << std::endl;
    }
}

void loadCurrentMap() {
    const std::int32_t mapNumber = player.mapNumber;
    player.cellOffset = 1.0f;
    if (isKnownMap(mapNumber)) {
        player.mapWidth = mapTable[mapNumber].width;
        player.mapHeight = mapTable[mapNumber].height;
    }
    loadCells(mapNumber);
    loadDescriptions(mapNumber);
    loadZones(mapNumber);
    loadMessages(mapNumber);
}
