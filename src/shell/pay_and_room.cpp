#include <algorithm>

#include "items/object_buffer.h"
#include "shell/coins.h"
#include "shell/place_kit.h"
#include "world/player_record.h"

bool payIfAffordable(std::int32_t gold, std::int32_t silver, std::int32_t copper) {
    if (!canAfford(gold, silver, copper)) {
        return false;
    }
    payCoins(gold, silver, copper);
    return true;
}

// Carried objects are all that compaction keeps, so they alone limit how
// many more carried objects find a row.
bool hasRoomForObjects(std::int32_t count) {
    const std::int32_t inUse = std::clamp<std::int32_t>(player.objectCount, 0, objectBufferSize);
    const auto carried =
        std::count_if(objectBuffer, objectBuffer + inUse,
                      [](const ObjectRecord& o) { return o.location == ObjectLocation::carried; });
    return carried + count <= objectBufferSize;
}
