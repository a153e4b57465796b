// Drawing without a window: nothing is drawn, but the maze view's
// background is still asked for once a view where the real view draws it,
// so the tests see what the game draws into it.
#include "platform/drawing_calls.h"

#include <vector>

#include "platform/picture.h"

namespace {

bool backgroundDue = false;
void (*viewBackground)() = nullptr;

void drawBackgroundIfDue() {
    if (backgroundDue) {
        backgroundDue = false;
        if (viewBackground != nullptr) {
            viewBackground();
        }
    }
}

} // namespace

void backend::clearWindowColour() {}
void backend::clearWindowColourAndDepth() {}
void backend::saveWindowStates() {}
void backend::restoreWindowStates() {}

void backend::drawSprite(const Sprite&) {}
void backend::drawTriangles(const std::vector<SpriteVertex>&, const Picture&) {}
void backend::drawPanel(float, float, float, float, Colour, Colour, float) {}

void backend::clearMazeFrame() {}

void backend::beginMazeQuads(MazeFog, const std::uint32_t*, std::int32_t,
                             void (*drawBackground)()) {
    viewBackground = drawBackground;
    backgroundDue = true;
}

void backend::queueMazeQuad(std::int32_t, const MazeQuadCorners&) {}

void backend::drawSeeThroughQuad(std::int32_t, const MazeQuadCorners&) {
    drawBackgroundIfDue();
}

void backend::finishMazeQuads() {
    drawBackgroundIfDue();
}
