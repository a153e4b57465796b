// The maze's options, quit, pause and death screens.
#pragma once

void runOptionsMenu();
void confirmQuit();
void showPauseScreen();
void runDeathScreen();
