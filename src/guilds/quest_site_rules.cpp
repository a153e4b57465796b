/*
 * Holds the fountain and floor-find rules over the player record, apart from their screens. A
 * caller rolls from 1 up to fountainMessageRollTop for the map, gets the line to show from
 * fountainDrinkMessage and applies the drink with applyFountainDrink; map 3 has a top of 0 and one
 * fixed line. Floor finds go from a square's location code to a FloorFind and from there to a row
 * of floorObjectTaken, which says whether the object is still there to be taken.
 */
#include "guilds/quest_site_rules.h"

#include <cstddef>

#include "world/game_types.h"

namespace {

// Five lines for map 1, matching its roll top of 5.
const char* const levelOneMessages[] = {"The water tastes delicious!",
                                        "Ahh! The water tastes@@absolutely marvelous!",
                                        "The water is cool, clear and@@really hits the spot!",
                                        "You feel rejuvenated!", "Ahh! Now you feel much better!"};
// Three lines for map 2, matching its roll top of 3.
const char* const levelTwoMessages[] = {"Your health improves rapidly!",
                                        "Every cell in your body seems purified!",
                                        "You feel a wave of relief@@sweep over you!"};

// The array size is deduced from the array. A roll of 0, or 6 on map 1, falls back to the first
// line.
template <std::size_t n> std::string pick(const char* const (&messages)[n], std::int32_t roll) {
    if (roll < 1 || roll > static_cast<std::int32_t>(n)) {
        roll = 1;
    }
    return messages[roll - 1];
}

// Subtracted from a find's location code to give its flag row: 174 gives 0, 175 gives 1, 182 gives
// 8 and 183 gives 9.
constexpr std::int32_t firstFindCode = 174;

} // namespace

// Map 3 gives 0, yet fountainDrinkMessage still gives it one fixed line.
std::int32_t fountainMessageRollTop(std::int32_t mapNumber) {
    switch (mapNumber) {
    case 1:
        return 5;
    case 2:
        return 3;
    default:
        return 0;
    }
}

std::string fountainDrinkMessage(std::int32_t mapNumber, std::int32_t roll) {
    switch (mapNumber) {
    case 1:
        return pick(levelOneMessages, roll);
    case 2:
        return pick(levelTwoMessages, roll);
    case 3:
        // Map 3 ignores the roll and always uses the first level-one line.
        return levelOneMessages[0];
    default:
        return "";
    }
}

// Any map other than 1, 2 or 3 leaves the record untouched.
void applyFountainDrink(PlayerRecord& p) {
    if (p.mapNumber == 1) {
        p.thirst = 0;
        p.hitPoints = p.maxHitPoints;
    } else if (p.mapNumber == 2 || p.mapNumber == 3) {
        p.thirst = 0;
    }
}

FloorFind floorFindAt(std::int32_t locationCode) {
    switch (locationCode) {
    case 174:
        return FloorFind::marbleSword;
    case 175:
        return FloorFind::katana;
    case 182:
        return FloorFind::quartzRod;
    case 183:
        return FloorFind::note;
    default:
        return FloorFind::none;
    }
}

std::int32_t floorFindFlag(FloorFind find) {
    switch (find) {
    case FloorFind::marbleSword:
        return 174 - firstFindCode;
    case FloorFind::katana:
        return 175 - firstFindCode;
    case FloorFind::quartzRod:
        return 182 - firstFindCode;
    case FloorFind::note:
        return 183 - firstFindCode;
    default:
        return -1;
    }
}

// none and unknown finds give -1, which reads as not waiting rather than indexing the flag array.
bool floorFindWaiting(const PlayerRecord& p, FloorFind find) {
    const std::int32_t flag = floorFindFlag(find);
    return flag >= 0 && !p.floorObjectTaken[flag];
}

// Every sex value other than female reads as "man".
std::string congratulationLine(std::int32_t sex) {
    return std::string("Congratulations my good ") + (sex == Sex::female ? "woman" : "man") + " on";
}
