// The seven City inns and the kinds of room they let.
#pragma once

#include <cstdint>
#include <string>

struct RoomKindRecord {
    std::string name;
    std::int32_t price;
    std::int32_t restChance;
};

struct InnRecord {
    std::string name;
    float priceFactor;
    std::int32_t jobChance;
    std::int32_t x;
    std::int32_t y;
};

// Each table's size is written here once and taken from the table (a row too
// many does not build; the rule tests hold every row).
extern const RoomKindRecord roomKindTable[10];
extern const InnRecord innTable[7];
