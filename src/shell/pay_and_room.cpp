#include "items/object_buffer.h"
#include "shell/coins.h"
#include "shell/place_kit.h"

bool payIfAffordable(std::int32_t gold, std::int32_t silver, std::int32_t copper) {
    if (!canAfford(gold, silver, copper)) {
        return false;
    }
    payCoins(gold, silver, copper);
    return true;
}

// Compaction frees every row but the ones it keeps, so those alone limit how
// many more carried objects find a row.
bool hasRoomForObjects(std::int32_t count) {
    return rowsCompactionKeeps() + count <= objectBufferSize;
}
