// A message box over the maze, for whatever the player finds there.
#pragma once

#include <string>

// A text over the maze (rows split at "@") until SPACE.
void showMazeMessage(const std::string& text);
