// Feeds any bytes to the zone-file reader, then finds the zone and texture
// set at positions in, at the edge of and far outside a map.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "world/current_map.h"
#include "world/map_data.h"
#include "world/player_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (auto& zone : zoneRects) {
        zone = ZoneRecord{};
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    readZones(in);
    // Every position against one map each, the maps taken in turn: the zone
    // search does not depend on the map, only the fallback set does, and all
    // 81 x 8 pairs would spend the time on the same search.
    const std::int32_t positions[] = {INT_MIN, -1, 0, 1, 31, 32, 63, 64, INT_MAX};
    std::int32_t turn = 0;
    for (std::int32_t x : positions) {
        for (std::int32_t y : positions) {
            player.mapNumber = turn++ % (mapTableSize + 2) - 1;
            player.x = x;
            player.y = y;
            updateZone();
            if (player.zone != noZone &&
                (player.textureSet < 0 || player.textureSet >= textureSetCount)) {
                __builtin_trap(); // a zone must never hand on a set outside the table
            }
        }
    }
    return 0;
}
