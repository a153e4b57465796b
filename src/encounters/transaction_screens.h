// The transactions with a screen of their own: they open the inventory
// pages, the amount entry or the pick-up dialog. Their rules are in
// transactions.h.
#pragma once

#include <cstdint>

void offerToMonster();
void buyHealerWoundHealing();
std::int32_t askHealAmount();
void dropMonsterTreasure();
