// What a backend draws into the window when a recorded frame is drawn out
// (platform/frame_recording.cpp): the seam's drawing calls, one for one. The
// game calls the seam's own names (picture.h, window_backend.h,
// maze_view_backend.h), which record; only the recording calls these.
// Making a wall texture and setting up the 3D view pass through it too.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/maze_view_backend.h"
#include "platform/picture.h"

namespace backend {

void clearWindowColour();
void clearWindowColourAndDepth();
void saveWindowStates();
void restoreWindowStates();

void drawSprite(const Sprite& sprite);
void drawTriangles(const std::vector<SpriteVertex>& vertices, const Picture& picture);
void drawPanel(float left, float top, float width, float height, Colour fill, Colour outline,
               float outlineThickness);

void clearMazeFrame();
void beginMazeQuads(MazeFog fog, const std::uint32_t* textureNames, std::int32_t textureCount,
                    void (*drawBackground)());
void queueMazeQuad(std::int32_t texture, const float (&corners)[4][5]);
void drawSeeThroughQuad(std::int32_t texture, const float (&corners)[4][5]);
void finishMazeQuads();

// Not recorded, but the recording must know of them first.
void setUp3dView(std::int32_t viewportLeft, std::int32_t viewportBottom, std::int32_t viewportWidth,
                 std::int32_t viewportHeight, double aspect, float eyeDistance);
std::uint32_t makeWallTexture(const Image* picture);
void freeWallTexture(std::uint32_t texture);

} // namespace backend
