#include "world/subsystem_hooks.h"

#include "encounters/encounter_hooks.h"
#include "guilds/guild_hooks.h"
#include "items/item_hooks.h"
#include "lodging/lodging_hooks.h"
#include "trade/trade_hooks.h"
#include "world/world_hooks.h"

// Trade comes before lodging so that a new day draws the smiths', clothing
// shops' and taverns' wares in the order the shops have always used.
const SubsystemHooks subsystemHooks[subsystemHookCount] = {
    {"world", resetWorldForNewCharacter, nullptr, nullptr, nullptr, resetWorldForTests},
    {"encounters", resetEncountersForNewCharacter, nullptr, nullptr, startEncounters,
     resetEncountersForTests},
    {"items", resetItemsForNewCharacter, nullptr, nullptr, nullptr, resetItemsForTests},
    {"trade", resetTradeForNewCharacter, restockShops, startTradeDay, rollJobOffers,
     resetTradeForTests},
    {"lodging", resetLodgingForNewCharacter, rollTavernMenus, rollTavernMenus, nullptr,
     resetLodgingForTests},
    {"guilds", resetGuildsForNewCharacter, nullptr, nullptr, nullptr, resetGuildsForTests},
};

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
