// The first-person maze view: the frame that draws the 3D view. What it
// shows is chosen in maze_view_rules.h, the pictures it draws with are in
// maze_pictures.h.
#pragma once

#include <cstdint>

#include "world/maze_view_rules.h"

// One view cell's ceiling, floor and walls, the cell at (x, z) of the view
// grid (two units a cell); its column decides which side walls face the
// player.
void drawMazeCell(std::int32_t column, float x, float z, std::int32_t frontWall,
                  std::int32_t leftWall, std::int32_t rightWall, std::int32_t frontHeight,
                  std::int32_t leftHeight, std::int32_t rightHeight);
void drawViewCell(std::int32_t column, std::int32_t row);
// The 3D view, with the background in the pixels it leaves uncovered.
void drawMazeView();
void drawMazeBackground();
// Clears the window, draws the 3D view and its background, and leaves the
// window in the 2D drawing phase that presentFrame closes.
void renderMazeFrame();
