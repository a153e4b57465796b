/*
 * Resolves each blow of an encounter and what a death brings. A blow's chance comes from
 * hitChance, which maps the attacker's skill minus the defender's through chanceBand to a percent;
 * the blow lands when that percent is at least a roll of 1 to 100. The player strikes only
 * encounterGroup[0], and the damage is cut per damage type by that monster's armour rolls. Each
 * living slot strikes back with the front monster's skill, name and first weapon, and its damage
 * is not reduced. resolvePlayerAttack clears playersTurn and resolveMonsterAttacks sets it, and
 * every outcome is sent as a message through pushMessage.
 */
#include "encounters/combat.h"

#include "encounters/chance_bands.h"
#include "encounters/encounter_group.h"
#include "encounters/message_queue.h"
#include "encounters/monster_tables.h"
#include "encounters/practice.h"
#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "shell/counts.h"
#include "shell/random.h"
#include "world/clock.h"
#include "world/player_record.h"

// Text of the latest blow or weapon switch, rebuilt each time before it is pushed; its parts are
// joined with '@'.
std::string combatMessage;
// Living attackers counted so far this round, starting at 1; it picks the ordinal that opens each
// attacker's message.
std::int32_t attackerNumber = 0;
std::string attackerOrdinal;
bool knockedDown = false;
// Counts down once per attacker, not once per round. It is set to 2 on a knock-down. The check
// right after the knock-down is the first, and the player rises on the third, when it reads 0 and
// hit points are 0 or more. While the player is not down it falls to -1 and stays there.
std::int32_t knockDownRounds = 0;
bool monsterFriendly = false;
bool playersTurn = false;
bool monsterDefeated = false;
std::int32_t encounterMenuState = 0;
bool pickUpAfterKill = false;

namespace {

// Either value in a monster's armourDice slot makes the player's weapon deal nothing of that
// damage type, whatever it rolls.
constexpr std::int32_t noArmourTypeA = 0xFF;
constexpr std::int32_t noArmourTypeB = 0xF0;

// Indexed by attackerNumber - 1; the eight entries cover every slot of the group.
const char* const ordinals[encounterGroupSize] = {"The ", "2nd ", "3rd ", "4th ",
                                                  "5th ", "6th ", "7th ", "8th "};

// A row outside weaponTable falls back to the bare-hands row rather than reading past the table.
const WeaponRecord& playerWeapon(std::int32_t row) {
    if (row < 0 || row >= weaponTableSize) {
        return weaponTable[bareHandsWeapon];
    }
    return weaponTable[row];
}

// The mirror holds the player's weapon as a weaponTable row; every other
// monster a monsterWeaponTable row.
const WeaponRecord& monsterWeapon(std::int32_t row) {
    if (currentMonsterKind == mirrorMonsterKind) {
        return playerWeapon(row);
    }
    // A row outside the monster weapon table gets row 0 instead.
    if (row < 0 || row >= monsterWeaponTableSize) {
        return monsterWeaponTable[0];
    }
    return monsterWeaponTable[row];
}

bool armourMakesHarmless(std::int32_t armourByte) {
    return armourByte == noArmourTypeA || armourByte == noArmourTypeB;
}

// When a group is wiped out on a square with location code 128 to 134, one statistic rises by 1.
// Codes 130 and 134 both give strength, and any other code gives nothing.
void raiseStatisticForSquare() {
    switch (player.locationCode) {
    case 128:
        addToCount(player.stamina, 1);
        break;
    case 129:
        addToCount(player.charisma, 1);
        break;
    case 130:
    case 134:
        addToCount(player.strength, 1);
        break;
    case 131:
        addToCount(player.intelligence, 1);
        break;
    case 132:
        addToCount(player.wisdom, 1);
        break;
    case 133:
        addToCount(player.skill, 1);
        break;
    default:
        break;
    }
}

// A full buffer keeps the ring half back at the lair, with a message,
// rather than losing it.
bool leaveQuestItem(std::int32_t item, std::int32_t& keeps) {
    // Returns true when the item lies on the floor. On failure the lair's keep field gets item +
    // 1, so the row-0 troll half is stored as 1, not 0.
    if (addQuestItemOnFloor(item) == noObjectRow) {
        pushMessage("There is no room for what it leaves.");
        pushMessage("It waits here until thou hast room.");
        keeps = item + 1;
        return false;
    }
    return true;
}

// Runs only when no slot of the group is left alive. A king leaves the joined ring if its half was
// already given, otherwise its own half. The troll king opens the pick-up screen for either item,
// and the goblin king only for its half. A fixed encounter is marked done for its square, but only
// for squares 0 to 31.
void completeGroup() {
    raiseStatisticForSquare();
    if (currentMonsterKind == trollKingKind) {
        player.trollKingSlain = true;
        if (leaveQuestItem(player.trollRingHalfGiven ? joinedRingItem : trollRingHalfItem,
                           player.trollLairKeeps)) {
            pickUpAfterKill = true;
        }
    }
    if (currentMonsterKind == goblinKingKind) {
        player.goblinKingSlain = true;
        if (player.goblinRingHalfGiven) {
            leaveQuestItem(joinedRingItem, player.goblinLairKeeps);
        } else if (leaveQuestItem(goblinRingHalfItem, player.goblinLairKeeps)) {
            pickUpAfterKill = true;
        }
    }
    if (player.fixedEncounter) {
        player.fixedEncounter = false;
        const std::int32_t square = player.fixedEncounterSquare;
        if (square >= 0 && square < 32) {
            player.fixedEncounterDone[square] = true;
        }
    }
    encounterMenuState = 0;
}

} // namespace

// Example: skill 100 against 60 gives a difference of 40, which is band 1 + (40 + 128) / 64 = 3,
// so 63 percent. A difference of 192 or more gives 100; a difference of -129 or less gives 1,
// which only a roll of 1 meets.
std::int32_t hitChance(std::int32_t d) {
    static const std::int32_t hitChances[chanceBandCount] = {1, 19, 50, 63, 69, 76, 100};
    return hitChances[chanceBand(d)];
}

// Each damage type scores only the amount by which the weapon's roll beats the front monster's
// armour roll for that type. Example: weapon 7 against armour 3 adds 4; weapon 2 against armour 5
// adds 0, never a negative amount. All armour dice are rolled before any weapon dice, which fixes
// the order of the random draws.
std::int32_t rollPlayerWeaponDamage(std::int32_t weaponRow) {
    const WeaponRecord& weapon = playerWeapon(weaponRow);
    const MonsterRecord& front = encounterGroup[0];
    std::int32_t armourRolls[weaponDamageTypes] = {};
    for (int t = 0; t < weaponDamageTypes; ++t) {
        const std::int32_t a = front.armourDice[t];
        if (!armourMakesHarmless(a) && holdsDice(a)) {
            armourRolls[t] = rollDiceByte(a);
        }
    }
    std::int32_t total = 0;
    for (int t = 0; t < weaponDamageTypes; ++t) {
        const std::int32_t w = weapon.damageDice[t];
        const std::int32_t weaponRoll = holdsDice(w) ? rollDiceByte(w) : 0;
        // A harmless armour byte skips the type even though its weapon dice have already been
        // rolled.
        if (armourMakesHarmless(front.armourDice[t]) || weaponRoll <= armourRolls[t]) {
            continue;
        }
        total += weaponRoll - armourRolls[t];
    }
    return total;
}

// Sums every dice byte of the monster's weapon; the player's armour plays no part here.
std::int32_t rollMonsterWeaponDamage(std::int32_t weaponRow) {
    const WeaponRecord& weapon = monsterWeapon(weaponRow);
    std::int32_t total = 0;
    for (std::int32_t diceByte : weapon.damageDice) {
        if (holdsDice(diceByte)) {
            total += rollDiceByte(diceByte);
        }
    }
    return total;
}

// The low three bits of verbBits pick the word. Example: verbBits 10 gives 2, which is 'bites' for
// category 255 and 'wallops' for category 3; any other category says 'hits'.
std::string getAttackVerb(std::int32_t weaponRow) {
    static const char* const natural[8] = {"claws",  "kicks",  "bites", "tears",
                                           "chokes", "lashes", "burns", "stings"};
    static const char* const wielded[8] = {"slashes", "stabs",  "wallops", "impales",
                                           "lashes",  "blasts", "punches", "hits"};
    const WeaponRecord& weapon = monsterWeapon(weaponRow);
    const std::int32_t bits = weapon.verbBits & 7;
    if (weapon.category == 255) {
        return natural[bits];
    }
    if (weapon.category == 3) {
        return wielded[bits];
    }
    return "hits";
}

void resolvePlayerAttack(std::int32_t mode) {
    // Any attack by the player clears the friendly state.
    monsterFriendly = false;
    MonsterRecord& front = encounterGroup[0];
    std::int32_t chance = hitChance(player.skill - front.skill);
    // Only an aimed blow differs here: it takes 5 off the chance, so at the lowest band (1 - 5 =
    // -4) it can never hit. Attack and charge resolve alike.
    if (mode == AttackMode::aimed) {
        chance -= 5;
    }
    const bool hit = chance >= randomBetween(1, 100);
    if (!hit) {
        combatMessage = "You miss.";
        // One aimed miss in two reads as waiting for an opening instead.
        if (mode == AttackMode::aimed && randomBetween(1, 2) == 1) {
            combatMessage = "You wait for an opening.";
        }
    } else {
        practise(player.hitSuccesses, player.strength);
        const std::int32_t row = playerWeaponRow();
        const std::int32_t damage = rollPlayerWeaponDamage(row);
        front.hitPoints -= damage;
        // Experience is half the damage, rounded down: 7 damage gives 3.
        addExperience(damage / 2);
        combatMessage = "You attack the " + front.name + "@with " + weaponTable[row].name;
        combatMessage +=
            damage == 0 ? "@which has no effect!" : "@for " + std::to_string(damage) + ".";
    }
    pushMessage(combatMessage);
    // A blow that leaves nothing slays, at exactly 0 as below it: the loop's
    // own end at 0 would let a won fight go as a flight.
    if (hit && front.hitPoints <= 0) {
        slayFrontMonster();
    }
    // Hands the turn to the monsters; resolveMonsterAttacks hands it back.
    playersTurn = false;
}

void resolveMonsterAttacks() {
    // One body part serves every attacker this round: 0 to 2 give 'you', and 3 to 5 give one part
    // each.
    const std::int32_t part = randomBetween(0, 5);
    const std::string bodyPart = part == 3   ? "your head"
                                 : part == 4 ? "your arm"
                                 : part == 5 ? "your legs"
                                             : "you";
    attackerNumber = 0;
    const MonsterRecord& front = encounterGroup[0];
    // Every attacker uses the front monster's first weapon and skill, so all of them share one
    // chance.
    const std::int32_t weaponRow = front.attackWeapons[0];
    const std::int32_t chance = hitChance(front.skill - player.skill);
    for (int slot = 0; slot < encounterGroupSize; ++slot) {
        // Dead slots do not strike, and once the player's hit points are below 0 the rest hold
        // back; at exactly 0 the attacks go on.
        if (encounterGroup[slot].hitPoints <= 0 || player.hitPoints < 0) {
            continue;
        }
        ++attackerNumber;
        attackerOrdinal = ordinals[attackerNumber - 1];
        const bool hit = chance >= randomBetween(1, 100);
        if (!hit) {
            combatMessage = attackerOrdinal + front.name + " misses.";
        } else {
            const std::string verb = getAttackVerb(weaponRow);
            if (currentMonsterKind == rabidMonsterKind) {
                // A hit by this kind sets the first disease flag.
                player.diseases[0] = 1;
            }
            const std::int32_t damage = rollMonsterWeaponDamage(weaponRow);
            player.hitPoints -= damage;
            combatMessage = attackerOrdinal + front.name + " " + verb + "@" + bodyPart + " with " +
                            monsterWeapon(weaponRow).name;
            combatMessage +=
                damage == 0 ? "@which has no effect!" : "@for " + std::to_string(damage) + ".";
        }
        pushMessage(combatMessage);
        // A hit that leaves the player at 0 or more knocks them down one roll in thirteen, unless
        // they are already down.
        if (hit && !knockedDown && player.hitPoints >= 0 && randomBetween(0, 12) == 0) {
            knockedDown = true;
            knockDownRounds = 2;
            pushMessage("You have been knocked down.");
        }
        if (knockedDown) {
            if (knockDownRounds == 0 && player.hitPoints >= 0) {
                pushMessage("You rise from the ground.");
                knockedDown = false;
            } else {
                --knockDownRounds;
            }
        } else if (knockDownRounds > -1) {
            // Below 0 means nothing; stop there rather than run on.
            --knockDownRounds;
        }
    }
    playersTurn = true;
}

// awardMonsterExperience reads slot 0's base hit points, so it must run before removeFrontMonster
// shifts the group. The front still takes part in the anyAlive scan, but when called from
// resolvePlayerAttack its hit points are 0 or less.
void slayFrontMonster() {
    const MonsterRecord& front = encounterGroup[0];
    pushMessage("The " + front.name + " " + front.slainText + ".");
    awardMonsterExperience(currentMonsterKind);
    bool anyAlive = false;
    for (const MonsterRecord& slot : encounterGroup) {
        anyAlive = anyAlive || slot.hitPoints > 0;
    }
    if (!anyAlive) {
        completeGroup();
    }
    removeFrontMonster();
    monsterDefeated = true;
}

// Multiplies slot 0's base hit points, whatever the kind passed in, by a factor chosen by kind: 8
// for 37, 7 for the mirror, 3 for 27, and 2 otherwise. Example: a mirror with 40 base hit points
// gives 280. The product is taken in 64 bits and capped at INT32_MAX.
void awardMonsterExperience(std::int32_t kind) {
    std::int32_t factor = 2;
    if (kind == 37) {
        factor = 8;
    } else if (kind == mirrorMonsterKind) {
        factor = 7;
    } else if (kind == 27) {
        factor = 3;
    }
    const std::int64_t amount = static_cast<std::int64_t>(encounterGroup[0].baseHitPoints) * factor;
    addExperience(amount > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(amount));
}

// Swaps the primary and secondary weapons. The message names the weapon now in hand, or bare hands
// when the secondary slot was empty.
void switchWeapons() {
    const std::int32_t second = player.secondaryWeapon;
    if (second == noObjectRow) {
        combatMessage = "Switching to bare hands";
    } else {
        combatMessage = "Switching to " + getObjectName(second) + ".";
    }
    player.secondaryWeapon = player.primaryWeapon;
    player.primaryWeapon = second;
    pushMessage(combatMessage);
}

void resetCombatForEncounter() {
    knockedDown = false;
    knockDownRounds = 0;
}

// Clears all of this file's shared state, the knock-down state included.
void resetCombatForTests() {
    combatMessage.clear();
    attackerNumber = 0;
    attackerOrdinal.clear();
    resetCombatForEncounter();
    monsterFriendly = false;
    playersTurn = false;
    monsterDefeated = false;
    encounterMenuState = 0;
    pickUpAfterKill = false;
}
