/*
 * Judges the ferry's offerings: a good's code to the boatman's name for it, a copper offer to its
 * fare, and an offering's name to the message of the trip down the river.
 */
#include "guilds/ferry_rules.h"

#include "shell/line_breaking.h"

namespace {

constexpr std::int32_t firstCode = 1000;

const char* const goodNames[] = {
    "Food Packet(s)", "Water Flask(s)", "Torch(es)", "Timepiece(s)", "Compass(es)", "Key(s)",
    "Crystal(s)",     "Gem(s)",         "Jewel(s)",  "Gold",         "Silver",      "Copper",
};
constexpr std::int32_t goodCount = sizeof goodNames / sizeof goodNames[0];

} // namespace

std::string ferryGoodName(std::int32_t code) {
    // Codes count from 1000: 1011 gives index 11, "Copper"; 999 or 1012 give "".
    const std::int32_t index = code - firstCode;
    return index >= 0 && index < goodCount ? goodNames[index] : "";
}

FerryFare ferryCopperOffer(std::int32_t amount, std::int32_t carried, std::int32_t hour,
                           std::int32_t minute) {
    // An offer above the purse is refused before the fare is judged.
    if (amount > carried) {
        return FerryFare::notEnough;
    }
    // Only exactly the fare at 0:00 crosses: 3 coppers at midnight, or 2 at 0:01, go down the
    // river.
    if (amount == ferryFareCoppers && carried >= ferryFareCoppers && hour == 0 && minute == 0) {
        return FerryFare::crossing;
    }
    return FerryFare::downRiver;
}

std::string downTheRiverText(const std::string& name) {
    // A long good's name would carry its row past the console's edge.
    return breakLongRows("The mysterious boatman takes@@your " + name +
                         " and proceeds to@@take you down the river in his boat.");
}
