// The work each subsystem does when a character is reset or created, when a
// day begins and when a game starts. The hub fills it in
// (src/game/subsystem_tables.cpp); subsystem_hooks.h runs it.
#pragma once

#include <cstddef>

// What a subsystem puts back; the order of the rows does not matter.
struct SubsystemHooks {
    const char* subsystem;
    // Its part of a fresh record: the fields and per-character tables it
    // owns. Runs for every new character and before a save is loaded.
    void (*resetCharacter)();
    // Tests only: its globals back to the values the program starts with.
    void (*resetForTests)();
};

constexpr int subsystemHookCount = 6;
// World, encounters, items, trade, lodging, guilds. Null where a subsystem
// has nothing to put back.
extern const SubsystemHooks subsystemHooks[subsystemHookCount];

// One subsystem's share of a piece of work whose draws come in a fixed
// order.
struct SubsystemStep {
    const char* subsystem;
    void (*run)();
};

// A piece of work: its steps in the order they run. Each piece keeps an
// order of its own, and the subsystems' shares interleave: a new character
// rolls the clothing shops after the taverns' menus, a new day right after
// the smiths.
struct SubsystemSteps {
    const SubsystemStep* steps;
    std::size_t count;
};

// A new character's wares and menus, after the record is reset.
extern const SubsystemSteps newCharacterSteps;
// Every new day's work, after the date has moved on.
extern const SubsystemSteps newDaySteps;
// Every game start's loading and rolls, after the maps are loaded.
extern const SubsystemSteps gameStartSteps;
