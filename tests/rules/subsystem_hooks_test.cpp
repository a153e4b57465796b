// The subsystem hook table: a reset reaches every subsystem's row, and a new
// character and a new day run their steps each in its own order (the game
// start, which loads behind the loading screen, is a screen test:
// tests/screens/game_start_hooks_test.cpp).
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "encounters/encounter_animation.h"
#include "encounters/encounters.h"
#include "guilds/guild_tables.h"
#include "items/object_buffer.h"
#include "items/spell_casting.h"
#include "items/weapon_tables.h"
#include "lodging/lodging.h"
#include "lodging/lodging_jobs.h"
#include "support/rules/daily_rolls_snapshot.h"
#include "trade/jobs.h"
#include "trade/trade.h"
#include "world/automap.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/player_record.h"
#include "world/player_reset.h"
#include "world/subsystem_hooks.h"
#include "world/subsystem_tables.h"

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

void inNewCharacterOrder() {
    restockSmiths();
    rollTavernDrinkMenus();
    rollTavernFoodMenus();
    restockClothingShops();
}

void inNewDayOrder() {
    restockSmiths();
    restockClothingShops();
    rollTavernDrinkMenus();
    rollTavernFoodMenus();
    applyDailyBankInterest();
}

// Each piece of work draws in its own order, the subsystems' shares
// interleaved: a new character rolls the clothing shops after the taverns'
// menus, a new day right after the smiths (its interest draws nothing).
TEST(SubsystemHooks, EachPieceOfWorkDrawsInItsOwnOrder) {
    struct Case {
        const char* what;
        void (*run)();
        void (*inOrder)();
    };
    const Case cases[] = {
        {"new character", runNewCharacterHooks, inNewCharacterOrder},
        {"new day", runNewDayHooks, inNewDayOrder},
    };
    for (const Case& c : cases) {
        const DailyRollsSnapshot made = dailyRollsFrom(5, c.run);
        EXPECT_TRUE(made == dailyRollsFrom(5, c.inOrder)) << c.what;
        EXPECT_NE(made.clothingShops[0], -1) << c.what;
        EXPECT_NE(made.food[0], -1) << c.what;
    }
    // Only the new day pays interest.
    EXPECT_EQ(dailyRollsFrom(5, runNewCharacterHooks).balances[2], 5000);
    EXPECT_GT(dailyRollsFrom(5, runNewDayHooks).balances[2], 5000);
}

TEST(SubsystemHooks, ResetForTestsPutsEveryRowBackToItsStart) {
    automapSeen[7] = 1;
    mapCells[12].northWall = 13;
    mapDataFolder = "elsewhere/";
    monsterFileImage[3] = 9;
    monsterWeaponTable[6].name = "Bite";
    weaponTable[4].name = "a Mace";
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
    EXPECT_EQ(monsterWeaponTable[6].name, "");
    EXPECT_EQ(weaponTable[4].name, "");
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
