// The options, quit, pause and death screens of the maze and the message box
// shown over it.
#include "world/options_menu.h"

#include <string>

#include "shell/fixed_screens.h"
#include "shell/game_frames.h"
#include "shell/input.h"
#include "shell/place_kit.h"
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

bool backToMaze() {
    player.screenMode = ScreenMode::maze;
    return false;
}

// The slot menu puts the screen mode back itself; saved or not, the options
// screen closes.
bool saveFromOptions() {
    saveCharacter();
    return false;
}

bool askToQuit() {
    confirmQuit();
    return gameRunning;
}

// The options page draws the lines; the menu holds only its keys.
const PlaceMenu optionsMenu = {beginFrame,
                               TextArea::upper,
                               {{"ESC", 0, 0, "", "", backToMaze},
                                {"S", 0, 0, "", "", saveFromOptions},
                                {"Q", 0, 0, "", "", askToQuit}},
                               drawOptionsScreen};

} // namespace

void runOptionsMenu() {
    if (gameRunning) {
        runMenu(optionsMenu);
    }
}

void confirmQuit() {
    if (askYesNo(beginFrame, drawQuitPrompt)) {
        smithyHammerSound.stop();
        gameRunning = false;
        quitToMenu = true;
    }
}

void showPauseScreen() {
    showUntilSpace(beginMazeFrame, 1, "(Paused)@@@@@(Press SPACE to continue)");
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
    showUntilSpace(beginMazeFrame, 1, text + "@@<<< Press SPACE to continue >>>");
}
