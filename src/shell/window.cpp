#include "shell/window.h"

#include <GL/glu.h>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Context.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <algorithm>
#include <iostream>

#include "shell/screen_record.h"
#include "shell/settings.h"
#include "shell/text_console.h"
#include "shell/window_size.h"
#include "world/player_record.h"

sf::RenderWindow gameWindow;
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
std::uint64_t pictureLosses = 0;
// Paces the frames that show the same picture, which never reach the
// window's own limit; restarted at every frame's end.
sf::Clock samePictureClock;
bool lastFrameKept = false;
const sf::Time frameLength = sf::microseconds(1000000 / 60);

void waitForFrameEnd() {
    const sf::Time left = frameLength - samePictureClock.getElapsedTime();
    if (left > sf::Time::Zero) {
        sf::sleep(left);
    }
}
} // namespace

void sleepFor(std::int32_t milliseconds) {
    sf::sleep(sf::milliseconds(milliseconds));
}

void setFrameLimitEnabled(bool enabled) {
    frameLimitEnabled = enabled;
    gameWindow.setFramerateLimit(enabled ? 60 : 0);
}

void setFramePresentedHook(void (*hook)()) {
    framePresentedHook = hook;
}

namespace {

// The smaller of two limits, where 0 means unknown.
std::int32_t smallerKnown(GLint a, GLint b) {
    if (a <= 0) {
        return b > 0 ? b : 0;
    }
    return b > 0 ? std::min(a, b) : a;
}

// The largest size the graphics can draw: a viewport, and a texture (a
// screenshot of the window is one). Read from a context of its own, since the
// window's size depends on it; 0 where the driver tells nothing.
WindowSize readGraphicsLimit() {
    const sf::Context context;
    GLint viewport[2] = {0, 0};
    GLint texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    return {smallerKnown(viewport[0], texture), smallerKnown(viewport[1], texture)};
}

// Holds the configured size to the display and the graphics: a larger window
// fails in X (a side past 65535) or takes gigabytes and seconds a frame.
void limitWindowSize() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const WindowSize display = {static_cast<std::int32_t>(std::min(desktop.width, 65535u)),
                                static_cast<std::int32_t>(std::min(desktop.height, 65535u))};
    const WindowSize limit = windowSizeLimit(display, readGraphicsLimit());
    const WindowSize size = clampWindowSize({windowWidth, windowHeight}, limit);
    if (size.width != windowWidth || size.height != windowHeight) {
        std::cout << "WARNING: A maximum window size of " << limit.width << " x " << limit.height
                  << " pixels is possible on this display.\n\n"
                  << std::flush;
        windowWidth = size.width;
        windowHeight = size.height;
    }
}

} // namespace

void createGameWindow() {
    limitWindowSize();
    const std::string title = "Quorvane Z " + versionText;
    const sf::VideoMode mode(static_cast<unsigned>(windowWidth),
                             static_cast<unsigned>(windowHeight), 32);
    const sf::Uint32 style = fullscreenSetting != 0 ? sf::Style::Fullscreen : sf::Style::Close;
    // The maze is drawn with the depth test, so ask for a real depth buffer.
    const sf::ContextSettings request(24, 0, 0, 2, 0);
    gameWindow.create(mode, sf::String(title), style, request);
    // Full screen takes a mode the display has, whatever size was asked: the
    // layout follows the size the window really has.
    const sf::Vector2u real = gameWindow.getSize();
    if (real.x > 0 && real.y > 0) {
        windowWidth = static_cast<std::int32_t>(std::min(real.x, 65535u));
        windowHeight = static_cast<std::int32_t>(std::min(real.y, 65535u));
    }

    const sf::ContextSettings granted = gameWindow.getSettings();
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

    gameWindow.setFramerateLimit(frameLimitEnabled ? 60 : 0);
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
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, static_cast<double>(viewWidth) / static_cast<double>(viewHeight), 0.1,
                   100.0);
    if (displayMode < DisplayMode::newArtFullView) {
        glViewport(viewLeft, windowHeight - (viewTop + viewHeight), viewWidth, viewHeight);
        glTranslatef(0.0f, 0.0f, -1.0f);
    } else {
        glViewport(0, 0, windowWidth, windowHeight);
        glTranslatef(0.0f, 0.0f, -1.2f);
    }
    glMatrixMode(GL_MODELVIEW);
}

namespace {
// Whether the frame now being drawn has saved the OpenGL state for its 2D
// drawing. A screen may present once more after the screens it opened have
// presented theirs: the state is restored only as often as it was saved.
bool frameStatesSaved = false;
} // namespace

void openFrame2dDrawing() {
    if (!frameStatesSaved) {
        gameWindow.pushGLStates();
        frameStatesSaved = true;
    }
}

void closeFrame2dDrawing() {
    if (frameStatesSaved) {
        gameWindow.popGLStates();
        frameStatesSaved = false;
    }
}

bool frame2dDrawingOpen() {
    return frameStatesSaved;
}

void beginFrame() {
    clearScreenRecord();
    closeFrame2dDrawing();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    openFrame2dDrawing();
}

void presentFrame() {
    if (!frameStatesSaved) {
        // Nothing was begun since the last present: the window keeps the
        // picture it shows instead of swapping in an undrawn buffer.
        keepPresentedFrame();
        return;
    }
    closeFrame2dDrawing();
    if (framePresentedHook != nullptr) {
        framePresentedHook();
    }
    // The window's limit counts from its last display, which a run of kept
    // frames has left far behind: end this frame on time here instead.
    if (frameLimitEnabled && lastFrameKept) {
        waitForFrameEnd();
    }
    gameWindow.display();
    ++displayedFrames;
    lastFrameKept = false;
    samePictureClock.restart();
}

void keepPresentedFrame() {
    if (framePresentedHook != nullptr) {
        framePresentedHook();
    }
    if (frameLimitEnabled) {
        waitForFrameEnd();
    }
    lastFrameKept = true;
    samePictureClock.restart();
}

std::uint64_t framesDisplayed() {
    return displayedFrames;
}

void noteWindowPictureMayBeLost() {
    ++pictureLosses;
}

std::uint64_t windowPictureVersion() {
    return displayedFrames + pictureLosses;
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
    sf::RectangleShape panel(sf::Vector2f(670.0f, 182.0f));
    panel.setPosition(static_cast<float>(textLeft - 16), static_cast<float>(lowerTextTop));
    panel.setFillColor(sf::Color(0, 0, 0, 128));
    panel.setOutlineColor(sf::Color::Yellow);
    panel.setOutlineThickness(1.0f);
    gameWindow.draw(panel);
}
