// The jobs the inns and taverns offer, rolled at every game start.
#pragma once

#include <iterator>

#include "lodging/inn_tables.h"
#include "lodging/tavern_tables.h"
#include "trade/jobs.h"

extern const JobRecord innJobTable[3];
extern const JobRecord tavernJobTable[3];

// One offer for each inn and each tavern.
extern JobOfferRecord innJobOffers[std::size(innTable)];
extern JobOfferRecord tavernJobOffers[std::size(tavernTable)];

void rollInnJobOffers();
void rollTavernJobOffers();
