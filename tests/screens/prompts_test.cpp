/*
 * Exercises the shell's prompts against a test window, capturing the lower text rows of each
 * presented frame: amount and number entry, a message that waits for SPACE, and the purse lines.
 * SetUp puts the player in location screen mode with 3 gold, 4 silver and 5 copper, which the
 * purse lines give as 345 copper and 34 silver. Each test scripts keys, calls one prompt and
 * checks its result and the frames, where rows count from 0 and from() counts columns from 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/prompts.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/player_record.h"

namespace {

// Tests call frames.clear() between prompts so indices start at 0 for each.
std::vector<CapturedFrame>& frames = capturedFrames();

// The text from a column (counted from 1) to the row's end, trimmed.
std::string from(const std::string& row, std::size_t column) {
    // A row shorter than the column gives "": with column 17 the first 16 characters are dropped.
    return row.size() < column ? "" : trimmed(row.substr(column - 1));
}

class Prompts : public testing::Test {
  protected:
    void SetUp() override {
        useTestWindow(0);
        player.screenMode = ScreenMode::location;
        player.goldCoins = 3;
        player.silverCoins = 4;
        player.copperCoins = 5;
        setFramePresentedHook(captureLowerRows);
    }
};

} // namespace

// Seven digits keep only six (123456), leading zeros vanish (0042 gives 42), ESC keeps what was
// typed like RETURN, BACKSPACE on an empty entry does nothing, and other keys are ignored, so "4
// QUIT A left SPACE 1" gives 41.
TEST_F(Prompts, AmountKeepsSixDigitsAndEndsOnReturnOrEsc) {
    const struct {
        std::vector<std::string> keys;
        std::int32_t result;
    } cases[] = {
        {{"1", "2", "3", "4", "5", "6", "7", "RETURN"}, 123456},
        {{"BACKSPACE", "RETURN"}, 0},
        {{"0", "0", "4", "2", "RETURN"}, 42},
        {{"RETURN"}, 0},
        {{"2", "5", "ESC"}, 25},
        {{"ESC"}, 0},
        {{"9", "BACKSPACE", "BACKSPACE", "3", "RETURN"}, 3},
        {{"4", "QUIT", "A", "left", "SPACE", "1", "RETURN"}, 41},
    };
    for (const auto& c : cases) {
        scriptKeys(c.keys);
        EXPECT_EQ(promptAmount("How many?", PromptKind::storeOffer), c.result);
        // Each case must use up exactly its keys, or the next case would start on leftovers.
        EXPECT_TRUE(scriptFinished()) << "the prompt ended before its last key";
    }
}

TEST_F(Prompts, AmountShowsItsEntryAndThePurseOnlyForBankAndHealer) {
    scriptKeys({"1", "2", "3", "4", "5", "6", "7", "RETURN"});
    promptAmount("Deposit@how much?", PromptKind::bank);
    // Frame n shows the entry after n keys: frame 0 before any digit, frame 7 after the seventh.
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(from(frames[0][5], 17), ">_");
    EXPECT_EQ(from(frames[2][5], 17), ">12_");
    EXPECT_EQ(from(frames[7][5], 17), ">123456_"); // the seventh digit never shows
    // "@" splits the text into two rows, each centred on its own.
    EXPECT_EQ(trimmed(frames[0][0]), "                Deposit");
    EXPECT_EQ(trimmed(frames[0][1]), "               how much?");
    EXPECT_EQ(trimmed(frames[0][9]), "        Your coins in copper 345");

    // Kind 0 stands for a kind that is neither bank nor healer.
    for (const std::int32_t kind : {std::int32_t{PromptKind::storeOffer},
                                    std::int32_t{PromptKind::smithOffer}, std::int32_t{0}}) {
        frames.clear();
        scriptKeys({"RETURN"});
        promptAmount("Offer", kind);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(trimmed(frames[0][9]), "") << kind;
    }
    frames.clear();
    scriptKeys({"RETURN"});
    promptAmount("Cure", PromptKind::healer);
    EXPECT_NE(frames[0][9].find("Your coins in copper 345"), std::string::npos);
}

TEST_F(Prompts, NumberIgnoresEscAndStandsLower) {
    // Five keys, five frames: ESC and QUIT leave the prompt open and only RETURN returns 7.
    scriptKeys({"7", "ESC", "QUIT", "ESC", "RETURN"});
    EXPECT_EQ(promptNumber("Tip?"), 7);
    ASSERT_EQ(frames.size(), 5u); // ESC left it open
    EXPECT_EQ(trimmed(frames[0][0]), "");
    EXPECT_EQ(trimmed(frames[0][1]), "                  Tip?");
    EXPECT_EQ(from(frames[1][7], 10), ">7_");
    EXPECT_EQ(trimmed(frames[1][9]), ""); // never a purse
    EXPECT_EQ(trimmed(frames[1][5]), "");
}

TEST_F(Prompts, MessageWaitsForSpaceOnly) {
    // RETURN, ESC, QUIT and a poll with no key each keep the message up, one frame apiece.
    scriptKeys({"RETURN", "ESC", "QUIT", "", "SPACE"});
    showMessageUntilSpace("The door@is locked.");
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(trimmed(frames[4][1]), "                The door");
    EXPECT_EQ(trimmed(frames[4][2]), "               is locked.");
    EXPECT_EQ(trimmed(frames[4][9]), "      ( Press SPACE to continue )");

    // SPACE at once still shows the message for one frame.
    frames.clear();
    scriptKeys({"SPACE"});
    showMessageUntilSpace("Hi");
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(Prompts, PurseLinesCountInCopperAndInWholeSilver) {
    const struct {
        std::int32_t gold, silver, copper;
        const char* inCopper;
        const char* inSilver;
    } cases[] = {
        {3, 4, 5, "345", "34"},
        {12, 0, 0, "1,200", "120"},
        {0, 0, 9, "9", "0"},
        {0, 0, 0, "0", "0"},
        {123, 45, 678, "13,428", "1,342"},
        // Counts a hand-edited save may hold: the sum does not wrap.
        {2147483647, 2147483647, 2147483647, "238370684,817", "23837068,481"},
    };
    // clearScreenRecord before each line so row 9 holds only that line; gold counts 100 copper,
    // silver 10, so 123, 45, 678 gives 12300 + 450 + 678 = 13428 copper and 1342 whole silver.
    for (const auto& c : cases) {
        player.goldCoins = c.gold;
        player.silverCoins = c.silver;
        player.copperCoins = c.copper;
        clearScreenRecord();
        showCoinsInCopper();
        const std::string copper = screenRowText(TextArea::lower, 9);
        clearScreenRecord();
        showCoinsInSilver();
        const std::string silver = screenRowText(TextArea::lower, 9);
        // trimmed keeps the leading blanks of the centring, so the text is compared from its first
        // non-blank.
        EXPECT_EQ(trimmed(copper).substr(trimmed(copper).find_first_not_of(' ')),
                  std::string("Your coins in copper ") + c.inCopper);
        EXPECT_EQ(trimmed(silver).substr(trimmed(silver).find_first_not_of(' ')),
                  std::string("Your coins in silver ") + c.inSilver);
    }
    // Centred on the 40 columns.
    player.goldCoins = 3;
    player.silverCoins = 4;
    player.copperCoins = 5;
    // "Your coins in silver 34" is 23 characters; (40 - 23) / 2 gives the 8 leading blanks.
    clearScreenRecord();
    showCoinsInSilver();
    EXPECT_EQ(trimmed(screenRowText(TextArea::lower, 9)), "        Your coins in silver 34");
}
