// Paying for what a place sells.
#include "shell/payment.h"

#include "shell/coins.h"

bool payIfAffordable(std::int32_t gold, std::int32_t silver, std::int32_t copper) {
    if (!canAfford(gold, silver, copper)) {
        return false;
    }
    payCoins(gold, silver, copper);
    return true;
}
