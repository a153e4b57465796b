// The monster file and table. The file is read whole; the table is built
// from it once the encounters arrive.
#include <fstream>

#include "encounters/encounters.h"

std::uint8_t monsterFileImage[monsterFileSize];

void loadMonsterFile() {
    // A missing file leaves the image as it was.
    std::ifstream in("data/map/monsters.bin", std::ios::binary);
    if (!in) {
        return;
    }
    in.read(reinterpret_cast<char*>(monsterFileImage), monsterFileSize);
}

void initMonsterOffsets() {}

void buildMonsterTable() {}
