// The entrances to the scenarios the game does not hold.
#pragma once

#include <cstdint>

constexpr std::int32_t wildernessEntranceCode = 300;
constexpr std::int32_t palaceEntranceCode = 301;

// The entrance to a scenario the game does not hold: 300 the Wilderness,
// 301 the Palace. It always turns the player back.
void showScenarioEntrance(std::int32_t entrance);
