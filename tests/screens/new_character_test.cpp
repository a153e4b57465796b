// Creating a new character: the scenario's start and the day's rolls (the
// reset itself is a rule test, tests/rules/player_reset_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/main_menu.h"
#include "game/new_character.h"
#include "items/object_buffer.h"
#include "lodging/lodging.h"
#include "support/rules/daily_rolls_snapshot.h"
#include "support/rules/earlier_character.h"
#include "trade/trade.h"
#include "world/player_record.h"

namespace {

class NewCharacterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        characterCreationEnabled = false;
        std::srand(11);
        dirtyEverything();
    }
};

TEST_F(NewCharacterTest, CityAndDungeonStarts) {
    struct Case {
        std::int32_t scenario;
        std::int32_t mapNumber;
        std::int32_t x;
        std::int32_t y;
        std::int32_t facing;
    };
    const Case cases[] = {
        {Scenario::city, 0, 35, 36, Facing::north},
        {Scenario::dungeon, 1, 49, 3, Facing::west},
    };
    for (const Case& c : cases) {
        dirtyEverything();
        player.previousX = 5; // a cell of the character before
        player.previousY = 60;
        createNewCharacter(c.scenario);
        EXPECT_EQ(player.scenario, c.scenario);
        EXPECT_EQ(player.mapNumber, c.mapNumber);
        EXPECT_EQ(player.x, c.x);
        EXPECT_EQ(player.y, c.y);
        EXPECT_EQ(player.facing, c.facing);
        // The step back knows no cell of another start.
        EXPECT_EQ(player.previousX, c.x);
        EXPECT_EQ(player.previousY, c.y);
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
// always gives the same shops: the smiths, the taverns' drinks and dishes,
// then the clothing shops (a new day has an order of its own).
TEST_F(NewCharacterTest, RollsTheDaysWaresInOrder) {
    markDailyRollsUnrolled();
    std::srand(99);
    createNewCharacter(Scenario::city);
    const DailyRollsSnapshot afterNewCharacter = takeDailyRollsSnapshot();

    markDailyRollsUnrolled();
    std::srand(99);
    restockSmiths();
    rollTavernDrinkMenus();
    rollTavernFoodMenus();
    restockClothingShops();
    EXPECT_TRUE(afterNewCharacter == takeDailyRollsSnapshot());
    EXPECT_NE(afterNewCharacter.smiths[1], -1);
    EXPECT_NE(afterNewCharacter.clothingShops[0], -1);
}

} // namespace
