// The City healers driven by scripted keys: who is in at which hour, the
// menus and their prices in copper, each service's effect and cost, and the
// prices that grow on a quick return.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "guilds/guilds.h"
#include "shell/pictures.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/picture_test_support.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/automap.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/player_reset.h"

using picture_test::pictureShows;

namespace {

// Each visit starts this list afresh, as the hours test shows by finding exactly one frame per
// visit. A frame is indexed by text row, so frames[0][9] is the purse line of the first frame.
std::vector<CapturedFrame>& frames = capturedFrames();

// Place numbers of the two healers. Services bought at firstHealer are stamped into slot 0 of the
// healerVisit fields and those at secondHealer into slot 1, as the last test checks. Place 12 in
// the hours table keeps firstHealer's hours.
constexpr std::int32_t secondHealer = 75;
constexpr std::int32_t firstHealer = 0;

class Healer : public PlaceScreenTest {
  protected:
    // Every visit here starts at 29,35, and the tests expect the player at 29,36 afterwards,
    // whether the healer was in or not.
    Healer() : PlaceScreenTest({29, 35, 29, 36, Scenario::city, 0}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        player.placeId = firstHealer;
        // 5000 copper in all. purseInCopper reads the total back, so every price sum in these
        // tests is in copper.
        setPurse(0, 0, 5000);
        // 13:20 on day 5 lies inside firstHealer's hours. This day, hour and minute are what a
        // bought service stamps into the healerVisit fields.
        player.day = 5;
        player.month = 3;
        player.hour = 13;
        player.minute = 20;
        // 20 of 50 hit points leaves room for the healing tests to buy up to 30.
        player.hitPoints = 20;
        player.maxHitPoints = 50;
    }
    // Clears the frame-presented hook so that nothing a later test presents is handed to it.
    void TearDown() override { setFramePresentedHook(nullptr); }

    static void visit(const std::vector<std::string>& keys) { visitPlace(runHealer, keys); }
};

TEST_F(Healer, EachHealerIsInOnlyAtHisOwnHours) {
    const struct {
        std::int32_t placeId;
        std::int32_t hour;
        bool in;
    } cases[] = {
        {firstHealer, 13, true},  {secondHealer, 13, false}, {firstHealer, 14, false},
        {secondHealer, 14, true}, {firstHealer, 0, false},   {secondHealer, 0, true},
        {firstHealer, 23, true},  {secondHealer, 23, false}, {12, 13, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.placeId) + " at " + std::to_string(c.hour));
        player.placeId = c.placeId;
        player.hour = c.hour;
        player.x = 29;
        player.y = 35;
        // When the healer is in, the menu shows and "0" leaves it. When he is out, the notice
        // shows and SPACE dismisses it. Either path yields exactly one frame.
        visit({c.in ? "0" : "SPACE"});
        ASSERT_EQ(frames.size(), 1u);
        if (c.in) {
            EXPECT_EQ(words(frames[0][0]), "Welcome Stranger!");
            EXPECT_TRUE(pictureShows(15));
        } else {
            EXPECT_EQ(words(frames[0][1]), "It looks as though the");
            EXPECT_EQ(words(frames[0][3]), "Healer is not here.");
            EXPECT_EQ(words(frames[0][9]), "( Press SPACE to continue )");
            EXPECT_TRUE(pictureShows(21));
        }
        // Leaving costs nothing either way.
        EXPECT_EQ(player.x, 29);
        EXPECT_EQ(player.y, 36);
        EXPECT_EQ(purseInCopper(), 5000);
    }
}

TEST_F(Healer, OnlySpaceLeavesTheEmptyHouse) {
    player.hour = 14;
    // Empty, ESC, "0" and "down" each leave the notice standing, so five frames show it and only
    // the final SPACE ends the visit.
    visit({"", "ESC", "0", "down", "SPACE"});
    EXPECT_EQ(framesShowing("Healer is not here."), 5);
}

TEST_F(Healer, EntryMarksTheHealersBuildingSeen) {
    clearAutomap();
    player.hour = 13;
    visit({"0"});
    // The 3 × 3 block around the door cell 29,35 is marked, and no cell of the second healer's
    // building.
    for (std::int32_t x = 28; x <= 30; ++x) {
        for (std::int32_t y = 34; y <= 36; ++y) {
            EXPECT_TRUE(isCellSeen(0, x, y)) << x << "," << y;
        }
    }
    EXPECT_FALSE(isCellSeen(0, 31, 44));

    clearAutomap();
    player.placeId = secondHealer;
    player.x = 32;
    player.y = 44;
    player.hour = 3; // out: the building is still seen
    visit({"SPACE"});
    // The second healer's door cell and the three cells the test expects to be marked with it.
    const std::pair<std::int32_t, std::int32_t> cells[] = {{32, 44}, {31, 44}, {33, 44}, {31, 43}};
    for (const auto& cell : cells) {
        EXPECT_TRUE(isCellSeen(0, cell.first, cell.second)) << cell.first << "," << cell.second;
    }
    EXPECT_FALSE(isCellSeen(0, 29, 35));
}

TEST_F(Healer, MainMenuIgnoresOtherKeysAndDownLeavesLikeZero) {
    // None of these keys picks a service. "", ESC, "5" and "Y" redraw the menu and "down" leaves,
    // which gives five identical menu frames.
    visit({"", "ESC", "5", "Y", "down"});
    ASSERT_EQ(frames.size(), 5u);
    for (const CapturedFrame& menu : frames) {
        EXPECT_EQ(words(menu[0]), "Welcome Stranger!");
        EXPECT_EQ(words(menu[1]), "How may I serve you?");
        EXPECT_TRUE(frameShows(menu, 3, 11, "(1) Heal"));
        EXPECT_TRUE(frameShows(menu, 4, 11, "(2) Cleanse"));
        EXPECT_TRUE(frameShows(menu, 5, 11, "(3) Remove delusions"));
        EXPECT_TRUE(frameShows(menu, 6, 11, "(4) Diagnose"));
        EXPECT_TRUE(frameShows(menu, 7, 11, "(0) Leave"));
        EXPECT_EQ(words(menu[9]), "Your coins in copper 5,000");
    }
    EXPECT_EQ(player.y, 36);
    // Leaving without buying leaves the visit unstamped.
    EXPECT_EQ(player.healerVisitDay[0], 0);
}

TEST_F(Healer, ASecondDiagnosisInTheSameVisitCostsEightTimesTheBase) {
    player.diseases[0] = 3;
    // The unlisted "" and "X" redraw the question, and "Y" buys at 10 and stamps the visit at
    // 13:20. The clock has not moved, so the second "4" is priced as a same-minute return: 10 × 8
    // = 80.
    visit({"4", "", "X", "Y", "SPACE", "4", "Y", "SPACE", "0"});
    const CapturedFrame* question = firstFrameShowing("Shall I check for and diagnose disease");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(words((*question)[2]), "for 10 coppers?");
    EXPECT_EQ(words((*question)[5]), "(Yes or No)");
    EXPECT_EQ(words((*question)[9]), "Your coins in copper 5,000");
    EXPECT_EQ(framesShowing("for 10 coppers?"), 3); // the unlisted keys keep it
    EXPECT_EQ(framesShowing("for 80 coppers?"), 1);
    EXPECT_EQ(framesShowing("IT SHALL BE DONE!"), 2);
    EXPECT_EQ(purseInCopper(), 5000 - 10 - 80);
    // The first slot's 3 becomes 15, and only firstHealer's slot 0 is stamped.
    EXPECT_EQ(player.diseases[0], 15);
    EXPECT_EQ(player.healerVisitDay[0], 5);
    EXPECT_EQ(player.healerVisitHour[0], 13);
    EXPECT_EQ(player.healerVisitMinute[0], 20);
    EXPECT_EQ(player.healerVisitDay[1], 0);
}

TEST_F(Healer, DiagnosisOfAKnownOrNoDiseaseStillTakesThePrice) {
    for (std::int32_t disease : {0, 15}) {
        SCOPED_TRACE(disease);
        // Cleared each round so that the second round is not priced as a quick return.
        player.healerVisitDay[0] = 0;
        player.healerVisitHour[0] = 0;
        player.healerVisitMinute[0] = 0;
        player.copperCoins = 100;
        player.diseases[0] = disease;
        player.diseases[1] = 4;
        visit({"4", "Y", "SPACE", "0"});
        // 100 - 10 = 90: the price is taken even when nothing is changed, and the second disease
        // slot stays at 4.
        EXPECT_EQ(purseInCopper(), 90);
        EXPECT_EQ(player.diseases[0], disease);
        EXPECT_EQ(player.diseases[1], 4);
    }
}

TEST_F(Healer, HealingPaysForEveryHitPointTypedAndStopsAtTheMaximum) {
    player.hitPoints = 47;
    // Typing "1", "0" asks for 10 hits at 10 each. All 100 are charged although only 3 fit under
    // the maximum of 50.
    visit({"1", "1", "0", "RETURN", "SPACE", "0"});
    const CapturedFrame* prompt = firstFrameShowing("Cure how many hits at");
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(words((*prompt)[2]), "10 coppers each?");
    EXPECT_EQ(framesShowing("IT SHALL BE DONE!"), 1);
    EXPECT_EQ(purseInCopper(), 5000 - 100);
    EXPECT_EQ(player.hitPoints, 50);
    EXPECT_EQ(player.healerVisitDay[0], 5);

    // Back in the same minute: eighty a hit point.
    player.hitPoints = 10;
    // The stamp from the first purchase still matches the clock's minute, so the price is 80. ESC
    // ends the entry with 5 typed, and 5 × 80 = 400 is charged for 5 hit points.
    visit({"1", "5", "ESC", "SPACE", "0"});
    EXPECT_EQ(framesShowing("80 coppers each?"), 2); // before and after the "5"
    EXPECT_EQ(purseInCopper(), 4900 - 400);
    EXPECT_EQ(player.hitPoints, 15);
}

TEST_F(Healer, HealingNothingOrTooMuchCostsNothing) {
    // An empty entry and a typed 0 buy nothing. 501 hits at 10 each would cost 5010, more than the
    // 5000 held, so the funds notice shows once and nothing is stamped.
    const std::vector<std::vector<std::string>> scripts = {
        {"1", "RETURN", "0"},
        {"1", "0", "RETURN", "0"},
        {"1", "5", "0", "1", "RETURN", "SPACE", "0"}, // 501 x 10 over the 5000
    };
    for (const auto& keys : scripts) {
        visit(keys);
        EXPECT_EQ(purseInCopper(), 5000);
        EXPECT_EQ(player.hitPoints, 20);
        EXPECT_EQ(player.healerVisitDay[0], 0);
    }
    EXPECT_EQ(framesShowing("I'm sorry... You have not the funds."), 1);
}

TEST_F(Healer, TheCleanseMenuSellsEachCureAtItsPrice) {
    for (std::int32_t& poison : player.poisons) {
        poison = 9;
    }
    for (std::int32_t& disease : player.diseases) {
        disease = 15;
    }
    player.intoxication = 120;
    // Trace: "2" opens the cleanse menu, and "", "down" and ESC redraw it. "1" buys poisons at 100
    // and stamps the visit, and SPACE returns to the main menu. "2" reopens the cleanse menu, now
    // at eight times the base, and "2" buys diseases. SPACE, "2", "3" buy alcohol, and SPACE, "0"
    // leave. That makes six menu frames, two of them showing 1600.
    visit({"2", "", "down", "ESC", "1", "SPACE", "2", "2", "SPACE", "2", "3", "SPACE", "0"});
    const CapturedFrame* menu = firstFrameShowing("Remove which illnesses?");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(words((*menu)[1]), "Remove which illnesses?");
    EXPECT_TRUE(frameShows(*menu, 3, 1, "(1) Cleanse Poisons"));
    EXPECT_TRUE(frameShows(*menu, 4, 1, "(2) Cure Diseases"));
    EXPECT_TRUE(frameShows(*menu, 5, 1, "(3) Remove Alcohol"));
    EXPECT_TRUE(frameShows(*menu, 6, 1, "(0) None"));
    EXPECT_TRUE(frameShows(*menu, 3, 24, "100 coppers"));
    EXPECT_TRUE(frameShows(*menu, 4, 24, "200 coppers"));
    EXPECT_TRUE(frameShows(*menu, 5, 24, "20 coppers"));
    EXPECT_EQ(words((*menu)[9]), "Your coins in copper 5,000");
    EXPECT_EQ(framesShowing("Remove which illnesses?"), 6); // "", "down", "ESC" keep it
    // Cured once, the diseases cost eight times the base for the rest of the visit.
    EXPECT_EQ(
        std::count_if(frames.begin(), frames.end(),
                      [](const CapturedFrame& f) { return frameShows(f, 4, 24, "1600 coppers"); }),
        2);
    // Only the poison cure is at base price. The diseases at 200 × 8 = 1600 and the alcohol at 20
    // × 8 = 160 follow it within the same minute.
    EXPECT_EQ(purseInCopper(), 5000 - 100 - 1600 - 160);
    // Each cure clears all four slots of its kind.
    for (std::int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(player.poisons[i], 0);
        EXPECT_EQ(player.diseases[i], 0);
    }
    EXPECT_EQ(player.intoxication, 0);
}

TEST_F(Healer, RemovingDelusionsIsSoldWhenThePurseHoldsIt) {
    player.deluded = 1;
    // One copper short of the 200 price: the service is refused and the visit left unstamped.
    player.copperCoins = 199;
    visit({"3", "Y", "SPACE", "0"});
    const CapturedFrame* question = firstFrameShowing("Shall I remove your delusions");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(words((*question)[2]), "for 200 coppers?");
    EXPECT_EQ(framesShowing("I'm sorry... You have not the funds."), 1);
    EXPECT_EQ(player.deluded, 1);
    EXPECT_EQ(purseInCopper(), 199);
    EXPECT_EQ(player.healerVisitDay[0], 0);

    // Paid in silver and gold when the coppers run out.
    player.copperCoins = 0;
    // With no copper, 5 silver and 2 gold still cover the 200, and what remains reads as 50 in
    // copper.
    player.silverCoins = 5;
    player.goldCoins = 2;
    visit({"3", "Y", "SPACE", "0"});
    EXPECT_EQ(player.deluded, 0);
    EXPECT_EQ(purseInCopper(), 50);
}

TEST_F(Healer, DecliningCostsNothingAndKeepsThePrices) {
    player.deluded = 1;
    // "N" declines the delusions and "0" picks None in the cleanse menu. Neither stamps the visit,
    // so the later diagnosis is still at the base 10.
    visit({"3", "N", "2", "0", "4", "Y", "SPACE", "0"});
    EXPECT_EQ(player.deluded, 1);
    EXPECT_EQ(framesShowing("for 10 coppers?"), 1);
    EXPECT_EQ(purseInCopper(), 5000 - 10);
}

// Each row gives the stamp in one slot and the diagnosis price that follows at 13:20 on day 5.
// Another day gives 10, the same day in another hour 20, the same hour in another minute 40 and
// the same minute 80. The other healer's slot and impossible values leave the base price.
TEST_F(Healer, PricesGrowOnAQuickReturnToTheSameHealer) {
    const struct {
        const char* when;
        std::int32_t slot;
        std::int32_t day, hour, minute;
        std::int32_t diagnosis;
    } cases[] = {
        {"never", 0, 0, 0, 0, 10},
        {"another day", 0, 4, 13, 20, 10},
        {"same day, another hour, a later month", 0, 5, 11, 20, 20},
        {"same hour, another minute", 0, 5, 13, 0, 40},
        {"the same minute", 0, 5, 13, 20, 80},
        {"the other healer's visit", 1, 5, 13, 20, 10},
        {"a visit time no clock can show, from a damaged save", 0, -7, 99, INT_MIN, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        // Both slots are cleared first so that only the case's slot holds a stamp.
        for (std::int32_t slot = 0; slot < 2; ++slot) {
            player.healerVisitDay[slot] = 0;
            player.healerVisitHour[slot] = 0;
            player.healerVisitMinute[slot] = 0;
        }
        player.healerVisitDay[c.slot] = c.day;
        player.healerVisitHour[c.slot] = c.hour;
        player.healerVisitMinute[c.slot] = c.minute;
        player.copperCoins = 1000;
        // The stamp holds no month, so month 4 against SetUp's 3 still counts the day-5 stamp as
        // today.
        player.month = 4;
        visit({"4", "Y", "SPACE", "0"});
        EXPECT_EQ(purseInCopper(), 1000 - c.diagnosis);
    }
}

TEST_F(Healer, TheSecondHealerKeepsHisOwnVisit) {
    // At 14:00 the second healer is in. His visit lands in slot 1 and is priced at the base 10,
    // untouched by slot 0.
    player.placeId = secondHealer;
    player.hour = 14;
    player.x = 32;
    player.y = 44;
    visit({"4", "Y", "SPACE", "0"});
    EXPECT_EQ(player.healerVisitDay[1], 5);
    EXPECT_EQ(player.healerVisitHour[1], 14);
    EXPECT_EQ(player.healerVisitDay[0], 0);
    EXPECT_EQ(purseInCopper(), 4990);
}

} // namespace
