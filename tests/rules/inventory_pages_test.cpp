/*
 * Exercises the paged chooser for goods or carried objects: three goods pages of four lines each
 * (codes 1000 to 1011) come first, then object pages from firstObjectPage with carried rows four
 * to a page. openInventoryPages starts a chooser for a mode. Each key passed to stepInventoryPages
 * returns either the next page, which the caller must store, or a finished choice. The mode
 * decides which pages keys can reach. The fixture works on the global player record and
 * objectBuffer, so SetUp resets them before each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/new_character.h"
#include "items/get_and_drop.h"
#include "items/inventory_pages.h"
#include "items/inventory_screens.h"
#include "items/object_buffer.h"
#include "world/player_record.h"

namespace {

using Rows = std::array<std::int32_t, linesPerInventoryPage>;

class InventoryPagesTest : public ::testing::Test {
  protected:
    // Whatever resetPlayer leaves, each test starts with no object rows and the first clothing
    // slot set to noObjectRow.
    void SetUp() override {
        resetPlayer();
        player.objectCount = 0;
        player.clothing[0] = noObjectRow;
    }

    // Appends a carried row at the next index, counting it in objectCount, and returns that index;
    // extra defaults to 12.
    static std::int32_t carry(std::int32_t type, std::int32_t kind, std::int32_t extra = 12) {
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {type, kind, ObjectLocation::carried, 0, 0, 0, extra};
        return row;
    }
    // A row that counts toward objectCount but lies on the floor, so the pages must skip it.
    static std::int32_t layOnFloor() {
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {ObjectType::weapon, 4, ObjectLocation::onFloor, 0, 0, 0, 12};
        return row;
    }
    static void carryMany(std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i) {
            carry(ObjectType::weapon, 4);
        }
    }

    // The pages a run of keys shows, from commodity page 1; the last entry
    // is where it stopped (or the choice, when it ended).
    static std::vector<std::int32_t> walk(std::int32_t mode, const std::vector<std::string>& keys) {
        // The walk begins on the page openInventoryPages picks for the mode, which the
        // expectations below show to be page 0.
        InventoryPages pages = openInventoryPages(mode);
        std::vector<std::int32_t> seen;
        for (const std::string& key : keys) {
            const InventoryStep step = stepInventoryPages(pages, key);
            // A finished step records its choice and ends the walk; any keys left are not sent.
            if (step.done) {
                seen.push_back(step.choice);
                return seen;
            }
            // The step only reports the next page, so it is written back before the next key.
            pages.page = step.page;
            seen.push_back(pages.page);
        }
        return seen;
    }
};

TEST_F(InventoryPagesTest, TitlesByMode) {
    EXPECT_STREQ(inventoryTitle(InventoryMode::use), "USE");
    EXPECT_STREQ(inventoryTitle(InventoryMode::drop), "DROP");
    EXPECT_STREQ(inventoryTitle(InventoryMode::offer), "OFFER");
    EXPECT_STREQ(inventoryTitle(InventoryMode::deposit), "Deposit");
    EXPECT_STREQ(inventoryTitle(InventoryMode::withdrawal), "Withdrawal");
    EXPECT_STREQ(inventoryTitle(0), "");
    EXPECT_STREQ(inventoryTitle(6), "");
}

TEST_F(InventoryPagesTest, DigitsPickTheGoodsOfTheirPage) {
    const struct {
        std::int32_t page;
        std::int32_t line;
        std::int32_t code;
        const char* label;
    } lines[] = {
        {0, 1, 1000, "(1) Food Packets: "},  {0, 2, 1001, "(2) Water Flasks: "},
        {0, 3, 1002, "(3) Unlit Torches: "}, {0, 4, 1003, "(4) Timepieces: "},
        {1, 1, 1004, "(1) Compasses: "},     {1, 2, 1005, "(2) Keys: "},
        {1, 3, 1006, "(3) Crystals: "},      {1, 4, 1007, "(4) Gems: "},
        {2, 1, 1008, "(1) Jewels: "},        {2, 2, 1009, "(2) Gold: "},
        {2, 3, 1010, "(3) Silver: "},        {2, 4, 1011, "(4) Copper: "},
    };
    for (const auto& l : lines) {
        EXPECT_EQ(commodityOnLine(l.page, l.line), l.code);
        EXPECT_STREQ(commodityLabel(l.code), l.label);
        InventoryPages pages{InventoryMode::drop, l.page, 0};
        const InventoryStep step = stepInventoryPages(pages, std::to_string(l.line));
        EXPECT_TRUE(step.done);
        EXPECT_EQ(step.choice, l.code);
    }
    // A page past the goods or a fifth line has no code, and codes outside 1000 to 1011 have no
    // label.
    EXPECT_EQ(commodityOnLine(3, 1), noCommodity);
    EXPECT_EQ(commodityOnLine(0, 5), noCommodity);
    EXPECT_STREQ(commodityLabel(1012), "");
    EXPECT_STREQ(commodityLabel(999), "");
}

// In withdrawal the counts come from guildLocker at the code less 1000 (1009 reads
// guildLocker[9]); every other mode reads the player's own fields. A code past the goods counts 0.
TEST_F(InventoryPagesTest, CountsAreThePlayersOrTheLockersInWithdrawal) {
    player.foodPackets = 3;
    player.goldCoins = 250;
    player.copperCoins = 9;
    player.guildLocker[0] = 7;
    player.guildLocker[9] = 40;
    player.guildLocker[11] = 0;
    for (const std::int32_t mode :
         {InventoryMode::use, InventoryMode::drop, InventoryMode::offer, InventoryMode::deposit}) {
        EXPECT_EQ(commodityCount(mode, 1000), 3);
        EXPECT_EQ(commodityCount(mode, 1009), 250);
        EXPECT_EQ(commodityCount(mode, 1011), 9);
    }
    EXPECT_EQ(commodityCount(InventoryMode::withdrawal, 1000), 7);
    EXPECT_EQ(commodityCount(InventoryMode::withdrawal, 1009), 40);
    EXPECT_EQ(commodityCount(InventoryMode::withdrawal, 1011), 0);
    EXPECT_EQ(commodityCount(InventoryMode::withdrawal, 1012), 0);
}

// Only carried rows are paged, in buffer order; the floor row and the gone potion are skipped, and
// empty lines hold -1. The page count rounds up: 4 rows make 1 page, 5 make 2, 8 stay at 2 and 9
// make 3. Page 0, a goods page, gives no object rows.
TEST_F(InventoryPagesTest, ObjectPagesHoldTheCarriedRowsFourToAPage) {
    EXPECT_EQ(objectPageCount(), 0);
    const std::int32_t a = carry(ObjectType::weapon, 4);
    layOnFloor();
    const std::int32_t b = carry(ObjectType::armour, 1);
    const std::int32_t c = carry(ObjectType::potion, 2, 0);
    objectBuffer[player.objectCount++] = {ObjectType::potion, 2, ObjectLocation::gone, 0, 0, 0, 0};
    const std::int32_t d = carry(ObjectType::clothing, 0);
    EXPECT_EQ(objectPageCount(), 1);
    const std::int32_t e = carry(ObjectType::questItem, 4);
    EXPECT_EQ(carriedObjectCount(), 5);
    EXPECT_EQ(objectPageCount(), 2);
    EXPECT_EQ(objectPageRows(firstObjectPage), (Rows{a, b, c, d}));
    EXPECT_EQ(objectPageRows(firstObjectPage + 1), (Rows{e, -1, -1, -1}));
    EXPECT_EQ(objectPageRows(firstObjectPage + 2), (Rows{-1, -1, -1, -1}));
    EXPECT_EQ(objectPageRows(0), (Rows{-1, -1, -1, -1}));
    carryMany(3);
    EXPECT_EQ(objectPageCount(), 2);
    carry(ObjectType::weapon, 4);
    EXPECT_EQ(objectPageCount(), 3);
}

// With every buffer row carried, a count of 300 is cut to objectBufferSize, so the scan stays
// inside the buffer: 25 pages, the last holding rows 96 to 99. A negative count gives no pages at
// all.
TEST_F(InventoryPagesTest, ACountFromABadFileNeverWalksPastTheBuffer) {
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {ObjectType::weapon, 4, ObjectLocation::carried, 0, 0, 0, 12};
    }
    player.objectCount = 300;
    EXPECT_EQ(carriedObjectCount(), objectBufferSize);
    EXPECT_EQ(objectPageCount(), 25);
    EXPECT_EQ(objectPageRows(firstObjectPage + 24), (Rows{96, 97, 98, 99}));
    EXPECT_EQ(objectPageRows(firstObjectPage + 25), (Rows{-1, -1, -1, -1}));
    player.objectCount = -5;
    EXPECT_EQ(objectPageCount(), 0);
    EXPECT_EQ(objectPageRows(firstObjectPage), (Rows{-1, -1, -1, -1}));
}

// An unknown potion (extra 0) shows only its type and a known one (extra 1) its full name. The
// guild ring adds player.guildRingCharges in brackets. A kind or row outside the tables gives
// ERROR.
TEST_F(InventoryPagesTest, ObjectNames) {
    const std::int32_t unknown = carry(ObjectType::potion, 1, 0);
    const std::int32_t known = carry(ObjectType::potion, 1, 1);
    const std::int32_t ring = carry(ObjectType::guildRing, 3, 0);
    const std::int32_t robe = carry(ObjectType::clothing, 0);
    const std::int32_t helm = carry(ObjectType::armour, 0);
    const std::int32_t badKind = carry(ObjectType::armour, 300);
    player.guildRingCharges = 42;
    EXPECT_EQ(inventoryObjectName(unknown), "Potion");
    EXPECT_EQ(inventoryObjectName(known), "Potion of Wine");
    EXPECT_EQ(inventoryObjectName(ring), "Guild Ring [42]");
    EXPECT_EQ(inventoryObjectName(robe), "Cheap Robe");
    EXPECT_EQ(inventoryObjectName(helm), "Padded Helmet");
    EXPECT_EQ(inventoryObjectName(badKind), "ERROR");
    EXPECT_EQ(inventoryObjectName(300), "ERROR");
    EXPECT_EQ(inventoryObjectName(-1), "ERROR");
}

// In use mode F on page 0 jumps straight to the first object page, skipping goods pages 1 and 2,
// and stays on page 0 when nothing is carried. With 5 objects there are pages 3 and 4: F and down
// move on but stop at 4, up moves back but stops at 3, and B from 3 returns to page 0.
TEST_F(InventoryPagesTest, UseReachesOnlyTheFirstGoodsPageThenTheObjects) {
    // No objects: "F" stays on page 1; "B" and "up" do nothing there.
    EXPECT_EQ(walk(InventoryMode::use, {"F", "down", "B", "up", "2"}),
              (std::vector<std::int32_t>{0, 0, 0, 0, 1001}));
    carryMany(5);
    EXPECT_EQ(walk(InventoryMode::use, {"F", "down", "F", "up", "up", "down", "B", "B"}),
              (std::vector<std::int32_t>{3, 4, 4, 3, 3, 4, 3, 0}));
}

// In drop and offer, F and down move through goods pages 1 and 2, then on to the objects when any
// are carried, otherwise stopping at 2. On goods pages up and B both step back toward page 0. On
// object pages up goes no further back than the first object page, while B steps from it to page
// 2.
TEST_F(InventoryPagesTest, DropAndOfferTurnThroughAllGoodsToTheObjects) {
    for (const std::int32_t mode : {InventoryMode::drop, InventoryMode::offer}) {
        EXPECT_EQ(walk(mode, {"F", "F", "F", "B", "up", "B"}),
                  (std::vector<std::int32_t>{1, 2, 2, 1, 0, 0}))
            << mode;
        carryMany(1);
        EXPECT_EQ(walk(mode, {"down", "down", "down", "F", "up", "B", "F", "F"}),
                  (std::vector<std::int32_t>{1, 2, 3, 3, 3, 2, 3, 3}))
            << mode;
        // Clears the carried row so the next mode starts with no objects counted.
        player.objectCount = 0;
    }
}

// Deposit and withdrawal stop at goods page 2 even with six objects carried; down does nothing
// there, while up and B step back.
TEST_F(InventoryPagesTest, LockerModesNeverReachTheObjects) {
    carryMany(6);
    for (const std::int32_t mode : {InventoryMode::deposit, InventoryMode::withdrawal}) {
        EXPECT_EQ(walk(mode, {"F", "F", "F", "down", "up", "B", "B"}),
                  (std::vector<std::int32_t>{1, 2, 2, 2, 1, 0, 0}))
            << mode;
        EXPECT_EQ(walk(mode, {"F", "F", "4"}), (std::vector<std::int32_t>{1, 2, 1011})) << mode;
    }
}

// On every goods page of every mode, E and ESC leave with noCommodity. Any other key, including
// digits with no line, keeps the page. Object pages differ: E is ignored there.
TEST_F(InventoryPagesTest, LeavingAndIgnoredKeys) {
    carryMany(2);
    for (std::int32_t mode = InventoryMode::use; mode <= InventoryMode::withdrawal; ++mode) {
        for (std::int32_t page = 0; page < firstObjectPage; ++page) {
            for (const char* key : {"E", "ESC"}) {
                const InventoryStep step = stepInventoryPages({mode, page, 1}, key);
                EXPECT_TRUE(step.done);
                EXPECT_EQ(step.choice, noCommodity);
            }
            for (const char* key : {"QUIT", "5", "0", "A", "", "RETURN"}) {
                const InventoryStep step = stepInventoryPages({mode, page, 1}, key);
                EXPECT_FALSE(step.done) << key;
                EXPECT_EQ(step.page, page) << key;
            }
        }
    }
    const InventoryPages objects{InventoryMode::drop, firstObjectPage, 1};
    EXPECT_FALSE(stepInventoryPages(objects, "E").done); // only ESC leaves here
    EXPECT_EQ(stepInventoryPages(objects, "E").page, firstObjectPage);
    EXPECT_EQ(stepInventoryPages(objects, "QUIT").page, firstObjectPage);
    EXPECT_EQ(stepInventoryPages(objects, "ESC").choice, noCommodity);
    EXPECT_TRUE(stepInventoryPages(objects, "ESC").done);
}

TEST_F(InventoryPagesTest, ObjectDigitsPickTheRowOnTheirLineOnly) {
    layOnFloor();
    const std::int32_t first = carry(ObjectType::weapon, 4);
    layOnFloor();
    const std::int32_t second = carry(ObjectType::armour, 1);
    const InventoryPages pages = openInventoryPages(InventoryMode::offer);
    const InventoryPages objects{pages.mode, firstObjectPage, pages.objectPages};
    EXPECT_EQ(stepInventoryPages(objects, "1").choice, first);
    EXPECT_EQ(stepInventoryPages(objects, "2").choice, second);
    for (const char* key : {"3", "4"}) {
        const InventoryStep step = stepInventoryPages(objects, key);
        EXPECT_FALSE(step.done) << key;
        EXPECT_EQ(step.page, firstObjectPage) << key;
    }
}

} // namespace
