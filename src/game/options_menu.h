// The maze's options, quit, pause and death screens.
#pragma once

#include <string>

void runOptionsMenu();
void confirmQuit();
void showPauseScreen();
void runDeathScreen();
// A text over the maze (rows split at "@") until SPACE.
void showMazeMessage(const std::string& text);
