// The clothing shops driven by scripted keys and read back from the screen.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/new_character.h"
#include "items/object_buffer.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "trade/trade.h"
#include "world/player_record.h"

namespace {

// Runs the clothing shops through visitPlace with scripted keys and reads fixed rows of the
// captured frames. The fixture opens place 40 at noon with 1,000 coppers and a twelve-slot stock
// for shop row 0, and records the buffer count after the new-character reset so garments sold can
// be measured as a difference. The tests cover opening hours, place ids with no shop, the scrolled
// list, the compass offer that ends a visit, and the bargain screens with their effect on the
// purse, the buffer and the shop standing.
std::vector<CapturedFrame>& frames = capturedFrames();

// Smiley's Shop (8 to 20) at noon, with 1,000 coppers in the purse and a
// known stock: rows 13 to 22, then 23 (4,260 coppers) and 27.
class ClothingShopVisit : public PlaceScreenTest {
  protected:
    // Every way out leaves the player at 6,9, one column less than the starting 7.
    ClothingShopVisit() : PlaceScreenTest({7, 9, 6, 9}) {}
    void SetUp() override {
        PlaceScreenTest::SetUp();
        // The tests read shop row 0's stock and standing together with this id.
        player.placeId = 40;
        player.hour = 12;
        setPurse(0, 0, 1000);
        // Twelve slots in all; the list shows at most six rows, so it scrolls by six to reach its
        // end.
        for (int k = 0; k < 10; ++k) {
            clothingShopStock[0][k] = 13 + k;
        }
        clothingShopStock[0][10] = 23;
        clothingShopStock[0][11] = 27;
        startObjects = player.objectCount; // the new character's robe
    }
    void TearDown() override { setFramePresentedHook(nullptr); }

    // Runs a whole visit on the keys; the visit must use them all.
    void visit(const std::vector<std::string>& keys) {
        visitPlace(runClothingShop, keys);
        EXPECT_EQ(player.x, 6);
        EXPECT_EQ(player.y, 9);
    }

    std::int32_t startObjects = 0;

    // Uses at(), so a missing frame or row throws instead of reading past the capture.
    std::string row(std::size_t frame, std::size_t r) const {
        return trimmed(frames.at(frame).at(r));
    }

    std::int32_t carriedGarments(std::int32_t garment) const {
        std::int32_t count = 0;
        for (std::int32_t i = 0; i < player.objectCount; ++i) {
            const ObjectRecord& o = objectBuffer[i];
            // The bool sum adds 1 for each carried row of that garment.
            count += o.type == ObjectType::clothing && o.tableIndex == garment &&
                     o.location == ObjectLocation::carried;
        }
        return count;
    }
};

} // namespace

TEST_F(ClothingShopVisit, OutsideItsHoursOnlyTheClosedScreenShows) {
    const struct {
        std::int32_t placeId;
        std::int32_t hour;
        const char* from; // "" when open
        const char* to;
    } cases[] = {
        {40, 7, "We are open from 8:00 in the morning", "to 20:00 in the evening."},
        {40, 8, "", ""},
        {40, 19, "", ""},
        {40, 20, "We are open from 8:00 in the morning", "to 20:00 in the evening."},
        {48, 14, "We are open from 10:00 in the morning", "to 14:00 in the afternoon."},
        {49, 2, "We are open from 3:00 in the morning", "to 22:00 in the evening."},
        {49, 3, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.placeId) + " at " + std::to_string(c.hour));
        player.placeId = c.placeId;
        player.hour = c.hour;
        frames.clear();
        // An empty "from" marks an open case; it only checks the welcome and moves on.
        if (*c.from == '\0') {
            visit({"N", "N"}); // the welcome, then no compass
            EXPECT_EQ(row(0, 0), "            Welcome Stranger!");
            continue;
        }
        visit({"", "N"}); // any key ends it
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_NE(row(0, 1).find("Sorry, we are closed. Come back"), std::string::npos);
        EXPECT_NE(row(0, 4).find(c.from), std::string::npos);
        EXPECT_NE(row(0, 5).find(c.to), std::string::npos);
        EXPECT_NE(row(0, 9).find("( Press a key )"), std::string::npos);
    }
}

TEST_F(ClothingShopVisit, APlaceIdOfNoShopLeavesAtOnce) {
    // Ids outside the shops need no keys and draw no frame.
    for (std::int32_t placeId : {0, 39, 55, -1}) {
        player.placeId = placeId;
        visit({});
        EXPECT_TRUE(frames.empty());
    }
}

TEST_F(ClothingShopVisit, ListShowsTheDaysGarmentsInCopperEndingAtColumnForty) {
    // The welcome ignores other keys; "Y" opens the list, which scrolls to
    // its end; "ESC" leaves.
    visit({"X", "Y", "down", "down", "down", "down", "down", "down", "down", "ESC"});
    // Ten keys give ten frames: the ignored "X" redraws the welcome, and each "down" redraws the
    // list.
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(row(0, 0), "            Welcome Stranger!");
    EXPECT_EQ(row(0, 3), "      Do you wish to see our wares?");
    EXPECT_EQ(row(0, 5), "              (Yes or No)");
    // The copper purse is printed with a thousands comma.
    EXPECT_EQ(row(0, 9), "       Your coins in copper 1,000");

    const CapturedFrame& top = frames[2];
    EXPECT_EQ(trimmed(top[0]), "   What would you like? (0 to leave)");
    EXPECT_EQ(trimmed(top[1]), "");
    EXPECT_EQ(trimmed(top[2]), "(1) Fine Yellow Wool Pants           283");
    EXPECT_EQ(trimmed(top[3]), "(2) Simple Violet Jerkin             196");
    // The "{" on row 8 marks more rows below the six shown.
    EXPECT_EQ(trimmed(top[8]), " {");
    EXPECT_EQ(trimmed(top[9]), "       Your coins in copper 1,000");

    // Scrolled to the end (6 at most): the robe's price with its comma.
    const CapturedFrame& end = frames.back();
    EXPECT_EQ(trimmed(end[1]), " }");
    EXPECT_EQ(trimmed(end[2]), "(1) Cheap Gray Silk Hat              248");
    EXPECT_EQ(trimmed(end[6]), "(5) Simple White Fur-Lined Robe    4,260");
    EXPECT_EQ(trimmed(end[7]), "(6) Simple Orange Silk Vest        1,107");
    EXPECT_EQ(trimmed(end[8]), "");
    EXPECT_EQ(frames[9], frames[8]); // "down" stops at the end
    EXPECT_EQ(player.copperCoins, 1000);
    // Browsing the list takes no money and adds no object.
    EXPECT_EQ(player.objectCount, startObjects);
}

TEST_F(ClothingShopVisit, CompassCostsFiveSilversAndEndsTheVisit) {
    const struct {
        std::vector<std::string> keys;
        std::int32_t coppers;
        std::int32_t compassesAfter;
        std::int32_t coppersAfter;
        const char* message;
    } cases[] = {
        {{"N", "Y", "SPACE"}, 50, 1, 0, "Right away!"},
        {{"down", "X", "Y", "SPACE"}, 1000, 1, 950, "Right away!"},
        {{"N", "Y", "RETURN", "SPACE"}, 49, 0, 49, "THAT OFFENDS ME DEEPLY!"},
        // The list's "0" leads to the offer, and only its Y or N ends the visit.
        {{"Y", "0", "ESC", "0", "N"}, 1000, 0, 1000, ""},
        {{"Y", "0", "Y", "SPACE"}, 1000, 1, 950, "Right away!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.front() + " " + std::to_string(c.coppers));
        player.copperCoins = c.coppers;
        player.compasses = 0;
        frames.clear();
        visit(c.keys);
        EXPECT_EQ(player.compasses, c.compassesAfter);
        EXPECT_EQ(player.copperCoins, c.coppersAfter);
        EXPECT_EQ(player.objectCount, startObjects);
        bool offered = false;
        // Starts true when no message is expected; otherwise a frame must show it on row 1.
        bool messageShown = *c.message == '\0';
        for (const CapturedFrame& f : frames) {
            offered |= trimmed(f[1]).find("Well then, How about a compass?") != std::string::npos;
            messageShown |= *c.message != '\0' && f[1].find(c.message) != std::string::npos;
        }
        EXPECT_TRUE(offered);
        EXPECT_TRUE(messageShown);
    }
}

TEST_F(ClothingShopVisit, NoCompassIsSoldToAFullCount) {
    player.copperCoins = 50;
    // A count at INT32_MAX is refused before any coppers are taken.
    player.compasses = INT32_MAX;
    frames.clear();
    visit({"N", "Y", "SPACE"});
    EXPECT_EQ(player.compasses, INT32_MAX);
    EXPECT_EQ(player.copperCoins, 50);
    bool refused = false;
    for (const CapturedFrame& f : frames) {
        refused |= f[1].find("Thou canst carry no more compasses!") != std::string::npos;
        EXPECT_EQ(f[1].find("Right away!"), std::string::npos);
    }
    EXPECT_TRUE(refused);
}

TEST_F(ClothingShopVisit, CompassOfferNamesItsPrice) {
    visit({"N", "N"});
    ASSERT_EQ(frames.size(), 2u);
    // Frame 1 is the offer reached by "N" on the welcome.
    EXPECT_EQ(row(1, 1), "    Well then, How about a compass?");
    EXPECT_EQ(row(1, 3), "    I charge only 5 silvers for it.");
    EXPECT_EQ(row(1, 5), "              (Yes or No)");
    EXPECT_EQ(row(1, 9), "       Your coins in copper 1,000");
}

TEST_F(ClothingShopVisit, BargainSellsTheGarmentInCopperIntoTheBuffer) {
    const struct {
        const char* what;
        std::vector<std::string> keys;
        std::int32_t coppers;
        std::int32_t coppersAfter;
        std::int32_t garmentsAdded;
        std::int32_t standingAfter;
    } cases[] = {
        // Agree to the list price: paid, no change of standing.
        {"agreed", {"Y", "1", "1", "X", "ESC"}, 1000, 717, 1, 2},
        // An offer above the list price is accepted and charged in full.
        {"offer above", {"Y", "1", "2", "3", "0", "0", "RETURN", "Q", "X", "ESC"}, 1000, 700, 1, 3},
        // The same garment twice: the list does not change.
        {"twice", {"Y", "1", "1", "X", "1", "1", "X", "ESC"}, 1000, 434, 2, 2},
        // Too little money: the message until SPACE, then the list.
        {"short purse", {"Y", "1", "1", "RETURN", "SPACE", "ESC"}, 282, 282, 0, 2},
        // Two offers below the floor of 212: thrown out, standing one lower.
        {"thrown out",
         {"Y", "1", "2", "5", "0", "RETURN", "2", "6", "0", "RETURN", "X"},
         1000,
         1000,
         0,
         1},
        // "Select other apparel" back to the list; "Buy something else" to
        // the welcome.
        {"other apparel", {"Y", "2", "3", "ESC"}, 1000, 1000, 0, 2},
        {"something else", {"Y", "2", "0", "N", "N"}, 1000, 1000, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        player.copperCoins = c.coppers;
        // Reset for every case, so each one starts at a standing of 2.
        player.clothingShopStanding[0] = 2;
        // Measured as a difference because carried rows from earlier cases stay in the buffer.
        const std::int32_t before = carriedGarments(13);
        frames.clear();
        visit(c.keys);
        EXPECT_EQ(player.copperCoins, c.coppersAfter);
        EXPECT_EQ(carriedGarments(13) - before, c.garmentsAdded);
        EXPECT_EQ(player.clothingShopStanding[0], c.standingAfter);
        // No case in this table buys a compass; "something else" declines it with "N".
        EXPECT_EQ(player.compasses, 0);
    }
}

TEST_F(ClothingShopVisit, PriceScreenQuotesTheGarmentInCopper) {
    visit({"Y", "1", "3", "ESC"});
    // Four frames: the welcome, the list, the price screen, and the list again after "3".
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_NE(row(2, 0).find("The cost for Fine Yellow Wool Pants"), std::string::npos);
    EXPECT_NE(row(2, 1).find("is 283 coppers. Agreed?"), std::string::npos);
    EXPECT_NE(row(2, 5).find("3) Select other apparel"), std::string::npos);
    EXPECT_NE(row(2, 6).find("0) Buy something else"), std::string::npos);
    EXPECT_EQ(row(2, 9), "       Your coins in copper 1,000");
}

TEST_F(ClothingShopVisit, ScrolledPickBuysThatRowsGarment) {
    player.copperCoins = 5000;
    const std::int32_t before = carriedGarments(23);
    // Scrolled to the end, row 5 is the robe at 4,260.
    visit({"Y", "down", "down", "down", "down", "down", "down", "5", "1", "X", "ESC"});
    // Six "down" presses reach the end of the list; 5,000 − 4,260 = 740.
    EXPECT_EQ(player.copperCoins, 740);
    EXPECT_EQ(carriedGarments(23) - before, 1);
    EXPECT_EQ(carriedGarments(13), 0);
}

TEST_F(ClothingShopVisit, FullBufferRefusesTheSaleBeforeAnyMoneyIsTaken) {
    // Fills every row with a carried garment of table index 0, so the pants can have no place.
    for (std::int32_t i = 0; i < objectBufferSize; ++i) {
        objectBuffer[i] = {ObjectType::clothing, 0, ObjectLocation::carried, 0, 0, 0, 12};
    }
    player.objectCount = objectBufferSize;
    const struct {
        const char* what;
        std::vector<std::string> keys;
    } cases[] = {
        {"agreed", {"Y", "1", "1", "X", "ESC"}},
        {"offer accepted", {"Y", "1", "2", "3", "0", "0", "RETURN", "Q", "X", "ESC"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frames.clear();
        visit(c.keys);
        EXPECT_EQ(player.copperCoins, 1000);
        EXPECT_EQ(player.objectCount, objectBufferSize);
        EXPECT_EQ(carriedGarments(13), 0);
        // Even the accepted offer above the list price, which raised the standing to 3 in the sale
        // test, leaves it at 2 when the buffer is full.
        EXPECT_EQ(player.clothingShopStanding[0], 2);
        bool refused = false;
        for (const CapturedFrame& f : frames) {
            refused |= f[1].find("Thou canst carry no more!") != std::string::npos;
        }
        EXPECT_TRUE(refused);
    }
}
