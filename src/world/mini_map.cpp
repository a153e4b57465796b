// The map tiles, one cell's tiles and the mini-map beside the maze view.
#include "world/mini_map.h"

#include <vector>

#include "shell/picture_files.h"
#include "shell/settings.h"
#include "shell/sprite_batch.h"
#include "shell/window.h"
#include "world/automap.h"
#include "world/current_map.h"
#include "world/map_data.h"
#include "world/player_record.h"
#include "world/seen_cell_grid.h"

Picture mapTileTexture;
Sprite mapTileSprite;

namespace {

constexpr std::int32_t miniMapCells = 9;
constexpr std::int32_t miniMapReach = miniMapCells / 2;
constexpr float miniMapBackingSize = 176.0f;

// The place tile a cell's location code shows. Some codes mean different
// places by scenario: 240 is a City guild but a Dungeon teleport pad.
std::int32_t placeTile(std::int32_t code) {
    const bool city = player.scenario == Scenario::city;
    switch (code) {
    case 3:  // fountain
    case 35: // fountain
    case 7:  // a king's hall
    case 29: // rathskeller
    case 48: // tavern
        return MapTile::foodAndDrink;
    case 12: // guild
    case 80: // bank
        return MapTile::bankOrGuild;
    case 13:  // City store
    case 112: // clothing shop
        return MapTile::shop;
    case 15: // hovel
    case 16: // inn, or the oracle in the Dungeon
        return MapTile::lodging;
    case 19: // river crossing
    case 87: // crypt
        return MapTile::crossingCryptOrHealer;
    case 144:
        return MapTile::smithy;
    case 208: // healer, City only
        return city ? MapTile::crossingCryptOrHealer : MapTile::none;
    case 240:
        if (city) {
            return MapTile::bankOrGuild;
        }
        break;
    default:
        break;
    }
    if (code >= 224 && code <= 255 && player.scenario == Scenario::dungeon) {
        return MapTile::teleportPad;
    }
    return MapTile::none;
}

// What a side's wall code shows: secret doors look like walls, see-through
// walls and the passable codes 7, 11 and 12 leave no mark, and textures from
// 20 up count as doors except 37, which blocks.
enum class SideMark { none, wall, door };

SideMark sideMark(std::int32_t wallCode) {
    switch (wallCode) {
    case 3:
    case 4:
    case 8:
    case 9:
    case 10:
        return SideMark::door;
    case 5:
    case 6:
    case 13:
    case 14:
    case 37:
        return SideMark::wall;
    default:
        return wallCode >= 20 ? SideMark::door : SideMark::none;
    }
}

// The mini-map's tiles are gathered and drawn in one call: some 300 sprite
// draws a frame otherwise. Only the visible part of each tile is drawn; most
// of a wall or door tile is transparent.
std::vector<SpriteVertex> pendingTiles;
bool gatheringTiles = false;
constexpr std::int32_t inkTiles = 64;
PixelRect tileInk[inkTiles];

PixelRect tileRect(std::int32_t tile) {
    return PixelRect(16 * (tile % 8), 16 * (tile / 8), 16, 16);
}

void addTile(float x, float y, std::int32_t tile) {
    const PixelRect rect = tileRect(tile);
    const bool known = tile >= 0 && tile < inkTiles;
    appendSprite(pendingTiles, x, y, rect, known ? tileInk[tile] : rect, mapTileSprite.getColour());
}

void drawPendingTiles() {
    gatheringTiles = false;
    // A sprite without a texture draws nothing.
    if (!pendingTiles.empty() && mapTileSprite.getTexture() != nullptr) {
        drawTriangles(pendingTiles, *mapTileSprite.getTexture());
    }
    pendingTiles.clear();
}

void drawSide(std::int32_t screenX, std::int32_t screenY, std::int32_t wallCode,
              std::int32_t wallTile, std::int32_t doorTile) {
    const SideMark mark = sideMark(wallCode);
    if (mark != SideMark::none) {
        drawMapTile(screenX, screenY, mark == SideMark::wall ? wallTile : doorTile);
    }
}

} // namespace

void loadMapTiles() {
    mapTileTexture.loadFromFile(pictureFile(GamePicture::mapTiles));
    mapTileSprite.setTexture(mapTileTexture);
    const Image sheet = mapTileTexture.copyToImage();
    for (std::int32_t tile = 0; tile < inkTiles; ++tile) {
        tileInk[tile] = visiblePart(sheet, tileRect(tile));
    }
}

void drawMapTile(std::int32_t screenX, std::int32_t screenY, std::int32_t tile) {
    if (gatheringTiles) {
        addTile(static_cast<float>(screenX + 1), static_cast<float>(screenY + 1), tile);
        return;
    }
    mapTileSprite.setTextureRect(tileRect(tile));
    mapTileSprite.setPosition(static_cast<float>(screenX + 1), static_cast<float>(screenY + 1));
    drawSprite(mapTileSprite);
}

void drawMapCell(std::int32_t mapX, std::int32_t mapY, std::int32_t screenX, std::int32_t screenY) {
    // A position off the map reads as an open cell with nothing in it.
    const MapCell& cell =
        cellAt(isInsideMap(mapX, mapY) ? cellIndex(mapX, mapY) : std::int32_t{-1});
    drawMapTile(screenX, screenY, MapTile::ground);
    const std::int32_t place = placeTile(cell.locationCode);
    if (place != MapTile::none) {
        drawMapTile(screenX, screenY, place);
    }
    drawSide(screenX, screenY, cell.northWall, MapTile::northWall, MapTile::northDoor);
    drawSide(screenX, screenY, cell.southWall, MapTile::southWall, MapTile::southDoor);
    drawSide(screenX, screenY, cell.westWall, MapTile::westWall, MapTile::westDoor);
    drawSide(screenX, screenY, cell.eastWall, MapTile::eastWall, MapTile::eastDoor);
}

std::int32_t playerArrowTile(std::int32_t facing) {
    switch (facing) {
    case Facing::west:
        return MapTile::playerWest;
    case Facing::north:
        return MapTile::playerNorth;
    case Facing::east:
        return MapTile::playerEast;
    case Facing::south:
        return MapTile::playerSouth;
    default:
        return MapTile::none;
    }
}

void drawSeenCells(std::int32_t originX, std::int32_t originY, std::int32_t side,
                   std::int32_t screenLeft, std::int32_t screenTop) {
    for (const GridCell& cell : seenCellGrid(originX, originY, side)) {
        const std::int32_t screenX = screenLeft + mapTileSize * cell.column;
        const std::int32_t screenY = screenTop + mapTileSize * cell.row;
        if (cell.seen) {
            drawMapCell(cell.mapX, cell.mapY, screenX, screenY);
        } else {
            drawMapTile(screenX, screenY, MapTile::unseen);
        }
    }
}

void drawMiniMap() {
    if (!player.miniMapShown) {
        return;
    }
    if (displayMode == DisplayMode::newArtFullView && player.screenMode != ScreenMode::location) {
        drawPanel(static_cast<float>(miniMapLeft + 1), static_cast<float>(miniMapTop + 1),
                  miniMapBackingSize, miniMapBackingSize, Colour(0, 0, 0, 128), yellowColour, 1.0f);
    }
    gatheringTiles = true;
    drawSeenCells(player.x - miniMapReach, player.y - miniMapReach, miniMapCells, miniMapLeft,
                  miniMapTop);
    const std::int32_t arrow = playerArrowTile(player.facing);
    if (arrow != MapTile::none) {
        drawMapTile(miniMapLeft + mapTileSize * miniMapReach,
                    miniMapTop + mapTileSize * miniMapReach, arrow);
    }
    drawPendingTiles();
}
