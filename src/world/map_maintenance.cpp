// Map maintenance routines kept for the map makers; no screen calls them.
#include "world/map_maintenance.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>

#include "shell/file_reading.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/player_record.h"
#include "world/safe_write.h"

namespace {
constexpr int textMapCells = 1024; // a 32 x 32 map
constexpr int binaryRecordSize = 4;
} // namespace

void saveDungeonTextMap() {
    std::ostringstream out;
    for (int n = 0; n < textMapCells; ++n) {
        const MapCell& cell = mapCells[n];
        out << "# Map Cell Item: " << n % 32 << "," << n / 32 << "\n"
            << "East wall = " << cell.eastWall << "\n"
            << "North wall = " << cell.northWall << "\n"
            << "West wall = " << cell.westWall << "\n"
            << "South wall = " << cell.southWall << "\n"
            << "East wall height = 1\n"
            << "North wall height = 1\n"
            << "West wall height = 1\n"
            << "South wall height = 1\n"
            << "Ceiling = 0\n"
            << "Floor = 0\n"
            << "Zone = 0\n"
            << "Location = " << cell.placeId << "\n"
            << "Special = " << cell.locationCode << "\n"
            << "      \n";
    }
    // Written beside it and renamed over it: opening a FIFO in its place
    // to write would wait for a reader for good, and a failed write would
    // leave half a map.
    if (!replaceFileContents(mapDataFolder + "dungeon4.txt", out.str())) {
        std::cerr << "Error: map file could not be saved" << std::endl;
        std::exit(1);
    }
}

int readBinaryMap(std::istream& in) {
    int records = 0;
    unsigned char record[binaryRecordSize];
    while (records < mapCellCapacity &&
           in.read(reinterpret_cast<char*>(record), binaryRecordSize)) {
        MapCell& cell = mapCells[records];
        cell.northWall = record[0] & 0x0f;
        cell.eastWall = record[0] >> 4;
        cell.southWall = record[1] & 0x0f;
        cell.westWall = record[1] >> 4;
        cell.placeId = record[2];
        cell.locationCode = record[3];
        if (record[0] == 2) {
            std::cout << 2 << " , " << records << "\n";
        }
        ++records;
    }
    std::cout << std::flush;
    return records;
}

void importBinaryMap() {
    // Nothing is read from a FIFO, a folder or a device in its place.
    const std::optional<std::string> bytes = readRegularFile(
        mapDataFolder + "dun4.bin", std::size_t{mapCellCapacity} * binaryRecordSize);
    if (bytes) {
        std::istringstream in(*bytes);
        readBinaryMap(in);
    }
}

void dumpSpecialCells() {
    const std::int32_t cells = currentMapCellCount();
    for (std::int32_t n = 0; n < cells; ++n) {
        const std::int32_t code = mapCells[n].locationCode;
        if (code >= 122 && code <= 158) {
            std::cout << n % player.mapWidth << "," << n / player.mapWidth << "," << std::hex
                      << code << std::dec << ",\n";
        }
    }
    std::cout << std::flush;
}
