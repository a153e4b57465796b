/*
 * Runs the program from start-up to the title screen's loop. runProgram turns character creation
 * on, then runs the start parts in table order and returns 1 if one of them fails; otherwise it
 * loops the main menu until mainMenuRunning is cleared and returns 0. Each pass of the menu draws
 * the logo and the option lines, reads one key name and hands it to character creation, the load
 * screen, the acknowledgements or the font toggle. The logo's texture and sprite are globals that
 * loadLogo fills once during start-up.
 */
#include "game/main_menu.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "game/game_start.h"
#include "game/new_character.h"
#include "game/save_slots.h"
#include "platform/picture.h"
#include "shell/fixed_screens.h"
#include "shell/input.h"
#include "shell/picture_files.h"
#include "shell/settings.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/player_record.h"

// Keeps runMainMenu looping; key 0 or QUIT clears it, and nothing in this file sets it back to
// true.
bool mainMenuRunning = true;
// createNewCharacter runs the name and rolling screens only while this is set; runProgram sets it
// before any start part runs.
bool characterCreationEnabled = false;

Picture logoTexture;
Sprite logoSprite;

namespace {

// The load screen: a slot digit loads that slot, ESC leaves, nothing else acts.
void runLoadMenu() {
    // A negative slot means the player left with ESC.
    const std::int32_t slot = chooseSlot("Load a character");
    if (slot < 0) {
        return;
    }
    // A failed load goes back to the title screen without starting the game.
    if (loadCharacter(slot)) {
        startGame();
    }
}

void startNewCharacter(std::int32_t scenario) {
    createNewCharacter(scenario);
    startGame();
}

void setUpView() {
    // The plain font is chosen before the font sheet's start part runs, so the first sheet loaded
    // is the plain one.
    player.plainFont = 1;
    initOpenGlView();
}

// What the program does before its first frame, in its order.
const StartPart programStartParts[] = {
    {.what = "the settings", .run = loadSettings},
    {.what = "the display and its OpenGL", .run = connectGameDisplay},
    {.what = "the window", .run = openGameWindow},
    {.what = "the 3D view", .run = alwaysGoesOn<setUpView>},
    {.what = "the font sheet", .run = alwaysGoesOn<loadFontSheet>},
    {.what = "the logo", .run = alwaysGoesOn<loadLogo>},
    {.what = "the save slot names", .run = alwaysGoesOn<loadAndRepairSaveSlotNames>},
};

} // namespace

void enableCharacterCreation() {
    characterCreationEnabled = true;
}

void loadLogo() {
    // Centres a 640 by 420 area: in an 800 by 600 window the sprite goes to (80, 90); the halving
    // is integer, so an odd difference loses half a pixel.
    logoTexture.loadFromFile(pictureFile(GamePicture::logo));
    logoSprite.setTexture(logoTexture, true);
    logoSprite.setPosition(static_cast<float>((windowWidth - 640) / 2),
                           static_cast<float>((windowHeight - 420) / 2));
}

void drawMainMenu() {
    // Reseeds rand from the clock on every menu frame, so the seed is the second of the last frame
    // drawn.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    drawSprite(logoSprite);
    drawUpperText(5, 13, "(1) Create a new City character");
    drawUpperText(5, 14, "(2) Create a new Dungeon character");
    drawUpperText(5, 15, "(3) Resume an existing character");
    drawUpperText(5, 16, "(4) Acknowledgements");
    drawUpperText(5, 20, "(7) Modify font:");
    drawUpperText(5, 22, "(0) Leave the game");
    drawUpperText(23, 20, player.plainFont != 0 ? "Plain 8bit" : "Smooth");
}

void runMainMenu() {
    while (mainMenuRunning) {
        beginFrame();
        drawMainMenu();
        presentFrame();
        // Any key name not tested below does nothing, and the loop simply draws the menu again.
        const std::string key = readKeyName();
        if (key == "1") {
            startNewCharacter(Scenario::city);
        } else if (key == "2") {
            startNewCharacter(Scenario::dungeon);
        } else if (key == "3") {
            runLoadMenu();
        } else if (key == "4") {
            showAcknowledgements();
        } else if (key == "7") {
            // Flips between 0 and 1 (any other non-zero value becomes 0), then reloads the sheet
            // so the next frame uses the new font.
            player.plainFont = player.plainFont == 0 ? 1 : 0;
            loadFontSheet();
        } else if (key == "0" || key == "QUIT") {
            mainMenuRunning = false;
        }
    }
}

// afterPart is handed to runStartParts with each start part; it is null unless a caller gives one.
int runProgram(StartPartHook afterPart) {
    enableCharacterCreation();
    // Without its settings or its window the game cannot go on: that is a
    // failure.
    if (!runStartParts(programStartParts, afterPart)) {
        return 1;
    }
    runMainMenu();
    return 0;
}
