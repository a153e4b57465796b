// The amount dialogs of the guild locker and of the ring-charge sale, over
// the guild's song frame.
#include "items/guild_locker_screens.h"

#include <algorithm>
#include <string>

#include "items/get_and_drop.h"
#include "items/guild_locker.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/song_frame.h"
#include "shell/text_console.h"

namespace {

void drawAmountHelp() {
    drawText(10, 9, "Enter amount or press ESC.");
}

// The prompt on row 2 and its limit on row 3; a code the dialog does not
// know shows neither but still takes the entry.
std::int32_t askLockerAmount(const std::string& prompt, std::int32_t limit) {
    const std::string text =
        prompt.empty() ? std::string() : prompt + "@(up to " + std::to_string(limit) + ")";
    return runDigitPrompt(text, {.beginFrame = beginSongFrame,
                                 .promptRow = 2,
                                 .entryColumn = 10,
                                 .entryRow = 5,
                                 .escEnds = true,
                                 .drawMore = drawAmountHelp});
}

// A move that stopped at the destination's int limit says so, as the item
// dialogs' other messages do (any key, the SPACE footer); the rest stays
// where it was.
std::int32_t moveAndTell(std::int32_t (*move)(std::int32_t, std::int32_t), std::int32_t code,
                         std::int32_t amount, std::int32_t sourceBefore, const char* fullText) {
    const std::int32_t moved = move(code, amount);
    const bool lockerGood = code >= firstCommodityCode && code <= lastCommodityCode;
    if (lockerGood && moved < std::min(amount, sourceBefore)) {
        showUntilAnyKey(beginSongFrame, 2, fullText, pressSpaceFooter);
    }
    return moved;
}

} // namespace

std::int32_t askWithdrawAmount(std::int32_t code) {
    return askLockerAmount(withdrawalPrompt(code), withdrawalLimit(code));
}

std::int32_t withdrawFromLocker(std::int32_t code) {
    const std::int32_t amount = askWithdrawAmount(code);
    return moveAndTell(moveFromLocker, code, amount, withdrawalLimit(code),
                       "You can carry no more of that.");
}

std::int32_t askDepositAmount(std::int32_t code) {
    return askLockerAmount(depositPrompt(code), depositLimit(code));
}

std::int32_t depositToLocker(std::int32_t code) {
    const std::int32_t amount = askDepositAmount(code);
    return moveAndTell(moveToLocker, code, amount, depositLimit(code),
                       "The locker can hold no more of that.");
}
