#include "world/subsystem_hooks.h"

namespace {

void runColumn(void (*SubsystemHooks::*column)()) {
    for (const SubsystemHooks& row : subsystemHooks) {
        if (row.*column != nullptr) {
            (row.*column)();
        }
    }
}

} // namespace

void runCharacterResetHooks() {
    runColumn(&SubsystemHooks::resetCharacter);
}
void runNewCharacterHooks() {
    runColumn(&SubsystemHooks::newCharacter);
}
void runNewDayHooks() {
    runColumn(&SubsystemHooks::newDay);
}
void runGameStartHooks() {
    runColumn(&SubsystemHooks::gameStart);
}
void runResetHooksForTests() {
    runColumn(&SubsystemHooks::resetForTests);
}
