/*
 * Tests getting and dropping. It covers carried weight and load words, and laying rows and counted
 * goods on the player's square. It also covers taking piles and objects into the player's counts
 * and the names offered for rows. Each test resets the player, empties the object buffer and every
 * pile-type count, and stands the player at 7,9 on map 1. The add helpers append rows that the get
 * and drop calls then act on.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/new_character.h"
#include "items/carried_weight.h"
#include "items/get_and_drop.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "world/clock.h"
#include "world/player_record.h"

namespace {

class GetAndDrop : public ::testing::Test {
  protected:
    // Position 7,9 on map 1 is where the full-buffer test places a pile, so that pile lies under
    // the player.
    void SetUp() override {
        resetPlayer();
        player.objectCount = 0;
        player.clothing[0] = noObjectRow;
        player.x = 7;
        player.y = 9;
        player.mapNumber = 1;
        // The loop zeroes the count behind every pile type from foodPacket to copper, so no
        // carried goods add weight or start a pile.
        for (std::int32_t type = ObjectType::foodPacket; type <= ObjectType::copper; ++type) {
            *goodCountOfPileType(type) = 0;
        }
    }
};

// Each weight's jewel count is weight*16+15. For example, 243 gives 3903 jewels, which again
// weighs 243. So the load word changes at 244, 260 and 277 for strength 20.
TEST_F(GetAndDrop, WeightAgainstStrengthGivesTheLoadWords) {
    // Jewels weigh one per 16; strength 20 takes 20 off the weight.
    player.strength = 20;
    const struct {
        std::int32_t weight;
        const char* word;
    } cases[] = {{243, ""},           {244, "Burdened"},   {259, "Burdened"},
                 {260, "Encumbered"}, {276, "Encumbered"}, {277, "Immobilized!"}};
    for (const auto& c : cases) {
        // The extra 15 stays below the next 16, so it never adds weight.
        player.jewels = c.weight * 16 + 15;
        ASSERT_EQ(computeCarriedWeight(), c.weight);
        EXPECT_EQ(describeEncumbrance(), c.word) << c.weight;
    }
    // Carried rows count, rows on the floor do not.
    player.jewels = 276 * 16;
    // The breastplate's 12 takes 276 to 288, past the 277 threshold.
    const std::int32_t breastplate = addArmourCarried(1); // 12
    EXPECT_EQ(describeEncumbrance(), "Immobilized!");
    dropObjectHere(breastplate);
    EXPECT_EQ(computeCarriedWeight(), 276);
    EXPECT_EQ(describeEncumbrance(), "Encumbered");
}

TEST_F(GetAndDrop, DroppingAWieldedWeaponEmptiesItsSlotAndLaysItHere) {
    // The row is made on the floor and then marked carried with stale position 1,2 on map 0. The
    // drop must overwrite all three fields with the player's position.
    const std::int32_t sword = addWeaponOnFloor(4);
    objectBuffer[sword].location = ObjectLocation::carried;
    objectBuffer[sword].x = 1;
    objectBuffer[sword].y = 2;
    objectBuffer[sword].mapNumber = 0;
    const std::int32_t robe = addClothingCarried(0);
    player.primaryWeapon = sword;
    player.clothing[1] = robe;
    player.x = 30;
    player.y = 31;
    player.mapNumber = 2;

    dropObjectHere(sword);
    const ObjectRecord& row = objectBuffer[sword];
    EXPECT_EQ(row.location, ObjectLocation::onFloor);
    EXPECT_EQ(row.x, 30);
    EXPECT_EQ(row.y, 31);
    EXPECT_EQ(row.mapNumber, 2);
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(player.clothing[1], robe);
    // Dropping only changes the row's fields, so the row keeps its place and the count stays 2.
    EXPECT_EQ(player.objectCount, 2); // not compacted
    EXPECT_TRUE(liesHere(sword));

    dropObjectHere(5); // past the count: nothing happens
    dropObjectHere(-1);
    EXPECT_EQ(player.objectCount, 2);
}

// Code 1009 is gold. Asking for 30 with only 25 held drops all 25 as a new pile row.
TEST_F(GetAndDrop, DroppedGoodsJoinThePileHere) {
    player.goldCoins = 25;
    EXPECT_EQ(dropGoodsHere(1009, 30), GoodsDrop::dropped);
    EXPECT_EQ(player.goldCoins, 0);
    ASSERT_EQ(player.objectCount, 1);
    EXPECT_EQ(objectBuffer[0].type, ObjectType::gold);
    EXPECT_EQ(objectBuffer[0].extra, 25);

    player.goldCoins = 8;
    // A pile of the same type already lies on this square, so the 5 coins join row 0 and no row is
    // added: 25 + 5 = 30.
    EXPECT_EQ(dropGoodsHere(1009, 5), GoodsDrop::dropped);
    EXPECT_EQ(player.objectCount, 1);
    EXPECT_EQ(objectBuffer[0].extra, 30);
    EXPECT_EQ(player.goldCoins, 3);

    // Another map's square with the same x and y gets its own pile.
    player.mapNumber = 2;
    player.foodPackets = 4;
    EXPECT_EQ(dropGoodsHere(1000, 4), GoodsDrop::dropped);
    ASSERT_EQ(player.objectCount, 2);
    EXPECT_EQ(objectBuffer[1].type, ObjectType::foodPacket);
    EXPECT_EQ(objectBuffer[1].mapNumber, 2);

    // Nothing asked, nothing held, or a code that names no good.
    player.copperCoins = 0;
    player.silverCoins = 10;
    EXPECT_EQ(dropGoodsHere(1011, 5), GoodsDrop::nothing);
    EXPECT_EQ(dropGoodsHere(1010, 0), GoodsDrop::nothing);
    EXPECT_EQ(dropGoodsHere(1010, -3), GoodsDrop::nothing);
    EXPECT_EQ(dropGoodsHere(999, 5), GoodsDrop::nothing);
    EXPECT_EQ(dropGoodsHere(1012, 5), GoodsDrop::nothing);
    EXPECT_EQ(player.silverCoins, 10);
    EXPECT_EQ(player.objectCount, 2);
}

// Every row is carried and none lies here, so a new pile has no row to use.
TEST_F(GetAndDrop, AFullBufferKeepsTheGoodsWithThePlayer) {
    for (std::int32_t row = 0; row < objectBufferSize; ++row) {
        objectBuffer[row] = {ObjectType::weapon, 4, ObjectLocation::carried, 0, 0, 0, 12};
    }
    player.objectCount = objectBufferSize;
    player.gems = 12;
    EXPECT_EQ(dropGoodsHere(1007, 5), GoodsDrop::noRoom);
    EXPECT_EQ(player.gems, 12);
    EXPECT_EQ(player.objectCount, objectBufferSize);

    // A pile already lying here still takes more.
    objectBuffer[99] = {ObjectType::gem, 0, ObjectLocation::onFloor, 7, 9, 1, 2};
    EXPECT_EQ(dropGoodsHere(1007, 5), GoodsDrop::dropped);
    EXPECT_EQ(objectBuffer[99].extra, 7);
    EXPECT_EQ(player.gems, 7);
}

// Each pile type's pile holds type*10 on the floor. Taking it adds that amount to the count, which
// starts at 1, and marks the row gone.
TEST_F(GetAndDrop, TakingAPileFeedsItsCountAndTakingAnObjectCarriesIt) {
    for (std::int32_t type = ObjectType::foodPacket; type <= ObjectType::copper; ++type) {
        const std::int32_t row = addCounterPileOnFloor(type, type * 10);
        std::int32_t* count = goodCountOfPileType(type);
        ASSERT_NE(count, nullptr);
        *count = 1;
        takeObject(row);
        EXPECT_EQ(*count, 1 + type * 10) << type;
        EXPECT_EQ(objectBuffer[row].location, ObjectLocation::gone);
    }
    const std::int32_t potion = addPotionOnFloor(3);
    // An ordinary object is not counted into a good. Its row becomes carried.
    takeObject(potion);
    EXPECT_EQ(objectBuffer[potion].location, ObjectLocation::carried);

    // A count near its limit takes what fits; the rest stays on the floor.
    player.copperCoins = std::numeric_limits<std::int32_t>::max() - 1;
    const std::int32_t pile = addCounterPileOnFloor(ObjectType::copper, 50);
    EXPECT_FALSE(takeObject(pile));
    EXPECT_EQ(player.copperCoins, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(objectBuffer[pile].extra, 49);
    EXPECT_EQ(objectBuffer[pile].location, ObjectLocation::onFloor);
}

// Counted piles read as their amount and then their label. A potion reads "Potion" until its extra
// is set to 1, and then it shows its table name.
TEST_F(GetAndDrop, OfferedNames) {
    const std::int32_t pile = addCounterPileOnFloor(ObjectType::foodPacket, 5);
    const std::int32_t coins = addCounterPileOnFloor(ObjectType::copper, 12);
    const std::int32_t potion = addPotionOnFloor(2);
    const std::int32_t ring = addQuestItemOnFloor(QuestItem::guildRing);
    objectBuffer[ring].type = ObjectType::guildRing;
    const std::int32_t breastplate = addArmourCarried(1);
    EXPECT_EQ(offeredObjectText(pile), "5 Food Packet(s)");
    EXPECT_EQ(offeredObjectText(coins), "12 Copper");
    EXPECT_EQ(offeredObjectText(potion), "Potion");
    objectBuffer[potion].extra = 1;
    EXPECT_EQ(offeredObjectText(potion), potionTable[2].name);
    EXPECT_EQ(offeredObjectText(ring), questItemTable[QuestItem::guildRing].name);
    EXPECT_EQ(offeredObjectText(breastplate), "Padded Breastplate");
    // Pile labels begin with a space to follow the count, and a potion, which is not a counted
    // type, has none.
    EXPECT_STREQ(pileLabel(ObjectType::torch), " Torch(es)");
    EXPECT_STREQ(pileLabel(ObjectType::potion), "");
}

} // namespace
