// The amount dialogs of the guild locker and of the ring-charge sale, over
// the guild's song frame.
#include <string>

#include "items/guild_locker.h"
#include "items/item_screens.h"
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
    return runDigitPrompt(text, {beginSongFrame, 2, 10, 5, true, drawAmountHelp});
}

} // namespace

std::int32_t askWithdrawAmount(std::int32_t code) {
    return askLockerAmount(withdrawalPrompt(code), withdrawalLimit(code));
}

std::int32_t withdrawFromLocker(std::int32_t code) {
    return moveFromLocker(code, askWithdrawAmount(code));
}

std::int32_t askDepositAmount(std::int32_t code) {
    return askLockerAmount(depositPrompt(code), depositLimit(code));
}

std::int32_t depositToLocker(std::int32_t code) {
    return moveToLocker(code, askDepositAmount(code));
}
