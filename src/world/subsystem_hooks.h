// Runs the work each subsystem does when a character is reset or created,
// when a day begins and when a game starts, from the hub's tables
// (subsystem_tables.h), so the world runs the subsystems' work without
// including them.
#pragma once

void runCharacterResetHooks();
void runNewCharacterHooks();
void runNewDayHooks();
void runGameStartHooks();
void runResetHooksForTests();
