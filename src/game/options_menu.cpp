// The options, quit and pause screens of the maze.
#include "game/options_menu.h"

#include "game/game_loop.h"
#include "game/save_slots.h"
#include "shell/audio.h"
#include "shell/fixed_screens.h"
#include "shell/game_frames.h"
#include "shell/place_kit.h"
#include "shell/window.h"
#include "world/maze_frame.h"
#include "world/player_record.h"

namespace {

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
                               {{.key = "ESC", .action = backToMaze},
                                {.key = "S", .action = saveFromOptions},
                                {.key = "Q", .action = askToQuit}},
                               drawOptionsScreen};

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
