// The general store driven by scripted keys through its menus: what it shows,
// what it takes from the purse and what the player has afterwards.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/place_kit.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/screen_text.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "trade/city_store_tables.h"
#include "trade/trade.h"
#include "world/automap.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Runs the general store through visitPlace with scripted key lists and reads the outcome from
// captured frames, the purse, the provision counts, the object buffer, the keeper's goodwill and
// the automap. Each test starts at day 12 in maze mode with a cleared automap and a purse of 200
// silvers. Frame text is matched by searching anywhere on the screen, or by reading fixed rows
// from one frame picked by its text. Prices used throughout are 6 silvers per food packet, 2
// torches for 8 silvers, the Leather Breastplate at 127 and the stiletto at 22.
std::vector<CapturedFrame>& frames = capturedFrames();

// The first captured frame that shows the text anywhere, or an empty one.
CapturedFrame frameShowingOrEmpty(const std::string& text) {
    // firstFrameShowing returns null when no frame matches; copying into an empty frame lets
    // callers test empty() instead of dereferencing.
    const CapturedFrame* frame = firstFrameShowing(text, RowMatch::anywhere);
    return frame != nullptr ? *frame : CapturedFrame{};
}

// Counts carried rows with a given type and table index. The loop stops at whichever is smaller,
// objectCount or the buffer size, so a count larger than the buffer is never read past.
std::int32_t carriedRowsOf(std::int32_t type, std::int32_t kind) {
    std::int32_t count = 0;
    for (std::int32_t row = 0; row < player.objectCount && row < objectBufferSize; ++row) {
        const ObjectRecord& object = objectBuffer[row];
        if (object.type == type && object.tableIndex == kind &&
            object.location == ObjectLocation::carried) {
            ++count;
        }
    }
    return count;
}

class CityStore : public PlaceScreenTest {
  protected:
    CityStore() : PlaceScreenTest({45, 4, 44, 4}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        // Cleared on both sides of each test so the building-marking check sees only cells marked
        // by this test's visits.
        clearAutomap();
        player.screenMode = ScreenMode::maze;
        // The day matters to the stock: in the short-purse test, day 30 has no compasses or
        // timepieces while day 31 has compasses.
        player.day = 12;
        // 200 silvers and zero in the other two coins; every expected purse below is worked from
        // this 200.
        setPurse(0, 200, 0);
    }
    void TearDown() override {
        setFramePresentedHook(nullptr);
        clearAutomap();
    }

    // Every way out of the store leaves the player at x 44, one less than the starting 45.
    void visit(const std::vector<std::string>& keys) {
        visitPlace(runCityStore, keys);
        EXPECT_EQ(player.x, 44);
    }
};

// Goodwill of 2 or more gets the welcome; 1 or 0 gets the churl line. "X" and "9" do nothing on
// the main menu, so each visit has three frames.
TEST_F(CityStore, KeeperGreetsByGoodwillAndTheStoreMarksItsBuilding) {
    const struct {
        std::int32_t goodwill;
        const char* leaveKey;
        const char* greeting;
    } cases[] = {{2, "0", "Welcome to our shoppe. I am Omar, Jeff's"},
                 {4, "down", "Welcome to our shoppe. I am Omar, Jeff's"},
                 {1, "0", "What are you here for, churl?"},
                 {0, "down", "What are you here for, churl?"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goodwill);
        player.storeGoodwill = c.goodwill;
        visit({"X", "9", c.leaveKey});
        ASSERT_FALSE(frames.empty());
        const CapturedFrame& menu = frames.front();
        EXPECT_NE(menu[1].find(c.greeting), std::string::npos);
        EXPECT_EQ(trimmed(menu[4]), "     (1) Stocking up on provisions");
        EXPECT_EQ(trimmed(menu[8]), "     (0) Leave");
        EXPECT_EQ(trimmed(menu[9]), ""); // no purse on the main menu
        // Only the welcome runs on to a second row.
        if (c.goodwill >= 2) {
            EXPECT_EQ(trimmed(menu[2]), "   twin brother.  How can I help you?");
        }
        EXPECT_EQ(frames.size(), 3u);
    }
    // The six cells at x 45 to 46 and y 3 to 5, around the store's 45,4, are marked seen by a
    // visit.
    for (const PlaceCell cell :
         std::vector<PlaceCell>{{45, 3}, {46, 3}, {45, 4}, {46, 4}, {45, 5}, {46, 5}}) {
        EXPECT_TRUE(isCellSeen(player.mapNumber, cell.x, cell.y));
    }
}

TEST_F(CityStore, ProvisionsAreSoldByTheCountAfterTheSentence) {
    player.foodPackets = 1;
    player.waterFlasks = 0;
    // Three food packets, agreed; one water flask, forgotten.
    visit({"1", "1", "3", "RETURN", "1", "SPACE", "2", "1", "RETURN", "2", "0", "0"});
    EXPECT_GT(framesShowing("What provisions are you interested in?", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("How many food packets do you want", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("Let's see...3 food packets at", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("of 18 silvers.", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("A thousand blessings.", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("That will be 4 silvers for one of", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("my fine water flasks.", RowMatch::anywhere), 0);
    // 3 packets at 6 silvers is 18, so 200 − 18 = 182; the forgotten flask costs nothing, and food
    // goes from 1 to 4.
    EXPECT_EQ(player.silverCoins, 182);
    EXPECT_EQ(player.foodPackets, 4);
    EXPECT_EQ(player.waterFlasks, 0);
    const CapturedFrame confirm = frameShowingOrEmpty("Let's see...");
    ASSERT_FALSE(confirm.empty());
    EXPECT_EQ(trimmed(confirm[6]), "           (1) Agree to sale");
    EXPECT_EQ(trimmed(confirm[7]), "           (2) Forget it");
}

TEST_F(CityStore, AskingForMoreThanTheStockAsksAgain) {
    player.torches = 0;
    // "1","4" asks for 14 torches, which is over the stock, so the keeper answers once and asks
    // again; "2" then fits.
    visit({"1", "3", "1", "4", "RETURN", "SPACE", "2", "RETURN", "1", "SPACE", "0", "0"});
    // Read after the sale, so the count quoted in the message is this plus the two torches sold.
    const std::int32_t stockLeft = storeProvisionStock[2];
    EXPECT_GE(stockLeft + 2, 9);
    EXPECT_EQ(framesShowing("I only have " + std::to_string(stockLeft + 2) + " to hand.",
                            RowMatch::anywhere),
              1);
    EXPECT_GT(framesShowing("How many torches do you want", RowMatch::anywhere), 1);
    // 200 − 192 = 8 silvers for the two torches.
    EXPECT_EQ(player.torches, 2);
    EXPECT_EQ(player.silverCoins, 192);
}

TEST_F(CityStore, ShortPurseAndEmptyShelvesTakeNothing) {
    player.silverCoins = 14;
    player.compasses = 0;
    player.timepieces = 0;
    player.day = 30;
    // Day 30: no compasses and no timepieces, and no question asked.
    visit({"1", "4", "SPACE", "5", "SPACE", "0", "0"});
    // With nothing on the shelf, the keeper goes straight to the "out of" message without asking a
    // count; once each for compasses and timepieces.
    EXPECT_EQ(framesShowing("I'm sorry, but I seem to be out of", RowMatch::anywhere), 2);
    EXPECT_EQ(framesShowing("How many", RowMatch::anywhere), 0);

    player.day = 31;
    visit({"1", "4", "1", "RETURN", "1", "SPACE", "0", "0"});
    EXPECT_GT(framesShowing("How many compasses do you want", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("Thou would be wise to check thy funds", RowMatch::anywhere), 0);
    // 14 silvers is too few for one compass here, so neither the purse nor the count changes.
    EXPECT_EQ(player.silverCoins, 14);
    EXPECT_EQ(player.compasses, 0);
}

TEST_F(CityStore, BattleGearIsBoughtThroughTheBargainAndCarried) {
    ASSERT_TRUE(loadWeaponTableFrom(weaponFilePath));
    // Empties the buffer so the new rows can be counted from zero.
    player.objectCount = 0;
    // The breastplate at its price; then a stiletto (row 5 on screen).
    visit({"2", "1", "1", "X", "5", "1", "X", "ESC"});
    const CapturedFrame list = frameShowingOrEmpty("What would you like?");
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(trimmed(list[0]), "  What would you like? (0 to go back)");
    EXPECT_EQ(trimmed(list[2]), "(1) Leather Breastplate      127 silvers");
    EXPECT_EQ(trimmed(list[5]), "(4) Leather Helm              27 silvers");
    // Row 8 holds the "{" marker when more list rows lie below; the apparel test shows the
    // matching " }" on row 1 when the list is scrolled.
    EXPECT_EQ(trimmed(list[8]), " {");
    EXPECT_GT(framesShowing("The cost for Leather Breastplate", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("It will serve you well!", RowMatch::anywhere), 0);
    // The purse in silver on the list before and after each sale.
    EXPECT_NE(list[9].find("Your coins in silver 200"), std::string::npos);
    EXPECT_GT(framesShowing("Your coins in silver 73", RowMatch::anywhere), 0);
    // 200 − 127 = 73 after the breastplate, then 73 − 22 = 51 after the stiletto; the last frame
    // shows the list again.
    EXPECT_NE(frames.back()[9].find("Your coins in silver 51"), std::string::npos);
    EXPECT_EQ(player.silverCoins, 200 - 127 - 22);
    // The breastplate is armour table index 5 and the stiletto is weapon index 61.
    EXPECT_EQ(carriedRowsOf(ObjectType::armour, 5), 1);
    EXPECT_EQ(carriedRowsOf(ObjectType::weapon, 61), 1);
    EXPECT_EQ(player.storeGoodwill, 2);
}

TEST_F(CityStore, ApparelShortPurseWaitsForSpaceAndTheListsShareTheirScroll) {
    player.silverCoins = 5;
    // Battle gear scrolled down by one, back, then apparel: it opens scrolled.
    visit({"2", "down", "0", "3", "1", "1", "X", "SPACE", "ESC"});
    const CapturedFrame apparel = frameShowingOrEmpty("Floppy Leather Hat");
    ASSERT_FALSE(apparel.empty());
    EXPECT_EQ(trimmed(apparel[1]), " }");
    EXPECT_NE(apparel[2].find("Floppy Leather Hat"), std::string::npos);
    EXPECT_GT(framesShowing("The cost for Floppy Leather Hat", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("3) Select other apparel", RowMatch::anywhere), 0);
    EXPECT_EQ(framesShowing("Thou would be wise to check thy funds", RowMatch::anywhere),
              2); // "X" kept it
    EXPECT_EQ(player.silverCoins, 5);
    // Five silvers buys nothing, so no garment is carried.
    EXPECT_EQ(carriedRowsOf(ObjectType::clothing, 2), 0);
}

TEST_F(CityStore, GearShortPurseAndApparelPurchaseEachEndOnAnyKey) {
    player.silverCoins = 100;
    player.objectCount = 0;
    // The breastplate (127) agreed with 100 silvers, then "X"; the list
    // again; apparel; the cap (12) agreed, then "Q"; the list again.
    visit({"2", "1", "1", "X", "0", "3", "1", "1", "Q", "ESC"});

    // Exactly one frame: "X" ends this screen at once.
    ASSERT_EQ(framesShowing("Thine eyes are bigger than thy purse!", RowMatch::anywhere), 1);
    const CapturedFrame shortPurse = frameShowingOrEmpty("Thine eyes are bigger");
    EXPECT_EQ(trimmed(shortPurse[1]), " Thine eyes are bigger than thy purse!");
    // The short-purse screen asks for a key on row 9.
    EXPECT_EQ(trimmed(shortPurse[9]), "            ( Press a key )");
    EXPECT_EQ(player.storeGoodwill, 2);

    ASSERT_EQ(framesShowing("Excellent decision", RowMatch::anywhere), 1);
    const CapturedFrame purchase = frameShowingOrEmpty("Excellent decision");
    EXPECT_EQ(trimmed(purchase[1]), "           Excellent decision");
    // The purchase screen shows no key prompt, yet "Q" still ends it.
    EXPECT_EQ(trimmed(purchase[9]), "");
    // The cap costs 12, so 100 − 12 = 88, and the unaffordable breastplate is not carried.
    EXPECT_EQ(player.silverCoins, 100 - 12);
    EXPECT_EQ(carriedRowsOf(ObjectType::clothing, 1), 1);
    EXPECT_EQ(carriedRowsOf(ObjectType::armour, 5), 0);

    // Each screen goes back to the list its item came from.
    for (const char* text : {"Thine eyes are bigger", "Excellent decision"}) {
        // Finds the first frame whose row 1 holds the text; the frame after it must be the list
        // screen.
        std::size_t i = 0;
        while (i < frames.size() && trimmed(frames[i][1]).find(text) == std::string::npos) {
            ++i;
        }
        // Asserted first so frames[i + 1] below is never read past the end.
        ASSERT_LT(i + 1, frames.size()) << text;
        EXPECT_NE(frames[i + 1][0].find("What would you like?"), std::string::npos) << text;
    }
}

TEST_F(CityStore, ThrownOutLowersGoodwillAndABargainRestoresIt) {
    player.storeGoodwill = 2;
    // After picking the breastplate, "2" makes an offer: 50, then 60. Both are under the floor of
    // 95, so the second one gets the player thrown out and goodwill drops from 2 to 1.
    visit({"2", "1", "2", "5", "0", "RETURN", "2", "6", "0", "RETURN", "SPACE"});
    EXPECT_GT(framesShowing("I demand at least 95 silvers!", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("Leave my shoppe and don't return", RowMatch::anywhere), 0);
    EXPECT_EQ(player.storeGoodwill, 1);
    EXPECT_EQ(player.silverCoins, 200);

    // Churl now; an offer at the list price is taken and the welcome is back.
    visit({"2", "1", "2", "1", "2", "7", "RETURN", "SPACE", "SPACE", "0", "0"});
    EXPECT_GT(framesShowing("What are you here for, churl?", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("I'll take it!", RowMatch::anywhere), 0);
    EXPECT_EQ(player.storeGoodwill, 2);
    EXPECT_EQ(player.silverCoins, 200 - 127);
    EXPECT_EQ(trimmed(frames.back()[1]), "Welcome to our shoppe. I am Omar, Jeff's");
}

TEST_F(CityStore, FullBufferRefusesGearBeforeTakingMoney) {
    // Every buffer row is filled and the count is set to the full size, so any new item has
    // nowhere to go.
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {ObjectType::armour, 0, ObjectLocation::carried, 1, 1, 0, 12};
    }
    player.objectCount = objectBufferSize;
    visit({"2", "1", "1", "X", "ESC"});
    EXPECT_GT(framesShowing("Thou canst carry no more!", RowMatch::anywhere), 0);
    EXPECT_EQ(framesShowing("It will serve you well!", RowMatch::anywhere), 0);
    EXPECT_EQ(player.silverCoins, 200);
    EXPECT_EQ(carriedRowsOf(ObjectType::armour, 5), 0);
    // The count is put back to zero before the body ends.
    player.objectCount = 0;
}

TEST_F(CityStore, GemsAndJewelsAreChangedIntoGoldAndSilver) {
    player.gems = 5;
    player.jewels = 2;
    // Three gems; three jewels of two; nothing.
    visit({"4", "1", "3", "RETURN", "SPACE", "2", "3", "RETURN", "SPACE", "1", "RETURN", "0", "0"});
    EXPECT_GT(framesShowing("What would you like to exchange?", RowMatch::anywhere), 0);
    // Three gems at 22 silvers each come to 66, paid as 6 gold and 6 silver: gold goes from 0 to 6
    // and silver from 200 to 206.
    EXPECT_GT(framesShowing("I will give you 22 silvers", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("Here is 6 gold and 6 silver coins.", RowMatch::anywhere), 0);
    EXPECT_GT(framesShowing("so I pay a flat rate of 32 per jewel.", RowMatch::anywhere), 0);
    // Three jewels are asked for with only 2 held, so no jewels are taken. The "1","RETURN" that
    // follows picks gems again with no count and sells nothing, leaving gems at 5 − 3 = 2.
    EXPECT_GT(framesShowing("You have only 2!", RowMatch::anywhere), 0);
    EXPECT_EQ(player.gems, 2);
    EXPECT_EQ(player.jewels, 2);
    EXPECT_EQ(player.goldCoins, 6);
    EXPECT_EQ(player.silverCoins, 206);
}

TEST_F(CityStore, CoinsBecomeGoldForAFeeOrTheKeeperLaughs) {
    const struct {
        std::int32_t gold, silver;
        const char* answer;
        std::int32_t goldAfter, silverAfter;
    } cases[] = {{0, 40, "It's done.", 2, 9},
                 {1, 0, "HA!  You haven't even the silver", 1, 0},
                 {0, 11, "It's done.", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        player.goldCoins = c.gold;
        player.silverCoins = c.silver;
        // The same keys serve all three purses: "X" is ignored around the answer, and the second
        // "3" is declined with "N".
        visit({"4", "3", "X", "Y", "X", "SPACE", "3", "N", "0", "0"});
        EXPECT_GT(framesShowing("For 11 silvers I will exchange all", RowMatch::anywhere), 0);
        EXPECT_GT(framesShowing(c.answer, RowMatch::anywhere), 0);
        EXPECT_EQ(player.goldCoins, c.goldAfter);
        EXPECT_EQ(player.silverCoins, c.silverAfter);
    }
}

TEST_F(CityStore, AFullCountOrPurseIsToldAndPaysNothing) {
    const struct {
        const char* what;
        std::int32_t gold, food, gems;
        std::vector<std::string> keys;
        const char* message;
        std::int32_t goldAfter, silverAfter, foodAfter, gemsAfter;
    } cases[] = {
        {"9 food packets with food full",
         0,
         INT32_MAX,
         0,
         {"1", "1", "9", "RETURN", "SPACE", "0", "0"},
         "Thou canst carry no more food packets!",
         0,
         200,
         INT32_MAX,
         0},
        {"5 food packets with room for 2",
         0,
         INT32_MAX - 2,
         0,
         {"1", "1", "5", "RETURN", "SPACE", "2", "RETURN", "1", "SPACE", "0", "0"},
         "Thou canst carry only 2 more.",
         0,
         188,
         INT32_MAX,
         0},
        {"100 gems with gold full",
         INT32_MAX,
         0,
         100,
         {"4", "1", "1", "0", "0", "RETURN", "SPACE", "0", "0"},
         "Thy purse can hold no more coins!",
         INT32_MAX,
         200,
         0,
         100},
        {"the coin exchange with gold full",
         INT32_MAX,
         0,
         0,
         {"4", "3", "Y", "SPACE", "0", "0"},
         "Thy purse can hold no more coins!",
         INT32_MAX,
         200,
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.goldCoins = c.gold;
        player.silverCoins = 200;
        player.foodPackets = c.food;
        player.gems = c.gems;
        visit(c.keys);
        // Each refusal appears in exactly one frame, and no payout or exchange message is shown.
        EXPECT_EQ(framesShowing(c.message, RowMatch::anywhere), 1);
        EXPECT_EQ(framesShowing("Here is", RowMatch::anywhere), 0);
        EXPECT_EQ(framesShowing("It's done.", RowMatch::anywhere), 0);
        EXPECT_EQ(player.goldCoins, c.goldAfter);
        EXPECT_EQ(player.silverCoins, c.silverAfter);
        EXPECT_EQ(player.foodPackets, c.foodAfter);
        EXPECT_EQ(player.gems, c.gemsAfter);
    }
}

} // namespace
