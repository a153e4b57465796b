// The work each subsystem does when a character is reset or created, when a
// day begins and when a game starts. The world runs the rows in order, so a
// place with daily or per-character state only fills in its own row.
#pragma once

struct SubsystemHooks {
    const char* subsystem;
    // Its part of a fresh record: the fields and per-character tables it
    // owns. Runs for every new character and before a save is loaded.
    void (*resetCharacter)();
    // Its rolls for a new character, after the record is reset.
    void (*newCharacter)();
    // Its work on every new day, after the date has moved on.
    void (*newDay)();
    // Its loading and rolls at every game start, after the maps are loaded.
    void (*gameStart)();
    // Tests only: its globals back to the values the program starts with.
    void (*resetForTests)();
};

constexpr int subsystemHookCount = 6;
// World, encounters, items, trade, lodging, guilds. Null where a subsystem
// has nothing to do. The hub fills it in (src/game/subsystem_table.cpp), so
// the world runs the subsystems' work without including them.
extern const SubsystemHooks subsystemHooks[subsystemHookCount];

void runCharacterResetHooks();
void runNewCharacterHooks();
void runNewDayHooks();
void runGameStartHooks();
void runResetHooksForTests();
