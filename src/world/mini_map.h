// The mini-map in the maze view's corner, and the tiles it shares with the
// full-screen automap (automap_screens.h): both are drawn north-up from one
// sheet of 16-by-16 map tiles.
#pragma once

#include <cstdint>

#include "platform/picture.h"

// Tile n of the sheet lies at (16 (n mod 8), 16 (n div 8)).
namespace MapTile {
enum : std::int32_t {
    ground = 0,
    westWall = 1,
    southWall = 2,
    eastWall = 3,
    northWall = 4,
    westDoor = 5,
    southDoor = 6,
    eastDoor = 7,
    northDoor = 8,
    bankOrGuild = 9,
    lodging = 10,
    foodAndDrink = 11,
    shop = 12,
    smithy = 13,
    playerNorth = 14,
    playerSouth = 15,
    playerEast = 16,
    playerWest = 17,
    teleportPad = 22,
    unseen = 24,
    crossingCryptOrHealer = 25,
    none = -1
};
}

// The tile sheet, loaded once per game start.
extern Picture mapTileTexture;
extern Sprite mapTileSprite;
// Screen pixels per tile, on the mini-map and the automap alike.
constexpr std::int32_t mapTileSize = 16;

void loadMapTiles();
// One tile at a screen position (drawn one pixel right of and below it).
void drawMapTile(std::int32_t screenX, std::int32_t screenY, std::int32_t tile);
// The ground, place and wall tiles of one seen cell of the current map.
void drawMapCell(std::int32_t mapX, std::int32_t mapY, std::int32_t screenX, std::int32_t screenY);
// The player's arrow for a facing, or MapTile::none.
std::int32_t playerArrowTile(std::int32_t facing);
// The square of `side` cells from map cell (originX, originY), drawn from a
// screen position: seen cells with their tiles, unseen ones covered.
void drawSeenCells(std::int32_t originX, std::int32_t originY, std::int32_t side,
                   std::int32_t screenLeft, std::int32_t screenTop);

// The nine-by-nine cells around the player, while the mini-map is shown.
void drawMiniMap();
