// The small modal screens that talk numbers with the player on the location
// screen, and the purse lines drawn inside a caller's frame.
#pragma once

#include <cstdint>
#include <string>

// The prompt kinds that show the purse in copper under the prompt: the bank's
// deposit and withdrawal, and the healer's hit points to cure.
namespace PromptKind {
enum : std::int32_t { storeOffer = 3, smithOffer = 9, bank = 13, healer = 14 };
}

// The most digits a prompt takes; its result is 0 to 999999.
constexpr std::size_t promptDigitLimit = 6;

// The text ("@" breaks rows) centred from row 1 until "SPACE".
void showMessageUntilSpace(const std::string& text);
// Reads up to six digits under the prompt; "RETURN" and "ESC" both end it and
// return what was typed (0 when nothing was).
std::int32_t promptAmount(const std::string& prompt, std::int32_t kind);
// As promptAmount without the purse, placed lower; only "RETURN" ends it.
std::int32_t promptNumber(const std::string& prompt);

// "Your coins in copper ..." / "... in silver ..." centred on row 9.
void showCoinsInCopper();
void showCoinsInSilver();

// Where a digit prompt draws and which keys end it; both prompts above and
// the item amount dialog are this one loop.
struct DigitPromptLayout {
    void (*beginFrame)();
    std::int32_t promptRow; // the prompt centred from here
    std::int32_t entryColumn;
    std::int32_t entryRow;
    bool escEnds;       // "RETURN" always ends it
    void (*drawMore)(); // a purse or help line; may be null
};
std::int32_t runDigitPrompt(const std::string& prompt, const DigitPromptLayout& layout);

// One key of a prompt applied to its entry: a digit is appended below the
// limit, "BACKSPACE" removes the last one; other keys leave it.
void applyPromptKey(std::string& entry, const std::string& key);
// The entry's digits as a number, 0 for none.
std::int32_t promptEntryValue(const std::string& entry);
