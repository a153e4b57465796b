// The smiths' rules apart from their screens: which smith a cell names,
// hours, prices and what a sale adds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The smith whose placeId matches (the last one when several do), or -1.
std::int32_t findSmithIndex(std::int32_t placeId);

// isOpenAt over the smith's hours; false for an index that names no smith.
bool smithIsOpenAt(std::int32_t smith, std::int32_t hour);

struct SmithPrice {
    std::int32_t listPrice;
    std::int32_t floorPrice; // three quarters of the unrounded product
};

// Base price times the factor, truncated, saturating at the int32 limits;
// both 0 for a NaN factor.
SmithPrice smithWarePrice(std::int32_t basePrice, float priceFactor);
// The price of a smithWareTable row at a smith; both 0 for a bad index.
SmithPrice smithPriceOf(std::int32_t smith, std::int32_t ware);

// Where the list draws a price so that it ends at column 32.
std::int32_t smithPriceColumn(std::int32_t price);

// The smith's wares of the day, in stock order; entries that name no
// smithWareTable row (a damaged save) are left out.
std::vector<std::int32_t> smithWaresOfDay(std::int32_t smith);

// The list's name of a ware: the weapon table's name for a weapon or
// shield, the ware's own name for a suit.
std::string smithWareListName(std::int32_t ware);

// What a sale of the ware adds: the weapon row, or the suit's armour rows
// in order. Empty for a bad index.
struct SmithSaleObjects {
    bool weapon;
    std::vector<std::int32_t> rows;
};
SmithSaleObjects smithSaleObjects(std::int32_t ware);
