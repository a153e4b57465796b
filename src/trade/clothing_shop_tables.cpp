// The City's clothing shops: their table and the daily stock.
#include "trade/clothing_shop_tables.h"

#include <algorithm>

#include "shell/random.h"

const ShopRecord clothingShopTable[clothingShopCount] = {
    {"Smiley's Shop", 1.0f, 1.53f, 40, 8, 20},
    {"Honest Trader", 1.1f, 1.75f, 41, 8, 21},
    {"Adventurer's Outfitters", 0.95f, 1.35f, 42, 8, 19},
    {"Warrior's Supplies", 0.8f, 1.1f, 43, 5, 17},
    {"General Store", 0.9f, 1.29f, 44, 5, 23},
    {"Exclusive Outfitters", 1.1f, 1.85f, 45, 10, 15},
    {"Rocky's Emporium", 1.0f, 1.53f, 46, 9, 17},
    {"Best Bargain Store", 1.1f, 1.85f, 47, 9, 21},
    {"Special Imports Store", 0.9f, 1.55f, 48, 10, 14},
    {"Betelgeuse Sales", 0.9f, 1.43f, 49, 3, 22},
    {"Merchant's Grotto", 1.0f, 1.64f, 50, 4, 19},
    {"Sunset Market", 1.0f, 1.53f, 51, 9, 19},
    {"Pauline's Emporium", 0.95f, 1.35f, 52, 11, 16},
    {"Da Place!", 0.82f, 1.12f, 53, 8, 17},
    {"Trade Winds", 0.95f, 1.7f, 54, 8, 17},
};

std::int32_t clothingShopStock[clothingShopCount][clothingShopStockSize];

void restockClothingShops() {
    for (auto& row : clothingShopStock) {
        int held = 0;
        while (held < clothingShopStockSize) {
            // A draw of 0 also names the first garment, so it comes up twice
            // as often as each of the others.
            const std::int32_t r = randomBetween(0, 15);
            const std::int32_t garment = r == 0 ? firstShopGarmentRow : r + 12;
            if (std::find(row, row + held, garment) == row + held) {
                row[held++] = garment;
            }
        }
        std::sort(row, row + clothingShopStockSize);
    }
}
