// The window, its events and its frames through SFML, with the OpenGL calls
// that set up the 3D view and read the graphics' limits.
#include "platform/window_backend.h"

#include <GL/glu.h>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>
#include <algorithm>
#include <memory>

#include "platform/frame_recording.h"
#include "platform/sfml/display_connection.h"
#include "platform/sfml/sfml_compat.h"
#include "platform/sfml/sfml_keys.h"
#include "platform/sfml/sfml_window.h"

namespace {

// The smaller of two limits, where 0 means unknown.
std::int32_t smallerKnown(GLint a, GLint b) {
    if (a <= 0) {
        return b > 0 ? b : 0;
    }
    return b > 0 ? std::min(a, b) : a;
}

std::int32_t side(unsigned pixels) {
    return static_cast<std::int32_t>(std::min(pixels, 65535u));
}

// The context the limits are read from lives until the window has one of its
// own: the last context's end shuts the software driver down, and starting it
// again costs the title a fifth of its time.
std::unique_ptr<sf::Context>& limitsContext() {
    static auto* context = new std::unique_ptr<sf::Context>;
    return *context;
}

// Where a window of that size stands at the middle of the desktop: SFML 2.5
// centres it vertically by the desktop's width, partly below the screen.
sf::Vector2i centredPosition(sf::Vector2u size) {
    const sf::Vector2u desktop = sfml_compat::modeSize(sf::VideoMode::getDesktopMode());
    const auto middle = [](unsigned whole, unsigned part) {
        return whole > part ? static_cast<int>((whole - part) / 2) : 0;
    };
    return {middle(desktop.x, size.x), middle(desktop.y, size.y)};
}

} // namespace

WindowSize desktopSize() {
    const sf::Vector2u desktop = sfml_compat::modeSize(sf::VideoMode::getDesktopMode());
    return {side(desktop.x), side(desktop.y)};
}

// A viewport and a texture (a screenshot of the window is one), read from a
// context of its own, since the window's size depends on it.
WindowSize graphicsSizeLimit() {
    if (!limitsContext()) {
        limitsContext() = std::make_unique<sf::Context>();
    }
    (void)limitsContext()->setActive(true);
    GLint viewport[2] = {0, 0};
    GLint texture = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    return {smallerKnown(viewport[0], texture), smallerKnown(viewport[1], texture)};
}

void openWindow(WindowSize size, const std::string& title, bool fullscreen) {
    // The maze is drawn with the depth test, so ask for a real depth buffer.
    sf::ContextSettings request;
    request.depthBits = 24;
    request.majorVersion = 2;
    request.minorVersion = 0;
    sfml_compat::createWindow(
        gameWindow(), {static_cast<unsigned>(size.width), static_cast<unsigned>(size.height)},
        title, fullscreen, request);
    if (!fullscreen) {
        gameWindow().setPosition(centredPosition(gameWindow().getSize()));
    }
    limitsContext().reset();
    (void)gameWindow().setActive(true);
    watchWindowExposures(sfml_compat::nativeHandle(gameWindow()));
}

bool windowGraphicsStarted() {
    // A context the display refused shows only in its errors, which the
    // round trips of glGetString and glFinish bring in.
    const bool current = gameWindow().isOpen() && gameWindow().setActive(true);
    const bool answers = current && glGetString(GL_VERSION) != nullptr;
    if (answers) {
        glFinish();
    }
    const bool started = answers && displayErrorsCounted() == 0;
    stopCountingDisplayErrors();
    return started;
}

WindowSize openWindowSize() {
    const sf::Vector2u real = gameWindow().getSize();
    return {side(real.x), side(real.y)};
}

GraphicsSettings windowGraphicsSettings() {
    const sf::ContextSettings granted = gameWindow().getSettings();
    return {static_cast<std::int32_t>(granted.depthBits),
            static_cast<std::int32_t>(granted.stencilBits),
            static_cast<std::int32_t>(sfml_compat::antialiasingLevel(granted)),
            static_cast<std::int32_t>(granted.majorVersion),
            static_cast<std::int32_t>(granted.minorVersion)};
}

void setUp3dView(std::int32_t viewportLeft, std::int32_t viewportBottom, std::int32_t viewportWidth,
                 std::int32_t viewportHeight, double aspect, float eyeDistance) {
    noteDrawingInputsChange();
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, aspect, 0.1, 100.0);
    glViewport(viewportLeft, viewportBottom, viewportWidth, viewportHeight);
    glTranslatef(0.0f, 0.0f, -eyeDistance);
    glMatrixMode(GL_MODELVIEW);
}

void setWindowFrameLimit(std::int32_t framesPerSecond) {
    gameWindow().setFramerateLimit(static_cast<unsigned>(std::max(framesPerSecond, 0)));
}

void displayWindow() {
    gameWindow().display();
}

bool pollWindowEvent(WindowEvent& event) {
    using Kind = sfml_compat::PolledEvent::Kind;
    if (windowExposedSinceAsked()) {
        event = WindowEvent{};
        event.type = WindowEvent::Type::exposed;
        return true;
    }
    sfml_compat::PolledEvent polled;
    while (sfml_compat::pollEvent(gameWindow(), polled)) {
        event = WindowEvent{};
        switch (polled.kind) {
        case Kind::keyPressed:
            event.type = WindowEvent::Type::keyPressed;
            event.key = keyNameOf(polled.key);
            return true;
        case Kind::textEntered:
            event.type = WindowEvent::Type::textEntered;
            event.text = polled.unicode;
            return true;
        case Kind::closed:
            event.type = WindowEvent::Type::closed;
            return true;
        case Kind::focusGained:
            event.type = WindowEvent::Type::gainedFocus;
            return true;
        case Kind::resized:
            event.type = WindowEvent::Type::resized;
            return true;
        case Kind::other:
            break; // nothing the game acts on
        }
    }
    return false;
}
