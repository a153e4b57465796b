// Casting the spells the character knows, and the table of spells cast.
#pragma once

#include <cstdint>

struct ActiveSpellRecord {
    std::int32_t active;
    std::int32_t reserved;
    std::int32_t duration;
    std::int32_t spellIndex;
};

constexpr int activeSpellCount = 50;

// Written by a cast at row PlayerRecord.activeSpellIndex; kept in the save
// file. Nothing counts the durations down.
extern ActiveSpellRecord activeSpells[activeSpellCount];
