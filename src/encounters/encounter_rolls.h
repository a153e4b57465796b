// The encounter rolls: a random monster once a game minute, the Dungeon's
// once-only squares and the kings' lairs, each run as a whole encounter.
#pragma once

#include <cstdint>

// Once per pass in the Dungeon, and once per game minute.
void checkFixedEncounters();
void checkRandomEncounter();
// Rolls the kind of one random monster, meets it, and leaves its treasure
// when it is defeated.
void rollRandomEncounter();

// Tests: replaces the encounter loop in the checks and rolls, so that they
// can be followed without playing an encounter (nullptr: the real loop).
// While a runner is set, a defeat's treasure goes to dropTreasure instead
// (none when it is nullptr): no real monster lies there to leave any.
using EncounterRunner = void (*)(std::int32_t kind, std::int32_t count);
void setEncounterRunnerForTests(EncounterRunner runner, void (*dropTreasure)() = nullptr);
