// The jobs the inns and taverns offer, rolled at every game start.
#pragma once

#include "trade/jobs.h"

extern const JobRecord innJobTable[3];
extern const JobRecord tavernJobTable[3];

extern JobOfferRecord innJobOffers[7];
extern JobOfferRecord tavernJobOffers[14];

void rollInnJobOffers();
void rollTavernJobOffers();
