// The statistics rolls of the City and the Dungeon: the spinning reels
// behind their gate, the gate sounds, the stop and the join screen.
#include "world/character_creation.h"
#include "world/stat_reel_screens.h"

#include <string>

#include "shell/audio.h"
#include "shell/input.h"
#include "shell/pictures.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

bool waitsShortened = false;

void drawReelsFrame(std::int32_t scenario) {
    beginFrame();
    drawStatReels();
    if (scenario == Scenario::dungeon) {
        drawDungeonGatePicture();
    } else {
        drawCityGatePicture();
    }
    presentFrame();
}

void drawJoinScreen(std::int32_t column, const std::string& place) {
    beginFrame();
    drawUpperText(2, 11, "You are now joined.  Prepare to enter");
    drawUpperText(column, 13, place);
    presentFrame();
}

// The reels spin, one step of their clock per frame, until a frame brings a
// key name (the window's "QUIT" too); that frame's step still runs.
void spinStatReels(std::int32_t scenario) {
    for (;;) {
        drawReelsFrame(scenario);
        const std::string key = readKeyName();
        stepStatReels(scenario);
        if (!key.empty()) {
            return;
        }
    }
}

// Pictures, reels and scenario before the first frame: the scenario picks
// the digit set.
void beginRoll(std::int32_t scenario) {
    player.scenario = scenario;
    loadDigitAndGateImages();
    startStatReels(scenario);
}

} // namespace

void setCreationWaitsShortened(bool shortened) {
    waitsShortened = shortened;
}

void blockCreationFor(std::int32_t milliseconds) {
    if (!waitsShortened && milliseconds > 0) {
        sleepFor(milliseconds);
    }
}

void rollCityCharacter() {
    beginRoll(Scenario::city);
    loadCityGateSounds();
    playCityGate1();

    spinStatReels(Scenario::city);

    stopCityGate1();
    playCityGate3();
    stopStatReels(Scenario::city);
    // A sound that failed to load never plays, so its wait ends at once.
    while (isCityGate3Playing()) {
        drawReelsFrame(Scenario::city);
    }
    playCityGate4();
    while (isCityGate4Playing()) {
        drawJoinScreen(7, "Quorvane, The City.");
    }

    storeRolledStatistics(Scenario::city);
}

void rollDungeonCharacter() {
    beginRoll(Scenario::dungeon);
    loadDungeonGateSounds();
    playDungeonGate1Loop();

    spinStatReels(Scenario::dungeon);

    stopDungeonGate1Loop();
    playDungeonGate2();
    stopStatReels(Scenario::dungeon);
    drawReelsFrame(Scenario::dungeon);
    // Nine seconds whatever the sounds do: four before the join screen,
    // which is then drawn again each second.
    for (int i = 0; i < 3; ++i) {
        blockCreationFor(1000);
    }
    for (int i = 0; i < 6; ++i) {
        blockCreationFor(1000);
        drawJoinScreen(6, "Quorvane, The Dungeon.");
    }

    storeRolledStatistics(Scenario::dungeon);
}
