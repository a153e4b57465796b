/*
 * Moves objects and counted goods between the player and the square the player stands on. The pile
 * types run without gaps from foodPacket to copper, and pileLabels and the commodity codes follow
 * the same order. A pile row keeps its units in ObjectRecord.extra, and goodCountOfPileType links
 * each pile type to the player's count for it. Counts move through moveUpTo, which returns how
 * much moved, so a count or pile at its limit leaves the rest behind. Rows in use are those below
 * player.objectCount clamped to the buffer size.
 */
#include "items/get_and_drop.h"

#include <algorithm>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/counts.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t firstPileType = ObjectType::foodPacket;
constexpr std::int32_t lastPileType = ObjectType::copper;

// Indexed by type minus firstPileType, so the order must match the ObjectType order from
// foodPacket to copper.
const char* const pileLabels[] = {
    " Food Packet(s)", " Water Flask(s)", " Torch(es)", " Timepiece(s)", " Compass(es)", " Key(s)",
    " Crystal(s)",     " Gem(s)",         " Jewel(s)",  " Gold",         " Silver",      " Copper"};

bool isPileType(std::int32_t type) {
    return type >= firstPileType && type <= lastPileType;
}

std::int32_t rowsInUse() {
    return std::clamp<std::int32_t>(player.objectCount, 0, objectBufferSize);
}

} // namespace

std::int32_t* goodCountOfPileType(std::int32_t type) {
    switch (type) {
    case ObjectType::foodPacket:
        return &player.foodPackets;
    case ObjectType::waterFlask:
        return &player.waterFlasks;
    case ObjectType::torch:
        return &player.torches;
    case ObjectType::timepiece:
        return &player.timepieces;
    case ObjectType::compass:
        return &player.compasses;
    case ObjectType::key:
        return &player.keys;
    case ObjectType::crystal:
        return &player.crystals;
    case ObjectType::gem:
        return &player.gems;
    case ObjectType::jewel:
        return &player.jewels;
    case ObjectType::gold:
        return &player.goldCoins;
    case ObjectType::silver:
        return &player.silverCoins;
    case ObjectType::copper:
        return &player.copperCoins;
    default:
        return nullptr;
    }
}

const char* pileLabel(std::int32_t type) {
    return isPileType(type) ? pileLabels[type - firstPileType] : "";
}

std::string offeredObjectText(std::int32_t row) {
    // This bound is the whole buffer, not the rows in use.
    if (row < 0 || row >= objectBufferSize) {
        return "ERROR";
    }
    const ObjectRecord& object = objectBuffer[row];
    if (isPileType(object.type)) {
        // A pile of 25 gold reads "25 Gold".
        return std::to_string(object.extra) + pileLabel(object.type);
    }
    if (object.type == ObjectType::potion) {
        const std::int32_t k = object.tableIndex;
        // Only an extra of 1 with an in-range kind shows the potion's table name; any other potion
        // reads "Potion".
        if (object.extra == 1 && k >= 0 && k < potionKindCount) {
            return potionTable[k].name;
        }
        return "Potion";
    }
    return getObjectName(row);
}

bool liesHere(std::int32_t row) {
    if (row < 0 || row >= rowsInUse()) {
        return false;
    }
    const ObjectRecord& object = objectBuffer[row];
    // Only a floor object whose x, y and map all match the player's lies here.
    return object.location == ObjectLocation::onFloor && object.x == player.x &&
           object.y == player.y && object.mapNumber == player.mapNumber;
}

void dropObjectHere(std::int32_t row) {
    if (row < 0 || row >= rowsInUse()) {
        return;
    }
    // setObjectLocation empties the equipment slots that hold the row.
    setObjectLocation(row, ObjectLocation::onFloor);
    ObjectRecord& object = objectBuffer[row];
    object.x = player.x;
    object.y = player.y;
    object.mapNumber = player.mapNumber;
}

GoodsDrop dropGoodsHere(std::int32_t code, std::int32_t amount) {
    if (code < firstCommodityCode || code > lastCommodityCode) {
        return GoodsDrop::nothing;
    }
    // The code's offset from firstCommodityCode, added to firstPileType, gives the pile type, so
    // the first code names foodPacket.
    const std::int32_t type = code - (firstCommodityCode - firstPileType);
    // The code was range-checked above, so the type is a pile type and the pointer is never null.
    std::int32_t& held = *goodCountOfPileType(type);
    if (amount <= 0 || held <= 0) {
        return GoodsDrop::nothing;
    }
    // The drop never exceeds what is held: asking for 50 while holding 30 drops 30.
    const std::int32_t wanted = std::min(amount, held);
    // An existing pile on this square is topped up, so no second row is made for the same good.
    const std::int32_t pile = findFloorPileHere(type);
    if (pile == noPileHere) {
        if (addCounterPileOnFloor(type, wanted) == noObjectRow) {
            // Every row holds a carried object: the goods stay with the player.
            return GoodsDrop::noRoom;
        }
        // The new pile already holds wanted, so the player's count falls by exactly that.
        held -= wanted;
        return GoodsDrop::dropped;
    }
    // moveUpTo returns what it really moved into the pile, which can be less than wanted.
    const std::int32_t moved = moveUpTo(held, objectBuffer[pile].extra, wanted);
    if (moved == 0) {
        return GoodsDrop::pileFull;
    }
    return moved < wanted ? GoodsDrop::partly : GoodsDrop::dropped;
}

bool takeObject(std::int32_t row) {
    if (row < 0 || row >= rowsInUse()) {
        // An out-of-range row returns true, so the caller shows no "cannot carry" message for it.
        return true;
    }
    ObjectRecord& object = objectBuffer[row];
    std::int32_t* count = goodCountOfPileType(object.type);
    // An object that is not a pile moves whole into the player's hands.
    if (count == nullptr) {
        object.location = ObjectLocation::carried;
        return true;
    }
    // Only what the player's count can still take leaves the pile; the rest stays in extra.
    moveUpTo(object.extra, *count, object.extra);
    if (object.extra > 0) {
        return false;
    }
    // The emptied pile is marked gone, so liesHere no longer finds it.
    object.location = ObjectLocation::gone;
    return true;
}
