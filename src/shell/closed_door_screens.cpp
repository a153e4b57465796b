/*
 * Builds the closed-door text from the opening and closing hours and shows it until a key; opening
 * 9 and closing 17 read as "9:00 in the morning" and "17:00 in the afternoon".
 */
#include "shell/closed_door_screens.h"

#include "shell/number_format.h"
#include "shell/question_screens.h"

const char* hourWord(std::int32_t hour) {
    if (hour < 12) {
        return "morning";
    }
    // Hours 12 to 17 are afternoon, 18 and above evening; any hour below 12, negative included, is
    // morning.
    return hour < 18 ? "afternoon" : "evening";
}

void showClosedDoor(FrameStarter beginFrame, std::int32_t openingHour, std::int32_t closingHour,
                    const std::vector<std::string>& ignoredKeys) {
    const std::string text = "Sorry, we are closed. Come back@during our working hours.@@"
                             "We are open from " +
                             formatInt(openingHour) + ":00 in the " + hourWord(openingHour) +
                             "@to " + formatInt(closingHour) + ":00 in the " +
                             hourWord(closingHour) + ".";
    showUntilAnyKey(beginFrame, 1, text, pressAKeyFooter, ignoredKeys);
}
