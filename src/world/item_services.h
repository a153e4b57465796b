// What the world reads of the items subsystem without including it. The hub
// fills it in (src/game/item_services.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

struct ItemServices {
    // How much the character carries, in the unit of PlayerRecord.strength.
    std::int32_t (*carriedWeight)();
    // The object buffer's bytes, so the maze redraws when what lies about
    // or is carried changes.
    const void* objectBytes;
    std::size_t objectByteCount;
};

extern const ItemServices itemServices;
