#include "trade/jobs.h"

#include "lodging/inn_tables.h"
#include "lodging/lodging.h"
#include "shell/random.h"
#include "trade/trade.h"

const JobRecord bankJobTable[3] = {
    {"Guard", 30, 36, "Strength", 15},
    {"File Clerk", 50, 56, "Intelligence", 20},
    {"Coin Roller", 22, 28, "Alignment", 144},
};

const JobRecord innJobTable[3] = {
    {"Bellhop", 10, 24, "Strength", 18},
    {"Desk Clerk", 18, 20, "Charm", 16},
    {"Janitor", 12, 15, "Stamina", 17},
};

const JobRecord tavernJobTable[3] = {
    {"Bouncer", 40, 44, "Strength", 22},
    {"Host", 20, 24, "Charm", 12},
    {"Dish Washer", 8, 12, "Skill", 9},
};

JobOfferRecord bankJobOffers[3] = {};
JobOfferRecord innJobOffers[7] = {};
JobOfferRecord tavernJobOffers[14] = {};

namespace {

// An opening comes when the draw is at most the place's chance; its job,
// length and pay are drawn in that order.
void rollOffer(JobOfferRecord& offer, std::int32_t jobChance, const JobRecord (&jobs)[3]) {
    if (randomBetween(0, 255) > jobChance) {
        offer.jobIndex = noJobOpening;
        return;
    }
    offer.jobIndex = randomBetween(0, 2);
    offer.hours = randomBetween(0, 5) + 3;
    offer.payPerHour = randomBetween(jobs[offer.jobIndex].minPay, jobs[offer.jobIndex].maxPay);
}

} // namespace

void rollBankJobOffers() {
    for (std::int32_t i = 0; i < 3; ++i) {
        rollOffer(bankJobOffers[i], bankTable[i].jobChance, bankJobTable);
    }
}

void rollInnJobOffers() {
    for (std::int32_t i = 0; i < 7; ++i) {
        rollOffer(innJobOffers[i], innTable[i].jobChance, innJobTable);
    }
}

void rollTavernJobOffers() {
    for (std::int32_t i = 0; i < 14; ++i) {
        rollOffer(tavernJobOffers[i], tavernTable[i].jobChance, tavernJobTable);
    }
}
