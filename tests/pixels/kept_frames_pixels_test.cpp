// In the real window, as in the null one, a frame that repeats the one shown
// is drawn again once anything it draws with has changed: each backend notes
// every such change itself.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/maze_view_backend.h"
#include "platform/picture.h"
#include "shell/window.h"
#include "support/picture_test_support.h"
#include "support/test_window.h"

namespace {

constexpr Colour grey(128, 128, 128);

Picture& scenePicture() {
    static Picture picture;
    return picture;
}

std::uint32_t caseTexture = 0;

// Frames displayed by drawing the scene once.
std::uint64_t drawScene() {
    const std::uint64_t before = framesDisplayed();
    beginFrame();
    Sprite sprite;
    sprite.setTexture(scenePicture(), true);
    sprite.setPosition(10.0f, 20.0f);
    drawSprite(sprite);
    presentFrame();
    return framesDisplayed() - before;
}

TEST(KeptFramesInTheWindow, EveryChangeOfWhatAFrameDrawsWithRedrawsIt) {
    useTestWindow(0);
    const picture_test::ScratchDataFolder scratch;
    picture_test::writePicture("data/grey.png", 4, 4, grey);
    struct Case {
        const char* change;
        void (*apply)();
    };
    const Case cases[] = {
        {"the picture loaded from an image",
         [] { scenePicture().loadFromImage(picture_test::solidImage(4, 4, grey)); }},
        {"the picture loaded from a file", [] { scenePicture().loadFromFile("data/grey.png"); }},
        {"the picture smoothed", [] { scenePicture().setSmooth(true); }},
        {"the picture cleared", [] { scenePicture().clear(); }},
        {"a wall texture made", [] { caseTexture = makeWallTexture(nullptr); }},
        {"that wall texture freed", [] { freeWallTexture(caseTexture); }},
        {"the 3D view set up again", [] { initOpenGlView(); }},
    };
    noteWindowPictureMayBeLost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        drawScene();
        ASSERT_EQ(drawScene(), 0u) << "the same frame again";
        c.apply();
        EXPECT_EQ(drawScene(), 1u);
    }
}

} // namespace
