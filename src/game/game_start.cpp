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

void loadExplorationAssets() {
    loadMazeSounds();
    loadMapTiles();
}

void loadGameAssets() {
    showLoadingScreen();
    loadBackgrounds();
    loadWallTextureNames();
    createWallTextures();
    loadGameImages();
    loadEncounterSounds();
    loadMapsFile();
    loadCells(player.mapNumber);
    loadDescriptions(player.mapNumber);
    loadZones(player.mapNumber);
    loadMessages(player.mapNumber);
    // The sky follows the loaded clock from the first frame.
    updateDaylightPhase();
    // The monster and weapon tables, then the job offers.
    runGameStartHooks();
    loadExplorationAssets();
}

void startGame() {
    loadGameAssets();
    player.screenMode = ScreenMode::maze;
    runGameLoop();
}
