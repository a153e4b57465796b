// The bargain's screens driven by scripted keys: what the price screen says,
// what is paid and added, and where each bargain ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "items/object_buffer.h"
#include "shell/prompts.h"
#include "shell/screen_record.h"
#include "shell/window.h"
#include "support/frame_capture.h"
#include "support/place_screen_fixture.h"
#include "support/rules/purse.h"
#include "support/scripted_events.h"
#include "support/test_window.h"
#include "trade/city_store_visit.h"
#include "trade/haggle_screens.h"
#include "trade/haggling.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

std::vector<CapturedFrame>& frames = capturedFrames();
std::vector<std::string> calls;

// The store's battle-gear seller, its screens noted as they are shown.
void showPurchase() {
    // Records the hook before handing over to the store's own screen, so the real purchase screen
    // is still drawn and captured.
    calls.push_back("purchase");
    gearSeller.showPurchase();
}
// The short-purse screen is noted and drawn the same way, which lets a test tell a refused sale
// from a paid one through calls alone.
void showShortPurse() {
    calls.push_back("short");
    gearSeller.showShortPurse();
}
// Passed to haggleOverItem as the add step; it only notes the call, so a sale can be seen in calls
// without the object buffer changing.
void addItem() {
    calls.push_back("added");
}

// Copies gearSeller and swaps in only the two noting hooks, so prices, texts and coin stay those
// of the store's seller.
SellerRecord notedGearSeller() {
    SellerRecord seller = gearSeller;
    seller.showPurchase = showPurchase;
    seller.showShortPurse = showShortPurse;
    return seller;
}
// Default seller for haggle(); other sellers are built from this copy so they keep the noting
// hooks.
const SellerRecord silverSeller = notedGearSeller();

SellerRecord copperSmith() {
    // Same hooks, but priced and paid in copper, with its own prompt and texts, and a zero offer
    // that goes straight back to the list.
    SellerRecord smith = silverSeller;
    smith.coin = PriceCoin::copper;
    smith.priceSuffix = " coppers. Agreed?";
    smith.zeroOfferBackToList = true;
    smith.offerPromptKind = PromptKind::smithOffer;
    smith.acceptText = "Agreed!";
    smith.purseLine = showCoinsInCopper;
    return smith;
}

// Substring search over every row of every captured frame; stops at the first hit and is false
// when nothing was captured.
bool anyFrameHas(const std::string& text) {
    for (const CapturedFrame& frame : frames) {
        for (const std::string& row : frame) {
            if (row.find(text) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// The keys that type an amount into the offer prompt.
std::vector<std::string> offerKeys(const std::string& digits) {
    // Starts with "2", the price screen's "Make an offer" choice, then one key per digit and
    // RETURN: offerKeys("50") gives {"2", "5", "0", "RETURN"}.
    std::vector<std::string> keys = {"2"};
    for (char digit : digits) {
        keys.push_back(std::string(1, digit));
    }
    keys.push_back("RETURN");
    return keys;
}

// Concatenates key scripts in order, so one haggle() call can play several rounds of a bargain.
std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> keys;
    for (const auto& part : parts) {
        keys.insert(keys.end(), part.begin(), part.end());
    }
    return keys;
}

class HaggleScreens : public PlaceScreenTest {
  protected:
    // Each test starts on the location screen with 200 silvers, no noted calls, and an item priced
    // at 127; the tests below rely on a floor of 95 for that price.
    void SetUp() override {
        PlaceScreenTest::SetUp();
        player.screenMode = ScreenMode::location;
        setPurse(0, 200, 0);
        calls.clear();
        priceItem(state, 127);
    }
    void TearDown() override { setFramePresentedHook(nullptr); }

    HaggleEnd haggle(const std::vector<std::string>& keys,
                     const SellerRecord& seller = silverSeller, std::int32_t objectsAdded = 1) {
        // Queues the keys before the bargain starts; the EXPECT then fails the test if any
        // scripted key was left unread.
        scriptKeys(keys);
        // standing is the fixture's field and the tests read it afterwards for changes;
        // objectsAdded is the number of buffer rows the sale needs, so 0 needs no free row.
        const HaggleEnd end =
            haggleOverItem(seller, state, "Chain Mail", standing, objectsAdded, addItem);
        EXPECT_TRUE(scriptFinished());
        return end;
    }

    // Kept across haggle() calls in one test, so a second call carries on the same bargain with
    // its counter and offer count.
    HaggleState state{};
    std::int32_t standing = 2;
};

TEST_F(HaggleScreens, PriceScreenQuotesTheItemAndListsTheChoices) {
    player.silverCoins = 1234;
    // "X" and the empty key do nothing on the price screen; "3" ends the bargain back at the list,
    // and the first frame is the price screen.
    EXPECT_EQ(haggle({"X", "", "3"}), HaggleEnd::backToList);
    ASSERT_FALSE(frames.empty());
    const CapturedFrame& shown = frames.front();
    EXPECT_EQ(trimmed(shown[0]), "        The cost for Chain Mail");
    EXPECT_NE(shown[1].find("is 127 silvers. Agreed?"), std::string::npos);
    EXPECT_EQ(trimmed(shown[3]), "          1) Agree to price");
    EXPECT_EQ(trimmed(shown[4]), "          2) Make an offer");
    EXPECT_EQ(trimmed(shown[5]), "          3) Select other battle gear");
    EXPECT_EQ(trimmed(shown[6]), "          0) Buy something else");
    EXPECT_NE(shown[9].find("1,234"), std::string::npos);
    EXPECT_TRUE(calls.empty());
    // Ending with "0" leaves the price screen as the last thing drawn.
    EXPECT_EQ(haggle({"0"}), HaggleEnd::option0);
    // The record still holds the price screen: the digits in blue at column 11.
    std::string blueDigits;
    for (const ScreenTextEntry& entry : screenRecord()) {
        // Only the four choice digits are drawn in this blue, so concatenating them in record
        // order gives 1, 2, 3, 0.
        if (entry.colour == Colour(40, 96, 244)) {
            EXPECT_EQ(entry.column, 11);
            blueDigits += entry.text;
        }
    }
    EXPECT_EQ(blueDigits, "1230");
}

TEST_F(HaggleScreens, AgreeingPaysTheAskingPriceAndLeavesTheStanding) {
    EXPECT_EQ(haggle({"1", "SPACE"}), HaggleEnd::backToList);
    EXPECT_EQ(player.silverCoins, 200 - 127);
    EXPECT_EQ(standing, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"purchase", "added"}));
}

TEST_F(HaggleScreens, DemandThenALowOfferThrowsThePlayerOut) {
    standing = 0;
    // At standing 0 the first offer of 50 brings the demand for the floor of 95; the second, still
    // below it, ends the bargain, and SPACE dismisses the speech.
    EXPECT_EQ(haggle(joined({offerKeys("50"), offerKeys("60"), {"SPACE"}})), HaggleEnd::thrownOut);
    EXPECT_TRUE(anyFrameHas("I demand at least 95 silvers!"));
    EXPECT_TRUE(anyFrameHas("Leave my shoppe and don't return"));
    EXPECT_EQ(standing, 0);
    EXPECT_EQ(player.silverCoins, 200);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HaggleScreens, AgreeAfterTheDemandPaysTheFloor) {
    // Agreeing after the demand pays 95, not the asking 127, and the standing of 2 does not move.
    EXPECT_EQ(haggle(joined({offerKeys("50"), {"1", "SPACE"}})), HaggleEnd::backToList);
    EXPECT_EQ(player.silverCoins, 200 - 95);
    EXPECT_EQ(standing, 2);
}

TEST_F(HaggleScreens, ThirdOfferIsTakenAndRaisesTheStanding) {
    // Seeding rand makes the counters to the first two offers the same on every run; the third
    // offer of 120 is taken and raises the standing from 3 to 4.
    std::srand(7);
    standing = 3;
    EXPECT_EQ(
        haggle(joined({offerKeys("100"), offerKeys("110"), offerKeys("120"), {"SPACE", "SPACE"}})),
        HaggleEnd::backToList);
    EXPECT_TRUE(anyFrameHas("Would you consider 1"));
    EXPECT_TRUE(anyFrameHas("I'll take it!"));
    EXPECT_EQ(player.silverCoins, 200 - 120);
    EXPECT_EQ(standing, 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"purchase", "added"}));
}

TEST_F(HaggleScreens, OfferAboveTheListIsChargedInFullAndFourStaysFour) {
    standing = 4;
    // 150 is above the 127 asked and is charged as offered; a standing of 4 is not raised.
    EXPECT_EQ(haggle(joined({offerKeys("150"), {"SPACE", "SPACE"}})), HaggleEnd::backToList);
    EXPECT_EQ(player.silverCoins, 200 - 150);
    EXPECT_EQ(standing, 4);
}

TEST_F(HaggleScreens, AgreeAfterACounterPaysTheCounter) {
    std::srand(3);
    // "3" leaves after the counter, and state.askingPrice then holds that counter, between the
    // offer of 100 and the list price of 127.
    EXPECT_EQ(haggle(joined({offerKeys("100"), {"3"}})), HaggleEnd::backToList);
    const std::int32_t counter = state.askingPrice;
    EXPECT_GE(counter, 100);
    EXPECT_LE(counter, 127);
    EXPECT_TRUE(anyFrameHas("Would you consider " + std::to_string(counter) + "?"));
    // Back on the price screen of the same bargain, agreeing pays the counter.
    EXPECT_EQ(haggle({"1", "SPACE"}), HaggleEnd::backToList);
    EXPECT_EQ(player.silverCoins, 200 - counter);
    EXPECT_EQ(standing, 2);
}

TEST_F(HaggleScreens, OfferOfZeroPricesAfreshOrGoesBackAtTheSmiths) {
    std::srand(5);
    // With this seller an offer of 0 puts the full 127 back on the table, and it is not counted as
    // an offer; the floor stays 95.
    EXPECT_EQ(haggle(joined({offerKeys("100"), offerKeys("0"), {"3"}})), HaggleEnd::backToList);
    EXPECT_TRUE(anyFrameHas("Would you consider 127?"));
    EXPECT_EQ(state.offerCount, 1);
    EXPECT_EQ(state.floorPrice, 95);

    // A fresh price, so the copper smith starts from a new bargain; its zero offer returns to the
    // list without any hook firing.
    priceItem(state, 127);
    EXPECT_EQ(haggle(offerKeys("0"), copperSmith()), HaggleEnd::backToList);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HaggleScreens, ShortPurseTakesNothingAndLeavesTheStanding) {
    // 100 silvers cover neither the 127 asked nor an offer of 130; both paths show the short-purse
    // screen and take nothing.
    player.silverCoins = 100;
    EXPECT_EQ(haggle({"1", "SPACE"}), HaggleEnd::backToList);
    EXPECT_EQ(haggle(joined({offerKeys("130"), {"SPACE", "SPACE"}})), HaggleEnd::backToList);
    EXPECT_EQ(player.silverCoins, 100);
    EXPECT_EQ(standing, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"short", "short"}));
}

TEST_F(HaggleScreens, CopperSellerPaysInCopper) {
    player.copperCoins = 300;
    // The copper seller takes from copper only, and silver stays at 200.
    EXPECT_EQ(haggle({"1", "SPACE"}, copperSmith()), HaggleEnd::backToList);
    EXPECT_EQ(player.copperCoins, 300 - 127);
    EXPECT_EQ(player.silverCoins, 200);
}

TEST_F(HaggleScreens, FullBufferRefusesTheSaleBeforeAnyMoneyIsTaken) {
    // Every buffer row holds a carried object and objectCount says full, so there is no room for
    // the item.
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {ObjectType::armour, 0, ObjectLocation::carried, 1, 1, 0, 12};
    }
    player.objectCount = objectBufferSize;
    standing = 3;
    // Both agreeing and an offer of the full price are refused before any payment, and even the
    // taken offer leaves the standing at 3.
    EXPECT_EQ(haggle({"1", "SPACE"}), HaggleEnd::backToList);
    EXPECT_EQ(haggle(joined({offerKeys("127"), {"SPACE", "SPACE"}})), HaggleEnd::backToList);
    EXPECT_TRUE(anyFrameHas("Thou canst carry no more!"));
    EXPECT_EQ(player.silverCoins, 200);
    EXPECT_EQ(standing, 3);
    EXPECT_TRUE(calls.empty());
    // A sale that adds no object goes through.
    EXPECT_EQ(haggle({"1", "SPACE"}, silverSeller, 0), HaggleEnd::backToList);
    EXPECT_EQ(player.silverCoins, 200 - 127);
    // Empties the carried count again so the full buffer set up here is not left counted.
    player.objectCount = 0;
}

} // namespace
