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

// clang-format off
const SubsystemHooks subsystemHooks[subsystemHookCount] = {
    {.subsystem = "world",      .resetCharacter = resetWorldForNewCharacter,      .resetForTests = resetWorldForTests},
    {.subsystem = "encounters", .resetCharacter = resetEncountersForNewCharacter, .resetForTests = resetEncountersForTests},
    {.subsystem = "items",      .resetCharacter = resetItemsForNewCharacter,      .resetForTests = resetItemsForTests},
    {.subsystem = "trade",      .resetCharacter = resetTradeForNewCharacter,      .resetForTests = resetTradeForTests},
    {.subsystem = "lodging",    .resetCharacter = resetLodgingForNewCharacter,    .resetForTests = resetLodgingForTests},
    {.subsystem = "guilds",     .resetCharacter = resetGuildsForNewCharacter,     .resetForTests = resetGuildsForTests},
};
// clang-format on

namespace {

// One seed gives one set of shops: each list keeps the order of its draws.
// clang-format off
const SubsystemStep newCharacterList[] = {
    {.subsystem = "trade",   .run = restockSmiths},
    {.subsystem = "lodging", .run = rollTavernDrinkMenus},
    {.subsystem = "lodging", .run = rollTavernFoodMenus},
    {.subsystem = "trade",   .run = restockClothingShops},
};
// clang-format on

// clang-format off
const SubsystemStep newDayList[] = {
    {.subsystem = "trade",   .run = restockSmiths},
    {.subsystem = "trade",   .run = restockClothingShops},
    {.subsystem = "lodging", .run = rollTavernDrinkMenus},
    {.subsystem = "lodging", .run = rollTavernFoodMenus},
    {.subsystem = "trade",   .run = applyDailyBankInterest},
};
// clang-format on

// The monster and weapon tables, then the openings: the inns', the
// taverns', and the banks' last.
// clang-format off
const SubsystemStep gameStartList[] = {
    {.subsystem = "encounters", .run = startEncounters},
    {.subsystem = "lodging",    .run = rollInnJobOffers},
    {.subsystem = "lodging",    .run = rollTavernJobOffers},
    {.subsystem = "trade",      .run = rollBankJobOffers},
};
// clang-format on

} // namespace

const SubsystemSteps newCharacterSteps = {newCharacterList, std::size(newCharacterList)};
const SubsystemSteps newDaySteps = {newDayList, std::size(newDayList)};
const SubsystemSteps gameStartSteps = {gameStartList, std::size(gameStartList)};
