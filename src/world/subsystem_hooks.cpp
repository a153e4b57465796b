/*
 * Runs lifecycle work from the hub's tables. Reset and test reset walk every row of subsystemHooks
 * and call one chosen function-pointer column, skipping nulls. The other three run a step list in
 * its stored order and call each step without a null check.
 */
#include "world/subsystem_hooks.h"
#include "world/subsystem_tables.h"

namespace {

void runColumn(void (*SubsystemHooks::*column)()) {
    for (const SubsystemHooks& row : subsystemHooks) {
        if (row.*column != nullptr) {
            (row.*column)();
        }
    }
}

void runSteps(const SubsystemSteps& work) {
    for (std::size_t i = 0; i < work.count; ++i) {
        work.steps[i].run();
    }
}

} // namespace

void runCharacterResetHooks() {
    runColumn(&SubsystemHooks::resetCharacter);
}
void runNewCharacterHooks() {
    runSteps(newCharacterSteps);
}
void runNewDayHooks() {
    runSteps(newDaySteps);
}
void runGameStartHooks() {
    runSteps(gameStartSteps);
}
void runResetHooksForTests() {
    runColumn(&SubsystemHooks::resetForTests);
}
