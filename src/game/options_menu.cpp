// The options, quit, pause and death screens of the maze.
#include "game/options_menu.h"

#include "game/game_loop.h"
#include "game/save_slots.h"
#include "shell/audio.h"
#include "shell/fixed_screens.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/song_lyrics.h"
#include "shell/status_header.h"
#include "shell/window.h"
#include "world/maze_frame.h"
#include "world/player_record.h"

namespace {

// Starting the song again restarts its words too.
void playDeathSong() {
    loadLyricScript("death.txt");
    playDeathMusic(player.musicSetB);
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

// A bare page with the header and the death song's words.
void beginDeathFrame() {
    songClock.restart();
    beginFrame();
    drawStatusHeader();
    updateSongLyrics();
}

bool restartDeathSong() {
    playDeathSong();
    return true;
}

const PlaceMenu deathMenu = {beginDeathFrame,
                             TextArea::lower,
                             {{"", centredColumn, 3, "You're DEAD.", "", nullptr},
                              {"", centredColumn, 8, "(Press SPACE to continue)", "", nullptr},
                              {"F1", 0, 0, "", "", restartDeathSong},
                              {"SPACE", 0, 0, "", "", nullptr}},
                             nullptr};

} // namespace

void runOptionsMenu() {
    if (gameRunning) {
        runMenu(optionsMenu);
    }
}

void confirmQuit() {
    if (askYesNo(beginFrame, drawQuitPrompt)) {
        stopSmithyHammer();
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
    runMenu(deathMenu);
    stopDeathMusic();
}
