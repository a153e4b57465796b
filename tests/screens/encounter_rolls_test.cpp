/*
 * Exercises the random and fixed encounter checks. Most tests install playEncounter as the
 * encounter runner. It logs each encounter's kind, count and starting player record into runs(),
 * then plays out the result chosen by outcome(): on a win it marks a slain king or the fixed
 * square as done, and in every case it clears the fixed mark and returns to maze mode. SetUp
 * empties this shared static state before each test, and tests that try several cases clear runs()
 * again between them. The EncounterRollsPlayed fixture instead drives the real encounter loop with
 * scripted keys on a maze-walk fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "encounters/combat.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_tables.h"
#include "encounters/encounters.h"
#include "encounters/monster_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/audio_streams.h"
#include "shell/random.h"
#include "support/maze_walk_fixture.h"
#include "support/rules/encounter_situation.h"
#include "support/scripted_events.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// One encounter the checks started, with what the player record said as it
// began.
struct EncounterRun {
    std::int32_t kind;
    std::int32_t count;
    // Random encounters are expected to have switched this to encounter mode before the runner is
    // called, while fixed squares and lair fights leave it in maze mode.
    std::int32_t screenMode;
    bool fixedEncounter;
    // For a fixed square this is the location code minus 128, so code 142 gives square 14.
    std::int32_t fixedEncounterSquare;
};

// A function-local static, so the log outlives each call of the runner; only SetUp and the tests
// themselves clear it.
std::vector<EncounterRun>& runs() {
    static std::vector<EncounterRun> all;
    return all;
}

// Counts the calls of the treasure callback handed to setEncounterRunnerForTests, both with
// playEncounter and with the real runner in the last test.
int& treasureDrops() {
    static int drops = 0;
    return drops;
}

// How the encounter ends: as the loop and the fight leave the record.
enum class Outcome { won, fled };
// Read by playEncounter on every run, so a test can change it between checks; SetUp sets it back
// to won.
Outcome& outcome() {
    static Outcome value = Outcome::won;
    return value;
}

// The entry is logged before anything changes, so it shows the record as the encounter began. The
// slain flags set here are what the lair tests watch: a won king fight sets trollKingSlain or
// goblinKingSlain, which lets the check go on to the horde.
void playEncounter(std::int32_t kind, std::int32_t count) {
    runs().push_back(
        {kind, count, player.screenMode, player.fixedEncounter, player.fixedEncounterSquare});
    monsterDefeated = outcome() == Outcome::won;
    if (monsterDefeated) {
        if (kind == trollKingKind) {
            player.trollKingSlain = true;
        } else if (kind == goblinKingKind) {
            player.goblinKingSlain = true;
        }
        // Only fixed squares set this, so a random or lair win marks no square.
        if (player.fixedEncounter) {
            player.fixedEncounterDone[player.fixedEncounterSquare] = true;
        }
    }
    // A fixed encounter ends with the mark cleared, won or not (the loser
    // steps back off the square).
    player.fixedEncounter = false;
    player.screenMode = ScreenMode::maze;
}

class EncounterRolls : public testing::Test {
  protected:
    void SetUp() override {
        runs().clear();
        treasureDrops() = 0;
        outcome() = Outcome::won;
        // Every test of this fixture runs its encounters through playEncounter and counts treasure
        // through the lambda, not through the real loop.
        setEncounterRunnerForTests(playEncounter, [] { ++treasureDrops(); });
        // Each check starts from the maze, which is also where playEncounter leaves the record.
        player.screenMode = ScreenMode::maze;
    }
    // A sound left playing would block the next test's random encounters, as the sound test shows.
    void TearDown() override { encounterSound.stop(); }

    // Drops the record fields so that a log compares directly with a Fights literal.
    static std::vector<std::pair<std::int32_t, std::int32_t>> kindsAndCounts() {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;
        for (const EncounterRun& run : runs()) {
            out.emplace_back(run.kind, run.count);
        }
        return out;
    }
};

using Fights = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The first seed whose first roll from 0 to 255 is r.
unsigned seedRolling(std::int32_t r) {
    // Tries seeds 1, 2, 3 and so on, seeding and drawing one roll each time, and returns the first
    // seed whose roll equals r. It never returns for an r that no seed reaches, so r must lie
    // within the roll's range. The generator is left past that roll, so callers reseed with the
    // result.
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        if (randomBetween(0, encounterRollHigh) == r) {
            return seed;
        }
    }
}

} // namespace

TEST_F(EncounterRolls, StealthZeroMeetsAMonsterEveryMinute) {
    player.scenario = Scenario::city;
    player.stealth = 0;
    // playEncounter returns to the maze after each encounter, so all six checks start from the
    // same state.
    for (int minute = 0; minute < 6; ++minute) {
        checkRandomEncounter();
    }
    ASSERT_EQ(runs().size(), 6u);
    for (const EncounterRun& run : runs()) {
        EXPECT_EQ(run.count, 1);
        EXPECT_EQ(run.screenMode, ScreenMode::encounter);
        EXPECT_FALSE(run.fixedEncounter);
    }
}

TEST_F(EncounterRolls, StealthSetsTheChance) {
    // One chance in stealth + 1 each minute; the fixed seed makes the counts
    // exact, the bands only say they are about right.
    player.scenario = Scenario::city;
    // With stealth 4 the chance is 1 in 5, about 200 of 1000 minutes, which falls inside the band
    // 150 to 250. With stealth 99 it is 1 in 100, about 10, which falls inside 1 to 24.
    player.stealth = 4;
    for (int minute = 0; minute < 1000; ++minute) {
        checkRandomEncounter();
    }
    EXPECT_GT(runs().size(), 150u);
    EXPECT_LT(runs().size(), 250u);
    runs().clear();
    player.stealth = 99;
    for (int minute = 0; minute < 1000; ++minute) {
        checkRandomEncounter();
    }
    EXPECT_GT(runs().size(), 0u);
    EXPECT_LT(runs().size(), 25u);
}

TEST_F(EncounterRolls, NoneWhileTheLastEncounterSoundPlays) {
    player.scenario = Scenario::dungeon;
    // Stealth 0 makes every check meet a monster unless the sound stops it.
    player.stealth = 0;
    SoundBuffer longSilence;
    // Thirty seconds of silent mono samples at 22050 Hz, 661500 in all, so the sound is still
    // going through both checks.
    const std::vector<std::int16_t> samples(22050 * 30, 0);
    ASSERT_TRUE(longSilence.loadFromSamples(samples.data(), samples.size(), 1, 22050));
    encounterSound.setBuffer(longSilence);
    encounterSound.play();
    checkRandomEncounter();
    // A paused sound blocks encounters just as a playing one does; only stop lets the next check
    // start one.
    encounterSound.pause();
    checkRandomEncounter();
    EXPECT_TRUE(runs().empty());
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
    encounterSound.stop();
    checkRandomEncounter();
    EXPECT_EQ(runs().size(), 1u);
}

TEST_F(EncounterRolls, TheKindComesFromTheSituationsTable) {
    // Each row gives the name, scenario, daylight phase, zone and map number, in the order the
    // loop copies them into the player record.
    const EncounterSituation cases[] = {{"city by day", Scenario::city, 0, 0, 1},
                                        {"city by night", Scenario::city, 1, 0, 1},
                                        {"dungeon zone 16", Scenario::dungeon, 0, 16, 2},
                                        {"dungeon", Scenario::dungeon, 1, 5, 3},
                                        {"fourth level", Scenario::dungeon, 0, 5, 4}};
    for (const EncounterSituation& c : cases) {
        for (unsigned seed : {1u, 2u, 3u, 77u}) {
            SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
            player.scenario = c.scenario;
            player.daylightPhase = c.daylightPhase;
            player.zone = c.zone;
            player.mapNumber = c.mapNumber;
            // Drawing r once from the seed and then reseeding makes rollRandomEncounter see the
            // same roll, as long as that roll is the first draw it makes.
            std::srand(seed);
            const std::int32_t r = randomBetween(0, encounterRollHigh);
            std::srand(seed);
            runs().clear();
            rollRandomEncounter();
            ASSERT_EQ(runs().size(), 1u);
            // randomEncounterKind is the table lookup the roll is checked against, so the test
            // holds whatever rows the table has.
            EXPECT_EQ(
                runs()[0].kind,
                randomEncounterKind(c.scenario, c.daylightPhase, c.zone, c.mapNumber, r).kind);
            EXPECT_EQ(runs()[0].count, 1);
            EXPECT_EQ(runs()[0].screenMode, ScreenMode::encounter);
        }
    }
}

TEST_F(EncounterRolls, TheArenaMeetsKindZeroWithoutARoll) {
    player.scenario = Scenario::arena;
    // The next draw after the call equals the first draw from seed 5 only if rollRandomEncounter
    // drew nothing.
    std::srand(5);
    const int firstDraw = std::rand();
    std::srand(5);
    rollRandomEncounter();
    EXPECT_EQ(kindsAndCounts(), (Fights{{0, 1}}));
    EXPECT_EQ(std::rand(), firstDraw) << "no roll was drawn";
}

TEST_F(EncounterRolls, ARollNoRowTakes) {
    struct Case {
        const char* name;
        std::int32_t scenario;
        std::int32_t daylightPhase;
        std::int32_t mapNumber;
        std::int32_t r;
        std::int32_t kind;
        const char* printed;
    };
    // Each case uses a roll that no row of its table takes. In the city such a roll gives kind 0
    // silently; in the dungeon it prints the error and gives kind 1, or 19 on map 4.
    const Case cases[] = {
        {"city by day", Scenario::city, 0, 1, 255, 0, ""},
        {"city by night at 250", Scenario::city, 1, 1, 250, 0, ""},
        {"city by night at 255", Scenario::city, 1, 1, 255, 0, ""},
        {"dungeon", Scenario::dungeon, 0, 1, 255, 1, "Error: Monster 0 rolled!\n"},
        {"fourth level", Scenario::dungeon, 0, 4, 255, 19, "Error: Monster 0 rolled!\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.scenario = c.scenario;
        player.daylightPhase = c.daylightPhase;
        player.zone = 3;
        player.mapNumber = c.mapNumber;
        // seedRolling picks the seed whose first roll is c.r, and reseeding here makes that the
        // roll the call draws.
        std::srand(seedRolling(c.r));
        runs().clear();
        // The error line goes to standard output, so capture wraps the one call that may print it.
        testing::internal::CaptureStdout();
        rollRandomEncounter();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed);
        EXPECT_EQ(kindsAndCounts(), (Fights{{c.kind, 1}}));
    }
}

TEST_F(EncounterRolls, TreasureOnlyAfterADefeat) {
    player.scenario = Scenario::city;
    // A won random encounter in the city calls the treasure callback once; the fled one that
    // follows adds nothing.
    rollRandomEncounter();
    EXPECT_EQ(treasureDrops(), 1);
    outcome() = Outcome::fled;
    rollRandomEncounter();
    EXPECT_EQ(treasureDrops(), 1);
    // Fixed squares and lairs leave none.
    outcome() = Outcome::won;
    player.scenario = Scenario::dungeon;
    player.locationCode = 140;
    // Code 140 is fixed square 12.
    checkFixedEncounters();
    player.locationCode = trollLairCode;
    player.trollFightPending = true;
    checkFixedEncounters();
    // Five runs: the two random ones, square 12, and the two lair fights, none of which adds
    // treasure.
    EXPECT_EQ(runs().size(), 5u);
    EXPECT_EQ(treasureDrops(), 1);
}

TEST_F(EncounterRolls, EachFixedSquareRunsOnceWhenWon) {
    struct Case {
        std::int32_t code;
        std::int32_t kind;
        std::int32_t count;
    };
    // Each code maps to square code - 128: 128 to 0, 134 to 6, 142 to 14, 155 to 27 and 159 to 31.
    // 128 and 159 are the two ends of the square codes.
    const Case cases[] = {{128, 6, 1}, {134, 6, 1}, {142, 25, 7}, {155, 70, 1}, {159, 0, 1}};
    player.scenario = Scenario::dungeon;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        runs().clear();
        player.locationCode = c.code;
        checkFixedEncounters();
        ASSERT_EQ(runs().size(), 1u);
        EXPECT_EQ(runs()[0].kind, c.kind);
        EXPECT_EQ(runs()[0].count, c.count);
        EXPECT_TRUE(runs()[0].fixedEncounter);
        EXPECT_EQ(runs()[0].fixedEncounterSquare, c.code - 128);
        // Random encounters, by contrast, switch to encounter mode first.
        EXPECT_EQ(runs()[0].screenMode, ScreenMode::maze) << "fixed encounters keep the maze mode";
        // Still on the square, and back on it later: the spent square starts
        // nothing and marks nothing.
        checkFixedEncounters();
        checkFixedEncounters();
        EXPECT_EQ(runs().size(), 1u);
        EXPECT_FALSE(player.fixedEncounter);
        // The square index outlives the cleared mark.
        EXPECT_EQ(player.fixedEncounterSquare, c.code - 128);
    }
    for (int square = 0; square < fixedEncounterSquares; ++square) {
        // After all five cases, exactly the squares they met are done and every other square is
        // still open.
        const bool met = square == 0 || square == 6 || square == 14 || square == 27 || square == 31;
        EXPECT_EQ(player.fixedEncounterDone[square], met) << square;
    }
}

TEST_F(EncounterRolls, AFledFixedSquareWaitsToBeMetAgain) {
    player.scenario = Scenario::dungeon;
    // Code 142 is square 14, which holds seven of kind 25.
    player.locationCode = 142;
    outcome() = Outcome::fled;
    // Each fled run leaves square 14 open, so the same code starts it again. The win on the third
    // check marks it and the fourth check starts nothing, which gives three runs.
    checkFixedEncounters();
    checkFixedEncounters();
    outcome() = Outcome::won;
    checkFixedEncounters();
    checkFixedEncounters();
    EXPECT_EQ(kindsAndCounts(), (Fights{{25, 7}, {25, 7}, {25, 7}}));
    EXPECT_TRUE(player.fixedEncounterDone[14]);
}

// A king slain with the pack full leaves his half at the lair: told once on
// the step onto it while there is no room, laid down and offered when there
// is, and then gone from the lair.
TEST_F(EncounterRolls, WhatASlainKingLeftWithoutRoomWaitsAtHisLair) {
    player.scenario = Scenario::dungeon;
    player.goblinKingSlain = true;
    // goblinLairKeeps holds the item plus one, and drops to 0 once the half is taken.
    player.goblinLairKeeps = goblinRingHalfItem + 1;
    // Every row of the buffer holds a carried torch, so there is no room for the half.
    player.objectCount = objectBufferSize;
    for (ObjectRecord& row : objectBuffer) {
        row = {ObjectType::torch, 0, ObjectLocation::carried, 0, 0, 0, 0};
    }
    player.locationCode = goblinLairCode;
    // SPACE dismisses the no-room message; scriptFinished confirms that the message was shown and
    // read.
    scriptKeys({"SPACE"});
    checkFixedEncounters();
    EXPECT_TRUE(scriptFinished());
    // Nothing changes while there is no room: the half still waits and the buffer stays full.
    EXPECT_EQ(player.goblinLairKeeps, goblinRingHalfItem + 1);
    EXPECT_EQ(player.objectCount, objectBufferSize);

    // Staying is not told again; off the square and back with room, the
    // half is laid down and taken.
    checkFixedEncounters();
    // Stepping to code 0 and back makes the next check a fresh step onto the lair.
    player.locationCode = 0;
    checkFixedEncounters();
    // Marking one row gone is enough to make room.
    objectBuffer[5].location = ObjectLocation::gone;
    player.locationCode = goblinLairCode;
    // Y accepts the offered half.
    scriptKeys({"Y"});
    checkFixedEncounters();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(player.goblinLairKeeps, 0);
    int halves = 0;
    for (const ObjectRecord& row : objectBuffer) {
        halves += row.type == ObjectType::questItem && row.tableIndex == goblinRingHalfItem &&
                  row.location == ObjectLocation::carried;
    }
    EXPECT_EQ(halves, 1);
    // The king is already slain and no fight is pending, so the lair starts no encounter.
    EXPECT_TRUE(runs().empty());
}

TEST_F(EncounterRolls, CodesOutsideTheSquaresAndLairsStartNothing) {
    player.scenario = Scenario::dungeon;
    player.trollFightPending = true;
    player.goblinFightPending = true;
    player.fixedEncounterSquare = 3;
    // Codes just outside both ends of the square range, zero, negatives, codes past the lairs and
    // the int32 limits.
    for (std::int32_t code : {-1, 0, 1, 127, 160, 255, 1000, 1003, INT32_MIN, INT32_MAX}) {
        player.locationCode = code;
        checkFixedEncounters();
    }
    // Nothing runs, and the pending lair fights, the square index and the mark all stay as they
    // were set.
    EXPECT_TRUE(runs().empty());
    EXPECT_FALSE(player.fixedEncounter);
    EXPECT_EQ(player.fixedEncounterSquare, 3);
    EXPECT_TRUE(player.trollFightPending);
    EXPECT_TRUE(player.goblinFightPending);
}

TEST_F(EncounterRolls, TheLairFights) {
    struct Lair {
        const char* name;
        std::int32_t code;
        // Pointers to members let one case table set and check the fields of either lair.
        PlayerField<bool> slain;
        PlayerField<bool> pending;
        std::int32_t king;
        std::int32_t horde;
    };
    // King kinds 71 and 70, with horde kinds 7 and 6.
    const Lair lairs[] = {
        {"troll lair", trollLairCode, &PlayerRecord::trollKingSlain,
         &PlayerRecord::trollFightPending, 71, 7},
        {"goblin lair", goblinLairCode, &PlayerRecord::goblinKingSlain,
         &PlayerRecord::goblinFightPending, 70, 6},
    };
    struct Case {
        const char* name;
        bool slain;
        bool pending;
        Outcome outcome;
        Fights fights;
        bool slainAfter;
    };
    // In fights, -1 stands for the lair's king and -2 for its horde, mapped below; the horde comes
    // eight strong. The slain and pending flags set beforehand decide which fights run.
    const Case cases[] = {
        {"no fight due", false, false, Outcome::won, {}, false},
        {"no fight due, king dead", true, false, Outcome::won, {}, true},
        {"king alone, then the horde", false, true, Outcome::won, {{-1, 1}, {-2, 8}}, true},
        {"fleeing the king starts no horde", false, true, Outcome::fled, {{-1, 1}}, false},
        {"the horde alone once he is dead", true, true, Outcome::won, {{-2, 8}}, true},
    };
    player.scenario = Scenario::dungeon;
    for (const Lair& lair : lairs) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << lair.name << ": " << c.name);
            runs().clear();
            // Both lairs' flags are reset so the other lair's earlier case cannot leak in.
            player.trollKingSlain = player.goblinKingSlain = false;
            player.trollFightPending = player.goblinFightPending = false;
            player.*lair.slain = c.slain;
            player.*lair.pending = c.pending;
            player.locationCode = lair.code;
            outcome() = c.outcome;
            checkFixedEncounters();
            Fights expected;
            for (const auto& fight : c.fights) {
                expected.emplace_back(fight.first == -1 ? lair.king : lair.horde, fight.second);
            }
            EXPECT_EQ(kindsAndCounts(), expected);
            // A check on the lair clears the pending fight whatever the outcome, so even a king
            // who was fled from is not met again.
            EXPECT_FALSE(player.*lair.pending);
            EXPECT_EQ(player.*lair.slain, c.slainAfter);
            for (const EncounterRun& run : runs()) {
                // Lair fights set no fixed mark, so a loser is not stepped back and no square is
                // marked.
                EXPECT_FALSE(run.fixedEncounter) << "no mark and no step back";
                EXPECT_EQ(run.screenMode, ScreenMode::maze);
            }
            // Staying in the lair starts nothing more.
            checkFixedEncounters();
            // With the pending fight cleared, staying adds no run.
            EXPECT_EQ(runs().size(), expected.size());
        }
    }
}

namespace {

// The checks with the real encounter loop: the player's mace of 5 slays a
// monster of 3 hit points with one blow, and "0" always gets away.
class EncounterRollsPlayed : public maze_walk::MazeWalkTest {
  protected:
    // The same number indexes weaponTable and serves as the carried object's table index.
    static constexpr std::int32_t maceRow = 5;

    // Starts every test with 100 hit points, skill 500 and only the mace, held as the primary
    // weapon.
    void SetUp() override {
        MazeWalkTest::SetUp();
        emptyHanded();
        player.scenario = Scenario::dungeon;
        player.hitPoints = 100;
        player.skill = 500;
        // The row is reset to defaults first, so only the fields set below differ.
        weaponTable[maceRow] = WeaponRecord{};
        weaponTable[maceRow].name = "a Mace";
        weaponTable[maceRow].damageDice[0] = (5 << 4) | 1;
        player.objectCount = 1;
        objectBuffer[0] =
            ObjectRecord{ObjectType::weapon, maceRow, ObjectLocation::carried, 0, 0, 0, 12};
        player.primaryWeapon = 0;
        // With no second weapon, every blow is the mace's.
        player.secondaryWeapon = noObjectRow;
        // From (2, 2) facing north, having come from (2, 3).
        player.previousY = 3;
        setScriptExhaustionLimit(40);
    }

    // A hostile kind that never lands a blow.
    static void defineKind(std::int32_t row, std::int32_t hitPoints) {
        // Rewrites a monster table row in place, so each test defines every kind it will meet
        // before the check that starts it.
        MonsterRecord& record = monsterTable[row];
        record.name = "Foe";
        record.pluralName = "Foes";
        record.slainText = "falls";
        record.alignment = 0;
        record.hitPoints = hitPoints;
        record.baseHitPoints = hitPoints;
        record.skill = 0;
    }

    // Each key becomes one script step; an empty string makes a step with no events.
    static void playKeys(const std::vector<std::string>& keys) {
        std::vector<std::vector<WindowEvent>> steps;
        for (const std::string& key : keys) {
            steps.push_back(key.empty() ? std::vector<WindowEvent>{}
                                        : std::vector<WindowEvent>{keyPressEvent(key)});
        }
        scriptSteps(steps);
    }

    // The attack key, then two SPACE presses, each after an empty step, for the messages that
    // follow the blow.
    static const std::vector<std::string>& oneBlowWins() {
        static const std::vector<std::string> keys = {"1", "", "SPACE", "", "SPACE"};
        return keys;
    }
};

} // namespace

TEST_F(EncounterRollsPlayed, AWonSquareIsSpentAndAFledOneWaits) {
    // Kind 5 with 3 hit points falls to one blow of the mace; kind 52 with 100 hit points does
    // not.
    defineKind(5, 3);
    defineKind(52, 100);
    player.locationCode = 137; // one of kind 5
    playKeys(oneBlowWins());
    checkFixedEncounters();
    EXPECT_TRUE(scriptFinished());
    EXPECT_TRUE(monsterDefeated);
    // Code 137 minus 128 is square 9.
    EXPECT_TRUE(player.fixedEncounterDone[9]);
    EXPECT_EQ(player.y, 2) << "the winner stays on the square";
    const std::size_t framesSoFar = maze_walk::shownFrames().size();
    // A check on the spent square presents no new frame.
    checkFixedEncounters();
    EXPECT_EQ(maze_walk::shownFrames().size(), framesSoFar) << "a spent square shows nothing";

    // Code 138 is square 10.
    player.locationCode = 138; // one of kind 52
    // "0" flees from the hundred-hit-point monster, so square 10 stays open.
    playKeys({"0"});
    checkFixedEncounters();
    EXPECT_TRUE(scriptFinished());
    EXPECT_FALSE(player.fixedEncounterDone[10]);
    EXPECT_FALSE(player.fixedEncounter);
    EXPECT_EQ(player.y, 3) << "the one who fled steps back";
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
}

TEST_F(EncounterRollsPlayed, TheTrollKingFallsAndHisHordeComesAtOnce) {
    // The king has 3 hit points and dies to the first blow; his horde, kind 7, has 100.
    defineKind(trollKingKind, 3);
    defineKind(7, 100);
    player.locationCode = trollLairCode;
    player.trollFightPending = true;
    // With the ring half not yet given, its pick-up offer comes up inside the king's fight.
    player.trollRingHalfGiven = false;
    // The blow that kills the king, "N" to the ring half's pick-up inside it,
    // the messages, then away from the horde.
    playKeys({"1", "N", "", "SPACE", "", "SPACE", "0"});
    checkFixedEncounters();
    EXPECT_TRUE(scriptFinished());
    EXPECT_TRUE(player.trollKingSlain);
    EXPECT_FALSE(player.trollFightPending);
    // Kind 7 with 8 alive shows the horde was set up right after the king fell and was still there
    // when the player fled.
    EXPECT_EQ(currentMonsterKind, 7);
    EXPECT_EQ(liveMonsterCount, 8);
    EXPECT_EQ(player.y, 2) << "a lair fight steps nobody back";
}

TEST_F(EncounterRollsPlayed, ARandomMonsterRunsToItsEndInTheMaze) {
    player.scenario = Scenario::arena; // kind 0
    defineKind(0, 100);
    // "0" gets away at once, so the encounter ends with the monster undefeated.
    playKeys({"0"});
    rollRandomEncounter();
    EXPECT_TRUE(scriptFinished());
    EXPECT_EQ(currentMonsterKind, 0);
    EXPECT_FALSE(monsterDefeated);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
}

TEST_F(EncounterRollsPlayed, ARandomMonsterLeftAtNoHitPointsLeavesItsTreasure) {
    player.scenario = Scenario::arena; // kind 0
    defineKind(0, 5);                  // the mace's 5 leaves it at exactly 0
    treasureDrops() = 0;
    // The real runner with the counting callback, so the treasure comes from the loop's own
    // handling of the defeat.
    setEncounterRunnerForTests(runEncounter, [] { ++treasureDrops(); });
    playKeys(oneBlowWins());
    rollRandomEncounter();
    setEncounterRunnerForTests(nullptr);
    EXPECT_TRUE(scriptFinished());
    EXPECT_TRUE(monsterDefeated);
    // A monster left at exactly 0 hit points counts as defeated and drops treasure once.
    EXPECT_EQ(treasureDrops(), 1);
    EXPECT_EQ(player.screenMode, ScreenMode::maze);
}
