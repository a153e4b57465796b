// The City's banks: their table, with each account's terms.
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
