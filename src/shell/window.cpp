#include "shell/window.h"

#include <algorithm>
#include <iostream>
#include <thread>

#include "platform/frame_clock.h"
#include "platform/frame_recording.h"
#include "platform/picture.h"

#include "platform/window_backend.h"
#include "platform/window_size.h"
#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/text_console.h"
#include "world/player_record.h"

const std::string versionText = "0.75 ";

std::int32_t textLeft = 0;
std::int32_t upperTextTop = 0;
std::int32_t lowerTextTop = 0;
std::int32_t locationUpperTextTop = 0;
std::int32_t locationLowerTextTop = 0;
std::int32_t viewLeft = 0;
std::int32_t viewTop = 0;
std::int32_t viewWidth = 0;
std::int32_t viewHeight = 0;
std::int32_t pictureTop = 0;
std::int32_t bannerLeft = 0;
std::int32_t miniMapLeft = 0;
std::int32_t miniMapTop = 0;
std::int32_t lyricLeft = 0;
std::int32_t lyricTop = 0;
std::int32_t creationArtLeft = 0;
std::int32_t creationArtTop = 0;
std::int32_t loadingTextColumn = 0;
std::int32_t loadingTextRow = 0;

namespace {
bool frameLimitEnabled = true;
void (*framePresentedHook)() = nullptr;
std::uint64_t displayedFrames = 0;
// Paces the frames that show the same picture, which never reach the
// window's own limit; restarted at every frame's end.
FrameClock samePictureClock;
bool lastFrameKept = false;
// Since the last frame was displayed.
bool pictureMayBeLost = true;
const GameDuration frameLength(1000000 / framesPerSecond);

void waitForFrameEnd() {
    const GameDuration left = frameLength - samePictureClock.elapsed();
    if (left > GameDuration::zero()) {
        std::this_thread::sleep_for(left);
    }
}
} // namespace

void sleepFor(std::int32_t milliseconds) {
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

void setFrameLimitEnabled(bool enabled) {
    frameLimitEnabled = enabled;
    setWindowFrameLimit(enabled ? framesPerSecond : 0);
}

void setFramePresentedHook(void (*hook)()) {
    framePresentedHook = hook;
}

namespace {

// Holds the configured size to the display and the graphics: a larger window
// fails in X (a side past 65535) or takes gigabytes and seconds a frame.
void limitWindowSize() {
    const WindowSize limit = windowSizeLimit(desktopSize(), graphicsSizeLimit());
    const WindowSize size = clampWindowSize({windowWidth, windowHeight}, limit);
    if (size.width != windowWidth || size.height != windowHeight) {
        std::cout << "WARNING: A maximum window size of " << limit.width << " x " << limit.height
                  << " pixels is possible on this display.\n\n"
                  << std::flush;
        windowWidth = size.width;
        windowHeight = size.height;
    }
}

void reportNoOpenGl() {
    std::cerr << "Error: OpenGL could not be started on this display" << std::endl;
}

} // namespace

bool connectGameDisplay() {
    switch (connectToDisplay()) {
    case DisplayConnection::connected:
        break;
    case DisplayConnection::noDisplay:
        std::cerr << "Error: no display to open the game window on" << std::endl;
        return false;
    case DisplayConnection::refused:
        std::cerr << "Error: the display " << displayName() << " refused the connection"
                  << std::endl;
        return false;
    }
    if (!displayHasOpenGl()) {
        reportNoOpenGl();
        return false;
    }
    return true;
}

bool openGameWindow() {
    limitWindowSize();
    const std::string title = "Quorvane Z " + versionText;
    openWindow({windowWidth, windowHeight}, title, fullscreenSetting != 0);
    if (!windowGraphicsStarted()) {
        reportNoOpenGl();
        return false;
    }
    // Full screen takes a mode the display has, whatever size was asked: the
    // layout follows the size the window really has.
    const WindowSize real = openWindowSize();
    if (real.width > 0 && real.height > 0) {
        windowWidth = real.width;
        windowHeight = real.height;
    }

    const GraphicsSettings granted = windowGraphicsSettings();
    std::cout << "Welcome to Quorvane Z " << versionText << " ..." << std::endl;
    std::cout << std::endl;
    std::cout << "OpenGL Settings:" << std::endl;
    std::cout << std::endl;
    std::cout << "Depth bits:           " << granted.depthBits << std::endl;
    std::cout << "Stencil bits:         " << granted.stencilBits << std::endl;
    std::cout << "Anti-aliasing level:  " << granted.antialiasingLevel << std::endl;
    std::cout << "OpenGL Version:       " << granted.majorVersion << "." << granted.minorVersion
              << std::endl;
    std::cout << std::endl;
    std::cout << "Window Size:          " << windowWidth << " x " << windowHeight << std::endl;
    std::cout << std::endl;
    std::cout << std::endl;

    setWindowFrameLimit(frameLimitEnabled ? framesPerSecond : 0);
    return true;
}

bool createGameWindow() {
    return connectGameDisplay() && openGameWindow();
}

void computeScreenLayout() {
    const std::int32_t w = windowWidth;
    const std::int32_t h = windowHeight;
    loadingTextColumn = 16;
    loadingTextRow = 11;
    textLeft = bannerLeft = creationArtLeft = lyricLeft = (w - 640) / 2;
    creationArtTop = (h - 384) / 2 - 78;

    std::int32_t layoutTop = 0;
    if (displayMode < DisplayMode::newArtFullView) {
        layoutTop = (h - 434) / 2;
        viewWidth = 288;
        viewHeight = 144;
        viewLeft = (w - 288) / 2;
        viewTop = layoutTop + 110;
        upperTextTop = layoutTop;
        lowerTextTop = layoutTop + 258;
        miniMapLeft = w - 144 - (viewLeft - 144) / 2;
        miniMapTop = layoutTop + 110;
    } else {
        layoutTop = 16;
        viewWidth = w;
        viewHeight = h;
        viewLeft = 0;
        viewTop = 0;
        upperTextTop = 16;
        lowerTextTop = h - 176;
        miniMapLeft = w - 192;
        miniMapTop = (h - 176) / 2;
    }
    pictureTop = layoutTop + 110;
    locationUpperTextTop = layoutTop;
    locationLowerTextTop = layoutTop + 254;
    lyricTop = layoutTop + 92;
}

void initOpenGlView() {
    computeScreenLayout();
    const double aspect = static_cast<double>(viewWidth) / static_cast<double>(viewHeight);
    if (displayMode < DisplayMode::newArtFullView) {
        setUp3dView(viewLeft, windowHeight - (viewTop + viewHeight), viewWidth, viewHeight, aspect,
                    1.0f);
    } else {
        setUp3dView(0, 0, windowWidth, windowHeight, aspect, 1.2f);
    }
}

namespace {
// Whether the frame now being drawn has saved the OpenGL state for its 2D
// drawing. A screen may present once more after the screens it opened have
// presented theirs: the state is restored only as often as it was saved.
bool frameStatesSaved = false;
} // namespace

void openFrame2dDrawing() {
    if (!frameStatesSaved) {
        saveWindowStates();
        frameStatesSaved = true;
    }
}

void closeFrame2dDrawing() {
    if (frameStatesSaved) {
        restoreWindowStates();
        frameStatesSaved = false;
    }
}

bool frame2dDrawingOpen() {
    return frameStatesSaved;
}

void beginFrame() {
    clearScreenRecord();
    closeFrame2dDrawing();
    clearWindowColourAndDepth();
    openFrame2dDrawing();
}

namespace {
// Ends a frame without drawing it: what it recorded is dropped and the
// window still shows the last frame displayed.
void keepPresentedFrame() {
    dropRecordedFrame();
    if (framePresentedHook != nullptr) {
        framePresentedHook();
    }
    if (frameLimitEnabled) {
        waitForFrameEnd();
    }
    lastFrameKept = true;
    samePictureClock.restart();
}
} // namespace

void presentFrame() {
    if (!frameStatesSaved) {
        // Nothing was begun since the last present: the window keeps the
        // picture it shows instead of swapping in an undrawn buffer.
        keepPresentedFrame();
        return;
    }
    closeFrame2dDrawing();
    // A frame that repeats the picture the window still shows is not drawn:
    // a waiting screen costs its polls and nothing more.
    if (recordedFrameRepeatsShown() && !pictureMayBeLost) {
        keepPresentedFrame();
        return;
    }
    drawRecordedFrame();
    if (framePresentedHook != nullptr) {
        framePresentedHook();
    }
    // The window's limit counts from its last display, which a run of kept
    // frames has left far behind: end this frame on time here instead.
    if (frameLimitEnabled && lastFrameKept) {
        waitForFrameEnd();
    }
    displayWindow();
    ++displayedFrames;
    pictureMayBeLost = false;
    lastFrameKept = false;
    samePictureClock.restart();
}

std::uint64_t framesDisplayed() {
    return displayedFrames;
}

void noteWindowPictureMayBeLost() {
    pictureMayBeLost = true;
}

void showLoadingScreen() {
    beginFrame();
    drawUpperText(loadingTextColumn, loadingTextRow, "Loading...");
    presentFrame();
}

void drawFullViewTextPanel() {
    if (displayMode != DisplayMode::newArtFullView || player.screenMode == ScreenMode::location) {
        return;
    }
    drawPanel(static_cast<float>(textLeft - 16), static_cast<float>(lowerTextTop), 670.0f, 182.0f,
              Colour(0, 0, 0, 128), yellowColour, 1.0f);
}
