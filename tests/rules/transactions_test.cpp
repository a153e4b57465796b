/*
 * Tests the encounter transactions: charm, trick, transact, robber, healer, offerings, hailing and
 * treasure. Everything runs through shared globals: `monsterTable`, `encounterGroup`, the
 * encounter flags, the message queue, `player` and `objectBuffer`. `meet` rewrites one monster
 * row, sets up a group of one and clears the queue. Each case calls it again because every
 * resolution changes those globals, while fields of `player` that `meet` does not set carry over
 * between cases. Outcomes are read from `waitingMessages`, where '@' breaks a line. Treasure takes
 * its random draws from a function passed in, so tests choose the highest, the lowest or a
 * scripted value.
 */
#include "encounters/transactions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "encounters/combat.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_state.h"
#include "encounters/hail_sayings.h"
#include "encounters/message_queue.h"
#include "items/object_buffer.h"
#include "support/rules/waiting_messages.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// A plain monster kind index. `meet` names it "Hermit".
constexpr std::int32_t foe = 20;

// One monster of the kind, met with its transact menu open.
void meet(std::int32_t kind, std::int32_t intelligence = 50, std::int32_t alignment = 200) {
    // This writes into the shared table, so the changes last beyond the test that makes them.
    MonsterRecord& row = monsterTable[kind];
    // Only the pauper gets its own name. The robber, healer and other role kinds are all called
    // "Hermit", which is why their leaving message reads "The Hermit leaves.".
    row.name = kind == MonsterRole::pauper ? "pauper" : "Hermit";
    row.hitPoints = 10;
    row.baseHitPoints = 10;
    row.intelligence = intelligence;
    row.alignment = alignment;
    // One monster in the front slot, copied from the row just written.
    setUpEncounterGroup(kind, 1);
    // Cleared so that `waitingMessages` holds only what the step under test queues.
    clearMessageQueue();
    encounterActive = true;
    encounterMenuState = EncounterMenuState::transact;
    playersTurn = true;
    monsterFriendly = true;
    // A male level 1 player fixes the sex-dependent wording and any level-dependent rule.
    player.level = 1;
    player.sex = Sex::male;
}

using Texts = std::vector<std::string>;

} // namespace

// d falls into bands 64 wide, with 0 to 63 as one band. Below -128 both chances are 1 percent, and
// from 192 up they are 80 and 90 percent.
TEST(Transactions, ChanceTablesByBand) {
    struct Case {
        std::int32_t d;
        std::int32_t charm;
        std::int32_t trick;
    };
    const Case cases[] = {{-9000, 1, 1}, {-129, 1, 1},  {-128, 2, 1},  {-65, 2, 1},   {-64, 7, 7},
                          {-1, 7, 7},    {0, 25, 19},   {63, 25, 19},  {64, 50, 47},  {127, 50, 47},
                          {128, 70, 75}, {191, 70, 75}, {192, 80, 90}, {9000, 80, 90}};
    for (const Case& c : cases) {
        EXPECT_EQ(charmChance(c.d), c.charm) << c.d;
        EXPECT_EQ(trickChance(c.d), c.trick) << c.d;
    }
}

// A charm succeeds when the roll is at most the chance, with d = charisma − monster intelligence.
// For example, 100 − 50 = 50 falls in the 25 percent band, so 25 succeeds and 26 fails. The int32
// extremes show d is found without overflow.
TEST(Transactions, CharmSucceedsAndFailsByTheDraw) {
    struct Case {
        std::int32_t charisma;
        std::int32_t intelligence;
        std::int32_t roll;
        bool charmed;
    };
    const Case cases[] = {
        {100, 50, 25, true},             // d 50: 25 percent
        {100, 50, 26, false},            // one above the chance
        {250, 50, 70, true},             // d 200: 80 percent
        {255, 5, 1, false},              // intelligence 5 is never charmed
        {0, 6, 1, false},                // nor by a charisma of 0
        {INT32_MIN, INT32_MAX, 1, true}, // d far below: 1 percent, no overflow
        {INT32_MIN, INT32_MAX, 2, false},
    };
    for (const Case& c : cases) {
        meet(foe, c.intelligence);
        // Clears `monsterDefeated` and the other combat state left by the previous case. The flags
        // are then set again so each case starts as `meet` left it.
        resetCombatForTests();
        monsterFriendly = true;
        encounterActive = true;
        playersTurn = true;
        player.charisma = c.charisma;
        player.experience = 0;
        player.charmSuccesses = 0;
        resolveCharm(c.roll);
        // The monster is no longer friendly whichever way the charm goes.
        EXPECT_FALSE(monsterFriendly);
        if (c.charmed) {
            EXPECT_EQ(waitingMessages(), Texts{"You charmed it!"}) << c.charisma;
            EXPECT_TRUE(monsterDefeated);
            EXPECT_FALSE(encounterActive);
            EXPECT_EQ(encounterGroup[0].hitPoints, 0);
            // Success also ends the encounter at once, unlike a trick.
            EXPECT_EQ(player.experience, 20); // base hit points times 2
            EXPECT_EQ(player.charmSuccesses, 1);
        } else {
            EXPECT_EQ(waitingMessages(), Texts{"You failed to charm it!"}) << c.charisma;
            EXPECT_FALSE(monsterDefeated);
            EXPECT_TRUE(encounterActive);
            // Failure turns the encounter into a battle with the monster to act.
            EXPECT_EQ(encounterMenuState, EncounterMenuState::battle);
            EXPECT_FALSE(playersTurn);
            EXPECT_EQ(encounterGroup[0].hitPoints, 10);
            EXPECT_EQ(player.charmSuccesses, 0);
        }
    }
}

// Here d = player intelligence − monster intelligence, so 100 − 5 = 95 gives 47 percent. A monster
// of intelligence 5 can be tricked, though it can never be charmed.
TEST(Transactions, TrickWinsAnIntelligenceFiveMonsterAndLeavesTheEndToTheLoop) {
    meet(foe, 5);
    player.intelligence = 100; // d 95: 47 percent
    resolveTrick(47);
    EXPECT_EQ(waitingMessages(), Texts{"You tricked it!"});
    EXPECT_TRUE(monsterDefeated);
    EXPECT_TRUE(encounterActive); // the loop sees the front slot at 0
    EXPECT_EQ(encounterMenuState, EncounterMenuState::none);
    EXPECT_EQ(encounterGroup[0].hitPoints, 0);
    EXPECT_EQ(player.trickSuccesses, 1);

    // A monster of intelligence 3, and a player intelligence of 0, fail even at a roll of 1.
    for (const auto& [intelligence, mind] : {std::pair{3, 100}, std::pair{50, 0}}) {
        meet(foe, intelligence);
        player.intelligence = mind;
        resolveTrick(1);
        EXPECT_EQ(waitingMessages(), Texts{"You failed to trick it!"}) << intelligence;
        EXPECT_EQ(encounterMenuState, EncounterMenuState::battle);
        EXPECT_FALSE(playersTurn);
    }
}

// When success is impossible, `attemptCharm` must not call `rand`. Seeding twice with 7 and
// comparing the next value checks that no draw was taken.
TEST(Transactions, TheImpossibleAttemptTakesNoDraw) {
    meet(foe, 5);
    player.charisma = 200;
    std::srand(7);
    const int next = std::rand();
    std::srand(7);
    attemptCharm();
    EXPECT_EQ(std::rand(), next);
}

// Reaching 255 successes resets the count to 0 and raises the statistic by one: charisma goes 100
// to 101. An intelligence already at INT32_MAX stays there.
TEST(Transactions, EveryTwoHundredFiftyFifthSuccessRaisesTheStatistic) {
    meet(foe, 10);
    player.charisma = 100;
    player.charmSuccesses = 254;
    resolveCharm(1);
    EXPECT_EQ(player.charmSuccesses, 0);
    EXPECT_EQ(player.charisma, 101);

    meet(foe, 10);
    player.intelligence = INT32_MAX;
    player.trickSuccesses = 254;
    resolveTrick(1);
    EXPECT_EQ(player.trickSuccesses, 0);
    EXPECT_EQ(player.intelligence, INT32_MAX);
}

// Transacting needs both a friendly monster and an alignment of at least 128. Alignment 127, or an
// unfriendly monster, gets "uninterested" and the battle menu.
TEST(Transactions, TransactOnlyWithAFriendlyWellMeaningMonster) {
    meet(foe, 50, 128);
    encounterMenuState = EncounterMenuState::battle;
    beginTransact();
    EXPECT_EQ(encounterMenuState, EncounterMenuState::transact);
    EXPECT_TRUE(playersTurn);
    EXPECT_TRUE(waitingMessages().empty());

    for (const auto& [alignment, friendly] : {std::pair{127, true}, std::pair{200, false}}) {
        meet(foe, 50, alignment);
        encounterMenuState = EncounterMenuState::battle;
        monsterFriendly = friendly;
        beginTransact();
        EXPECT_EQ(encounterMenuState, EncounterMenuState::battle);
        EXPECT_FALSE(playersTurn);
        EXPECT_EQ(waitingMessages(), Texts{"The Hermit seems uninterested."});
    }
}

// The robber takes the gems and gold but leaves the food.
TEST(Transactions, RobberTakesEverythingOrGivesACopper) {
    meet(MonsterRole::robber);
    player.gems = 1;
    player.goldCoins = 7;
    player.foodPackets = 4;
    yieldToRobber();
    EXPECT_EQ(waitingMessages(), Texts{"\"Farewell pidgeon.\""});
    EXPECT_EQ(player.gems, 0);
    EXPECT_EQ(player.goldCoins, 0);
    EXPECT_EQ(player.foodPackets, 4);
    EXPECT_FALSE(encounterActive);

    // `player` is not reset by `meet`, so this second meeting finds nothing worth taking and the
    // robber gives a copper.
    meet(MonsterRole::robber);
    yieldToRobber();
    EXPECT_EQ(waitingMessages(), Texts{"\"Thou pitiful fool! Have a copper.\""});
    EXPECT_EQ(player.copperCoins, 1);
    EXPECT_FALSE(encounterActive);
}

// The disease cure costs 100 silver and clears only the first disease.
TEST(Transactions, HealerServicesAndTheirPrices) {
    const Texts paid = {"The Healer lays his@hands upon you.", "The Hermit leaves."};
    const std::string grumble = "The Healer grumbles:@@Thy purse is too small, however...";

    meet(MonsterRole::wanderingHealer);
    player.silverCoins = 150;
    player.diseases[0] = 9;
    player.diseases[1] = 4;
    buyHealerDiseaseCure();
    EXPECT_EQ(waitingMessages(), paid);
    EXPECT_EQ(player.silverCoins, 50);
    EXPECT_EQ(player.diseases[0], 0);
    EXPECT_EQ(player.diseases[1], 4);
    EXPECT_FALSE(encounterActive);

    // Too small a purse still buys the cure. The healer grumbles and takes every silver and
    // copper.
    meet(MonsterRole::wanderingHealer);
    player.silverCoins = 10;
    player.copperCoins = 3;
    for (std::int32_t& poison : player.poisons) {
        poison = 5;
    }
    buyHealerPoisonCure();
    EXPECT_EQ(waitingMessages(), (Texts{grumble, paid[0], paid[1]}));
    EXPECT_EQ(player.silverCoins, 0);
    EXPECT_EQ(player.copperCoins, 0);
    EXPECT_EQ(player.poisons[3], 0);

    // Wounds: a silver a hit point, at most up to the maximum.
    meet(MonsterRole::wanderingHealer);
    player.silverCoins = 10;
    player.hitPoints = 20;
    player.maxHitPoints = 50;
    EXPECT_TRUE(healWounds(4));
    EXPECT_EQ(player.silverCoins, 6);
    EXPECT_EQ(player.hitPoints, 24);
    EXPECT_EQ(waitingMessages(), paid);

    // Hit points carry over as 24 from the case above. Asking for 1000 heals only up to the
    // maximum of 50, yet still takes the whole purse with a grumble.
    meet(MonsterRole::wanderingHealer);
    player.silverCoins = 10;
    player.goldCoins = 0;
    EXPECT_TRUE(healWounds(1000));
    EXPECT_EQ(player.silverCoins, 0);
    EXPECT_EQ(player.hitPoints, 50);
    EXPECT_EQ(waitingMessages(), (Texts{grumble, paid[0], paid[1]}));
}

// Zero or a negative number of hit points is refused before anything is queued or paid, so the
// healer's menu stays open.
TEST(Transactions, HealingNothingKeepsTheHealersMenu) {
    for (const std::int32_t n : {0, -3}) {
        meet(MonsterRole::wanderingHealer);
        encounterMenuState = EncounterMenuState::healerOffer;
        player.silverCoins = 10;
        player.hitPoints = 5;
        player.maxHitPoints = 50;
        EXPECT_FALSE(healWounds(n));
        EXPECT_TRUE(waitingMessages().empty());
        EXPECT_TRUE(encounterActive);
        EXPECT_EQ(encounterMenuState, EncounterMenuState::healerOffer);
        EXPECT_EQ(player.silverCoins, 10);
        EXPECT_EQ(player.hitPoints, 5);
    }
}

// `settleOffer` takes the chosen good, the amount and the pauper's roll. Offering more than is
// carried gives away all of it.
TEST(Transactions, OfferingGoods) {
    // More than carried leaves none, and the monster goes.
    meet(foe);
    player.foodPackets = 3;
    settleOffer(1000, 5, 6);
    EXPECT_EQ(player.foodPackets, 0);
    EXPECT_EQ(waitingMessages(), Texts{"The Hermit leaves."});
    EXPECT_FALSE(encounterActive);

    struct Case {
        std::int32_t sex;
        std::int32_t alignment;
        std::int32_t roll;
        std::string answer;
        std::int32_t alignmentAfter;
    };
    // For a pauper, a roll of 2 or more blesses by sex and raises alignment by 1, capped at 255.
    // An alignment already above 255 is brought down to 255. Rolls 0 and 1 give the complaint and
    // no change. Each case offers 4 of 10 coppers.
    const Case cases[] = {
        {Sex::male, 100, 2, "\"Bless you, kind sir.\"", 101},
        {Sex::female, 100, 6, "\"Bless you, kind madam.\"", 101},
        {Sex::male, 255, 3, "\"Bless you, kind sir.\"", 255},
        {Sex::male, INT32_MAX, 3, "\"Bless you, kind sir.\"", 255},
        {Sex::female, 100, 1, "\"I was hoping for pears and cheese.\"", 100},
        {Sex::male, 100, 0, "\"I was hoping for pears and cheese.\"", 100},
    };
    for (const Case& c : cases) {
        meet(MonsterRole::pauper);
        player.sex = c.sex;
        player.alignment = c.alignment;
        player.copperCoins = 10;
        settleOffer(1011, 4, c.roll);
        EXPECT_EQ(waitingMessages(), Texts{c.answer}) << c.roll;
        EXPECT_EQ(player.alignment, c.alignmentAfter) << c.roll;
        EXPECT_EQ(player.copperCoins, 6);
        EXPECT_FALSE(encounterActive);
    }

    // A good the player does not carry is no gift: the pauper just leaves.
    meet(MonsterRole::pauper);
    player.alignment = 100;
    settleOffer(1002, 2, 6);
    EXPECT_EQ(waitingMessages(), Texts{"The pauper leaves."});
    EXPECT_EQ(player.alignment, 100);
    EXPECT_EQ(player.torches, 0);
}

// An amount of 0 (nothing typed) is nothing chosen: the monster leaves with
// nothing taken, and the pauper gives no blessing for it.
TEST(Transactions, AnOfferOfNothingSendsTheMonsterAway) {
    // `offerNeedsPauperRoll` says no for an amount of 0, so no roll is asked for.
    for (const std::int32_t kind : {std::int32_t{MonsterRole::pauper}, foe}) {
        meet(kind);
        player.foodPackets = 3;
        player.alignment = 100;
        EXPECT_FALSE(offerNeedsPauperRoll(1000, 0));
        settleOffer(1000, 0, 6);
        EXPECT_EQ(waitingMessages(), Texts{"The " + monsterTable[kind].name + " leaves."});
        EXPECT_FALSE(encounterActive);
        EXPECT_EQ(player.foodPackets, 3);
        EXPECT_EQ(player.alignment, 100);
    }
}

// A choice below the goods' codes is an object row. Row 1, the primary weapon, is marked gone and
// `primaryWeapon` is cleared, while row 0 is left carried. Giving an object never earns a
// blessing.
TEST(Transactions, OfferingAnObjectRowGivesItAwayWithoutBlessing) {
    meet(MonsterRole::pauper);
    player.alignment = 100;
    player.objectCount = 2;
    objectBuffer[0] = {ObjectType::clothing, 0, ObjectLocation::carried, 0, 0, 0, 12};
    objectBuffer[1] = {ObjectType::weapon, 4, ObjectLocation::carried, 0, 0, 0, 12};
    player.primaryWeapon = 1;
    settleOffer(1, 0, 6);
    EXPECT_EQ(objectBuffer[1].location, ObjectLocation::gone);
    EXPECT_EQ(player.primaryWeapon, noObjectRow);
    EXPECT_EQ(objectBuffer[0].location, ObjectLocation::carried);
    EXPECT_EQ(waitingMessages(), Texts{"The pauper leaves."});
    EXPECT_EQ(player.alignment, 100);
    EXPECT_FALSE(encounterActive);

    // Nothing chosen, or a row past the count: the monster leaves, nothing
    // is touched.
    for (const std::int32_t choice : {9999, 50}) {
        meet(foe);
        objectBuffer[50] = {ObjectType::weapon, 4, ObjectLocation::carried, 0, 0, 0, 12};
        settleOffer(choice, 3, 6);
        EXPECT_EQ(waitingMessages(), Texts{"The Hermit leaves."});
        EXPECT_EQ(objectBuffer[50].location, ObjectLocation::carried);
    }
}

TEST(Transactions, HailLines) {
    meet(foe);
    hailMonsterWithLine(2);
    EXPECT_EQ(waitingMessages(),
              (Texts{"The Hermit mumbles@@something unintelligible.", "The Hermit leaves."}));
    EXPECT_FALSE(encounterActive);

    EXPECT_EQ(hailLine(3, "x"), "\"Beware of false alarms.\"");
    EXPECT_EQ(hailLine(10, "x"), "\"Seek out the guilds for learning.\"");
    std::vector<std::string> seen;
    // Every line from 1 to `hailLineCount` must be quoted, except the mumble. Each '@'-separated
    // part must fit in 40 columns, and no line may repeat another.
    for (std::int32_t line = 1; line <= hailLineCount; ++line) {
        const std::string text = hailLine(line, "Hermit");
        if (line != 2) {
            EXPECT_EQ(text.front(), '"') << line;
            EXPECT_EQ(text.back(), '"') << line;
        }
        // `start` marks where the current part begins. The end of the text closes the last part
        // like an '@'.
        std::size_t start = 0;
        for (std::size_t at = 0; at <= text.size(); ++at) {
            if (at == text.size() || text[at] == '@') {
                EXPECT_LE(at - start, 40u) << line;
                start = at + 1;
            }
        }
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << line;
        seen.push_back(text);
    }
}

TEST(Transactions, TheNoblemanTossesACoin) {
    meet(MonsterRole::nobleman);
    player.goldCoins = 4;
    hailMonsterWithLine(2);
    EXPECT_EQ(waitingMessages(),
              (Texts{"The nobleman tosses you a coin@and says:@@\"Away knave! Get "
                     "thyself a bath!\"",
                     "The Hermit leaves."}));
    EXPECT_EQ(player.goldCoins, 5);

    meet(MonsterRole::nobleman);
    player.sex = Sex::female;
    player.goldCoins = INT32_MAX;
    hailMonsterWithLine(7);
    EXPECT_EQ(waitingMessages().front(),
              "The nobleman tosses you a coin@and says@\"Away scullion! Get thyself a bath!\"");
    EXPECT_EQ(player.goldCoins, INT32_MAX);
}

// The giver hands over the first good the player lacks. Food packets come before keys here: with
// both missing, food is given first.
TEST(Transactions, TheGiverTossesTheFirstMissingGood) {
    meet(MonsterRole::giver);
    player.waterFlasks = 1;
    player.torches = 1;
    player.timepieces = 1;
    player.compasses = 1;
    player.crystals = 1;
    hailMonsterWithLine(3);
    EXPECT_EQ(waitingMessages(),
              (Texts{"The Hermit sees you have no@food packets and tosses you one "
                     "saying:@@\"For the cause brother.\"",
                     "The Hermit leaves."}));
    EXPECT_EQ(player.foodPackets, 1);
    EXPECT_EQ(player.keys, 0);
    EXPECT_FALSE(encounterActive);

    // The food packet from the case above remains, so keys are now the first good missing.
    meet(MonsterRole::giver);
    player.sex = Sex::female;
    hailMonsterWithLine(3);
    EXPECT_EQ(waitingMessages().front(), "The Hermit sees you have no@keys and tosses you one "
                                         "saying:@@\"For the cause sister.\"");
    EXPECT_EQ(player.keys, 1);

    // Nothing is missing now, so the giver only greets.
    meet(MonsterRole::giver);
    hailMonsterWithLine(3);
    EXPECT_EQ(waitingMessages().front(), "Greetings!");
}

// Treasure

namespace {

// Every draw gives its highest or its lowest value.
std::int32_t highest(std::int32_t, std::int32_t hi) {
    return hi;
}
std::int32_t lowest(std::int32_t lo, std::int32_t) {
    return lo;
}

// A scripted sequence of draws, each clamped into its range.
std::vector<std::int32_t>& script() {
    // One static vector shared by every call, so a test fills it before calling `rollTreasure` and
    // can check afterwards that every draw was used.
    static std::vector<std::int32_t> draws;
    return draws;
}
std::int32_t scripted(std::int32_t lo, std::int32_t hi) {
    // Once the script runs out, each further draw gives the low end of its range.
    if (script().empty()) {
        return lo;
    }
    const std::int32_t draw = script().front();
    script().erase(script().begin());
    // Clamping keeps a scripted value inside the range `rollTreasure` asks for.
    return std::clamp(draw, lo, hi);
}

// Loot limits 1 to 12 in the goods' order, so under `highest` each pile's type and quantity can be
// checked against its position.
MonsterRecord richMonster() {
    MonsterRecord monster;
    monster.lootFoodPackets = 1;
    monster.lootWaterFlasks = 2;
    monster.lootTorches = 3;
    monster.lootTimepieces = 4;
    monster.lootCompasses = 5;
    monster.lootKeys = 6;
    monster.lootCrystals = 7;
    monster.lootGems = 8;
    monster.lootJewels = 9;
    monster.lootGold = 10;
    monster.lootSilver = 11;
    monster.lootCopper = 12;
    return monster;
}

// Counts only the rows below `objectCount` that lie on the floor at the player's square.
std::int32_t rowsHere() {
    std::int32_t count = 0;
    for (std::int32_t row = 0; row < player.objectCount; ++row) {
        const ObjectRecord& o = objectBuffer[row];
        count += o.location == ObjectLocation::onFloor && o.x == player.x && o.y == player.y;
    }
    return count;
}

} // namespace

// With `highest`, every good drops at its full limit, and the potion comes out as kind 43,
// identified.
TEST(Treasure, DrawsDecideThePilesAndThePotion) {
    // A treasure finding of 50 passes every draw; the piles follow the
    // goods' order and each holds its limit.
    TreasureDrop drop = rollTreasure(richMonster(), 50, highest);
    ASSERT_EQ(drop.pileCount, 12);
    for (std::int32_t i = 0; i < 12; ++i) {
        EXPECT_EQ(drop.piles[i].type, i + 1);
        EXPECT_EQ(drop.piles[i].quantity, i + 1);
    }
    EXPECT_TRUE(drop.potion);
    EXPECT_EQ(drop.potionKind, 43);
    EXPECT_TRUE(drop.potionIdentified);

    // One below a draw of 50 fails it; a loot limit of 0 never drops.
    EXPECT_EQ(rollTreasure(richMonster(), 49, highest).pileCount, 0);
    EXPECT_EQ(rollTreasure(MonsterRecord{}, 50, highest).pileCount, 0);
    drop = rollTreasure(richMonster(), 0, lowest);
    EXPECT_EQ(drop.pileCount, 0);
    EXPECT_FALSE(drop.potion);

    // A sequence: gold 7 found at 20 with finding 20, silver 3 missed at 21,
    // then t 18 and an unidentified potion 5 (p 90).
    script() = {0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0,  0, 0, 0,
                0, 0, 0, 0, 7, 20, 3, 21, 0, 0, 18, 5, 90};
    drop = rollTreasure(richMonster(), 20, scripted);
    ASSERT_EQ(drop.pileCount, 1);
    EXPECT_EQ(drop.piles[0].type, ObjectType::gold);
    EXPECT_EQ(drop.piles[0].quantity, 7);
    EXPECT_TRUE(drop.potion);
    EXPECT_EQ(drop.potionKind, 5);
    EXPECT_FALSE(drop.potionIdentified);
    EXPECT_TRUE(script().empty());
    // t of 17 leaves no potion.
    script() = std::vector<std::int32_t>(24, 0);
    script().push_back(17);
    EXPECT_FALSE(rollTreasure(richMonster(), 50, scripted).potion);
}

// 97 rows lie on the floor at (9, 9), away from the player, and row 40 holds a carried weapon.
// Laying 13 rows compacts the buffer first: the floor rows elsewhere go, and the weapon moves to
// row 0 with `primaryWeapon` following it. That leaves 1 + 13 = 14 rows, with the piles from row 1
// and the potion at row 13.
TEST(Treasure, ADefeatAtNinetySevenRowsKeepsEveryPile) {
    player.x = 2;
    player.y = 3;
    player.objectCount = 97;
    for (std::int32_t row = 0; row < 97; ++row) {
        objectBuffer[row] = {ObjectType::gold, 0, ObjectLocation::onFloor, 9, 9, 0, 1};
    }
    objectBuffer[40] = {ObjectType::weapon, 4, ObjectLocation::carried, 0, 0, 0, 12};
    player.primaryWeapon = 40;
    const TreasureDrop drop = rollTreasure(richMonster(), 50, highest);
    EXPECT_EQ(layTreasure(drop), 13);
    EXPECT_EQ(player.objectCount, 14);
    EXPECT_EQ(player.primaryWeapon, 0);
    EXPECT_EQ(rowsHere(), 13);
    EXPECT_EQ(objectBuffer[1].type, ObjectType::foodPacket);
    EXPECT_EQ(objectBuffer[12].type, ObjectType::copper);
    EXPECT_EQ(objectBuffer[12].extra, 12);
    EXPECT_EQ(objectBuffer[13].type, ObjectType::potion);
    EXPECT_EQ(objectBuffer[13].extra, 1);
    EXPECT_TRUE(waitingMessages().empty());

    // Far from the threshold nothing on the floor elsewhere is swept away.
    player.objectCount = 10;
    for (std::int32_t row = 0; row < 10; ++row) {
        objectBuffer[row] = {ObjectType::gold, 0, ObjectLocation::onFloor, 9, 9, 0, 1};
    }
    EXPECT_EQ(layTreasure(drop), 13);
    EXPECT_EQ(player.objectCount, 23);
}

// A full buffer of carried rows lays nothing and queues the no-room message once.
TEST(Treasure, WhatFindsNoRoomIsReported) {
    clearMessageQueue();
    const TreasureDrop drop = rollTreasure(richMonster(), 50, highest);
    // Every row carried: nothing can be laid.
    player.objectCount = 100;
    for (ObjectRecord& row : objectBuffer) {
        row = {ObjectType::armour, 1, ObjectLocation::carried, 0, 0, 0, 12};
    }
    EXPECT_EQ(layTreasure(drop), 0);
    EXPECT_EQ(player.objectCount, 100);
    EXPECT_EQ(waitingMessages(), Texts{treasureNoRoomMessage});

    // 90 carried: eight fit before an adder would compact, and all stay.
    clearMessageQueue();
    // From 90 carried rows, 8 are laid up to 98 and the rest are reported, since the carried rows
    // cannot be compacted away.
    player.objectCount = 90;
    EXPECT_EQ(layTreasure(drop), 8);
    EXPECT_EQ(player.objectCount, 98);
    EXPECT_EQ(rowsHere(), 8);
    EXPECT_EQ(waitingMessages(), Texts{treasureNoRoomMessage});
}

// `leaveMonsterTreasure` rolls from the kind's table row with the player's `treasureFinding`. It
// then refills the front slot from that row, bringing hit points back from 0 to 30.
TEST(Treasure, TheSlainKindIsCopiedAfreshIntoTheFrontSlot) {
    monsterTable[foe] = richMonster();
    monsterTable[foe].name = "Hermit";
    monsterTable[foe].hitPoints = 30;
    setUpEncounterGroup(foe, 1);
    encounterGroup[0].hitPoints = 0;
    player.treasureFinding = 50;
    EXPECT_EQ(leaveMonsterTreasure(highest), 13);
    EXPECT_EQ(encounterGroup[0].hitPoints, 30);

    // A kind index one past the table lays nothing.
    currentMonsterKind = monsterKindCount;
    EXPECT_EQ(leaveMonsterTreasure(highest), 0);
}
