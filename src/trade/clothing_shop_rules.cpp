/*
 * Finds which clothing shop the player is in from player.placeId, then answers by shop index:
 * whether it is open at an hour, the list rows of its stock, and where a price is placed.
 */
#include "trade/clothing_shop_rules.h"

#include <algorithm>

#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/number_format.h"
#include "shell/opening_hours.h"
#include "trade/clothing_shop_tables.h"
#include "world/player_record.h"

std::int32_t findClothingShopIndex() {
    std::int32_t found = noClothingShop;
    // The loop does not stop at a match, so the last matching shop wins; with no match,
    // noClothingShop is returned.
    for (std::int32_t i = 0; i < clothingShopCount; ++i) {
        if (clothingShopTable[i].placeId == player.placeId) {
            found = i;
        }
    }
    return found;
}

bool isClothingShopOpen(std::int32_t shop, std::int32_t hour) {
    if (shop < 0 || shop >= clothingShopCount) {
        return false;
    }
    const ShopRecord& record = clothingShopTable[shop];
    return isOpenAt(record.openingHour, record.closingHour, hour);
}

std::vector<ClothingShopListRow> clothingShopList(std::int32_t shop) {
    std::vector<ClothingShopListRow> list;
    if (shop < 0 || shop >= clothingShopCount) {
        return list;
    }
    for (const std::int32_t garment : clothingShopStock[shop]) {
        if (garment >= 0 && garment < clothingKindCount) {
            list.push_back({ObjectType::clothing, clothingTable[garment].price, garment});
        }
    }
    return list;
}

std::int32_t clothingShopPriceColumn(std::int32_t price) {
    if (price < 100) {
        return 39;
    }
    if (price < 1000) {
        return 38;
    }
    // From 1,000 on the comma makes the text one longer than its digits.
    const std::int32_t length = static_cast<std::int32_t>(formatWithComma(price).size());
    // Every case ends the price at column 40: 99 starts at 39, 250 at 38, and the five-character
    // "1,250" at 36.
    return std::max<std::int32_t>(0, 41 - length);
}
