// The weapon tables. The weapon file is read once the records arrive.
#include "encounters/weapon_table.h"

#include <fstream>
#include <iostream>

#include "encounters/encounters.h"
#include "shell/random.h"

// Value-initialised rows; clearWeaponTables restores every row to that state.
WeaponRecord weaponTable[weaponTableSize];
WeaponRecord monsterWeaponTable[monsterWeaponTableSize];

void clearWeaponTables() {
    for (WeaponRecord& row : weaponTable) {
        row = WeaponRecord{};
    }
    for (WeaponRecord& row : monsterWeaponTable) {
        row = WeaponRecord{};
    }
}

// Yields 0, with no draw taken, when holdsDice rejects the byte or it gives 0 sides; otherwise one
// roll of diceCount dice of diceSides sides.
std::int32_t rollDiceByte(std::int32_t diceByte) {
    if (!holdsDice(diceByte) || diceSides(diceByte) == 0) {
        return 0;
    }
    return rollDice(diceCount(diceByte), diceSides(diceByte));
}

int parseWeaponFile(const std::string&) {
    return 0;
}

// False, with one line on standard error, only when the file cannot be opened.
bool loadWeaponTableFrom(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "Error: Weapons file could not be loaded" << std::endl;
        return false;
    }
    return true;
}

void loadWeaponTable() {
    loadWeaponTableFrom("data/map/weapons.txt");
}
