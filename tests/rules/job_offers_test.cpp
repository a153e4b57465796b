#include <gtest/gtest.h>

#include <cstdlib>

#include "lodging/inn_tables.h"
#include "lodging/lodging.h"
#include "trade/jobs.h"
#include "trade/trade.h"

namespace {
// Replays rand() with the same seed to predict the draws the roll makes.
int draw(int lo, int hi) {
    return lo + std::rand() % (hi - lo + 1);
}
} // namespace

TEST(JobOffers, EachPlaceDrawsChanceThenJobHoursAndPay) {
    std::srand(42);
    rollInnJobOffers();
    std::srand(42);
    for (int i = 0; i < 7; ++i) {
        const JobOfferRecord& offer = innJobOffers[i];
        if (draw(0, 255) > innTable[i].jobChance) {
            EXPECT_EQ(offer.jobIndex, noJobOpening) << i;
            continue;
        }
        const int job = draw(0, 2);
        EXPECT_EQ(offer.jobIndex, job) << i;
        EXPECT_EQ(offer.hours, draw(0, 5) + 3) << i;
        EXPECT_EQ(offer.payPerHour, draw(innJobTable[job].minPay, innJobTable[job].maxPay)) << i;
    }
}

TEST(JobOffers, OffersStayWithinTheirJobs) {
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
