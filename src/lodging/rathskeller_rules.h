// The rathskeller's rules without a window: its dishes and drinks, the
// host's mood and greeting, the visit's menu draw and the stranger's visit
// (his words are in rathskeller_texts.h). Every pick takes its roll as an
// argument so that tests can choose it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct RathskellerItemRecord {
    std::int32_t price; // half the charge in silvers
    std::int32_t food;  // above 9 counts as a meal
    std::int32_t drink;
    std::int32_t alcohol;
    const char* name;
};

constexpr int rathskellerItemCount = 41;
constexpr int rathskellerMenuSize = 20;
constexpr std::int32_t rathskellerMealFoodAbove = 9;
extern const RathskellerItemRecord rathskellerMenuItems[rathskellerItemCount];

// How the host feels about the player: kept for the whole program run, past
// new and loaded characters (only the tests put it back).
extern std::int32_t rathskellerHostMood;
void resetRathskellerForTests();
// Adds delta, saturating at the int32 limits.
void moveRathskellerHostMood(std::int32_t delta);
std::string rathskellerGreetingFor(std::int32_t mood, const std::string& playerName);

// The silvers an item costs (twice its price); 0 for a row outside the table.
std::int32_t rathskellerCharge(std::int32_t item);
// The charge padded to three characters, then "silvers".
std::string rathskellerPriceText(std::int32_t charge);

// The visit's twenty distinct items in menu order. draw(0, 40) is asked
// again until it names an item not yet taken; a draw outside the table is
// drawn again too.
using RathskellerDraw = std::int32_t (*)(std::int32_t lo, std::int32_t hi);
std::array<std::int32_t, rathskellerMenuSize> drawRathskellerMenuItems(RathskellerDraw draw);

// What eating or drinking an item did: the meal's food when it was a meal.
struct RathskellerMeal {
    bool isMeal;
    std::int32_t food;
    const char* name;
};
// Hunger and thirst fall (not below 0), the food tally grows by twice the
// food and intoxication by the alcohol (saturating). A row outside the
// table changes nothing and is no meal.
RathskellerMeal consumeRathskellerItem(std::int32_t item);

// A frame's stranger roll (1 to 1000) brings one when it is 1.
bool strangerArrivesOn(std::int32_t roll);
struct StrangerVisit {
    std::string description;
    std::string line;
    std::string rumour;
    std::int32_t drinkPrice;
    std::int32_t mealPrice;
};
// Picks by the rolls (0 to 3, 0 to 3, 0 to 96); a roll outside its table is
// clamped into it. The prices are taken as rolled (1 to 8, 1 to 18).
StrangerVisit pickStranger(std::int32_t descriptionRoll, std::int32_t lineRoll,
                           std::int32_t rumourRoll, std::int32_t drinkPrice,
                           std::int32_t mealPrice);

// The tune of a visit by its roll (0 to 2): 1 plays the first, else the second.
std::int32_t rathskellerTuneFor(std::int32_t roll);
