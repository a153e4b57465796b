// What the frame benchmark (tools/bench) asks of the platform beyond the
// game's own calls: the window put in the screen's corner and closed, the
// graphics driver's name, a wait for the drawing to finish, and the floor
// scene, the view's quads kept in one display list and replayed with plain
// trilinear filtering. The game itself calls none of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void moveWindowToScreenCorner();
void closeGameWindow();
// The OpenGL renderer and version, "renderer, version".
std::string graphicsDriverName();
// Returns once the graphics have drawn all they were asked to.
void finishDrawing();
// Draws over the whole window, whatever viewport the style before left.
void useFullWindowViewport(std::int32_t width, std::int32_t height);

// Keeps what draw issues as the floor scene, in place of the one before.
void recordFloorScene(void (*draw)());
void replayFloorScene();
// Filters the textures trilinear without anisotropy, and returns the
// anisotropy each had, for restoreAnisotropy.
std::vector<float> useTrilinearOnly(const std::uint32_t* textures, std::int32_t count);
void restoreAnisotropy(const std::uint32_t* textures, const std::vector<float>& saved);
