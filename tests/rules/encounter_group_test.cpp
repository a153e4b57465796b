/*
 * Tests the encounter group, the header line, the sound choice and the message queue, all of which
 * live in globals. setUpEncounterGroup fills encounterGroup from monsterTable and sets
 * currentMonsterKind, player.encounterKind and liveMonsterCount. countLiveMonsters and
 * removeFrontMonster then keep that count and frontMonsterIndex in step as monsters fall. Each
 * test defines the monsterTable rows it uses and clears the queue itself, because these tables and
 * the queue are shared with other tests.
 */
#include "encounters/encounter_group.h"

#include <gtest/gtest.h>

#include "encounters/message_queue.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// Sets hitPoints and baseHitPoints to the same value, so every copy in the group starts at full
// health.
void defineKind(int kind, const std::string& name, const std::string& plural,
                std::int32_t hitPoints) {
    monsterTable[kind].name = name;
    monsterTable[kind].pluralName = plural;
    monsterTable[kind].hitPoints = hitPoints;
    monsterTable[kind].baseHitPoints = hitPoints;
}

// Builds a fresh group and then forces encounterRound, because the header wording depends on both
// the live count and the round.
std::string headerFor(int kind, std::int32_t count, std::int32_t round) {
    setUpEncounterGroup(kind, count);
    encounterRound = round;
    return encounterHeaderText();
}

} // namespace

TEST(EncounterGroup, FillsCopiesAndBlanksTheRest) {
    defineKind(20, "Rat", "Rats", 6);
    // Slots past the count copy the blankMonsterKind row. Naming that row here lets the loop below
    // tell blank slots from the copied Rats, which have 0 hit points and 6 respectively.
    monsterTable[blankMonsterKind].name = "blank";
    setUpEncounterGroup(20, 3);
    EXPECT_EQ(currentMonsterKind, 20);
    EXPECT_EQ(player.encounterKind, 20);
    EXPECT_EQ(liveMonsterCount, 3);
    for (int i = 0; i < encounterGroupSize; ++i) {
        EXPECT_EQ(encounterGroup[i].name, i < 3 ? "Rat" : "blank") << i;
        EXPECT_EQ(encounterGroup[i].hitPoints, i < 3 ? 6 : 0) << i;
    }
    // Counts outside 1 to 8 stay inside the group.
    setUpEncounterGroup(20, 12);
    // A count of 12 is held to 8, and below, a count of 0 is raised to 1.
    EXPECT_EQ(liveMonsterCount, 8);
    setUpEncounterGroup(20, 0);
    EXPECT_EQ(liveMonsterCount, 1);
}

TEST(EncounterGroup, RemovingAndCountingTheLiving) {
    defineKind(20, "Rat", "Rats", 6);
    setUpEncounterGroup(20, 3);
    // Slot 0 at -1 is dead and slot 1 at 2 is alive. The count is therefore 2 (slots 1 and 2), and
    // the front is the first living slot, index 1.
    encounterGroup[1].hitPoints = 2;
    encounterGroup[0].hitPoints = -1;
    countLiveMonsters();
    EXPECT_EQ(liveMonsterCount, 2);
    EXPECT_EQ(frontMonsterIndex, 1);
    // The removal drops slot 0, not frontMonsterIndex, and shifts the rest up by one. The 2 and 6
    // hit-point monsters land in slots 0 and 1, and the freed last slot reads 0.
    removeFrontMonster();
    EXPECT_EQ(encounterGroup[0].hitPoints, 2);
    EXPECT_EQ(encounterGroup[1].hitPoints, 6);
    EXPECT_EQ(encounterGroup[7].hitPoints, 0);
    countLiveMonsters();
    EXPECT_EQ(liveMonsterCount, 2);
    EXPECT_EQ(frontMonsterIndex, 0);
    // With none alive the index keeps its value.
    for (MonsterRecord& slot : encounterGroup) {
        slot.hitPoints = 0;
    }
    // Preset to a value no count would produce, to show that a group with no one alive leaves the
    // index as it was.
    frontMonsterIndex = 4;
    countLiveMonsters();
    EXPECT_EQ(liveMonsterCount, 0);
    EXPECT_EQ(frontMonsterIndex, 4);
}

TEST(EncounterGroup, TheMirrorTakesThePlayerOverAndHoldsTheirWeapon) {
    // The mirror kind copies the player's hit points, four stats and the second field of the
    // primary weapon's object row (61) into every slot.
    defineKind(mirrorMonsterKind, "Mirror", "Mirrors", 1);
    player.hitPoints = 37;
    player.strength = 11;
    player.intelligence = 12;
    player.skill = 13;
    player.speed = 14;
    player.objectCount = 1;
    objectBuffer[0] = ObjectRecord{ObjectType::weapon, 61, ObjectLocation::carried, 0, 0, 0, 12};
    player.primaryWeapon = 0;
    setUpEncounterGroup(mirrorMonsterKind, 2);
    for (int i = 0; i < 2; ++i) {
        const MonsterRecord& m = encounterGroup[i];
        EXPECT_EQ(m.hitPoints, 37);
        EXPECT_EQ(m.baseHitPoints, 37);
        EXPECT_EQ(m.strength, 11);
        EXPECT_EQ(m.intelligence, 12);
        EXPECT_EQ(m.skill, 13);
        EXPECT_EQ(m.speed, 14);
        EXPECT_EQ(m.attackWeapons[0], 61);
    }
    player.primaryWeapon = noObjectRow;
    setUpEncounterGroup(mirrorMonsterKind, 1);
    // With no weapon row the mirror's first attack weapon is 0.
    EXPECT_EQ(encounterGroup[0].attackWeapons[0], 0);
    // A slot naming a row past the buffer's end reads as bare hands.
    player.primaryWeapon = 40;
    EXPECT_EQ(playerWeaponRow(), bareHandsWeapon);
}

// Round 0 reads "encounter", later rounds read "face". A count above 1 uses the number and the
// plural name, and a count of 1 uses an article and the singular name.
TEST(EncounterHeader, NamesCountsAndPlural) {
    defineKind(20, "Rat", "Rats", 6);
    defineKind(21, "Elf", "Elves", 6);
    defineKind(22, "Ogre", "Ogres", 6);
    defineKind(23, "imp", "imps", 6);
    defineKind(24, "Unicorn", "Unicorns", 6);
    struct Case {
        int kind;
        std::int32_t count;
        std::int32_t round;
        const char* line;
    };
    const Case cases[] = {
        {20, 3, 0, "You encounter 3 Rats."},
        {20, 3, 1, "You face 3 Rats."},
        {20, 1, 0, "You encounter a Rat."},
        {20, 1, 2, "You face a Rat."},
        // E, e and u do not take "an".
        {21, 1, 0, "You encounter a Elf."},
        {21, 1, 1, "You face a Elf."},
        // The vowels that do always read "encounter an".
        {22, 1, 0, "You encounter an Ogre."},
        {22, 1, 3, "You encounter an Ogre."},
        {23, 1, 1, "You encounter an imp."},
        {24, 1, 1, "You encounter an Unicorn."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headerFor(c.kind, c.count, c.round), c.line) << c.line;
    }
    // One of three slain: the count drops; the last slain: no line.
    setUpEncounterGroup(20, 3);
    encounterRound = 0;
    encounterGroup[0].hitPoints = -1;
    removeFrontMonster();
    // The header reads liveMonsterCount, so the count must be refreshed after each removal before
    // the header is asked for.
    countLiveMonsters();
    EXPECT_EQ(encounterHeaderText(), "You encounter 2 Rats.");
    for (int i = 0; i < 2; ++i) {
        encounterGroup[0].hitPoints = -1;
        removeFrontMonster();
    }
    countLiveMonsters();
    // With every monster gone the header is an empty string, not a line naming zero monsters.
    EXPECT_EQ(encounterHeaderText(), "");
}

TEST(EncounterSound, ByScenarioAndAlignment) {
    struct Case {
        std::int32_t scenario;
        std::int32_t alignment;
        std::int32_t sound;
    };
    // In the City, alignments of 128 and up give sound 0 and lower ones give 1. In the Dungeon,
    // below 128 gives 2, exactly 128 gives 3 and above gives 4. The Arena has no sound whatever
    // the alignment.
    const Case cases[] = {
        {Scenario::city, 128, 0},
        {Scenario::city, 255, 0},
        {Scenario::city, 127, 1},
        {Scenario::city, 0, 1},
        {Scenario::dungeon, 0, 2},
        {Scenario::dungeon, 127, 2},
        {Scenario::dungeon, 128, 3},
        {Scenario::dungeon, 129, 4},
        {Scenario::dungeon, 255, 4},
        {Scenario::arena, 0, noEncounterSound},
        {Scenario::arena, 200, noEncounterSound},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encounterSoundFor(c.scenario, c.alignment), c.sound)
            << c.scenario << " " << c.alignment;
    }
}

TEST(MessageQueue, KeepsOrderAndDrainsToFreeSlots) {
    clearMessageQueue();
    EXPECT_FALSE(messagesPending);
    pushMessage("one");
    pushMessage("two");
    EXPECT_TRUE(messagesPending);
    // The queue is first in, first out: popMessage drops slot 0 and moves the next message to the
    // front.
    EXPECT_EQ(messageQueue[0], "one");
    popMessage();
    EXPECT_EQ(messageQueue[0], "two");
    popMessage();
    popMessage(); // popping an empty queue is harmless
    for (const std::string& slot : messageQueue) {
        EXPECT_EQ(slot, "NO MESSAGE");
    }
    // The pause prompt goes into slot 0 of the drained queue as one fixed string.
    pushPausedMessage();
    EXPECT_EQ(messageQueue[0], "(Paused)@@@@@(Press SPACE to continue)");
}

TEST(MessageQueue, HoldsTheWorstTurnAndReportsOnlyPastItsEnd) {
    clearMessageQueue();
    // The player's blow, its slain message and a pause, then eight
    // attackers each with a blow and a knock-down or rise.
    const int worstTurn = 3 + encounterGroupSize * 2;
    // With a group of 8 the worst turn is 3 + 8 × 2 = 19 messages, so the queue must have at least
    // that many slots.
    ASSERT_GE(messageQueueSize, worstTurn);
    testing::internal::CaptureStdout();
    for (int i = 0; i < messageQueueSize; ++i) {
        pushMessage("m" + std::to_string(i));
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    testing::internal::CaptureStdout();
    // The first push past capacity prints the error and is dropped. The loop below shows that the
    // earlier messages keep their order and none is overwritten.
    pushMessage("lost");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR: Console messages maximum exceeded!\n");
    for (int i = 0; i < messageQueueSize; ++i) {
        EXPECT_EQ(messageQueue[0], "m" + std::to_string(i));
        popMessage();
    }
    EXPECT_EQ(waitingMessageCount(), 0);
}
