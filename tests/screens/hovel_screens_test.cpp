// The hovel driven by scripted keys: the greeting by standing, the donation
// and its spot, a refused or empty donation, the sleep hour by hour with the
// clock and the healing, the dream and the date.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lodging/lodging.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/game_types.h"
#include "world/movement.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Shared with the frame capture support; every frame presented during a visit is read back from
// here.
std::vector<CapturedFrame>& frames = capturedFrames();
// Lengths of the pauses the hovel asked for, in order; SetUp clears them.
std::vector<std::int32_t> pauses;

// Installed as the pause hook, so sleep does not wait in real time and each hour shows up here as
// one pause of 1000 ms.
void recordPause(std::int32_t milliseconds) {
    pauses.push_back(milliseconds);
}

// "1" for sleep, the digits, then the key that ends the entry.
std::vector<std::string> donate(const std::string& digits, const std::string& end = "RETURN") {
    // "1" chooses Sleep on the greeting, then one key per digit; donate("") gives {"1", "RETURN"},
    // an empty entry.
    std::vector<std::string> keys = {"1"};
    for (const char digit : digits) {
        keys.emplace_back(1, digit);
    }
    keys.push_back(end);
    return keys;
}

// The greeting follows the standing: 5 gives the stranger's line, 2 the explorer's and 1 the "back
// again" line, as the last test shows.
const std::string stranger = "Welcome, Stranger, to our meager hovel.";
const std::string explorer = "Greetings, Explorer. Welcome back!";
const std::string again = "Art thou back again?";

class HovelVisit : public PlaceScreenTest {
  protected:
    // The visit ends with the player at 55,4 in the maze.
    HovelVisit() : PlaceScreenTest({55, 3, 55, 4}) {}
    // A standing of 5, 100 coppers, the clock at 20:00 on day 7, month 8, year 3, and an alignment
    // of 128, which brings the evil dreams.
    void SetUp() override {
        PlaceScreenTest::SetUp();
        player.hovelStanding = 5;
        setPurse(0, 0, 100);
        player.hour = 20;
        player.minute = 0;
        player.day = 7;
        player.month = 8;
        player.year = 3;
        player.alignment = 128;
        pauses.clear();
        setPauseHookForTests(recordPause);
    }
    void TearDown() override {
        setFramePresentedHook(nullptr);
        setPauseHookForTests(nullptr);
    }

    static void visit(const std::vector<std::string>& keys) {
        // VisitEnd::anywhere puts no limit on which screen the visit ends on.
        visitPlace(runHovel, keys, VisitEnd::anywhere);
    }
};

TEST_F(HovelVisit, GreetingOffersSleepOrLeaveAndOnlyThoseKeysAct) {
    // Of the four keys only "0" acts: the visit ends by leaving, with nothing paid and no sleep
    // paused.
    visit({"", "2", "ESC", "0"});
    ASSERT_EQ(frames.size(), 4u);
    // Columns count from 1.
    const CapturedFrame& greeting = frames[0];
    EXPECT_EQ(words(greeting[1]), stranger);
    EXPECT_EQ(words(greeting[3]), "Woulds't thou like to");
    EXPECT_EQ(trimmed(greeting[5]), "              (1) Sleep");
    EXPECT_EQ(trimmed(greeting[6]), "              (0) Leave");
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_EQ(player.x, 55);
    EXPECT_EQ(player.y, 4);
    // A stranger who walks out is remembered as a returning guest.
    EXPECT_EQ(player.hovelStanding, 2);
    EXPECT_EQ(purseInCopper(), 100);
    EXPECT_TRUE(pauses.empty());
}

TEST_F(HovelVisit, AKeyInTheFirstHourWakesAfterOneHour) {
    // 20 coppers draws the "Pinching pennies" reply, which "X" dismisses; SPACE during the first
    // hour wakes the player, so the clock moves from 20 to 21 after one pause; "A" and "B" then
    // pass the dream and the date.
    visit(join({donate("20"), {"X", "SPACE", "A", "B"}}));
    EXPECT_EQ(purseInCopper(), 80);
    const CapturedFrame* prompt = firstFrameShowing("How many coppers woulds't thou give?");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(words((*prompt)[0]), "Thou mayest have a spot on");
    EXPECT_EQ(words((*prompt)[1]), "the floor for a small donation.");
    EXPECT_EQ(framesShowing("Pinching pennies, eh?"), 1);
    EXPECT_EQ(framesShowing("Thou sleepest."), 1);
    EXPECT_EQ(framesShowing("(Press SPACE when ready to awaken.)"), 1);
    EXPECT_EQ(player.hour, 21);
    EXPECT_EQ(pauses, std::vector<std::int32_t>({1000}));
    const CapturedFrame* date = firstFrameShowing("Thou hast slept for 1 hours.");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(words((*date)[1]), "Thou hast slept for 1 hours.");
    EXPECT_EQ(words((*date)[3]), "It is day 7");
    EXPECT_EQ(words((*date)[4]), "in the month of Final Reaping");
    EXPECT_EQ(words((*date)[5]), "year 3 since abduction.");
    // A corner leaves a stranger's standing alone until leaving.
    EXPECT_EQ(player.hovelStanding, 2);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
}

TEST_F(HovelVisit, AFullNightIsEightHoursOnTheClockWithItsNeeds) {
    player.hitPoints = 1;
    player.maxHitPoints = 1000;
    player.hunger = 0;
    player.alignment = 129;
    // One empty key per hour of sleep: eight pauses, and 20 + 8 hours is 4 o'clock on day 8.
    const std::vector<std::string> night(8, "");
    // 31 coppers is generous, and an alignment of 129 turns the dream warm; after the night the
    // standing has gone from 5 to 4.
    visit(join({donate("31"), {"X"}, night, {"A", "B"}}));
    EXPECT_EQ(framesShowing("Thou art generous to a fault!"), 1);
    EXPECT_EQ(framesShowing("Thou sleepest."), 8);
    EXPECT_EQ(pauses, std::vector<std::int32_t>(8, 1000));
    EXPECT_EQ(player.hour, 4);
    EXPECT_EQ(player.day, 8);
    EXPECT_GT(player.hunger, 0);
    EXPECT_GE(player.hitPoints, 1);
    // Starting from 1, eight hours add at most 40 points.
    EXPECT_LE(player.hitPoints, 41);
    EXPECT_EQ(framesShowing("Thy dreams are warm and bright."), 1);
    EXPECT_EQ(framesShowing("Thou hast slept for 8 hours."), 1);
    EXPECT_EQ(framesShowing("It is day 8"), 1);
    EXPECT_EQ(player.hovelStanding, 4);
}

TEST_F(HovelVisit, HealingStopsAtTheMaximum) {
    player.maxHitPoints = 100;
    player.hitPoints = 98;
    // From 98 with a maximum of 100, eight hours of healing end no higher than 100.
    visit(join({donate("50"), {"X"}, std::vector<std::string>(8, ""), {"A", "B"}}));
    EXPECT_GE(player.hitPoints, 98);
    EXPECT_LE(player.hitPoints, 100);
}

TEST_F(HovelVisit, EscEndsTheEntryWithTheAmountTyped) {
    player.hovelStanding = 2;
    // ESC takes the 31 typed just as RETURN would; here the standing goes from 2 to 3.
    visit(join({donate("31", "ESC"), {"X", "SPACE", "A", "B"}}));
    EXPECT_EQ(purseInCopper(), 69);
    EXPECT_EQ(framesShowing("Thou art generous to a fault!"), 1);
    EXPECT_EQ(framesShowing("Thy sleep is troubled by evil dreams."), 1);
    EXPECT_EQ(player.hovelStanding, 3);
}

TEST_F(HovelVisit, TheDoorForAStingyDonation) {
    player.hovelStanding = 2;
    // 14 coppers is still taken, but it earns the spot by the door and lowers the standing from 2
    // to 1.
    visit(join({donate("14"), {"X", "SPACE", "A", "B"}}));
    EXPECT_EQ(purseInCopper(), 86);
    const CapturedFrame* door = firstFrameShowing("That's not enough to");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(words((*door)[2]), "That's not enough to");
    EXPECT_EQ(words((*door)[4]), "cover the cost of delousing!");
    EXPECT_EQ(words((*door)[6]), "Take the drafty spot near the door!");
    EXPECT_EQ(player.hovelStanding, 1);
}

TEST_F(HovelVisit, TooLargeOrEmptyDonationsReturnToTheGreeting) {
    player.copperCoins = 10;
    // 11 is refused, an empty entry and a typed 0 give nothing, then leave.
    visit(join({donate("11"), {"X"}, donate(""), donate("0"), {"0"}}));
    EXPECT_EQ(purseInCopper(), 10);
    const CapturedFrame* refusal = firstFrameShowing("Thou has offered more");
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(words((*refusal)[2]), "Thou has offered more");
    EXPECT_EQ(words((*refusal)[4]), "than thou hast!");
    EXPECT_EQ(framesShowing("Thou sleepest."), 0);
    EXPECT_EQ(framesShowing(stranger), 4);
    EXPECT_EQ(player.hour, 20);
    EXPECT_TRUE(pauses.empty());
    EXPECT_EQ(player.hovelStanding, 2);
}

TEST_F(HovelVisit, TheNextGreetingRemembersTheDonation) {
    // Each case is a full sleep at the given standing, then a second visit that only leaves; the
    // second visit's single frame shows the greeting for the new standing.
    const struct {
        std::int32_t standing;
        std::string donation;
        std::int32_t after;
        const std::string& greeting;
    } cases[] = {{1, "40", 2, explorer}, {2, "10", 1, again}, {5, "30", 2, explorer}};
    for (const auto& c : cases) {
        player.hovelStanding = c.standing;
        visit(join({donate(c.donation), {"X", "SPACE", "A", "B"}}));
        EXPECT_EQ(player.hovelStanding, c.after) << c.standing;
        visit({"0"});
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(words(frames[0][1]), c.greeting) << c.standing;
    }
}

} // namespace
