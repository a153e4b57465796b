// Feeds any bytes to the weapon file reader, then uses every row the way
// the game does: names shown and dice rolled.
#include <cstddef>
#include <cstdint>
#include <string>

#include "items/weapon_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    clearWeaponTable();
    const int whole = parseWeaponFile(std::string(reinterpret_cast<const char*>(data), size));
    if (whole < 0 || whole > weaponTableSize) {
        __builtin_trap();
    }
    std::size_t shown = 0;
    for (const WeaponRecord& row : weaponTable) {
        shown += row.name.size();
        for (const std::int32_t byte : row.damageDice) {
            if (byte < 0 || byte > 0xFF) {
                __builtin_trap();
            }
            rollDiceByte(byte);
        }
    }
    return shown == SIZE_MAX ? 1 : 0;
}
