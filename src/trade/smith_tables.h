// The City's weapon and armour smiths: their tables and the daily stock.
#pragma once

#include <cstdint>
#include <string>

#include "trade/shop_record.h"

struct SmithWareRecord {
    std::string name;
    std::int32_t objectType;
    std::int32_t basePrice;
    std::int32_t itemRef; // weaponTable row above 10, else the armour suit 1 to 9
};

constexpr int smithCount = 4;
constexpr int smithWareCount = 23;
constexpr int smithStockSize = 10;
constexpr int armourSuitCount = 9;
constexpr int maxArmourPiecesPerSuit = 4;

extern const ShopRecord smithTable[smithCount];
extern const SmithWareRecord smithWareTable[smithWareCount];
// The armourTable rows that a sale of suit s + 1 adds, in order; -1 ends a
// suit of three pieces.
extern const std::int32_t armourSuitPieces[armourSuitCount][maxArmourPiecesPerSuit];

// Each smith's ten wares of the day: smithWareTable rows, distinct,
// ascending, the first always 0. Saved with the game.
extern std::int32_t smithStock[smithCount][smithStockSize];

void restockSmiths();
