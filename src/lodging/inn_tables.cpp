#include "lodging/inn_tables.h"

// clang-format off
const RoomKindRecord roomKindTable[] = {
    {.name = "the common area floor",   .price = 10,   .restChance = 30},
    {.name = "a bed with no bath",      .price = 20,   .restChance = 45},
    {.name = "a bed with common bath",  .price = 30,   .restChance = 60},
    {.name = "a room with common bath", .price = 40,   .restChance = 85},
    {.name = "a room with bath",        .price = 50,   .restChance = 100},
    {.name = "a Premium Room",          .price = 100,  .restChance = 140},
    {.name = "a Deluxe Room",           .price = 200,  .restChance = 170},
    {.name = "a Small Suite",           .price = 400,  .restChance = 200},
    {.name = "a Suite",                 .price = 800,  .restChance = 240},
    {.name = "our BEST Suite",          .price = 1600, .restChance = 255},
};
// clang-format on

// clang-format off
const InnRecord innTable[] = {
    {.name = "Green Boar Inn",      .priceFactor = 1.0f,  .jobChance = 64,  .x = 9,  .y = 44},
    {.name = "Lazy Griffin Inn",    .priceFactor = 2.0f,  .jobChance = 154, .x = 33, .y = 11},
    {.name = "Sleeping Dragon Inn", .priceFactor = 0.5f,  .jobChance = 64,  .x = 60, .y = 57},
    {.name = "Traveller's Inn",     .priceFactor = 6.0f,  .jobChance = 179, .x = 32, .y = 39},
    {.name = "Midnight Inn",        .priceFactor = 3.0f,  .jobChance = 56,  .x = 32, .y = 40},
    {.name = "Warrior's Retreat",   .priceFactor = 0.75f, .jobChance = 77,  .x = 28, .y = 9},
    {.name = "Royal Resort Inn",    .priceFactor = 8.0f,  .jobChance = 102, .x = 31, .y = 60},
};
// clang-format on
