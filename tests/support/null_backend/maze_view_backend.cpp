// The maze view without OpenGL: nothing is drawn, but the background is
// still asked for once a view where the real view draws it, and the wall
// textures are counted, so the tests see what the game holds and frees.
#include "platform/maze_view_backend.h"

#include <set>

#include "platform/backend_drawing.h"

namespace {

bool backgroundDue = false;
void (*viewBackground)() = nullptr;
std::uint32_t nextTextureName = 1;

std::set<std::uint32_t> heldTextures;

void drawBackgroundIfDue() {
    if (backgroundDue) {
        backgroundDue = false;
        if (viewBackground != nullptr) {
            viewBackground();
        }
    }
}

} // namespace

void backend::clearMazeFrame() {}

void backend::beginMazeQuads(MazeFog, const std::uint32_t*, std::int32_t,
                             void (*drawBackground)()) {
    viewBackground = drawBackground;
    backgroundDue = true;
}

void backend::queueMazeQuad(std::int32_t, const float (&)[4][5]) {}

void backend::drawSeeThroughQuad(std::int32_t, const float (&)[4][5]) {
    drawBackgroundIfDue();
}

void backend::finishMazeQuads() {
    drawBackgroundIfDue();
}

std::uint32_t backend::makeWallTexture(const Image*) {
    const std::uint32_t name = nextTextureName++;
    heldTextures.insert(name);
    return name;
}

void backend::freeWallTexture(std::uint32_t texture) {
    heldTextures.erase(texture);
}

std::int32_t wallTexturesHeld() {
    return static_cast<std::int32_t>(heldTextures.size());
}
