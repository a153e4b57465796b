// The title screen and the program's start-up.
#pragma once

#include "game/game_start.h"
#include "platform/picture.h"

extern bool mainMenuRunning;
extern bool characterCreationEnabled;
// The title logo, loaded once and placed by loadLogo.
extern Picture logoTexture;
extern Sprite logoSprite;

void enableCharacterCreation();
void loadLogo();
void drawMainMenu();
void runMainMenu();
// The whole program: settings, window, main menu. Returns the exit status.
int runProgram(StartPartHook afterPart = nullptr);
