#include "trade/city_store_tables.h"

#include <algorithm>

#include "encounters/weapon_table.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/coins.h"
#include "shell/counts.h"
#include "shell/number_format.h"
#include "shell/random.h"

namespace {

constexpr std::int32_t timepieceSlot = 3;
constexpr std::int32_t compassSlot = 4;
constexpr std::int32_t noDeliveryDay = 30;

} // namespace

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
    {"4", "(4) Reliable compasses", "compasses", compassSlot, 15, &PlayerRecord::compasses},
    {"5", "(5) Accurate timepieces", "timepieces", timepieceSlot, 15, &PlayerRecord::timepieces},
};

std::int32_t storeProvisionStock[storeProvisionCount] = {};

void rollStoreProvisions() {
    for (std::int32_t& stock : storeProvisionStock) {
        stock = randomBetween(1, 5) + 8;
    }
}

bool storeHasProvision(const StoreProvision& provision, std::int32_t day) {
    const std::int32_t slot = provision.stockSlot;
    if (day == noDeliveryDay && (slot == timepieceSlot || slot == compassSlot)) {
        return false;
    }
    return storeProvisionStock[slot] > 0;
}

std::string provisionQuestion(const StoreProvision& provision) {
    return std::string("How many ") + provision.word + " do you want@@at " +
           formatInt(provision.price) + " silvers each?";
}

std::int32_t provisionTotal(const StoreProvision& provision, std::int32_t quantity) {
    return clampedCount(static_cast<std::int64_t>(provision.price) * quantity);
}

std::string provisionTotalSentence(const StoreProvision& provision, std::int32_t quantity) {
    const std::string price = formatInt(provision.price);
    if (quantity == 1) {
        return "That will be " + price + " silvers for one of@my fine " + provision.word + ".";
    }
    return "Let's see..." + formatInt(quantity) + " " + provision.word + " at@" + price +
           " silvers each comes to a total@of " + formatInt(provisionTotal(provision, quantity)) +
           " silvers.";
}

std::int32_t provisionRoom(const StoreProvision& provision) {
    return roomIn(player.*provision.field);
}

bool buyProvision(const StoreProvision& provision, std::int32_t quantity) {
    const std::int32_t total = provisionTotal(provision, quantity);
    if (!canAfford(0, total, 0) || quantity > provisionRoom(provision)) {
        return false;
    }
    payCoins(0, total, 0);
    addToCount(player.*provision.field, quantity);
    addToCount(storeProvisionStock[provision.stockSlot], -static_cast<std::int64_t>(quantity));
    return true;
}

const GoodsExchange gemExchange = {
    "I will give you 22 silvers@for each gem, big or small.@@How many would you like to "
    "exchange?",
    22, &PlayerRecord::gems};
const GoodsExchange jewelExchange = {
    "I can't tell one jewel from another@so I pay a flat rate of 32 per jewel.@@How many do you "
    "wish to sell?",
    32, &PlayerRecord::jewels};

GoldAndSilver goodsExchangeValue(const GoodsExchange& exchange, std::int32_t quantity) {
    const std::int64_t silvers = static_cast<std::int64_t>(exchange.rate) * quantity;
    return {clampedCount(silvers / 10), clampedCount(silvers % 10)};
}

bool purseCanTakeExchange(const GoodsExchange& exchange, std::int32_t quantity) {
    const GoldAndSilver paid = goodsExchangeValue(exchange, quantity);
    return purseCanTake(paid.gold, paid.silver, 0);
}

bool exchangeGoods(const GoodsExchange& exchange, std::int32_t quantity) {
    if (!purseCanTakeExchange(exchange, quantity)) {
        return false;
    }
    const GoldAndSilver paid = goodsExchangeValue(exchange, quantity);
    addToCount(player.*exchange.goods, -static_cast<std::int64_t>(quantity));
    addToCount(player.goldCoins, paid.gold);
    addToCount(player.silverCoins, paid.silver);
    return true;
}

std::int64_t purseWorthInSilver() {
    return std::int64_t{player.goldCoins} * 10 + player.silverCoins + player.copperCoins / 10;
}

bool canExchangeCoins() {
    return purseWorthInSilver() >= coinExchangeFee;
}

bool goldHasRoom() {
    return roomIn(player.goldCoins) > 0;
}

bool exchangeCoinsForGold() {
    if (!goldHasRoom()) {
        return false;
    }
    payCoins(0, coinExchangeFee, 0);
    // Paying whole gold coins' worth out of silver and copper, lower coins
    // first as payCoins does, worked in 64 bits so a rich purse cannot wrap.
    const std::int64_t copper = player.copperCoins;
    const std::int64_t silver = player.silverCoins;
    const std::int64_t golds =
        std::min<std::int64_t>((silver + copper / 10) / 10, roomIn(player.goldCoins));
    if (golds <= 0) {
        return true;
    }
    const std::int64_t paidInCopper = golds * 100;
    player.goldCoins += static_cast<std::int32_t>(golds);
    if (paidInCopper <= copper) {
        player.copperCoins = static_cast<std::int32_t>(copper - paidInCopper);
        return true;
    }
    // The coppers run out: whole silvers pay the rest, the change in copper.
    const std::int64_t rest = paidInCopper - copper;
    const std::int64_t silversBroken = (rest + 9) / 10;
    player.silverCoins = static_cast<std::int32_t>(silver - silversBroken);
    player.copperCoins = static_cast<std::int32_t>(silversBroken * 10 - rest);
    return true;
}
