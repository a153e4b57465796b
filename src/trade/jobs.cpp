/*
 * Holds the banks' jobs and offers: rollJobOffer draws one place's opening, and the job screens
 * then look the job up with offeredJob, check the named attribute and the purse, and pay through
 * payForJob, which clears the offer.
 */
#include "trade/jobs.h"

#include <algorithm>

#include "shell/counts.h"
#include "shell/random.h"
#include "trade/trade.h"
#include "world/player_record.h"

// clang-format off
const JobRecord bankJobTable[3] = {
    {.title = "Guard",       .minPay = 30, .maxPay = 36, .statName = "Strength",     .statMinimum = 15},
    {.title = "File Clerk",  .minPay = 50, .maxPay = 56, .statName = "Intelligence", .statMinimum = 20},
    {.title = "Coin Roller", .minPay = 22, .maxPay = 28, .statName = "Alignment",    .statMinimum = 144},
};
// clang-format on

JobOfferRecord bankJobOffers[3] = {};

void rollJobOffer(JobOfferRecord& offer, std::int32_t jobChance, const JobRecord (&jobs)[3]) {
    // Draws above the chance mean no opening, so a chance of 64 opens on draws 0 to 64.
    if (randomBetween(0, 255) > jobChance) {
        offer.jobIndex = noJobOpening;
        return;
    }
    offer.jobIndex = randomBetween(0, 2);
    offer.hours = randomBetween(0, 5) + 3;
    offer.payPerHour = randomBetween(jobs[offer.jobIndex].minPay, jobs[offer.jobIndex].maxPay);
}

void rollBankJobOffers() {
    for (std::int32_t i = 0; i < 3; ++i) {
        // Offer i belongs to bankTable row i and uses its jobChance.
        rollJobOffer(bankJobOffers[i], bankTable[i].jobChance, bankJobTable);
    }
}

const JobRecord* offeredJob(const JobRecord (&jobs)[3], const JobOfferRecord& offer) {
    // noJobOpening is 255, outside 0..2, so it takes this path.
    if (offer.jobIndex < 0 || offer.jobIndex > 2) {
        return nullptr;
    }
    return &jobs[offer.jobIndex];
}

std::int32_t jobStatValue(const JobRecord& job) {
    // "Charm" reads the charisma field.
    const struct {
        const char* name;
        const std::int32_t* field;
    } stats[] = {
        {"Strength", &player.strength},   {"Intelligence", &player.intelligence},
        {"Alignment", &player.alignment}, {"Charm", &player.charisma},
        {"Stamina", &player.stamina},     {"Skill", &player.skill},
    };
    for (const auto& stat : stats) {
        if (job.statName == stat.name) {
            return *stat.field;
        }
    }
    return 0;
}

bool meetsJobMinimum(const JobRecord& job) {
    return jobStatValue(job) >= job.statMinimum;
}

std::int32_t jobTotalPay(const JobOfferRecord& offer) {
    // Widened before multiplying: 8 hours at 56 gives 448.
    const std::int64_t total = std::int64_t{offer.hours} * offer.payPerHour;
    return clampedNonNegativeCount(total);
}

bool canTakeJobPay(const JobOfferRecord& offer) {
    return fitsInto(player.copperCoins, jobTotalPay(offer));
}

void payForJob(JobOfferRecord& offer, std::int32_t total) {
    // The offer is cleared, so the same opening cannot be worked twice.
    addToCount(player.copperCoins, std::max(total, 0));
    offer.jobIndex = noJobOpening;
}
