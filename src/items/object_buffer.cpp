/*
 * Holds every object in the world in one fixed table of 100 rows, with rows 0 to objectCount - 1
 * in use. Each adder compacts first and then appends a row at the player's square. Compaction
 * copies the rows to the scratch table, writes back only the carried rows and the floor quest
 * objects, and uses an old-to-new row map to renumber the ten equipment slots. setObjectLocation
 * empties any slot that names a row it moves. The lookups scan the rows in use, and a later match
 * replaces an earlier one.
 */
#include "items/object_buffer.h"

#include <algorithm>
#include <array>

#include "items/item_tables.h"
#include "items/weapon_tables.h"
#include "world/player_record.h"

ObjectRecord objectBuffer[objectBufferSize];
// Compaction copies the old rows here so it can still read their old locations after objectBuffer
// is overwritten.
ObjectRecord objectBufferScratch[objectBufferSize];

namespace {

// Two weapon slots, four armour slots and four clothing slots.
constexpr int equipSlotCount = 10;

// Pointers, so that compaction and setObjectLocation can rewrite the player's slots in place.
std::array<std::int32_t*, equipSlotCount> equipSlots() {
    return {&player.primaryWeapon, &player.secondaryWeapon, &player.headArmour,
            &player.bodyArmour,    &player.legArmour,       &player.armArmour,
            &player.clothing[0],   &player.clothing[1],     &player.clothing[2],
            &player.clothing[3]};
}

// The count comes from save files too; never walk past the table.
std::int32_t rowsInUse() {
    return std::clamp<std::int32_t>(player.objectCount, 0, objectBufferSize);
}

bool liesHere(const ObjectRecord& object) {
    return object.location == ObjectLocation::onFloor && object.x == player.x &&
           object.y == player.y && object.mapNumber == player.mapNumber;
}

bool isQuestItemOfRow(const ObjectRecord& object, std::int32_t n) {
    return (object.type == ObjectType::questItem || object.type == ObjectType::guildRing) &&
           object.tableIndex == n;
}

bool isCarriedQuestItem(const ObjectRecord& object, std::int32_t n) {
    return object.location == ObjectLocation::carried && isQuestItemOfRow(object, n);
}

// A quest object dropped or declined must stay where it can be found again:
// nothing else in the world would ever hand it out a second time.
bool survivesCompaction(const ObjectRecord& object) {
    return object.location == ObjectLocation::carried ||
           (object.location == ObjectLocation::onFloor && isQuestObject(object));
}

// For example, with 97 rows in use there is no compaction: the object goes to row 97 and the count
// becomes 98. The next add compacts first.
std::int32_t appendObject(std::int32_t type, std::int32_t tableIndex, std::int32_t location,
                          std::int32_t extra) {
    compactObjectBuffer();
    const std::int32_t row = rowsInUse();
    // Reached only when compaction kept all 100 rows.
    if (row >= objectBufferSize) {
        return noObjectRow;
    }
    objectBuffer[row] = {type, tableIndex, location, player.x, player.y, player.mapNumber, extra};
    player.objectCount = row + 1;
    return row;
}

} // namespace

// Any slot naming the row is emptied whatever the new location is, so moving an object even to
// carried unequips it.
void setObjectLocation(std::int32_t row, std::int32_t location) {
    if (row >= 0 && row < objectBufferSize) {
        objectBuffer[row].location = location;
    }
    for (std::int32_t* slot : equipSlots()) {
        if (*slot == row) {
            *slot = noObjectRow;
        }
    }
}

// Every potion reads "Potion" here, and a table index outside its table reads "ERROR".
std::string getObjectName(std::int32_t row) {
    if (row < 0 || row >= objectBufferSize) {
        return "ERROR";
    }
    const ObjectRecord& object = objectBuffer[row];
    const std::int32_t k = object.tableIndex;
    switch (object.type) {
    case ObjectType::potion:
        return "Potion";
    case ObjectType::armour:
        return k >= 0 && k < armourKindCount ? armourTable[k].name : "ERROR";
    case ObjectType::clothing:
        return k >= 0 && k < clothingKindCount ? clothingTable[k].name : "ERROR";
    case ObjectType::questItem:
    case ObjectType::guildRing:
        return k >= 0 && k < questItemKindCount ? questItemTable[k].name : "ERROR";
    case ObjectType::weapon:
        return k >= 0 && k < weaponTableSize ? weaponTable[k].name : "ERROR";
    default:
        return "ERROR";
    }
}

// Later matches overwrite earlier ones, so the highest row wins.
std::int32_t findFloorPileHere(std::int32_t type) {
    std::int32_t found = noPileHere;
    for (std::int32_t row = 0; row < rowsInUse(); ++row) {
        if (objectBuffer[row].type == type && liesHere(objectBuffer[row])) {
            found = row;
        }
    }
    return found;
}

std::int32_t isQuestItemCarried(std::int32_t n) {
    return findCarriedQuestItem(n) != noObjectRow ? 1 : 0;
}

std::int32_t findCarriedQuestItem(std::int32_t n) {
    std::int32_t found = noObjectRow;
    for (std::int32_t row = 0; row < rowsInUse(); ++row) {
        if (isCarriedQuestItem(objectBuffer[row], n)) {
            found = row;
        }
    }
    return found;
}

bool isQuestObject(const ObjectRecord& object) {
    switch (object.type) {
    case ObjectType::questItem:
    case ObjectType::guildRing:
        return true;
    case ObjectType::weapon:
        return object.tableIndex == katanaWeapon || object.tableIndex == marbleSwordWeapon;
    default:
        return false;
    }
}

void compactObjectBuffer() {
    // Below 98 rows in use nothing moves, so row numbers held elsewhere stay valid.
    if (rowsInUse() >= compactionThreshold) {
        compactObjectBufferNow();
    }
}

void compactObjectBufferNow() {
    const std::int32_t count = rowsInUse();
    std::copy(objectBuffer, objectBuffer + count, objectBufferScratch);
    // Maps each old row to its new row, or to -1 when dropped. For example, rows 0 carried, 1 a
    // floor potion and 2 carried give {0, -1, 1}, so a slot on row 2 becomes 1.
    std::int32_t newRow[objectBufferSize];
    std::int32_t next = 0;
    for (std::int32_t row = 0; row < count; ++row) {
        if (survivesCompaction(objectBufferScratch[row])) {
            objectBuffer[next] = objectBufferScratch[row];
            newRow[row] = next++;
        } else {
            newRow[row] = -1;
        }
    }
    // A slot follows its object to the new row. A slot that named a row that
    // was not carried (only a damaged save can do that) would otherwise name
    // some other object afterwards, or hold one lying on the floor, so it is
    // emptied.
    for (std::int32_t* slot : equipSlots()) {
        // Slots that are empty (255) or outside the old count are left alone.
        if (*slot >= 0 && *slot < count) {
            const bool carried = objectBufferScratch[*slot].location == ObjectLocation::carried;
            *slot = carried ? newRow[*slot] : noObjectRow;
        }
    }
    player.objectCount = next;
}

// Counts the survivors without moving anything.
std::int32_t rowsCompactionKeeps() {
    const std::int32_t count = rowsInUse();
    return static_cast<std::int32_t>(
        std::count_if(objectBuffer, objectBuffer + count, survivesCompaction));
}

// Compaction frees every row but the ones it keeps, so those alone limit how
// many more carried objects find a row.
bool hasRoomForObjects(std::int32_t count) {
    // For example, with 97 rows to keep, 3 more fit and 4 do not.
    return rowsCompactionKeeps() + count <= objectBufferSize;
}

bool canAddObject() {
    // Below the threshold, the adder appends without compacting at a row under 98, so there is
    // room.
    if (rowsInUse() < compactionThreshold) {
        return true;
    }
    // From the threshold on, the adder compacts first, so there is room only when fewer than 100
    // rows survive.
    return rowsCompactionKeeps() < objectBufferSize;
}

// An extra of 0 leaves the potion unidentified.
std::int32_t addPotionOnFloor(std::int32_t kind) {
    return appendObject(ObjectType::potion, kind, ObjectLocation::onFloor, 0);
}

std::int32_t addArmourCarried(std::int32_t kind) {
    return appendObject(ObjectType::armour, kind, ObjectLocation::carried, 12);
}

std::int32_t addClothingCarried(std::int32_t kind) {
    return appendObject(ObjectType::clothing, kind, ObjectLocation::carried, 12);
}

std::int32_t addQuestItemOnFloor(std::int32_t kind) {
    return appendObject(ObjectType::questItem, kind, ObjectLocation::onFloor, 0);
}

std::int32_t addWeaponOnFloor(std::int32_t kind) {
    return appendObject(ObjectType::weapon, kind, ObjectLocation::onFloor, 12);
}

// A pile keeps its quantity in extra, and its table index is always 0.
std::int32_t addCounterPileOnFloor(std::int32_t type, std::int32_t quantity) {
    return appendObject(type, 0, ObjectLocation::onFloor, quantity);
}
