/*
 * Holds the rathskeller's menu table and the host's mood, and turns rolls into outcomes. It
 * decides which items a menu shows, what each costs in silvers, and what eating one does to the
 * player's hunger, thirst, food tally and intoxication. It also picks the stranger, the tune, and
 * the host's greeting by mood. Rolls come from the caller, so each choice here is a plain function
 * of its inputs, and sums go through 64 bits and clampedCount so the player's counters do not
 * wrap. The mood is the only state kept here: moveRathskellerHostMood changes it and
 * resetRathskellerForTests zeroes it.
 */
#include "lodging/rathskeller_rules.h"

#include <algorithm>

#include "lodging/rathskeller_texts.h"
#include "shell/counts.h"
#include "shell/song_files.h"
#include "world/player_record.h"

// Starts at 0, the mood of the "Hello, Stranger!" greeting; rathskellerGreetingFor takes a mood as
// its argument rather than reading this value.
std::int32_t rathskellerHostMood = 0;

// clang-format off
const RathskellerItemRecord rathskellerMenuItems[rathskellerItemCount] = {
    {.price = 5,  .food = 18, .drink = 2,  .alcohol = 0, .name = "Rack of Lamb"},
    {.price = 6,  .food = 24, .drink = 4,  .alcohol = 0, .name = "Roast Beef"},
    {.price = 4,  .food = 17, .drink = 2,  .alcohol = 0, .name = "Roast Fowl"},
    {.price = 30, .food = 32, .drink = 4,  .alcohol = 0, .name = "Roast Dragon"},
    {.price = 4,  .food = 13, .drink = 1,  .alcohol = 0, .name = "Spare Ribs"},
    {.price = 7,  .food = 20, .drink = 2,  .alcohol = 0, .name = "Roast Mutton"},
    {.price = 10, .food = 22, .drink = 3,  .alcohol = 0, .name = "Leg of Dragon"},
    {.price = 40, .food = 20, .drink = 4,  .alcohol = 0, .name = "a Burger"},
    {.price = 6,  .food = 14, .drink = 2,  .alcohol = 0, .name = "Roast Pig"},
    {.price = 6,  .food = 16, .drink = 2,  .alcohol = 0, .name = "Sausages"},
    {.price = 10, .food = 20, .drink = 2,  .alcohol = 0, .name = "Fillet of Beef"},
    {.price = 7,  .food = 16, .drink = 4,  .alcohol = 0, .name = "Ragout of Beef"},
    {.price = 10, .food = 24, .drink = 4,  .alcohol = 0, .name = "Ragout of Dragon"},
    {.price = 7,  .food = 16, .drink = 2,  .alcohol = 0, .name = "Smoked Fish"},
    {.price = 7,  .food = 14, .drink = 2,  .alcohol = 0, .name = "Crayfish"},
    {.price = 9,  .food = 18, .drink = 2,  .alcohol = 0, .name = "Lobster"},
    {.price = 3,  .food = 8,  .drink = 4,  .alcohol = 0, .name = "a Bowl of Fruit"},
    {.price = 3,  .food = 5,  .drink = 3,  .alcohol = 0, .name = "a Plate of Greens"},
    {.price = 2,  .food = 4,  .drink = 0,  .alcohol = 0, .name = "a Loaf of Bread"},
    {.price = 3,  .food = 8,  .drink = 0,  .alcohol = 0, .name = "a Block of Cheese"},
    {.price = 4,  .food = 10, .drink = 4,  .alcohol = 0, .name = "a Bowl of Chili"},
    {.price = 3,  .food = 7,  .drink = 4,  .alcohol = 0, .name = "Pasta"},
    {.price = 4,  .food = 9,  .drink = 4,  .alcohol = 0, .name = "Lasagna"},
    {.price = 3,  .food = 8,  .drink = 0,  .alcohol = 0, .name = "a Sandwich"},
    {.price = 3,  .food = 7,  .drink = 10, .alcohol = 0, .name = "Lentil Soup"},
    {.price = 4,  .food = 12, .drink = 0,  .alcohol = 0, .name = "Pemmican"},
    {.price = 3,  .food = 10, .drink = 8,  .alcohol = 0, .name = "Gruel"},
    {.price = 2,  .food = 6,  .drink = 0,  .alcohol = 0, .name = "Sweet Meats"},
    {.price = 2,  .food = 6,  .drink = 2,  .alcohol = 0, .name = "Blood Pudding"},
    {.price = 2,  .food = 8,  .drink = 0,  .alcohol = 0, .name = "Haggis"},
    {.price = 2,  .food = 2,  .drink = 10, .alcohol = 5, .name = "Spirits"},
    {.price = 3,  .food = 3,  .drink = 12, .alcohol = 4, .name = "Mead"},
    {.price = 2,  .food = 2,  .drink = 10, .alcohol = 3, .name = "Beer"},
    {.price = 2,  .food = 3,  .drink = 10, .alcohol = 4, .name = "Ale"},
    {.price = 3,  .food = 3,  .drink = 10, .alcohol = 3, .name = "Wine"},
    {.price = 2,  .food = 2,  .drink = 10, .alcohol = 4, .name = "Grog"},
    {.price = 2,  .food = 4,  .drink = 16, .alcohol = 0, .name = "Sarsaparilla"},
    {.price = 2,  .food = 4,  .drink = 16, .alcohol = 0, .name = "Milk"},
    {.price = 2,  .food = 6,  .drink = 12, .alcohol = 0, .name = "Grape Juice"},
    {.price = 1,  .food = 2,  .drink = 16, .alcohol = 0, .name = "Mineral Water"},
    {.price = 2,  .food = 6,  .drink = 12, .alcohol = 0, .name = "Orange Juice"},
};
// clang-format on

namespace {

// Adds in 64 bits and then hands the sum to clampedCount, so the addition itself cannot wrap.
std::int32_t saturatedSum(std::int32_t a, std::int64_t b) {
    return clampedCount(std::int64_t{a} + b);
}

bool isItemRow(std::int32_t item) {
    return item >= 0 && item < rathskellerItemCount;
}

// Clamps a roll into a table's rows: -2 reads row 0, and a roll past the end reads the last row.
std::int32_t clampedIndex(std::int32_t roll, std::int32_t count) {
    return std::clamp(roll, 0, count - 1);
}

} // namespace

void resetRathskellerForTests() {
    rathskellerHostMood = 0;
}

void moveRathskellerHostMood(std::int32_t delta) {
    // Goes through saturatedSum however far the mood is pushed in one step.
    rathskellerHostMood = saturatedSum(rathskellerHostMood, delta);
}

std::string rathskellerGreetingFor(std::int32_t mood, const std::string& playerName) {
    // Every mood below -6 reads as -6, every one above 2 as 2.
    static const char* const sour[] = {
        "Slimy thing, must thee darken my door?", "Thou fewmet, why art thou here?",
        "What now, filthy Cheapskate?",           "What dost thou here, insolent one!",
        "Hast thou brought enough cash?",         "Thy welcome is wearing thin."};
    if (mood < 0) {
        // Mood -6 reads sour[0] and -1 reads sour[5]; -9 is raised to -6 first.
        return sour[std::max(mood, -6) + 6];
    }
    if (mood == 0) {
        return "Hello, Stranger!";
    }
    if (mood == 1) {
        return "Hello, " + playerName + "!";
    }
    // Any mood of 2 or more.
    return "Well met, " + playerName + " is welcome here!";
}

std::int32_t rathskellerCharge(std::int32_t item) {
    if (!isItemRow(item)) {
        return 0;
    }
    // Twice the list price: Roast Dragon at 30 is charged 60; a row outside the table costs 0.
    return saturatedSum(0, std::int64_t{2} * rathskellerMenuItems[item].price);
}

std::string rathskellerPriceText(std::int32_t charge) {
    std::string text = std::to_string(charge);
    if (text.size() < 3) {
        // Pads to three characters: 8 gives "8  silvers" and 60 gives "60 silvers"; a charge of
        // three or more digits is joined to the word unpadded.
        text.append(3 - text.size(), ' ');
    }
    return text + "silvers";
}

std::array<std::int32_t, rathskellerMenuSize> drawRathskellerMenuItems(RathskellerDraw draw) {
    bool taken[rathskellerItemCount] = {};
    std::array<std::int32_t, rathskellerMenuSize> rows{};
    for (std::int32_t& row : rows) {
        std::int32_t item = draw(0, rathskellerItemCount - 1);
        // Redraws rows that are out of range or already taken, so the menu's rows are distinct;
        // the loop needs rathskellerMenuSize no greater than rathskellerItemCount and a draw that
        // can reach every free row.
        while (!isItemRow(item) || taken[item]) {
            item = draw(0, rathskellerItemCount - 1);
        }
        taken[item] = true;
        row = item;
    }
    return rows;
}

RathskellerMeal consumeRathskellerItem(std::int32_t item) {
    if (!isItemRow(item)) {
        // An out-of-range item changes nothing.
        return {false, 0, ""};
    }
    const RathskellerItemRecord& it = rathskellerMenuItems[item];
    // Food and drink lower hunger and thirst, floored at 0, while the food tally gains twice the
    // food value: Roast Beef takes 24 off hunger and adds 48 to the tally.
    player.hunger = std::max(0, saturatedSum(player.hunger, -std::int64_t{it.food}));
    player.foodTally = saturatedSum(player.foodTally, std::int64_t{2} * it.food);
    player.thirst = std::max(0, saturatedSum(player.thirst, -std::int64_t{it.drink}));
    player.intoxication = saturatedSum(player.intoxication, it.alcohol);
    // Only items whose food exceeds rathskellerMealFoodAbove count as a meal for the caller; the
    // rest return false, 0 and an empty name.
    if (it.food > rathskellerMealFoodAbove) {
        return {true, it.food, it.name};
    }
    return {false, 0, ""};
}

bool strangerArrivesOn(std::int32_t roll) {
    return roll == 1;
}

StrangerVisit pickStranger(std::int32_t descriptionRoll, std::int32_t lineRoll,
                           std::int32_t rumourRoll, std::int32_t drinkPrice,
                           std::int32_t mealPrice) {
    // Each roll is clamped into its own table; the two prices pass through unchanged.
    return {strangerDescriptions[clampedIndex(descriptionRoll, strangerDescriptionCount)],
            strangerLines[clampedIndex(lineRoll, strangerLineCount)],
            rathskellerRumours[clampedIndex(rumourRoll, rathskellerRumourCount)], drinkPrice,
            mealPrice};
}

std::int32_t rathskellerTuneFor(std::int32_t roll) {
    // A roll of 1 picks the first rathskeller tune, and any other roll picks the second.
    return roll == 1 ? Song::rathskeller : Song::rathskeller2;
}
