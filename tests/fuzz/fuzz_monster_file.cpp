// Feeds any bytes to the monster table build as the monster file's image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "encounters/monster_tables.h"

namespace {

// Zeros and slain-text ends in turn: every text that starts outside the
// input ends at once. Zeros alone end the names but no slain text, so every
// kind before the input copied the rest of the image as its slain text, some
// 2.5 MB an input (under five hundred inputs a second).
struct Background {
    std::uint8_t image[monsterFileSize];
    Background() {
        for (int i = 0; i < monsterFileSize; ++i) {
            image[i] = i % 2 == 0 ? 0 : 0xAE;
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Background background;
    std::cerr.setstate(std::ios::failbit); // the full-table line is not wanted here
    // The first two bytes place the rest anywhere in the background image,
    // so every block, the last ones included, can be fuzzed, while texts
    // outside the input stay short (an input repeated over the whole image
    // made every scan run for kilobytes).
    const std::size_t total = static_cast<std::size_t>(monsterFileSize);
    std::memcpy(monsterFileImage, background.image, total);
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
