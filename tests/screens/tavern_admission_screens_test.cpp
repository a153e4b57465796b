// The screens at a tavern's door driven by scripted keys: the closed screen
// and the members' clubs' dues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lodging/lodging.h"
#include "lodging/tavern_admission_screens.h"
#include "lodging/tavern_rules.h"
#include "shell/game_frames.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Tavern indices into tavernTable, passed as the tavern argument to the admission calls below.
constexpr std::int32_t misty = 1;
constexpr std::int32_t siren = 2;
constexpr std::int32_t club = 5;
constexpr std::int32_t babylon = 10;

std::vector<CapturedFrame>& frames = capturedFrames();

// Counts frame starts so a test can check that every captured frame was begun through the frame
// callback it passed in.
int framesStarted = 0;
void countedFrame() {
    ++framesStarted;
    beginLocationFrame();
}

// The row without its centring.
std::string rowText(const CapturedFrame& frame, std::size_t row) {
    // Strips the centring spaces so the text can be compared directly; a row of blanks gives "".
    const std::string text = trimmed(frame[row]);
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first);
}

// Zero dues are treated as a paid membership, so admission skips the dues screen and only the
// hours decide.
void payDuesOf(std::int32_t tavern) {
    tavernTable[tavern].dues = 0;
}

class TavernAdmissionScreens : public PlaceScreenTest {
  protected:
    // tavernTable is shared by all tests and paying clears dues, so each test starts from restored
    // dues and a zero counter.
    void SetUp() override {
        PlaceScreenTest::SetUp();
        restoreTavernDues();
        player.screenMode = ScreenMode::location;
        framesStarted = 0;
    }
    // Clears the hook and the paid dues so neither carries into a later test.
    void TearDown() override {
        setFramePresentedHook(nullptr);
        restoreTavernDues();
    }
};

} // namespace

// The open span includes its first hour but not its last, and it may wrap past midnight. For
// example, the Club open 18 to 22 is shut at 22, and a tavern open 16 to 3 is shut at 15.
TEST_F(TavernAdmissionScreens, ClosedTavernNamesItsHoursUntilAKey) {
    const struct {
        std::int32_t tavern;
        std::int32_t hour;
        const char* from;
        const char* to;
    } cases[] = {
        {misty, 2, "We are open from 11:00 in the morning", "to 2:00 in the morning."},
        {siren, 3, "We are open from 16:00 in the afternoon", "to 3:00 in the morning."},
        {siren, 15, "We are open from 16:00 in the afternoon", "to 3:00 in the morning."},
        {0, 23, "We are open from 0:00 in the morning", "to 23:00 in the evening."},
        {club, 22, "We are open from 18:00 in the evening", "to 22:00 in the evening."},
        {babylon, 4, "We are open from 10:00 in the morning", "to 4:00 in the morning."},
    };
    for (const auto& c : cases) {
        // Each case restores the dues and clears the frames and counter, so earlier cases cannot
        // leak into it.
        restoreTavernDues();
        payDuesOf(c.tavern);
        player.hour = c.hour;
        frames.clear();
        framesStarted = 0;
        scriptKeys({"", "SPACE"});
        EXPECT_FALSE(runTavernAdmission(countedFrame, c.tavern)) << "tavern " << c.tavern;
        EXPECT_TRUE(scriptFinished());
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(framesStarted, 2);
        EXPECT_EQ(rowText(frames[1], 1), "Sorry, we are closed. Come back");
        EXPECT_EQ(rowText(frames[1], 2), "during our working hours.");
        EXPECT_EQ(rowText(frames[1], 4), c.from);
        EXPECT_EQ(rowText(frames[1], 5), c.to);
        EXPECT_EQ(rowText(frames[1], 9), "( Press a key )");
    }
}

// These hours fall inside each span, including a wrapped one: babylon open 10 to 4 admits at 3.
TEST_F(TavernAdmissionScreens, OpenTavernLetsThePlayerInWithoutAScreen) {
    const struct {
        std::int32_t tavern;
        std::int32_t hour;
    } cases[] = {{0, 0}, {0, 22}, {siren, 16}, {siren, 2}, {misty, 1}, {club, 18}, {babylon, 3}};
    for (const auto& c : cases) {
        restoreTavernDues();
        payDuesOf(c.tavern);
        player.hour = c.hour;
        EXPECT_TRUE(runTavernAdmission(countedFrame, c.tavern)) << "tavern " << c.tavern;
    }
    EXPECT_TRUE(frames.empty());
}

// Unpaid dues are asked before the hours are checked. "X" and "ESC" do not answer the question;
// "Y" pays. The 500 gold covers exactly the 50,000 coppers, since no coin is left.
TEST_F(TavernAdmissionScreens, PayingTheDuesGoesInAtOnceAndTheClubThenKeepsItsHours) {
    // Club Babylon is shut at 5:00, but the paying visit goes in.
    player.hour = 5;
    setPurse(500, 0, 0);
    scriptKeys({"", "X", "ESC", "Y"});
    EXPECT_TRUE(runTavernAdmission(countedFrame, babylon));
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(rowText(frames[3], 1), "To enter you must become a member.");
    EXPECT_EQ(rowText(frames[3], 3), "Dues are 50,000 copper coins.");
    EXPECT_EQ(rowText(frames[3], 5), "(Yes or No)");
    EXPECT_EQ(player.goldCoins + player.silverCoins + player.copperCoins, 0);
    EXPECT_EQ(tavernTable[babylon].dues, 0);

    // The next visit at the same hour meets the closed door, not the dues.
    frames.clear();
    // One key dismisses the closed screen. At hour 10 the paid club admits without drawing a
    // frame, so the count stays at one.
    scriptKeys({"A"});
    EXPECT_FALSE(runTavernAdmission(countedFrame, babylon));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(rowText(frames[0], 1), "Sorry, we are closed. Come back");
    player.hour = 10;
    EXPECT_TRUE(runTavernAdmission(countedFrame, babylon));
    EXPECT_EQ(frames.size(), 1u);
}

// With the purse short, "Y" brings the refusal. The purse and dues stay as they were, and each
// captured frame was started through countedFrame.
TEST_F(TavernAdmissionScreens, AShortPurseOrANoEndsTheVisitAndTheDuesAreAskedAgain) {
    player.hour = 19;   // within the Club's hours
    setPurse(14, 9, 9); // one copper short of 1,500
    scriptKeys({"Y", "A", "ESC", "SPACE"});
    EXPECT_FALSE(runTavernAdmission(countedFrame, club));
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(rowText(frames[0], 3), "Dues are 1,500 copper coins.");
    EXPECT_EQ(rowText(frames[1], 3), "I'm sorry... You have not the funds.");
    EXPECT_EQ(rowText(frames[3], 3), "I'm sorry... You have not the funds.");
    EXPECT_EQ(framesStarted, 4);
    EXPECT_EQ(player.goldCoins, 14);
    EXPECT_EQ(player.silverCoins, 9);
    EXPECT_EQ(player.copperCoins, 9);
    EXPECT_EQ(tavernTable[club].dues, 1500);

    // Asked again on the next visit, at any hour; "N" leaves.
    player.hour = 3;
    frames.clear();
    scriptKeys({"N"});
    EXPECT_FALSE(runTavernAdmission(countedFrame, club));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(rowText(frames[0], 1), "To enter you must become a member.");
    EXPECT_EQ(rowText(frames[0], 3), "Dues are 1,500 copper coins.");
    EXPECT_EQ(tavernTable[club].dues, 1500);
}

// noTavern and tavernCount lie outside the table. All three entry points return without starting
// or drawing any frame.
TEST_F(TavernAdmissionScreens, NoTavernShowsNothing) {
    player.hour = 12;
    for (std::int32_t tavern : {noTavern, tavernCount}) {
        EXPECT_FALSE(runTavernAdmission(countedFrame, tavern));
        EXPECT_FALSE(runTavernMembershipOffer(countedFrame, tavern));
        showTavernClosed(countedFrame, tavern);
    }
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(framesStarted, 0);
}
