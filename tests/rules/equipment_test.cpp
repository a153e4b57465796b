/*
 * Tests how rows of the shared object buffer become the player's equipment, and also torch
 * lighting, the timepiece text and eating and drinking. Each test starts from resetPlayer with no
 * rows in use. The fixture's carry appends carried rows numbered in call order, and slot turns 0
 * to 9 into the player's ten equipment slots. A test then fills slots directly or through
 * takeInHand, wearArmour, wearInClothingSlot or lightTorchInHand. It reads back the slots, which
 * hold row numbers with noObjectRow for empty, and each row's location.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/new_character.h"
#include "items/equipment.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "world/player_record.h"

namespace {

// Armour kinds by body part: 0 head, 1 body, 2 arms, 3 legs, 4 a second helm.
class EquipmentTest : public ::testing::Test {
  protected:
    // objectCount is zeroed so that carry starts at row 0, and clothing[0] is emptied so that no
    // row added later already counts as worn through it.
    void SetUp() override {
        resetPlayer();
        player.objectCount = 0;
        player.clothing[0] = noObjectRow;
    }

    // The row is written at the old objectCount and the count is then bumped, so the first call
    // returns 0, the next 1, and so on. Nothing checks the buffer size, so callers stop at
    // objectBufferSize, as the full-buffer torch test does.
    std::int32_t carry(std::int32_t type, std::int32_t kind) {
        const std::int32_t row = player.objectCount++;
        objectBuffer[row] = {type, kind, ObjectLocation::carried, 0, 0, 0, 12};
        return row;
    }

    // Slot order is 0 and 1 for the hands, 2 to 5 for head, body, leg and arm armour, and 6 to 9
    // for the four clothing slots. The pointer table is rebuilt on each call and n is not
    // range-checked, so n must lie in 0 to 9.
    static std::int32_t* slot(int n) {
        std::int32_t* slots[] = {&player.primaryWeapon, &player.secondaryWeapon,
                                 &player.headArmour,    &player.bodyArmour,
                                 &player.legArmour,     &player.armArmour,
                                 &player.clothing[0],   &player.clothing[1],
                                 &player.clothing[2],   &player.clothing[3]};
        return slots[n];
    }
};

// Ten weapon rows are carried first so that rows 0 to 9 are all in use and only the slot under
// test names a row.
TEST_F(EquipmentTest, EveryOneOfTheTenSlotsMarksItsRowAsEquipped) {
    for (int n = 0; n < 10; ++n) {
        carry(ObjectType::weapon, 1);
    }
    // Slot n is given row n, so isEquipped(n) turns true only through that slot and false again as
    // soon as the slot is emptied.
    for (int n = 0; n < 10; ++n) {
        EXPECT_FALSE(isEquipped(n)) << n;
        *slot(n) = n;
        EXPECT_TRUE(isEquipped(n)) << n;
        *slot(n) = noObjectRow;
        EXPECT_FALSE(isEquipped(n)) << n;
    }
}

// With two rows in use (0 and 1), the values 300, -4, 2 and 99 all lie outside 0 to objectCount-1.
// For each of them slotRow gives noObjectRow and isEquipped is false.
TEST_F(EquipmentTest, SlotsAndRowsOutsideTheRowsInUseNameNothing) {
    carry(ObjectType::weapon, 1);
    carry(ObjectType::weapon, 2);
    for (const std::int32_t bad : {300, -4, 2, 99}) {
        player.primaryWeapon = bad;
        EXPECT_EQ(slotRow(player.primaryWeapon), noObjectRow) << bad;
        EXPECT_FALSE(isEquipped(bad)) << bad;
    }
    // A row inside the range in use is returned unchanged.
    EXPECT_EQ(slotRow(1), 1);
    // A count from a damaged save never lets a row past the table count.
    player.objectCount = 500;
    player.primaryWeapon = 150;
    EXPECT_FALSE(isEquipped(150));
    // An empty slot (255) never matches the rows either.
    player.objectCount = 2;
    player.primaryWeapon = noObjectRow;
    EXPECT_FALSE(isEquipped(noObjectRow));
}

// Rows are sword = 0 and dagger = 1.
TEST_F(EquipmentTest, TakingInHandMovesTheRowBetweenHands) {
    const std::int32_t sword = carry(ObjectType::weapon, 1);
    const std::int32_t dagger = carry(ObjectType::weapon, 2);
    // The dagger starts on the floor so that the test can see takeInHand also marks the row
    // carried.
    objectBuffer[dagger].location = ObjectLocation::onFloor;
    takeInHand(sword, HandChoice::primary);
    takeInHand(dagger, HandChoice::secondary);
    EXPECT_EQ(player.primaryWeapon, sword);
    EXPECT_EQ(player.secondaryWeapon, dagger);
    EXPECT_EQ(objectBuffer[dagger].location, ObjectLocation::carried);

    // The secondary taken as primary: the old primary stays carried, in no slot.
    takeInHand(dagger, HandChoice::primary);
    EXPECT_EQ(player.primaryWeapon, dagger);
    EXPECT_EQ(player.secondaryWeapon, noObjectRow);
    EXPECT_FALSE(isEquipped(sword));
    EXPECT_EQ(objectBuffer[sword].location, ObjectLocation::carried);

    // Taking the current primary row as secondary moves it across and leaves the primary hand
    // empty.
    takeInHand(dagger, HandChoice::secondary);
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(player.secondaryWeapon, dagger);

    // A row not in use or a hand that is neither changes nothing.
    takeInHand(7, HandChoice::primary);
    // 3 is neither HandChoice value, so the call is ignored even though the sword row is in use.
    takeInHand(sword, 3);
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(player.secondaryWeapon, dagger);
}

// Kinds 0 to 3 map to the head, body, arm and leg slots. Kind 4 maps to the head slot as well, so
// it competes with the first helm.
TEST_F(EquipmentTest, ArmourGoesIntoTheSlotOfItsBodyPart) {
    const std::int32_t helm = carry(ObjectType::armour, 0);
    const std::int32_t coat = carry(ObjectType::armour, 1);
    const std::int32_t gauntlets = carry(ObjectType::armour, 2);
    const std::int32_t greaves = carry(ObjectType::armour, 3);
    const std::int32_t secondHelm = carry(ObjectType::armour, 4);
    for (const std::int32_t row : {helm, coat, gauntlets, greaves}) {
        wearArmour(row);
    }
    EXPECT_EQ(player.headArmour, helm);
    EXPECT_EQ(player.bodyArmour, coat);
    EXPECT_EQ(player.armArmour, gauntlets);
    EXPECT_EQ(player.legArmour, greaves);

    // The second helm displaces the first from the head slot. The old helm stays carried but is no
    // longer equipped.
    wearArmour(secondHelm);
    EXPECT_EQ(player.headArmour, secondHelm);
    EXPECT_FALSE(isEquipped(helm));
    EXPECT_EQ(objectBuffer[helm].location, ObjectLocation::carried);
    // Wearing the row that already fills its slot leaves the slot unchanged.
    wearArmour(secondHelm);
    EXPECT_EQ(player.headArmour, secondHelm);
}

// Rows cover a kind one past the last known kind, a negative kind and a weapon. Row numbers 50 and
// -1 are outside the three rows in use.
TEST_F(EquipmentTest, ArmourOfNoKnownPartOrKindChangesNothing) {
    const std::int32_t badKind = carry(ObjectType::armour, armourKindCount);
    const std::int32_t negativeKind = carry(ObjectType::armour, -1);
    const std::int32_t sword = carry(ObjectType::weapon, 0);
    // The whole record is copied before the calls so that each armour slot can be compared with
    // its earlier value.
    const PlayerRecord before = player;
    for (const std::int32_t row : {badKind, negativeKind, sword, 50, -1}) {
        wearArmour(row);
    }
    EXPECT_EQ(player.headArmour, before.headArmour);
    EXPECT_EQ(player.bodyArmour, before.bodyArmour);
    EXPECT_EQ(player.armArmour, before.armArmour);
    EXPECT_EQ(player.legArmour, before.legArmour);
}

// Rows are robe = 0 and cloak = 1, so 300 names no row in use and counts as empty just like
// noObjectRow.
TEST_F(EquipmentTest, GarmentsFillTheFirstClothingSlotThatNamesNothing) {
    const std::int32_t robe = carry(ObjectType::clothing, 0);
    const std::int32_t cloak = carry(ObjectType::clothing, 1);
    player.clothing[0] = robe;
    player.clothing[1] = 300; // a damaged save: empty
    player.clothing[2] = noObjectRow;
    player.clothing[3] = cloak;
    // Slot 0 holds the robe, and slot 1 is the first empty one because its 300 names nothing.
    EXPECT_EQ(firstEmptyClothingSlot(), 1);
    wearInClothingSlot(1, cloak);
    EXPECT_EQ(player.clothing[1], cloak);
    // After slot 1 is filled, the next empty slot is 2. When all four slots name rows, the result
    // is -1.
    EXPECT_EQ(firstEmptyClothingSlot(), 2);
    player.clothing[2] = robe;
    EXPECT_EQ(firstEmptyClothingSlot(), -1);

    // Replacing a worn garment leaves the displaced robe carried.
    wearInClothingSlot(0, cloak);
    EXPECT_EQ(player.clothing[0], cloak);
    EXPECT_EQ(objectBuffer[robe].location, ObjectLocation::carried);
    // Slot numbers 4 and -1 fall outside the four clothing slots, and row 40 is not in use. None
    // of these calls changes slot 0.
    wearInClothingSlot(4, robe);
    wearInClothingSlot(-1, robe);
    wearInClothingSlot(0, 40);
    EXPECT_EQ(player.clothing[0], cloak);
}

// The sword takes row 0, so the new torch row is appended as row 1 and one unlit torch is used up.
TEST_F(EquipmentTest, LightingATorchPutsANewLitTorchInTheChosenHand) {
    const std::int32_t sword = carry(ObjectType::weapon, 1);
    player.primaryWeapon = sword;
    player.torches = 3;
    EXPECT_EQ(lightTorchInHand(HandChoice::primary), TorchLighting::lit);
    EXPECT_EQ(player.torches, 2);
    const std::int32_t torch = player.primaryWeapon;
    // ASSERT stops the test here, so the rows below are never read through a wrong index.
    ASSERT_EQ(torch, 1);
    EXPECT_EQ(objectBuffer[torch].type, ObjectType::weapon);
    EXPECT_EQ(objectBuffer[torch].tableIndex, litTorchWeapon);
    EXPECT_EQ(objectBuffer[torch].location, ObjectLocation::carried);
    EXPECT_EQ(objectBuffer[sword].location, ObjectLocation::carried);
    // The sword is pushed out of the hand but stays carried, in no slot.
    EXPECT_FALSE(isEquipped(sword));

    // A second torch goes into row 2 and the secondary hand, while the first torch keeps the
    // primary hand.
    EXPECT_EQ(lightTorchInHand(HandChoice::secondary), TorchLighting::lit);
    EXPECT_EQ(player.secondaryWeapon, 2);
    EXPECT_EQ(player.primaryWeapon, torch);
    EXPECT_EQ(player.torches, 1);
}

// With no torches the call returns noTorches before any row is added, so objectCount stays 1.
TEST_F(EquipmentTest, NoTorchOrNoRowLeavesEverythingAsItWas) {
    const std::int32_t sword = carry(ObjectType::weapon, 1);
    player.primaryWeapon = sword;
    player.torches = 0;
    EXPECT_EQ(lightTorchInHand(HandChoice::primary), TorchLighting::noTorches);
    EXPECT_EQ(player.objectCount, 1);
    EXPECT_EQ(player.primaryWeapon, sword);

    // Every row carried: compaction frees nothing, so the torch stays unlit.
    while (player.objectCount < objectBufferSize) {
        carry(ObjectType::weapon, 2);
    }
    player.torches = 3;
    ASSERT_FALSE(canAddObject());
    // A full buffer returns noRoom and keeps the torch count, both hands and objectCount as they
    // were.
    EXPECT_EQ(lightTorchInHand(HandChoice::primary), TorchLighting::noRoom);
    EXPECT_EQ(player.torches, 3);
    EXPECT_EQ(player.primaryWeapon, sword);
    EXPECT_EQ(player.secondaryWeapon, noObjectRow);
    EXPECT_EQ(player.objectCount, objectBufferSize);
}

// The text places the minute before the hour, and the hour takes the ending that hourOrdinalEnding
// gives.
TEST_F(EquipmentTest, TimepieceTellsTheHourWithItsOrdinalEnding) {
    struct Case {
        std::int32_t hour;
        std::int32_t minute;
        const char* text;
    };
    const Case cases[] = {
        {9, 5, "It is 5 minutes@past the 9th hour.@@@@(Press SPACE to continue)"},
        {21, 30, "It is 30 minutes@past the 21st hour.@@@@(Press SPACE to continue)"},
        {22, 0, "It is 0 minutes@past the 22nd hour.@@@@(Press SPACE to continue)"},
        {12, 0, "It is 0 minutes@past the 12th hour.@@@@(Press SPACE to continue)"},
        {0, 10, "It is 10 minutes@past the 0th hour.@@@@(Press SPACE to continue)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timepieceText(c.hour, c.minute), c.text);
    }
    // 1, 2 and 3 take st, nd and rd, and so do 21, 22 and 23. The numbers 11 to 13, any other
    // hour, 0 and -1 take th.
    const std::pair<std::int32_t, const char*> endings[] = {
        {1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},  {11, "th"}, {12, "th"},
        {13, "th"}, {20, "th"}, {21, "st"}, {22, "nd"}, {23, "rd"}, {-1, "th"}};
    for (const auto& [hour, ending] : endings) {
        EXPECT_STREQ(hourOrdinalEnding(hour), ending) << hour;
    }
}

// One packet lowers hunger by 16, so 40 becomes 24.
TEST_F(EquipmentTest, FoodAndWaterRelieveHungerAndThirstDownToZero) {
    player.foodPackets = 2;
    player.hunger = 40;
    eatFoodPacket();
    EXPECT_EQ(player.hunger, 24);
    EXPECT_EQ(player.foodPackets, 1);
    // 10 - 16 would go below zero, so hunger is held at 0 and the packet is still used.
    player.hunger = 10;
    eatFoodPacket();
    EXPECT_EQ(player.hunger, 0);
    EXPECT_EQ(player.foodPackets, 0);
    // With no packets left, eating changes neither hunger nor the packet count.
    player.hunger = 40;
    eatFoodPacket();
    EXPECT_EQ(player.hunger, 40);
    EXPECT_EQ(player.foodPackets, 0);

    // One flask takes thirst from 5 to 0 and leaves no flasks.
    player.waterFlasks = 1;
    player.thirst = 5;
    drinkWaterFlask();
    EXPECT_EQ(player.thirst, 0);
    EXPECT_EQ(player.waterFlasks, 0);
    // A negative flask count counts as no flask, so nothing changes.
    player.thirst = 30;
    player.waterFlasks = -3;
    drinkWaterFlask();
    EXPECT_EQ(player.thirst, 30);
    EXPECT_EQ(player.waterFlasks, -3);
    // Far below the floor the need is still never wrapped.
    player.waterFlasks = 1;
    player.thirst = INT_MIN;
    drinkWaterFlask();
    EXPECT_EQ(player.thirst, 0);
}

} // namespace
