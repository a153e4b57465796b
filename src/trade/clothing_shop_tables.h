// The City's clothing shops: their table and the daily stock.
#pragma once

#include <cstdint>

#include "trade/shop_record.h"

constexpr int clothingShopCount = 15;
constexpr int clothingShopStockSize = 12;
constexpr int firstShopGarmentRow = 13; // clothingTable rows 13 to 27
constexpr int lastShopGarmentRow = 27;

extern const ShopRecord clothingShopTable[clothingShopCount];

// Each shop's twelve garments of the day: clothingTable rows 13 to 27,
// distinct, ascending. Saved with the game.
extern std::int32_t clothingShopStock[clothingShopCount][clothingShopStockSize];

void restockClothingShops();
