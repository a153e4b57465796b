/*
 * Drives the encounter turn logic through its globals. startEncounter(kind, count) resets the loop
 * state, decides monsterFriendly and opens the kind's menu. runMonstersTurn advances
 * encounterRound and hands the turn back, and endEncounterFrame takes a key and ends the encounter
 * on the player's death or a front monster at 0. finishEncounter then returns the player to the
 * maze. Each test writes the monsterTable rows and player fields it depends on before calling
 * startEncounter, since all of them are shared.
 */
#include "encounters/encounter_turns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encounters/combat.h"
#include "encounters/encounter_animation.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_state.h"
#include "encounters/message_queue.h"
#include "encounters/monster_tables.h"
#include "items/weapon_tables.h"
#include "shell/settings.h"
#include "support/rules/waiting_messages.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

constexpr std::int32_t ratKind = 20;

// Every kind it writes is named Rat with 10 hit points, so messages read "The Rat". It returns the
// row so a test can adjust it further.
MonsterRecord& makeKind(std::int32_t kind, std::int32_t alignment, std::int32_t intelligence = 5,
                        std::int32_t wisdom = 5) {
    MonsterRecord& record = monsterTable[kind];
    record.name = "Rat";
    record.pluralName = "Rats";
    record.slainText = "falls";
    record.alignment = alignment;
    record.hitPoints = 10;
    record.baseHitPoints = 10;
    record.intelligence = intelligence;
    record.wisdom = wisdom;
    return record;
}

} // namespace

TEST(EncounterTurns, FriendlinessByAlignmentKindAndMind) {
    struct Case {
        std::int32_t kind;
        std::int32_t alignment;
        std::int32_t intelligence;
        std::int32_t wisdom;
        bool friendly;
    };
    // Alignments of 128 and up are friendly and 127 is not. Kinds 25, 29 and 52 are never
    // friendly. Intelligence and wisdom both at 0 keep a high alignment unfriendly, while either
    // one above 0 is enough.
    const Case cases[] = {
        {ratKind, 128, 5, 5, true},  {ratKind, 255, 5, 5, true}, {ratKind, 127, 5, 5, false},
        {25, 200, 5, 5, false},      {29, 200, 5, 5, false},     {52, 200, 5, 5, false},
        {ratKind, 200, 0, 0, false}, {ratKind, 200, 0, 1, true}, {ratKind, 200, 1, 0, true},
    };
    for (const Case& c : cases) {
        makeKind(c.kind, c.alignment, c.intelligence, c.wisdom);
        startEncounter(c.kind, 1);
        EXPECT_EQ(monsterFriendly, c.friendly)
            << c.kind << " " << c.alignment << " " << c.intelligence << " " << c.wisdom;
    }
}

TEST(EncounterTurns, StartResetsTheLoopAndOpensTheKindsMenu) {
    struct Case {
        std::int32_t kind;
        std::int32_t menu;
    };
    const Case cases[] = {
        {12, EncounterMenuState::knightChallenge}, {13, EncounterMenuState::pauperPlea},
        {1, EncounterMenuState::robberDemand},     {11, EncounterMenuState::battle},
        {ratKind, EncounterMenuState::battle},     {200, EncounterMenuState::battle}};
    for (const Case& c : cases) {
        // Kind 200 lies past monsterKindCount, so its row is never written. Its case checks only
        // that an unknown kind still opens the battle menu.
        if (c.kind < monsterKindCount) {
            MonsterRecord& record = makeKind(c.kind, 50);
            record.firstAnimationStep = 20;
            record.lastAnimationStep = 22;
        }
        // What a previous encounter may have left behind.
        pushMessage("left over");
        monsterDefeated = true;
        encounterActive = false;
        encounterRound = 7;
        playersTurn = false;
        knockedDown = true;
        knockDownRounds = 2;
        encounterKey = "1";
        encounterAnimRestart = false;

        startEncounter(c.kind, 2);
        EXPECT_EQ(encounterMenuState, c.menu) << c.kind;
        EXPECT_TRUE(waitingMessages().empty());
        EXPECT_FALSE(messagesPending);
        EXPECT_FALSE(monsterDefeated);
        EXPECT_TRUE(encounterActive);
        EXPECT_EQ(encounterRound, 0);
        EXPECT_TRUE(playersTurn);
        EXPECT_FALSE(knockedDown);
        EXPECT_EQ(knockDownRounds, 0);
        EXPECT_EQ(encounterKey, "");
        EXPECT_TRUE(encounterAnimRestart);
        // startEncounter also blanks the message line to exactly 40 spaces.
        EXPECT_EQ(player.messageLine, std::string(40, ' '));
        if (c.kind < monsterKindCount) {
            EXPECT_EQ(encounterAnimFirstStep, 20);
            EXPECT_EQ(encounterAnimLastStep, 22);
        }
    }
}

TEST(EncounterTurns, TheViewMovesIntoTheCellByDisplayMode) {
    makeKind(ratKind, 50);
    for (const std::int32_t mode :
         {DisplayMode::classicArt, DisplayMode::newArt, DisplayMode::newArtFullView}) {
        displayMode = mode;
        player.cellOffset = 1.0f;
        startEncounter(ratKind, 1);
        // The full-view mode moves the view to 0.3 and the other two modes to 1.5, whatever offset
        // was there before.
        EXPECT_FLOAT_EQ(player.cellOffset, mode == DisplayMode::newArtFullView ? 0.3f : 1.5f);
    }
    // Restores the mode so tests that follow see classic art.
    displayMode = DisplayMode::classicArt;
}

TEST(EncounterTurns, AFriendlyMonsterWaitsThreeTurnsAndLeavesOnItsFourth) {
    makeKind(ratKind, 200);
    startEncounter(ratKind, 1);
    ASSERT_TRUE(monsterFriendly);
    const std::int32_t hitPoints = player.hitPoints;
    // Rounds 1 to 3 hand the turn straight back with no message. Only the fourth round ends the
    // encounter, and the player's hit points never change.
    for (int turn = 1; turn <= 3; ++turn) {
        playersTurn = false;
        runMonstersTurn();
        EXPECT_TRUE(playersTurn) << turn;
        EXPECT_TRUE(encounterActive) << turn;
        EXPECT_EQ(encounterRound, turn);
        EXPECT_TRUE(waitingMessages().empty()) << turn;
    }
    playersTurn = false;
    runMonstersTurn();
    EXPECT_FALSE(encounterActive);
    EXPECT_EQ(encounterRound, 4);
    EXPECT_EQ(waitingMessages(), std::vector<std::string>{"The Rat leaves."});
    EXPECT_EQ(player.hitPoints, hitPoints);
}

TEST(EncounterTurns, AnUnfriendlyMonsterAttacksAndHandsTheTurnBack) {
    MonsterRecord& rat = makeKind(ratKind, 50);
    rat.skill = 1000; // every blow lands
    rat.attackWeapons[0] = 3;
    monsterWeaponTable[3] = WeaponRecord{};
    monsterWeaponTable[3].name = "sharp claws";
    monsterWeaponTable[3].damageDice[0] = (2 << 4) | 1; // always 2
    player.skill = 0;
    player.hitPoints = 50;
    startEncounter(ratKind, 1);
    playersTurn = false;
    runMonstersTurn();
    EXPECT_TRUE(playersTurn);
    EXPECT_EQ(encounterRound, 1);
    // One blow of fixed damage 2 takes the player from 50 to 48 hit points.
    EXPECT_EQ(player.hitPoints, 48);
    ASSERT_FALSE(waitingMessages().empty());
    // An rfind at position 0 returns 0 only when the message starts with "The Rat ".
    EXPECT_EQ(waitingMessages()[0].rfind("The Rat ", 0), 0u) << waitingMessages()[0];
}

TEST(EncounterTurns, TheKnightsAnswersMoveAlignmentWithinItsByte) {
    struct Case {
        bool yield;
        std::int32_t before;
        std::int32_t after;
    };
    // Yielding raises the player's alignment by 1, stopping at 255, and refusing lowers it by 1,
    // stopping at 0. Yielding ends the encounter silently and leaves the knight's menu state.
    // Refusing turns the knight hostile and opens battle with the player to move.
    const Case cases[] = {{true, 10, 11}, {true, 254, 255}, {true, 255, 255},
                          {false, 10, 9}, {false, 1, 0},    {false, 0, 0}};
    for (const Case& c : cases) {
        makeKind(12, 200);
        startEncounter(12, 1);
        player.alignment = c.before;
        if (c.yield) {
            yieldToKnight();
            EXPECT_FALSE(encounterActive);
            EXPECT_TRUE(waitingMessages().empty());
            EXPECT_EQ(encounterMenuState, EncounterMenuState::knightChallenge);
        } else {
            refuseKnight();
            EXPECT_TRUE(encounterActive);
            EXPECT_FALSE(monsterFriendly);
            EXPECT_EQ(encounterMenuState, EncounterMenuState::battle);
            EXPECT_EQ(waitingMessages(), std::vector<std::string>{"Have at you!"});
            EXPECT_TRUE(playersTurn);
        }
        EXPECT_EQ(player.alignment, c.after) << c.yield << " " << c.before;
    }
}

TEST(EncounterTurns, EachFrameEndsOnDeathOrAFrontMonsterAtZero) {
    makeKind(ratKind, 50);
    startEncounter(ratKind, 1);
    pushMessage("one");
    pushMessage("two");
    endEncounterFrame("1"); // a digit dismisses nothing
    EXPECT_EQ(waitingMessages().size(), 2u);
    // SPACE dismisses exactly one message per frame, and the second SPACE empties the queue.
    endEncounterFrame("SPACE");
    EXPECT_EQ(waitingMessages(), std::vector<std::string>{"two"});
    EXPECT_TRUE(messagesPending);
    endEncounterFrame("SPACE");
    EXPECT_FALSE(messagesPending);
    EXPECT_TRUE(encounterActive);

    player.hitPoints = 0; // still standing
    endEncounterFrame("");
    EXPECT_TRUE(encounterActive);
    // Only hit points below 0 end the encounter for the player.
    player.hitPoints = -1;
    endEncounterFrame("");
    EXPECT_FALSE(encounterActive);

    player.hitPoints = 10;
    startEncounter(ratKind, 2);
    encounterGroup[0].hitPoints = -3; // below 0 is the slayer's business, not the loop's
    endEncounterFrame("");
    EXPECT_TRUE(encounterActive);
    // Exactly 0 on the front monster ends the encounter, unlike the player's test.
    encounterGroup[0].hitPoints = 0;
    endEncounterFrame("");
    EXPECT_FALSE(encounterActive);
}

TEST(EncounterTurns, WhereThePlayerStandsAfterwards) {
    struct Case {
        bool fixed;
        std::int32_t facing;
        std::int32_t fromX;
        std::int32_t fromY;
        std::int32_t x;
        std::int32_t y;
        float offset;
    };
    // On (5, 5), stepped onto from a neighbour, forward or backward: a fixed
    // encounter not won goes back to it (the walls and the jumps are the
    // step back's, tests/screens/step_back_test.cpp).
    const Case cases[] = {
        {true, Facing::west, 6, 5, 6, 5, 1.0f},   {true, Facing::east, 6, 5, 6, 5, 1.0f},
        {true, Facing::north, 5, 6, 5, 6, 1.0f},  {true, Facing::south, 5, 6, 5, 6, 1.0f},
        {false, Facing::north, 5, 6, 5, 5, 1.5f},
    };
    // In every case finishEncounter clears player.fixedEncounter and sets the screen mode back to
    // the maze. Only a fixed encounter moves the player back, and only its offset is 1.0.
    makeKind(ratKind, 50);
    for (const Case& c : cases) {
        player.x = 5;
        player.y = 5;
        player.previousX = c.fromX;
        player.previousY = c.fromY;
        player.facing = c.facing;
        player.fixedEncounter = c.fixed;
        player.screenMode = ScreenMode::encounter;
        startEncounter(ratKind, 1);
        finishEncounter();
        EXPECT_EQ(player.x, c.x) << c.fixed << " " << c.facing;
        EXPECT_EQ(player.y, c.y) << c.fixed << " " << c.facing;
        EXPECT_FLOAT_EQ(player.cellOffset, c.offset);
        EXPECT_FALSE(player.fixedEncounter);
        EXPECT_EQ(player.screenMode, ScreenMode::maze);
    }
}

TEST(EncounterTurns, HailBringsTheHealersOfferInTheDungeonOnly) {
    makeKind(11, 200);
    player.scenario = Scenario::dungeon;
    startEncounter(11, 1);
    encounterMenuState = EncounterMenuState::transact;
    // In the Dungeon, hailing kind 11 from the transact menu opens the healer's offer and keeps
    // the encounter running.
    hailOrHealer();
    EXPECT_EQ(encounterMenuState, EncounterMenuState::healerOffer);
    EXPECT_TRUE(encounterActive);

    // In the City the healer is only hailed.
    player.scenario = Scenario::city;
    startEncounter(11, 1);
    encounterMenuState = EncounterMenuState::transact;
    hailOrHealer();
    EXPECT_NE(encounterMenuState, EncounterMenuState::healerOffer);
}
