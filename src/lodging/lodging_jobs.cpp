#include "lodging/lodging_jobs.h"

#include "lodging/inn_tables.h"
#include "lodging/tavern_tables.h"

// clang-format off
const JobRecord innJobTable[3] = {
    {.title = "Bellhop",    .minPay = 10, .maxPay = 24, .statName = "Strength", .statMinimum = 18},
    {.title = "Desk Clerk", .minPay = 18, .maxPay = 20, .statName = "Charm",    .statMinimum = 16},
    {.title = "Janitor",    .minPay = 12, .maxPay = 15, .statName = "Stamina",  .statMinimum = 17},
};
// clang-format on

// clang-format off
const JobRecord tavernJobTable[3] = {
    {.title = "Bouncer",     .minPay = 40, .maxPay = 44, .statName = "Strength", .statMinimum = 22},
    {.title = "Host",        .minPay = 20, .maxPay = 24, .statName = "Charm",    .statMinimum = 12},
    {.title = "Dish Washer", .minPay = 8,  .maxPay = 12, .statName = "Skill",    .statMinimum = 9},
};
// clang-format on

JobOfferRecord innJobOffers[7] = {};
JobOfferRecord tavernJobOffers[14] = {};

void rollInnJobOffers() {
    for (std::int32_t i = 0; i < 7; ++i) {
        rollJobOffer(innJobOffers[i], innTable[i].jobChance, innJobTable);
    }
}

void rollTavernJobOffers() {
    for (std::int32_t i = 0; i < 14; ++i) {
        rollJobOffer(tavernJobOffers[i], tavernTable[i].jobChance, tavernJobTable);
    }
}
