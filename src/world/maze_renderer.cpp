// Drawing the first-person view: the floor, ceiling and walls of every view
// cell as textured quads, and the background picture in the pixels they
// leave uncovered.
#include "world/maze_renderer.h"
#include "world/maze_pictures.h"

#include "platform/maze_view_backend.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/window.h"
#include "world/current_map.h"
#include "world/game_types.h"
#include "world/player_record.h"

namespace {

// What the classic and the new backgrounds are drawn for: the view is
// scaled to them. A new one fills the upper half of the view.
constexpr float classicBackgroundWidth = 360.0f;
constexpr float classicBackgroundHeight = 190.0f;
constexpr float newBackgroundWidth = 1024.0f;
constexpr float newBackgroundHeight = 384.0f;

// The view's space: a view cell is two units square, the player's column
// straddles x 0 and the player's row ends at z 0 (less the cell offset). A
// cell drawn at (x, z) = (2 column, 2 row + offset - 1) spans these.
constexpr float cellLeftOffset = 2 * viewCentreColumn + 1;
constexpr float cellRightOffset = 2 * viewCentreColumn - 1;
constexpr float cellFarOffset = 2 * viewNearestRow + 1;
constexpr float cellNearOffset = 2 * viewNearestRow - 1;

bool isTextureNumber(std::int32_t number) {
    return number >= 0 && number < wallTextureCount;
}

// A horizontal quad (floor or ceiling) over the cell's square.
void drawFlatQuad(std::int32_t texture, float x0, float x1, float zFar, float zNear, float y) {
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
    const std::int32_t texture = wallTextureForCode(code);
    if (!isTextureNumber(texture)) {
        return;
    }
    const float bottom = -0.5f;
    const float top = static_cast<float>(height) - 0.5f;
    const float corners[4][5] = {
        {0.0f, 1.0f, ax, bottom, az},
        {1.0f, 1.0f, bx, bottom, bz},
        {1.0f, 0.0f, bx, top, bz},
        {0.0f, 0.0f, ax, top, az},
    };
    if (isSeeThroughWall(code)) {
        drawSeeThroughQuad(texture, corners);
    } else {
        queueMazeQuad(texture, corners);
    }
}

} // namespace

void drawMazeCell(std::int32_t column, float x, float z, std::int32_t frontWall,
                  std::int32_t leftWall, std::int32_t rightWall, std::int32_t frontHeight,
                  std::int32_t leftHeight, std::int32_t rightHeight) {
    const float x0 = x - cellLeftOffset;
    const float x1 = x - cellRightOffset;
    const float zFar = z - cellFarOffset;
    const float zNear = z - cellNearOffset;

    const std::int32_t ceiling = ceilingTextureForCell(player.cellCeiling);
    if (ceiling != noPicture) {
        drawFlatQuad(ceiling, x0, x1, zFar, zNear, 0.5f);
    }
    const std::int32_t floor = floorTextureForCell(player.cellFloor);
    if (floor != noPicture) {
        drawFlatQuad(floor, x0, x1, zFar, zNear, -0.5f);
    }
    if (column <= viewCentreColumn && leftWall > 0) {
        drawWallQuad(leftWall, x0, zNear, x0, zFar, shownWallHeight(leftHeight));
    }
    if (column >= viewCentreColumn && rightWall > 0) {
        drawWallQuad(rightWall, x1, zFar, x1, zNear, shownWallHeight(rightHeight));
    }
    if (frontWall > 0) {
        drawWallQuad(frontWall, x0, zFar, x1, zFar, shownWallHeight(frontHeight));
    }
}

void drawViewCell(std::int32_t column, std::int32_t row) {
    std::int32_t mapX = 0;
    std::int32_t mapY = 0;
    if (!viewCellMapPosition(column, row, mapX, mapY) || !isInsideMap(mapX, mapY)) {
        return;
    }
    loadCellView(cellIndex(mapX, mapY));
    const float x = static_cast<float>(2 * column);
    const float z = static_cast<float>(2 * row) + player.cellOffset - 1.0f;
    drawMazeCell(column, x, z, player.frontWall, player.leftWall, player.rightWall,
                 player.frontWallHeight, player.leftWallHeight, player.rightWallHeight);
}

void drawMazeView() {
    beginMazeQuads(mazeViewFog(), wallTextures, wallTextureCount, drawMazeBackground);

    for (std::int32_t row = 0; row < viewRows; ++row) {
        for (std::int32_t column = 0; column < viewCentreColumn; ++column) {
            drawViewCell(column, row);
        }
    }
    for (std::int32_t row = 0; row < viewRows; ++row) {
        for (std::int32_t column = viewColumns - 1; column > viewCentreColumn; --column) {
            drawViewCell(column, row);
        }
    }
    // The player's own cell is read last, so the record's view fields
    // describe it when the frame's key is acted on.
    for (std::int32_t row = 0; row < viewRows; ++row) {
        drawViewCell(viewCentreColumn, row);
    }
    finishMazeQuads();
}

void drawMazeBackground() {
    const std::int32_t picture = mazeBackgroundPicture();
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
    if (displayMode == DisplayMode::classicArt) {
        sprite.setScale(static_cast<float>(viewWidth) / classicBackgroundWidth,
                        static_cast<float>(viewHeight) / classicBackgroundHeight);
    } else {
        sprite.setScale(static_cast<float>(viewWidth) / newBackgroundWidth,
                        static_cast<float>(viewHeight / 2) / newBackgroundHeight);
    }
    drawSprite(sprite);
}

void renderMazeFrame() {
    clearScreenRecord();
    // A frame left open holds SFML's 2D state, which would skew the view.
    closeFrame2dDrawing();
    clearMazeFrame();
    // The view draws the background behind itself.
    drawMazeView();
    // The header, compass and text of the frame follow in 2D.
    openFrame2dDrawing();
}
