/*
 * Drives the inventory pages with scripted keys and reads back both the choice and its effect on
 * the player. runInventoryPages shows pages of goods, then pages of object-buffer rows, four to a
 * page, and returns either an object row or 1000 plus a goods index, numbered from food packets at
 * 0 to copper at 11 in page order. applyInventoryAction and useObject are also called directly
 * with choices outside the buffer or the mode. Holdings snapshots what a page can change, so a
 * test can show that nothing moved. Each test starts empty-handed and captures every presented
 * frame through captureLowerRows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/get_and_drop.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "support/frame_capture.h"
#include "support/maze_walk_fixture.h"

namespace {

class InventoryScreens : public maze_walk::MazeWalkTest {
  protected:
    void SetUp() override {
        MazeWalkTest::SetUp();
        emptyHanded();
        // Frames pile up across runs within a test unless the test clears them, as the
        // single-frame counts below rely on.
        setFramePresentedHook(captureLowerRows);
    }

    // Appends a carried object at the next free row and returns that row, which is also the number
    // the pages return when the object is chosen; extra defaults to 12.
    static std::int32_t carry(std::int32_t type, std::int32_t kind, std::int32_t extra = 12) {
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {type, kind, ObjectLocation::carried, 0, 0, 0, extra};
        return row;
    }

    // at() throws on a frame or line that was never captured, which gtest reports as a failure
    // instead of reading past the end.
    static std::string row(std::size_t frame, std::size_t line) {
        return trimmed(capturedFrames().at(frame).at(line));
    }

    // scriptFinished checks that every key was consumed, so a screen that ends before its last key
    // fails the test.
    static std::int32_t run(std::int32_t mode, const std::vector<std::string>& keys) {
        scriptKeys(keys);
        const std::int32_t choice = runInventoryPages(mode);
        EXPECT_TRUE(scriptFinished());
        return choice;
    }
};

// Everything a page can change, to show that a screen changed nothing.
struct Holdings {
    // Each goods total from food packets to copper, followed by every guild locker slot.
    std::vector<std::int32_t> counts;
    // The location of every row in the buffer, used or not.
    std::vector<std::int32_t> locations;
    std::int32_t objectCount;
    std::int32_t primaryWeapon;
    std::int32_t hunger;
    std::int32_t thirst;

    static Holdings now() {
        Holdings h{{}, {}, player.objectCount, player.primaryWeapon, player.hunger, player.thirst};
        for (std::int32_t type = ObjectType::foodPacket; type <= ObjectType::copper; ++type) {
            h.counts.push_back(*goodCountOfPileType(type));
        }
        for (const std::int32_t slot : player.guildLocker) {
            h.counts.push_back(slot);
        }
        for (const ObjectRecord& object : objectBuffer) {
            h.locations.push_back(object.location);
        }
        return h;
    }
    bool operator==(const Holdings& o) const {
        return counts == o.counts && locations == o.locations && objectCount == o.objectCount &&
               primaryWeapon == o.primaryWeapon && hunger == o.hunger && thirst == o.thirst;
    }
};

TEST_F(InventoryScreens, GoodsPagesShowTitleLabelsCountsAndFooter) {
    player.foodPackets = 3;
    player.torches = 12;
    player.gems = 5;
    player.copperCoins = 1234;
    // Three goods pages of four: two "F" reach the page that ends in copper, and "ESC" closes.
    run(InventoryMode::drop, {"F", "F", "ESC"});
    ASSERT_EQ(capturedFrames().size(), 3u);
    const std::string title = row(0, 1);
    EXPECT_EQ(title.substr(title.find_first_not_of(' ')), "DROP");
    EXPECT_GT(title.find_first_not_of(' '), 15u); // centred
    // Items are numbered 1 to 4 on each page, not by goods index.
    EXPECT_EQ(row(0, 3), "    (1) Food Packets: 3");
    EXPECT_EQ(row(0, 4), "    (2) Water Flasks: 0");
    EXPECT_EQ(row(0, 5), "    (3) Unlit Torches: 12");
    EXPECT_EQ(row(0, 6), "    (4) Timepieces: 0");
    EXPECT_EQ(row(0, 8), " Item #, Forward, Back, or ESC to exit");
    EXPECT_EQ(row(1, 3), "    (1) Compasses: 0");
    EXPECT_EQ(row(1, 6), "    (4) Gems: 5");
    EXPECT_EQ(row(2, 3), "    (1) Jewels: 0");
    EXPECT_EQ(row(2, 6), "    (4) Copper: 1234");
}

TEST_F(InventoryScreens, WithdrawalShowsTheLockersCounts) {
    player.foodPackets = 3;
    player.guildLocker[0] = 8;
    player.guildLocker[10] = 77;
    // Withdrawal pages show locker slots instead: slot 0, food, on the first page and slot 10,
    // silver, as item 3 of the third.
    run(InventoryMode::withdrawal, {"F", "F", "ESC"});
    ASSERT_EQ(capturedFrames().size(), 3u);
    EXPECT_NE(row(0, 1).find("Withdrawal"), std::string::npos);
    // 8 from the locker, not the 3 carried.
    EXPECT_EQ(row(0, 3), "    (1) Food Packets: 8");
    EXPECT_EQ(row(2, 5), "    (3) Silver: 77");
}

TEST_F(InventoryScreens, ObjectPagesShowNamesMarksAndEmptyLines) {
    // In use mode a single goods page comes first, so "F" reaches the objects: page 2 holds rows 0
    // to 3 and page 3 the ring alone.
    const std::int32_t helm = carry(ObjectType::armour, 0);
    carry(ObjectType::potion, 1, 0);
    carry(ObjectType::potion, 1, 1);
    const std::int32_t robe = carry(ObjectType::clothing, 0);
    carry(ObjectType::guildRing, 3, 0);
    player.guildRingCharges = 42;
    player.headArmour = helm;
    player.clothing[1] = robe;
    player.bodyArmour = 300; // from a bad file: marks nothing, breaks nothing
    // "ESC" on any page returns noCommodity.
    EXPECT_EQ(run(InventoryMode::use, {"F", "F", "ESC"}), noCommodity);
    ASSERT_EQ(capturedFrames().size(), 3u);
    EXPECT_NE(row(1, 1).find("USE"), std::string::npos);
    // "*" marks a row worn as head armour or clothing.
    EXPECT_EQ(row(1, 3), "   *(1) Padded Helmet");
    EXPECT_EQ(row(1, 4), "    (2) Potion");
    EXPECT_EQ(row(1, 5), "    (3) Potion of Wine");
    EXPECT_EQ(row(1, 6), "   *(4) Cheap Robe");
    EXPECT_EQ(row(1, 8), " Item #, Forward, Back, or ESC to exit");
    // The ring shows its charges in brackets.
    EXPECT_EQ(row(2, 3), "    (1) Guild Ring [42]");
    // Lines past the last object show only their number.
    EXPECT_EQ(row(2, 4), "    (2)");
    EXPECT_EQ(row(2, 6), "    (4)");
}

TEST_F(InventoryScreens, TheBackdropFollowsTheScreenMode) {
    for (const std::int32_t mode :
         {ScreenMode::fullScreen, ScreenMode::maze, ScreenMode::location, ScreenMode::encounter}) {
        // Set before the run and checked after it, so the pages must leave the screen mode as they
        // found it.
        player.screenMode = mode;
        capturedFrames().clear();
        run(InventoryMode::offer, {"ESC"});
        ASSERT_EQ(capturedFrames().size(), 1u) << mode;
        EXPECT_NE(row(0, 1).find("OFFER"), std::string::npos) << mode;
        EXPECT_EQ(row(0, 8), " Item #, Forward, Back, or ESC to exit") << mode;
        EXPECT_EQ(player.screenMode, mode);
    }
}

TEST_F(InventoryScreens, EscReturnsNothingChosenInEveryModeAndQuitDoesNothing) {
    player.foodPackets = 2;
    player.goldCoins = 10;
    carry(ObjectType::weapon, 4);
    const Holdings before = Holdings::now();
    // Runs every mode from use to withdrawal.
    for (std::int32_t mode = InventoryMode::use; mode <= InventoryMode::withdrawal; ++mode) {
        capturedFrames().clear();
        EXPECT_EQ(run(mode, {"QUIT", "F", "QUIT", "ESC"}), noCommodity) << mode;
        // One frame for each of the four keys.
        EXPECT_EQ(capturedFrames().size(), 4u) << mode;
        EXPECT_EQ(row(0, 3), row(1, 3)) << mode; // "QUIT" kept the page
        EXPECT_EQ(row(2, 3), row(3, 3)) << mode;
        EXPECT_TRUE(Holdings::now() == before) << mode;
    }
}

TEST_F(InventoryScreens, AnOfferReturnsTheChoiceAndChangesNothing) {
    player.gems = 4;
    player.goldCoins = 9;
    const std::int32_t sword = carry(ObjectType::weapon, 4);
    const std::int32_t helm = carry(ObjectType::armour, 0);
    player.primaryWeapon = sword;
    const Holdings before = Holdings::now();
    // Page 2 item 4 is goods index 7, gems, so 1000 + 7.
    EXPECT_EQ(run(InventoryMode::offer, {"F", "4"}), 1007);
    // Page 3 item 2 is index 9, gold, so 1009.
    EXPECT_EQ(run(InventoryMode::offer, {"F", "F", "2"}), 1009);
    // Three "F" pass the goods pages, and item 2 of the first object page is the helm's row.
    EXPECT_EQ(run(InventoryMode::offer, {"F", "F", "F", "2"}), helm);
    // "down" turns the page forward just as "F" does.
    EXPECT_EQ(run(InventoryMode::offer, {"down", "down", "down", "1"}), sword);
    // An offer only returns the choice.
    EXPECT_TRUE(Holdings::now() == before);
}

TEST_F(InventoryScreens, DroppingARowLaysItHereAndEmptiesItsSlot) {
    carry(ObjectType::armour, 0);
    const std::int32_t sword = carry(ObjectType::weapon, 4);
    player.primaryWeapon = sword;
    // "3" on a page of two does nothing; "2" drops the sword.
    EXPECT_EQ(run(InventoryMode::drop, {"F", "F", "F", "3", "2"}), sword);
    // The sword now lies here and is no longer wielded.
    EXPECT_TRUE(liesHere(sword));
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    // The helm's row is untouched.
    EXPECT_EQ(objectBuffer[0].location, ObjectLocation::carried);
}

TEST_F(InventoryScreens, DroppingGoodsAsksHowManyAndAFullBufferSaysSo) {
    player.goldCoins = 50;
    // Page 3 item 2 is gold; "2", "0" and "RETURN" enter 20, which leaves 30 carried and adds one
    // buffer row of gold with extra 20 lying here.
    EXPECT_EQ(run(InventoryMode::drop, {"F", "F", "2", "2", "0", "RETURN"}), 1009);
    EXPECT_EQ(player.goldCoins, 30);
    ASSERT_EQ(player.objectCount, 1);
    EXPECT_TRUE(liesHere(0));
    EXPECT_EQ(objectBuffer[0].type, ObjectType::gold);
    EXPECT_EQ(objectBuffer[0].extra, 20);

    // Every row carried: nothing moves and the player is told.
    for (std::int32_t r = 0; r < objectBufferSize; ++r) {
        objectBuffer[r] = {ObjectType::weapon, 4, ObjectLocation::carried, 0, 0, 0, 12};
    }
    player.objectCount = objectBufferSize;
    player.keys = 3;
    capturedFrames().clear();
    // Page 2 item 2 is keys (1005); "3" and "RETURN" ask for three, and "SPACE" dismisses the
    // message.
    EXPECT_EQ(run(InventoryMode::drop, {"F", "2", "3", "RETURN", "SPACE"}), 1005);
    EXPECT_EQ(player.keys, 3);
    EXPECT_EQ(player.objectCount, objectBufferSize);
    bool told = false;
    for (const CapturedFrame& frame : capturedFrames()) {
        for (const std::string& text : frame) {
            told = told || text.find("Nothing was dropped.") != std::string::npos;
        }
    }
    EXPECT_TRUE(told);
}

TEST_F(InventoryScreens, UsingGoodsEatsAndDrinksWithoutAMessage) {
    player.foodPackets = 2;
    player.hunger = 10;
    player.waterFlasks = 1;
    player.thirst = 40;
    // Food brings hunger from 10 to 0 and takes one packet.
    EXPECT_EQ(run(InventoryMode::use, {"1"}), 1000);
    EXPECT_EQ(player.hunger, 0);
    EXPECT_EQ(player.foodPackets, 1);
    // Water lowers thirst by 15, from 40 to 25.
    EXPECT_EQ(run(InventoryMode::use, {"2"}), 1001);
    EXPECT_EQ(player.thirst, 25);
    EXPECT_EQ(player.waterFlasks, 0);
    // Nothing left: the choice still ends the screen and comes back.
    EXPECT_EQ(run(InventoryMode::use, {"2"}), 1001);
    EXPECT_EQ(player.thirst, 25);
    EXPECT_EQ(player.waterFlasks, 0);
    // Three runs with one frame each, so no message screen was drawn.
    EXPECT_EQ(capturedFrames().size(), 3u);
}

TEST_F(InventoryScreens, UsingArmourWearsIt) {
    carry(ObjectType::weapon, 4);
    const std::int32_t helm = carry(ObjectType::armour, 0);
    // Page 2 item 2 in use mode is row 1, the helm.
    EXPECT_EQ(run(InventoryMode::use, {"F", "2"}), helm);
    EXPECT_EQ(player.headArmour, helm);
}

TEST_F(InventoryScreens, UsingOpensTheDialogOfWhatWasChosen) {
    carry(ObjectType::weapon, 4);
    carry(ObjectType::potion, 1, 0);
    const struct {
        std::vector<std::string> keys;
        std::int32_t choice;
        std::size_t row;
        const char* shows;
    } cases[] = {
        {{"F", "1", "ESC"}, 0, 1, "Use as:"},
        {{"F", "2", "ESC"}, 1, 1, "POTION"},
        {{"3", "A"}, 1002, 2, "You have none."},
        {{"4", "SPACE"}, 1003, 1, "You have none."},
    };
    // One frame per key; the last frame shows what the choice opened, and the key after the choice
    // closes it.
    for (const auto& c : cases) {
        capturedFrames().clear();
        EXPECT_EQ(run(InventoryMode::use, c.keys), c.choice);
        ASSERT_EQ(capturedFrames().size(), c.keys.size()) << c.shows;
        EXPECT_NE(row(c.keys.size() - 1, c.row).find(c.shows), std::string::npos) << c.shows;
    }
    // "ESC" left the weapon dialog without wielding, and the potion is still carried.
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(objectBuffer[1].location, ObjectLocation::carried);
}

TEST_F(InventoryScreens, UsingAWornGarmentAgainDoesNothing) {
    const std::int32_t robe = carry(ObjectType::clothing, 0);
    const std::int32_t cap = carry(ObjectType::clothing, 1);
    player.clothing[0] = robe;
    // Choosing the worn robe again keeps it in slot 0 and puts nothing in slot 1.
    EXPECT_EQ(run(InventoryMode::use, {"F", "1"}), robe);
    EXPECT_EQ(player.clothing[0], robe);
    EXPECT_EQ(player.clothing[1], noObjectRow);
    EXPECT_EQ(run(InventoryMode::use, {"F", "2"}), cap);
    EXPECT_EQ(player.clothing[1], cap);
}

TEST_F(InventoryScreens, AQuaffedPotionsRowIsNotUsedAgainAfterCompaction) {
    const std::int32_t water = carry(ObjectType::potion, 0, 1);
    carry(ObjectType::armour, 0); // the helm
    // Floor rows fill the buffer up to compactionThreshold, so the use below ends with a compacted
    // buffer.
    while (player.objectCount < compactionThreshold) {
        objectBuffer[player.objectCount++] = {
            ObjectType::weapon, 4, ObjectLocation::onFloor, 4, 4, 0, 12};
    }
    EXPECT_EQ(run(InventoryMode::use, {"F", "1", "SPACE"}), water);
    // The buffer kept only the helm, now on the potion's row; it stays unworn.
    ASSERT_EQ(player.objectCount, 1);
    EXPECT_EQ(objectBuffer[water].type, ObjectType::armour);
    EXPECT_EQ(objectBuffer[water].location, ObjectLocation::carried);
    // The returned row now holds the helm, yet it is not worn, because the choice was applied to
    // the potion.
    EXPECT_EQ(player.headArmour, noObjectRow);
}

TEST_F(InventoryScreens, TheLockerModesMoveGoodsBetweenPlayerAndLocker) {
    player.goldCoins = 50;
    player.guildLocker[9] = 5;
    // Deposit moves 20 gold: carried 50 to 30, locker slot 9 from 5 to 25.
    EXPECT_EQ(run(InventoryMode::deposit, {"F", "F", "2", "2", "0", "RETURN"}), 1009);
    EXPECT_EQ(player.goldCoins, 30);
    EXPECT_EQ(player.guildLocker[9], 25);
    player.guildLocker[6] = 7;
    // Page 2 item 3 is index 6, crystals; 5 move from slot 6 (7 to 2) to the player.
    EXPECT_EQ(run(InventoryMode::withdrawal, {"F", "3", "5", "RETURN"}), 1006);
    EXPECT_EQ(player.guildLocker[6], 2);
    EXPECT_EQ(player.crystals, 5);
}

TEST_F(InventoryScreens, UsingTheMapStoneReportsThePosition) {
    carry(ObjectType::questItem, 0);
    carry(ObjectType::questItem, 4);
    // Another quest item does nothing; the Map Stone shows the report.
    EXPECT_EQ(run(InventoryMode::use, {"F", "1"}), 0);
    EXPECT_EQ(capturedFrames().size(), 2u);
    capturedFrames().clear();
    EXPECT_EQ(run(InventoryMode::use, {"F", "2", "A"}), 1);
    ASSERT_EQ(capturedFrames().size(), 3u);
    // The report is the third frame and waits for a key.
    EXPECT_NE(row(2, 8).find("Press any key"), std::string::npos);
}

TEST_F(InventoryScreens, ChoicesOutsideTheBufferOrTheModeDoNothing) {
    player.foodPackets = 2;
    player.keys = 2;
    carry(ObjectType::weapon, 4);
    const Holdings before = Holdings::now();
    const struct {
        std::int32_t mode;
        std::int32_t choice;
    } cases[] = {
        {InventoryMode::use, 300},
        {InventoryMode::use, -1},
        {InventoryMode::use, 1005},
        {InventoryMode::drop, 300},
        {InventoryMode::drop, -7},
        {InventoryMode::drop, 1012},
        {InventoryMode::drop, 9999},
        {InventoryMode::offer, 0},
        {InventoryMode::offer, 1000},
        {InventoryMode::deposit, 0},
        {InventoryMode::withdrawal, 0},
        {0, 1000},
        {6, 0},
    };
    // Each choice lies outside the buffer, past copper (1011), outside what its mode lists (1005
    // is keys, which the use page does not show), is an object row in a locker mode, or sits in a
    // mode outside use to withdrawal.
    for (const auto& c : cases) {
        // No keys are scripted, and no frame may be drawn for any case.
        scriptKeys({});
        applyInventoryAction(c.mode, c.choice);
        EXPECT_TRUE(Holdings::now() == before) << c.mode << " " << c.choice;
    }
    EXPECT_TRUE(capturedFrames().empty());
    player.objectCount = 300; // from a bad file
    // A row inside the bad count draws nothing either.
    useObject(150);
    EXPECT_TRUE(capturedFrames().empty());
}

} // namespace
