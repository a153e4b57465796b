/*
 * Tests the guild locker, a 12-slot store in the player record that holds goods by code. Codes
 * 1000 to 1011 map to slots 0 to 11. Each code has its prompts and limits, and moveToLocker and
 * moveFromLocker shift between the slot and the matching player count and return how many moved.
 * The ring-charge code offers only a deposit, and any unknown code gets empty prompts, zero limits
 * and no move.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/new_character.h"
#include "items/guild_locker.h"
#include "world/player_record.h"

namespace {

class GuildLockerTest : public ::testing::Test {
  protected:
    void SetUp() override { resetPlayer(); }
};

// For each code, the locker is cleared, the carried count is set to 30 and the code's slot to 4.
// Depositing 10 gives 20 and 14, and withdrawing 6 gives 26 and 8. Every other slot must stay 0,
// which shows that each code touches its own slot only.
TEST_F(GuildLockerTest, EveryGoodHasItsPromptsCountAndSlot) {
    struct Case {
        std::int32_t code;
        // A pointer to a PlayerRecord member lets one table row read and write the count that
        // matches its code, through player.*c.count.
        PlayerField<std::int32_t> count;
        const char* withdrawal;
        const char* deposit;
    };
    const Case cases[] = {
        {1000, &PlayerRecord::foodPackets, "Withdraw how many Food Packets?",
         "Deposit how many Food Packets?"},
        {1001, &PlayerRecord::waterFlasks, "Withdraw how many Water Flasks?",
         "Deposit how many Water Flasks?"},
        {1002, &PlayerRecord::torches, "Withdraw how many Unlit Torches?",
         "Deposit how many Unlit Torches?"},
        {1003, &PlayerRecord::timepieces, "Withdraw how many Timepieces?",
         "Deposit how many Timepieces?"},
        {1004, &PlayerRecord::compasses, "Withdraw how many Compasses?",
         "Deposit how many Compasses?"},
        {1005, &PlayerRecord::keys, "Withdraw how many Keys?", "Deposit how many Keys?"},
        {1006, &PlayerRecord::crystals, "Withdraw how many Crystals?",
         "Deposit how many Crystals?"},
        {1007, &PlayerRecord::gems, "Withdraw how many Gems?", "Deposit how many Gems?"},
        {1008, &PlayerRecord::jewels, "Withdraw how many Jewels?", "Deposit how many Jewels?"},
        {1009, &PlayerRecord::goldCoins, "Withdraw how much Gold?", "Deposit how much Gold?"},
        {1010, &PlayerRecord::silverCoins, "Withdraw how much Silver?", "Deposit how much Silver?"},
        {1011, &PlayerRecord::copperCoins, "Withdraw how much Copper?", "Deposit how much Copper?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const int slot = c.code - 1000;
        for (int n = 0; n < 12; ++n) {
            player.guildLocker[n] = 0;
        }
        player.*c.count = 30;
        player.guildLocker[slot] = 4;
        EXPECT_EQ(withdrawalPrompt(c.code), c.withdrawal);
        EXPECT_EQ(depositPrompt(c.code), c.deposit);
        EXPECT_EQ(withdrawalLimit(c.code), 4);
        EXPECT_EQ(depositLimit(c.code), 30);
        EXPECT_EQ(moveToLocker(c.code, 10), 10);
        EXPECT_EQ(player.*c.count, 20);
        EXPECT_EQ(player.guildLocker[slot], 14);
        EXPECT_EQ(moveFromLocker(c.code, 6), 6);
        EXPECT_EQ(player.*c.count, 26);
        EXPECT_EQ(player.guildLocker[slot], 8);
        for (int n = 0; n < 12; ++n) {
            if (n != slot) {
                EXPECT_EQ(player.guildLocker[n], 0) << n;
            }
        }
    }
}

// A move asked for more than the source holds moves all of it: 12 of 50 from the locker, then 3 of
// 5 from the copper.
TEST_F(GuildLockerTest, AMoveIsLimitedByTheSourceAndReturnsWhatMoved) {
    player.guildLocker[0] = 12;
    player.foodPackets = 1;
    EXPECT_EQ(moveFromLocker(1000, 50), 12);
    EXPECT_EQ(player.guildLocker[0], 0);
    EXPECT_EQ(player.foodPackets, 13);

    player.copperCoins = 3;
    EXPECT_EQ(moveToLocker(1011, 5), 3);
    EXPECT_EQ(player.copperCoins, 0);
    EXPECT_EQ(player.guildLocker[11], 3);

    // An empty or negative source, and an amount of 0 or below, move nothing.
    player.guildLocker[2] = 0;
    player.torches = 4;
    EXPECT_EQ(withdrawalLimit(1002), 0);
    EXPECT_EQ(moveFromLocker(1002, 7), 0);
    player.guildLocker[3] = -5;
    EXPECT_EQ(moveFromLocker(1003, 7), 0);
    EXPECT_EQ(moveToLocker(1002, 0), 0);
    EXPECT_EQ(moveToLocker(1002, -3), 0);
    EXPECT_EQ(player.torches, 4);
    EXPECT_EQ(player.guildLocker[2], 0);
    EXPECT_EQ(player.guildLocker[3], -5);
}

// Gems sit at INT_MAX - 2, so only 2 of the 10 fit. The other 8 stay in the locker, and a second
// withdrawal moves none.
TEST_F(GuildLockerTest, CountsNearTheLimitSaturateAndKeepTheRest) {
    player.gems = INT_MAX - 2;
    player.guildLocker[7] = 10;
    EXPECT_EQ(moveFromLocker(1007, 10), 2);
    EXPECT_EQ(player.gems, INT_MAX);
    EXPECT_EQ(player.guildLocker[7], 8);
    EXPECT_EQ(moveFromLocker(1007, 10), 0);
    EXPECT_EQ(player.guildLocker[7], 8);

    // With the gold slot at INT_MAX, no deposit fits, so nothing moves and the carried gold is
    // untouched.
    player.guildLocker[9] = INT_MAX;
    player.goldCoins = 999999;
    EXPECT_EQ(moveToLocker(1009, 999999), 0);
    EXPECT_EQ(player.goldCoins, 999999);
    EXPECT_EQ(player.guildLocker[9], INT_MAX);
}

// At 90 charges the deposit limit is 9, which is 99 - 90. The code has no withdrawal prompt, and
// moveToLocker moves nothing for it.
TEST_F(GuildLockerTest, RingChargesAndUnknownCodes) {
    player.guildRingCharges = 90;
    EXPECT_EQ(depositPrompt(ringChargeCode), "It costs a silver per unit. How many?");
    EXPECT_EQ(depositLimit(ringChargeCode), 9);
    EXPECT_EQ(withdrawalPrompt(ringChargeCode), "");
    EXPECT_EQ(moveToLocker(ringChargeCode, 5), 0);
    EXPECT_EQ(player.guildRingCharges, 90);
    // A damaged save's charge count never shows a limit outside 0 to 99.
    player.guildRingCharges = 500;
    EXPECT_EQ(depositLimit(ringChargeCode), 0);
    player.guildRingCharges = INT_MIN;
    EXPECT_EQ(depositLimit(ringChargeCode), 99);

    player.foodPackets = 5;
    // Codes on both sides of the goods range, and small or negative ones, get empty prompts and
    // zero limits. They move nothing, so the food count stays 5.
    for (const std::int32_t code : {999, 1013, 3, -1, 9999}) {
        EXPECT_EQ(withdrawalPrompt(code), "") << code;
        EXPECT_EQ(depositPrompt(code), "") << code;
        EXPECT_EQ(withdrawalLimit(code), 0) << code;
        EXPECT_EQ(depositLimit(code), 0) << code;
        EXPECT_EQ(moveToLocker(code, 5), 0) << code;
        EXPECT_EQ(moveFromLocker(code, 5), 0) << code;
    }
    EXPECT_EQ(player.foodPackets, 5);
}

} // namespace
