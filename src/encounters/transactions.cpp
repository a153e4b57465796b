/*
 * Settles the encounter menu's actions on shared encounter and player state: charm and trick,
 * transact, the robber's demand, the healer's services, offers, hails, and the treasure left after
 * a fight. Rules that need chance take the roll as a parameter, either a number or a TreasureRoll
 * function. attemptCharm, attemptTrick, hailMonster and the screen code draw these values, so each
 * rule can also run with fixed ones. Most actions end by pushing a message and then either
 * clearing encounterActive or returning the menu to battle. Treasure is rolled from the monster's
 * loot limits into a TreasureDrop, then laid on the floor through the object buffer.
 */
#include "encounters/transactions.h"

#include <algorithm>

#include "encounters/chance_bands.h"
#include "encounters/combat.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_state.h"
#include "encounters/hail_sayings.h"
#include "encounters/message_queue.h"
#include "encounters/practice.h"
#include "items/get_and_drop.h"
#include "items/item_tables.h"
#include "items/object_buffer.h"
#include "shell/coins.h"
#include "shell/counts.h"
#include "shell/random.h"
#include "world/game_types.h"
#include "world/player_record.h"

// Pushed when layTreasure lays fewer piles than it rolled.
const char* const treasureNoRoomMessage = "There is no room here for@the rest of the treasure.";

namespace {

constexpr std::int32_t highestAlignment = 255;

// Percent chances per chance band, indexed by chanceBand of the player's statistic minus the front
// monster's intelligence.
const std::int32_t charmChances[chanceBandCount] = {1, 2, 7, 25, 50, 70, 80};
const std::int32_t trickChances[chanceBandCount] = {1, 1, 7, 19, 47, 75, 90};

const MonsterRecord& frontMonster() {
    return encounterGroup[0];
}

std::string frontName() {
    return frontMonster().name;
}

bool female() {
    return player.sex == Sex::female;
}

// Counts as a defeat. The front slot is zeroed only when frontMonsterIndex is in range, but
// experience for currentMonsterKind is awarded either way.
void winOverFront() {
    monsterDefeated = true;
    if (frontMonsterIndex >= 0 && frontMonsterIndex < encounterGroupSize) {
        encounterGroup[frontMonsterIndex].hitPoints = 0;
    }
    awardMonsterExperience(currentMonsterKind);
}

// Charm and trick: the player's statistic against the front monster's
// intelligence, the difference taken wide so that no value overflows.
bool persuades(bool possible, std::int32_t (*chance)(std::int32_t), std::int32_t statistic,
               std::int32_t roll) {
    // When the attempt is impossible, the roll is never compared; the attempt functions pass 0
    // then.
    if (!possible) {
        return false;
    }
    const std::int64_t d = std::int64_t{statistic} - frontMonster().intelligence;
    // The attempt succeeds when the chance is at least the roll: with rolls 1 to 100, a chance of
    // 25 wins on 1 to 25. The clamp keeps the difference narrowing back to 32 bits intact.
    return chance(static_cast<std::int32_t>(std::clamp<std::int64_t>(d, -1000, 1000))) >= roll;
}

// Failure returns the menu to battle and hands the turn to the monsters.
void failToWinOver(const char* message) {
    pushMessage(message);
    encounterMenuState = EncounterMenuState::battle;
    playersTurn = false;
}

// The healer is paid in silver; a purse too small is emptied and the healer
// helps all the same.
void payHealer(std::int32_t silver) {
    if (canAfford(0, silver, 0)) {
        payCoins(0, silver, 0);
        return;
    }
    // All three coin counts are emptied, not just silver.
    player.goldCoins = 0;
    player.silverCoins = 0;
    player.copperCoins = 0;
    pushMessage("The Healer grumbles:@@Thy purse is too small, however...");
}

void layOnHands() {
    pushMessage("The Healer lays his@hands upon you.");
}

std::string pauperAnswer(std::int32_t pauperRoll) {
    // Rolls 0 and 1 get no blessing; with offerToMonster's roll of 0 to 6, that is 2 chances in 7.
    if (pauperRoll <= 1) {
        return "\"I was hoping for pears and cheese.\"";
    }
    // A damaged save may hold anything; the result stays within 0 to 255.
    player.alignment = std::clamp(player.alignment, 0, highestAlignment - 1) + 1;
    return female() ? "\"Bless you, kind madam.\"" : "\"Bless you, kind sir.\"";
}

std::string noblemanSpeech() {
    // The gold coin is added before either speech; only the wording depends on the player's sex.
    addToCount(player.goldCoins, 1);
    if (female()) {
        return "The nobleman tosses you a coin@and says@\"Away scullion! Get thyself a bath!\"";
    }
    return "The nobleman tosses you a coin@and says:@@\"Away knave! Get thyself a bath!\"";
}

std::string giverSpeech() {
    struct Good {
        std::int32_t* count;
        const char* word;
    };
    const Good goods[] = {
        {&player.foodPackets, "food packets"}, {&player.waterFlasks, "water flasks"},
        {&player.torches, "torches"},          {&player.timepieces, "timepieces"},
        {&player.compasses, "compasses"},      {&player.keys, "keys"},
        {&player.crystals, "crystals"}};
    // Only the first good in this order at 0 or below is set to 1 and named. With no food and no
    // water, only food is given. With none lacking, the monster only greets.
    for (const Good& good : goods) {
        if (*good.count <= 0) {
            *good.count = 1;
            return "The " + frontName() + " sees you have no@" + good.word +
                   " and tosses you one saying:@@\"For the cause " +
                   (female() ? "sister" : "brother") + ".\"";
        }
    }
    return "Greetings!";
}

// Any type not listed falls through to copper, which rollTreasure reaches only as its last type.
std::int32_t lootLimit(const MonsterRecord& monster, std::int32_t type) {
    switch (type) {
    case ObjectType::foodPacket:
        return monster.lootFoodPackets;
    case ObjectType::waterFlask:
        return monster.lootWaterFlasks;
    case ObjectType::torch:
        return monster.lootTorches;
    case ObjectType::timepiece:
        return monster.lootTimepieces;
    case ObjectType::compass:
        return monster.lootCompasses;
    case ObjectType::key:
        return monster.lootKeys;
    case ObjectType::crystal:
        return monster.lootCrystals;
    case ObjectType::gem:
        return monster.lootGems;
    case ObjectType::jewel:
        return monster.lootJewels;
    case ObjectType::gold:
        return monster.lootGold;
    case ObjectType::silver:
        return monster.lootSilver;
    default:
        return monster.lootCopper;
    }
}

} // namespace

std::int32_t charmChance(std::int32_t difference) {
    return charmChances[chanceBand(difference)];
}

std::int32_t trickChance(std::int32_t difference) {
    return trickChances[chanceBand(difference)];
}

// Intelligence 4 or 5 can be tricked but not charmed; the player's statistic must also be nonzero.
bool charmPossible() {
    return frontMonster().intelligence > 5 && player.charisma != 0;
}

bool trickPossible() {
    return frontMonster().intelligence > 3 && player.intelligence != 0;
}

void resolveCharm(std::int32_t roll) {
    // Friendliness is cleared on either outcome, so a failed charm meets attacks.
    monsterFriendly = false;
    if (!persuades(charmPossible(), charmChance, player.charisma, roll)) {
        failToWinOver("You failed to charm it!");
        return;
    }
    pushMessage("You charmed it!");
    winOverFront();
    practise(player.charmSuccesses, player.charisma);
    // Unlike a trick, a charm ends the encounter itself.
    encounterActive = false;
}

void resolveTrick(std::int32_t roll) {
    monsterFriendly = false;
    if (!persuades(trickPossible(), trickChance, player.intelligence, roll)) {
        failToWinOver("You failed to trick it!");
        return;
    }
    pushMessage("You tricked it!");
    winOverFront();
    practise(player.trickSuccesses, player.intelligence);
    // The loop ends the encounter: the front slot stands at 0 hit points.
    encounterMenuState = EncounterMenuState::none;
}

void attemptCharm() {
    // The roll is 0 when the attempt is impossible, so no random number is drawn for it.
    resolveCharm(charmPossible() ? randomBetween(1, 100) : 0);
}

void attemptTrick() {
    resolveTrick(trickPossible() ? randomBetween(1, 100) : 0);
}

void beginTransact() {
    // Both checks must pass: a refused knight has friendliness cleared even at high alignment.
    // Otherwise the monsters take the turn.
    if (frontMonster().alignment >= 128 && monsterFriendly) {
        encounterMenuState = EncounterMenuState::transact;
        return;
    }
    pushMessage("The " + frontName() + " seems uninterested.");
    playersTurn = false;
}

void letMonsterLeave() {
    pushMessage("The " + frontName() + " leaves.");
    encounterActive = false;
}

void yieldToRobber() {
    std::int32_t* const purse[] = {&player.goldCoins, &player.silverCoins, &player.copperCoins,
                                   &player.gems, &player.jewels};
    // A negative count counts as something to take.
    const bool anything = std::any_of(std::begin(purse), std::end(purse),
                                      [](std::int32_t* count) { return *count != 0; });
    // Any nonzero count empties all five, gems and jewels included; only a purse of all zeros gets
    // a copper.
    if (anything) {
        for (std::int32_t* count : purse) {
            *count = 0;
        }
        pushMessage("\"Farewell pidgeon.\"");
    } else {
        addToCount(player.copperCoins, 1);
        pushMessage("\"Thou pitiful fool! Have a copper.\"");
    }
    encounterActive = false;
}

bool healWounds(std::int32_t n) {
    // Nothing is charged and the healer stays when the amount is 0 or less.
    if (n <= 0) {
        return false;
    }
    payHealer(n);
    layOnHands();
    // Summed in 64 bits so a large n cannot overflow. Example: 8 of 10 hit points with n 5 gives
    // min(13, 10) = 10. At 12 of 10, the result is still 12, and the 5 silver is charged anyway.
    const std::int64_t healed =
        std::min<std::int64_t>(std::int64_t{player.hitPoints} + n, player.maxHitPoints);
    // Healing never takes away what stands above the maximum.
    player.hitPoints = std::max(player.hitPoints, static_cast<std::int32_t>(healed));
    letMonsterLeave();
    return true;
}

void buyHealerDiseaseCure() {
    // 100 silver, against the poison cure's 50.
    payHealer(100);
    layOnHands();
    player.diseases[0] = 0; // the rabies counter
    letMonsterLeave();
}

void buyHealerPoisonCure() {
    payHealer(50);
    layOnHands();
    // Every poison entry is cleared, not just the first.
    std::fill(std::begin(player.poisons), std::end(player.poisons), 0);
    letMonsterLeave();
}

// Tests the same amount and held count that settleOffer checks before pauperAnswer. A commodity
// code maps to pile type code minus firstCommodityCode plus 1, so firstCommodityCode itself is
// type 1.
bool offerNeedsPauperRoll(std::int32_t choice, std::int32_t amount) {
    if (currentMonsterKind != MonsterRole::pauper || amount <= 0 || choice < firstCommodityCode ||
        choice > lastCommodityCode) {
        return false;
    }
    return *goodCountOfPileType(choice - firstCommodityCode + 1) > 0;
}

void settleOffer(std::int32_t choice, std::int32_t amount, std::int32_t pauperRoll) {
    std::string message = "The " + frontName() + " leaves.";
    if (choice >= 0 && choice < objectBufferSize) {
        // A row past objectCount takes nothing, yet the monster still leaves.
        if (choice < player.objectCount) {
            setObjectLocation(choice, ObjectLocation::gone);
        }
    } else if (choice >= firstCommodityCode && choice <= lastCommodityCode) {
        std::int32_t& count = *goodCountOfPileType(choice - firstCommodityCode + 1);
        // An amount of nothing is nothing chosen: the monster just leaves,
        // and the pauper has no blessing for it.
        if (amount > 0 && count > 0) {
            // Offering more than is held takes the count to 0: with 3 held and 5 offered, 0
            // remains.
            count = std::max(count - amount, 0);
            if (currentMonsterKind == MonsterRole::pauper) {
                message = pauperAnswer(pauperRoll);
            }
        }
    }
    pushMessage(message);
    // Every offer ends the encounter, even a choice in neither range.
    encounterActive = false;
}

// The nobleman and the giver ignore the line. Every hail ends with the monster leaving, so it
// pushes two messages.
void hailMonsterWithLine(std::int32_t line) {
    std::string message;
    if (currentMonsterKind == MonsterRole::nobleman) {
        message = noblemanSpeech();
    } else if (currentMonsterKind == MonsterRole::giver) {
        message = giverSpeech();
    } else {
        message = hailLine(line, frontName());
    }
    pushMessage(message);
    letMonsterLeave();
}

void hailMonster() {
    hailMonsterWithLine(randomBetween(1, hailLineCount));
}

TreasureDrop rollTreasure(const MonsterRecord& monster, std::int32_t treasureFinding,
                          TreasureRoll roll) {
    TreasureDrop drop{};
    for (std::int32_t type = ObjectType::foodPacket; type <= ObjectType::copper; ++type) {
        // Negative loot limits are treated as 0. Both rolls are drawn for every type, even a type
        // with no loot, so the number of draws stays the same.
        const std::int32_t n = roll(0, std::max(lootLimit(monster, type), 0));
        const std::int32_t r = roll(0, 50);
        // With bounds taken inclusively and treasureFinding 25, a rolled pile is kept on 26 of the
        // 51 find rolls.
        if (n > 0 && r <= treasureFinding) {
            drop.piles[drop.pileCount++] = {type, n};
        }
    }
    // A potion appears on 18, 19 or 20 of 0 to 20, and is identified on 91 to 100 of 0 to 100.
    if (roll(0, 20) > 17) {
        drop.potion = true;
        drop.potionKind = roll(0, potionKindCount - 1);
        drop.potionIdentified = roll(0, 100) > 90;
    }
    return drop;
}

std::int32_t layTreasure(const TreasureDrop& drop) {
    const std::int32_t pileCount = std::clamp<std::int32_t>(drop.pileCount, 0, treasureGoodCount);
    const std::int32_t rows = pileCount + (drop.potion ? 1 : 0);
    if (rows == 0) {
        return 0;
    }
    // An adder compacts once 98 rows are in use, which would sweep away the
    // piles laid a moment before; compacting once here keeps them.
    const std::int32_t inUse = std::clamp<std::int32_t>(player.objectCount, 0, objectBufferSize);
    // With the threshold at 98, 95 rows in use and 4 new rows gives 95 + 3 = 98, so compaction
    // runs first.
    if (inUse + rows - 1 >= compactionThreshold) {
        compactObjectBufferNow();
    }
    std::int32_t laid = 0;
    // Adding stops once objectCount reaches the threshold; rows not laid are reported through
    // treasureNoRoomMessage.
    const auto roomLeft = [] { return player.objectCount < compactionThreshold; };
    for (std::int32_t i = 0; i < pileCount && roomLeft(); ++i) {
        if (addCounterPileOnFloor(drop.piles[i].type, drop.piles[i].quantity) != noObjectRow) {
            ++laid;
        }
    }
    if (drop.potion && roomLeft()) {
        const std::int32_t row = addPotionOnFloor(drop.potionKind);
        if (row >= 0 && row < objectBufferSize) {
            objectBuffer[row].extra = drop.potionIdentified ? 1 : 0;
            ++laid;
        }
    }
    if (laid < rows) {
        pushMessage(treasureNoRoomMessage);
    }
    return laid;
}

std::int32_t leaveMonsterTreasure(TreasureRoll roll) {
    if (currentMonsterKind < 0 || currentMonsterKind >= monsterKindCount) {
        return 0;
    }
    // Slot 0 is reset to the table's fresh record for the kind, so the loot limits come from the
    // table, not from the monster as fought.
    encounterGroup[0] = monsterTable[currentMonsterKind];
    return layTreasure(rollTreasure(encounterGroup[0], player.treasureFinding, roll));
}
