// The encounter rolls: a random monster once a game minute, the Dungeon's
// once-only squares and the kings' lairs, each run as a whole encounter.
#include <iostream>

#include "encounters/combat.h"
#include "encounters/encounter_loop.h"
#include "encounters/encounter_tables.h"
#include "encounters/encounters.h"
#include "encounters/transactions.h"
#include "shell/audio.h"
#include "shell/random.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

EncounterRunner encounterRunnerHook = nullptr;
void (*treasureDropHook)() = nullptr;

void startEncounter(std::int32_t kind, std::int32_t count) {
    if (encounterRunnerHook != nullptr) {
        encounterRunnerHook(kind, count);
        return;
    }
    runEncounter(kind, count);
}

void runLairFight(const KingsLair& lair) {
    const std::int32_t fight = lairFightFor(player.*lair.kingSlain, player.*lair.fightPending);
    if (fight == LairFight::none) {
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

void runFixedSquare(std::int32_t code, const FixedEncounterRecord& square) {
    const std::int32_t index = code - firstFixedEncounterCode;
    if (player.fixedEncounterDone[index]) {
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
}

void checkFixedEncounters() {
    const std::int32_t code = player.locationCode;
    if (const KingsLair* lair = kingsLairAt(code)) {
        runLairFight(*lair);
    } else if (const FixedEncounterRecord* square = fixedEncounterAt(code)) {
        runFixedSquare(code, *square);
    }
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
