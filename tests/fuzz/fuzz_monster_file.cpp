// Feeds any bytes to the monster table build as the monster file's image.
#include <cstddef>
#include <cstdint>
#include <iostream>

#include "encounters/monster_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::cerr.setstate(std::ios::failbit); // the full-table line is not wanted here
    // A short input is repeated over the whole image, so that every block,
    // the last ones included, holds fuzzed bytes.
    for (std::size_t i = 0; i < static_cast<std::size_t>(monsterFileSize); ++i) {
        monsterFileImage[i] = size == 0 ? 0 : data[i % size];
    }
    initMonsterOffsets();
    buildMonsterTable();
    if (monsterWeaponCount < 0 || monsterWeaponCount > monsterWeaponTableSize) {
        __builtin_trap();
    }
    for (const MonsterRecord& m : monsterTable) {
        for (std::int32_t row : m.attackWeapons) {
            if (row < 0 || row >= monsterWeaponTableSize) {
                __builtin_trap();
            }
        }
        if (m.firstAnimationStep > m.lastAnimationStep || m.lastAnimationStep > 122) {
            __builtin_trap();
        }
    }
    return 0;
}
