/*
 * Tests resetPlayer and createNewCharacter against a player record that looks like an earlier
 * character's. dirtyEverything sets fields, spell rows, locker, floor finds and automap cells to
 * values that differ from the reset values. Each test then checks which values the reset replaces
 * and which it leaves alone. SetUp seeds rand with a fixed number so that any rolls repeat from
 * one run to the next. RollsTheDaysWaresInOrder compares createNewCharacter's daily rolls with the
 * same rolls made by hand from the same seed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "guilds/guild_tables.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "lodging/lodging.h"
#include "shell/main_menu.h"
#include "trade/trade.h"
#include "unit/daily_rolls_snapshot.h"
#include "world/automap.h"
#include "world/new_character.h"
#include "world/player_record.h"

namespace {

// Leaves traces of an earlier character in every table a reset touches or
// must leave alone.
void dirtyEverything() {
    // Each value differs from what the reset tests expect, for example 57 objects against 1, hour
    // 17 against 8 and day 2 against 30. A reset that skipped a field would therefore show up.
    player.objectCount = 57;
    player.primaryWeapon = 3;
    player.clothing[2] = 9;
    player.hour = 17;
    player.day = 2;
    player.level = 7;
    player.guildLocker[4] = 33;
    player.floorObjectTaken[6] = true;
    player.tavernStanding[13] = 0;
    player.clothingShopStanding[0] = 4;
    player.accountBalance[8] = 1000;
    player.poisons[3] = 2;
    player.knownSpellCount = 6;
    // With openedDoorCount at 20, row 19 is the last counted door. The reset test expects its x to
    // read 0 afterwards.
    player.openedDoors[19] = {4, 5, 1, 2};
    player.openedDoorCount = 20;
    player.cellOffset = 0.3f;
    player.screenMode = ScreenMode::location;
    // Every spell row gets index 7 and skill 66. The reset should overwrite only the index, and
    // only in the first 36 rows.
    for (auto& spell : knownSpells) {
        spell = {7, 66};
    }
    automapSeen[0] = 1;
    automapSeen[sizeof automapSeen - 1] = 1;

    // Fields a reset leaves as they were.
    player.activeSpellIndex = 12;
    player.previousX = 21;
    player.previousY = 22;
    player.placeId = 9;
    player.frontWall = 14;
    player.messageLine = "earlier";
    player.plainFont = 1;
    player.encounterKind = 40;
    player.fixedEncounterSquare = 5;
    player.reservedFlag1 = true;
    player.musicSetB = true;
}

class NewCharacterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Set false before every test, along with the fixed seed, so each test starts from the
        // same conditions.
        characterCreationEnabled = false;
        std::srand(11);
        dirtyEverything();
    }
};

TEST_F(NewCharacterTest, ResetGivesTheNewCharacterValues) {
    resetPlayer();
    const PlayerRecord& p = player;

    // The bare reset puts the player on map 0 at (63, 63), facing north. Only createNewCharacter
    // moves the player to a scenario's start.
    EXPECT_EQ(p.scenario, Scenario::none);
    EXPECT_EQ(p.mapNumber, 0);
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
    // With the seed fixed in SetUp, the reset gives this same name and these same statistics on
    // every run.
    EXPECT_EQ(p.name, "Acrinimiril");
    EXPECT_EQ(p.sex, 0);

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
    // The reset clears the entries that dirtyEverything filled: account balance 1000, poison count
    // 2, door count 20 and 6 known spells.
    EXPECT_EQ(p.accountBalance[8], 0);
    EXPECT_EQ(p.poisons[3], 0);
    EXPECT_EQ(p.openedDoorCount, 0);
    EXPECT_EQ(p.openedDoors[19].x, 0);
    EXPECT_EQ(p.knownSpellCount, 0);
}

TEST_F(NewCharacterTest, StartingRobeIsRowZeroAndWorn) {
    resetPlayer();
    // Of the 57 objects, only the robe is left, in object-buffer row 0 and carried.
    ASSERT_EQ(player.objectCount, 1);
    const ObjectRecord& robe = objectBuffer[0];
    EXPECT_EQ(robe.type, ObjectType::clothing);
    EXPECT_EQ(robe.tableIndex, 0);
    EXPECT_EQ(robe.location, ObjectLocation::carried);
    EXPECT_EQ(robe.extra, 12);
    // The robe takes the reset's square even though it is carried.
    EXPECT_EQ(robe.x, 63);
    EXPECT_EQ(robe.y, 63);
    EXPECT_EQ(robe.mapNumber, 0);
    EXPECT_EQ(getObjectName(0), "Cheap Robe");

    EXPECT_EQ(player.clothing[0], 0);
    // Every other clothing, weapon and armour slot reads 255, while clothing slot 0 reads 0.
    for (std::int32_t slot : {player.clothing[1], player.clothing[2], player.clothing[3],
                              player.primaryWeapon, player.secondaryWeapon, player.headArmour,
                              player.bodyArmour, player.legArmour, player.armArmour}) {
        EXPECT_EQ(slot, 255);
    }
}

TEST_F(NewCharacterTest, SpellRowsEmptiedWithSkillsKept) {
    resetPlayer();
    // The first 36 rows get 255 as their spell index but keep the 66 skill that dirtyEverything
    // gave them.
    for (int row = 0; row < 36; ++row) {
        EXPECT_EQ(knownSpells[row].spellIndex, 255) << row;
        EXPECT_EQ(knownSpells[row].skillPercent, 66) << row;
    }
    // Rows past the first 36 are not part of the reset.
    EXPECT_EQ(knownSpells[36].spellIndex, 7);
}

// A new character inherits nothing of the previous one: locker goods,
// Dungeon floor finds and seen cells are all cleared.
TEST_F(NewCharacterTest, NothingInheritedFromThePreviousCharacter) {
    // The locker count of 33, the taken floor object and both automap cells marked seen in
    // dirtyEverything must all read as cleared.
    resetPlayer();
    for (int count : player.guildLocker) {
        EXPECT_EQ(count, 0);
    }
    for (bool taken : player.floorObjectTaken) {
        EXPECT_FALSE(taken);
    }
    EXPECT_EQ(automapSeen[0], 0);
    EXPECT_EQ(automapSeen[sizeof automapSeen - 1], 0);
}

TEST_F(NewCharacterTest, FieldsMarkedLeftKeepTheirValues) {
    resetPlayer();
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

TEST_F(NewCharacterTest, CityAndDungeonStarts) {
    struct Case {
        std::int32_t scenario;
        std::int32_t mapNumber;
        std::int32_t x;
        std::int32_t y;
        std::int32_t facing;
    };
    // These two starts match startCells in the map-data test. The city starts on map 0 at (35,
    // 36), the dungeon on map 1 at (49, 3).
    const Case cases[] = {
        {Scenario::city, 0, 35, 36, Facing::north},
        {Scenario::dungeon, 1, 49, 3, Facing::west},
    };
    for (const Case& c : cases) {
        // The record is dirtied again for each case, because the previous case's
        // createNewCharacter has already reset it.
        dirtyEverything();
        createNewCharacter(c.scenario);
        EXPECT_EQ(player.scenario, c.scenario);
        EXPECT_EQ(player.mapNumber, c.mapNumber);
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        EXPECT_EQ(player.facing, c.facing);
        EXPECT_FLOAT_EQ(player.cellOffset, 1.0f);
        EXPECT_EQ(player.hour, 8);
        EXPECT_EQ(player.day, 30);
        EXPECT_EQ(player.copperCoins, 250);
        EXPECT_EQ(player.objectCount, 1);
        EXPECT_EQ(player.clothing[0], 0);
        // The robe lies on the reset's square, which carried rows ignore.
        EXPECT_EQ(objectBuffer[0].x, 63);
    }
}

// The day's wares and menus are rolled in a fixed order, so that one seed
// always gives the same shops: the trading places' row, then the taverns'.
TEST_F(NewCharacterTest, RollsTheDaysWaresInOrder) {
    // Both runs begin from unrolled wares with seed 99, so the snapshots can match only if
    // createNewCharacter rolls smiths, clothing shops, drink menus and food menus in exactly this
    // order.
    markDailyRollsUnrolled();
    std::srand(99);
    createNewCharacter(Scenario::city);
    const DailyRollsSnapshot afterNewCharacter = takeDailyRollsSnapshot();

    markDailyRollsUnrolled();
    std::srand(99);
    restockSmiths();
    restockClothingShops();
    rollTavernDrinkMenus();
    rollTavernFoodMenus();
    EXPECT_TRUE(afterNewCharacter == takeDailyRollsSnapshot());
    // These checks show that the compared rows were actually rolled. They rule out a match between
    // two snapshots left at -1.
    EXPECT_NE(afterNewCharacter.smiths[1], -1);
    EXPECT_NE(afterNewCharacter.clothingShops[0], -1);
}

} // namespace
