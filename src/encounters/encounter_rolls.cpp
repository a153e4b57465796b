// The encounter rolls: a random monster once a game minute, the Dungeon's
// once-only squares and the kings' lairs, each run as a whole encounter.
#include "encounters/encounter_rolls.h"

#include <iostream>

#include "encounters/combat.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_state.h"
#include "encounters/encounter_tables.h"
#include "encounters/transaction_screens.h"
#include "items/get_and_drop_screens.h"
#include "items/object_buffer.h"
#include "shell/audio.h"
#include "shell/random.h"
#include "world/game_types.h"
#include "world/maze_message_screens.h"
#include "world/player_record.h"

namespace {

EncounterRunner encounterRunnerHook = nullptr;
void (*treasureDropHook)() = nullptr;
// Whether the last pass stood on a lair: what waits there is offered on the
// step onto it, not on every pass while the player stays.
bool onLairLastPass = false;

void startEncounter(std::int32_t kind, std::int32_t count) {
    if (encounterRunnerHook != nullptr) {
        encounterRunnerHook(kind, count);
        return;
    }
    runEncounter(kind, count);
}

// What a slain king left without room waits at his lair: laid down and
// offered once there is room, else the player is told again.
void offerWhatTheLairKeeps(const KingsLair& lair) {
    std::int32_t& keeps = player.*lair.keeps;
    if (keeps <= 0 || !(player.*lair.kingSlain)) {
        return;
    }
    if (addQuestItemOnFloor(keeps - 1) == noObjectRow) {
        showMazeMessage("@What the king left lies here,@but thy pack is too full for it.@@"
                        "Come back with room to spare.");
        return;
    }
    keeps = 0;
    pickUpObjectsHere();
}

void runLairFight(const KingsLair& lair) {
    const std::int32_t fight = lairFightFor(player.*lair.kingSlain, player.*lair.fightPending);
    if (fight == LairFight::none) {
        if (!onLairLastPass) {
            offerWhatTheLairKeeps(lair);
        }
        return;
    }
    player.*lair.fightPending = false;
    if (fight == LairFight::king) {
        startEncounter(lair.kingKind, 1);
        if (!(player.*lair.kingSlain)) {
            return;
        }
    }
    startEncounter(lair.hordeKind, lair.hordeCount);
}

void runFixedSquare(std::int32_t code, const FixedEncounterRecord& square, bool held) {
    const std::int32_t index = code - firstFixedEncounterCode;
    if (player.fixedEncounterDone[index] || held) {
        return;
    }
    player.fixedEncounter = true;
    player.fixedEncounterSquare = index;
    startEncounter(square.monsterKind, square.count);
}

} // namespace

void setEncounterRunnerForTests(EncounterRunner runner, void (*dropTreasure)()) {
    encounterRunnerHook = runner;
    treasureDropHook = dropTreasure;
    onLairLastPass = false;
    forgetHeldSquare();
}

void checkFixedEncounters() {
    // Every pass asks, so that a step off the held square frees it.
    const bool held = standsOnHeldSquare();
    const std::int32_t code = player.locationCode;
    const KingsLair* lair = kingsLairAt(code);
    if (lair != nullptr) {
        runLairFight(*lair);
    } else if (const FixedEncounterRecord* square = fixedEncounterAt(code)) {
        runFixedSquare(code, *square, held);
    }
    onLairLastPass = lair != nullptr;
}

void checkRandomEncounter() {
    if (isEncounterSoundStopped() && randomBetween(0, player.stealth) == 0) {
        rollRandomEncounter();
    }
}

void rollRandomEncounter() {
    player.screenMode = ScreenMode::encounter;
    const bool rolls =
        randomEncounterTable(player.scenario, player.daylightPhase, player.zone) != nullptr;
    const std::int32_t r = rolls ? randomBetween(0, encounterRollHigh) : 0;
    const RandomEncounterKind met = randomEncounterKind(player.scenario, player.daylightPhase,
                                                        player.zone, player.mapNumber, r);
    if (met.dungeonRollMissed) {
        std::cout << "Error: Monster 0 rolled!" << std::endl;
    }
    // Random encounters always bring one monster.
    startEncounter(met.kind, 1);
    if (!monsterDefeated) {
        return;
    }
    if (encounterRunnerHook == nullptr) {
        dropMonsterTreasure();
    } else if (treasureDropHook != nullptr) {
        treasureDropHook();
    }
}
