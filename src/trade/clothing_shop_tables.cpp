// The City's clothing shops: their table and the daily stock.
#include "trade/clothing_shop_tables.h"

#include <algorithm>

#include "shell/random.h"

// clang-format off
const ShopRecord clothingShopTable[clothingShopCount] = {
    {.name = "Smiley's Shop",           .spareFactor = 1.0f,  .priceFactor = 1.53f, .placeId = 40, .openingHour = 8,  .closingHour = 20},
    {.name = "Honest Trader",           .spareFactor = 1.1f,  .priceFactor = 1.75f, .placeId = 41, .openingHour = 8,  .closingHour = 21},
    {.name = "Adventurer's Outfitters", .spareFactor = 0.95f, .priceFactor = 1.35f, .placeId = 42, .openingHour = 8,  .closingHour = 19},
    {.name = "Warrior's Supplies",      .spareFactor = 0.8f,  .priceFactor = 1.1f,  .placeId = 43, .openingHour = 5,  .closingHour = 17},
    {.name = "General Store",           .spareFactor = 0.9f,  .priceFactor = 1.29f, .placeId = 44, .openingHour = 5,  .closingHour = 23},
    {.name = "Exclusive Outfitters",    .spareFactor = 1.1f,  .priceFactor = 1.85f, .placeId = 45, .openingHour = 10, .closingHour = 15},
    {.name = "Rocky's Emporium",        .spareFactor = 1.0f,  .priceFactor = 1.53f, .placeId = 46, .openingHour = 9,  .closingHour = 17},
    {.name = "Best Bargain Store",      .spareFactor = 1.1f,  .priceFactor = 1.85f, .placeId = 47, .openingHour = 9,  .closingHour = 21},
    {.name = "Special Imports Store",   .spareFactor = 0.9f,  .priceFactor = 1.55f, .placeId = 48, .openingHour = 10, .closingHour = 14},
    {.name = "Betelgeuse Sales",        .spareFactor = 0.9f,  .priceFactor = 1.43f, .placeId = 49, .openingHour = 3,  .closingHour = 22},
    {.name = "Merchant's Grotto",       .spareFactor = 1.0f,  .priceFactor = 1.64f, .placeId = 50, .openingHour = 4,  .closingHour = 19},
    {.name = "Sunset Market",           .spareFactor = 1.0f,  .priceFactor = 1.53f, .placeId = 51, .openingHour = 9,  .closingHour = 19},
    {.name = "Pauline's Emporium",      .spareFactor = 0.95f, .priceFactor = 1.35f, .placeId = 52, .openingHour = 11, .closingHour = 16},
    {.name = "Da Place!",               .spareFactor = 0.82f, .priceFactor = 1.12f, .placeId = 53, .openingHour = 8,  .closingHour = 17},
    {.name = "Trade Winds",             .spareFactor = 0.95f, .priceFactor = 1.7f,  .placeId = 54, .openingHour = 8,  .closingHour = 17},
};
// clang-format on

std::int32_t clothingShopStock[clothingShopCount][clothingShopStockSize];

// Overwrites every shop's row of clothingShopStock; each row comes out as twelve distinct
// clothingTable rows from firstShopGarmentRow to lastShopGarmentRow, in ascending order.
void restockClothingShops() {
    for (auto& row : clothingShopStock) {
        int held = 0;
        // Rejected draws are simply drawn again; with fifteen possible rows for twelve places the
        // loop always has an unused garment left, though the later places take more rejections to
        // fill.
        while (held < clothingShopStockSize) {
            // A draw of 0 also names the first garment, so it comes up twice
            // as often as each of the others.
            const std::int32_t r = randomBetween(0, 15);
            // Draws 1 to 15 map to rows 13 to 27 (r = 1 gives 13, r = 15 gives 27), and a draw of
            // 0 is folded onto row 13 as well.
            const std::int32_t garment = r == 0 ? firstShopGarmentRow : r + 12;
            // Only the held prefix is searched: a garment already in the row is dropped, which is
            // what keeps the twelve entries distinct.
            if (std::find(row, row + held, garment) == row + held) {
                row[held++] = garment;
            }
        }
        // Sorting by row number gives the ascending order the stock keeps, whatever order the
        // draws came in.
        std::sort(row, row + clothingShopStockSize);
    }
}
