#include "lodging/rathskeller_rules.h"

#include <algorithm>

#include "lodging/rathskeller_texts.h"
#include "shell/counts.h"
#include "shell/song_files.h"
#include "world/player_record.h"

std::int32_t rathskellerHostMood = 0;

// clang-format off
const RathskellerItemRecord rathskellerMenuItems[rathskellerItemCount] = {
    {5, 18, 2, 0, "Rack of Lamb"},
    {6, 24, 4, 0, "Roast Beef"},
    {4, 17, 2, 0, "Roast Fowl"},
    {30, 32, 4, 0, "Roast Dragon"},
    {4, 13, 1, 0, "Spare Ribs"},
    {7, 20, 2, 0, "Roast Mutton"},
    {10, 22, 3, 0, "Leg of Dragon"},
    {40, 20, 4, 0, "a Burger"},
    {6, 14, 2, 0, "Roast Pig"},
    {6, 16, 2, 0, "Sausages"},
    {10, 20, 2, 0, "Fillet of Beef"},
    {7, 16, 4, 0, "Ragout of Beef"},
    {10, 24, 4, 0, "Ragout of Dragon"},
    {7, 16, 2, 0, "Smoked Fish"},
    {7, 14, 2, 0, "Crayfish"},
    {9, 18, 2, 0, "Lobster"},
    {3, 8, 4, 0, "a Bowl of Fruit"},
    {3, 5, 3, 0, "a Plate of Greens"},
    {2, 4, 0, 0, "a Loaf of Bread"},
    {3, 8, 0, 0, "a Block of Cheese"},
    {4, 10, 4, 0, "a Bowl of Chili"},
    {3, 7, 4, 0, "Pasta"},
    {4, 9, 4, 0, "Lasagna"},
    {3, 8, 0, 0, "a Sandwich"},
    {3, 7, 10, 0, "Lentil Soup"},
    {4, 12, 0, 0, "Pemmican"},
    {3, 10, 8, 0, "Gruel"},
    {2, 6, 0, 0, "Sweet Meats"},
    {2, 6, 2, 0, "Blood Pudding"},
    {2, 8, 0, 0, "Haggis"},
    {2, 2, 10, 5, "Spirits"},
    {3, 3, 12, 4, "Mead"},
    {2, 2, 10, 3, "Beer"},
    {2, 3, 10, 4, "Ale"},
    {3, 3, 10, 3, "Wine"},
    {2, 2, 10, 4, "Grog"},
    {2, 4, 16, 0, "Sarsaparilla"},
    {2, 4, 16, 0, "Milk"},
    {2, 6, 12, 0, "Grape Juice"},
    {1, 2, 16, 0, "Mineral Water"},
    {2, 6, 12, 0, "Orange Juice"},
};
// clang-format on

namespace {

std::int32_t saturatedSum(std::int32_t a, std::int64_t b) {
    return clampedCount(std::int64_t{a} + b);
}

bool isItemRow(std::int32_t item) {
    return item >= 0 && item < rathskellerItemCount;
}

std::int32_t clampedIndex(std::int32_t roll, std::int32_t count) {
    return std::clamp(roll, 0, count - 1);
}

} // namespace

void resetRathskellerForTests() {
    rathskellerHostMood = 0;
}

void moveRathskellerHostMood(std::int32_t delta) {
    rathskellerHostMood = saturatedSum(rathskellerHostMood, delta);
}

std::string rathskellerGreetingFor(std::int32_t mood, const std::string& playerName) {
    // Every mood below -6 reads as -6, every one above 2 as 2.
    static const char* const sour[] = {
        "Slimy thing, must thee darken my door?", "Thou fewmet, why art thou here?",
        "What now, filthy Cheapskate?",           "What dost thou here, insolent one!",
        "Hast thou brought enough cash?",         "Thy welcome is wearing thin."};
    if (mood < 0) {
        return sour[std::max(mood, -6) + 6];
    }
    if (mood == 0) {
        return "Hello, Stranger!";
    }
    if (mood == 1) {
        return "Hello, " + playerName + "!";
    }
    return "Well met, " + playerName + " is welcome here!";
}

std::int32_t rathskellerCharge(std::int32_t item) {
    if (!isItemRow(item)) {
        return 0;
    }
    return saturatedSum(0, std::int64_t{2} * rathskellerMenuItems[item].price);
}

std::string rathskellerPriceText(std::int32_t charge) {
    std::string text = std::to_string(charge);
    if (text.size() < 3) {
        text.append(3 - text.size(), ' ');
    }
    return text + "silvers";
}

std::array<std::int32_t, rathskellerMenuSize> drawRathskellerMenuItems(RathskellerDraw draw) {
    bool taken[rathskellerItemCount] = {};
    std::array<std::int32_t, rathskellerMenuSize> rows{};
    for (std::int32_t& row : rows) {
        std::int32_t item = draw(0, rathskellerItemCount - 1);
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
        return {false, 0, ""};
    }
    const RathskellerItemRecord& it = rathskellerMenuItems[item];
    player.hunger = std::max(0, saturatedSum(player.hunger, -std::int64_t{it.food}));
    player.foodTally = saturatedSum(player.foodTally, std::int64_t{2} * it.food);
    player.thirst = std::max(0, saturatedSum(player.thirst, -std::int64_t{it.drink}));
    player.intoxication = saturatedSum(player.intoxication, it.alcohol);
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
    return {strangerDescriptions[clampedIndex(descriptionRoll, strangerDescriptionCount)],
            strangerLines[clampedIndex(lineRoll, strangerLineCount)],
            rathskellerRumours[clampedIndex(rumourRoll, rathskellerRumourCount)], drinkPrice,
            mealPrice};
}

std::int32_t rathskellerTuneFor(std::int32_t roll) {
    return roll == 1 ? Song::rathskeller : Song::rathskeller2;
}
