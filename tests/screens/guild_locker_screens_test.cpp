/*
 * Tests for the guild locker dialogs, which move counts between the player and player.guildLocker.
 * A code of 1000 plus n addresses locker slot n (1000 is food, 1002 torches, 1007 gems, 1011
 * copper). Each frame stores its trimmed lower rows along with songFrameCount, which shows how
 * many song frames the dialog presented. Setup zeroes every slot and installs captureFrame, and
 * the tests check the amount returned, both counts and the prompt rows.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "items/guild_locker_screens.h"
#include "shell/song_lyrics.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/screen_text.h"

namespace {

// The lower rows of each frame and the song frames counted by then.
struct Shown {
    std::vector<std::string> lower;
    std::int32_t songFrames;
};

std::vector<Shown>& shown() {
    static std::vector<Shown> frames;
    return frames;
}

void captureFrame() {
    Shown frame{{}, songFrameCount};
    for (std::int32_t row = 0; row < 10; ++row) {
        frame.lower.push_back(trimmed(screenRowText(TextArea::lower, row)));
    }
    shown().push_back(frame);
}

// The entry as typed so far, from its column 10.
std::string entryOf(const Shown& frame) {
    // substr would throw on a row shorter than its start, so a row of nine characters or fewer
    // reads as empty.
    return frame.lower[5].size() > 9 ? frame.lower[5].substr(9) : "";
}

class GuildLockerScreens : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        player.screenMode = ScreenMode::location;
        for (std::int32_t& count : player.guildLocker) {
            count = 0;
        }
        shown().clear();
        setFramePresentedHook(captureFrame);
    }
};

TEST_F(GuildLockerScreens, WithdrawingMovesNoMoreThanTheLockerHolds) {
    player.guildLocker[0] = 12;
    player.foodPackets = 2;
    const std::int32_t before = songFrameCount;
    scriptKeys({"5", "0", "RETURN"});
    // 50 typed against 12 in the slot moves 12, so the food count goes from 2 to 14. The initial
    // frame and one per digit make three frames, and each of them counts as a song frame.
    EXPECT_EQ(withdrawFromLocker(1000), 12);
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(player.guildLocker[0], 0);
    EXPECT_EQ(player.foodPackets, 14);

    ASSERT_EQ(shown().size(), 3u);
    const Shown& first = shown()[0];
    EXPECT_EQ(fromFirstWord(first.lower[2]), "Withdraw how many Food Packets?");
    EXPECT_EQ(fromFirstWord(first.lower[3]), "(up to 12)");
    EXPECT_EQ(entryOf(first), ">_");
    EXPECT_EQ(first.lower[9].substr(9), "Enter amount or press ESC.");
    EXPECT_EQ(entryOf(shown()[2]), ">50_");
    EXPECT_EQ(shown()[2].songFrames, before + 3);
}

TEST_F(GuildLockerScreens, DepositingMovesNoMoreThanThePlayerCarries) {
    player.copperCoins = 3;
    player.guildLocker[11] = 1;
    scriptKeys({"5", "RETURN"});
    // 5 typed with only 3 carried moves 3, so the slot grows from 1 to 4.
    EXPECT_EQ(depositToLocker(1011), 3);
    EXPECT_EQ(player.copperCoins, 0);
    EXPECT_EQ(player.guildLocker[11], 4);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[2]), "Deposit how much Copper?");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[3]), "(up to 3)");
}

TEST_F(GuildLockerScreens, AnEmptySlotShowsLimitZeroAndMovesNothing) {
    player.torches = 6;
    // Even on the maze the dialog is a song frame.
    player.screenMode = ScreenMode::maze;
    const std::int32_t before = songFrameCount;
    // The limit is 0 for an empty slot, so the typed 4 moves nothing and ESC returns 0.
    scriptKeys({"4", "ESC"});
    EXPECT_EQ(withdrawFromLocker(1002), 0);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[3]), "(up to 0)");
    EXPECT_EQ(shown()[0].songFrames, before + 1);
    EXPECT_EQ(player.torches, 6);
    EXPECT_EQ(player.guildLocker[2], 0);
}

// The message ends on any key under the SPACE footer, as the item dialogs'
// other messages do.
TEST_F(GuildLockerScreens, ACountAtItsLimitTakesWhatFitsAndSaysSo) {
    const struct {
        bool withdrawal;
        std::int32_t code, held, locker;
        std::int32_t moved, heldAfter, lockerAfter;
        const char* message;
    } cases[] = {
        {true, 1002, INT32_MAX, 40, 0, INT32_MAX, 40, "You can carry no more of that."},
        {false, 1011, 50, INT32_MAX - 20, 20, 30, INT32_MAX,
         "The locker can hold no more of that."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::int32_t& held = c.code == 1002 ? player.torches : player.copperCoins;
        std::int32_t& slot = player.guildLocker[c.code - 1000];
        held = c.held;
        slot = c.locker;
        shown().clear();
        scriptKeys({"5", "0", "RETURN", "A"});
        EXPECT_EQ(c.withdrawal ? withdrawFromLocker(c.code) : depositToLocker(c.code), c.moved);
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(held, c.heldAfter);
        EXPECT_EQ(slot, c.lockerAfter);
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(fromFirstWord(shown().back().lower[2]), c.message);
        EXPECT_EQ(words(shown().back().lower[9]), "( Press SPACE to continue )");
    }
}

TEST_F(GuildLockerScreens, TheEntryTakesSixDigitsAndBackspace) {
    // Frames: 0 is the start, 1 is after the ignored backspace, 7 holds six digits, 8 and 9 show
    // the seventh digit and X ignored, and 10 is after the erase, so 9 makes 123459.
    scriptKeys({"BACKSPACE", "1", "2", "3", "4", "5", "6", "7", "X", "BACKSPACE", "9", "RETURN"});
    EXPECT_EQ(askWithdrawAmount(1009), 123459);
    EXPECT_EQ(entryOf(shown()[1]), ">_");
    EXPECT_EQ(entryOf(shown()[8]), ">123456_");
    EXPECT_EQ(entryOf(shown()[9]), ">123456_");
    EXPECT_EQ(entryOf(shown()[10]), ">12345_");
}

TEST_F(GuildLockerScreens, EscEndsLikeReturn) {
    player.gems = 10;
    // ESC commits the typed 7, just as RETURN would; ESC with nothing typed moves 0.
    scriptKeys({"7", "ESC"});
    EXPECT_EQ(depositToLocker(1007), 7);
    EXPECT_EQ(player.gems, 3);
    EXPECT_EQ(player.guildLocker[7], 7);

    scriptKeys({"ESC"});
    EXPECT_EQ(depositToLocker(1007), 0);
    EXPECT_EQ(player.gems, 3);
    EXPECT_EQ(player.guildLocker[7], 7);
}

TEST_F(GuildLockerScreens, TheRingChargeDialogShowsItsLimitButReturnsWhatWasTyped) {
    player.guildRingCharges = 90;
    player.silverCoins = 50;
    scriptKeys({"2", "0", "RETURN"});
    // The limit shown is 99 - 90 = 9, yet the typed 20 comes back uncapped, and neither the
    // charges nor the silver change.
    EXPECT_EQ(askDepositAmount(1012), 20);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[2]), "It costs a silver per unit. How many?");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[3]), "(up to 9)");
    EXPECT_EQ(player.guildRingCharges, 90);
    EXPECT_EQ(player.silverCoins, 50);

    // Through the locker's own mover a ring charge moves nothing.
    scriptKeys({"5", "RETURN"});
    EXPECT_EQ(depositToLocker(1012), 0);
    EXPECT_EQ(player.silverCoins, 50);
}

TEST_F(GuildLockerScreens, ACodeTheDialogDoesNotKnowShowsNoPromptAndMovesNothing) {
    player.foodPackets = 5;
    scriptKeys({"3", "RETURN"});
    // An unknown code writes no prompt or limit, yet the entry still takes digits and nothing
    // moves.
    EXPECT_EQ(depositToLocker(42), 0);
    EXPECT_EQ(fromFirstWord(shown()[0].lower[2]), "");
    EXPECT_EQ(fromFirstWord(shown()[0].lower[3]), "");
    EXPECT_EQ(entryOf(shown()[1]), ">3_");
    EXPECT_EQ(player.foodPackets, 5);
}

} // namespace
