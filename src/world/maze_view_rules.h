// What the maze view shows, apart from how it is drawn: the texture sets of
// the zones, and the rules that pick a frame's background and fog, each
// cell's textures and wall heights, and the map cell each view cell shows.
// Everything here reads the player record and the display style only.
#pragma once

#include <cstdint>

#include "platform/maze_view_backend.h"
#include "world/map_data.h"

// The view grid: columns 0 to 24 with the player in column 12, rows 0 (the
// farthest) to 32 (the player's own cell).
constexpr std::int32_t viewColumns = 25;
constexpr std::int32_t viewRows = 33;
constexpr std::int32_t viewCentreColumn = (viewColumns - 1) / 2;
constexpr std::int32_t viewNearestRow = viewRows - 1;

constexpr int wallTextureCount = 68;
constexpr int backgroundCount = 49;
constexpr int zoneTableSize = textureSetCount; // a row for each texture set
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

// The row of zoneTable for a set number; a number outside the table gives a
// set with no textures at all.
const TextureSetRecord& textureSetRecord(std::int32_t set);
// The texture a wall code shows in the player's texture set; a code the set
// does not translate is a texture number itself.
std::int32_t wallTextureForCode(std::int32_t code);
// Wall codes 1 and 2 are drawn blended over what lies behind them.
bool isSeeThroughWall(std::int32_t code);
// The height a wall of this map height is drawn with: the classic art draws
// every wall one cell high.
std::int32_t shownWallHeight(std::int32_t height);

// The rules that pick what a frame shows, for the player's state; each gives
// noPicture where nothing is drawn.
std::int32_t mazeBackgroundPicture();
std::int32_t ceilingTextureForCell(std::int32_t cellCeiling);
std::int32_t floorTextureForCell(std::int32_t cellFloor);
// The map cell that view cell (column, row) shows for the player's position
// and facing; false for an unknown facing.
bool viewCellMapPosition(std::int32_t column, std::int32_t row, std::int32_t& mapX,
                         std::int32_t& mapY);

// Fog for a view; a scenario that says nothing keeps what the last view had.
MazeFog mazeViewFog();
