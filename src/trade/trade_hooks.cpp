/*
 * Puts trade state back to its starting values. resetTradeForNewCharacter sets only the player
 * record's goodwill, standings and accounts, and resetTradeForTests sets only the shops' stock and
 * the banks' job offers, so neither call undoes the other.
 */
#include "trade/trade_hooks.h"

#include <algorithm>
#include <iterator>

#include "trade/jobs.h"
#include "trade/trade.h"
#include "world/player_record.h"

void resetTradeForNewCharacter() {
    player.storeGoodwill = 2;
    std::fill(std::begin(player.smithStanding), std::end(player.smithStanding), 2);
    std::fill(std::begin(player.clothingShopStanding), std::end(player.clothingShopStanding), 2);
    std::fill(std::begin(player.accountOpen), std::end(player.accountOpen), 0);
    std::fill(std::begin(player.accountBalance), std::end(player.accountBalance), 0);
}

void resetTradeForTests() {
    for (auto& row : smithStock) {
        std::fill(std::begin(row), std::end(row), 0);
    }
    for (auto& row : clothingShopStock) {
        std::fill(std::begin(row), std::end(row), 0);
    }
    std::fill(std::begin(bankJobOffers), std::end(bankJobOffers), JobOfferRecord{});
}
