// Starting a game: everything is loaded again in a fixed order at every
// start, then the game loop runs until the player quits or dies.
#include "game/game_start.h"

#include "game/game_loop.h"
#include "shell/audio.h"
#include "shell/pictures.h"
#include "shell/window.h"
#include "world/clock.h"
#include "world/map_data.h"
#include "world/map_list.h"
#include "world/maze_pictures.h"
#include "world/mini_map.h"
#include "world/player_record.h"
#include "world/subsystem_hooks.h"

namespace {

void loadWallTextures() {
    loadWallTextureNames();
    createWallTextures();
}

void loadCurrentMap() {
    loadMapsFile();
    loadCells(player.mapNumber);
    loadDescriptions(player.mapNumber);
    loadZones(player.mapNumber);
    loadMessages(player.mapNumber);
    // The sky follows the loaded clock from the first frame.
    updateDaylightPhase();
}

// The rule tables' hooks (the monster and weapon tables, then the job
// offers) come after the map, the exploration assets last.
const StartPart gameStartParts[] = {
    {.what = "the loading screen", .run = alwaysGoesOn<showLoadingScreen>},
    {.what = "backgrounds", .run = alwaysGoesOn<loadBackgrounds>},
    {.what = "wall textures", .run = alwaysGoesOn<loadWallTextures>},
    {.what = "pictures", .run = alwaysGoesOn<loadGameImages>},
    {.what = "encounter sounds", .run = alwaysGoesOn<loadEncounterSounds>},
    {.what = "the map", .run = alwaysGoesOn<loadCurrentMap>},
    {.what = "the rule tables", .run = alwaysGoesOn<runGameStartHooks>},
    {.what = "door and hammer sounds, map tiles", .run = alwaysGoesOn<loadExplorationAssets>},
};

} // namespace

void loadExplorationAssets() {
    loadMazeSounds();
    loadMapTiles();
}

bool runStartParts(std::span<const StartPart> parts, StartPartHook afterPart) {
    for (const StartPart& part : parts) {
        if (!part.run()) {
            return false;
        }
        if (afterPart != nullptr) {
            afterPart(part);
        }
    }
    return true;
}

void loadGameAssets(StartPartHook afterPart) {
    runStartParts(gameStartParts, afterPart);
}

void startGame() {
    loadGameAssets();
    player.screenMode = ScreenMode::maze;
    runGameLoop();
}
