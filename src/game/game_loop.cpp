// The exploration loop. Each pass is one frame: what the player's cell does,
// the maze screen, the game minute, then the action of the key read.
#include "game/game_loop.h"

#include <string>
#include <utility>

#include "encounters/encounters.h"
#include "game/death_screens.h"
#include "game/info_screens.h"
#include "game/location_dispatcher.h"
#include "game/options_menu.h"
#include "guilds/floor_objects.h"
#include "items/get_and_drop_screens.h"
#include "items/inventory_screens.h"
#include "items/item_screens.h"
#include "items/object_buffer.h"
#include "items/spell_casting_screens.h"
#include "shell/audio.h"
#include "shell/game_frames.h"
#include "shell/input.h"
#include "shell/window.h"
#include "world/automap.h"
#include "world/automap_screens.h"
#include "world/clock.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/maze_frame.h"
#include "world/mini_map.h"
#include "world/movement.h"
#include "world/player_record.h"
#include "world/stairs_and_pads.h"

bool gameRunning = false;
bool quitToMenu = false;

FrameClock frameClock;
GameDuration frameTime{};
GameDuration minuteTimer{};

namespace {

GameDuration fixedFrameTime{};

void measureFrameTime() {
    const GameDuration measured = frameClock.restart();
    frameTime = fixedFrameTime == GameDuration::zero() ? measured : fixedFrameTime;
}

// The player's own cell: seen on the automap, its walls, its place.
void lookUpPlayerCell() {
    // A position off the map reads as an open cell with nothing in it.
    const bool onMap = isInsideMap(player.x, player.y);
    const std::int32_t cell = onMap ? cellIndex(player.x, player.y) : -1;
    if (onMap && player.mapNumber >= 0 && player.mapNumber < automapPlanes) {
        automapSeen[player.mapNumber * automapPlaneSize + cell] = 1;
    }
    loadCellView(cell);
    const MapCell& here = cellAt(cell);
    player.locationCode = here.locationCode;
    player.placeId = here.placeId;
    updateZone();
}

void countGameTime() {
    minuteTimer += frameTime;
    if (minuteTimer.count() >= gameMinuteMicroseconds) {
        checkRandomEncounter();
        // Reset rather than reduced: a long visit somewhere counts as one
        // minute only.
        minuteTimer = GameDuration::zero();
        advanceMinute();
    }
}

void updateHammer(bool& hammerStarted) {
    const bool atSmithy = player.locationCode == smithyHammerCode;
    if (atSmithy && !hammerStarted) {
        startSmithyHammer();
        hammerStarted = true;
    } else if (!atSmithy && hammerStarted) {
        stopSmithyHammer();
        hammerStarted = false;
    }
}

void stepInfoPage(std::int32_t delta) {
    player.infoPage += delta;
    if (player.infoPage < 1) {
        player.infoPage = infoPageCount;
    } else if (player.infoPage > infoPageCount) {
        player.infoPage = 1;
    }
}

void previousInfoPage() {
    stepInfoPage(-1);
}

void nextInfoPage() {
    stepInfoPage(1);
}

void useAnItem() {
    runInventoryPages(InventoryMode::use);
}

void dropAnItem() {
    runInventoryPages(InventoryMode::drop);
}

void toggleDebugPanel() {
    player.debugPanelShown = !player.debugPanelShown;
}

void toggleFKey() {
    player.fKeyToggle = !player.fKeyToggle;
}

void toggleMiniMap() {
    player.miniMapShown = !player.miniMapShown;
}

template <std::int32_t page> void showInfoPage() {
    static_assert(page >= 1 && page <= infoPageCount);
    player.infoPage = page;
}

struct MazeKeyRow {
    const char* key;
    void (*act)();
};

// The maze's keys. Closing the window in the maze asks, as ESC does.
const MazeKeyRow mazeKeys[] = {
    {"left", turnLeft},       {"J", turnLeft},           {"right", turnRight},
    {"L", turnRight},         {"up", moveForward},       {"I", moveForward},
    {"down", moveBackward},   {"K", moveBackward},       {"U", useAnItem},
    {"D", dropAnItem},        {"C", runCastMenu},        {"B", showObjectBufferList},
    {"G", pickUpObjectsHere}, {"P", showPauseScreen},    {",", previousInfoPage},
    {".", nextInfoPage},      {"F12", toggleDebugPanel}, {"F11", compactObjectBuffer},
    {"F1", showInfoPage<1>},  {"F2", showInfoPage<2>},   {"F3", showInfoPage<3>},
    {"F4", showInfoPage<4>},  {"F5", showInfoPage<5>},   {"F6", showInfoPage<6>},
    {"F7", showInfoPage<7>},  {"F8", showInfoPage<8>},   {"F", toggleFKey},
    {"A", toggleMiniMap},     {"M", runAutomapScreen},   {"T", promptTeleport},
    {"ESC", runOptionsMenu},  {"QUIT", runOptionsMenu},
};

// What one key name does in the maze: its row's action, or nothing.
void actOnMazeKey(const std::string& key) {
    for (const MazeKeyRow& row : mazeKeys) {
        if (key == row.key) {
            row.act();
            return;
        }
    }
}

// A pass that would show the same picture again keeps it (presentFrame).
void showMaze() {
    beginMazeFrame();
    drawInfoScreen();
    presentFrame();
}

void runPass(bool& hammerStarted) {
    measureFrameTime();
    if (player.scenario == Scenario::dungeon) {
        applyTeleportPad();
    }
    // Zero hit points still live; the pass runs to its end either way.
    if (player.hitPoints < 0) {
        player.alive = false;
    }
    dispatchLocation();
    // One blank, written as a count: GCC 12 warns falsely (-Wrestrict) on a
    // one-letter literal assigned to a string inlined this deep.
    player.messageLine.assign(1, ' ');
    lookUpPlayerCell();
    if (player.scenario == Scenario::dungeon) {
        checkFixedEncounters();
        if (player.scenario == Scenario::dungeon) {
            revealSpecialObject();
        }
    }
    noteObjectsHere();
    showMaze();
    countGameTime();
    updateHammer(hammerStarted);
    const std::string key = readKeyName();
    actOnMazeKey(key);
}

} // namespace

void setFixedFrameTimeForTests(GameDuration duration) {
    fixedFrameTime = duration;
}

void runGameLoop() {
    gameRunning = true;
    quitToMenu = false;
    bool hammerStarted = false;
    // A character saved after dying goes straight to the death screen.
    while (gameRunning && player.alive) {
        runPass(hammerStarted);
    }
    if (quitToMenu) {
        gameRunning = false;
        return;
    }
    stopSmithyHammer();
    runDeathScreen();
    gameRunning = false;
}
