#include "trade/city_store_tables.h"

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/random.h"

const StoreItemRecord storeBattleGear[storeListSize] = {
    {ObjectType::armour, 127, 5},  {ObjectType::armour, 52, 6},  {ObjectType::armour, 52, 7},
    {ObjectType::armour, 27, 4},   {ObjectType::weapon, 22, 61}, {ObjectType::weapon, 27, 62},
    {ObjectType::weapon, 47, 63},  {ObjectType::weapon, 77, 66}, {ObjectType::weapon, 102, 64},
    {ObjectType::weapon, 127, 69}, {ObjectType::weapon, 82, 60}, {ObjectType::weapon, 102, 59},
};

const StoreItemRecord storeApparel[storeListSize] = {
    {ObjectType::clothing, 12, 1},  {ObjectType::clothing, 17, 2},  {ObjectType::clothing, 17, 3},
    {ObjectType::clothing, 52, 4},  {ObjectType::clothing, 62, 5},  {ObjectType::clothing, 12, 6},
    {ObjectType::clothing, 17, 7},  {ObjectType::clothing, 22, 8},  {ObjectType::clothing, 22, 9},
    {ObjectType::clothing, 62, 10}, {ObjectType::clothing, 62, 11}, {ObjectType::clothing, 82, 12},
};

std::string storeItemName(const StoreItemRecord& item) {
    const std::int32_t id = item.itemId;
    switch (item.objectType) {
    case ObjectType::armour:
        return id >= 0 && id < armourKindCount ? armourTable[id].name : "";
    case ObjectType::weapon:
        return id >= 0 && id < weaponTableSize ? weaponTable[id].name : "";
    case ObjectType::clothing:
        return id >= 0 && id < clothingKindCount ? clothingTable[id].name : "";
    default:
        return "";
    }
}

const StoreProvision storeProvisions[storeProvisionCount] = {
    {"1", "(1) Nourishing food packets", "food packets", 0, 6, &PlayerRecord::foodPackets},
    {"2", "(2) Delicious water flasks", "water flasks", 1, 4, &PlayerRecord::waterFlasks},
    {"3", "(3) Bright torches", "torches", 2, 4, &PlayerRecord::torches},
    {"4", "(4) Reliable compasses", "compasses", storeCompassSlot, 15, &PlayerRecord::compasses},
    {"5", "(5) Accurate timepieces", "timepieces", storeTimepieceSlot, 15,
     &PlayerRecord::timepieces},
};

std::int32_t storeProvisionStock[storeProvisionCount] = {};

void rollStoreProvisions() {
    for (std::int32_t& stock : storeProvisionStock) {
        stock = randomBetween(1, 5) + 8;
    }
}

const GoodsExchange gemExchange = {
    "I will give you 22 silvers@for each gem, big or small.@@How many would you like to "
    "exchange?",
    22, &PlayerRecord::gems};
const GoodsExchange jewelExchange = {
    "I can't tell one jewel from another@so I pay a flat rate of 32 per jewel.@@How many do you "
    "wish to sell?",
    32, &PlayerRecord::jewels};
