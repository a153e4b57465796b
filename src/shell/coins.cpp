/*
 * Checks and pays prices against the player's purse, where a gold coin is worth 100 copper and a
 * silver 10.
 */
#include "shell/coins.h"

#include "shell/counts.h"
#include "world/player_record.h"

namespace {
std::int64_t worthInCopper(std::int64_t gold, std::int64_t silver, std::int64_t copper) {
    return 100 * gold + 10 * silver + copper;
}
} // namespace

// Compares total worth only, so a price can be afforded in coins the purse lacks; payCoins then
// makes change from larger ones.
bool canAfford(std::int32_t gold, std::int32_t silver, std::int32_t copper) {
    return worthInCopper(player.goldCoins, player.silverCoins, player.copperCoins) >=
           worthInCopper(gold, silver, copper);
}

// Each kind of coin is checked on its own with fitsInto, as the purse holds them apart.
bool purseCanTake(std::int64_t gold, std::int64_t silver, std::int64_t copper) {
    return fitsInto(player.goldCoins, gold) && fitsInto(player.silverCoins, silver) &&
           fitsInto(player.copperCoins, copper);
}

// Lower coins go first; a larger coin is broken only when they run out, and
// the change comes back in the next smaller coins.
void payCoins(std::int32_t gold, std::int32_t silver, std::int32_t copper) {
    const std::int32_t price = 100 * gold + 10 * silver + copper;
    if (price <= player.copperCoins) {
        player.copperCoins -= price;
        return;
    }
    const std::int32_t rest = price - player.copperCoins;
    player.copperCoins = 0;

    const std::int32_t silverNeeded = rest / 10;
    const std::int32_t copperLeft = rest % 10;
    if (copperLeft == 0 && silverNeeded <= player.silverCoins) {
        player.silverCoins -= silverNeeded;
        return;
    }
    // Example: rest 23 with 5 silver pays 3 silver and gives 7 copper back.
    if (copperLeft != 0 && silverNeeded + 1 <= player.silverCoins) {
        player.silverCoins -= silverNeeded + 1;
        player.copperCoins = 10 - copperLeft;
        return;
    }

    // Example: price 57 with 3 copper, 2 silver, 1 gold: rest 54, silver is short, goldRest 34,
    // one gold is paid and 6 silver and 6 copper come back, making 66 = 100 - 34.
    const std::int32_t goldRest = rest - 10 * player.silverCoins;
    player.silverCoins = 0;
    const std::int32_t goldNeeded = goldRest / 100;
    const std::int32_t below = goldRest % 100;
    if (below == 0) {
        player.goldCoins -= goldNeeded;
        return;
    }
    player.goldCoins -= goldNeeded + 1;
    const std::int32_t tens = below / 10;
    const std::int32_t units = below % 10;
    if (units == 0) {
        player.silverCoins = 10 - tens;
    } else {
        player.silverCoins = 9 - tens;
        player.copperCoins = 10 - units;
    }
}
