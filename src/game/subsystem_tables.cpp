// The hub's table of what each subsystem does; the world runs it.
#include "world/subsystem_tables.h"

#include <iterator>

#include "encounters/encounter_hooks.h"
#include "guilds/guild_hooks.h"
#include "items/item_hooks.h"
#include "lodging/lodging.h"
#include "lodging/lodging_hooks.h"
#include "lodging/lodging_jobs.h"
#include "trade/jobs.h"
#include "trade/trade.h"
#include "trade/trade_hooks.h"
#include "world/world_hooks.h"

const SubsystemHooks subsystemHooks[subsystemHookCount] = {
    {"world", resetWorldForNewCharacter, resetWorldForTests},
    {"encounters", resetEncountersForNewCharacter, resetEncountersForTests},
    {"items", resetItemsForNewCharacter, resetItemsForTests},
    {"trade", resetTradeForNewCharacter, resetTradeForTests},
    {"lodging", resetLodgingForNewCharacter, resetLodgingForTests},
    {"guilds", resetGuildsForNewCharacter, resetGuildsForTests},
};

namespace {

// One seed gives one set of shops: each list keeps the order of its draws.
const SubsystemStep newCharacterList[] = {
    {"trade", restockSmiths},
    {"lodging", rollTavernDrinkMenus},
    {"lodging", rollTavernFoodMenus},
    {"trade", restockClothingShops},
};

const SubsystemStep newDayList[] = {
    {"trade", restockSmiths},          {"trade", restockClothingShops},
    {"lodging", rollTavernDrinkMenus}, {"lodging", rollTavernFoodMenus},
    {"trade", applyDailyBankInterest},
};

// The monster and weapon tables, then the openings: the inns', the
// taverns', and the banks' last.
const SubsystemStep gameStartList[] = {
    {"encounters", startEncounters},
    {"lodging", rollInnJobOffers},
    {"lodging", rollTavernJobOffers},
    {"trade", rollBankJobOffers},
};

} // namespace

const SubsystemSteps newCharacterSteps = {newCharacterList, std::size(newCharacterList)};
const SubsystemSteps newDaySteps = {newDayList, std::size(newDayList)};
const SubsystemSteps gameStartSteps = {gameStartList, std::size(gameStartList)};
