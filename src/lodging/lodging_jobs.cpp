/*
 * Holds the inn and tavern job tables and one offer slot per inn and per tavern. Each roller fills
 * slot i using the jobChance of row i of innTable or tavernTable, so the slots follow those
 * tables' order.
 */
#include "lodging/lodging_jobs.h"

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

JobOfferRecord innJobOffers[std::size(innTable)] = {};
// Sized from the tables so that every inn and tavern has a slot; each slot stays value-initialized
// until a roller runs.
JobOfferRecord tavernJobOffers[std::size(tavernTable)] = {};

void rollInnJobOffers() {
    for (std::size_t i = 0; i < std::size(innJobOffers); ++i) {
        rollJobOffer(innJobOffers[i], innTable[i].jobChance, innJobTable);
    }
}

void rollTavernJobOffers() {
    for (std::size_t i = 0; i < std::size(tavernJobOffers); ++i) {
        rollJobOffer(tavernJobOffers[i], tavernTable[i].jobChance, tavernJobTable);
    }
}
