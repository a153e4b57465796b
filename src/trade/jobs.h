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

// The banks' jobs; the inns' and taverns' are the lodgings' own
// (lodging/lodging_jobs.h).
extern const JobRecord bankJobTable[3];
extern JobOfferRecord bankJobOffers[3];
void rollBankJobOffers();

// One place's opening: when the draw is at most the place's chance, its job,
// length and pay are drawn in that order; otherwise no opening.
void rollJobOffer(JobOfferRecord& offer, std::int32_t jobChance, const JobRecord (&jobs)[3]);

// The job named by an offer, or null for no opening (and for an index that
// names no row, as a damaged offer would).
const JobRecord* offeredJob(const JobRecord (&jobs)[3], const JobOfferRecord& offer);
// The player's value of the attribute the job names (0 for a name it does
// not know, so such a job is refused rather than read from nowhere).
std::int32_t jobStatValue(const JobRecord& job);
bool meetsJobMinimum(const JobRecord& job);
// The whole job's pay, hours x pay per hour, saturating.
std::int32_t jobTotalPay(const JobOfferRecord& offer);
// True when the copper coins can take the whole job's pay.
bool canTakeJobPay(const JobOfferRecord& offer);
// The pay added to the copper coins alone (saturating) and the offer gone.
void payForJob(JobOfferRecord& offer, std::int32_t total);
