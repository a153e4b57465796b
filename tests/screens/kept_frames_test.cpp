// A waiting screen keeps the frame the window shows: a frame is drawn only
// when something it draws, or something it draws with, has changed, or when
// the window may have lost its picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/frame_recording.h"
#include "platform/maze_view_backend.h"
#include "platform/picture.h"
#include "platform/window_backend.h"
#include "shell/game_frames.h"
#include "shell/place_menu.h"
#include "shell/prompts.h"
#include "shell/question_screens.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "support/scripted_events.h"
#include "support/test_window.h"

namespace {

// Marking the picture lost in SetUp makes a test's first frame draw whatever an earlier test left
// displayed.
class KeptFrames : public testing::Test {
  protected:
    void SetUp() override {
        useTestWindow(0);
        // Whatever a test before left on the window, the first frame draws.
        noteWindowPictureMayBeLost();
    }
};

// Counts the frames actually displayed, not merely presented, while the screen consumes the
// scripted keys, and checks that every key was used.
std::uint64_t framesDrawnOnKeys(const std::vector<std::string>& keys,
                                const std::function<void()>& screen) {
    scriptKeys(keys);
    const std::uint64_t before = framesDisplayed();
    screen();
    EXPECT_TRUE(scriptFinished());
    return framesDisplayed() - before;
}

// Empty keys are polls with no key pressed; a kept frame costs nothing, so only the first frame
// and the frames after real changes count.
TEST_F(KeptFrames, AWaitingScreenKeepsItsFrameAndDrawsWhenWhatItShowsChanges) {
    const PlaceMenu menu = {
        beginLocationFrame, TextArea::lower, {{"S", 8, 2, "( ) Save", " S", nullptr}}, nullptr};
    const DigitPromptLayout prompt = {beginLocationFrame, 1, 10, 7, true, nullptr};
    const auto runTheMenu = [&] { runMenu(menu); };
    const auto runThePrompt = [&] { runDigitPrompt("How many?", prompt); };
    const auto runUntilSpace = [] { showUntilSpace(beginLocationFrame, 1, "Right away!"); };
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        std::function<void()> screen;
        std::uint64_t drawn;
    };
    // In the backspace case the text goes "", "1", "": the last frame matches the first but not
    // the frame just before it, so it still draws, making three.
    const Case cases[] = {
        {"a menu waiting", {"", "", "", "", "S"}, runTheMenu, 1},
        {"a menu given keys it does not take", {"X", "", "7", "S"}, runTheMenu, 1},
        {"a screen until SPACE", {"", "A", "", "SPACE"}, runUntilSpace, 1},
        // Each digit typed shows; the polls between keep the frame.
        {"a prompt typed into", {"", "1", "", "", "2", "", "RETURN"}, runThePrompt, 3},
        {"a prompt's digit taken back", {"1", "BACKSPACE", "RETURN"}, runThePrompt, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a lost picture so its first frame always counts as one.
        noteWindowPictureMayBeLost();
        EXPECT_EQ(framesDrawnOnKeys(c.keys, c.screen), c.drawn);
    }
}

// --- the record's comparison ----------------------------------------------

Picture& testPicture() {
    // One picture shared by every case, reloaded and unsmoothed at the start of each case.
    static Picture picture;
    return picture;
}

// A 4 × 4 image of 64 bytes, four per pixel, every byte 128.
Image greyImage() {
    Image image;
    image.size = {4, 4};
    image.pixels.assign(4 * 4 * 4, 128);
    return image;
}

// A wall texture the table's cases make and free.
std::uint32_t caseTexture = 0;

// The values drawScene reads; each case resets them to these defaults before changing one.
struct Scene {
    float spriteX = 10.0f;
    Colour tint{255, 255, 255};
    std::string text = "Hello";
};

Scene scene;

// Frames displayed by drawing the scene once.
std::uint64_t drawScene() {
    // Returns 1 if the frame reached the window and 0 if the kept frame was left showing.
    const std::uint64_t before = framesDisplayed();
    beginFrame();
    Sprite sprite;
    sprite.setTexture(testPicture(), true);
    sprite.setPosition(scene.spriteX, 20.0f);
    sprite.setColour(scene.tint);
    drawSprite(sprite);
    drawUpperText(1, 1, scene.text);
    presentFrame();
    return framesDisplayed() - before;
}

// Each case first draws after reloading the picture, which always counts as a change; it then
// applies one change, draws, and draws again, where the repeat must be kept.
TEST_F(KeptFrames, AFrameRepeatsOnlyWhenEveryCallAndEverythingItDrawsWithRepeats) {
    struct Case {
        const char* change;
        void (*apply)();
        std::uint64_t drawn;
    };
    // The picture, texture and view cases change what the calls draw with while the calls stay the
    // same, and each still forces one displayed frame.
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"the sprite one pixel over", [] { scene.spriteX += 1.0f; }, 1},
        {"the sprite's tint", [] { scene.tint = Colour(255, 0, 0); }, 1},
        {"the text", [] { scene.text = "Hellp"; }, 1},
        {"the picture loaded again, the same", [] { testPicture().loadFromImage(greyImage()); }, 1},
        {"the picture smoothed", [] { testPicture().setSmooth(true); }, 1},
        {"the 3D view set up again", [] { initOpenGlView(); }, 1},
        {"a wall texture made", [] { caseTexture = makeWallTexture(nullptr); }, 1},
        {"that wall texture freed", [] { freeWallTexture(caseTexture); }, 1},
        {"the window's picture lost", [] { noteWindowPictureMayBeLost(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        scene = Scene();
        testPicture().loadFromImage(greyImage());
        testPicture().setSmooth(false);
        ASSERT_EQ(drawScene(), 1u) << "the first frame after a change of picture";
        c.apply();
        EXPECT_EQ(drawScene(), c.drawn);
        EXPECT_EQ(drawScene(), 0u) << "the same frame again";
    }
}

// The second drawScene confirms the scene is kept before the partial frame is tried.
TEST_F(KeptFrames, AFrameDrawnOutInPartIsShownWhateverItRepeats) {
    testPicture().loadFromImage(greyImage());
    scene = Scene();
    drawScene();
    ASSERT_EQ(drawScene(), 0u);
    const std::uint64_t before = framesDisplayed();
    beginFrame();
    drawUpperText(1, 1, scene.text);
    // What a pixel test's read or the benchmark's own drawing asks for.
    drawRecordedCallsNow();
    presentFrame();
    EXPECT_EQ(framesDisplayed() - before, 1u);
}

// The maze view's background is recorded as the view begins, once a frame,
// and counts in the comparison like any other call.
float backgroundX = 0.0f;
// Counts the callback's calls, including those for frames that are then kept and not displayed.
int backgroundsDrawn = 0;

void drawTestBackground() {
    ++backgroundsDrawn;
    Sprite sprite;
    sprite.setTexture(testPicture(), true);
    sprite.setPosition(backgroundX, 0.0f);
    drawSprite(sprite);
}

// The background callback handed to beginMazeQuads is drawn between clearing the maze and
// finishing its quads, inside the pause of 2D drawing.
std::uint64_t drawMazeScene() {
    const std::uint64_t before = framesDisplayed();
    beginFrame();
    closeFrame2dDrawing();
    clearMazeFrame();
    beginMazeQuads(MazeFog::unchanged, nullptr, 0, drawTestBackground);
    finishMazeQuads();
    openFrame2dDrawing();
    presentFrame();
    return framesDisplayed() - before;
}

// Three frames run the callback three times; only the first frame and the one with the background
// moved from x 0 to 5 are displayed.
TEST_F(KeptFrames, TheMazeBackgroundIsDrawnOnceAFrameAndCompared) {
    testPicture().loadFromImage(greyImage());
    backgroundX = 0.0f;
    backgroundsDrawn = 0;
    EXPECT_EQ(drawMazeScene(), 1u);
    EXPECT_EQ(drawMazeScene(), 0u);
    backgroundX = 5.0f;
    EXPECT_EQ(drawMazeScene(), 1u);
    EXPECT_EQ(backgroundsDrawn, 3);
}

} // namespace
