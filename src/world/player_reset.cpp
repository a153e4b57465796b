// The new-character values of the record. A rule file: it calls no screen,
// so the rule tests can reset a player without a window.
#include "world/player_reset.h"

#include <algorithm>

#include "world/player_record.h"
#include "world/subsystem_hooks.h"

namespace {

template <typename T, std::size_t n> void fillAll(T (&values)[n], T value) {
    std::fill(values, values + n, value);
}

// The clock, with the teleport mark and the info page.
void resetClock(PlayerRecord& p) {
    p.teleportMark = 0;
    p.infoPage = 1;
    p.daylightPhase = 0;
    p.minute = 0;
    p.hour = 8;
    p.day = 30;
    p.month = 4;
    p.year = 0;
}

// The view fields and previousX / previousY are left: the maze screen and the
// first step recompute them.
void resetPosition(PlayerRecord& p) {
    p.scenario = Scenario::none;
    p.mapNumber = 0;
    p.mapWidth = 64;
    p.mapHeight = 64;
    p.x = 63;
    p.y = 63;
    p.facing = Facing::north;
    p.locationCode = 0;
    p.cellOffset = 1.0f;
}

// Stand-ins until the creation roll replaces them.
void resetStatistics(PlayerRecord& p) {
    p.stamina = 24;
    p.charisma = 25;
    p.strength = 25;
    p.intelligence = 25;
    p.wisdom = 13;
    p.skill = 23;
    p.maxHitPoints = 20;
    p.hitPoints = 20;
    p.experience = 0;
    p.level = 0;
    p.charmSuccesses = 0;
    p.trickSuccesses = 0;
    p.hitSuccesses = 0;
    p.speed = 10;
    p.stealth = 4;
    p.alignment = 128;
    p.treasureFinding = 15;
}

void resetDisplayAndName(PlayerRecord& p) {
    p.debugPanelShown = false;
    p.fKeyToggle = false;
    p.miniMapShown = false;
    p.alive = true;
    p.reservedFlag2 = true;
    p.sex = Sex::none;
    p.name = "Acrinimiril";
    p.zone = 0;
    p.textureSet = 0;
    p.screenMode = ScreenMode::maze;
    p.viewLocationCode = 0;
}

void resetGoods(PlayerRecord& p) {
    p.silverCoins = 0;
    p.goldCoins = 0;
    p.copperCoins = 250;
    p.foodPackets = 3;
    p.torches = 3;
    p.waterFlasks = 3;
    p.timepieces = 0;
    p.crystals = 0;
    p.jewels = 0;
    p.gems = 0;
    p.compasses = 0;
    p.keys = 0;
}

void resetNeedsAndAfflictions(PlayerRecord& p) {
    p.thirst = 0;
    p.hunger = 0;
    p.foodTally = 0;
    p.intoxication = 0;
    p.invisible = 0;
    fillAll(p.diseases, 0);
    fillAll(p.poisons, 0);
    p.deluded = 0;
    fillAll(p.invulnerabilities, 0);
    p.noticeability = 0;
    p.protectionPlus1 = 0;
    p.protectionPlus2 = 0;
}

// The doors this character has opened; the places keep their own fields.
void resetOpenedDoors(PlayerRecord& p) {
    fillAll(p.openedDoors, OpenedDoorRecord{0, 0, 0, 0});
    p.openedDoorCount = 0;
}

} // namespace

void resetPlayer() {
    resetClock(player);
    resetPosition(player);
    resetStatistics(player);
    resetDisplayAndName(player);
    resetGoods(player);
    resetNeedsAndAfflictions(player);
    resetOpenedDoors(player);
    // After the position: the robe is put down on the player's square.
    runCharacterResetHooks();
}

void resetPlayerForLoad() {
    const bool storyTold = player.cryptStoryTold;
    resetPlayer();
    player.cryptStoryTold = storyTold;
}
