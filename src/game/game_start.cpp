// Starting a game: everything is loaded again in a fixed order at every
// start, then the game loop runs until the player quits or dies.
#include "game/game_start.h"

#include "game/game_loop.h"
#include "shell/audio.h"
#include "shell/pictures.h"
#include "shell/window.h"
#include "world/clock.h"
#include "world/map_data.h"
#include "world/mini_map.h"
#include "world/player_record.h"
#include "world/subsystem_hooks.h"

namespace {

// A file that cannot be read is reported by SFML and leaves the sound silent.
void loadSound(sf::SoundBuffer& buffer, sf::Sound& sound, const char* path) {
    buffer.loadFromFile(path);
    sound.setBuffer(buffer);
}

} // namespace

void loadExplorationAssets() {
    loadSound(cityDoorBuffer, cityDoorSound, "data/audio/cityDoor.wav");
    loadSound(citySecretDoorBuffer, citySecretDoorSound, "data/audio/citySecretDoor.wav");
    loadSound(dungeonDoorBuffer, dungeonDoorSound, "data/audio/dungeonDoor.wav");
    loadSound(dungeonSecretDoorBuffer, dungeonSecretDoorSound, "data/audio/dungeonSecretDoor.wav");
    loadSound(smithyHammerBuffer, smithyHammerSound, "data/audio/smithyHammer3.wav");
    smithyHammerSound.setLoop(true);
    loadMapTiles();
}

void loadGameAssets() {
    showLoadingScreen();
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
