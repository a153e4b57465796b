// Paid jobs at the banks, inns and taverns: the kinds of job and the offers
// rolled at every game start.
#pragma once

#include <cstdint>
#include <string>

struct JobRecord {
    std::string title;
    std::int32_t minPay;
    std::int32_t maxPay;
    std::string statName;
    std::int32_t statMinimum;
};

struct JobOfferRecord {
    std::int32_t jobIndex; // 255: no opening
    std::int32_t hours;
    std::int32_t payPerHour;
};

constexpr std::int32_t noJobOpening = 255;

extern const JobRecord bankJobTable[3];
extern const JobRecord innJobTable[3];
extern const JobRecord tavernJobTable[3];

extern JobOfferRecord bankJobOffers[3];
extern JobOfferRecord innJobOffers[7];
extern JobOfferRecord tavernJobOffers[14];

void rollBankJobOffers();
void rollInnJobOffers();
void rollTavernJobOffers();
