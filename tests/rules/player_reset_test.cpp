// The reset of the record for a new character, before it is placed or rolled.
#include <gtest/gtest.h>

#include <cstdlib>

#include "guilds/guild_tables.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "support/rules/earlier_character.h"
#include "world/automap.h"
#include "world/game_types.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// Every test starts from the same seed and from the state dirtyEverything leaves, so a field the
// reset does not write still holds what SetUp put there, as the last test relies on.
class NewCharacterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Seeding the C generator makes any draw taken during the reset repeat from run to run.
        std::srand(11);
        dirtyEverything();
    }
};

TEST_F(NewCharacterTest, ResetGivesTheNewCharacterValues) {
    resetPlayer();
    const PlayerRecord& p = player;

    EXPECT_EQ(p.scenario, Scenario::none);
    EXPECT_EQ(p.mapNumber, 0);
    // The start square 63,63 is the last column and the last row of the 64 by 64 map checked just
    // below.
    EXPECT_EQ(p.x, 63);
    EXPECT_EQ(p.y, 63);
    EXPECT_EQ(p.mapWidth, 64);
    EXPECT_EQ(p.mapHeight, 64);
    EXPECT_EQ(p.facing, Facing::north);
    EXPECT_FLOAT_EQ(p.cellOffset, 1.0f);
    EXPECT_EQ(p.screenMode, ScreenMode::maze);
    EXPECT_EQ(p.infoPage, 1);

    EXPECT_EQ(p.minute, 0);
    EXPECT_EQ(p.hour, 8);
    EXPECT_EQ(p.day, 30);
    EXPECT_EQ(p.month, 4);
    EXPECT_EQ(p.year, 0);
    EXPECT_EQ(p.daylightPhase, 0);

    EXPECT_EQ(p.stamina, 24);
    EXPECT_EQ(p.charisma, 25);
    EXPECT_EQ(p.strength, 25);
    EXPECT_EQ(p.intelligence, 25);
    EXPECT_EQ(p.wisdom, 13);
    EXPECT_EQ(p.skill, 23);
    EXPECT_EQ(p.hitPoints, 20);
    EXPECT_EQ(p.maxHitPoints, 20);
    EXPECT_EQ(p.speed, 10);
    EXPECT_EQ(p.stealth, 4);
    EXPECT_EQ(p.level, 0);
    EXPECT_EQ(p.experience, 0);
    EXPECT_EQ(p.alignment, 128);
    EXPECT_EQ(p.treasureFinding, 15);
    EXPECT_TRUE(p.alive);
    EXPECT_EQ(p.name, "Acrinimiril");
    EXPECT_EQ(p.sex, Sex::none);

    EXPECT_EQ(p.copperCoins, 250);
    EXPECT_EQ(p.silverCoins, 0);
    EXPECT_EQ(p.goldCoins, 0);
    EXPECT_EQ(p.foodPackets, 3);
    EXPECT_EQ(p.waterFlasks, 3);
    EXPECT_EQ(p.torches, 3);

    for (int s : p.clothingShopStanding) {
        EXPECT_EQ(s, 2);
    }
    for (int s : p.tavernStanding) {
        EXPECT_EQ(s, 2);
    }
    for (int s : p.smithStanding) {
        EXPECT_EQ(s, 2);
    }
    EXPECT_EQ(p.storeGoodwill, 2);
    EXPECT_EQ(p.hovelStanding, 5);
    EXPECT_EQ(p.oracleRefusalDay, 255);
    EXPECT_EQ(p.oracleRefusalMonth, 255);
    EXPECT_EQ(p.oracleRefusalYear, 255);
    // Single entries stand in for whole arrays here: only accountBalance[8], poisons[3] and
    // openedDoors[19].x are checked.
    EXPECT_EQ(p.accountBalance[8], 0);
    EXPECT_EQ(p.poisons[3], 0);
    EXPECT_EQ(p.openedDoorCount, 0);
    EXPECT_EQ(p.openedDoors[19].x, 0);
    EXPECT_EQ(p.knownSpellCount, 0);
}

// The reset rebuilds the object buffer with exactly one row, the robe, which is carried, lies on
// the player's own start square on map 0, and is worn because clothing[0] points at row 0.
TEST_F(NewCharacterTest, StartingRobeIsRowZeroAndWorn) {
    resetPlayer();
    ASSERT_EQ(player.objectCount, 1);
    const ObjectRecord& robe = objectBuffer[0];
    EXPECT_EQ(robe.type, ObjectType::clothing);
    EXPECT_EQ(robe.tableIndex, 0);
    EXPECT_EQ(robe.location, ObjectLocation::carried);
    EXPECT_EQ(robe.extra, 12);
    EXPECT_EQ(robe.x, 63);
    EXPECT_EQ(robe.y, 63);
    EXPECT_EQ(robe.mapNumber, 0);
    EXPECT_EQ(getObjectName(0), "Cheap Robe");

    EXPECT_EQ(player.clothing[0], 0);
    // Every other wearing and wielding slot must read 255, so no slot keeps a row number from the
    // earlier state.
    for (std::int32_t slot : {player.clothing[1], player.clothing[2], player.clothing[3],
                              player.primaryWeapon, player.secondaryWeapon, player.headArmour,
                              player.bodyArmour, player.legArmour, player.armArmour}) {
        EXPECT_EQ(slot, 255);
    }
}

TEST_F(NewCharacterTest, SpellRowsEmptiedWithSkillsKept) {
    resetPlayer();
    // Each of the first 36 rows has its spell index emptied to 255, while skillPercent keeps the
    // 66 it held before the reset.
    for (int row = 0; row < 36; ++row) {
        EXPECT_EQ(knownSpells[row].spellIndex, 255) << row;
        EXPECT_EQ(knownSpells[row].skillPercent, 66) << row;
    }
    // Rows past the first 36 are not part of the reset.
    EXPECT_EQ(knownSpells[36].spellIndex, 7);
}

// A new character inherits nothing of the previous one: locker goods and
// seen cells are cleared. The Dungeon floor finds stay taken for the run.
TEST_F(NewCharacterTest, NothingInheritedFromThePreviousCharacter) {
    resetPlayer();
    for (int count : player.guildLocker) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_TRUE(player.floorObjectTaken[6]);
    EXPECT_EQ(automapSeen[0], 0);
    // The first entry and the entry at sizeof minus one bound the range that must read as cleared.
    EXPECT_EQ(automapSeen[sizeof automapSeen - 1], 0);
}

TEST_F(NewCharacterTest, FieldsMarkedLeftKeepTheirValues) {
    resetPlayer();
    // Each value here is what the row held before resetPlayer ran, so the reset must leave these
    // fields untouched.
    EXPECT_EQ(player.activeSpellIndex, 12);
    EXPECT_EQ(player.previousX, 21);
    EXPECT_EQ(player.previousY, 22);
    EXPECT_EQ(player.placeId, 9);
    EXPECT_EQ(player.frontWall, 14);
    EXPECT_EQ(player.messageLine, "earlier");
    EXPECT_EQ(player.plainFont, 1);
    EXPECT_EQ(player.encounterKind, 40);
    EXPECT_EQ(player.fixedEncounterSquare, 5);
    EXPECT_TRUE(player.reservedFlag1);
    EXPECT_TRUE(player.musicSetB);
}

} // namespace
