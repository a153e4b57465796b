// Feeds arbitrary bytes to the slot list reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "world/character_creation.h"
#include "world/save_slot_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string names[saveSlotCount];
    const bool whole =
        parseSaveSlotList(std::string(reinterpret_cast<const char*>(data), size), names);
    // Every name fits the limit and its own line; a list read whole is read
    // back the same once written.
    std::string written;
    for (const std::string& name : names) {
        if (name.size() > maxNameLength || name.find_first_of("\r\n") != std::string::npos) {
            __builtin_trap();
        }
        written += name + '\n';
    }
    std::string again[saveSlotCount];
    if (whole && !parseSaveSlotList(written, again)) {
        __builtin_trap();
    }
    for (int slot = 0; whole && slot < saveSlotCount; ++slot) {
        if (again[slot] != names[slot]) {
            __builtin_trap();
        }
    }
    return 0;
}
