// The City general store's goods: its lists, its provisions and their stock,
// and the goods it exchanges. Its rules are in city_store_rules.h.
#pragma once

#include <cstdint>
#include <string>

#include "world/player_record.h"

struct StoreItemRecord {
    std::int32_t objectType; // ObjectType: armour, weapon or clothing
    std::int32_t price;      // silvers
    std::int32_t itemId;     // the row of that type's table
};

constexpr int storeListSize = 12;
extern const StoreItemRecord storeBattleGear[storeListSize];
extern const StoreItemRecord storeApparel[storeListSize];

// The item's name in its table; "" when the row is outside it.
std::string storeItemName(const StoreItemRecord& item);

struct StoreProvision {
    const char* key;
    const char* menuLine;
    const char* word; // inside the keeper's sentences
    std::int32_t stockSlot;
    std::int32_t price; // silvers each
    PlayerField<std::int32_t> field;
};

constexpr int storeProvisionCount = 5;
// The stock slots of the provisions that miss a delivery day.
constexpr std::int32_t storeTimepieceSlot = 3;
constexpr std::int32_t storeCompassSlot = 4;
// In menu order (compasses before timepieces, the stock slots the other way).
extern const StoreProvision storeProvisions[storeProvisionCount];

// Food packets, water flasks, torches, timepieces, compasses: rolled at every
// entry, lowered by sales, not saved.
extern std::int32_t storeProvisionStock[storeProvisionCount];
void rollStoreProvisions();

// Gems and jewels for coins at a flat rate in silvers.
struct GoodsExchange {
    const char* question;
    std::int32_t rate;
    PlayerField<std::int32_t> goods;
};
extern const GoodsExchange gemExchange;
extern const GoodsExchange jewelExchange;
