// The City's taverns: their table, the drinks and dishes they can serve, and
// the daily roll of each tavern's menus.
#include "lodging/tavern_tables.h"

#include <cstring>

#include "shell/random.h"

// clang-format off
TavernRecord tavernTable[tavernCount] = {
    {.name = "Flaming Dragon",         .priceFactor = 1.2f, .placeId = 23, .openingHour = 0,  .closingHour = 23, .jobChance = 51,  .dues = 0},
    {.name = "Misty Mountain",         .priceFactor = 3.5f, .placeId = 24, .openingHour = 11, .closingHour = 2,  .jobChance = 51,  .dues = 3000},
    {.name = "Screaming Siren Bar",    .priceFactor = 1.2f, .placeId = 25, .openingHour = 16, .closingHour = 3,  .jobChance = 64,  .dues = 0},
    {.name = "Happy Hunter Rest Stop", .priceFactor = 1.4f, .placeId = 26, .openingHour = 0,  .closingHour = 7,  .jobChance = 77,  .dues = 0},
    {.name = "Dancing Nymph",          .priceFactor = 1.6f, .placeId = 27, .openingHour = 16, .closingHour = 7,  .jobChance = 72,  .dues = 0},
    {.name = "Club",                   .priceFactor = 3.5f, .placeId = 28, .openingHour = 18, .closingHour = 22, .jobChance = 182, .dues = 1500},
    {.name = "Black Devil",            .priceFactor = 1.4f, .placeId = 29, .openingHour = 0,  .closingHour = 5,  .jobChance = 64,  .dues = 0},
    {.name = "Lost Oasis",             .priceFactor = 0.8f, .placeId = 30, .openingHour = 0,  .closingHour = 23, .jobChance = 26,  .dues = 0},
    {.name = "Last Stop",              .priceFactor = 1.2f, .placeId = 31, .openingHour = 0,  .closingHour = 23, .jobChance = 38,  .dues = 0},
    {.name = "Tail of the Dog",        .priceFactor = 2.0f, .placeId = 32, .openingHour = 0,  .closingHour = 23, .jobChance = 192, .dues = 0},
    {.name = "Club Babylon",           .priceFactor = 5.0f, .placeId = 33, .openingHour = 10, .closingHour = 4,  .jobChance = 77,  .dues = 50000},
    {.name = "Lost Tears",             .priceFactor = 1.8f, .placeId = 34, .openingHour = 0,  .closingHour = 23, .jobChance = 56,  .dues = 0},
    {.name = "Mom's Bar",              .priceFactor = 1.6f, .placeId = 35, .openingHour = 0,  .closingHour = 23, .jobChance = 128, .dues = 0},
    {.name = "Lusty Lloyds",           .priceFactor = 1.0f, .placeId = 36, .openingHour = 0,  .closingHour = 23, .jobChance = 46,  .dues = 0},
};
// clang-format on

// clang-format off
const DrinkRecord drinkTable[drinkCount] = {
    {.name = "Water Flask",   .price = 5, .alcohol = 0, .thirstQuenched = 0, .waterFlasks = 1},
    {.name = "Milk",          .price = 2, .alcohol = 0, .thirstQuenched = 6, .waterFlasks = 0},
    {.name = "Beer",          .price = 2, .alcohol = 1, .thirstQuenched = 2, .waterFlasks = 0},
    {.name = "Ale",           .price = 3, .alcohol = 1, .thirstQuenched = 3, .waterFlasks = 0},
    {.name = "Wine",          .price = 4, .alcohol = 2, .thirstQuenched = 2, .waterFlasks = 0},
    {.name = "Grog",          .price = 2, .alcohol = 2, .thirstQuenched = 2, .waterFlasks = 0},
    {.name = "Spirits",       .price = 5, .alcohol = 2, .thirstQuenched = 2, .waterFlasks = 0},
    {.name = "Water",         .price = 1, .alcohol = 0, .thirstQuenched = 8, .waterFlasks = 0},
    {.name = "Sarsaparila",   .price = 3, .alcohol = 0, .thirstQuenched = 5, .waterFlasks = 0},
    {.name = "Orange Juice",  .price = 3, .alcohol = 0, .thirstQuenched = 5, .waterFlasks = 0},
    {.name = "Grape Juice",   .price = 3, .alcohol = 0, .thirstQuenched = 5, .waterFlasks = 0},
    {.name = "Mineral Water", .price = 2, .alcohol = 0, .thirstQuenched = 8, .waterFlasks = 0},
};
// clang-format on

// clang-format off
const DishRecord dishTable[dishCount] = {
    {.name = "Rack of Lamb",     .price = 40,  .hungerSatisfied = 16, .foodPackets = 0},
    {.name = "Roast Beef",       .price = 50,  .hungerSatisfied = 18, .foodPackets = 0},
    {.name = "Roast Chicken",    .price = 25,  .hungerSatisfied = 16, .foodPackets = 0},
    {.name = "Roast Dragon",     .price = 150, .hungerSatisfied = 22, .foodPackets = 1},
    {.name = "Pork Ribs",        .price = 30,  .hungerSatisfied = 12, .foodPackets = 0},
    {.name = "Leg of Lamb",      .price = 80,  .hungerSatisfied = 19, .foodPackets = 0},
    {.name = "Fried Chicken",    .price = 50,  .hungerSatisfied = 15, .foodPackets = 0},
    {.name = "Leg of Dragon",    .price = 300, .hungerSatisfied = 22, .foodPackets = 2},
    {.name = "Ham",              .price = 60,  .hungerSatisfied = 14, .foodPackets = 0},
    {.name = "Lamb",             .price = 56,  .hungerSatisfied = 17, .foodPackets = 0},
    {.name = "Filet of Beef",    .price = 70,  .hungerSatisfied = 19, .foodPackets = 0},
    {.name = "Vegetable Soup",   .price = 5,   .hungerSatisfied = 8,  .foodPackets = 0},
    {.name = "Ragout of Beef",   .price = 33,  .hungerSatisfied = 10, .foodPackets = 0},
    {.name = "Ragout of Dragon", .price = 50,  .hungerSatisfied = 11, .foodPackets = 1},
    {.name = "Bowl of Fruit",    .price = 25,  .hungerSatisfied = 7,  .foodPackets = 0},
    {.name = "Plate of Greens",  .price = 18,  .hungerSatisfied = 6,  .foodPackets = 0},
    {.name = "Smoked Fish",      .price = 30,  .hungerSatisfied = 12, .foodPackets = 0},
    {.name = "Apple Pie",        .price = 12,  .hungerSatisfied = 4,  .foodPackets = 0},
    {.name = "Lemon Pie",        .price = 12,  .hungerSatisfied = 4,  .foodPackets = 0},
    {.name = "Chocolate Cake",   .price = 10,  .hungerSatisfied = 4,  .foodPackets = 0},
    {.name = "Loaf of Bread",    .price = 8,   .hungerSatisfied = 6,  .foodPackets = 0},
    {.name = "Block of Cheese",  .price = 15,  .hungerSatisfied = 9,  .foodPackets = 0},
    {.name = "Food Packet",      .price = 25,  .hungerSatisfied = 0,  .foodPackets = 1},
    {.name = "Gruel",            .price = 4,   .hungerSatisfied = 8,  .foodPackets = 0},
    {.name = "Bagel",            .price = 6,   .hungerSatisfied = 5,  .foodPackets = 0},
    {.name = "Pemmican",         .price = 20,  .hungerSatisfied = 4,  .foodPackets = 1},
    {.name = "Bowl of Chili",    .price = 10,  .hungerSatisfied = 6,  .foodPackets = 0},
    {.name = "Pasta",            .price = 30,  .hungerSatisfied = 10, .foodPackets = 0},
    {.name = "Lasagna",          .price = 30,  .hungerSatisfied = 10, .foodPackets = 0},
    {.name = "Crayfish",         .price = 40,  .hungerSatisfied = 9,  .foodPackets = 0},
    {.name = "Lobster",          .price = 100, .hungerSatisfied = 14, .foodPackets = 0},
    {.name = "Sandwich",         .price = 10,  .hungerSatisfied = 8,  .foodPackets = 0},
};
// clang-format on

std::int32_t tavernDrinkMenus[tavernCount][tavernMenuSize];
// Like tavernDrinkMenus, one row per tavern whose slots hold dishTable indexes, filled by
// rollTavernFoodMenus.
std::int32_t tavernFoodMenus[tavernCount][tavernMenuSize];

namespace {
// Set while a roll draws an item for a tavern, so that a menu never holds
// the same item twice. Not saved.
unsigned char tavernDrinkTaken[tavernCount][drinkCount];
// One flag per tavern and item, so a drink or dish may appear on several taverns' menus but only
// once within one tavern's menu.
unsigned char tavernDishTaken[tavernCount][dishCount];
} // namespace

// Fills every tavern's drink menu afresh, slot by slot, each slot a drinkTable index. A draw is
// repeated until it lands on a drink this tavern has not yet taken, so the loop ends only while
// tavernMenuSize is no larger than drinkCount, and later slots need more redraws as fewer drinks
// stay untaken.
void rollTavernDrinkMenus() {
    // Clears the previous roll's flags; without this, drinks taken earlier would be refused, and
    // the draw could loop forever once every drink was marked.
    std::memset(tavernDrinkTaken, 0, sizeof tavernDrinkTaken);
    // Taverns are filled in table order, so Flaming Dragon's draws come first, then Misty
    // Mountain's, and so on down the table.
    for (int t = 0; t < tavernCount; ++t) {
        for (int slot = 0; slot < tavernMenuSize; ++slot) {
            std::int32_t drink;
            do {
                // Any index from 0 to drinkCount - 1. With drinkCount 12, if slots 0 and 1 already
                // took drinks 3 and 7, a draw of 7 is rejected and drawn again.
                drink = randomBetween(0, drinkCount - 1);
            } while (tavernDrinkTaken[t][drink]);
            tavernDrinkMenus[t][slot] = drink;
            // Marks the drink so that this tavern's later slots refuse it; the other taverns'
            // flags are untouched.
            tavernDrinkTaken[t][drink] = 1;
        }
    }
}

// The same draw for dishes: each slot is a dishTable index, no dish appears twice within one
// tavern, and the loop ends only while tavernMenuSize is no larger than dishCount.
void rollTavernFoodMenus() {
    // As for drinks, the previous roll's flags would otherwise refuse dishes that are free again.
    std::memset(tavernDishTaken, 0, sizeof tavernDishTaken);
    for (int t = 0; t < tavernCount; ++t) {
        for (int slot = 0; slot < tavernMenuSize; ++slot) {
            std::int32_t dish;
            do {
                // A draw that repeats a dish this tavern already lists goes round again.
                dish = randomBetween(0, dishCount - 1);
            } while (tavernDishTaken[t][dish]);
            tavernFoodMenus[t][slot] = dish;
            tavernDishTaken[t][dish] = 1;
        }
    }
}

namespace {
// The dues as the program starts, copied from the table above (defined
// earlier in this file, so built first).
struct StartingDues {
    // Holds each row's dues as written in the table: 3000 for Misty Mountain, 1500 for Club, 50000
    // for Club Babylon and 0 for the rest.
    std::int32_t dues[tavernCount];
    StartingDues() {
        for (int t = 0; t < tavernCount; ++t) {
            dues[t] = tavernTable[t].dues;
        }
    }
};
// Const, so the copy stays as first taken while payTavernDues zeroes rows of tavernTable.
const StartingDues startingDues;
} // namespace

// Puts every row's dues back, so a membership paid with payTavernDues is asked for again: Club
// Babylon goes from 0 back to 50000. Rows without dues stay at 0.
void restoreTavernDues() {
    for (int t = 0; t < tavernCount; ++t) {
        // This also overwrites rows that were never paid, which leaves them as they were, since
        // each gets back its own starting value.
        tavernTable[t].dues = startingDues.dues[t];
    }
}
