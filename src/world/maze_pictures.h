// The wall-texture and background lists, and the pictures they name.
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
