// The City's taverns: their table, the drinks and dishes they can serve, and
// the daily roll of each tavern's menus.
#include "lodging/tavern_tables.h"

#include <cstring>

#include "shell/random.h"

TavernRecord tavernTable[tavernCount] = {
    {"Flaming Dragon", 1.2f, 23, 0, 23, 51, 0},
    {"Misty Mountain", 3.5f, 24, 11, 2, 51, 3000},
    {"Screaming Siren Bar", 1.2f, 25, 16, 3, 64, 0},
    {"Happy Hunter Rest Stop", 1.4f, 26, 0, 7, 77, 0},
    {"Dancing Nymph", 1.6f, 27, 16, 7, 72, 0},
    {"Club", 3.5f, 28, 18, 22, 182, 1500},
    {"Black Devil", 1.4f, 29, 0, 5, 64, 0},
    {"Lost Oasis", 0.8f, 30, 0, 23, 26, 0},
    {"Last Stop", 1.2f, 31, 0, 23, 38, 0},
    {"Tail of the Dog", 2.0f, 32, 0, 23, 192, 0},
    {"Club Babylon", 5.0f, 33, 10, 4, 77, 50000},
    {"Lost Tears", 1.8f, 34, 0, 23, 56, 0},
    {"Mom's Bar", 1.6f, 35, 0, 23, 128, 0},
    {"Lusty Lloyds", 1.0f, 36, 0, 23, 46, 0},
};

const DrinkRecord drinkTable[drinkCount] = {
    {"Water Flask", 5, 0, 0, 1},  {"Milk", 2, 0, 6, 0},        {"Beer", 2, 1, 2, 0},
    {"Ale", 3, 1, 3, 0},          {"Wine", 4, 2, 2, 0},        {"Grog", 2, 2, 2, 0},
    {"Spirits", 5, 2, 2, 0},      {"Water", 1, 0, 8, 0},       {"Sarsaparila", 3, 0, 5, 0},
    {"Orange Juice", 3, 0, 5, 0}, {"Grape Juice", 3, 0, 5, 0}, {"Mineral Water", 2, 0, 8, 0},
};

const DishRecord dishTable[dishCount] = {
    {"Rack of Lamb", 40, 16, 0},
    {"Roast Beef", 50, 18, 0},
    {"Roast Chicken", 25, 16, 0},
    {"Roast Dragon", 150, 22, 1},
    {"Pork Ribs", 30, 12, 0},
    {"Leg of Lamb", 80, 19, 0},
    {"Fried Chicken", 50, 15, 0},
    {"Leg of Dragon", 300, 22, 2},
    {"Ham", 60, 14, 0},
    {"Lamb", 56, 17, 0},
    {"Filet of Beef", 70, 19, 0},
    {"Vegetable Soup", 5, 8, 0},
    {"Ragout of Beef", 33, 10, 0},
    {"Ragout of Dragon", 50, 11, 1},
    {"Bowl of Fruit", 25, 7, 0},
    {"Plate of Greens", 18, 6, 0},
    {"Smoked Fish", 30, 12, 0},
    {"Apple Pie", 12, 4, 0},
    {"Lemon Pie", 12, 4, 0},
    {"Chocolate Cake", 10, 4, 0},
    {"Loaf of Bread", 8, 6, 0},
    {"Block of Cheese", 15, 9, 0},
    {"Food Packet", 25, 0, 1},
    {"Gruel", 4, 8, 0},
    {"Bagel", 6, 5, 0},
    {"Pemmican", 20, 4, 1},
    {"Bowl of Chili", 10, 6, 0},
    {"Pasta", 30, 10, 0},
    {"Lasagna", 30, 10, 0},
    {"Crayfish", 40, 9, 0},
    {"Lobster", 100, 14, 0},
    {"Sandwich", 10, 8, 0},
};

std::int32_t tavernDrinkMenus[tavernCount][tavernMenuSize];
std::int32_t tavernFoodMenus[tavernCount][tavernMenuSize];

namespace {
// Set while a roll draws an item for a tavern, so that a menu never holds
// the same item twice. Not saved.
unsigned char tavernDrinkTaken[tavernCount][drinkCount];
unsigned char tavernDishTaken[tavernCount][dishCount];
} // namespace

void rollTavernDrinkMenus() {
    std::memset(tavernDrinkTaken, 0, sizeof tavernDrinkTaken);
    for (int t = 0; t < tavernCount; ++t) {
        for (int slot = 0; slot < tavernMenuSize; ++slot) {
            std::int32_t drink;
            do {
                drink = randomBetween(0, drinkCount - 1);
            } while (tavernDrinkTaken[t][drink]);
            tavernDrinkMenus[t][slot] = drink;
            tavernDrinkTaken[t][drink] = 1;
        }
    }
}

void rollTavernFoodMenus() {
    std::memset(tavernDishTaken, 0, sizeof tavernDishTaken);
    for (int t = 0; t < tavernCount; ++t) {
        for (int slot = 0; slot < tavernMenuSize; ++slot) {
            std::int32_t dish;
            do {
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
    std::int32_t dues[tavernCount];
    StartingDues() {
        for (int t = 0; t < tavernCount; ++t) {
            dues[t] = tavernTable[t].dues;
        }
    }
};
const StartingDues startingDues;
} // namespace

void restoreTavernDues() {
    for (int t = 0; t < tavernCount; ++t) {
        tavernTable[t].dues = startingDues.dues[t];
    }
}
