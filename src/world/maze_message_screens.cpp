// The message box shown over the maze.
#include "world/maze_message_screens.h"

#include <string>

#include "shell/place_kit.h"
#include "world/maze_frame.h"

void showMazeMessage(const std::string& text) {
    showUntilSpace(beginMazeFrame, 1, text + "@@<<< Press SPACE to continue >>>");
}
