// A copy of everything the daily rolls write, so that tests can tell whether
// and in which order they ran.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "lodging/lodging.h"
#include "trade/trade.h"
#include "world/player_record.h"

struct DailyRollsSnapshot {
    std::vector<std::int32_t> smiths;
    std::vector<std::int32_t> clothingShops;
    std::vector<std::int32_t> drinks;
    std::vector<std::int32_t> food;
    std::vector<std::int32_t> balances;

    bool operator==(const DailyRollsSnapshot& o) const {
        return smiths == o.smiths && clothingShops == o.clothingShops && drinks == o.drinks &&
               food == o.food && balances == o.balances;
    }
};

template <typename Table> std::vector<std::int32_t> flattenTable(const Table& table) {
    std::vector<std::int32_t> values;
    for (const auto& row : table) {
        values.insert(values.end(), std::begin(row), std::end(row));
    }
    return values;
}

inline DailyRollsSnapshot takeDailyRollsSnapshot() {
    return {flattenTable(smithStock), flattenTable(clothingShopStock),
            flattenTable(tavernDrinkMenus), flattenTable(tavernFoodMenus),
            std::vector<std::int32_t>(std::begin(player.accountBalance),
                                      std::end(player.accountBalance))};
}

// Sentinels that no roll ever writes.
inline void markDailyRollsUnrolled() {
    for (auto& row : smithStock) {
        std::fill(std::begin(row), std::end(row), -1);
    }
    for (auto& row : clothingShopStock) {
        std::fill(std::begin(row), std::end(row), -1);
    }
    for (auto& row : tavernDrinkMenus) {
        std::fill(std::begin(row), std::end(row), -1);
    }
    for (auto& row : tavernFoodMenus) {
        std::fill(std::begin(row), std::end(row), -1);
    }
}

// What a piece of work draws from one seed, starting from unrolled tables
// and one account with money to earn interest on.
template <typename Work> DailyRollsSnapshot dailyRollsFrom(unsigned seed, Work work) {
    markDailyRollsUnrolled();
    std::fill(std::begin(player.accountBalance), std::end(player.accountBalance), 0);
    player.accountBalance[2] = 5000;
    std::srand(seed);
    work();
    return takeDailyRollsSnapshot();
}
