// The City general store's rules without a window: buying its provisions,
// and exchanging gems, jewels and coins.
#pragma once

#include <cstdint>
#include <string>

#include "trade/city_store_tables.h"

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
