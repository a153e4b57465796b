/*
 * Applies what a tavern visit does to the player, with no drawing. Orders lower thirst or hunger
 * and raise counts through 64-bit sums passed to clampedCount. The free drink and meal go only to
 * a regular with an empty purse. Names on the table rotate through four slots, and the round
 * reaction and the song are picked by number. The visit calls canTakeOrder before serveDrink or
 * serveDish, and it lays out each price with tavernPriceColumn.
 */
#include "lodging/tavern_visit_rules.h"

#include "shell/counts.h"
#include "shell/number_format.h"
#include "shell/song_files.h"
#include "world/player_record.h"

namespace {

// A need lowered by what an order satisfies, not below 0.
std::int32_t lowered(std::int32_t need, std::int32_t by) {
    // The subtraction is done in 64 bits, so no 32-bit overflow. For example, need 30 lowered by
    // 50 gives 0, and need 80 lowered by 50 gives 30.
    const std::int64_t left = std::int64_t{need} - by;
    return left < 0 ? 0 : clampedCount(left);
}

std::int32_t raised(std::int32_t value, std::int64_t by) {
    return clampedCount(value + by);
}

constexpr std::size_t rowColumns = 40;

constexpr std::int32_t regularStanding = 3;
constexpr std::int32_t thirstForFreeDrink = 56;
constexpr std::int32_t hungerForFreeMeal = 96;

bool isPennilessRegular(const PlayerRecord& who, std::int32_t standing) {
    return standing > regularStanding && purseInCopper(who) == 0;
}

} // namespace

std::int64_t purseInCopper(const PlayerRecord& who) {
    return std::int64_t{who.goldCoins} * 100 + std::int64_t{who.silverCoins} * 10 + who.copperCoins;
}

void serveDrink(PlayerRecord& who, const DrinkRecord& drink) {
    who.thirst = lowered(who.thirst, drink.thirstQuenched);
    who.intoxication = raised(who.intoxication, drink.alcohol);
    who.waterFlasks = raised(who.waterFlasks, drink.waterFlasks);
}

void serveDish(PlayerRecord& who, const DishRecord& dish) {
    who.hunger = lowered(who.hunger, dish.hungerSatisfied);
    who.foodTally = raised(who.foodTally, std::int64_t{dish.hungerSatisfied} * 2);
    who.foodPackets = raised(who.foodPackets, dish.foodPackets);
}

bool canTakeOrder(const PlayerRecord& who, const DrinkRecord& drink) {
    return fitsInto(who.waterFlasks, drink.waterFlasks);
}

bool canTakeOrder(const PlayerRecord& who, const DishRecord& dish) {
    return fitsInto(who.foodPackets, dish.foodPackets);
}

void putOnTable(TavernOnTable& table, const std::string& name) {
    // A slot from anywhere but this file is brought back inside the four.
    if (table.nextSlot < 0 || table.nextSlot > 3) {
        table.nextSlot = 0;
    }
    table.names[table.nextSlot] = name;
    // After slot 3 the next name goes to slot 0, replacing the oldest.
    table.nextSlot = (table.nextSlot + 1) % 4;
}

std::string roundReaction(std::int32_t standing, const std::string& playerName) {
    // The tests run in this order, so a negative standing reaches the second test and gets the bar
    // answer, as 3 does. Standings 4 and 5 win friends, 6 applauds, and 7 and above get the toast.
    if (standing >= 0 && standing <= 2) {
        return "A few people take up your offer.";
    }
    if (standing == 3 || standing < 0) {
        return "The patrons go up to the bar.";
    }
    if (standing <= 5) {
        // Broken in two: a row holds rowColumns characters.
        return "You have won yourself some@friends, Adventurer.";
    }
    if (standing == 6) {
        return "All the patrons applaud your generosity!";
    }
    // One row when the name leaves it room, else the name on a row of its own.
    const std::string toast = "A toast to our friend, " + playerName + ".";
    // The toast is 24 characters plus the name, so a name of up to 16 characters keeps it on one
    // 40-column row.
    if (toast.size() <= rowColumns) {
        return toast;
    }
    return "A toast to our friend,@" + playerName + ".";
}

bool giveFreeDrink(PlayerRecord& who, std::int32_t standing) {
    if (!isPennilessRegular(who, standing) || who.waterFlasks != 0 ||
        who.thirst <= thirstForFreeDrink) {
        return false;
    }
    who.thirst = 0;
    who.waterFlasks = 1;
    return true;
}

bool giveFreeMeal(PlayerRecord& who, std::int32_t standing) {
    if (!isPennilessRegular(who, standing) || who.foodPackets != 0 ||
        who.hunger <= hungerForFreeMeal) {
        return false;
    }
    who.hunger = 0;
    who.foodPackets = 1;
    return true;
}

std::int32_t tavernSong(std::int32_t r, bool musicSetB) {
    static const std::int32_t songs[5] = {Song::dwarfdance, Song::harrowgale, Song::waves,
                                          Song::moments, Song::theNightstalker};
    // For example, r 4 picks row 3, which set B swaps for another song, while r 0 or r 6 plays row
    // 0.
    const std::int32_t row = (r >= 1 && r <= 5) ? r - 1 : 0;
    if (musicSetB && row == 3) {
        return Song::letInTheLight;
    }
    return songs[row];
}

std::int32_t tavernPriceColumn(std::int32_t price) {
    constexpr std::int32_t column = 30;
    constexpr std::int32_t lastColumn = 32; // "coppers" starts at 34
    const std::int32_t width = static_cast<std::int32_t>(formatWithComma(price).size());
    // The width counts the comma. So 999 is 3 wide and stays at 30, while 1,000 is 5 wide and
    // starts at 32 + 1 - 5 = 28.
    return width <= 3 ? column : lastColumn + 1 - width;
}
