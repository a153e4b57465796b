// Every blow of an encounter: the player's on the front monster, the
// monsters' on the player, and what a death brings. Results reach the
// player as messages on the message queue.
#pragma once

#include <cstdint>
#include <string>

namespace AttackMode {
enum : std::int32_t { attack = 1, charge = 2, aimed = 3 };
}

constexpr std::int32_t rabidMonsterKind = 32;
constexpr std::int32_t goblinKingKind = 70;
constexpr std::int32_t trollKingKind = 71;
// Quest item rows the kings leave.
constexpr std::int32_t trollRingHalfItem = 0;
constexpr std::int32_t goblinRingHalfItem = 1;
constexpr std::int32_t joinedRingItem = 2;

extern std::string combatMessage;
extern std::int32_t attackerNumber;
extern std::string attackerOrdinal;
extern bool knockedDown;
extern std::int32_t knockDownRounds;

// The encounter loop's state that the blows change.
extern bool monsterFriendly;
extern bool playersTurn;
extern bool monsterDefeated;
extern std::int32_t encounterMenuState; // 0: no menu
// Set when a king's death leaves a ring half to be picked up; the battle
// menu's blow opens the pick-up screen at once and clears it.
extern bool pickUpAfterKill;

// Percent chance of a blow for the attacker's skill minus the defender's.
std::int32_t hitChance(std::int32_t skillDifference);

void resolvePlayerAttack(std::int32_t mode);
void resolveMonsterAttacks();
std::int32_t rollPlayerWeaponDamage(std::int32_t weaponRow);
std::int32_t rollMonsterWeaponDamage(std::int32_t weaponRow);
std::string getAttackVerb(std::int32_t weaponRow);
void slayFrontMonster();
void awardMonsterExperience(std::int32_t kind);
void switchWeapons();

// Knock-down state as at the start of an encounter.
void resetCombatForEncounter();
void resetCombatForTests();
