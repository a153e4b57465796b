/*
 * Tests the object buffer, which holds the rows for objects the player carries or that lie on a
 * map. The adders append a row at the current count on the player's square. Once 98 rows are in
 * use, the next adder first compacts: carried rows and quest objects on the floor keep their
 * order, everything else is dropped, and the player's equipment slots are renumbered to match. A
 * buffer that compaction cannot free refuses new rows. Floor piles, quest lookups, names and
 * carried weight are checked against the same rows.
 */
#include <gtest/gtest.h>

#include "game/new_character.h"
#include "guilds/crypt_rules.h"
#include "items/carried_weight.h"
#include "items/get_and_drop.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "world/player_record.h"

namespace {

class ObjectBufferTest : public ::testing::Test {
  protected:
    void SetUp() override {
        resetPlayer();
        // Start from an empty buffer on a known square; the robe is not needed.
        player.objectCount = 0;
        // With this slot emptied, compaction has nothing to renumber or clear unless a test sets a
        // slot itself, which lets the later tests check that untouched slots stay noObjectRow.
        player.clothing[0] = noObjectRow;
        // The adders copy this square, 10 and 20 on map 2, into each row they write, and the floor
        // searches compare against it.
        player.x = 10;
        player.y = 20;
        player.mapNumber = 2;
    }

    // Fills rows up to count with potions on the floor of another square.
    void fillWithFloorPotions(std::int32_t count) {
        // Only rows from the current count upward are overwritten, so carried rows set earlier
        // survive a refill. The potions lie at 3 and 4 on map 1, off the player's square, so floor
        // searches here skip them and compaction drops them.
        for (std::int32_t row = player.objectCount; row < count; ++row) {
            objectBuffer[row] = {ObjectType::potion, 1, ObjectLocation::onFloor, 3, 4, 1, 0};
        }
        player.objectCount = count;
    }

    void carry(std::int32_t row, std::int32_t type, std::int32_t kind) {
        // Writes a carried row without touching the count; callers set or fill the count
        // themselves.
        objectBuffer[row] = {type, kind, ObjectLocation::carried, 0, 0, 0, 12};
    }
};

// Each adder returns the row it wrote, which is the count before the call, and raises the count by
// one. Armour, clothing and weapons get extra 12; potions and quest items get 0. A counter pile
// keeps its amount in extra, with table index 0.
TEST_F(ObjectBufferTest, AddersWriteTheirRowsOnThePlayersSquare) {
    struct Case {
        std::int32_t (*add)(std::int32_t);
        std::int32_t type;
        std::int32_t location;
        std::int32_t extra;
    };
    const Case cases[] = {
        {addPotionOnFloor, ObjectType::potion, ObjectLocation::onFloor, 0},
        {addArmourCarried, ObjectType::armour, ObjectLocation::carried, 12},
        {addClothingCarried, ObjectType::clothing, ObjectLocation::carried, 12},
        {addQuestItemOnFloor, ObjectType::questItem, ObjectLocation::onFloor, 0},
        {addWeaponOnFloor, ObjectType::weapon, ObjectLocation::onFloor, 12},
    };
    std::int32_t expectedRow = 0;
    for (const Case& c : cases) {
        const std::int32_t row = c.add(5);
        ASSERT_EQ(row, expectedRow);
        const ObjectRecord& o = objectBuffer[row];
        EXPECT_EQ(o.type, c.type);
        EXPECT_EQ(o.tableIndex, 5);
        EXPECT_EQ(o.location, c.location);
        EXPECT_EQ(o.x, 10);
        EXPECT_EQ(o.y, 20);
        EXPECT_EQ(o.mapNumber, 2);
        EXPECT_EQ(o.extra, c.extra);
        EXPECT_EQ(player.objectCount, ++expectedRow);
    }
    const std::int32_t pile = addCounterPileOnFloor(ObjectType::gold, 25);
    EXPECT_EQ(pile, expectedRow);
    EXPECT_EQ(objectBuffer[pile].type, ObjectType::gold);
    EXPECT_EQ(objectBuffer[pile].tableIndex, 0);
    EXPECT_EQ(objectBuffer[pile].extra, 25);
    EXPECT_EQ(objectBuffer[pile].location, ObjectLocation::onFloor);
}

// At 97 rows in use the adder just appends, at row 97. At 98 rows the next adder compacts first,
// and since every row is a potion on another square, nothing survives. So the new row is 0 and the
// count is 1.
TEST_F(ObjectBufferTest, NinetySevenRowsDoNotCompact) {
    fillWithFloorPotions(97);
    EXPECT_EQ(addPotionOnFloor(3), 97);
    EXPECT_EQ(player.objectCount, 98);
    // The next adder compacts first: nothing is carried, so it lands in row 0.
    EXPECT_EQ(addPotionOnFloor(4), 0);
    EXPECT_EQ(player.objectCount, 1);
}

// Rows 10, 57 and 90 are carried, row 30 is gone, and the rest are floor potions. Compaction moves
// the carried rows to 0, 1 and 2 in their old order, and the slots naming 10, 57 and 90 follow
// them to 0, 1 and 2. The quest item then lands in row 3. Slots that held noObjectRow keep it.
TEST_F(ObjectBufferTest, CompactionKeepsCarriedRowsInOrderAndRenumbersSlots) {
    fillWithFloorPotions(98);
    carry(10, ObjectType::armour, 13);
    carry(57, ObjectType::weapon, 40);
    carry(90, ObjectType::clothing, 12);
    objectBuffer[30].location = ObjectLocation::gone;
    player.primaryWeapon = 57;
    player.bodyArmour = 10;
    player.clothing[1] = 90;

    const std::int32_t row = addQuestItemOnFloor(4);

    EXPECT_EQ(row, 3);
    EXPECT_EQ(player.objectCount, 4);
    EXPECT_EQ(objectBuffer[0].type, ObjectType::armour);
    EXPECT_EQ(objectBuffer[1].type, ObjectType::weapon);
    EXPECT_EQ(objectBuffer[1].tableIndex, 40);
    EXPECT_EQ(objectBuffer[2].type, ObjectType::clothing);
    EXPECT_EQ(objectBuffer[3].type, ObjectType::questItem);
    EXPECT_EQ(player.bodyArmour, 0);
    EXPECT_EQ(player.primaryWeapon, 1);
    EXPECT_EQ(player.clothing[1], 2);
    EXPECT_EQ(player.secondaryWeapon, noObjectRow);
    EXPECT_EQ(player.clothing[0], noObjectRow);
}

// The boundary: 97 rows are left alone, while 98 all-floor rows compact down to none.
TEST_F(ObjectBufferTest, CompactionBelowNinetyEightDoesNothing) {
    fillWithFloorPotions(97);
    compactObjectBuffer();
    EXPECT_EQ(player.objectCount, 97);
    fillWithFloorPotions(98);
    compactObjectBuffer();
    EXPECT_EQ(player.objectCount, 0);
}

// Only a damaged save can leave a slot on a row that is not carried; after
// compaction that row number names something else, so the slot is emptied.
TEST_F(ObjectBufferTest, CompactionEmptiesSlotsOfDroppedRows) {
    fillWithFloorPotions(98);
    carry(50, ObjectType::weapon, 2);
    player.primaryWeapon = 0; // a floor potion
    player.secondaryWeapon = 50;
    compactObjectBuffer();
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(player.secondaryWeapon, 0);
}

// With every row carried, compaction frees nothing: the adders refuse the
// object, write nothing and return noObjectRow.
TEST_F(ObjectBufferTest, FullBufferIsNeverOverrun) {
    for (std::int32_t row = 0; row < 99; ++row) {
        carry(row, ObjectType::armour, 0);
    }
    player.objectCount = 99;
    EXPECT_TRUE(canAddObject());
    EXPECT_EQ(addArmourCarried(1), 99);
    EXPECT_EQ(player.objectCount, 100);

    EXPECT_FALSE(canAddObject());
    const std::int32_t adders[] = {addPotionOnFloor(2),   addArmourCarried(2),
                                   addClothingCarried(2), addQuestItemOnFloor(2),
                                   addWeaponOnFloor(2),   addCounterPileOnFloor(10, 5)};
    for (std::int32_t result : adders) {
        EXPECT_EQ(result, noObjectRow);
    }
    EXPECT_EQ(player.objectCount, 100);
    EXPECT_EQ(objectBuffer[99].tableIndex, 1);

    // One row given away makes room again.
    setObjectLocation(42, ObjectLocation::gone);
    EXPECT_TRUE(canAddObject());
    EXPECT_EQ(addClothingCarried(3), 99);
    EXPECT_EQ(objectBuffer[99].type, ObjectType::clothing);
}

// A count from a damaged save is never walked past the table.
TEST_F(ObjectBufferTest, CountOutsideTheTableIsClamped) {
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        carry(row, ObjectType::armour, 0);
    }
    // A count of 5000 is held to 100, the table's end, and with every row carried the potion is
    // refused. A count of -7 is read as 0: the quest search finds nothing and returns 255, and the
    // adder writes row 0.
    player.objectCount = 5000;
    EXPECT_EQ(addPotionOnFloor(1), noObjectRow);
    EXPECT_EQ(player.objectCount, 100);

    player.objectCount = -7;
    EXPECT_EQ(findCarriedQuestItem(0), 255);
    EXPECT_EQ(addPotionOnFloor(1), 0);
    EXPECT_EQ(player.objectCount, 1);
}

// Giving a row away empties only the slots that name it. The count stays put because the row
// remains in the buffer until a compaction.
TEST_F(ObjectBufferTest, GivingAwayEmptiesOnlyItsSlots) {
    carry(0, ObjectType::weapon, 2);
    carry(1, ObjectType::weapon, 3);
    player.objectCount = 2;
    player.primaryWeapon = 0;
    player.secondaryWeapon = 1;
    setObjectLocation(0, ObjectLocation::gone);
    EXPECT_EQ(objectBuffer[0].location, ObjectLocation::gone);
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(player.secondaryWeapon, 1);
    EXPECT_EQ(player.objectCount, 2);
}

// The search returns the latest live pile of that type on this exact square and map. Here the
// second gold pile wins over the first, and the first is found again once the second is gone.
TEST_F(ObjectBufferTest, FloorPilesFoundOnThisSquareOnly) {
    EXPECT_EQ(findFloorPileHere(ObjectType::gold), noPileHere);
    const std::int32_t first = addCounterPileOnFloor(ObjectType::gold, 3);
    const std::int32_t second = addCounterPileOnFloor(ObjectType::gold, 4);
    addCounterPileOnFloor(ObjectType::silver, 4);
    EXPECT_EQ(findFloorPileHere(ObjectType::gold), second);
    objectBuffer[second].location = ObjectLocation::gone;
    EXPECT_EQ(findFloorPileHere(ObjectType::gold), first);

    player.mapNumber = 3; // same x and y, another map
    EXPECT_EQ(findFloorPileHere(ObjectType::gold), noPileHere);
    player.mapNumber = 2;
    // Rows past the count are never read.
    player.objectCount = first;
    EXPECT_EQ(findFloorPileHere(ObjectType::gold), noPileHere);
}

// A row typed guildRing is found by the quest-item lookups. Neither lookup counts the row while it
// is on the floor; both see it once it is carried. With two carried map stones, the later row is
// returned.
TEST_F(ObjectBufferTest, CarriedQuestItemsAndTheGuildRing) {
    const std::int32_t ring = addQuestItemOnFloor(QuestItem::guildRing);
    objectBuffer[ring].type = ObjectType::guildRing;
    EXPECT_EQ(isQuestItemCarried(3), 0);
    EXPECT_EQ(findCarriedQuestItem(3), 255);

    objectBuffer[ring].location = ObjectLocation::carried;
    EXPECT_EQ(isQuestItemCarried(3), 1);
    EXPECT_EQ(findCarriedQuestItem(3), ring);

    const std::int32_t stone = addQuestItemOnFloor(QuestItem::mapStone);
    const std::int32_t stone2 = addQuestItemOnFloor(QuestItem::mapStone);
    objectBuffer[stone].location = ObjectLocation::carried;
    objectBuffer[stone2].location = ObjectLocation::carried;
    EXPECT_EQ(findCarriedQuestItem(QuestItem::mapStone), stone2);
    EXPECT_EQ(isQuestItemCarried(QuestItem::reforgedRing), 0);
}

// How each kind of quest object comes to lie on the player's square: left
// by a slain king or a floor find and declined, or carried and dropped.
std::int32_t questOnFloor(std::int32_t type, std::int32_t kind, bool dropped) {
    std::int32_t row = noObjectRow;
    // Weapons are laid with the weapon adder. A staff piece comes only through giveStaffPiece,
    // which leaves it carried, so its row is found by lookup. Other quest items are added and then
    // retyped, as for the guild ring.
    if (type == ObjectType::weapon) {
        row = addWeaponOnFloor(kind);
    } else if (kind == QuestItem::staffPiece) {
        EXPECT_EQ(giveStaffPiece(), StaffPieceGift::given);
        row = findCarriedQuestItem(kind);
    } else {
        row = addQuestItemOnFloor(kind);
        objectBuffer[row].type = type;
    }
    // Marking the row carried first lets it go down through the ordinary drop path, the way a
    // player would drop it.
    if (dropped) {
        setObjectLocation(row, ObjectLocation::carried);
        dropObjectHere(row);
    }
    return row;
}

// A quest object lying on the floor when the buffer fills is never swept
// away: whichever adder compacts, it stays on its square among the carried
// rows, in its old order, and can still be picked up.
TEST_F(ObjectBufferTest, QuestObjectsOnTheFloorOutliveEveryCompaction) {
    struct Case {
        const char* what;
        std::int32_t type;
        std::int32_t kind;
        bool dropped;
    };
    const Case cases[] = {
        {"goblin half declined at his lair", ObjectType::questItem, QuestItem::goblinRingHalf,
         false},
        {"troll half dropped", ObjectType::questItem, QuestItem::trollRingHalf, true},
        {"joined ring dropped", ObjectType::questItem, QuestItem::reforgedRing, true},
        {"staff piece dropped", ObjectType::questItem, QuestItem::staffPiece, true},
        {"guild ring dropped", ObjectType::guildRing, QuestItem::guildRing, true},
        {"quartz rod declined", ObjectType::questItem, QuestItem::amethystRod, false},
        {"note's stone declined", ObjectType::questItem, QuestItem::mapStone, false},
        {"marble sword declined", ObjectType::weapon, marbleSwordWeapon, false},
        {"katana dropped", ObjectType::weapon, katanaWeapon, true},
    };
    // Captureless lambdas convert to plain function pointers, so each adder can run once for every
    // case.
    std::int32_t (*const adders[])() = {
        [] { return addPotionOnFloor(1); },   [] { return addArmourCarried(1); },
        [] { return addClothingCarried(1); }, [] { return addQuestItemOnFloor(4); },
        [] { return addWeaponOnFloor(1); },   [] { return addCounterPileOnFloor(10, 5); },
    };
    for (const Case& c : cases) {
        for (auto add : adders) {
            SCOPED_TRACE(c.what);
            // 97 floor potions, carried armour at 10 and clothing at 60, and row 30 gone. The
            // quest object then takes row 97, making 98 rows, so whichever adder runs next
            // compacts. Rows 10, 60 and 97 become 0, 1 and 2, and the new row is 3.
            player.objectCount = 0;
            fillWithFloorPotions(97);
            carry(10, ObjectType::armour, 13);
            carry(60, ObjectType::clothing, 12);
            objectBuffer[30].location = ObjectLocation::gone;
            player.bodyArmour = 10;
            player.clothing[1] = 60;
            const std::int32_t laid = questOnFloor(c.type, c.kind, c.dropped);
            ASSERT_EQ(laid, 97);

            EXPECT_EQ(add(), 3);
            EXPECT_EQ(player.objectCount, 4);
            EXPECT_EQ(objectBuffer[0].type, ObjectType::armour);
            EXPECT_EQ(objectBuffer[1].type, ObjectType::clothing);
            EXPECT_EQ(player.bodyArmour, 0);
            EXPECT_EQ(player.clothing[1], 1);
            const ObjectRecord& kept = objectBuffer[2];
            EXPECT_EQ(kept.type, c.type);
            EXPECT_EQ(kept.tableIndex, c.kind);
            EXPECT_TRUE(liesHere(2));

            // Another compaction, and the player walking off and back.
            fillWithFloorPotions(98);
            compactObjectBuffer();
            player.x = 11;
            EXPECT_FALSE(liesHere(2));
            player.x = 10;
            ASSERT_TRUE(liesHere(2));
            EXPECT_TRUE(takeObject(2));
            EXPECT_EQ(objectBuffer[2].location, ObjectLocation::carried);
            if (c.type != ObjectType::weapon) {
                EXPECT_EQ(findCarriedQuestItem(c.kind), 2);
            }
        }
    }
}

// Only quest objects on the floor are kept: a half handed over is gone, and
// an ordinary blade and a pile on the floor are swept away as before.
TEST_F(ObjectBufferTest, CompactionStillDropsWhatIsGoneAndOrdinaryFloorObjects) {
    // Row 0 is the troll half marked gone, row 1 an ordinary floor weapon, row 2 a gold pile and
    // row 3 the katana; the rest are potions. Only the katana survives, and it moves to row 0.
    addQuestItemOnFloor(QuestItem::trollRingHalf);
    setObjectLocation(0, ObjectLocation::gone);
    addWeaponOnFloor(67);
    addCounterPileOnFloor(ObjectType::gold, 3);
    addWeaponOnFloor(katanaWeapon);
    fillWithFloorPotions(98);
    compactObjectBuffer();
    ASSERT_EQ(player.objectCount, 1);
    EXPECT_EQ(objectBuffer[0].tableIndex, katanaWeapon);
}

// The rows kept on the floor count against the room: with the buffer full of
// carried rows and quest objects, every adder refuses and nothing is lost.
TEST_F(ObjectBufferTest, KeptFloorRowsLimitTheRoom) {
    // 98 carried rows plus the goblin half on the floor make 99 kept rows. The marble sword still
    // fits at row 99. After that, compaction would keep all 100 rows, so the pile and the staff
    // piece are refused.
    for (std::int32_t row = 0; row < 98; ++row) {
        carry(row, ObjectType::armour, 0);
    }
    player.objectCount = 98;
    addQuestItemOnFloor(QuestItem::goblinRingHalf);
    EXPECT_EQ(rowsCompactionKeeps(), 99);
    EXPECT_TRUE(canAddObject());
    EXPECT_EQ(addWeaponOnFloor(marbleSwordWeapon), 99);

    EXPECT_FALSE(canAddObject());
    EXPECT_EQ(addCounterPileOnFloor(ObjectType::gold, 5), noObjectRow);
    EXPECT_EQ(addQuestItemOnFloor(QuestItem::staffPiece), noObjectRow);
    EXPECT_EQ(player.objectCount, 100);
    EXPECT_EQ(objectBuffer[98].tableIndex, QuestItem::goblinRingHalf);
    EXPECT_EQ(objectBuffer[99].tableIndex, marbleSwordWeapon);
}

// Gold piles and an armour kind beyond the table both name as "ERROR", as do row numbers outside
// the buffer.
TEST_F(ObjectBufferTest, NamesByType) {
    addPotionOnFloor(17);
    objectBuffer[0].extra = 1; // identified
    addArmourCarried(13);
    addClothingCarried(12);
    addQuestItemOnFloor(4);
    addCounterPileOnFloor(ObjectType::gold, 9);
    addArmourCarried(armourKindCount); // a kind past the table
    EXPECT_EQ(getObjectName(0), "Potion");
    EXPECT_EQ(getObjectName(1), "Ringmail Coat");
    EXPECT_EQ(getObjectName(2), "Heavy Leather Jacket");
    EXPECT_EQ(getObjectName(3), "Map Stone");
    EXPECT_EQ(getObjectName(4), "ERROR");
    EXPECT_EQ(getObjectName(5), "ERROR");
    EXPECT_EQ(getObjectName(-1), "ERROR");
    EXPECT_EQ(getObjectName(objectBufferSize), "ERROR");
}

TEST_F(ObjectBufferTest, CarriedWeight) {
    // With coins and goods at 15 each, nothing is added. Raising gold to 16 and jewels to 47 adds
    // 3 between them.
    player.goldCoins = 15;
    player.silverCoins = 15;
    player.copperCoins = 15;
    player.foodPackets = 15;
    player.waterFlasks = 15;
    player.torches = 15;
    player.timepieces = 15;
    player.compasses = 15;
    player.keys = 15;
    player.crystals = 15;
    player.gems = 15;
    player.jewels = 15;
    EXPECT_EQ(computeCarriedWeight(), 0);

    player.goldCoins = 16;
    player.jewels = 47;
    EXPECT_EQ(computeCarriedWeight(), 3);
    player.goldCoins = 0;
    player.jewels = 0;

    // 12 for the armour, plus 5 and 5 for the two carried weapons, plus 6 for the jacket makes 28.
    // The floor weapon, the carried quest item and the potion add nothing.
    addArmourCarried(1);                                                  // Padded Breastplate, 12
    addWeaponOnFloor(3);                                                  // on the floor: nothing
    objectBuffer[addWeaponOnFloor(4)].location = ObjectLocation::carried; // 5
    objectBuffer[addWeaponOnFloor(5)].location = ObjectLocation::carried; // 5
    addClothingCarried(12);                                               // Heavy Leather Jacket, 6
    objectBuffer[addQuestItemOnFloor(2)].location = ObjectLocation::carried;
    objectBuffer[addPotionOnFloor(2)].location = ObjectLocation::carried;
    EXPECT_EQ(computeCarriedWeight(), 28);
}

} // namespace
