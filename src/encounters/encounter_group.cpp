/*
 * Keeps the monsters being met in encounterGroup, with slot 0 in front. setUpEncounterGroup fills
 * the group from monsterTable, removeFrontMonster shifts the rest forward, and countLiveMonsters
 * recounts the living. The blank row placed in empty slots has 0 hit points, which keeps those
 * slots out of the count. The header text and the greeting sound are derived from this state.
 */
#include "encounters/encounter_group.h"

#include "items/object_buffer.h"
#include "items/weapon_tables.h"
#include "world/game_types.h"
#include "world/player_record.h"

MonsterRecord encounterGroup[encounterGroupSize];
// Set only by setUpEncounterGroup and countLiveMonsters; removeFrontMonster leaves it unchanged.
std::int32_t liveMonsterCount = 0;
// Written only when a living slot is found; with none, it keeps its old value.
std::int32_t frontMonsterIndex = 0;
std::int32_t currentMonsterKind = 0;
std::int32_t encounterRound = 0;

namespace {

const MonsterRecord& tableRow(std::int32_t kind) {
    if (kind < 0 || kind >= monsterKindCount) {
        return monsterTable[blankMonsterKind];
    }
    return monsterTable[kind];
}

// The mirror takes the player's current hit points as both its hit points and its base, plus the
// player's weapon row, which is 0 when no primary weapon is held.
void copyPlayerInto(MonsterRecord& slot) {
    slot.hitPoints = player.hitPoints;
    slot.baseHitPoints = player.hitPoints;
    slot.strength = player.strength;
    slot.intelligence = player.intelligence;
    slot.skill = player.skill;
    slot.speed = player.speed;
    slot.attackWeapons[0] = player.primaryWeapon == noObjectRow ? 0 : playerWeaponRow();
}

} // namespace

// primaryWeapon is a row of objectBuffer. It must lie below both the buffer size and the player's
// object count, and that row's tableIndex must lie inside weaponTable.
std::int32_t playerWeaponRow() {
    const std::int32_t row = player.primaryWeapon;
    if (row < 0 || row >= objectBufferSize || row >= player.objectCount) {
        return bareHandsWeapon;
    }
    const std::int32_t index = objectBuffer[row].tableIndex;
    if (index < 0 || index >= weaponTableSize) {
        return bareHandsWeapon;
    }
    return index;
}

void setUpEncounterGroup(std::int32_t kind, std::int32_t count) {
    // Example: a count of 0 becomes 1, and 12 becomes 8.
    if (count < 1) {
        count = 1;
    }
    if (count > encounterGroupSize) {
        count = encounterGroupSize;
    }
    // Every slot is blanked first, so no slot past count keeps a monster from an earlier group.
    for (MonsterRecord& slot : encounterGroup) {
        slot = monsterTable[blankMonsterKind];
    }
    for (std::int32_t i = 0; i < count; ++i) {
        encounterGroup[i] = tableRow(kind);
        if (kind == mirrorMonsterKind) {
            copyPlayerInto(encounterGroup[i]);
        }
    }
    currentMonsterKind = kind;
    player.encounterKind = kind;
    liveMonsterCount = count;
}

void removeFrontMonster() {
    for (int i = 0; i + 1 < encounterGroupSize; ++i) {
        encounterGroup[i] = encounterGroup[i + 1];
    }
    encounterGroup[encounterGroupSize - 1] = monsterTable[blankMonsterKind];
}

void countLiveMonsters() {
    liveMonsterCount = 0;
    bool found = false;
    for (int i = 0; i < encounterGroupSize; ++i) {
        if (encounterGroup[i].hitPoints > 0) {
            ++liveMonsterCount;
            if (!found) {
                frontMonsterIndex = i;
                found = true;
            }
        }
    }
}

// A lone monster whose name starts with A, O, I, U, o, a or i always reads 'You encounter an',
// even after round 0. Any other name, or an empty one, takes the round's verb and 'a'. With no
// living monster the text is empty.
std::string encounterHeaderText() {
    const std::string verb = encounterRound == 0 ? "encounter" : "face";
    const MonsterRecord& front = encounterGroup[0];
    if (liveMonsterCount == 1) {
        const char first = front.name.empty() ? '\0' : front.name[0];
        switch (first) {
        case 'A':
        case 'O':
        case 'I':
        case 'o':
        case 'U':
        case 'a':
        case 'i':
            return "You encounter an " + front.name + ".";
        default:
            return "You " + verb + " a " + front.name + ".";
        }
    }
    if (liveMonsterCount >= 2) {
        return "You " + verb + " " + std::to_string(liveMonsterCount) + " " + front.pluralName +
               ".";
    }
    return "";
}

// In the city, alignment 128 or more gives 0 and anything lower gives 1. In the dungeon, below 128
// gives 2, exactly 128 gives 3 and above gives 4. Any other scenario gives noEncounterSound.
std::int32_t encounterSoundFor(std::int32_t scenario, std::int32_t alignment) {
    if (scenario == Scenario::city) {
        return alignment >= 128 ? 0 : 1;
    }
    if (scenario == Scenario::dungeon) {
        if (alignment < 128) {
            return 2;
        }
        return alignment == 128 ? 3 : 4;
    }
    return noEncounterSound;
}

void resetEncounterGroupForTests() {
    for (MonsterRecord& slot : encounterGroup) {
        slot = MonsterRecord{};
    }
    liveMonsterCount = 0;
    frontMonsterIndex = 0;
    currentMonsterKind = 0;
    encounterRound = 0;
}
