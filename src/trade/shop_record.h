// The row of a shop in the smiths' and the clothing shops' tables.
#pragma once

#include <cstdint>
#include <string>

// Both kinds of shop are one record.
struct ShopRecord {
    std::string name;
    float spareFactor;
    float priceFactor;
    std::int32_t placeId;
    std::int32_t openingHour;
    std::int32_t closingHour;
};
