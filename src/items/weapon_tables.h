// One record type for every weapon, and the player's weapons, read from the
// weapon file. The monsters' claws, bites and blades are records of the same
// type, built from the monster file (encounters/monster_tables.h).
#pragma once

#include <cstdint>
#include <string>

constexpr int weaponDamageTypes = 11;
constexpr int weaponTableSize = 111;

// Fixed rows of weaponTable the game names.
constexpr int bareHandsWeapon = 0;
constexpr int litTorchWeapon = 71;
constexpr int katanaWeapon = 81;
constexpr int marbleSwordWeapon = 82;

struct WeaponRecord {
    std::string spareTextA;
    std::string name;
    std::string spareTextB;
    std::string spareTextC;
    std::int32_t category = 0;
    std::int32_t verbBits = 0;
    std::int32_t spareValueA = 0;
    std::int32_t spareValueB = 0;
    std::int32_t weaponClass = 0;
    std::int32_t damageDice[weaponDamageTypes] = {};
    std::int32_t spareValueC = 0;
    std::int32_t spareValueD = 0;
    std::int32_t spareValueE = 0;
    std::int32_t spareValueF = 0;
    std::int32_t spareValueG = 0;
    std::int32_t spareValueH = 0;
    std::int32_t spareValueI = 0;
};

extern WeaponRecord weaponTable[weaponTableSize];

// The weapon file the game reads.
constexpr char weaponFilePath[] = "data/map/weapons.txt";

// Reads the weapon file into weaponTable.
void loadWeaponTable();
// The same from any path; false (with the error line) when it cannot be
// read or holds fewer than 111 complete records.
bool loadWeaponTableFrom(const std::string& path);
// Fills weaponTable from the file's text; the number of records read whole.
int parseWeaponFile(const std::string& text);
// Empties every row, as at program start.
void clearWeaponTable();

// A dice byte: the count in its high four bits, the sides in its low four.
constexpr std::int32_t diceCount(std::int32_t diceByte) {
    return (diceByte >> 4) & 0x0F;
}
constexpr std::int32_t diceSides(std::int32_t diceByte) {
    return diceByte & 0x0F;
}
// 15 or less holds no dice.
constexpr bool holdsDice(std::int32_t diceByte) {
    return (diceByte & 0xFF) > 15;
}
// The roll of a dice byte; no dice, or dice with zero sides, roll 0.
std::int32_t rollDiceByte(std::int32_t diceByte);
