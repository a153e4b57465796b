// The options, quit, pause and death screens of the maze and the message box
// shown over it.
#include "world/options_menu.h"

#include <string>

#include "shell/fixed_screens.h"
#include "shell/game_frames.h"
#include "shell/input.h"
#include "shell/song_lyrics.h"
#include "shell/status_header.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/game_loop.h"
#include "world/player_record.h"
#include "world/save_slots.h"

namespace {

// Starting the song again restarts its words too.
void playDeathSong() {
    deathMusic.stop();
    deathMusic.openFromFile(player.musicSetB ? "data/audio/B/death.ogg" : "data/audio/death.ogg");
    loadLyricScript("death.txt");
    deathMusic.play();
}

} // namespace

void runOptionsMenu() {
    while (gameRunning) {
        beginFrame();
        drawOptionsScreen();
        presentFrame();
        const std::string key = readKeyName();
        if (key == "ESC") {
            player.screenMode = ScreenMode::maze;
            return;
        }
        if (key == "S") {
            // The slot menu puts the screen mode back itself; saved or not,
            // the options screen closes.
            saveCharacter();
            return;
        }
        if (key == "Q") {
            confirmQuit();
        }
    }
}

void confirmQuit() {
    for (;;) {
        beginFrame();
        drawQuitPrompt();
        presentFrame();
        const std::string key = readKeyName();
        if (key == "Y") {
            smithyHammerSound.stop();
            gameRunning = false;
            quitToMenu = true;
            return;
        }
        if (key == "N") {
            return;
        }
    }
}

void showPauseScreen() {
    do {
        beginMazeFrame();
        drawCentredLines("(Paused)@@@@@(Press SPACE to continue)");
        presentFrame();
    } while (readKeyName() != "SPACE");
}

void runDeathScreen() {
    player.fixedEncounter = false;
    player.miniMapShown = false;
    player.screenMode = ScreenMode::death;
    playDeathSong();
    for (;;) {
        songClock.restart();
        beginFrame();
        drawStatusHeader();
        updateSongLyrics();
        drawCentredLinesFrom(3, "You're DEAD.");
        drawCentredLinesFrom(8, "(Press SPACE to continue)");
        presentFrame();
        const std::string key = readKeyName();
        if (key == "F1") {
            playDeathSong();
        } else if (key == "SPACE") {
            break;
        }
    }
    deathMusic.stop();
}

void showMazeMessage(const std::string& text) {
    const std::string shown = text + "@@<<< Press SPACE to continue >>>";
    do {
        beginMazeFrame();
        drawCentredLinesFrom(1, shown);
        presentFrame();
    } while (readKeyName() != "SPACE");
}
