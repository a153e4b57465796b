#include "lodging/lodging_jobs.h"

#include "lodging/inn_tables.h"
#include "lodging/tavern_tables.h"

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
