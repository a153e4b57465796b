// The inns driven by scripted keys: the counter, the room pages and rates,
// a night's sleep with its healing, clock and bill, the short purse, the
// time screen, the inn's job and a cell that is no inn's.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lodging/inn_tables.h"
#include "lodging/lodging.h"
#include "lodging/lodging_jobs.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "trade/jobs.h"
#include "world/automap.h"
#include "world/building_cells.h"
#include "world/movement.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Bound once to the shared capture list, so each screen presented during a visit lands here in
// order and tests read screens by index; a test that makes several visits and indexes the frames
// clears it before each one.
std::vector<CapturedFrame>& frames = capturedFrames();
// Holds, in order, the length in milliseconds of every pause requested while logWait is the pause
// hook; a night of twelve hours leaves twelve entries of 1000.
std::vector<std::int32_t> waits;

void logWait(std::int32_t milliseconds) {
    waits.push_back(milliseconds);
}

// Rows of innTable, used both to stand the player at an inn and to index innJobOffers; other rows
// appear as plain numbers.
constexpr std::int32_t greenBoar = 0;
constexpr std::int32_t warriorsRetreat = 5;
constexpr std::int32_t royalResort = 6;

// Each test starts at the Green Boar's counter in the maze at hour 20 of day 3, month 4, year 2,
// with 2000 in copper and 10 of 50 hit points; the expected screens and the healing, clock and
// purse changes are all measured from these values.
class InnVisit : public PlaceScreenTest {
  protected:
    void SetUp() override {
        PlaceScreenTest::SetUp();
        atInn(greenBoar);
        player.screenMode = ScreenMode::maze;
        setPurse(0, 0, 2000);
        player.hour = 20;
        player.day = 3;
        player.month = 4;
        player.year = 2;
        player.hitPoints = 10;
        player.maxHitPoints = 50;
        waits.clear();
        // Installed after waits is emptied, so every pause the inn requests during the test is
        // logged; the tests count sleeping and working hours this way.
        setPauseHookForTests(logWait);
    }
    // Both hooks are process-wide, so they are unhooked here; a pause hook left set would keep
    // logging into waits after this fixture's tests.
    void TearDown() override {
        setFramePresentedHook(nullptr);
        setPauseHookForTests(nullptr);
    }

    // Stands the player on the inn's counter, come from the cell below it.
    void atInn(std::int32_t row) {
        // The cell below becomes the previous position, which visit checks the player is back on
        // once the inn is left.
        standOn(innTable[row].x, innTable[row].y, innTable[row].x, innTable[row].y + 1);
    }

    // Runs the visit on the keys; it must end on the last one, back in the maze.
    void visit(const std::vector<std::string>& keys) {
        // Read before the visit because the visit moves the player; leaving returns the player to
        // the cell they came from, so y must end equal to it.
        const std::int32_t cameFrom = player.previousY;
        visitPlace(runInn, keys);
        EXPECT_EQ(player.y, cameFrom);
    }
};

} // namespace

TEST_F(InnVisit, CounterMenuShowsItsEntriesAndMarksTheBuildingSeen) {
    // The total of 17 in copper is 7 coppers plus one silver counted as ten.
    player.copperCoins = 7;
    player.silverCoins = 1;
    // Neither "X" nor "9" is a menu entry, so the menu stays up for both and "down" ends the
    // visit, giving three frames.
    visit({"X", "9", "down"});
    ASSERT_EQ(frames.size(), 3u);
    const CapturedFrame& menu = frames[0];
    EXPECT_EQ(trimmed(menu[0]), "     You are at the Inn's counter");
    EXPECT_EQ(trimmed(menu[2]), "         Do you wish to");
    EXPECT_EQ(trimmed(menu[4]), "           1) Stay the night");
    EXPECT_EQ(trimmed(menu[5]), "           2) Check the time");
    EXPECT_EQ(trimmed(menu[6]), "           3) Apply for a job");
    EXPECT_EQ(trimmed(menu[7]), "           0) Leave");
    EXPECT_EQ(words(menu[9]), "Your coins in copper 17");
    // The highlighted cells are (column, row) pairs: column 12 on rows 4 to 7, the menu's four
    // entry rows.
    EXPECT_EQ(blueCells(), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                               {12, 4}, {12, 5}, {12, 6}, {12, 7}}));
    // One visit is enough to mark each cell of the Green Boar's building seen.
    for (const PlaceCell& cell : greenBoarInnCells) {
        EXPECT_TRUE(isCellSeen(player.mapNumber, cell.x, cell.y)) << cell.x << "," << cell.y;
    }
}

// Three inns mark their buildings seen on entry; the others mark nothing.
TEST_F(InnVisit, EachInnMarksOnlyItsOwnBuildingSeen) {
    using Cells = std::set<std::pair<std::int32_t, std::int32_t>>;
    // Indexed by innTable row: rows 0, 3 and 4 expect their cells, every other row an empty set.
    const Cells marked[7] = {
        {{8, 44}, {9, 44}, {10, 44}, {8, 45}},    {}, {}, {{31, 38}, {32, 39}, {31, 39}},
        {{31, 40}, {32, 40}, {33, 40}, {31, 41}}, {}, {},
    };
    for (std::int32_t row = 0; row < 7; ++row) {
        SCOPED_TRACE(innTable[row].name);
        atInn(row);
        // Cleared before each visit, so the set holds only what this inn marked and not cells left
        // from earlier rows.
        clearAutomap();
        visit({"0"});
        Cells seen;
        // Scans x and y from 0 to 63 on the player's map and collects every cell marked seen.
        for (std::int32_t x = 0; x < 64; ++x) {
            for (std::int32_t y = 0; y < 64; ++y) {
                if (isCellSeen(player.mapNumber, x, y)) {
                    seen.insert({x, y});
                }
            }
        }
        EXPECT_EQ(seen, marked[row]);
    }
}

TEST_F(InnVisit, RoomPagesShowTheInnsRatesWhereThePricesEnd) {
    // The Royal Resort's dearest rooms on both pages, "6" turning back and
    // forth, and "0" on a page leaving the inn at once.
    atInn(royalResort);
    // Frames: the counter menu, the first room page, the second page after "6", the first page
    // again after the second "6"; "0" leaves without a fifth frame.
    visit({"1", "6", "6", "0"});
    ASSERT_EQ(frames.size(), 4u);
    const CapturedFrame& first = frames[1];
    EXPECT_EQ(trimmed(first[0]), "       Would you like to sleep in");
    EXPECT_EQ(trimmed(first[2]), "1) the common area floor      80 coppers");
    EXPECT_EQ(trimmed(first[3]), "2) a Bed with no bath        160 coppers");
    EXPECT_EQ(trimmed(first[4]), "3) a Bed with common Bath    240 coppers");
    EXPECT_EQ(trimmed(first[5]), "4) a Room, with common Bath  320 coppers");
    EXPECT_EQ(trimmed(first[6]), "5) a Room with Bath          400 coppers");
    EXPECT_EQ(trimmed(first[7]), "6) Something better");
    EXPECT_EQ(words(first[9]), "Your coins in copper 2,000");
    const CapturedFrame& second = frames[2];
    // Page two doubles from 800 up to 12,800, while page one's rates are 80 times the entry
    // number.
    EXPECT_EQ(trimmed(second[2]), "1) a Premium Room            800 coppers");
    EXPECT_EQ(trimmed(second[3]), "2) a Deluxe Room           1,600 coppers");
    EXPECT_EQ(trimmed(second[4]), "3) a Small Suite           3,200 coppers");
    EXPECT_EQ(trimmed(second[5]), "4) a Suite                 6,400 coppers");
    // Drawn from column 28, the widest price runs up to its unit word.
    EXPECT_EQ(trimmed(second[6]), "5) Our BEST Suite          12,800coppers");
    EXPECT_EQ(trimmed(second[7]), "6) Something cheaper");
    EXPECT_EQ(frames[3], first);
    // Six choice rows are highlighted, column 1 on rows 2 to 7.
    EXPECT_EQ(blueCells(), (std::vector<std::pair<std::int32_t, std::int32_t>>{
                               {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}));
    // Browsing the pages charges nothing.
    EXPECT_EQ(player.copperCoins, 2000);
}

// The prices are placed so "coppers" stays in one column: a one-digit price such as 7 is followed
// by two spaces, a two-digit one starts where the 7 does, and a three-digit one such as 300 starts
// one column further left.
TEST_F(InnVisit, FirstPagePricesMoveLeftAsTheyGrow) {
    const struct {
        std::int32_t inn;
        const char* floor;
        const char* bath;
    } cases[] = {
        {warriorsRetreat, "1) the common area floor      7  coppers",
         "5) a Room with Bath           37 coppers"},
        {3, "1) the common area floor      60 coppers", "5) a Room with Bath          300 coppers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inn);
        atInn(c.inn);
        // Cleared on each pass so that frames[1] is this inn's room page.
        frames.clear();
        visit({"1", "0"});
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(trimmed(frames[1][2]), c.floor);
        EXPECT_EQ(trimmed(frames[1][6]), c.bath);
    }
}

TEST_F(InnVisit, ANightInTheBestSuiteHealsEveryHourAdvancesTheClockAndPaysOnWaking) {
    // Twelve hours from 20:00 pass midnight; 6 hit points an hour up to the
    // maximum; the 1600 coppers go only when the player wakes.
    const std::int32_t hunger = player.hunger;
    const std::int32_t thirst = player.thirst;
    player.hitPoints = 21;
    // Keys: "1" stay, "6" second page, "5" the best suite, "X" ignored at the sign-in question,
    // "Y" signs in, "0" and "Z" ignored at the wake-up call, "C" twelve hours, "SPACE" dismisses
    // the waking screen and "down" leaves the counter.
    visit({"1", "6", "5", "X", "Y", "0", "Z", "C", "SPACE", "down"});
    // Eight frames up to the last ignored key, one per sleeping hour, then the waking screen and
    // the counter again.
    ASSERT_EQ(frames.size(), 8u + 12u + 2u);
    EXPECT_EQ(words(frames[3][0]), "Our rate for sleeping in");
    EXPECT_EQ(words(frames[3][1]), "our BEST Suite is 1,600 coppers.");
    EXPECT_EQ(words(frames[3][3]), "Do you wish to sign in?");
    EXPECT_EQ(words(frames[3][5]), "(Yes or No)");
    EXPECT_EQ(words(frames[3][9]), "Your coins in copper 2,000");
    const CapturedFrame& call = frames[5];
    EXPECT_EQ(words(call[0]), "How many hours from now do you wish");
    EXPECT_EQ(words(call[1]), "your wake-up call to be set for");
    EXPECT_EQ(words(call[2]), "(Maximum of 12 hours)?");
    EXPECT_EQ(trimmed(call[4]), "  1) 1 hour   2) 2 hours  3) 3 hours");
    EXPECT_EQ(trimmed(call[7]), "  A) 10 hours B) 11 hours C) 12 hours");
    EXPECT_EQ(frames[7], call); // "0" and "Z" do nothing here
    for (std::size_t i = 8; i < 20; ++i) {
        EXPECT_EQ(words(frames[i][2]), "You are sleeping in");
        EXPECT_EQ(words(frames[i][3]), "our BEST Suite.");
    }
    const CapturedFrame& waking = frames[20];
    EXPECT_EQ(words(waking[2]), "Brave adventurer...");
    EXPECT_EQ(words(waking[3]), "It is time to wake up.");
    EXPECT_EQ(words(waking[4]), "I hope you rested well.");
    EXPECT_EQ(words(waking[9]), "( Press a key )");
    EXPECT_EQ(words(frames[21][9]), "Your coins in copper 400");

    // One pause of 1000 ms for each sleeping hour.
    EXPECT_EQ(waits, std::vector<std::int32_t>(12, 1000));
    // 20 + 12 = 32, past midnight, so hour 8 of day 4.
    EXPECT_EQ(player.hour, 8);
    EXPECT_EQ(player.day, 4);
    // From 21, six an hour would pass 50 after five hours (51), so the maximum is what stops it.
    EXPECT_EQ(player.hitPoints, 50);
    // Both rise by 24 over twelve hours, two per hour.
    EXPECT_EQ(player.hunger, hunger + 24);
    EXPECT_EQ(player.thirst, thirst + 24);
    // 2000 − 1600, taken only on waking.
    EXPECT_EQ(player.copperCoins, 400);
}

TEST_F(InnVisit, ANightOnTheFloorHealsSixOnlyOnLuckyHours) {
    // Over many seeded nights, each hour heals 6 or nothing, and the
    // Warrior's Retreat takes its 7 coppers.
    player.maxHitPoints = 100;
    bool someHourHealed = false;
    bool someHourDidNot = false;
    for (unsigned seed = 1; seed <= 8; ++seed) {
        // Each seed gives a different run of lucky hours; across the eight nights at least one
        // hour must heal and at least one night must fall short of all nine.
        std::srand(seed);
        atInn(warriorsRetreat);
        player.hitPoints = 1;
        player.copperCoins = 100;
        // Keys: stay, the common floor, sign in, a wake-up call in nine hours, dismiss the waking
        // screen, leave.
        visit({"1", "1", "Y", "9", "SPACE", "0"});
        // Any number of lucky hours leaves hit points at 1 plus a multiple of 6.
        EXPECT_EQ((player.hitPoints - 1) % 6, 0);
        someHourHealed = someHourHealed || player.hitPoints > 1;
        someHourDidNot = someHourDidNot || player.hitPoints < 1 + 9 * 6;
        // 100 − 7 for the floor.
        EXPECT_EQ(player.copperCoins, 93);
    }
    EXPECT_TRUE(someHourHealed);
    EXPECT_TRUE(someHourDidNot);
}

TEST_F(InnVisit, AShortPurseIsToldAndNothingIsPaidOrSlept) {
    // 49 coppers fall short of the rate of the fifth room on the Green Boar's first page.
    player.copperCoins = 49;
    // The "1" after the apology only dismisses it; "0" then leaves the counter.
    visit({"1", "5", "Y", "1", "0"});
    // Counter, room page, rate question, apology, and the counter again.
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(words(frames[3][1]), "I'm sorry, you have not the funds.");
    EXPECT_EQ(words(frames[3][9]), "( Press a key )");
    EXPECT_EQ(words(frames[4][0]), "You are at the Inn's counter");
    EXPECT_EQ(player.copperCoins, 49);
    EXPECT_EQ(player.hour, 20);
    EXPECT_EQ(player.hitPoints, 10);
    EXPECT_TRUE(waits.empty());
}

TEST_F(InnVisit, NoAtTheRateReturnsToTheCounter) {
    // "X" is ignored at the sign-in question and "N" declines it.
    visit({"1", "3", "X", "N", "0"});
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(words(frames[2][1]), "a bed with common bath is 30 coppers.");
    EXPECT_EQ(words(frames[4][0]), "You are at the Inn's counter");
    EXPECT_EQ(player.copperCoins, 2000);
}

TEST_F(InnVisit, TheTimeScreenNamesTheHourDayMonthAndYear) {
    const struct {
        std::int32_t month;
        const char* line;
    } cases[] = {
        {4, "In the month of Rains"}, {12, "In the month of Lights"}, {13, "In the month of"}};
    for (const auto& c : cases) {
        atInn(greenBoar);
        player.month = c.month;
        frames.clear();
        // "Q" dismisses the time screen and "0" leaves.
        visit({"2", "Q", "0"});
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(trimmed(frames[1][2]), "      Hour 20 of day 3");
        EXPECT_EQ(trimmed(frames[1][3]), std::string("      ") + c.line);
        EXPECT_EQ(trimmed(frames[1][4]), "      In year 2 since abduction");
        EXPECT_EQ(words(frames[1][9]), "( Press a key )");
        EXPECT_EQ(words(frames[2][0]), "You are at the Inn's counter");
    }
}

TEST_F(InnVisit, TheInnsJobIsTakenWorkedAndPaid) {
    atInn(warriorsRetreat);
    innJobOffers[warriorsRetreat] = {2, 3, 14}; // Janitor, Stamina 17
    // The Green Boar's row has no opening, so the offer shown must come from the current inn's
    // row.
    innJobOffers[greenBoar] = {noJobOpening, 0, 0};
    player.stamina = 17;
    player.copperCoins = 5;
    visit({"3", "Y", "SPACE", "0"});
    EXPECT_EQ(words(frames[1][0]), "We have an opening for a Janitor");
    // The pay of 42 matches 3 hours at 14 each, and the clock moves 3 hours, 20 to 23.
    EXPECT_EQ(player.copperCoins, 5 + 42);
    EXPECT_EQ(player.hour, 23);
    EXPECT_EQ(waits, std::vector<std::int32_t>(3, 1000));
    // Once worked, the opening is gone from this inn.
    EXPECT_EQ(innJobOffers[warriorsRetreat].jobIndex, noJobOpening);
    EXPECT_EQ(words(frames.back()[0]), "You are at the Inn's counter");
}

TEST_F(InnVisit, ACellThatIsNoInnsCounterLeavesAtOnce) {
    player.x = 8; // a cell of the Green Boar's building, not its counter
    player.copperCoins = 2000;
    // With no keys the visit must end without reading one: no frame, no marking of the building
    // ((9, 44) is one of its cells) and no charge.
    visit({});
    EXPECT_TRUE(frames.empty());
    EXPECT_FALSE(isCellSeen(player.mapNumber, 9, 44));
    EXPECT_EQ(player.copperCoins, 2000);
}
