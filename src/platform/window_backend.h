// The window as the platform gives it: opening it, its events, clearing and
// showing a frame (its clears and 2D states with the seam's other drawing
// calls in platform/drawing_calls.h). The backend (platform/sfml) defines
// these; the screen tests link a null one that opens nothing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/drawing_calls.h"
#include "platform/window_event.h"
#include "platform/window_size.h"

struct GraphicsSettings {
    std::int32_t depthBits = 0;
    std::int32_t stencilBits = 0;
    std::int32_t antialiasingLevel = 0;
    std::int32_t majorVersion = 0;
    std::int32_t minorVersion = 0;
};

// What the connection to the display came to.
enum class DisplayConnection {
    connected,
    noDisplay, // none named (DISPLAY unset or empty)
    refused    // named, but it turned the connection away
};
// Connects to the display, asked before anything else of the window. The
// connection is held to the program's end: an X server that sees its only
// client leave resets, and turns the next connection away meanwhile.
DisplayConnection connectToDisplay();
// Whether the connected display offers OpenGL (GLX, and a visual the
// window can use); asked before any OpenGL context is made.
bool displayHasOpenGl();
// The display's name as the environment gives it, for the game's message.
std::string displayName();
// The display's size, and the largest size the graphics can draw (0 where
// the driver tells nothing).
WindowSize desktopSize();
WindowSize graphicsSizeLimit();
// Opens the one window, with a 24-bit depth buffer, at the middle of the
// desktop unless it fills the screen.
void openWindow(WindowSize size, const std::string& title, bool fullscreen);
// Whether OpenGL really runs in the open window: a context was made and
// current, and the display reported no error while the window came up.
bool windowGraphicsStarted();
// The size the window really has, 0 by 0 before it opens.
WindowSize openWindowSize();
GraphicsSettings windowGraphicsSettings();
// The fixed 3D state and the maze's projection: a 45-degree perspective of
// the given aspect, the eye moved back by eyeDistance, drawn into the
// viewport (its bottom counted from the window's bottom edge). It is not a
// drawing call of the record: it changes what every later call draws with,
// so a backend first draws out what was recorded (noteDrawingInputsChange).
void setUp3dView(std::int32_t viewportLeft, std::int32_t viewportBottom, std::int32_t viewportWidth,
                 std::int32_t viewportHeight, double aspect, float eyeDistance);
// 0 switches the limit off.
void setWindowFrameLimit(std::int32_t framesPerSecond);
void displayWindow();
// One event from the window's queue; false when it is empty.
bool pollWindowEvent(WindowEvent& event);
