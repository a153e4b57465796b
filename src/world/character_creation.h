// Character creation: the name and sex (name_entry_screens.h), then the
// statistic reels (stat_reel_screens.h) and the join screen.
#pragma once

#include <cstddef>
#include <cstdint>

// The longest name the entry takes.
constexpr std::size_t maxNameLength = 24;

void rollCityCharacter();
void rollDungeonCharacter();

// Tests only: shortens the blocking waits of creation (the Dungeon's
// one-second pauses, and the short rest between polls while a Yes/No or sex
// answer is awaited) to nothing.
void setCreationWaitsShortened(bool shortened);
// Blocks the thread for that long (no frames, no input), unless shortened.
void blockCreationFor(std::int32_t milliseconds);
