/*
 * Starts and ends encounters and runs the parts of a turn that only change shared state: the
 * active flag, the round counter, whose turn it is, the menu state and whether the monster is
 * friendly. startEncounter resets that state and builds the group. It then picks the opening menu
 * and the friendliness from currentMonsterKind and the group's front, so those two steps come
 * after setUpEncounterGroup. endEncounterFrame runs after each frame's key, and finishEncounter
 * runs once after the last frame. The menu actions only set flags, the menu state and the player's
 * alignment.
 */
#include "encounters/encounter_turns.h"

#include <algorithm>
#include <iterator>

#include "encounters/combat.h"
#include "encounters/encounter_animation.h"
#include "encounters/encounter_group.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_state.h"
#include "encounters/message_queue.h"
#include "encounters/transactions.h"
#include "shell/settings.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// The top of the alignment range that yieldToKnight and refuseKnight keep the player within, 0 to
// 255.
constexpr std::int32_t highestAlignment = 255;
// A front monster with alignment at or above this can be friendly; 127 never is.
constexpr std::int32_t friendlyAlignment = 128;
// The monsters' turn in which a friendly monster goes its way.
constexpr std::int32_t friendlyLeavingRound = 3;

// The three roles with a speech of their own open on their menu; every other kind opens straight
// on battle.
std::int32_t openingMenuFor(std::int32_t kind) {
    switch (kind) {
    case MonsterRole::knight:
        return EncounterMenuState::knightChallenge;
    case MonsterRole::pauper:
        return EncounterMenuState::pauperPlea;
    case MonsterRole::robber:
        return EncounterMenuState::robberDemand;
    default:
        return EncounterMenuState::battle;
    }
}

// Copies the kind's first and last animation steps into the shared animation state and asks for a
// restart, so the new sprite begins at its first step.
void startAnimationFor(std::int32_t kind) {
    // A kind outside the table animates like the blank row the group holds.
    const std::int32_t row = kind >= 0 && kind < monsterKindCount ? kind : blankMonsterKind;
    encounterAnimFirstStep = monsterTable[row].firstAnimationStep;
    encounterAnimLastStep = monsterTable[row].lastAnimationStep;
    encounterAnimRestart = true;
}

} // namespace

void startEncounter(std::int32_t kind, std::int32_t count) {
    monsterDefeated = false;
    encounterActive = true;
    encounterRound = 0;
    playersTurn = true;
    resetCombatForEncounter();
    encounterMenuState = EncounterMenuState::battle;
    encounterKey.clear();
    startAnimationFor(kind);
    player.messageLine = std::string(40, ' ');
    player.cellOffset = displayMode == DisplayMode::newArtFullView ? 0.3f : 1.5f;
    clearMessageQueue();
    setUpEncounterGroup(kind, count);
    // The menu is set to battle above and replaced here, once the group and currentMonsterKind are
    // set up.
    encounterMenuState = openingMenuFor(currentMonsterKind);
    decideMonsterFriendly();
}

// Friendly only when all three checks pass. Example: alignment 200 with intelligence 0 but wisdom
// 3 is friendly; alignment 200 with both at 0 is not. The list is checked against
// currentMonsterKind, while the statistics come from the group's front.
void decideMonsterFriendly() {
    const MonsterRecord& front = encounterGroup[0];
    const bool neverFriendly =
        std::find(std::begin(neverFriendlyKinds), std::end(neverFriendlyKinds),
                  currentMonsterKind) != std::end(neverFriendlyKinds);
    const bool mindless = front.intelligence == 0 && front.wisdom == 0;
    monsterFriendly = front.alignment >= friendlyAlignment && !neverFriendly && !mindless;
}

// A friendly monster never attacks: it hands the turn back until the leaving round. The round
// starts at 0 and is counted after either branch, so it leaves on the fourth monsters' turn.
void runMonstersTurn() {
    if (monsterFriendly) {
        if (encounterRound == friendlyLeavingRound) {
            letMonsterLeave();
        } else {
            playersTurn = true;
        }
    } else {
        resolveMonsterAttacks();
    }
    ++encounterRound;
}

void endEncounterFrame(const std::string& key) {
    // Only hit points below 0 end the encounter here; exactly 0 does not.
    if (player.hitPoints < 0) {
        encounterActive = false;
    }
    if (key == "SPACE") {
        popMessage();
        // Pushes fill the lowest free slot and pops shift down, so a free slot 0 means the queue
        // is empty.
        if (messageQueue[0] == freeMessageSlot) {
            messagesPending = false;
        }
    }
    countLiveMonsters();
    // Only slot 0 is checked, and only after countLiveMonsters has run.
    if (encounterGroup[0].hitPoints == 0) {
        encounterActive = false;
    }
}

void finishEncounter() {
    if (player.fixedEncounter) {
        // Off the square as out of a place, or the next pass meets it again;
        // at the encounter's own offset.
        const std::int32_t squareX = player.x;
        const std::int32_t squareY = player.y;
        stepBackOffThisCell();
        player.cellOffset = 1.0f;
        player.fixedEncounter = false;
        if (player.x == squareX && player.y == squareY) {
            holdSquareUntilSteppedOff(); // walled in: no way off it
        }
        // The square is no way back: a place entered from here returns here.
        keepWayBackHere();
    }
    // The maze screen comes back whether or not the encounter was fixed.
    player.screenMode = ScreenMode::maze;
}

void endEncounterAtOnce() {
    encounterActive = false;
}

void yieldToKnight() {
    encounterActive = false;
    // The value is capped at 254, then raised by one: 255 stays 255, and 100 becomes 101.
    player.alignment = std::min(player.alignment, highestAlignment - 1) + 1;
}

void refuseKnight() {
    pushMessage("Have at you!");
    // The value is floored at 1, then lowered by one: 0 stays 0, and 10 becomes 9. Clearing
    // friendliness makes the monsters' turn attack.
    player.alignment = std::max(player.alignment, 1) - 1;
    monsterFriendly = false;
    encounterMenuState = EncounterMenuState::battle;
}

void refuseRobber() {
    monsterFriendly = false;
    encounterMenuState = EncounterMenuState::battle;
}

// Only the menu changes: a friendly monster stays friendly and still does not attack.
void turnToBattle() {
    encounterMenuState = EncounterMenuState::battle;
}

void hailOrHealer() {
    if (currentMonsterKind == MonsterRole::wanderingHealer &&
        player.scenario == Scenario::dungeon) {
        encounterMenuState = EncounterMenuState::healerOffer;
    } else {
        // Any other kind, or the healer outside the Dungeon, is hailed.
        hailMonster();
    }
}
