// The City's banks: their table and the accounts' daily interest.
#pragma once

#include <cstdint>
#include <string>

struct AccountTermsRecord {
    float interestRate; // percent per day
    float failureRate;  // percent per day, shown only
    std::int32_t failureCount;
};

struct BankRecord {
    std::string name;
    AccountTermsRecord accountTerms[3]; // low, medium, high risk
    std::int32_t placeId;
    std::int32_t jobChance;
};

constexpr int bankCount = 3;
constexpr int accountKindsPerBank = 3;

extern const BankRecord bankTable[bankCount];

// Adds one day's interest to every account with money in it
// (PlayerRecord.accountBalance, index bank * 3 + kind).
void applyDailyBankInterest();
