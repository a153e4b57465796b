// What the status header shows that the shell does not keep.
#pragma once

#include <cstdint>
#include <string>

// The hub fills it in (src/game/status_header_sources.cpp).
struct StatusHeaderSources {
    // The note of objects on the square, drawn in the header's frame.
    void (*noteObjectsHere)();
    // How much the character carries, for the debug panel.
    std::int32_t (*carriedWeight)();
    // The floor and ceiling textures of a texture set, for the debug panel.
    void (*floorAndCeiling)(std::int32_t set, std::int32_t& floor, std::int32_t& ceiling);
    // Whether an encounter is running: its header line takes row 5, in the
    // maze mode too (the fixed squares and the lairs keep that mode).
    bool (*encounterRunning)();
    // Where the player is: the current map's description of a place, ""
    // for one outside its table.
    const std::string& (*placeDescription)(std::int32_t placeId);
};

extern const StatusHeaderSources statusHeaderSources;
