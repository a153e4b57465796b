// The City's banks: their table and the accounts' daily interest.
#include "trade/bank_tables.h"

#include <cmath>

#include "shell/counts.h"
#include "world/player_record.h"

const BankRecord bankTable[bankCount] = {
    {"First City Bank", {{0.5f, 0.3f, 0}, {0.9f, 0.9f, 0}, {2.6f, 3.0f, 0}}, 37, 51},
    {"Granite Bank", {{0.5f, 0.2f, 0}, {1.0f, 1.0f, 0}, {2.7f, 3.1f, 0}}, 38, 51},
    {"Gram's Gold Exchange", {{0.6f, 0.1f, 0}, {1.3f, 1.0f, 0}, {3.2f, 3.3f, 0}}, 39, 46},
};

void applyDailyBankInterest() {
    for (int i = 0; i < bankCount * accountKindsPerBank; ++i) {
        const std::int32_t balance = player.accountBalance[i];
        if (balance <= 0) {
            continue;
        }
        // The float rate is taken at its exact value, so 0.9 (stored a
        // little below) earns 8 on 1000, not 9.
        const double rate =
            bankTable[i / accountKindsPerBank].accountTerms[i % accountKindsPerBank].interestRate;
        const double interest = std::trunc(static_cast<double>(balance) / 100.0 * rate);
        // A balance near the top of int32 must not wrap into a negative one.
        const double grown = static_cast<double>(balance) + interest;
        player.accountBalance[i] = clampedCount(static_cast<std::int64_t>(grown));
    }
}
