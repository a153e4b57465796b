// The maze's options, quit and pause screens.
#pragma once

void runOptionsMenu();
void confirmQuit();
void showPauseScreen();
