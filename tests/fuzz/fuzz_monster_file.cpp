// Feeds any bytes to the monster table build as the monster file's image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "encounters/monster_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::cerr.setstate(std::ios::failbit); // the full-table line is not wanted here
    // The first two bytes place the rest anywhere in an otherwise blank
    // image, so every block, the last ones included, can be fuzzed, while
    // the zeros around it keep most texts short (an input repeated over the
    // whole image made every scan run for kilobytes: a few hundred inputs a
    // second).
    const std::size_t total = static_cast<std::size_t>(monsterFileSize);
    std::memset(monsterFileImage, 0, total);
    if (size >= 2) {
        const std::size_t offset = ((std::size_t{data[0]} << 8) | data[1]) * total / 65536;
        std::memcpy(monsterFileImage + offset, data + 2, std::min(size - 2, total - offset));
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
