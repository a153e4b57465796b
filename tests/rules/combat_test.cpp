/*
 * Tests the combat rules against global state: the player record, the object buffer, the monster
 * and weapon tables, the encounter group and the message queue. meetFoes overwrites one monster
 * kind and one weapon row with known values, then sets up the group, the queue and the combat
 * state. One-sided dice make every damage exact. Where a hit or roll depends on rand, the test
 * seeds it, replays the draws resolvePlayerAttack or resolveMonsterAttacks will take, and reseeds
 * before the real call.
 */
#include "encounters/combat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "encounters/encounter_group.h"
#include "encounters/message_queue.h"
#include "encounters/monster_tables.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "support/rules/waiting_messages.h"
#include "world/player_record.h"

namespace {

// Table rows the tests overwrite: foe in monsterTable, maceRow in weaponTable and clawRow in
// monsterWeaponTable.
constexpr int foe = 20;
constexpr int maceRow = 5;
constexpr int clawRow = 3;

// Dice with one side roll their count: the tests know every roll.
constexpr std::int32_t sure(std::int32_t count) {
    // The high four bits hold the count of dice and the low four their sides, as the roll lambda
    // below reads them. For example, sure(5) is 0x51: five one-sided dice, always 5.
    return (count << 4) | 1;
}

void armPlayer(std::int32_t weaponRow) {
    // One carried weapon in buffer row 0 is wielded as the primary weapon, with no secondary.
    player.objectCount = 1;
    objectBuffer[0] =
        ObjectRecord{ObjectType::weapon, weaponRow, ObjectLocation::carried, 0, 0, 0, 12};
    player.primaryWeapon = 0;
    player.secondaryWeapon = noObjectRow;
}

// A foe the player always hits with a mace of 5, which always hits back.
void meetFoes(std::int32_t count, std::int32_t hitPoints) {
    MonsterRecord& kind = monsterTable[foe];
    kind.name = "Rat";
    kind.pluralName = "Rats";
    kind.slainText = "falls";
    kind.hitPoints = hitPoints;
    kind.baseHitPoints = hitPoints;
    kind.skill = 0;
    kind.attackWeapons[0] = clawRow;
    // Both rows go back to defaults first, so a category, verb bits or damage dice left by an
    // earlier test cannot carry over.
    weaponTable[maceRow] = WeaponRecord{};
    monsterWeaponTable[clawRow] = WeaponRecord{};
    weaponTable[maceRow].name = "a Mace";
    weaponTable[maceRow].damageDice[0] = sure(5);
    monsterWeaponTable[clawRow].name = "sharp claws";
    // Category 255 with verb bits 0 gives the verb claws, as AttackVerbs shows.
    monsterWeaponTable[clawRow].category = 255;
    // The claws deal exactly one point, in damage type 2 only.
    monsterWeaponTable[clawRow].damageDice[2] = sure(1);
    armPlayer(maceRow);
    // A skill 500 above the foe's 0 is past the top band at 192, so a plain blow's chance is 100
    // and an aimed one's 95.
    player.skill = 500;
    // The player's 1000 hit points outlast every monster turn these tests run.
    player.hitPoints = 1000;
    setUpEncounterGroup(foe, count);
    clearMessageQueue();
    // These calls come last, after the kind's hit points and skill are set, so the group copies
    // the new values.
    resetCombatForTests();
}

// A seed whose first draw from 1 to 100 every blow hits on, the aimed
// blow's chance of 95 included.
unsigned seedThatHits() {
    for (unsigned seed = 1;; ++seed) {
        std::srand(seed);
        // The draw is taken exactly as a blow takes it, so the first seed passing it makes any
        // mode's first blow hit.
        if (std::rand() % 100 + 1 <= 95) {
            return seed;
        }
    }
}

} // namespace

TEST(Combat, HitChanceTable) {
    struct Case {
        std::int32_t d;
        std::int32_t chance;
    };
    // The difference reaches the bands unclamped: the int limits included.
    const Case cases[] = {{INT32_MIN, 1}, {-500, 1},  {-129, 1},  {-128, 19},
                          {-65, 19},      {-64, 50},  {-1, 50},   {0, 63},
                          {63, 63},       {64, 69},   {127, 69},  {128, 76},
                          {191, 76},      {192, 100}, {900, 100}, {INT32_MAX, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(hitChance(c.d), c.chance) << c.d;
    }
}

TEST(Combat, EachBlowHitsWhenTheChanceReachesTheSeededDraw) {
    struct Case {
        std::int32_t skillLead;
        std::int32_t mode;
        std::int32_t chance;
    };
    // A charge keeps the plain chance and an aimed blow loses 5. From a lead of -200, the aimed
    // blow's chance of -4 is below every draw, so it never hits.
    const Case cases[] = {{0, AttackMode::attack, 63},   {0, AttackMode::charge, 63},
                          {0, AttackMode::aimed, 58},    {-64, AttackMode::attack, 50},
                          {-200, AttackMode::attack, 1}, {-200, AttackMode::aimed, -4},
                          {200, AttackMode::attack, 100}};
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            meetFoes(1, 1000);
            player.skill = c.skillLead;
            std::srand(seed);
            const std::int32_t draw = std::rand() % 100 + 1;
            // The second draw matters only for an aimed miss, where an even value picks the
            // waiting message over You miss.
            const bool waits = std::rand() % 2 == 0;
            std::srand(seed);
            resolvePlayerAttack(c.mode);
            const bool hit = c.chance >= draw;
            // A hit takes the mace's sure 5 from the foe's 1000 hit points.
            EXPECT_EQ(encounterGroup[0].hitPoints, hit ? 995 : 1000) << c.skillLead << " " << seed;
            const std::string missText =
                c.mode == AttackMode::aimed && waits ? "You wait for an opening." : "You miss.";
            EXPECT_EQ(messageQueue[0], hit ? "You attack the Rat@with a Mace@for 5." : missText);
            // The turn passes to the monsters whether the blow hit or missed.
            EXPECT_FALSE(playersTurn);
        }
    }
}

TEST(Combat, DamageAgainstEachArmourDie) {
    struct Case {
        std::int32_t armour;
        std::int32_t damage;
    };
    // The weapon rolls 5 in the type under test.
    const Case cases[] = {{0x00, 5},    {0x0F, 5}, {sure(2), 3}, {sure(5), 0},
                          {sure(9), 0}, {0xFF, 0}, {0xF0, 0},    {0x20, 5}};
    for (int type = 0; type < weaponDamageTypes; ++type) {
        for (const Case& c : cases) {
            meetFoes(1, 100);
            weaponTable[maceRow].damageDice[0] = 0;
            weaponTable[maceRow].damageDice[type] = sure(5);
            encounterGroup[0].armourDice[type] = c.armour;
            EXPECT_EQ(rollPlayerWeaponDamage(maceRow), c.damage) << type << " " << c.armour;
        }
    }
    // Types add up; armour in a type the weapon does not use does nothing.
    meetFoes(1, 100);
    weaponTable[maceRow].damageDice[3] = sure(4);
    encounterGroup[0].armourDice[3] = sure(1);
    encounterGroup[0].armourDice[7] = sure(9);
    // Type 0 gives 5 and type 3 gives 4 - 1 = 3. The armour 9 in type 7 meets no weapon dice there
    // and removes nothing.
    EXPECT_EQ(rollPlayerWeaponDamage(maceRow), 5 + 3);
}

TEST(Combat, AllElevenArmourRollsComeBeforeTheWeaponRolls) {
    // Dice of several sides, so that which draw feeds which die shows.
    constexpr std::int32_t weaponDice[weaponDamageTypes] = {0x26, 0, 0, 0,    0x18, 0,
                                                            0x34, 0, 0, 0x1C, 0};
    constexpr std::int32_t armourDice[weaponDamageTypes] = {0x13, 0, 0x25, 0,    0x12, 0,
                                                            0xF0, 0, 0x1B, 0xFF, 0x0F};
    // An armour byte draws only with a count above 0 and neither 0xF0 nor 0xFF.
    const auto rollsRolled = [](std::int32_t byte) {
        return byte > 0x0F && byte != 0xF0 && byte != 0xFF;
    };
    const auto roll = [](std::int32_t byte) {
        // Sums count draws of rand()%sides + 1, reading the byte as sure() builds it.
        std::int32_t sum = 0;
        for (std::int32_t i = 0; i < (byte >> 4); ++i) {
            sum += std::rand() % (byte & 0x0F) + 1;
        }
        return sum;
    };
    // The damage when the armour and weapon rolls are drawn in the given
    // order (armour first, or each type's pair together).
    const auto damageFor = [&](bool armourFirst) {
        std::int32_t armour[weaponDamageTypes] = {};
        std::int32_t weapon[weaponDamageTypes] = {};
        for (int t = 0; t < weaponDamageTypes; ++t) {
            armour[t] = rollsRolled(armourDice[t]) ? roll(armourDice[t]) : 0;
            if (!armourFirst) {
                weapon[t] = weaponDice[t] > 0x0F ? roll(weaponDice[t]) : 0;
            }
        }
        std::int32_t total = 0;
        for (int t = 0; t < weaponDamageTypes; ++t) {
            if (armourFirst) {
                weapon[t] = weaponDice[t] > 0x0F ? roll(weaponDice[t]) : 0;
            }
            // A type whose armour is 0xF0 or 0xFF adds nothing, yet its weapon dice were still
            // drawn above, as type 6's 0x34 is.
            if (armourDice[t] != 0xF0 && armourDice[t] != 0xFF) {
                total += std::max(weapon[t] - armour[t], 0);
            }
        }
        return total;
    };

    int ordersDiffer = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        meetFoes(1, 100);
        std::copy(std::begin(weaponDice), std::end(weaponDice), weaponTable[maceRow].damageDice);
        std::copy(std::begin(armourDice), std::end(armourDice), encounterGroup[0].armourDice);
        std::srand(seed);
        const std::int32_t damage = rollPlayerWeaponDamage(maceRow);
        // The draw after the real roll must equal the draw after the replay, so both used the same
        // number of draws.
        const int next = std::rand();
        std::srand(seed);
        EXPECT_EQ(damage, damageFor(true)) << seed;
        // Nothing more is drawn than the dice: the 0xF0 byte is never rolled.
        EXPECT_EQ(next, std::rand()) << seed;
        std::srand(seed);
        // Counts seeds where pairing each type's armour and weapon rolls gives a different damage.
        // Above 5, the test tells the two orders apart.
        ordersDiffer += damageFor(false) != damage;
    }
    // The seeds are ones on which the other order would have shown.
    EXPECT_GT(ordersDiffer, 5);
}

TEST(Combat, AHarmlessBlowSaysSoAndGivesNoExperience) {
    meetFoes(1, 100);
    // 0xF0 in type 0, the only type the mace rolls, stops its whole 5. The plain blow's chance of
    // 100 hits whatever the seed.
    encounterGroup[0].armourDice[0] = 0xF0;
    resolvePlayerAttack(AttackMode::attack);
    EXPECT_EQ(messageQueue[0], "You attack the Rat@with a Mace@which has no effect!");
    EXPECT_EQ(player.experience, 0);
    EXPECT_EQ(encounterGroup[0].hitPoints, 100);
}

TEST(Combat, EveryBlowThatLeavesNoHitPointsSlays) {
    struct Case {
        std::int32_t hitPoints;
        bool slain;
    };
    // The mace's 5 against one hit point less, as many, and one more.
    const Case cases[] = {{4, true}, {5, true}, {6, false}};
    for (std::int32_t mode : {AttackMode::attack, AttackMode::charge, AttackMode::aimed}) {
        for (const Case& c : cases) {
            meetFoes(1, c.hitPoints);
            player.experience = 0;
            std::srand(seedThatHits());
            resolvePlayerAttack(mode);
            EXPECT_EQ(monsterDefeated, c.slain) << mode << " " << c.hitPoints;
            // The blow's experience is half its damage; the kill's twice the base.
            EXPECT_EQ(player.experience, 2 + (c.slain ? 2 * c.hitPoints : 0)) << c.hitPoints;
            if (c.slain) {
                EXPECT_EQ(waitingMessages(),
                          (std::vector<std::string>{"You attack the Rat@with a Mace@for 5.",
                                                    "The Rat falls."}));
                // With one foe, its death completes the group, and the menu state drops to 0.
                EXPECT_EQ(encounterMenuState, 0) << "the group is complete";
            } else {
                // A foe of 6 keeps 6 - 5 = 1 hit point, and only the blow's message is queued.
                EXPECT_EQ(encounterGroup[0].hitPoints, 1);
                EXPECT_EQ(waitingMessages().size(), 1u);
            }
        }
    }
}

TEST(Combat, KillingOneOfThreeMovesTheNextUpWithoutCompletingTheGroup) {
    // Each rat has 4, so every blow of 5 kills one, at chance 100 in both modes.
    meetFoes(3, 4);
    player.locationCode = 130;
    player.strength = 10;
    resolvePlayerAttack(AttackMode::charge);
    // After the first kill the front slot is full again at 4 while the last slot is 0: the
    // survivors move up.
    EXPECT_EQ(encounterGroup[0].hitPoints, 4);
    EXPECT_EQ(encounterGroup[2].hitPoints, 0);
    // No square bonus while rats remain. Only the third kill completes the group and gives code
    // 130's +1 strength.
    EXPECT_EQ(player.strength, 10);
    resolvePlayerAttack(AttackMode::attack);
    resolvePlayerAttack(AttackMode::attack);
    EXPECT_EQ(player.strength, 11);
    EXPECT_EQ(encounterGroup[0].hitPoints, 0);
}

TEST(Combat, ExperienceFactorsAndLevels) {
    struct Case {
        std::int32_t kind;
        std::int32_t experience;
    };
    // At base 10 these kinds give 8, 7, 3, 2 and 2 times the base.
    for (const Case& c : {Case{37, 80}, Case{55, 70}, Case{27, 30}, Case{20, 20}, Case{71, 20}}) {
        player.experience = 0;
        encounterGroup[0].baseHitPoints = 10;
        awardMonsterExperience(c.kind);
        EXPECT_EQ(player.experience, c.experience) << c.kind;
    }
    // A kill worth 200 takes a new character to level 1.
    player.experience = 0;
    player.level = 0;
    // Kind 20's two times base 100 gives 200, level 0's threshold.
    encounterGroup[0].baseHitPoints = 100;
    awardMonsterExperience(20);
    EXPECT_EQ(player.level, 1);
}

TEST(Combat, StatisticForTheSquareWhenTheGroupIsComplete) {
    struct Case {
        std::int32_t code;
        PlayerField<std::int32_t> field;
    };
    // Codes 128 to 133 raise stamina, charisma, strength, intelligence, wisdom and skill in turn.
    // Code 134 raises strength as well.
    const Case cases[] = {{128, &PlayerRecord::stamina},  {129, &PlayerRecord::charisma},
                          {130, &PlayerRecord::strength}, {131, &PlayerRecord::intelligence},
                          {132, &PlayerRecord::wisdom},   {133, &PlayerRecord::skill},
                          {134, &PlayerRecord::strength}};
    for (const Case& c : cases) {
        // A foe of 1 hit point dies to the first blow, completing the group.
        meetFoes(1, 1);
        player.locationCode = c.code;
        const std::int32_t before = player.*c.field;
        resolvePlayerAttack(AttackMode::attack);
        EXPECT_EQ(player.*c.field, before + 1) << c.code;
    }
}

TEST(Combat, FixedEncounterMarkedDoneOnce) {
    meetFoes(1, 1);
    player.fixedEncounter = true;
    player.fixedEncounterSquare = 9;
    encounterMenuState = 3;
    resolvePlayerAttack(AttackMode::attack);
    EXPECT_FALSE(player.fixedEncounter);
    // The kill clears the flag, marks square 9 done and resets the menu state.
    EXPECT_TRUE(player.fixedEncounterDone[9]);
    EXPECT_EQ(encounterMenuState, 0);
    // A square past the 32 marks changes nothing.
    meetFoes(1, 1);
    player.fixedEncounter = true;
    player.fixedEncounterSquare = 40;
    resolvePlayerAttack(AttackMode::attack);
    // Only the flag clears. The test checks no mark for square 40.
    EXPECT_FALSE(player.fixedEncounter);
}

TEST(Combat, TheKingsLeaveTheirRingHalves) {
    struct Case {
        std::int32_t kind;
        bool halfGiven;
        std::int32_t item;
        bool pickUp;
    };
    const Case cases[] = {{trollKingKind, false, trollRingHalfItem, true},
                          {trollKingKind, true, joinedRingItem, true},
                          {goblinKingKind, false, goblinRingHalfItem, true},
                          {goblinKingKind, true, joinedRingItem, false}};
    for (const Case& c : cases) {
        meetFoes(1, 1);
        // Copying the rat's row lets the king fight and die like the rat.
        monsterTable[c.kind] = monsterTable[foe];
        setUpEncounterGroup(c.kind, 1);
        player = PlayerRecord{player};
        player.trollKingSlain = player.goblinKingSlain = false;
        player.trollRingHalfGiven = player.goblinRingHalfGiven = c.halfGiven;
        pickUpAfterKill = false;
        resolvePlayerAttack(AttackMode::attack);
        EXPECT_EQ(c.kind == trollKingKind ? player.trollKingSlain : player.goblinKingSlain, true);
        // The mace is buffer row 0, so whatever the king leaves lands in row 1.
        ASSERT_EQ(player.objectCount, 2) << c.kind;
        const ObjectRecord& left = objectBuffer[1];
        EXPECT_EQ(left.type, ObjectType::questItem);
        EXPECT_EQ(left.tableIndex, c.item) << c.kind << " " << c.halfGiven;
        EXPECT_EQ(left.location, ObjectLocation::onFloor);
        // Only the goblin king with its half already given leaves the pick-up flag off.
        EXPECT_EQ(pickUpAfterKill, c.pickUp) << c.kind << " " << c.halfGiven;
    }
}

TEST(Combat, MonstersTurnOrdinalsVerbsAndTheirDamage) {
    meetFoes(8, 10);
    // With the first member's skill at 1000, this seeded turn lands all eight blows, one per
    // attacker, and then returns the turn to the player.
    encounterGroup[0].skill = 1000;
    std::srand(3);
    resolveMonsterAttacks();
    EXPECT_EQ(attackerNumber, 8);
    EXPECT_TRUE(playersTurn);
    const char* ordinals[] = {"The ", "2nd ", "3rd ", "4th ", "5th ", "6th ", "7th ", "8th "};
    int blow = 0;
    for (const std::string& text : waitingMessages()) {
        // Messages about the player being knocked down or rising share the queue, so they are
        // skipped when counting blows.
        if (text.rfind("You ", 0) == 0) {
            continue; // knocked down or rising
        }
        ASSERT_LT(blow, 8);
        EXPECT_EQ(text.rfind(std::string(ordinals[blow]) + "Rat claws@", 0), 0u) << text;
        EXPECT_NE(text.find(" with sharp claws@for 1."), std::string::npos) << text;
        ++blow;
    }
    EXPECT_EQ(blow, 8);
    // Nothing the player wears lowers a monster's damage.
    EXPECT_EQ(player.hitPoints, 1000 - 8);

    // The dead do not strike, and misses say so.
    meetFoes(2, 10);
    encounterGroup[0].skill = -1000;
    encounterGroup[1].hitPoints = 0;
    resolveMonsterAttacks();
    // The second rat, at 0 hit points, makes no attack, so the first one's miss is the only
    // message.
    EXPECT_EQ(waitingMessages(), std::vector<std::string>{"The Rat misses."});
}

TEST(Combat, AttackVerbs) {
    struct Case {
        std::int32_t category;
        std::int32_t bits;
        const char* verb;
    };
    // Category 255 picks an animal verb from the bits: 0 claws, 2 bites, 7 and 15 sting. Category
    // 3 gives slashes, impales, hits or stabs for bits 0, 3, 7 and 9. Category 1 with bits 2 hits.
    const Case cases[] = {{255, 0, "claws"},   {255, 2, "bites"}, {255, 7, "stings"},
                          {255, 15, "stings"}, {3, 0, "slashes"}, {3, 3, "impales"},
                          {3, 7, "hits"},      {3, 9, "stabs"},   {1, 2, "hits"}};
    for (const Case& c : cases) {
        monsterWeaponTable[4].category = c.category;
        monsterWeaponTable[4].verbBits = c.bits;
        EXPECT_EQ(getAttackVerb(4), c.verb) << c.category << " " << c.bits;
    }
    EXPECT_EQ(getAttackVerb(9999), "hits"); // an out-of-table row reads row 0
}

TEST(Combat, KnockedDownThenRisingTwoTurnsLater) {
    // Find a seeded turn with one attacker that knocks the player down.
    unsigned seed = 1;
    for (;; ++seed) {
        meetFoes(1, 10);
        encounterGroup[0].skill = 1000;
        // Each try clears any knock-down left by the try before, so the loop stops on a seed that
        // knocks down on its own.
        resetCombatForEncounter();
        std::srand(seed);
        resolveMonsterAttacks();
        if (knockedDown) {
            break;
        }
        ASSERT_LT(seed, 2000u);
    }
    EXPECT_EQ(waitingMessages().back(), "You have been knocked down.");
    // One round left: the next monster turn keeps the player down and counts to 0, and the turn
    // after that lets the player rise.
    EXPECT_EQ(knockDownRounds, 1);
    clearMessageQueue();
    resolveMonsterAttacks();
    EXPECT_TRUE(knockedDown);
    EXPECT_EQ(knockDownRounds, 0);
    clearMessageQueue();
    resolveMonsterAttacks();
    EXPECT_FALSE(knockedDown);
    EXPECT_EQ(waitingMessages().back(), "You rise from the ground.");
}

TEST(Combat, TheWorstTurnFitsTheQueue) {
    // Seeded eight-attacker turns: some push more than the ten messages a
    // smaller queue held, and none is lost.
    std::size_t most = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        meetFoes(8, 10);
        encounterGroup[0].skill = 1000;
        resetCombatForEncounter();
        std::srand(seed);
        testing::internal::CaptureStdout();
        resolveMonsterAttacks();
        // Nothing may reach standard output during the turn, however many messages it pushes.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << seed;
        most = std::max(most, waitingMessages().size());
    }
    // Some seed pushes more than ten messages, so the loop does exercise turns that long.
    EXPECT_GT(most, 10u);
}

TEST(Combat, RabiesFromKind32IsSetToOne) {
    for (std::int32_t before : {0, 1, 7}) {
        meetFoes(1, 10);
        monsterTable[rabidMonsterKind] = monsterTable[foe];
        setUpEncounterGroup(rabidMonsterKind, 1);
        encounterGroup[0].skill = 1000;
        player.diseases[0] = before;
        resolveMonsterAttacks();
        // A bite sets the counter to 1 whatever it held: 0, 1 or an infection already at 7 all
        // become 1.
        EXPECT_EQ(player.diseases[0], 1) << before;
    }
}

TEST(Combat, TheMirrorFightsWithThePlayersOwnWeapon) {
    meetFoes(1, 10);
    monsterTable[mirrorMonsterKind] = monsterTable[foe];
    monsterTable[mirrorMonsterKind].name = "Mirror";
    weaponTable[maceRow].category = 3;
    weaponTable[maceRow].verbBits = 2;
    player.hitPoints = 50;
    setUpEncounterGroup(mirrorMonsterKind, 1);
    // The mirror's hit points copy the player's 50, not the table's 10.
    EXPECT_EQ(encounterGroup[0].hitPoints, 50);
    encounterGroup[0].skill = 1000;
    std::srand(1);
    const std::int32_t part = std::rand() % 6;
    std::srand(1);
    resolveMonsterAttacks();
    // rand()%6, drawn first in the turn, picks the body part: 3 head, 4 arm, 5 legs, anything else
    // plain you.
    const std::string body = part == 3   ? "your head"
                             : part == 4 ? "your arm"
                             : part == 5 ? "your legs"
                                         : "you";
    // The mace, with category 3 and bits 2, gives the verb wallops for the mirror's blow, and its
    // 5 damage takes 50 down to 45.
    EXPECT_EQ(messageQueue[0], "The Mirror wallops@" + body + " with a Mace@for 5.");
    EXPECT_EQ(player.hitPoints, 45);
    // It takes as much damage to slay as the player had.
    player.skill = 2000;
    // Nine blows of 5 leave the mirror 5 of its 50, and the tenth slays it.
    for (int blow = 0; blow < 9; ++blow) {
        resolvePlayerAttack(AttackMode::attack);
    }
    EXPECT_FALSE(monsterDefeated);
    resolvePlayerAttack(AttackMode::attack);
    EXPECT_TRUE(monsterDefeated);
    // Ten blows at half of 5, rounded down, give 20. The kill gives seven times the base of 50.
    EXPECT_EQ(player.experience, 10 * 2 + 50 * 7);
}

TEST(Combat, HitCountRaisesStrengthAtTheTwoHundredAndFiftyFifth) {
    meetFoes(1, 100000);
    player.strength = 20;
    player.hitSuccesses = 253;
    resolvePlayerAttack(AttackMode::attack);
    EXPECT_EQ(player.hitSuccesses, 254);
    // The hit that would make the count 255 resets it to 0 and adds 1 strength. The count at
    // INT32_MAX is handled the same way.
    resolvePlayerAttack(AttackMode::attack);
    EXPECT_EQ(player.hitSuccesses, 0);
    EXPECT_EQ(player.strength, 21);
    // A damaged save's count at the int limit rolls over rather than wraps.
    player.hitSuccesses = INT32_MAX;
    resolvePlayerAttack(AttackMode::attack);
    EXPECT_EQ(player.hitSuccesses, 0);
    EXPECT_EQ(player.strength, 22);
}

TEST(Combat, SwitchingWeapons) {
    meetFoes(1, 10);
    // One attack is made before switching, so the switch below starts from the state a fight
    // leaves.
    resolvePlayerAttack(AttackMode::attack);
    clearMessageQueue();
    switchWeapons();
    // The primary and secondary weapons swap. An empty primary reads bare hands, and that message
    // has no full stop.
    EXPECT_EQ(messageQueue[0], "Switching to bare hands");
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(player.secondaryWeapon, 0);
    switchWeapons();
    EXPECT_EQ(messageQueue[1], "Switching to a Mace.");
    EXPECT_EQ(player.primaryWeapon, 0);
}

TEST(Combat, AKingsRingHalfKeptBackWhenTheBufferIsFull) {
    meetFoes(1, 1);
    monsterTable[trollKingKind] = monsterTable[foe];
    setUpEncounterGroup(trollKingKind, 1);
    player.objectCount = objectBufferSize;
    // Every buffer row is taken, so the ring half has nowhere to go.
    for (ObjectRecord& row : objectBuffer) {
        row = ObjectRecord{ObjectType::weapon, maceRow, ObjectLocation::carried, 0, 0, 0, 12};
    }
    resolvePlayerAttack(AttackMode::attack);
    EXPECT_TRUE(player.trollKingSlain);
    EXPECT_FALSE(pickUpAfterKill);
    EXPECT_EQ(player.objectCount, objectBufferSize);
    // The kept item is stored as trollRingHalfItem + 1 in the troll lair's count, and the goblin
    // lair's stays 0.
    EXPECT_EQ(player.trollLairKeeps, trollRingHalfItem + 1);
    EXPECT_EQ(player.goblinLairKeeps, 0);
    const std::vector<std::string> told = waitingMessages();
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[told.size() - 2], "There is no room for what it leaves.");
    EXPECT_EQ(told.back(), "It waits here until thou hast room.");
}
