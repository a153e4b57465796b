// Moves of coins and goods into a count at the int limit: each takes only
// what the other side can hold or refuses, and none says it went through
// when it did not.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "items/get_and_drop.h"
#include "items/guild_locker.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "lodging/lodging.h"
#include "lodging/lodging_jobs.h"
#include "lodging/tavern_visit_rules.h"
#include "shell/counts.h"
#include "support/rules/purse.h"
#include "trade/bank_rules.h"
#include "trade/city_store_rules.h"
#include "trade/city_store_tables.h"
#include "trade/jobs.h"
#include "world/player_record.h"
#include "world/player_reset.h"

namespace {

// The pile this test lays on the player's square.
std::int32_t pileRow = noObjectRow;

// Each case starts from an object count of zero; the new pile's row is kept in pileRow and the
// pile is moved onto the player's square and map, so a drop or take in the same case acts on this
// pile.
void layPile(std::int32_t type, std::int32_t units) {
    player.objectCount = 0;
    pileRow = addCounterPileOnFloor(type, units);
    objectBuffer[pileRow].x = player.x;
    objectBuffer[pileRow].y = player.y;
    objectBuffer[pileRow].mapNumber = player.mapNumber;
}

// Reads the pile's extra field as its unit count. It is widened to 64 bits so that a sum with a
// count already at INT32_MAX cannot overflow inside a worth check.
std::int64_t pileUnits() {
    return objectBuffer[pileRow].extra;
}

// The first store provision stands for food packets; its stockSlot picks the stock entry that the
// purchase case fills.
const StoreProvision& foodPackets = storeProvisions[0];

// Drives one row of the ceiling table. The loop reads worth and source before move, then again
// after it. worth must be unchanged, so nothing is created or lost. source must fall by exactly
// moved, so only what fits leaves the giving side.
struct CeilingCase {
    const char* what;
    std::function<void()> setUp;
    // True when the move says it went through in full.
    std::function<bool()> move;
    // Everything both sides hold together, in one unit: no move changes it.
    std::function<std::int64_t()> worth;
    // The side that gives, and how much must leave it.
    std::function<std::int64_t()> source;
    // Expected drop in the source. It is 0 when the receiving count has no room, and the room
    // itself when there is some. Example: a pile 400 below the limit takes 400 of 1000 gold.
    std::int64_t moved;
};

} // namespace

// Every case asks for more than the receiving side can hold, so a move that reports full success
// would be wrong even if its counts stayed balanced.
TEST(CountsAtTheirCeiling, EveryMoveTakesOnlyWhatFitsOrRefuses) {
    const CeilingCase cases[] = {
        {"withdrawing 999,999 coppers into a full purse",
         [] {
             // All three coin counts are at INT32_MAX, so the purse has no room for any copper.
             // The balance must stay at 5,000,000 (moved 0).
             setPurse(INT32_MAX, INT32_MAX, INT32_MAX);
             player.accountOpen[0] = 1;
             player.accountBalance[0] = 5000000;
         },
         [] { return withdrawFromAccount(0, 999999) == WithdrawalResult::paid; },
         [] { return purseInCopper() + player.accountBalance[0]; },
         [] { return player.accountBalance[0]; }, 0},
        {"closing an account at the limit with a full purse",
         [] {
             setPurse(INT32_MAX, INT32_MAX, INT32_MAX);
             player.accountOpen[4] = 1;
             // The open flag is added into worth. Closing the account, or clearing the flag
             // without paying the INT32_MAX balance out, would change worth, so the account must
             // stay as it is.
             player.accountBalance[4] = INT32_MAX;
         },
         [] { return closeAccount(4); },
         [] { return purseInCopper() + player.accountBalance[4] + player.accountOpen[4]; },
         [] { return player.accountBalance[4]; }, 0},
        {"depositing into an account at the limit",
         [] {
             setPurse(0, 0, 500);
             player.accountOpen[2] = 1;
             // The account is already full, so none of the 500 copper in the purse may leave. Here
             // the purse is the side that gives.
             player.accountBalance[2] = INT32_MAX;
         },
         [] { return depositIntoAccount(2, 300).result == DepositResult::deposited; },
         [] { return purseInCopper() + player.accountBalance[2]; }, [] { return purseInCopper(); },
         0},
        {"depositing more than an account near the limit holds",
         [] {
             setPurse(0, 0, 500);
             player.accountOpen[2] = 1;
             // Only 10 of the 300 asked fit: the purse falls by 10, the balance reaches INT32_MAX,
             // and the deposit must not report success.
             player.accountBalance[2] = INT32_MAX - 10;
         },
         [] { return depositIntoAccount(2, 300).result == DepositResult::deposited; },
         [] { return purseInCopper() + player.accountBalance[2]; }, [] { return purseInCopper(); },
         10},
        {"exchanging 100 gems with gold at the limit",
         [] {
             // With gold at INT32_MAX there is no room for the payout, so all 100 gems stay. worth
             // weighs gems at 22 and gold at 10 as one conserved total.
             setPurse(INT32_MAX, 0, 0);
             player.gems = 100;
         },
         [] { return exchangeGoods(gemExchange, 100); },
         [] { return std::int64_t{player.gems} * 22 + std::int64_t{player.goldCoins} * 10; },
         [] { return player.gems; }, 0},
        {"exchanging 100 jewels with gold at the limit",
         [] {
             setPurse(INT32_MAX, 0, 0);
             player.jewels = 100;
         },
         [] { return exchangeGoods(jewelExchange, 100); },
         [] { return std::int64_t{player.jewels} * 32 + std::int64_t{player.goldCoins} * 10; },
         [] { return player.jewels; }, 0},
        {"exchanging a jewel, 3 gold and 2 silver, with silver at the limit",
         [] {
             // Silver is full, so a jewel whose payout includes silver cannot be exchanged. worth
             // counts the purse in copper divided by 10 alongside the jewel's weight of 32.
             setPurse(0, INT32_MAX, 0);
             player.jewels = 1;
         },
         [] { return exchangeGoods(jewelExchange, 1); },
         [] { return std::int64_t{player.jewels} * 32 + purseInCopper() / 10; },
         [] { return player.jewels; }, 0},
        {"the coin exchange with gold at the limit", [] { setPurse(INT32_MAX, 500, 20); },
         [] { return exchangeCoinsForGold(); }, [] { return purseInCopper(); },
         [] { return player.silverCoins; }, 0},
        {"buying 13 food packets with food at the limit",
         [] {
             // 100 silver is the payment. 13 packets in stock means stock does not stop the
             // purchase; only the food count at INT32_MAX does, so no silver may be spent.
             setPurse(0, 100, 0);
             player.foodPackets = INT32_MAX;
             storeProvisionStock[foodPackets.stockSlot] = 13;
         },
         [] { return buyProvision(foodPackets, 13); },
         [] { return purseInCopper() + player.foodPackets; }, [] { return player.silverCoins; }, 0},
        {"dropping 1,000 gold onto a pile at the limit",
         [] {
             player.goldCoins = 1000;
             // The pile is at the limit, so none of the player's 1000 gold may leave.
             layPile(ObjectType::gold, INT32_MAX);
         },
         [] { return dropGoodsHere(1009, 1000) == GoodsDrop::dropped; },
         [] { return player.goldCoins + pileUnits(); }, [] { return player.goldCoins; }, 0},
        {"dropping 1,000 gold onto a pile 400 below the limit",
         [] {
             player.goldCoins = 1000;
             // The pile has room for 400. Those 400 leave the player, 600 stay, and the drop
             // reports not done.
             layPile(ObjectType::gold, INT32_MAX - 400);
         },
         [] { return dropGoodsHere(1009, 1000) == GoodsDrop::dropped; },
         [] { return player.goldCoins + pileUnits(); }, [] { return player.goldCoins; }, 400},
        {"taking a pile at the limit while holding 100",
         [] {
             player.crystals = 100;
             // The player holds 100 crystals, so their count has room for INT32_MAX - 100. That
             // many leave the pile, and 100 stay on the floor.
             layPile(ObjectType::crystal, INT32_MAX);
         },
         [] { return takeObject(pileRow); }, [] { return player.crystals + pileUnits(); },
         [] { return pileUnits(); }, INT32_MAX - 100},
        {"withdrawing from the locker into a count at the limit",
         [] {
             // Torches are full, so locker slot 2 keeps all 40. moveFromLocker returns how many it
             // moved; the move counts as done only if that is the 40 asked.
             player.torches = INT32_MAX;
             player.guildLocker[2] = 40;
         },
         [] { return moveFromLocker(1002, 40) == 40; },
         [] { return std::int64_t{player.torches} + player.guildLocker[2]; },
         [] { return player.guildLocker[2]; }, 0},
        {"depositing 50 copper into a locker 20 below the limit",
         [] {
             player.copperCoins = 50;
             // The locker slot has room for 20, so 20 of the 50 copper move and 30 stay in the
             // purse.
             player.guildLocker[11] = INT32_MAX - 20;
         },
         [] { return moveToLocker(1011, 50) == 50; },
         [] { return std::int64_t{player.copperCoins} + player.guildLocker[11]; },
         [] { return player.copperCoins; }, 20},
    };
    // Each case resets the player first, so state left by one case cannot decide the next. worth
    // and source are captured before the move runs.
    for (const CeilingCase& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlayer();
        c.setUp();
        const std::int64_t worth = c.worth();
        const std::int64_t source = c.source();
        const bool done = c.move();
        EXPECT_EQ(c.worth(), worth);
        EXPECT_EQ(source - c.source(), c.moved);
        // Only a move that moved everything asked may say so.
        EXPECT_FALSE(done);
    }
}

// The bank takes a piece to appraise only when the gold can hold the most it
// may be worth: a gem 1 to 13 gold, a jewel 1 to 23 plus 16.
TEST(CountsAtTheirCeiling, APieceIsAppraisedOnlyWhenTheGoldHoldsItsTopValue) {
    // count is a pointer to the PlayerRecord member holding that piece kind, so one loop can test
    // gems and jewels.
    const struct {
        const char* what;
        AppraisalPiece piece;
        PlayerField<std::int32_t> count;
        std::int32_t topValue;
    } pieces[] = {
        {"a gem", AppraisalPiece::gem, &PlayerRecord::gems, 13},
        {"a jewel", AppraisalPiece::jewel, &PlayerRecord::jewels, 23 + 16},
    };
    for (const auto& p : pieces) {
        // The room in the gold count is tried at exactly the top value and one below it. Only the
        // first may be accepted, which pins the check at the piece's highest possible value.
        for (const std::int32_t room : {p.topValue, p.topValue - 1}) {
            SCOPED_TRACE(std::string(p.what) + " with room for " + std::to_string(room) + " gold");
            resetPlayer();
            // Gold is set so that its room below INT32_MAX equals room.
            setPurse(INT32_MAX - room, 0, 0);
            player.*p.count = 3;
            const bool fits = room == p.topValue;
            EXPECT_EQ(takePieceToAppraise(p.piece), fits);
            // An accepted piece leaves the player, taking three down to two; a refused one leaves
            // all three.
            EXPECT_EQ(player.*p.count, fits ? 2 : 3);
            // Gold does not change when a piece is taken, so the check is on room for the later
            // value, not on a payment made now.
            EXPECT_EQ(player.goldCoins, INT32_MAX - room);
        }
    }
}

TEST(CountsAtTheirCeiling, OrdersAndJobsWhoseGoodsOrPayCannotBeHeldAreRefused) {
    resetPlayer();
    const DrinkRecord& flask = drinkTable[0];
    const DishRecord& legOfDragon = dishTable[7];
    // These asserts pin the table values that the room checks below depend on: one water flask per
    // flask order and two food packets per leg of dragon.
    ASSERT_EQ(flask.waterFlasks, 1);
    ASSERT_EQ(legOfDragon.foodPackets, 2);
    // Water has no room for the one flask, and food has room for 1 but the dish gives 2, so both
    // orders are refused.
    player.waterFlasks = INT32_MAX;
    player.foodPackets = INT32_MAX - 1;
    EXPECT_FALSE(canTakeOrder(player, flask));
    EXPECT_FALSE(canTakeOrder(player, legOfDragon));
    // Room of exactly 2 fits the dish's 2 packets.
    player.foodPackets = INT32_MAX - 2;
    EXPECT_TRUE(canTakeOrder(player, legOfDragon));
    EXPECT_TRUE(canTakeOrder(player, drinkTable[1])); // milk hands over nothing

    const JobOfferRecord offer = {0, 8, 30};
    // The two thresholds pin this offer's pay at 240 copper: room of 239 is refused and room of
    // 240 is accepted.
    player.copperCoins = INT32_MAX - 239;
    EXPECT_FALSE(canTakeJobPay(offer));
    player.copperCoins = INT32_MAX - 240;
    EXPECT_TRUE(canTakeJobPay(offer));
}

// moveUpTo moves the least of the amount, the source and the room in the destination, and never
// moves from a negative source or a negative amount. Example: 50 into INT32_MAX - 7 moves 7. A
// negative destination has room beyond INT32_MAX, so INT32_MAX into INT32_MIN moves all of it. The
// sum of both sides never changes.
TEST(CountsAtTheirCeiling, TheSharedMoveAndRoom) {
    const struct {
        std::int32_t source, destination;
        std::int64_t amount;
        std::int32_t moved;
    } cases[] = {
        {10, 0, 4, 4},
        {3, 0, 50, 3},
        {50, INT32_MAX - 7, 50, 7},
        {50, INT32_MAX, 50, 0},
        {-5, 0, 5, 0},
        {5, 0, -5, 0},
        {5, -10, 5, 5},
        {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MAX},
    };
    for (const auto& c : cases) {
        std::int32_t source = c.source;
        std::int32_t destination = c.destination;
        EXPECT_EQ(moveUpTo(source, destination, c.amount), c.moved)
            << c.source << " " << c.destination << " " << c.amount;
        EXPECT_EQ(std::int64_t{source} + destination, std::int64_t{c.source} + c.destination);
    }
    // Room stops at INT32_MAX: a count of -1 would otherwise leave INT32_MAX + 1.
    EXPECT_EQ(roomIn(INT32_MAX), 0);
    EXPECT_EQ(roomIn(-1), INT32_MAX);
    // Adding zero always fits, even to a full count. INT32_MAX - 1 plus 2 does not fit.
    EXPECT_TRUE(fitsInto(INT32_MAX, 0));
    EXPECT_FALSE(fitsInto(INT32_MAX - 1, 2));
}

// clampedCount clamps a 64-bit value into the int32 range. clampedNonNegativeCount also raises
// anything below zero to 0.
TEST(CountsAtTheirCeiling, TheTwoClampsHoldTheirRanges) {
    const struct {
        std::int64_t value;
        std::int32_t count, nonNegative;
    } cases[] = {
        {0, 0, 0},
        {-1, -1, 0},
        {std::int64_t{INT32_MAX}, INT32_MAX, INT32_MAX},
        {std::int64_t{INT32_MAX} + 1, INT32_MAX, INT32_MAX},
        {std::int64_t{INT32_MIN}, INT32_MIN, 0},
        {std::int64_t{INT32_MIN} - 1, INT32_MIN, 0},
        {INT64_MAX, INT32_MAX, INT32_MAX},
        {INT64_MIN, INT32_MIN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(clampedCount(c.value), c.count) << c.value;
        EXPECT_EQ(clampedNonNegativeCount(c.value), c.nonNegative) << c.value;
    }
}
