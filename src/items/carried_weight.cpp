/*
 * Works out the carried weight as the sum of two parts: the twelve counted goods, and each
 * object-buffer row whose location is carried. weightOfRow picks a row's weight by its type, and
 * it reads the armour and clothing tables only for an index in range. The 64-bit total goes
 * through clampedCount before it is returned.
 */
#include "items/carried_weight.h"

#include <algorithm>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/counts.h"
#include "world/player_record.h"

namespace {

// Every weapon row weighs this much, whatever its table index.
constexpr std::int32_t weaponWeight = 5;

std::int64_t weightOfRow(const ObjectRecord& object) {
    const std::int32_t k = object.tableIndex;
    switch (object.type) {
    case ObjectType::armour:
        // An index outside the table gives weight 0 instead of a read past its end.
        return k >= 0 && k < armourKindCount ? armourTable[k].weight : 0;
    case ObjectType::weapon:
        return weaponWeight;
    case ObjectType::clothing:
        return k >= 0 && k < clothingKindCount ? clothingTable[k].weight : 0;
    default:
        return 0;
    }
}

} // namespace

std::int32_t computeCarriedWeight() {
    const std::int32_t goods[] = {player.goldCoins, player.silverCoins, player.copperCoins,
                                  player.torches,   player.waterFlasks, player.foodPackets,
                                  player.crystals,  player.keys,        player.gems,
                                  player.jewels,    player.timepieces,  player.compasses};
    // The total is 64-bit, so twelve large counts plus the rows cannot overflow before
    // clampedCount.
    std::int64_t weight = 0;
    for (std::int32_t count : goods) {
        // Each good is divided on its own and the result is truncated: 47 gold adds 2, and 15 of
        // every good adds nothing.
        weight += count / 16;
    }
    // A saved objectCount can be negative or too large; clamping it keeps the loop inside the
    // buffer.
    const std::int32_t rows = std::clamp<std::int32_t>(player.objectCount, 0, objectBufferSize);
    for (std::int32_t row = 0; row < rows; ++row) {
        if (objectBuffer[row].location == ObjectLocation::carried) {
            weight += weightOfRow(objectBuffer[row]);
        }
    }
    return clampedCount(weight);
}
