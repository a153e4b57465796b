// The rules of an encounter that need no window: its start and end, the
// monsters' half of a turn, whether the monster is friendly, the end of each
// frame, and the menu actions that only change state.
#pragma once

#include <cstdint>
#include <string>

#include "encounters/encounter_loop.h"

// Kinds that never deal peacefully, whatever their alignment.
constexpr std::int32_t neverFriendlyKinds[] = {25, 29, 52};

// Everything up to the first frame but the greeting sound: the loop's state,
// the sprite's range, the message line, the view's offset in the cell, an
// empty message queue, the group, the opening menu and friendliness.
void startEncounter(std::int32_t kind, std::int32_t count);
// After the key of a frame was read: the player's death, "SPACE" dismissing
// a message, and the front monster standing at exactly 0 hit points.
void endEncounterFrame(const std::string& key);
// After the last frame: a fixed encounter not won steps the player back;
// the maze screen again.
void finishEncounter();

// Menu actions without a screen of their own.
void endEncounterAtOnce();
void yieldToKnight();
void refuseKnight();
void refuseRobber();
void turnToBattle();
// Transact "4": the wandering healer's offer in the Dungeon, else a hail.
void hailOrHealer();
