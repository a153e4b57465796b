// The City general store's goods and its exchange rules, without a window.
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
// In menu order (compasses before timepieces, the stock slots the other way).
extern const StoreProvision storeProvisions[storeProvisionCount];

// Food packets, water flasks, torches, timepieces, compasses: rolled at every
// entry, lowered by sales, not saved.
extern std::int32_t storeProvisionStock[storeProvisionCount];
void rollStoreProvisions();

// Out of stock: an empty slot, or compasses and timepieces on day 30.
bool storeHasProvision(const StoreProvision& provision, std::int32_t day);
std::string provisionQuestion(const StoreProvision& provision);
std::string provisionTotalSentence(const StoreProvision& provision, std::int32_t quantity);
std::int32_t provisionTotal(const StoreProvision& provision, std::int32_t quantity);
// How many more of the provision the player's count can take.
std::int32_t provisionRoom(const StoreProvision& provision);
// Pays the total and hands over the goods; false, and nothing changed, when
// the purse is short or the count cannot take them all.
bool buyProvision(const StoreProvision& provision, std::int32_t quantity);

// Gems and jewels for coins at a flat rate in silvers.
struct GoodsExchange {
    const char* question;
    std::int32_t rate;
    PlayerField<std::int32_t> goods;
};
extern const GoodsExchange gemExchange;
extern const GoodsExchange jewelExchange;

struct GoldAndSilver {
    std::int32_t gold;
    std::int32_t silver;
};
GoldAndSilver goodsExchangeValue(const GoodsExchange& exchange, std::int32_t quantity);
// True when the purse can take the value of that many.
bool purseCanTakeExchange(const GoodsExchange& exchange, std::int32_t quantity);
// Takes the goods and pays their value; the caller has checked the count.
// False, and nothing changed, when the purse cannot take the value.
bool exchangeGoods(const GoodsExchange& exchange, std::int32_t quantity);

// The fee for turning silver and copper into gold; the purse must be worth
// more than this less one (gold counts toward it).
constexpr std::int32_t coinExchangeFee = 11;
// Gold, silver and copper as whole silvers.
std::int64_t purseWorthInSilver();
bool canExchangeCoins();
// The exchange takes no fee from a purse whose gold is at the int limit.
bool goldHasRoom();
// Takes the fee, then turns every whole ten silvers' worth of silver and
// copper into a gold coin, as many as the gold coins can still take; the
// rest stays as it was paid out. False, and nothing changed, without room.
bool exchangeCoinsForGold();
