// The clothing shops' rules: which shop a place id opens, the hours, the
// list of the day and the daily restock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "trade/clothing_shop_rules.h"
#include "trade/trade.h"
#include "world/player_record.h"

// Place ids 40 to 54 open shops 0 to 14, the id less 40. Ids on either side of that range, 0 and
// negative ids included, give noClothingShop.
TEST(ClothingShopRules, PlaceIdFindsItsShopAndAStrangeIdNone) {
    const struct {
        std::int32_t placeId;
        std::int32_t shop;
    } cases[] = {{40, 0},
                 {48, 8},
                 {54, 14},
                 {39, noClothingShop},
                 {55, noClothingShop},
                 {0, noClothingShop},
                 {-1, noClothingShop}};
    for (const auto& c : cases) {
        player.placeId = c.placeId;
        EXPECT_EQ(findClothingShopIndex(), c.shop) << c.placeId;
    }
}

// A shop is open from its opening hour up to, but not including, its closing hour. Indices outside
// 0 to clothingShopCount - 1, noClothingShop included, are never open at any hour.
TEST(ClothingShopRules, ShopsAreOpenFromTheirOpeningHourUntilTheirClosingHour) {
    const struct {
        std::int32_t shop;
        std::int32_t hour;
        bool open;
    } cases[] = {
        {0, 7, false},
        {0, 8, true},
        {0, 19, true},
        {0, 20, false}, // Smiley's Shop, 8 to 20
        {8, 9, false},
        {8, 10, true},
        {8, 13, true},
        {8, 14, false}, // Special Imports, 10 to 14
        {9, 2, false},
        {9, 3, true},
        {9, 21, true},
        {9, 22, false}, // Betelgeuse Sales, 3 to 22
        {4, 22, true},
        {4, 23, false},
        {4, 0, false}, // General Store, 5 to 23
        {-1, 12, false},
        {clothingShopCount, 12, false},
        {noClothingShop, 12, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isClothingShopOpen(c.shop, c.hour), c.open) << c.shop << " at " << c.hour;
    }
}

TEST(ClothingShopRules, ListHoldsTheDaysGarmentsAtTheClothingTablesPrices) {
    // Every slot of shop 3 holds a valid garment row, so the list has one clothing row per slot,
    // in slot order, each priced from the clothing table.
    for (int k = 0; k < clothingShopStockSize; ++k) {
        clothingShopStock[3][k] = 13 + k;
    }
    clothingShopStock[3][10] = 23;
    clothingShopStock[3][11] = 27;
    const std::vector<ClothingShopListRow> list = clothingShopList(3);
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0].objectType, ObjectType::clothing);
    EXPECT_EQ(list[0].garment, 13);
    EXPECT_EQ(list[0].price, 283);
    EXPECT_EQ(list[10].garment, 23);
    EXPECT_EQ(list[10].price, 4260);
    EXPECT_EQ(list[11].price, 1107);
}

TEST(ClothingShopRules, StockOutsideTheClothingTableAndStrangeShopsGiveNoRows) {
    for (int k = 0; k < clothingShopStockSize; ++k) {
        clothingShopStock[0][k] = 13 + k;
    }
    // Three slots hold rows outside the clothing table: one below 0, one just past its end, and
    // one far past it. They are dropped rather than listed, leaving 9 of 12 rows, with slot 3's
    // garment 16 first.
    clothingShopStock[0][0] = -5;
    clothingShopStock[0][1] = clothingKindCount;
    clothingShopStock[0][2] = 1000000;
    const std::vector<ClothingShopListRow> list = clothingShopList(0);
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0].garment, 16);
    // A shop index outside the shop range yields an empty list instead of reading stock.
    EXPECT_TRUE(clothingShopList(-1).empty());
    EXPECT_TRUE(clothingShopList(clothingShopCount).empty());
    EXPECT_TRUE(clothingShopList(noClothingShop).empty());
}

TEST(ClothingShopRules, PricesEndAtColumnForty) {
    const struct {
        std::int32_t price;
        std::int32_t column;
    } cases[] = {{5, 39},    {99, 39},   {100, 38},  {283, 38},   {999, 38},
                 {1000, 36}, {4260, 36}, {9999, 36}, {10000, 35}, {INT32_MAX, 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(clothingShopPriceColumn(c.price), c.column) << c.price;
    }
}

TEST(ClothingShopRules, RestockGivesEveryShopTwelveDifferentShopGarmentsInOrder) {
    // Several seeds, so the checks do not rest on one lucky draw.
    for (unsigned seed : {1u, 2u, 77u, 12345u}) {
        std::srand(seed);
        restockClothingShops();
        for (const auto& row : clothingShopStock) {
            EXPECT_TRUE(std::is_sorted(std::begin(row), std::end(row)));
            // A sorted row has any duplicate next to its twin, so finding no equal neighbours
            // means twelve different garments.
            EXPECT_EQ(std::adjacent_find(std::begin(row), std::end(row)), std::end(row));
            for (std::int32_t garment : row) {
                EXPECT_GE(garment, firstShopGarmentRow);
                EXPECT_LE(garment, lastShopGarmentRow); // never row 28
            }
        }
    }
}
