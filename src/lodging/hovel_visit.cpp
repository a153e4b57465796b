// The hovel: a donation buys a spot on the floor, the player sleeps up to
// eight hours, healing a little each hour, and wakes to a dream and the date.
#include "lodging/hovel_visit.h"

#include <cstdint>
#include <string>

#include "lodging/hovel_rules.h"
#include "lodging/month_names.h"
#include "shell/coins.h"
#include "shell/game_frames.h"
#include "shell/input.h"
#include "shell/location_pictures.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/random.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/building_cells.h"
#include "world/clock.h"
#include "world/movement.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t realMillisecondsPerHour = 1000;

// One visit's values; runHovel sets them afresh on every entry.
HovelSpot spot = HovelSpot::door;
std::int32_t hoursSlept = 0;

void drawGreeting() {
    drawCentredLinesFrom(1, hovelGreeting(player.hovelStanding));
}

std::int32_t askHovelDonation() {
    return runDigitPrompt("Thou mayest have a spot on@the floor for a small donation.@@"
                          "How many coppers woulds't thou give?",
                          {.beginFrame = beginLocationFrame,
                           .promptRow = 0,
                           .entryColumn = 17,
                           .entryRow = 5,
                           .escEnds = true,
                           .drawMore = nullptr});
}

void showUntilKey(std::int32_t firstRow, const std::string& text) {
    showUntilAnyKey(beginLocationFrame, firstRow, text, "");
}

// True when the player paid and lies down; false back to the greeting.
bool takeDonation() {
    const std::int32_t donation = askHovelDonation();
    if (donation <= 0) {
        return false;
    }
    if (!payIfAffordable(0, 0, donation)) {
        showUntilKey(2, "Thou has offered more@@than thou hast!");
        return false;
    }
    spot = hovelSpotFor(donation);
    player.hovelStanding = hovelStandingAfterDonation(player.hovelStanding, donation);
    showUntilKey(2, hovelSpotText(spot));
    return true;
}

// One frame and one key read per hour; any key wakes the player after the
// hour it was read in.
void sleepTheNight() {
    while (hoursSlept < hovelMostHours) {
        beginLocationFrame();
        drawCentredLinesFrom(3, "Thou sleepest.");
        drawCentredLinesFrom(6, "(Press SPACE when ready to awaken.)");
        presentFrame();
        const std::string key = readKeyName();
        // The hit points are rolled only when the chance comes up.
        const std::int32_t chanceRoll = randomBetween(0, 100);
        if (chanceRoll <= hovelHealChance(spot)) {
            player.hitPoints = hovelHitPointsAfterHour(player.hitPoints, player.maxHitPoints, spot,
                                                       chanceRoll, randomBetween(1, 5));
        }
        advanceHour();
        ++hoursSlept;
        pauseGame(realMillisecondsPerHour);
        if (!key.empty()) {
            return;
        }
    }
}

void wake() {
    showUntilKey(2, hovelDream(player.alignment));
    showUntilKey(1, "Thou hast slept for " + formatInt(hoursSlept) + " hours.@@It is day " +
                        formatInt(player.day) + "@in the month of " + monthName(player.month) +
                        "@year " + formatInt(player.year) + " since abduction.");
}

// Back to the greeting unless the player paid and slept.
bool lieDown() {
    if (!takeDonation()) {
        return true;
    }
    sleepTheNight();
    wake();
    return false;
}

const PlaceMenu greetingMenu = {
    beginLocationFrame,
    TextArea::lower,
    {{.column = centredColumn, .row = 3, .text = "Woulds't thou like to"},
     {.key = "1", .column = 15, .row = 5, .text = "(1) Sleep", .action = lieDown},
     {.key = "0", .column = 15, .row = 6, .text = "(0) Leave"}},
    drawGreeting};

} // namespace

void runHovel() {
    const PlaceVisit visit = enterPlace(LocationPicture::hovel, hovelCells);
    spot = HovelSpot::door;
    hoursSlept = 0;
    runMenu(greetingMenu);
    player.hovelStanding = hovelStandingOnLeaving(player.hovelStanding);
    leavePlace(visit);
}
