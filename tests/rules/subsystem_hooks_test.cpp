// The subsystem hook table: a new character and a new day reach every
// subsystem's row, in the table's order (the game start, which loads behind
// the loading screen, is a screen test: tests/screens/game_start_hooks_test.cpp).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "encounters/encounter_animation.h"
#include "encounters/encounters.h"
#include "guilds/guild_tables.h"
#include "items/object_buffer.h"
#include "items/spell_casting.h"
#include "lodging/lodging.h"
#include "lodging/lodging_jobs.h"
#include "support/rules/daily_rolls_snapshot.h"
#include "trade/jobs.h"
#include "trade/trade.h"
#include "world/automap.h"
#include "world/clock.h"
#include "world/map_data.h"
#include "world/player_record.h"
#include "world/player_reset.h"
#include "world/subsystem_hooks.h"

namespace {

TEST(SubsystemHooks, RowsFollowTheSubsystemsInOrder) {
    const std::vector<std::string> expected = {"world", "encounters", "items",
                                               "trade", "lodging",    "guilds"};
    std::vector<std::string> names;
    for (const SubsystemHooks& row : subsystemHooks) {
        names.push_back(row.subsystem);
        // Every subsystem has globals a test must be able to put back.
        EXPECT_NE(row.resetForTests, nullptr) << row.subsystem;
    }
    EXPECT_EQ(names, expected);
}

// Each case leaves a trace of an earlier character in one subsystem's part.
TEST(SubsystemHooks, CharacterResetReachesEveryRow) {
    struct Case {
        const char* what;
        void (*dirty)();
        bool (*isReset)();
    };
    const Case cases[] = {
        {"world: seen cells", [] { automapSeen[100] = 1; }, [] { return automapSeen[100] == 0; }},
        {"encounters: fixed encounters fought", [] { player.fixedEncounterDone[31] = true; },
         [] { return !player.fixedEncounterDone[31]; }},
        {"items: carried rows and slots",
         [] {
             player.objectCount = 40;
             player.legArmour = 7;
         },
         [] { return player.objectCount == 1 && player.legArmour == noObjectRow; }},
        {"trade: goodwill and accounts",
         [] {
             player.storeGoodwill = 0;
             player.accountOpen[5] = 1;
         },
         [] { return player.storeGoodwill == 2 && player.accountOpen[5] == 0; }},
        {"lodging: the hovel's standing", [] { player.hovelStanding = 1; },
         [] { return player.hovelStanding == 5; }},
        {"guilds: membership, ring, healers and quests",
         [] {
             player.guildMembership[13] = GuildMembership::full;
             player.guildRingCharges = 40;
             player.guildFirstVisit[3] = true;
             player.healerVisitDay[1] = 9;
             player.oracleRefused = true;
             player.trollKingSlain = true;
             player.cryptStoryTold = true;
         },
         [] {
             return player.guildMembership[13] == GuildMembership::none &&
                    player.guildRingCharges == 0 && !player.guildFirstVisit[3] &&
                    player.healerVisitDay[1] == 0 && !player.oracleRefused &&
                    !player.trollKingSlain && !player.cryptStoryTold;
         }},
    };
    for (const Case& c : cases) {
        c.dirty();
        resetPlayer();
        EXPECT_TRUE(c.isReset()) << c.what;
    }
}

// The rows run in table order: trade's wares and interest, then the
// taverns' menus. The interest draws nothing, so the draws keep the order
// of the days before the table.
TEST(SubsystemHooks, NewDayRunsTheRowsInOrder) {
    player.accountBalance[2] = 5000;
    player.hour = 23;
    player.day = 12;
    std::srand(5);
    advanceHour();
    const DailyRollsSnapshot afterMidnight = takeDailyRollsSnapshot();

    player.accountBalance[2] = 5000;
    std::srand(5);
    restockSmiths();
    restockClothingShops();
    applyDailyBankInterest();
    rollTavernDrinkMenus();
    rollTavernFoodMenus();
    EXPECT_TRUE(afterMidnight == takeDailyRollsSnapshot());
    EXPECT_GT(player.accountBalance[2], 5000);
}

TEST(SubsystemHooks, ResetForTestsPutsEveryRowBackToItsStart) {
    automapSeen[7] = 1;
    mapCells[12].northWall = 13;
    mapDataFolder = "elsewhere/";
    monsterFileImage[3] = 9;
    encounterAnimStep = 4;
    objectBuffer[5].type = ObjectType::clothing;
    activeSpells[2].spellIndex = 3;
    smithStock[1][2] = 8;
    bankJobOffers[0].hours = 6;
    tavernFoodMenus[4][1] = 9;
    knownSpells[0].spellIndex = 2;
    currentGuild = 3;

    runResetHooksForTests();

    EXPECT_EQ(automapSeen[7], 0);
    EXPECT_EQ(mapCells[12].northWall, 0);
    EXPECT_EQ(mapDataFolder, "data/map/");
    EXPECT_EQ(monsterFileImage[3], 0);
    EXPECT_EQ(encounterAnimStep, 0);
    EXPECT_EQ(objectBuffer[5].type, 0);
    EXPECT_EQ(activeSpells[2].spellIndex, 0);
    EXPECT_EQ(smithStock[1][2], 0);
    EXPECT_EQ(bankJobOffers[0].hours, 0);
    EXPECT_EQ(tavernFoodMenus[4][1], 0);
    EXPECT_EQ(knownSpells[0].spellIndex, 0);
    EXPECT_EQ(currentGuild, 0);
}

} // namespace
