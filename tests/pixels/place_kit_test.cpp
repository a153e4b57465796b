// The place kit's screens driven by scripted keys, read back from the screen
// record, and its entry, money and room rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/new_character.h"
#include "items/object_buffer.h"
#include "shell/audio.h"
#include "shell/game_frames.h"
#include "shell/pictures.h"
#include "shell/place_kit.h"
#include "shell/prompts.h"
#include "shell/screen_record.h"
#include "shell/song_files.h"
#include "shell/song_lyrics.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/picture_test_support.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/automap.h"
#include "world/movement.h"
#include "world/player_record.h"
#include "world/work_hours_screens.h"

using picture_test::pictureShows;

namespace {

// Shared list of captured frames that the tests read back. Each case clears it first, and the
// sizes compared below show one captured frame for each scripted key that a screen reads.
std::vector<CapturedFrame>& frames = capturedFrames();

// A frame starter that counts its frames, to see which starter a screen used.
int framesStarted = 0;
// Counts its frames and then draws the usual location frame. A test compares framesStarted with
// frames.size() to show that a screen used this starter for every frame it drew.
void countedLocationFrame() {
    ++framesStarted;
    beginLocationFrame();
}

// Names of the actions and watches that ran, in the order they ran. SetUp and each table case
// clear it, so the comparisons see only one run.
std::vector<std::string> calls;

// The record's entries on one row of the lower area, in drawing order.
std::vector<ScreenTextEntry> entriesOnRow(TextArea area, std::int32_t row) {
    // Walks the whole screen record and keeps record order. Index 0 is therefore the entry drawn
    // first, which lets a test tell the grey line from the blue overlay drawn on top of it.
    std::vector<ScreenTextEntry> found;
    for (const ScreenTextEntry& entry : screenRecord()) {
        if (entry.area == area && entry.row == row) {
            found.push_back(entry);
        }
    }
    return found;
}

// The colours the tests expect: grey for plain text and blue for hot keys and scroll arrows.
const Colour grey(215, 215, 215);
const Colour blue(40, 96, 244);

class PlaceKit : public PlaceScreenTest {
  protected:
    void SetUp() override {
        PlaceScreenTest::SetUp();
        player.screenMode = ScreenMode::location;
        // With ten copper to the silver and ten silver to the gold, as the payment cases show,
        // this purse reads as 123 in copper and 12 in silver. Both figures are checked in the
        // purse footers below.
        setPurse(1, 2, 3);
        framesStarted = 0;
        calls.clear();
    }
    void TearDown() override {
        // Clears the hooks a test may have set, so a capture or pause hook from one test never
        // runs in the next.
        setFramePresentedHook(nullptr);
        setPauseHookForTests(nullptr);
    }
};

// Menu rows for the dispatch test.
bool openAction() {
    // Returning true keeps the menu running, so a "1" draws the menu again, as the first dispatch
    // case shows.
    calls.push_back("open");
    return true;
}
// Returning false ends the menu with this row's key, as the "2" case shows.
bool closeAction() {
    calls.push_back("close");
    return false;
}
// Footer drawer for the menu below; the purse appears on row 9 as "Your coins in copper 123".
void drawPurse() {
    showCoinsInCopper();
}

// Each row gives a key, a column, a row, its text, a blue overlay and an action. The overlay "1
// 2" puts blue digits over the 1 and 2 of the grey line. Rows "2" and "down" draw nothing and only
// answer keys. Rows with no action, "0" and "down", end the menu with their row.
const PlaceMenu bankLikeMenu = {
    countedLocationFrame,
    TextArea::lower,
    {{"", centredColumn, 0, "How may I be of service?", "", nullptr},
     {"1", 2, 2, "1) Open, or 2) Close an account", "1           2", openAction},
     {"2", 0, 0, "", "", closeAction},
     {"0", 12, 7, " ) Leave", "0", nullptr},
     {"down", 0, 0, "", "", nullptr}},
    drawPurse};

} // namespace

TEST_F(PlaceKit, MenuRunsTheActionOfEachListedKeyAndIgnoresTheRest) {
    // Each case gives the keys, the key of the row that ended the menu, and the actions that ran,
    // in order.
    const struct {
        std::vector<std::string> keys;
        const char* endedBy;
        std::vector<std::string> calls;
    } cases[] = {
        // Unlisted keys and empty frames keep the menu; "1" shows it again.
        {{"", "X", "QUIT", "9", "1", "", "1", "0"}, "0", {"open", "open"}},
        {{"down"}, "down", {}},
        // An action that returns false ends the menu with its row.
        {{"5", "2"}, "2", {"close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endedBy);
        calls.clear();
        frames.clear();
        framesStarted = 0;
        scriptKeys(c.keys);
        EXPECT_EQ(runMenu(bankLikeMenu).key, c.endedBy);
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(calls, c.calls);
        // One frame for each key, including the key that ended the menu. The first case's 8 keys
        // give 8 frames, and both of its "1" keys call open.
        EXPECT_EQ(frames.size(), c.keys.size());
        EXPECT_EQ(framesStarted, static_cast<int>(c.keys.size()));
    }
    // frames was cleared for each case, so frames[0] here is the first frame of the last case,
    // {"5", "2"}. The expected strings put text one place before its column: column 2 puts "1" at
    // index 1, and column 12 puts "0" at index 11.
    EXPECT_EQ(trimmed(frames[0][0]), "        How may I be of service?");
    EXPECT_EQ(trimmed(frames[0][2]), " 1) Open, or 2) Close an account");
    EXPECT_EQ(trimmed(frames[0][7]), "           0) Leave");
    EXPECT_EQ(trimmed(frames[0][9]), "        Your coins in copper 123");

    // The hot keys stand in blue over the grey line, and grey follows.
    const std::vector<ScreenTextEntry> row2 = entriesOnRow(TextArea::lower, 2);
    // Row 2 holds the grey line first and the blue overlay second, both starting at the same
    // column.
    ASSERT_EQ(row2.size(), 2u);
    EXPECT_EQ(row2[0].colour, grey);
    EXPECT_EQ(row2[1].text, "1           2");
    EXPECT_EQ(row2[1].colour, blue);
    EXPECT_EQ(row2[1].column, row2[0].column);
    // at(0) throws when row 9 is empty, so a missing footer fails the test instead of reading past
    // the end.
    EXPECT_EQ(entriesOnRow(TextArea::lower, 9).at(0).colour, grey);
}

namespace {
int watchesUntilVisitor = 0;
// Counts down on each call and reports the visitor when the count reaches zero. From 3 the calls
// return false, false and then true. From 0 the first decrement gives -1, so the watch does not
// stop within these keys.
bool visitorArrives() {
    calls.push_back("watch");
    return --watchesUntilVisitor == 0;
}
} // namespace

// Trace: the first watch returns false and "" is drawn and read. The second returns false and "1"
// is read, so open runs. The third returns true, so the menu returns nullptr before it starts a
// third frame.
TEST_F(PlaceKit, AWatchedMenuEndsWithoutARowBeforeTheFrameItsWatchStops) {
    // On the third watch: two frames shown (one reading "1"), none after.
    watchesUntilVisitor = 3;
    scriptKeys({"", "1", "0"});
    EXPECT_EQ(runMenuWatching(bankLikeMenu, visitorArrives), nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"watch", "watch", "open", "watch"}));
    EXPECT_EQ(framesStarted, 2);
    EXPECT_FALSE(scriptFinished()) << "the \"0\" is left for the next screen";

    // A watch that never stops leaves the menu to its keys.
    watchesUntilVisitor = 0;
    const MenuRow* ended = runMenuWatching(bankLikeMenu, visitorArrives);
    // ASSERT stops the test before a null row could be dereferenced.
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->key, "0");
    EXPECT_TRUE(scriptFinished());
}

TEST_F(PlaceKit, MenuAndHotKeysDrawInTheAreaGiven) {
    // The upper-area menu has no footer drawer. The overlay " S" starts with a space, so the S
    // lands between the parentheses of "( ) Save".
    const PlaceMenu upperMenu = {
        beginFrame, TextArea::upper, {{"S", 8, 2, "( ) Save", " S", nullptr}}, nullptr};
    // Captures upper rows in place of the fixture's lower-row capture; TearDown removes the hook.
    setFramePresentedHook(captureUpperRows);
    scriptKeys({"S"});
    runMenu(upperMenu);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(trimmed(frames[0][2]), "       (S) Save");
    EXPECT_TRUE(entriesOnRow(TextArea::lower, 2).empty());

    // The Yes/No line, centred or at a column.
    clearScreenRecord();
    drawYesNoLine(TextArea::lower, centredColumn, 5);
    drawYesNoLine(TextArea::upper, 16, 13);
    EXPECT_EQ(trimmed(screenRowText(TextArea::lower, 5)), "              (Yes or No)");
    EXPECT_EQ(trimmed(screenRowText(TextArea::upper, 13)), "               (Yes or No)");
}

TEST_F(PlaceKit, YesNoAndAnswersWaitForTheirKeysOnly) {
    const struct {
        std::vector<std::string> keys;
        bool yes;
    } cases[] = {
        {{"Y"}, true},
        {{"N"}, false},
        {{"", "ESC", "QUIT", "up", "SPACE", "Y"}, true},
        {{"1", "0", "N"}, false},
    };
    for (const auto& c : cases) {
        frames.clear();
        scriptKeys(c.keys);
        // Every unlisted key costs a frame and is ignored, including ESC, QUIT, arrows, SPACE and
        // digits. Only Y or N ends the question.
        EXPECT_EQ(askYesNo(countedLocationFrame, nullptr), c.yes);
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(frames.size(), c.keys.size());
    }

    // Without a frame starter nothing is shown and the pause runs between
    // the polls that found no answer.
    static int pauses = 0;
    pauses = 0;
    frames.clear();
    framesStarted = 0;
    scriptKeys({"", "Y", "X", "F"});
    // With the answers {"M", "F"}, the polls for "", "Y" and "X" find no answer, which gives 3
    // pauses. "F" then ends the wait. No frames are captured because no starter is given.
    EXPECT_EQ(waitForAnswer(nullptr, nullptr, {"M", "F"}, [] { ++pauses; }), "F");
    EXPECT_EQ(pauses, 3);
    EXPECT_TRUE(frames.empty());

    // Extra answers, such as "down" for no.
    scriptKeys({"Q", "down"});
    // "Q" is ignored and "down" is accepted because it is in the answer list.
    EXPECT_EQ(waitForAnswer(countedLocationFrame, nullptr, {"Y", "N", "down"}), "down");
}

TEST_F(PlaceKit, UntilSpaceTakesOnlySpaceWhileAnyKeyTakesTheFirstKeyNotIgnored) {
    scriptKeys({"RETURN", "ESC", "QUIT", "", "Y", "SPACE"});
    // "@" splits the message over rows 2 and 3, and each part is centred on its own. RETURN, ESC,
    // QUIT, "" and Y are all read and ignored, one frame each, until SPACE ends the screen.
    showUntilSpace(countedLocationFrame, 2, "We are glad@to be of service.", pressSpaceFooter);
    EXPECT_TRUE(scriptFinished());
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(framesStarted, 6);
    EXPECT_EQ(trimmed(frames[0][1]), "");
    EXPECT_EQ(trimmed(frames[0][2]), "              We are glad");
    EXPECT_EQ(trimmed(frames[0][3]), "           to be of service.");
    EXPECT_EQ(trimmed(frames[0][9]), "      ( Press SPACE to continue )");

    // showUntilAnyKey returns the first key that is neither empty nor in its ignored list. Unlike
    // the Yes/No question, QUIT and ESC end it.
    const struct {
        std::vector<std::string> keys;
        std::vector<std::string> ignored;
        const char* endedBy;
    } cases[] = {
        {{"", "A"}, {}, "A"},
        {{"QUIT"}, {}, "QUIT"},
        {{"up", "", "up", "ESC"}, {"up"}, "ESC"},
        {{"I", "K", "down", "SPACE"}, {"up", "down", "I", "K"}, "SPACE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endedBy);
        frames.clear();
        scriptKeys(c.keys);
        EXPECT_EQ(showUntilAnyKey(countedLocationFrame, 1, "The job is completed.", pressAKeyFooter,
                                  c.ignored),
                  c.endedBy);
        EXPECT_TRUE(scriptFinished());
        EXPECT_EQ(frames.size(), c.keys.size());
    }
    // frames[0] here comes from the last case, where the single-line message sits on row 1.
    EXPECT_EQ(trimmed(frames[0][1]), "         The job is completed.");
    EXPECT_EQ(trimmed(frames[0][9]), "            ( Press a key )");

    // The screen drawn by its own drawer.
    frames.clear();
    scriptKeys({"", "N"});
    // The drawer replaces the message and footer. The "" frame does not end the wait and "N" does,
    // so two frames are captured.
    waitForAnyKey(countedLocationFrame, [] { drawText(7, 0, "I'm sorry but there are no"); });
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(trimmed(frames[1][0]), "      I'm sorry but there are no");
}

namespace {

// Prices below 100 start at column 31 and all others at 30, for this list's layout.
std::int32_t storePriceColumn(std::int32_t price) {
    return price < 100 ? 31 : 30;
}
// Each start column makes the price end at column 40. "12" at 39, "170" at 38, and the comma form
// "4,260" at 36 each end at column 40.
std::int32_t clothingPriceColumn(std::int32_t price) {
    return price < 100 ? 39 : price < 1000 ? 38 : 36;
}

// The heading's blank is filled by the overlay "0". Rows are labelled with the "( ) " pattern, so
// they show as "(1) Ware 0". Prices carry the word "silvers" and the footer shows the purse in
// silver.
const PriceList storeList = {countedLocationFrame,
                             "What would you like? (  to go back)",
                             "                      0            ",
                             "( ) ",
                             "silvers",
                             storePriceColumn,
                             showCoinsInSilver};
// This list labels rows as " 1)", gives no unit word, and shows the purse in copper.
const PriceList clothingList = {beginLocationFrame,
                                "What would you like? (  to leave)",
                                "                      0          ",
                                "  ) ",
                                "",
                                clothingPriceColumn,
                                showCoinsInCopper};

// Prices 5, 105, ... 1105, so both branches of the store's column rule are used.
std::vector<PriceRow> twelveWares() {
    std::vector<PriceRow> rows;
    for (std::int32_t i = 0; i < 12; ++i) {
        rows.push_back({"Ware " + std::to_string(i), i * 100 + 5});
    }
    return rows;
}

// True only when the text was drawn on that lower row in blue.
bool shownInBlue(std::int32_t row, const std::string& text) {
    for (const ScreenTextEntry& entry : entriesOnRow(TextArea::lower, row)) {
        if (entry.text == text && entry.colour == blue) {
            return true;
        }
    }
    return false;
}

} // namespace

// Each frame shows the scroll left by the keys before it. "up" at the top stays at 0, and "down"
// stops at 6 because 12 wares fit six to a screen. The later "up" gives 5, "X" is ignored, and ESC
// ends the list and writes 5 back to scroll.
TEST_F(PlaceKit, PriceListScrollsByOneRowInsideItsEnds) {
    const std::vector<PriceRow> wares = twelveWares();
    std::int32_t scroll = 0;
    const std::vector<std::string> keys = {"up",   "down", "down", "down", "down", "down",
                                           "down", "down", "down", "up",   "X",    "ESC"};
    const std::vector<std::int32_t> firstShown = {0, 0, 1, 2, 3, 4, 5, 6, 6, 6, 5, 5};
    scriptKeys(keys);
    EXPECT_EQ(runPriceList(storeList, wares, scroll), listLeave);
    EXPECT_EQ(scroll, 5);
    ASSERT_EQ(frames.size(), firstShown.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i][2].substr(0, 10), "(1) Ware " + std::to_string(firstShown[i]))
            << "frame " << i;
    }
    EXPECT_EQ(trimmed(frames[0][0]), "  What would you like? (0 to go back)");
    // 123 copper shows as 12 silvers; the leftover 3 copper is not shown.
    EXPECT_EQ(trimmed(frames[0][9]), "        Your coins in silver 12");

    // Arrows while there is more above or below, the digits in blue.
    scriptKeys({"0"});
    scroll = 0;
    // "0" gives listGoBack, which differs from the listLeave that ESC gives.
    EXPECT_EQ(runPriceList(storeList, wares, scroll), listGoBack);
    // At the top there is no up arrow "}" on row 1, but a down arrow "{" appears on row 8. The
    // digits 1 to 6 are blue on rows 2 to 7.
    EXPECT_FALSE(shownInBlue(1, "}"));
    EXPECT_TRUE(shownInBlue(8, "{"));
    EXPECT_TRUE(shownInBlue(2, "1"));
    EXPECT_TRUE(shownInBlue(7, "6"));
    scriptKeys({"0"});
    // Scroll 6 shows wares 6 to 11, so the down arrow goes and the up arrow appears.
    scroll = 6;
    runPriceList(storeList, wares, scroll);
    EXPECT_TRUE(shownInBlue(1, "}"));
    EXPECT_FALSE(shownInBlue(8, "{"));
    EXPECT_EQ(trimmed(screenRowText(TextArea::lower, 7)).substr(0, 11), "(6) Ware 11");
}

TEST_F(PlaceKit, PriceListPicksTheRowShownAndPlacesPricesByItsOwnRule) {
    const std::vector<PriceRow> wares = {{"Cap", 12},    {"Hat", 170},  {"Robe", 4260},
                                         {"Jerkin", 99}, {"Toga", 100}, {"Vest", 1107},
                                         {"Cloak", 5}};
    const struct {
        std::vector<std::string> keys;
        std::int32_t picked;
    } cases[] = {
        {{"1"}, 0},      {{"6"}, 5}, {{"down", "6"}, 6}, {{"down", "down", "up", "1"}, 0},
        {{"7", "2"}, 1},
    };
    for (const auto& c : cases) {
        std::int32_t scroll = 0;
        scriptKeys(c.keys);
        EXPECT_EQ(runPriceList(clothingList, wares, scroll), c.picked);
        EXPECT_TRUE(scriptFinished());
    }

    frames.clear();
    std::int32_t scroll = 0;
    scriptKeys({"ESC"});
    runPriceList(clothingList, wares, scroll);
    // Every price ends at column 40 under this list's rule.
    const char* const shown[] = {"12", "170", "4,260", "99", "100", "1,107"};
    for (std::int32_t r = 0; r < 6; ++r) {
        const std::string& row = frames[0][2 + r];
        EXPECT_EQ(trimmed(row).size(), 40u) << r;
        EXPECT_EQ(trimmed(row).substr(40 - std::string(shown[r]).size()), shown[r]) << r;
    }
    EXPECT_EQ(trimmed(frames[0][2]).substr(0, 7), " 1) Cap");

    // A list shorter than six rows takes only the digits it shows.
    const std::vector<PriceRow> two = {{"Milk", 2}, {"Beer", 2}};
    scroll = 3;
    // A scroll of 3 into two rows ends as 0, and "down" changes nothing. "3" and "6" have no shown
    // row and are ignored, so "2" picks index 1.
    scriptKeys({"down", "3", "6", "2"});
    EXPECT_EQ(runPriceList(storeList, two, scroll), 1);
    EXPECT_EQ(scroll, 0);
    EXPECT_EQ(trimmed(screenRowText(TextArea::lower, 4)), "");
}

namespace {
std::vector<std::string> workLog;
// Pause hook: records each wait's length together with the hour at which it ran.
void logWait(std::int32_t milliseconds) {
    workLog.push_back("wait " + std::to_string(milliseconds) + " at " +
                      std::to_string(player.hour));
}
void logHourDone() {
    workLog.push_back("rest at " + std::to_string(player.hour));
}
} // namespace

TEST_F(PlaceKit, WorkShowsAFramePerHourAndAdvancesTheClockThroughTheFastWait) {
    workLog.clear();
    setPauseHookForTests(logWait);
    player.hour = 22;
    player.day = 5;
    player.hunger = 0;
    scriptKeys({"SPACE", "ESC"}); // no key is read while working
    // Three hours from 22:00 each wait 1000 ms and then run the hour callback, at 22, 23 and 0.
    // The clock ends at 1 on the next day, and hunger rises by 6, which is two per hour. Each hour
    // draws one frame.
    workHours(countedLocationFrame, 2, "You are sleeping in@a Suite.", 3, logHourDone);
    EXPECT_EQ(workLog, (std::vector<std::string>{"wait 1000 at 22", "rest at 22", "wait 1000 at 23",
                                                 "rest at 23", "wait 1000 at 0", "rest at 0"}));
    EXPECT_EQ(player.hour, 1);
    EXPECT_EQ(player.day, 6); // the job ran through midnight
    EXPECT_EQ(player.hunger, 6);
    // No key is read while working, so both scripted keys remain.
    EXPECT_FALSE(scriptFinished());
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(framesStarted, 3);
    EXPECT_EQ(trimmed(frames[2][2]), "          You are sleeping in");
    EXPECT_EQ(trimmed(frames[2][3]), "                a Suite.");

    workLog.clear();
    // Zero hours give no waits and no frames.
    workHours(countedLocationFrame, 2, "WORKING", 0);
    EXPECT_TRUE(workLog.empty());
}

// These cases put hours 0 to 11 in the morning, 12 to 17 in the afternoon, and 18 onward in the
// evening.
TEST_F(PlaceKit, ClosedDoorNamesItsHoursInWords) {
    const struct {
        std::int32_t opening, closing;
        const char* from;
        const char* to;
    } cases[] = {
        {8, 20, "We are open from 8:00 in the morning", "to 20:00 in the evening."},
        {10, 14, "We are open from 10:00 in the morning", "to 14:00 in the afternoon."},
        {16, 3, "We are open from 16:00 in the afternoon", "to 3:00 in the morning."},
        {12, 18, "We are open from 12:00 in the afternoon", "to 18:00 in the evening."},
        {0, 23, "We are open from 0:00 in the morning", "to 23:00 in the evening."},
    };
    for (const auto& c : cases) {
        frames.clear();
        scriptKeys({"", "A"});
        showClosedDoor(countedLocationFrame, c.opening, c.closing);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(trimmed(frames[1][1]), "    Sorry, we are closed. Come back");
        EXPECT_EQ(trimmed(frames[1][2]), "       during our working hours.");
        // The substr from the first 'W', or the first 't', skips the centring spaces before the
        // hour lines are compared.
        EXPECT_EQ(trimmed(frames[1][4]).substr(trimmed(frames[1][4]).find('W')), c.from);
        EXPECT_EQ(trimmed(frames[1][5]).substr(trimmed(frames[1][5]).find('t')), c.to);
        EXPECT_EQ(trimmed(frames[1][9]), "            ( Press a key )");
    }
    // A smithy's door stays on "up".
    frames.clear();
    scriptKeys({"up", "up", "N"});
    // The extra ignored-key list keeps "up" from ending the door screen. Two "up" frames and then
    // "N" give three frames.
    showClosedDoor(countedLocationFrame, 11, 15, {"up"});
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_STREQ(hourWord(11), "morning");
    EXPECT_STREQ(hourWord(17), "afternoon");
}

TEST_F(PlaceKit, PaymentTakesNothingFromAShortPurse) {
    const struct {
        std::int32_t gold, silver, copper; // the purse
        bool paid;
        std::int32_t goldAfter, silverAfter, copperAfter;
    } cases[] = {
        {0, 0, 49, false, 0, 0, 49},
        {0, 0, 50, true, 0, 0, 0},
        {0, 4, 9, false, 0, 4, 9},
        {1, 0, 0, true, 0, 5, 0},
    };
    for (const auto& c : cases) {
        player.goldCoins = c.gold;
        player.silverCoins = c.silver;
        player.copperCoins = c.copper;
        // The charge is 5 silver, which is 50 copper. Purses of 49 copper, or of 4 silver and 9
        // copper, are refused and left unchanged. A single gold pays and leaves 5 silver.
        EXPECT_EQ(payIfAffordable(0, 5, 0), c.paid);
        EXPECT_EQ(player.goldCoins, c.goldAfter);
        EXPECT_EQ(player.silverCoins, c.silverAfter);
        EXPECT_EQ(player.copperCoins, c.copperAfter);
    }
}

TEST_F(PlaceKit, RoomForObjectsIsWhatTheAddersThenFind) {
    // Rows in use, of which carried, and how many carried objects to add.
    const struct {
        // These cases show room whenever the carried count plus the count to add stays at or under
        // 100, whatever the floor rows are. For example, 10 carried plus 90 fits, but 10 plus 91
        // does not, and 96 carried plus 4 fits even with 100 rows in use.
        std::int32_t inUse, carried, count;
        bool room;
    } cases[] = {
        {1, 1, 4, true},     {96, 96, 4, true},   {97, 97, 4, false},   {100, 96, 4, true},
        {100, 97, 4, false}, {99, 20, 40, true},  {100, 100, 1, false}, {100, 99, 1, true},
        {50, 10, 90, true},  {50, 10, 91, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.inUse) + " " + std::to_string(c.carried) + " " +
                     std::to_string(c.count));
        for (std::int32_t row = 0; row < c.inUse; ++row) {
            objectBuffer[row] = {ObjectType::armour,
                                 0,
                                 row < c.carried ? ObjectLocation::carried
                                                 : ObjectLocation::onFloor,
                                 1,
                                 1,
                                 0,
                                 12};
        }
        player.objectCount = c.inUse;
        EXPECT_EQ(hasRoomForObjects(c.count), c.room);
        bool allAdded = true;
        for (std::int32_t k = 0; k < c.count; ++k) {
            // Once one add fails, && skips the rest, so the result says whether all of them
            // succeeded.
            allAdded = allAdded && addArmourCarried(0) != noObjectRow;
        }
        EXPECT_EQ(allAdded, c.room);
    }
    // Leaves the object count empty after the last case.
    player.objectCount = 0;
}

TEST_F(PlaceKit, EnteringSetsTheScreenPictureCellsAndSongAndLeavingUndoesThem) {
    // A new character stands on the City's 64 x 64 map.
    clearAutomap();
    player.screenMode = ScreenMode::maze;
    player.x = 45;
    player.y = 4;
    player.previousX = 44;
    player.previousY = 4;
    const PlaceSong song = {songFile(Song::armor, false), songLyricScript(Song::armor)};
    lyricLineCount = 0;

    // Entering switches to the location screen, shows picture 3, and marks the given cells seen on
    // map 0, leaving the player's cell alone. It also starts the song and reads its lyric script.
    PlaceVisit visit = enterPlace(3, {{45, 3}, {46, 5}}, &song);
    EXPECT_EQ(player.screenMode, ScreenMode::location);
    EXPECT_TRUE(pictureShows(3));
    EXPECT_TRUE(isCellSeen(0, 45, 3));
    EXPECT_TRUE(isCellSeen(0, 46, 5));
    EXPECT_FALSE(isCellSeen(0, 45, 4));
    EXPECT_TRUE(isPlaceMusicPlaying());
    EXPECT_TRUE(placeSongOpened());
    EXPECT_GT(lyricLineCount, 0);

    // Leaving returns to the maze at the previous position, 44,4, with a cell offset of 1.6.
    leavePlace(visit);
    EXPECT_FALSE(isPlaceMusicPlaying());
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    EXPECT_EQ(player.x, 44);
    EXPECT_EQ(player.y, 4);
    EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);

    // No picture given keeps the one shown; a song started later is stopped
    // on leaving too, and a place that moves the player sets it down.
    visit = enterPlace(keepPicture);
    EXPECT_TRUE(pictureShows(3));
    startPlaceSong(visit, song);
    EXPECT_TRUE(isPlaceMusicPlaying());
    // The player is set down at 14,28 with offset 1.0. The previous position is set to the same
    // cell.
    leavePlaceAt(visit, 14, 28, 1.0f);
    EXPECT_FALSE(isPlaceMusicPlaying());
    EXPECT_EQ(player.x, 14);
    EXPECT_EQ(player.y, 28);
    EXPECT_EQ(player.previousX, 14) << "the way back starts where the player was set down";
    EXPECT_EQ(player.previousY, 28);
    EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);

    // A visit without a song leaves a playing one alone; a song stopped
    // during its visit stays stopped, and F1 plays it again.
    PlaceVisit singing = enterPlace(keepPicture, {}, &song);
    leavePlace(enterPlace(keepPicture));
    EXPECT_TRUE(isPlaceMusicPlaying());
    stopPlaceSong(singing);
    EXPECT_FALSE(isPlaceMusicPlaying());
    lyricLineCount = 0;
    // Plays the stopped song again and reads its words once more; lyricLineCount was zeroed above
    // to show this.
    restartPlaceSong();
    EXPECT_TRUE(isPlaceMusicPlaying());
    EXPECT_GT(lyricLineCount, 0) << "F1 reads the words again";
    stopPlaceSong(singing);
    clearAutomap();

    // A tune without words reads no lyric script.
    const PlaceSong tune = {songFile(Song::armor, false), ""};
    lyricLineCount = 0;
    std::ostringstream gameErrors;
    // Sends std::cerr into a string for the one call and restores it at once, so only that call's
    // output is checked.
    std::streambuf* savedGame = std::cerr.rdbuf(gameErrors.rdbuf());
    visit = enterPlace(keepPicture, {}, &tune);
    std::cerr.rdbuf(savedGame);
    EXPECT_TRUE(isPlaceMusicPlaying());
    EXPECT_EQ(lyricLineCount, 0);
    EXPECT_EQ(gameErrors.str(), "");
    leavePlace(visit);

    // A song whose file is missing: the one report the platform gives for
    // the file, a silent stream, and the words all the same; F1 then plays
    // nothing and reports nothing more.
    const PlaceSong missing = {"data/audio/noSuchSong.ogg", songLyricScript(Song::armor)};
    lyricLineCount = 0;
    std::string reported;
    {
        // The watcher covers both the entry and the restart. A count of one reported line shows
        // that the restart added no report of its own.
        picture_test::ErrorStreamWatcher errors;
        visit = enterPlace(keepPicture, {}, &missing);
        restartPlaceSong();
        reported = errors.text.str();
    }
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
    EXPECT_NE(reported.find("\"data/audio/noSuchSong.ogg\""), std::string::npos) << reported;
    EXPECT_FALSE(placeSongOpened());
    EXPECT_FALSE(isPlaceMusicPlaying());
    EXPECT_GT(lyricLineCount, 0);
    leavePlace(visit);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
}
