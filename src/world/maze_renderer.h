// The first-person maze view: the wall-texture and background lists, the
// texture sets of the zones, and the frame that draws the 3D view.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "shell/picture.h"

// The view grid: columns 0 to 24 with the player in column 12, rows 0 (the
// farthest) to 32 (the player's own cell).
constexpr std::int32_t viewColumns = 25;
constexpr std::int32_t viewRows = 33;

constexpr int wallTextureCount = 68;
constexpr int backgroundCount = 49;
constexpr int zoneTableSize = 28;
// A texture or background number that names nothing.
constexpr std::int32_t noPicture = -1;

struct TextureSetRecord {
    std::int32_t wall;       // wall codes 5, 6, 13 and 14
    std::int32_t door;       // wall codes 3, 4 and 7 to 12
    std::int32_t seeThrough; // wall codes 1 and 2, drawn blended
    std::int32_t floor;      // 0: no floor
    std::int32_t ceiling;    // 0: no ceiling
};

extern const TextureSetRecord zoneTable[zoneTableSize];
// The background picture of each texture set, noPicture where it has none.
extern const std::int32_t zoneBackgroundPictures[zoneTableSize];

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

// The row of zoneTable for a set number; a number outside the table gives a
// set with no textures at all.
const TextureSetRecord& textureSetRecord(std::int32_t set);
std::int32_t wallTextureForCode(std::int32_t code);

// The rules that pick what a frame shows, for the player's state; each gives
// noPicture where nothing is drawn.
std::int32_t mazeBackgroundPicture();
std::int32_t ceilingTextureForCell(std::int32_t cellCeiling);
std::int32_t floorTextureForCell(std::int32_t cellFloor);
// The map cell that view cell (column, row) shows for the player's position
// and facing; false for an unknown facing.
bool viewCellMapPosition(std::int32_t column, std::int32_t row, std::int32_t& mapX,
                         std::int32_t& mapY);

void drawMazeCell(std::int32_t column, std::int32_t row, float x, float z, std::int32_t frontWall,
                  std::int32_t leftWall, std::int32_t rightWall, std::int32_t frontHeight,
                  std::int32_t leftHeight, std::int32_t rightHeight);
void drawViewCell(std::int32_t column, std::int32_t row);
// The 3D view, with the background in the pixels it leaves uncovered.
void drawMazeView();
void drawMazeBackground();
// Clears the window, draws the 3D view and its background, and leaves the
// window in the 2D drawing phase that presentFrame closes.
void renderMazeFrame();
