// The first-person maze view: the wall-texture and background lists and the
// frame that draws the 3D view. What it shows is chosen in maze_view_rules.h.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "platform/picture.h"
#include "world/maze_view_rules.h"

extern std::string wallTextureNames[wallTextureCount];
extern std::uint32_t wallTextures[wallTextureCount]; // OpenGL texture names
extern std::string backgroundNames[backgroundCount];
extern Picture backgroundTextures[backgroundCount];

// The folder the lists and pictures are read below, "data/" in the game;
// tests point it at their own fixtures.
extern std::string mazeDataFolder;

// Loaders, called at every game start in this order.
void loadBackgrounds();
void loadWallTextureNames();
void createWallTextures();

// Reads up to `count` list lines into names; returns how many were read.
int readPictureList(std::istream& in, std::string* names, int count);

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
