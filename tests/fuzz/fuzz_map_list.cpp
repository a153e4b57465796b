// Feeds any bytes to the map list reader, then loads from what it made of
// them the way a game start does.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "world/current_map.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/player_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (auto& map : mapTable) {
        map = MapRecord{};
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    readMapList(in);
    for (std::int32_t map = 0; map < mapTableSize; ++map) {
        player.mapNumber = map;
        player.mapWidth = mapTable[map].width;
        player.mapHeight = mapTable[map].height;
        // The far corner, which for a nonsense size lies off the map.
        player.x =
            static_cast<std::int32_t>(std::max<std::int64_t>(mapTable[map].width, INT_MIN + 1) - 1);
        player.y = static_cast<std::int32_t>(
            std::max<std::int64_t>(mapTable[map].height, INT_MIN + 1) - 1);
        loadCellView(cellIndex(player.x, player.y));
        updateZone();
    }
    return 0;
}
