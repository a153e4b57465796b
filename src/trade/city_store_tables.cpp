/*
 * Holds the general store's fixed data and its one changing table. The two twelve-row lists name
 * their goods only by object type and row, and storeItemName turns a row into a name through the
 * armour, weapon or clothing table. The provisions and the gem and jewel exchanges reach into
 * PlayerRecord through member pointers, so the rule code changes any of those counts through one
 * path. storeProvisionStock is filled by rollStoreProvisions and lowered by sales.
 */
#include "trade/city_store_tables.h"

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/random.h"

// clang-format off
const StoreItemRecord storeBattleGear[storeListSize] = {
    {.objectType = ObjectType::armour, .price = 127, .itemId = 5},
    {.objectType = ObjectType::armour, .price = 52,  .itemId = 6},
    {.objectType = ObjectType::armour, .price = 52,  .itemId = 7},
    {.objectType = ObjectType::armour, .price = 27,  .itemId = 4},
    {.objectType = ObjectType::weapon, .price = 22,  .itemId = 61},
    {.objectType = ObjectType::weapon, .price = 27,  .itemId = 62},
    {.objectType = ObjectType::weapon, .price = 47,  .itemId = 63},
    {.objectType = ObjectType::weapon, .price = 77,  .itemId = 66},
    {.objectType = ObjectType::weapon, .price = 102, .itemId = 64},
    {.objectType = ObjectType::weapon, .price = 127, .itemId = 69},
    {.objectType = ObjectType::weapon, .price = 82,  .itemId = 60},
    {.objectType = ObjectType::weapon, .price = 102, .itemId = 59},
};
// clang-format on

// clang-format off
const StoreItemRecord storeApparel[storeListSize] = {
    {.objectType = ObjectType::clothing, .price = 12, .itemId = 1},
    {.objectType = ObjectType::clothing, .price = 17, .itemId = 2},
    {.objectType = ObjectType::clothing, .price = 17, .itemId = 3},
    {.objectType = ObjectType::clothing, .price = 52, .itemId = 4},
    {.objectType = ObjectType::clothing, .price = 62, .itemId = 5},
    {.objectType = ObjectType::clothing, .price = 12, .itemId = 6},
    {.objectType = ObjectType::clothing, .price = 17, .itemId = 7},
    {.objectType = ObjectType::clothing, .price = 22, .itemId = 8},
    {.objectType = ObjectType::clothing, .price = 22, .itemId = 9},
    {.objectType = ObjectType::clothing, .price = 62, .itemId = 10},
    {.objectType = ObjectType::clothing, .price = 62, .itemId = 11},
    {.objectType = ObjectType::clothing, .price = 82, .itemId = 12},
};
// clang-format on

std::string storeItemName(const StoreItemRecord& item) {
    const std::int32_t id = item.itemId;
    // The type picks the table, since the same id names different goods in different tables: id 4
    // is armour in the battle-gear list and clothing in the apparel list.
    switch (item.objectType) {
    case ObjectType::armour:
        // A row outside its table gives an empty name rather than reading past the table.
        return id >= 0 && id < armourKindCount ? armourTable[id].name : "";
    case ObjectType::weapon:
        return id >= 0 && id < weaponTableSize ? weaponTable[id].name : "";
    case ObjectType::clothing:
        return id >= 0 && id < clothingKindCount ? clothingTable[id].name : "";
    default:
        return "";
    }
}

// clang-format off
const StoreProvision storeProvisions[storeProvisionCount] = {
    {.key = "1", .menuLine = "(1) Nourishing food packets", .word = "food packets", .stockSlot = 0,                  .price = 6,  .field = &PlayerRecord::foodPackets},
    {.key = "2", .menuLine = "(2) Delicious water flasks",  .word = "water flasks", .stockSlot = 1,                  .price = 4,  .field = &PlayerRecord::waterFlasks},
    {.key = "3", .menuLine = "(3) Bright torches",          .word = "torches",      .stockSlot = 2,                  .price = 4,  .field = &PlayerRecord::torches},
    {.key = "4", .menuLine = "(4) Reliable compasses",      .word = "compasses",    .stockSlot = storeCompassSlot,   .price = 15, .field = &PlayerRecord::compasses},
    {.key = "5", .menuLine = "(5) Accurate timepieces",     .word = "timepieces",   .stockSlot = storeTimepieceSlot, .price = 15, .field = &PlayerRecord::timepieces},
};
// clang-format on

std::int32_t storeProvisionStock[storeProvisionCount] = {};

void rollStoreProvisions() {
    for (std::int32_t& stock : storeProvisionStock) {
        // Each slot gets eight more than the roll, so a roll of 1 gives 9 and a roll of 5 gives
        // 13. The stock is overwritten, not added to.
        stock = randomBetween(1, 5) + 8;
    }
}

// The rate named in the question text is written separately from the rate field, so a change to
// one needs the same change to the other.
const GoodsExchange gemExchange = {
    "I will give you 22 silvers@for each gem, big or small.@@How many would you like to "
    "exchange?",
    22, &PlayerRecord::gems};
// 32 silvers per jewel, as its question states.
const GoodsExchange jewelExchange = {
    "I can't tell one jewel from another@so I pay a flat rate of 32 per jewel.@@How many do you "
    "wish to sell?",
    32, &PlayerRecord::jewels};
