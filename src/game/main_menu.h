// The title screen and the program's start-up.
#pragma once

#include "game/game_start.h"

extern bool mainMenuRunning;
extern bool characterCreationEnabled;

void enableCharacterCreation();
void loadLogo();
void drawMainMenu();
void runMainMenu();
// The whole program: settings, window, main menu. Returns the exit status.
int runProgram(StartPartHook afterPart = nullptr);
