/*
 * Tests the rolls that fill the inn, tavern and bank job offer lists, and the rules for qualifying
 * for a job, looking up the offered row and being paid. The roll test predicts each draw by
 * reseeding rand and making the same draws in the roll's order. The other tests check ranges over
 * many seeds and set fields of the global player record directly.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "lodging/inn_tables.h"
#include "lodging/lodging.h"
#include "lodging/lodging_jobs.h"
#include "trade/jobs.h"
#include "trade/trade.h"
#include "world/player_record.h"

namespace {
// Replays rand() with the same seed to predict the draws the roll makes.
int draw(int lo, int hi) {
    // The range is inclusive: draw(0, 5) gives 0 to 5, so hours of draw(0, 5) + 3 run from 3 to 8.
    return lo + std::rand() % (hi - lo + 1);
}
} // namespace

TEST(JobOffers, EachPlaceDrawsChanceThenJobHoursAndPay) {
    std::srand(42);
    rollInnJobOffers();
    std::srand(42);
    for (int i = 0; i < 7; ++i) {
        const JobOfferRecord& offer = innJobOffers[i];
        // A place whose chance draw is above its jobChance takes no further draws, so the next
        // place's chance is the very next draw. The job, hours and pay draws must follow in this
        // order, or every later prediction slips.
        if (draw(0, 255) > innTable[i].jobChance) {
            EXPECT_EQ(offer.jobIndex, noJobOpening) << i;
            continue;
        }
        const int job = draw(0, 2);
        EXPECT_EQ(offer.jobIndex, job) << i;
        EXPECT_EQ(offer.hours, draw(0, 5) + 3) << i;
        // Pay is drawn between the chosen job's own minPay and maxPay.
        EXPECT_EQ(offer.payPerHour, draw(innJobTable[job].minPay, innJobTable[job].maxPay)) << i;
    }
}

TEST(JobOffers, OffersStayWithinTheirJobs) {
    // Seeds 1 to 299 each give fresh tavern and bank offers; the bank offers are checked only for
    // a valid index or for no opening.
    for (unsigned seed = 1; seed < 300; ++seed) {
        std::srand(seed);
        rollTavernJobOffers();
        rollBankJobOffers();
        for (const JobOfferRecord& offer : tavernJobOffers) {
            if (offer.jobIndex == noJobOpening) {
                continue;
            }
            ASSERT_GE(offer.jobIndex, 0);
            ASSERT_LE(offer.jobIndex, 2);
            ASSERT_GE(offer.hours, 3);
            ASSERT_LE(offer.hours, 8);
            ASSERT_GE(offer.payPerHour, tavernJobTable[offer.jobIndex].minPay);
            ASSERT_LE(offer.payPerHour, tavernJobTable[offer.jobIndex].maxPay);
        }
        for (const JobOfferRecord& offer : bankJobOffers) {
            ASSERT_TRUE(offer.jobIndex == noJobOpening ||
                        (offer.jobIndex >= 0 && offer.jobIndex <= 2));
        }
    }
}

TEST(JobRules, TheAttributeAtItsMinimumGetsTheJob) {
    const struct {
        const JobRecord& job;
        std::int32_t* field;
    } cases[] = {
        {bankJobTable[0], &player.strength},  {bankJobTable[1], &player.intelligence},
        {bankJobTable[2], &player.alignment}, {innJobTable[1], &player.charisma},
        {innJobTable[2], &player.stamina},    {tavernJobTable[2], &player.skill},
    };
    for (const auto& c : cases) {
        *c.field = c.job.statMinimum - 1;
        // One below the minimum is refused and the minimum itself is accepted, for each attribute
        // the cases name.
        EXPECT_FALSE(meetsJobMinimum(c.job)) << c.job.title;
        *c.field = c.job.statMinimum;
        EXPECT_TRUE(meetsJobMinimum(c.job)) << c.job.title;
    }
    // A name the game does not know reads nothing and is refused.
    const JobRecord odd = {"Juggler", 1, 2, "Luck", 1};
    EXPECT_FALSE(meetsJobMinimum(odd));
}

TEST(JobRules, OfferNamesARowOrNoneAndPayGoesToCopperAlone) {
    // offeredJob gives null for no opening and for an index outside 0 to 2, and otherwise a
    // pointer into the table it was passed.
    EXPECT_EQ(offeredJob(bankJobTable, {noJobOpening, 3, 30}), nullptr);
    EXPECT_EQ(offeredJob(bankJobTable, {3, 3, 30}), nullptr);
    EXPECT_EQ(offeredJob(bankJobTable, {-1, 3, 30}), nullptr);
    EXPECT_EQ(offeredJob(bankJobTable, {2, 3, 30}), &bankJobTable[2]);

    JobOfferRecord guard = {0, 8, 36};
    // 8 hours at 36 per hour is 288.
    EXPECT_EQ(jobTotalPay(guard), 288);
    player.goldCoins = 0;
    player.silverCoins = 0;
    player.copperCoins = 5;
    payForJob(guard, jobTotalPay(guard));
    // The 5 copper already held plus 288 gives 293. Paying leaves gold and silver alone and clears
    // the offer.
    EXPECT_EQ(player.copperCoins, 293);
    EXPECT_EQ(player.goldCoins, 0);
    EXPECT_EQ(player.silverCoins, 0);
    EXPECT_EQ(guard.jobIndex, noJobOpening);

    // Pay never wraps.
    EXPECT_EQ(jobTotalPay({0, 100000, 100000}), INT32_MAX);
    player.copperCoins = INT32_MAX - 1;
    JobOfferRecord host = {1, 3, 20};
    payForJob(host, 60);
    // INT32_MAX - 1 plus 60 is also capped at INT32_MAX.
    EXPECT_EQ(player.copperCoins, INT32_MAX);
}
