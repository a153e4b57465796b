// The hub's one table of what each subsystem does; the world runs it.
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
    {"trade", resetTradeForNewCharacter, restockShops, startTradeDay, nullptr, resetTradeForTests},
    {"lodging", resetLodgingForNewCharacter, rollTavernMenus, rollTavernMenus, rollJobOffers,
     resetLodgingForTests},
    {"guilds", resetGuildsForNewCharacter, nullptr, nullptr, nullptr, resetGuildsForTests},
};
