/*
 * Writes the player record's three coin fields and counts them back in copper.
 */
#include "support/rules/purse.h"

#include "world/player_record.h"

void setPurse(std::int32_t gold, std::int32_t silver, std::int32_t copper) {
    player.goldCoins = gold;
    player.silverCoins = silver;
    player.copperCoins = copper;
}

std::int64_t purseInCopper() {
    // Each count is widened before multiplying: 2 gold, 3 silver and 4 copper give 234.
    return std::int64_t{player.goldCoins} * 100 + std::int64_t{player.silverCoins} * 10 +
           player.copperCoins;
}
