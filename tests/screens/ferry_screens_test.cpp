// The ferry driven by scripted keys: leaving, the crossing for two coppers
// at midnight, and every other offering taken down the river.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "guilds/guilds.h"
#include "items/object_buffer.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"
#include "support/place_screen_fixture.h"
#include "world/automap.h"

namespace {

using maze_walk::framesShowing;
using maze_walk::shownFrames;

// Drives the river crossing through visitPlace with lists of scripted keys and checks where the
// player ends, what they kept or lost, and how many frames showed each text. The fixture starts
// every visit at midnight at 28,19 facing south, with 18 as the previous row. Tests that loop
// place the player again each time because a visit moves them. Key lists are built by offer,
// offerCopper and join, which only append strings: "SPACE" leaves the opening, "1" picks Offer
// from the boatman's menu, and the page keys pick an inventory row. These constants are fragments
// counted by framesShowing.
const std::string opening = "You are at a river crossing.";
const std::string boatman = "A ghostly figure is waiting";
const std::string crossed = "He then rows you across the";
const std::string downRiver = "take you down the river in his boat.";
const std::string notEnough = "You don't have enough.";

// From the opening: "SPACE", "1" to offer, then the inventory pages' keys.
std::vector<std::string> offer(std::vector<std::string> pageKeys) {
    // "SPACE" dismisses the opening and "1" answers the boatman's "(1) Offer something".
    std::vector<std::string> keys = {"SPACE", "1"};
    keys.insert(keys.end(), pageKeys.begin(), pageKeys.end());
    return keys;
}
// The copper row of the third page, the amount, and "RETURN".
std::vector<std::string> offerCopper(const std::string& digits) {
    // offerCopper("2") gives SPACE, 1, F, F, 4, 2, RETURN.
    std::vector<std::string> keys = offer({"F", "F", "4"});
    for (const char digit : digits) {
        // Each digit becomes its own one-character key, so "12" is typed as "1" then "2".
        keys.emplace_back(1, digit);
    }
    keys.push_back("RETURN");
    return keys;
}

// keys is taken by value and extended, so callers get a new list, such as an offer followed by the
// SPACE that dismisses its outcome.
std::vector<std::string> join(std::vector<std::string> keys, const std::vector<std::string>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

class FerryVisit : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        emptyHanded();
        player.mapNumber = 0;
        openMap(64, 64);
        placePlayer(28, 19, Facing::south, 0.4f);
        // Leaving by "0" or "down" ends on row 18, the row set here, as expectAt(28, 18) checks.
        player.previousY = 18;
        // Midnight, 0:00, is the only time at which the tests see two coppers pay.
        player.hour = 0;
        player.minute = 0;
    }

    static void visit(std::vector<std::string> keys) {
        // Cleared first so that framesShowing counts only this visit's frames.
        shownFrames().clear();
        visitPlace(runRiverCrossing, keys);
        // Every visit, whatever its outcome, must leave the player facing south.
        EXPECT_EQ(player.facing, Facing::south);
    }

    static void expectAt(std::int32_t x, std::int32_t y) {
        EXPECT_EQ(player.x, x);
        EXPECT_EQ(player.y, y);
        // Every ending checked here leaves the player 1.6 into the cell.
        EXPECT_FLOAT_EQ(player.cellOffset, 1.6f);
    }
};

TEST_F(FerryVisit, ZeroOrDownWalksBackFromTheLanding) {
    // Both leaving keys must behave the same, so each runs from a fresh placement.
    for (const char* key : {"0", "down"}) {
        SCOPED_TRACE(key);
        placePlayer(28, 19, Facing::south, 0.4f);
        player.previousY = 18;
        // "X" is no menu choice, so the menu is shown again: the boatman's two frames are the menu
        // before and after it.
        visit({"SPACE", "X", key});
        expectAt(28, 18);
        EXPECT_EQ(framesShowing(opening), 1);
        EXPECT_EQ(framesShowing(boatman), 2);
        EXPECT_EQ(framesShowing("Do you (1) Offer something or"), 2);
        EXPECT_EQ(framesShowing("(0) Leave"), 2);
        EXPECT_TRUE(isCellSeen(0, 28, 19));
    }
}

TEST_F(FerryVisit, TheBoatmansMenuSitsWhereItBelongs) {
    capturedFrames().clear();
    // Frame 0 is the opening; "SPACE" brings frame 1, the menu.
    setFramePresentedHook(captureLowerRows);
    visit({"SPACE", "0"});
    ASSERT_EQ(capturedFrames().size(), 2u);
    const CapturedFrame& menu = capturedFrames()[1];
    // Columns count from 1.
    EXPECT_EQ(trimmed(menu[0]), "      A ghostly figure is waiting");
    EXPECT_EQ(trimmed(menu[1]), "         for you at the dock...");
    EXPECT_EQ(trimmed(menu[2]), "          He slowly opens his");
    EXPECT_EQ(trimmed(menu[3]), "           outstretched hand.");
    EXPECT_EQ(trimmed(menu[5]), "   Do you (1) Offer something or");
    EXPECT_EQ(trimmed(menu[6]), "          (0) Leave");
}

TEST_F(FerryVisit, TwoCoppersAtMidnightPayTheCrossing) {
    player.copperCoins = 5;
    // The trailing "SPACE" dismisses the crossing message.
    visit(join(offerCopper("2"), {"SPACE"}));
    // A paid crossing ends one row south of the landing.
    expectAt(28, 20);
    EXPECT_EQ(player.copperCoins, 3);
    EXPECT_EQ(framesShowing(crossed), 1);
    EXPECT_EQ(framesShowing(downRiver), 0);
}

TEST_F(FerryVisit, AnyOtherCopperOfferGoesDownTheRiverAndKeepsTheCoins) {
    struct Case {
        const char* amount;
        std::int32_t carried, hour, minute;
        bool tooMany;
    };
    // Each case differs from the paying one in one way: the time is 00:01 or noon, the amount is 1
    // or 3, or more is offered than is carried.
    const Case cases[] = {
        {"2", 2, 0, 1, false}, {"2", 9, 12, 0, false}, {"1", 5, 0, 0, false},
        {"3", 5, 0, 0, false}, {"5", 3, 0, 0, true},   {"2", 1, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " of " + std::to_string(c.carried));
        placePlayer(28, 19, Facing::south, 0.4f);
        player.copperCoins = c.carried;
        player.hour = c.hour;
        player.minute = c.minute;
        std::vector<std::string> keys = offerCopper(c.amount);
        // Offering more than is carried first shows "You don't have enough.", which takes its own
        // "SPACE".
        if (c.tooMany) {
            keys.push_back("SPACE");
        }
        keys.push_back("SPACE");
        visit(keys);
        // Every offer that does not pay ends at 11,30 with the coins untouched.
        expectAt(11, 30);
        EXPECT_EQ(player.copperCoins, c.carried);
        EXPECT_EQ(framesShowing(notEnough), c.tooMany ? 1 : 0);
        EXPECT_EQ(framesShowing("your Copper and proceeds to"), 1);
        EXPECT_EQ(framesShowing(crossed), 0);
    }
}

TEST_F(FerryVisit, ACountedGoodIsNamedAndNoneOfItTaken) {
    player.goldCoins = 9;
    player.gems = 4;
    // "F", "F", "2" picks the gold row and 7 of the 9 coins is offered.
    visit(join(offer({"F", "F", "2", "7", "RETURN"}), {"SPACE"}));
    expectAt(11, 30);
    EXPECT_EQ(player.goldCoins, 9);
    EXPECT_EQ(framesShowing("your Gold and proceeds to"), 1);

    placePlayer(28, 19, Facing::south, 0.4f);
    // One page turn and "4" picks the gems; 3 of the 4 are offered and all 4 stay.
    visit(join(offer({"F", "4", "3", "RETURN"}), {"SPACE"}));
    EXPECT_EQ(player.gems, 4);
    EXPECT_EQ(framesShowing("your Gem(s) and proceeds to"), 1);
}

TEST_F(FerryVisit, AnOfferedSwordIsNamedAndGone) {
    objectBuffer[0] = {ObjectType::weapon, 4, ObjectLocation::carried, 0, 0, 0, 12};
    player.objectCount = 1;
    player.primaryWeapon = 0;
    // The name is read while the sword is still carried, before the visit marks its row gone.
    const std::string name = getObjectName(0);
    visit(join(offer({"F", "F", "F", "1"}), {"SPACE"}));
    expectAt(11, 30);
    EXPECT_EQ(objectBuffer[0].location, ObjectLocation::gone);
    // Giving away the wielded row also empties the primary weapon slot.
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(framesShowing("your " + name + " and proceeds to"), 1);
}

TEST_F(FerryVisit, EscOnThePagesBringsTheOpeningBack) {
    player.copperCoins = 5;
    // "ESC" on the pages brings back the opening, hence its two frames; "SPACE", "0" then leave.
    visit(join(offer({"ESC"}), {"SPACE", "0"}));
    expectAt(28, 18);
    EXPECT_EQ(framesShowing(opening), 2);
    EXPECT_EQ(player.copperCoins, 5);
}

} // namespace
