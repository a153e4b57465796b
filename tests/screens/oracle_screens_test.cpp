// The oracle driven by scripted keys: the greeting and its keys, gold that
// buys a wisdom or falls short, goods and objects refused until the third
// strike, the Reforged Ring's reward, and the day it stays closed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "encounters/combat.h"
#include "guilds/guilds.h"
#include "guilds/oracle_rules.h"
#include "guilds/oracle_texts.h"
#include "items/object_buffer.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

std::vector<CapturedFrame>& frames = capturedFrames();
// Lines as drawn, with their columns.
std::vector<ScreenTextEntry> drawnLines;

void captureFrame() {
    captureLowerRows();
    for (const ScreenTextEntry& entry : screenRecord()) {
        drawnLines.push_back(entry);
    }
}

// From the greeting: the offer pages to the gold, then the amount.
std::vector<std::string> offerGold(const std::string& digits) {
    std::vector<std::string> keys = {"1", "F", "F", "2"};
    for (const char digit : digits) {
        keys.emplace_back(1, digit);
    }
    keys.push_back("RETURN");
    return keys;
}

const std::vector<std::string> spaces3 = {"SPACE", "SPACE", "SPACE"};
const std::string footer = "<<< Press SPACE to continue >>>";

class OracleVisit : public PlaceScreenTest {
  protected:
    OracleVisit() : PlaceScreenTest({20, 30, 21, 30, Scenario::dungeon, 1}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        player.day = 7;
        player.month = 8;
        player.year = 3;
        player.goldCoins = 12;
        setFramePresentedHook(captureFrame);
    }
    void TearDown() override { setFramePresentedHook(nullptr); }

    static void visit(const std::vector<std::string>& keys) {
        drawnLines.clear();
        visitPlace(runOracle, keys);
        EXPECT_EQ(player.x, 21);
        EXPECT_EQ(player.y, 30);
    }
    static void returnTo(std::int32_t x, std::int32_t y) {
        player.x = x;
        player.y = y;
        player.previousX = x + 1;
        player.previousY = y;
    }
    static std::int32_t carried(std::int32_t row) {
        setObjectLocation(row, ObjectLocation::carried);
        return row;
    }
};

TEST_F(OracleVisit, TheGreetingTakesOneTwoOrDownAndIgnoresOtherKeys) {
    visit({"", "ESC", "0", "2"});
    ASSERT_EQ(frames.size(), 4u);
    const CapturedFrame& greeting = frames[0];
    EXPECT_EQ(words(greeting[1]), "You stand before the great and mighty");
    EXPECT_EQ(words(greeting[3]), "Oracle. What will thee offer for");
    EXPECT_EQ(words(greeting[5]), "words of wisdom?");
    // Columns count from 1.
    EXPECT_EQ(trimmed(greeting[7]), "       Do you (1) make an offering");
    EXPECT_EQ(trimmed(greeting[8]), "           or (2) Leave?");
    EXPECT_EQ(frames[3], greeting);

    returnTo(20, 30);
    visit({"down"});
    // Walking out closes nothing: the oracle greets again the same day.
    EXPECT_FALSE(isOracleClosedToday());
    EXPECT_FALSE(player.oracleRefused);
    EXPECT_EQ(player.goldCoins, 12);

    // Nothing chosen on the pages is no offering.
    returnTo(20, 30);
    visit({"1", "ESC", "2"});
    EXPECT_EQ(player.goldCoins, 12);
    EXPECT_FALSE(isOracleClosedToday());
}

TEST_F(OracleVisit, FiveGoldOrMoreBuysTheNextWisdomAndClosesTheDay) {
    const struct {
        std::string amount;
        std::int32_t left;
    } cases[] = {{"5", 7}, {"99", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        resetPlayer();
        SetUp();
        player.oracleWisdomCount = 3;
        visit(join({offerGold(c.amount), spaces3}));
        EXPECT_EQ(player.goldCoins, c.left);
        EXPECT_GE(framesShowing("You hurl the Gold"), 1);
        EXPECT_GE(framesShowing("into the flaming Oracle pit."), 1);
        const std::string wisdom = oracleWisdomText(3);
        EXPECT_GE(framesShowing(wisdom.substr(0, wisdom.find('@'))), 1);
        EXPECT_GE(framesShowing("May the gods be with you!"), 1);
        EXPECT_EQ(player.oracleWisdomCount, 4);
        EXPECT_TRUE(isOracleClosedToday());
        EXPECT_FALSE(player.oracleRefused);
    }

    // Back the same day: turned away at once.
    returnTo(20, 30);
    visit({"1", "2", "SPACE"});
    EXPECT_EQ(framesShowing("I can give words of wisdom but once"), 3);
    EXPECT_EQ(framesShowing("per day. Return tomorrow."), 3);
    EXPECT_EQ(framesShowing(footer), 3);
    EXPECT_EQ(framesShowing("Do you (1) make an offering"), 0);
    EXPECT_TRUE(player.oracleRefused);
    EXPECT_EQ(player.oracleWisdomCount, 4);

    // The next day the oracle greets the player again.
    returnTo(20, 30);
    player.day = 8;
    visit({"2"});
    EXPECT_EQ(framesShowing("Do you (1) make an offering"), 1);
    EXPECT_FALSE(isOracleClosedToday());
}

TEST_F(OracleVisit, WithAllTenToldFiveGoldStillBuysTheFarewell) {
    player.oracleWisdomCount = 10;
    visit(join({offerGold("5"), {"SPACE", "SPACE"}}));
    EXPECT_EQ(player.goldCoins, 7);
    EXPECT_EQ(framesShowing("May the gods be with you!"), 1);
    EXPECT_EQ(player.oracleWisdomCount, 10);
    EXPECT_TRUE(isOracleClosedToday());
}

// Gold that falls short, gold the purse cannot pay, keys and a ring half:
// the third strike sends the player off for the day.
TEST_F(OracleVisit, ThreeRefusedOfferingsTurnThePlayerAwayForTheDay) {
    player.goldCoins = 2;
    player.keys = 2;
    // A new character carries its clothes in row 0; the half comes next.
    const std::int32_t half = carried(addQuestItemOnFloor(goblinRingHalfItem));
    ASSERT_EQ(half, 1);
    visit(join({offerGold("3"),
                {"SPACE", "SPACE"}, // strike 1
                offerGold("5"),
                {"ESC"}, // ignored: the pages open again
                {"1", "F", "2", "4", "RETURN"},
                spaces3, // keys, strike 2
                {"1", "F", "F", "F", "2"},
                spaces3, // the half, strike 3
                {"SPACE"}}));
    EXPECT_EQ(player.goldCoins, 0);
    EXPECT_EQ(framesShowing("I am sorry but your offering is not"), 1);
    EXPECT_EQ(player.keys, 0);
    EXPECT_EQ(framesShowing("You toss the Key(s)"), 1);
    EXPECT_EQ(framesShowing("Key(s) is"), 1);
    EXPECT_EQ(framesShowing("You toss the Goblin Ring Half"), 1);
    EXPECT_EQ(framesShowing("Goblin Ring Half is"), 1);
    EXPECT_EQ(framesShowing("I have no interest in your worthless"), 2);
    EXPECT_EQ(objectBuffer[half].location, ObjectLocation::gone);
    // The last word goes onto the next row: 43 letters do not fit in 40.
    int patienceFrames = 0;
    for (const ScreenTextEntry& entry : drawnLines) {
        if (entry.text == "Return tomorrow you have tried my") {
            ++patienceFrames;
            EXPECT_EQ(entry.row, 1);
            EXPECT_EQ(entry.column, 4);
        }
        if (entry.text == "patience.") {
            EXPECT_EQ(entry.row, 2);
        }
        EXPECT_GE(entry.column, 1) << entry.text;
        EXPECT_LE(entry.column + static_cast<std::int32_t>(entry.text.size()) - 1, 40)
            << entry.text;
    }
    EXPECT_EQ(patienceFrames, 1);
    EXPECT_TRUE(isOracleClosedToday());
    EXPECT_TRUE(player.oracleRefused);
    EXPECT_EQ(player.oracleWisdomCount, 0);

    returnTo(20, 30);
    visit({"SPACE"});
    EXPECT_EQ(framesShowing("I can give words of wisdom but once"), 1);
}

TEST_F(OracleVisit, PreciousGoodsBurnWithTheirOwnVerdict) {
    player.gems = 4;
    player.copperCoins = 30;
    visit(join({{"1", "F", "4", "3", "RETURN"},
                spaces3, // gems
                {"1", "F", "F", "4", "5", "0", "RETURN"},
                spaces3, // copper
                {"2"}}));
    EXPECT_EQ(player.gems, 1);
    EXPECT_EQ(player.copperCoins, 0);
    EXPECT_EQ(framesShowing("You toss the Gem(s)"), 1);
    EXPECT_EQ(framesShowing("Copper is"), 1);
    EXPECT_EQ(framesShowing("I only like gold!"), 2);
    EXPECT_FALSE(isOracleClosedToday()); // two strikes only
}

TEST_F(OracleVisit, TheReforgedRingIsRewardedWithoutAStrike) {
    const std::int32_t half = carried(addQuestItemOnFloor(trollRingHalfItem));
    const std::int32_t ring = carried(addQuestItemOnFloor(joinedRingItem));
    player.stamina = 100;
    player.charisma = 253;
    player.wisdom = 255;
    player.alignment = 40;
    ASSERT_EQ(ring, 2);
    visit(join({{"1", "F", "F", "F", "3", "SPACE", "SPACE"}, {"2"}}));
    EXPECT_EQ(framesShowing("The flames flare fiercely as the"), 1);
    EXPECT_EQ(framesShowing("Reforged Ring is"), 1);
    EXPECT_EQ(framesShowing("You have just destroyed the ring of"), 1);
    EXPECT_EQ(framesShowing("this evil artifact I shall reward you!"), 1);
    EXPECT_EQ(player.stamina, 105);
    EXPECT_EQ(player.charisma, 255);
    EXPECT_EQ(player.wisdom, 255);
    EXPECT_EQ(player.alignment, 45);
    EXPECT_EQ(objectBuffer[ring].location, ObjectLocation::gone);
    EXPECT_EQ(objectBuffer[half].location, ObjectLocation::carried);
    EXPECT_FALSE(isOracleClosedToday());
    EXPECT_EQ(player.oracleWisdomCount, 0);
    // Greeted again after the reward, then left with "2".
    EXPECT_EQ(framesShowing("Do you (1) make an offering"), 2);
}

} // namespace
