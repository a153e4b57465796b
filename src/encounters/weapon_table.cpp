// The weapon table. Only the file's presence is checked for now; its
// records are read once the encounters arrive.
#include <fstream>
#include <iostream>

#include "encounters/encounters.h"

void loadWeaponTable() {
    std::ifstream in("data/map/weapons.txt");
    if (!in) {
        std::cerr << "Error: Weapons file could not be loaded" << std::endl;
    }
}
