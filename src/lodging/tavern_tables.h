// The City's taverns: their table, the drinks and dishes they can serve, and
// each tavern's drinks and dishes of the day.
#pragma once

#include <cstdint>
#include <string>

struct TavernRecord {
    std::string name;
    float priceFactor;
    std::int32_t placeId;
    std::int32_t openingHour;
    std::int32_t closingHour;
    std::int32_t jobChance;
    std::int32_t dues; // coppers; 0 once paid or for a tavern open to all
};

struct DrinkRecord {
    std::string name;
    std::int32_t price;
    std::int32_t alcohol;
    std::int32_t thirstQuenched;
    std::int32_t waterFlasks;
};

struct DishRecord {
    std::string name;
    std::int32_t price;
    std::int32_t hungerSatisfied;
    std::int32_t foodPackets;
};

constexpr int tavernCount = 14;
constexpr int drinkCount = 12;
constexpr int dishCount = 32;
constexpr int tavernMenuSize = 6;

extern TavernRecord tavernTable[tavernCount];
extern const DrinkRecord drinkTable[drinkCount];
extern const DishRecord dishTable[dishCount];

// Each tavern's six distinct drinks and dishes of the day, in the order
// drawn. Saved with the game.
extern std::int32_t tavernDrinkMenus[tavernCount][tavernMenuSize];
extern std::int32_t tavernFoodMenus[tavernCount][tavernMenuSize];

void rollTavernDrinkMenus();
void rollTavernFoodMenus();

// Puts every tavern's membership dues back as the program starts with them
// (paid dues are 0 for the rest of the run); for tests.
void restoreTavernDues();
