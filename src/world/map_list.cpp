// The map list, "maps.txt": each map number's file prefix and size.
#include "world/map_list.h"

#include <iostream>
#include <optional>
#include <sstream>

#include "shell/file_reading.h"
#include "shell/value_reading.h"
#include "world/map_data.h"
#include "world/map_text_format.h"

MapRecord mapTable[mapTableSize];
std::string mapDataFolder = "data/map/";
bool mapListLoaded = true;

namespace {
// Six short records; what lies past this is never read.
constexpr std::size_t maxMapListBytes = std::size_t{1} << 20;
} // namespace

bool readMapList(std::istream& in) {
    std::string separator;
    int row = 0;
    // "EOF" counts only in the separator position.
    while (separator != "EOF") {
        if (row >= mapTableSize) {
            return false; // a seventh record has no row to go to
        }
        MapRecord& map = mapTable[row];
        std::string header;
        if (!readTextLine(in, header) || !readMapTextLine(in, map.prefix) ||
            !readMapNumberLine(in, map.width) || !readMapNumberLine(in, map.height) ||
            !readMapTextLine(in, map.extraText) || !readMapNumberLine(in, map.extraNumber) ||
            !readTextLine(in, separator)) {
            return false;
        }
        ++row;
    }
    return true;
}

void loadMapsFile() {
    // A FIFO, a folder or a device in its place cannot be loaded either.
    const std::optional<std::string> text =
        readRegularFile(mapDataFolder + "maps.txt", maxMapListBytes);
    std::istringstream in(text.value_or(""));
    mapListLoaded = text.has_value() && readMapList(in);
    if (!mapListLoaded) {
        std::cerr << "Error: MAPS.TXT file could not be loaded" << std::endl;
    }
}
