// The job screens shared by the banks, inns and taverns, driven by scripted
// keys: the offer, the refusal, the hours worked through the clock and the
// pay, and the no-opening screen of each kind of place.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "lodging/lodging_jobs.h"
#include "shell/screen_record.h"
#include "shell/song_lyrics.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "trade/job_screens.h"
#include "trade/jobs.h"
#include "world/movement.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// The shared capture list, one entry per presented frame, read as frames[frame][row]; tests clear
// it before each run they count.
std::vector<CapturedFrame>& frames = capturedFrames();
// One line per pause the job screens ask for, each logged with the clock as it stood when the
// pause began.
std::vector<std::string> hoursWorked;

// Used as the pause hook, so a run of the screens leaves a readable record of each wait, e.g.
// "1000 ms at 22:00 on day 5".
void logWait(std::int32_t milliseconds) {
    hoursWorked.push_back(std::to_string(milliseconds) + " ms at " + std::to_string(player.hour) +
                          ":00 on day " + std::to_string(player.day));
}

// Each test starts on the location screen with a purse of 2 gold, 3 silver and 4 copper, so pay
// can be checked as a copper sum, with pauses routed to logWait.
class JobScreens : public PlaceScreenTest {
  protected:
    void SetUp() override {
        PlaceScreenTest::SetUp();
        player.screenMode = ScreenMode::location;
        setPurse(2, 3, 4);
        hoursWorked.clear();
        setPauseHookForTests(logWait);
    }
    // Both hooks are cleared so a later test does not capture into this file's lists.
    void TearDown() override {
        setFramePresentedHook(nullptr);
        setPauseHookForTests(nullptr);
    }
};

} // namespace

// The offer reads as job 0 for 4 hours at 36 coppers, 4 × 36 = 144 pay; the empty key and "X" each
// cost an offer frame before "Y" accepts, and SPACE closes the pay screen.
TEST_F(JobScreens, AJobWorkedAcrossMidnightRunsTheNewDayAndPaysInCopper) {
    JobOfferRecord offer = {0, 4, 36}; // Guard
    player.strength = 15;              // exactly the minimum
    player.hour = 22;
    player.day = 5;
    // Only a day change moves this balance, so 1000 turning into 1005 shows the new day's
    // processing ran once during the work.
    player.accountBalance[0] = 1000; // the new day's interest shows it ran
    scriptKeys({"", "X", "Y", "SPACE"});
    runJobOffer(bankJobTable, offer, JobPlace::bank);
    EXPECT_TRUE(scriptFinished());

    // One one-second pause per hour, logged before the hour moves on, so the clock reads 22, 23,
    // 0, 1 and the day turns at midnight.
    EXPECT_EQ(hoursWorked,
              (std::vector<std::string>{"1000 ms at 22:00 on day 5", "1000 ms at 23:00 on day 5",
                                        "1000 ms at 0:00 on day 6", "1000 ms at 1:00 on day 6"}));
    // 22 + 4 hours = 26, which wraps to 2 on the next day.
    EXPECT_EQ(player.hour, 2);
    EXPECT_EQ(player.day, 6);
    EXPECT_EQ(player.accountBalance[0], 1005);

    // Three frames of the offer, four of work, one of pay.
    ASSERT_EQ(frames.size(), 8u);
    EXPECT_EQ(words(frames[0][0]), "We have an opening for a Guard");
    EXPECT_EQ(words(frames[0][1]), "for 4 hours at 36 coppers per hour.");
    EXPECT_EQ(words(frames[0][3]), "Would you like to apply?");
    EXPECT_EQ(words(frames[0][5]), "(Yes or No)");
    for (int i = 3; i < 7; ++i) {
        EXPECT_EQ(words(frames[i][2]), "WORKING");
    }
    EXPECT_EQ(words(frames[7][2]), "The job is completed.");
    EXPECT_EQ(words(frames[7][3]), "You have earned 144 coppers.");
    EXPECT_EQ(words(frames[7][9]), "( Press a key )");

    // 4 + 144 = 148; pay goes to copper alone, and silver and gold stay as they were.
    EXPECT_EQ(player.copperCoins, 148);
    EXPECT_EQ(player.silverCoins, 3);
    EXPECT_EQ(player.goldCoins, 2);
    // Working the job uses up the offer, so the same record offers nothing next time.
    EXPECT_EQ(offer.jobIndex, noJobOpening);
}

// Each case sets its attribute one below the job's minimum; the refusal text follows the table and
// job, so every case runs with the inn as the place.
TEST_F(JobScreens, TooLittleOfTheAttributeIsRefusedAndTheOfferStays) {
    const struct {
        const JobRecord (&jobs)[3];
        std::int32_t job;
        std::int32_t* field;
        const char* first;
    } cases[] = {
        {bankJobTable, 2, &player.alignment, "You are not righteous enough"},
        {bankJobTable, 1, &player.intelligence, "You will need more Intelligence"},
        {innJobTable, 1, &player.charisma, "You will need more Charm"},
        {tavernJobTable, 2, &player.skill, "You will need more Skill"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        JobOfferRecord offer = {c.job, 3, 25};
        *c.field = c.jobs[c.job].statMinimum - 1;
        player.hour = 10;
        frames.clear();
        scriptKeys({"Y", "SPACE"});
        runJobOffer(c.jobs, offer, JobPlace::inn);
        EXPECT_TRUE(scriptFinished());
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(words(frames[1][0]), c.first);
        EXPECT_EQ(words(frames[1][1]), "to get the job.");
        EXPECT_EQ(words(frames[1][9]), "( Press a key )");
        // A refusal leaves the offer open and the clock, the purse and the pause log untouched.
        EXPECT_EQ(offer.jobIndex, c.job);
        EXPECT_EQ(player.hour, 10);
        EXPECT_EQ(player.copperCoins, 4);
        EXPECT_TRUE(hoursWorked.empty());
    }
}

// INT32_MAX - 100 + 144 would not fit in 32 bits, so the job is refused before any hour is worked.
TEST_F(JobScreens, PayThePurseCouldNotHoldIsRefusedBeforeAnyWork) {
    JobOfferRecord offer = {0, 4, 36}; // Guard: 144 coppers
    player.strength = 15;
    player.copperCoins = INT32_MAX - 100;
    player.hour = 10;
    scriptKeys({"Y", "SPACE"});
    runJobOffer(bankJobTable, offer, JobPlace::bank);
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(words(frames[1][1]), "Your purse could not hold");
    EXPECT_EQ(words(frames[1][2]), "the pay for this job.");
    EXPECT_EQ(offer.jobIndex, 0);
    EXPECT_EQ(player.hour, 10);
    EXPECT_EQ(player.copperCoins, INT32_MAX - 100);
    EXPECT_TRUE(hoursWorked.empty());
}

// "1" and ESC are not answers and each only adds a frame, giving three frames before "N" declines;
// the high strength shows the decline does not depend on qualifying.
TEST_F(JobScreens, NoTurnsTheOfferDownAndChangesNothing) {
    JobOfferRecord offer = {0, 8, 40};
    player.strength = 99;
    scriptKeys({"1", "ESC", "N"});
    runJobOffer(tavernJobTable, offer, JobPlace::tavern);
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_EQ(words(frames[0][0]), "We have an opening for a Bouncer");
    EXPECT_EQ(offer.jobIndex, 0);
    EXPECT_EQ(player.copperCoins, 4);

    // The Yes/No letters stand in blue over the gaps of the grey line.
    bool blueLetters = false;
    // The last row-5 entry drawn in that blue decides the result.
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.row == 5 && entry.colour == Colour(40, 96, 244)) {
            blueLetters = words(entry.text) == "Y      N";
        }
    }
    EXPECT_TRUE(blueLetters);
}

// The bank puts its second line on row 2, the inn and tavern on row 1.
TEST_F(JobScreens, NoOpeningShowsItsLineWhereThePlaceWantsIt) {
    // A closed window answers the bank's and the inn's screens like a key;
    // a tavern screen ignores it.
    const struct {
        JobPlace place;
        std::int32_t row;
        bool tavern;
    } cases[] = {
        {JobPlace::bank, 2, false}, {JobPlace::inn, 1, false}, {JobPlace::tavern, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // A damaged index is no opening either, never a row past the table.
        for (const std::int32_t index : {noJobOpening, 3, -1}) {
            JobOfferRecord offer = {index, 3, 10};
            frames.clear();
            // Only the tavern counts song frames here, one for each of its three frames; the bank
            // and inn count none.
            const std::int32_t songFrames = songFrameCount;
            // The tavern ignores QUIT and needs "Q", so it shows three frames to the others' two.
            scriptKeys(c.tavern ? std::vector<std::string>{"", "QUIT", "Q"}
                                : std::vector<std::string>{"", "QUIT"});
            runJobOffer(innJobTable, offer, c.place);
            EXPECT_TRUE(scriptFinished());
            const std::size_t shown = c.tavern ? 3 : 2;
            ASSERT_EQ(frames.size(), shown);
            EXPECT_EQ(trimmed(frames[1][0]), "      I'm sorry but there are no");
            EXPECT_EQ(words(frames[1][c.row]), "job openings at the moment.");
            EXPECT_EQ(words(frames[1][9]), "( Press a key )");
            EXPECT_EQ(songFrameCount - songFrames, c.tavern ? 3 : 0);
        }
    }
}

// Strength 21 is refused and 22 accepted, and in both cases the QUIT keys only add frames.
TEST_F(JobScreens, AtATavernTheRefusalAndThePayOutlastAClosedWindow) {
    JobOfferRecord offer = {0, 3, 40}; // Bouncer
    player.strength = 21;
    scriptKeys({"Y", "QUIT", "SPACE"});
    runJobOffer(tavernJobTable, offer, JobPlace::tavern);
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(words(frames[2][0]), "You will need more Strength");
    EXPECT_EQ(offer.jobIndex, 0);

    player.strength = 22;
    frames.clear();
    scriptKeys({"Y", "QUIT", "QUIT", "SPACE"});
    runJobOffer(tavernJobTable, offer, JobPlace::tavern);
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(hoursWorked.size(), 3u);
    // One offer frame, three working frames, then three pay frames because QUIT twice does not
    // close the pay screen; pay is 3 × 40 = 120.
    ASSERT_EQ(frames.size(), 1u + 3u + 3u);
    EXPECT_EQ(words(frames.back()[2]), "The job is completed.");
    EXPECT_EQ(player.copperCoins, 4 + 120);
    EXPECT_EQ(offer.jobIndex, noJobOpening);
}

// "A" closes the pay screen of the first run; the spent offer then makes the second run show the
// no-opening screen, which "B" closes; 4 + 3 × 12 = 40.
TEST_F(JobScreens, ASecondApplicationAfterThePayFindsNoOpening) {
    JobOfferRecord offer = {2, 3, 12}; // Dish Washer
    player.skill = 9;
    scriptKeys({"Y", "A", "B"});
    runJobOffer(tavernJobTable, offer, JobPlace::tavern);
    runJobOffer(tavernJobTable, offer, JobPlace::tavern);
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(hoursWorked.size(), 3u);
    EXPECT_EQ(player.copperCoins, 40);
    EXPECT_EQ(words(frames.back()[1]), "job openings at the moment.");
}
