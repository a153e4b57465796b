/*
 * Tests the tavern rules through the shared `player` record and the tavern table. The tavern is
 * found from `player.placeId`, and a list price is scaled by that tavern's factor and truncated
 * into the int32 range. Opening hours may run through midnight, and members' clubs ask for dues
 * before their hours apply. Paying dues writes 0 into `tavernTable`, which every later test would
 * see. The fixture therefore calls `restoreTavernDues` before and after each test. Standings are
 * raised and lowered one step at a time and saturate at the int32 limits.
 */
#include <gtest/gtest.h>

#include <limits>

#include "lodging/lodging.h"
#include "lodging/lodging_hooks.h"
#include "lodging/tavern_rules.h"
#include "world/player_record.h"

namespace {

// Tavern indices, not place ids: every function here takes the index that `findTavernIndex`
// returns. The cases mix these names with bare indices.
constexpr std::int32_t misty = 1;
constexpr std::int32_t siren = 2;
constexpr std::int32_t club = 5;
constexpr std::int32_t babylon = 10;

// A paid membership outlives the test that paid it unless put back.
class TavernRules : public ::testing::Test {
  protected:
    // Restoring in `SetUp` as well means each test starts with full dues, even if something
    // outside this fixture paid a membership first.
    void SetUp() override { restoreTavernDues(); }
    void TearDown() override { restoreTavernDues(); }
};

} // namespace

TEST_F(TavernRules, FindsTheTavernByPlaceIdOrNone) {
    // Place ids run on from 23 in tavern order: place 23 is tavern 0, place 24 is tavern 1, and so
    // on to the last tavern.
    for (std::int32_t t = 0; t < tavernCount; ++t) {
        player.placeId = 23 + t;
        EXPECT_EQ(findTavernIndex(), t) << "place id " << player.placeId;
    }
    // 22 lies just below the run and 37 just past it (23 + 14, with the 14 taverns the round price
    // table lists). The int32 limits check that the lookup does no arithmetic that could wrap.
    for (std::int32_t placeId : {0, 22, 37, -1, std::numeric_limits<std::int32_t>::max()}) {
        player.placeId = placeId;
        EXPECT_EQ(findTavernIndex(), noTavern) << "place id " << placeId;
    }
}

// The factor is applied in single precision and the result is truncated, not rounded. For example,
// 50 × 1.4f comes out a hair under 70, so it gives 69, and 1 × 0.8 gives 0.
TEST_F(TavernRules, PricesTruncateTheSinglePrecisionProduct) {
    const struct {
        std::int32_t listPrice;
        std::int32_t tavern;
        std::int32_t price;
    } cases[] = {
        {50, 3, 69},        // Roast Beef at 1.4: 69.99... loses a copper
        {50, 7, 40},        // Roast Beef at 0.8
        {40, 0, 48},        // Rack of Lamb at 1.2
        {50, 11, 89},       // Fried Chicken at 1.8
        {300, misty, 1050}, // Leg of Dragon at 3.5
        {300, club, 1050},  {300, babylon, 1500}, {1, 7, 0}, // Water at 0.8 is free
        {1, 13, 1},                                          // Water at 1.0
        {5, 9, 10},                                          // Water Flask at 2.0
        {2, 12, 3},                                          // Milk at 1.6
        {4, siren, 4},                                       // Wine at 1.2
        {0, babylon, 0},
    };
    // Each case shows its list price and tavern when it fails, since several taverns share a
    // factor.
    for (const auto& c : cases) {
        EXPECT_EQ(tavernPrice(c.listPrice, c.tavern), c.price)
            << c.listPrice << " at tavern " << c.tavern;
    }
}

TEST_F(TavernRules, RoundForTheHouseAtEveryTavern) {
    const std::int32_t roundPrices[tavernCount] = {96, 280, 96,  111, 128, 280, 111,
                                                   64, 96,  160, 400, 143, 128, 80};
    for (std::int32_t t = 0; t < tavernCount; ++t) {
        EXPECT_EQ(tavernRoundPrice(t), roundPrices[t]) << "tavern " << t;
    }
}

// Results are clamped to the range 0 to INT32_MAX. The maximum × 5 and half the maximum × 3.5 both
// stop at the maximum, and any negative list price gives 0.
TEST_F(TavernRules, PricesStayWithinRange) {
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(tavernPrice(most, babylon), most);
    EXPECT_EQ(tavernPrice(most / 2, misty), most);
    EXPECT_EQ(tavernPrice(-40, 0), 0);
    EXPECT_EQ(tavernPrice(std::numeric_limits<std::int32_t>::min(), babylon), 0);
    // No tavern: the list price, never an index outside the table.
    EXPECT_EQ(tavernPrice(50, noTavern), 50);
    // `tavernCount` itself is one past the table and is treated like `noTavern`.
    EXPECT_EQ(tavernPrice(50, tavernCount), 50);
    // With no tavern the round costs its plain list price of 80.
    EXPECT_EQ(tavernRoundPrice(noTavern), 80);
}

// A tavern is open from its opening hour up to but not including its closing hour. When the
// closing hour is smaller, the span wraps past midnight: Misty Mountain, open 11 to 2, is open at
// 23, 0 and 1.
TEST_F(TavernRules, EachTavernOpensAndClosesOnTheHour) {
    const struct {
        std::int32_t tavern;
        std::int32_t hour;
        bool open;
    } cases[] = {
        // 0 to 23: closed only in hour 23.
        {0, 23, false},
        {0, 0, true},
        {0, 22, true},
        {7, 23, false},
        {7, 0, true},
        {7, 22, true},
        {8, 23, false},
        {8, 0, true},
        {8, 22, true},
        {9, 23, false},
        {9, 0, true},
        {9, 22, true},
        {11, 23, false},
        {11, 0, true},
        {11, 22, true},
        {12, 23, false},
        {12, 0, true},
        {12, 22, true},
        {13, 23, false},
        {13, 0, true},
        {13, 22, true},
        // Misty Mountain, 11 to 2, through midnight.
        {misty, 10, false},
        {misty, 11, true},
        {misty, 23, true},
        {misty, 0, true},
        {misty, 1, true},
        {misty, 2, false},
        // Screaming Siren Bar, 16 to 3.
        {siren, 15, false},
        {siren, 16, true},
        {siren, 0, true},
        {siren, 2, true},
        {siren, 3, false},
        // Happy Hunter Rest Stop, 0 to 7.
        {3, 23, false},
        {3, 0, true},
        {3, 6, true},
        {3, 7, false},
        // Dancing Nymph, 16 to 7.
        {4, 15, false},
        {4, 16, true},
        {4, 6, true},
        {4, 7, false},
        // Club, 18 to 22.
        {club, 17, false},
        {club, 18, true},
        {club, 21, true},
        {club, 22, false},
        // Black Devil, 0 to 5.
        {6, 23, false},
        {6, 0, true},
        {6, 4, true},
        {6, 5, false},
        // Club Babylon, 10 to 4.
        {babylon, 9, false},
        {babylon, 10, true},
        {babylon, 3, true},
        {babylon, 4, false},
        // No tavern is never open.
        {noTavern, 12, false},
        {tavernCount, 12, false},
    };
    // The hour is passed in directly, so no clock is involved.
    for (const auto& c : cases) {
        EXPECT_EQ(tavernIsOpenAt(c.tavern, c.hour), c.open)
            << "tavern " << c.tavern << " at " << c.hour;
    }
}

// Until its dues are paid, a members' club answers `membershipOffer` even at hours it keeps
// closed. Club, for example, still offers at 23, outside its 18 to 22 hours.
TEST_F(TavernRules, MembersClubsAskForDuesAtAnyHourUntilPaid) {
    for (std::int32_t t : {misty, club, babylon}) {
        for (std::int32_t hour : {0, 2, 12, 19, 23}) {
            EXPECT_EQ(tavernAdmission(t, hour), TavernAdmission::membershipOffer)
                << "tavern " << t << " at " << hour;
        }
    }
    // An ordinary tavern answers by its hours alone: tavern 0 lets you in at 12 and is closed at
    // 23.
    EXPECT_EQ(tavernAdmission(0, 12), TavernAdmission::entrance);
    EXPECT_EQ(tavernAdmission(0, 23), TavernAdmission::closed);
    EXPECT_EQ(tavernAdmission(noTavern, 12), TavernAdmission::closed);

    // 15 gold is exactly the 1,500 coppers of Club's dues.
    player.goldCoins = 15;
    ASSERT_TRUE(payTavernDues(club));
    // From now on the club keeps its hours like any tavern.
    EXPECT_EQ(tavernAdmission(club, 19), TavernAdmission::entrance);
    EXPECT_EQ(tavernAdmission(club, 22), TavernAdmission::closed);
    // Paying one club leaves every other club's dues in place.
    EXPECT_EQ(tavernAdmission(misty, 19), TavernAdmission::membershipOffer);
}

// The purse is valued in coppers, at 100 for a gold and 10 for a silver. 29 gold, 9 silver and 10
// copper make 3,000, while 14 gold, 9 silver and 9 copper make 1,499. A payment empties every coin
// and zeroes the dues; a shortfall changes nothing.
TEST_F(TavernRules, DuesTakeTheWholePurseOrNothing) {
    const struct {
        std::int32_t tavern;
        std::int32_t gold, silver, copper;
        bool paid;
    } cases[] = {
        {club, 15, 0, 0, true},                                  // exactly 1500
        {club, 0, 0, 1500, true},    {club, 14, 9, 9, false},    // one copper short
        {misty, 29, 9, 10, true},                                // exactly 3000
        {misty, 29, 9, 9, false},    {babylon, 500, 0, 0, true}, // 50,000
        {babylon, 499, 9, 9, false},
    };
    for (const auto& c : cases) {
        // A paid case zeroes that tavern's dues, so a later case for the same tavern would
        // otherwise find nothing left to pay.
        restoreTavernDues();
        // Read before paying, so a failed payment can be checked against the untouched amount.
        const std::int32_t dues = tavernTable[c.tavern].dues;
        player.goldCoins = c.gold;
        player.silverCoins = c.silver;
        player.copperCoins = c.copper;
        EXPECT_EQ(payTavernDues(c.tavern), c.paid) << "tavern " << c.tavern;
        if (c.paid) {
            EXPECT_EQ(player.goldCoins + player.silverCoins + player.copperCoins, 0);
            EXPECT_EQ(tavernTable[c.tavern].dues, 0);
            EXPECT_FALSE(tavernHasDues(c.tavern));
        } else {
            EXPECT_EQ(player.goldCoins, c.gold);
            EXPECT_EQ(player.silverCoins, c.silver);
            EXPECT_EQ(player.copperCoins, c.copper);
            EXPECT_EQ(tavernTable[c.tavern].dues, dues);
        }
    }
}

// `resetLodgingForNewCharacter` leaves paid dues at 0, so a membership bought by one character
// still holds for the next.
TEST_F(TavernRules, PaidMembershipOutlivesTheCharacter) {
    player.goldCoins = 30;
    ASSERT_TRUE(payTavernDues(misty));
    resetLodgingForNewCharacter();
    EXPECT_FALSE(tavernHasDues(misty));
    // A tavern open to all, or no tavern: nothing to pay.
    EXPECT_TRUE(payTavernDues(0));
    EXPECT_EQ(player.goldCoins, 0);
    EXPECT_FALSE(payTavernDues(noTavern));
    EXPECT_FALSE(tavernHasDues(noTavern));
}

// Standings move by one per call, and the int32 limits stay put instead of wrapping.
TEST_F(TavernRules, StandingsSaturateInsteadOfWrapping) {
    const std::int32_t most = std::numeric_limits<std::int32_t>::max();
    const std::int32_t least = std::numeric_limits<std::int32_t>::min();
    player.tavernStanding[4] = 2;
    raiseTavernStanding(4);
    EXPECT_EQ(player.tavernStanding[4], 3);
    lowerTavernStanding(4);
    lowerTavernStanding(4);
    EXPECT_EQ(player.tavernStanding[4], 1);

    player.tavernStanding[4] = most;
    raiseTavernStanding(4);
    EXPECT_EQ(player.tavernStanding[4], most);
    player.tavernStanding[13] = least;
    lowerTavernStanding(13);
    EXPECT_EQ(player.tavernStanding[13], least);

    // Outside the table nothing is touched.
    player.tavernStanding[0] = 7;
    raiseTavernStanding(noTavern);
    lowerTavernStanding(tavernCount);
    EXPECT_EQ(player.tavernStanding[0], 7);
    EXPECT_EQ(player.tavernStanding[13], least);
}
