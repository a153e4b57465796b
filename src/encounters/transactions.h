// What the player can do with a monster other than strike it, and the
// treasure a defeated monster leaves. Every result goes onto the message
// queue; most of these end the encounter.
#pragma once

#include <cstdint>

// Rules (transactions.cpp): no screen of their own.
void attemptCharm();
void attemptTrick();
void hailMonster();
void beginTransact();
void letMonsterLeave();
void yieldToRobber();
void buyHealerDiseaseCure();
void buyHealerPoisonCure();

// Screens (transaction_screens.cpp): they open the inventory pages, the
// amount entry or the pick-up dialog.
void offerToMonster();
void buyHealerWoundHealing();
std::int32_t askHealAmount();
void dropMonsterTreasure();
