// The clothing shops' rules apart from their screens: which shop a cell
// opens, its hours, its list of the day and where a price is drawn.
#pragma once

#include <cstdint>
#include <vector>

// findClothingShopIndex when no shop has the player's place id.
constexpr std::int32_t noClothingShop = 255;

// The row of clothingShopTable whose placeId is the player's (the last when
// several match), or noClothingShop.
std::int32_t findClothingShopIndex();

// Whether the shop (a clothingShopTable row) is open at that hour.
bool isClothingShopOpen(std::int32_t shop, std::int32_t hour);

struct ClothingShopListRow {
    std::int32_t objectType; // ObjectType::clothing
    std::int32_t price;      // coppers
    std::int32_t garment;    // clothingTable row
};

// The shop's twelve garments of the day at the clothing table's prices; a
// stock entry outside the clothing table is left out.
std::vector<ClothingShopListRow> clothingShopList(std::int32_t shop);

// The column a price starts at so that it ends at column 40.
std::int32_t clothingShopPriceColumn(std::int32_t price);
