/*
 * Draws small number-entry screens and purse lines on the location screen. runDigitPrompt redraws
 * its frame after every key, feeds each key through applyPromptKey and, on an ending key, converts
 * the entry with promptEntryValue. promptAmount and promptNumber are two fixed layouts of that
 * loop. The purse lines sum the coins in 64 bits and draw them centred on row 9 inside a frame the
 * caller has begun.
 */
#include "shell/prompts.h"

#include <cstdint>

#include "shell/game_frames.h"
#include "shell/input.h"
#include "shell/number_format.h"
#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/player_record.h"

namespace {

void drawPurseInCopper() {
    showCoinsInCopper();
}

} // namespace

std::int32_t runDigitPrompt(const std::string& prompt, const DigitPromptLayout& layout) {
    std::string entry;
    for (;;) {
        // The whole screen is redrawn for each key, so the entry line always shows the digits
        // typed so far.
        layout.beginFrame();
        drawCentredLinesFrom(layout.promptRow, prompt);
        if (layout.drawMore != nullptr) {
            layout.drawMore();
        }
        drawText(layout.entryColumn, layout.entryRow, ">" + entry + "_");
        presentFrame();
        const std::string key = readKeyName();
        applyPromptKey(entry, key);
        // The key is applied before this test, so an ending key never changes the entry, since
        // only digits and BACKSPACE do.
        if (key == "RETURN" || (layout.escEnds && key == "ESC")) {
            return promptEntryValue(entry);
        }
    }
}

namespace {

void drawPurseLine(const std::string& words, std::int64_t value) {
    drawCentredLinesFrom(9, words + insertThousandsComma(std::to_string(value)));
}

} // namespace

void applyPromptKey(std::string& entry, const std::string& key) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        // Six digits at most keep the value at or below 999999, well inside 32 bits.
        if (entry.size() < promptDigitLimit) {
            entry += key;
        }
    } else if (key == "BACKSPACE" && !entry.empty()) {
        entry.pop_back();
    }
}

std::int32_t promptEntryValue(const std::string& entry) {
    std::int32_t value = 0;
    for (const char digit : entry) {
        // For example, "042" gives 0, then 4, then 42; leading zeros drop out.
        value = value * 10 + (digit - '0');
    }
    return value;
}

void showMessageUntilSpace(const std::string& text) {
    showUntilSpace(beginLocationFrame, 1, text, pressSpaceFooter);
}

std::int32_t promptAmount(const std::string& prompt, std::int32_t kind) {
    // Only the bank and healer kinds show the copper purse under the prompt; storeOffer and
    // smithOffer get no extra line.
    const bool purse = kind == PromptKind::bank || kind == PromptKind::healer;
    return runDigitPrompt(prompt, {.beginFrame = beginLocationFrame,
                                   .promptRow = 0,
                                   .entryColumn = 17,
                                   .entryRow = 5,
                                   .escEnds = true,
                                   .drawMore = purse ? drawPurseInCopper : nullptr});
}

std::int32_t promptNumber(const std::string& prompt) {
    return runDigitPrompt(prompt, {.beginFrame = beginLocationFrame,
                                   .promptRow = 1,
                                   .entryColumn = 10,
                                   .entryRow = 7,
                                   .escEnds = false,
                                   .drawMore = nullptr});
}

// Totals are summed in 64 bits: a purse of huge counts must not overflow.
void showCoinsInCopper() {
    // For example, 1 gold, 2 silver and 3 copper show as 123.
    const std::int64_t value = std::int64_t{player.goldCoins} * 100 +
                               std::int64_t{player.silverCoins} * 10 + player.copperCoins;
    drawPurseLine("Your coins in copper ", value);
}

void showCoinsInSilver() {
    // Copper counts only in whole tens: 3 gold, 2 silver and 15 copper show as 33.
    const std::int64_t value = std::int64_t{player.silverCoins} +
                               std::int64_t{player.goldCoins} * 10 + player.copperCoins / 10;
    drawPurseLine("Your coins in silver ", value);
}
