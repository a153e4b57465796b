// Drawing the first-person view: the floor, ceiling and walls of every view
// cell as textured quads, and the background picture in the pixels they
// leave uncovered.
#include "world/maze_renderer.h"

#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "world/game_types.h"
#include "world/map_data.h"
#include "world/maze_gl.h"
#include "world/player_record.h"

namespace {

// The player's column in the view grid, the middle one by integer division.
constexpr std::int32_t centreColumn = (viewColumns - 1) / 2;
// The player's own row is the last one, and row 0 lies farthest ahead.
constexpr std::int32_t nearestRow = viewRows - 1;

bool isTextureNumber(std::int32_t number) {
    return number >= 0 && number < wallTextureCount;
}

// These are the same two codes that wallTextureForCode sends to a set's see-through texture.
bool isSeeThroughCode(std::int32_t code) {
    return code == 1 || code == 2;
}

// A horizontal quad (floor or ceiling) over the cell's square.
void drawFlatQuad(std::int32_t texture, float x0, float x1, float zFar, float zNear, float y) {
    // Texture u runs from 0 to 1 between x0 and x1, and v runs from the far edge to the near one,
    // so the picture covers the square once.
    const float corners[4][5] = {
        {0.0f, 0.0f, x0, y, zFar},
        {1.0f, 0.0f, x1, y, zFar},
        {1.0f, 1.0f, x1, y, zNear},
        {0.0f, 1.0f, x0, y, zNear},
    };
    queueMazeQuad(texture, corners);
}

// A wall from (ax, az) to (bx, bz) seen with a on its left; the picture's
// top row lies at the wall's top.
void drawWallQuad(std::int32_t code, float ax, float az, float bx, float bz, std::int32_t height) {
    // The current texture set turns the code into a texture number; a number outside the texture
    // list draws no wall at all.
    const std::int32_t texture = wallTextureForCode(code);
    if (!isTextureNumber(texture)) {
        return;
    }
    const float bottom = -0.5f;
    // The floor lies at y -0.5, so height 1 reaches the ceiling at 0.5 and height 2 reaches 1.5,
    // with the picture stretched over the whole height.
    const float top = static_cast<float>(height) - 0.5f;
    const float corners[4][5] = {
        {0.0f, 1.0f, ax, bottom, az},
        {1.0f, 1.0f, bx, bottom, bz},
        {1.0f, 0.0f, bx, top, bz},
        {0.0f, 0.0f, ax, top, az},
    };
    // See-through walls go to their own pass rather than to the queue that the opaque quads share.
    if (isSeeThroughCode(code)) {
        drawSeeThroughQuad(texture, corners);
    } else {
        queueMazeQuad(texture, corners);
    }
}

// The first sky picture of a daylight phase; the facings follow as east,
// south, north, west.
std::int32_t skyPicture(std::int32_t phase, std::int32_t facing) {
    std::int32_t base = 0;
    if (phase == 0) {
        base = 4;
    } else if (phase == 1) {
        base = 0;
    } else if (phase >= 2 && phase <= 7) {
        // Example: phase 3 starts at 18 + 4 = 22, so facing north gives 24; phase 8 and any
        // negative phase have no sky.
        base = 18 + 4 * (phase - 2);
    } else {
        return noPicture;
    }
    switch (facing) {
    case Facing::east:
        return base;
    case Facing::south:
        return base + 1;
    case Facing::north:
        return base + 2;
    case Facing::west:
        return base + 3;
    default:
        return noPicture;
    }
}

} // namespace

std::int32_t mazeBackgroundPicture() {
    std::int32_t picture = noPicture;
    // Later checks override earlier ones: the Arena's default comes first, then the texture set's
    // background, then the City's open sky.
    if (player.scenario == Scenario::arena) {
        picture = 44;
    }
    // Example: texture set 1 gives picture 10, while a set whose entry is noPicture keeps the
    // earlier choice.
    if (player.textureSet >= 0 && player.textureSet < zoneTableSize &&
        zoneBackgroundPictures[player.textureSet] != noPicture) {
        picture = zoneBackgroundPictures[player.textureSet];
    }
    if (player.scenario == Scenario::city && player.zone == noZone) {
        const std::int32_t sky = skyPicture(player.daylightPhase, player.facing);
        if (sky != noPicture) {
            picture = sky;
        }
    }
    return picture;
}

std::int32_t ceilingTextureForCell(std::int32_t cellCeiling) {
    std::int32_t texture = 0;
    if (player.zone == noZone) {
        // Outside every zone the map alone decides, whatever the cell says.
        switch (player.mapNumber) {
        case 1:
            texture = 61;
            break;
        case 2:
            texture = 36;
            break;
        case 4:
            texture = 52;
            break;
        default:
            break;
        }
    } else if (cellCeiling != 0) {
        // Inside a zone a cell's nonzero ceiling wins over the set's, even a negative one, which
        // the range test below turns into none.
        texture = cellCeiling;
    } else {
        texture = textureSetRecord(player.textureSet).ceiling;
    }
    // Zero, negative and past-the-list numbers all come out as noPicture, so a ceiling of 0 draws
    // nothing.
    return texture > 0 && texture < wallTextureCount ? texture : noPicture;
}

std::int32_t floorTextureForCell(std::int32_t cellFloor) {
    std::int32_t texture = 0;
    if (cellFloor > 0) {
        texture = cellFloor;
    } else if (player.scenario == Scenario::city && displayMode == DisplayMode::classicArt &&
               player.zone == noZone) {
        // In the classic art the open City shows no floor except a cell's own, because 0 fails the
        // range test below.
        texture = 0;
    } else {
        texture = textureSetRecord(player.textureSet).floor;
    }
    return texture > 0 && texture < wallTextureCount ? texture : noPicture;
}

bool viewCellMapPosition(std::int32_t column, std::int32_t row, std::int32_t& mapX,
                         std::int32_t& mapY) {
    // The player's cell is (centreColumn, nearestRow), and each facing rotates the offsets from it
    // into map x and y. Example: one row ahead in the player's column is (x, y - 1) facing north
    // and (x + 1, y) facing east.
    const std::int32_t x = player.x;
    const std::int32_t y = player.y;
    switch (player.facing) {
    case Facing::west:
        mapX = x + row - nearestRow;
        mapY = y + centreColumn - column;
        return true;
    case Facing::north:
        mapX = x + column - centreColumn;
        mapY = y + row - nearestRow;
        return true;
    case Facing::east:
        mapX = x + nearestRow - row;
        mapY = y + column - centreColumn;
        return true;
    case Facing::south:
        mapX = x + centreColumn - column;
        mapY = y + nearestRow - row;
        return true;
    default:
        // An unknown facing gives no position, so drawViewCell skips the cell.
        return false;
    }
}

void drawMazeCell(std::int32_t column, std::int32_t row, float x, float z, std::int32_t frontWall,
                  std::int32_t leftWall, std::int32_t rightWall, std::int32_t frontHeight,
                  std::int32_t leftHeight, std::int32_t rightHeight) {
    (void)row;
    // The cell's square is two units each way: x1 - x0 and zNear - zFar are both 2.
    const float x0 = x - 25.0f;
    const float x1 = x - 23.0f;
    const float zFar = z - 65.0f;
    const float zNear = z - 63.0f;
    if (displayMode == DisplayMode::classicArt) {
        // Classic art draws every wall one storey high, whatever height the map gives.
        frontHeight = leftHeight = rightHeight = 1;
    }

    const std::int32_t ceiling = ceilingTextureForCell(player.cellCeiling);
    if (ceiling != noPicture) {
        drawFlatQuad(ceiling, x0, x1, zFar, zNear, 0.5f);
    }
    const std::int32_t floor = floorTextureForCell(player.cellFloor);
    if (floor != noPicture) {
        drawFlatQuad(floor, x0, x1, zFar, zNear, -0.5f);
    }
    // The player's column draws both side walls; a column off to one side draws only its wall on
    // that side.
    if (column <= centreColumn && leftWall > 0) {
        drawWallQuad(leftWall, x0, zNear, x0, zFar, leftHeight);
    }
    if (column >= centreColumn && rightWall > 0) {
        drawWallQuad(rightWall, x1, zFar, x1, zNear, rightHeight);
    }
    if (frontWall > 0) {
        drawWallQuad(frontWall, x0, zFar, x1, zFar, frontHeight);
    }
}

void drawViewCell(std::int32_t column, std::int32_t row) {
    std::int32_t mapX = 0;
    std::int32_t mapY = 0;
    if (!viewCellMapPosition(column, row, mapX, mapY) || !isInsideMap(mapX, mapY)) {
        return;
    }
    // Fills the player record's view fields that drawMazeCell receives next; each call overwrites
    // the previous cell's values.
    loadCellView(cellIndex(mapX, mapY));
    const float x = static_cast<float>(2 * column);
    // player.cellOffset moves every cell along z by the same amount.
    const float z = static_cast<float>(2 * row) + player.cellOffset - 1.0f;
    drawMazeCell(column, row, x, z, player.frontWall, player.leftWall, player.rightWall,
                 player.frontWallHeight, player.leftWallHeight, player.rightWallHeight);
}

void drawMazeView() {
    // Fog is on only for the Dungeon in the new art styles. It is off for the City and for the
    // Dungeon's classic art, and other scenarios leave it as it stands.
    MazeFog fog = MazeFog::unchanged;
    if (player.scenario == Scenario::dungeon) {
        fog = displayMode == DisplayMode::newArt || displayMode == DisplayMode::newArtFullView
                  ? MazeFog::on
                  : MazeFog::off;
    } else if (player.scenario == Scenario::city) {
        fog = MazeFog::off;
    }
    beginMazeQuads(fog);

    // Side columns go first, each side from the farthest row to the nearest; the right side walks
    // inward from its outermost column.
    for (std::int32_t row = 0; row < viewRows; ++row) {
        for (std::int32_t column = 0; column < centreColumn; ++column) {
            drawViewCell(column, row);
        }
    }
    for (std::int32_t row = 0; row < viewRows; ++row) {
        for (std::int32_t column = viewColumns - 1; column > centreColumn; --column) {
            drawViewCell(column, row);
        }
    }
    // The player's own cell is read last, so the record's view fields
    // describe it when the frame's key is acted on.
    for (std::int32_t row = 0; row < viewRows; ++row) {
        drawViewCell(centreColumn, row);
    }
    // Closes the batch that beginMazeQuads opened; every cell of this frame is queued between the
    // two calls.
    finishMazeQuads();
}

void drawMazeBackground() {
    const std::int32_t picture = mazeBackgroundPicture();
    // An out-of-range picture, or one whose texture has zero size, leaves the view without a
    // background.
    if (picture < 0 || picture >= backgroundCount) {
        return;
    }
    const Picture& texture = backgroundTextures[picture];
    if (texture.getSize().x == 0 || texture.getSize().y == 0) {
        return;
    }
    Sprite sprite;
    sprite.setTexture(texture);
    sprite.setPosition(static_cast<float>(viewLeft), static_cast<float>(viewTop));
    // Classic backgrounds stretch over the whole view, and new ones over its width and upper half.
    // Example: a 720 by 380 view scales a classic picture by 2 each way.
    if (displayMode == DisplayMode::classicArt) {
        sprite.setScale(static_cast<float>(viewWidth) / 360.0f,
                        static_cast<float>(viewHeight) / 190.0f);
    } else {
        // viewHeight / 2 is integer division, so an odd height loses half a pixel before scaling.
        sprite.setScale(static_cast<float>(viewWidth) / 1024.0f,
                        static_cast<float>(viewHeight / 2) / 384.0f);
    }
    drawSprite(sprite);
}

void renderMazeFrame() {
    clearScreenRecord();
    // A frame left open holds SFML's 2D state, which would skew the view.
    closeFrame2dDrawing();
    // The window is cleared for the 3D pass while 2D drawing is closed.
    clearMazeFrame();
    // The view draws the background behind itself.
    drawMazeView();
    // The header, compass and text of the frame follow in 2D.
    openFrame2dDrawing();
}
