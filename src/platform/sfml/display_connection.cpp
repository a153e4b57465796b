// The X display, asked of Xlib and GLX themselves: SFML aborts the program
// when it cannot reach the display, and crashes on one without OpenGL.
#include "platform/sfml/display_connection.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <cstdlib>

#include "platform/window_backend.h"

namespace {

// Never closed: while the game holds it, the server never sees its last
// client leave, so it never resets under the connections SFML opens later.
Display* heldConnection = nullptr;

std::int32_t errorsCounted = 0;
XErrorHandler previousHandler = nullptr;
bool counting = false;

int countError(Display*, XErrorEvent*) {
    ++errorsCounted;
    return 0;
}

// SFML crashes making its first context on a display without GLX, or with
// no visual a window of the game could use: the game asks first.
bool glxVisualFound(Display* display) {
    int errorBase = 0;
    int eventBase = 0;
    if (!glXQueryExtension(display, &errorBase, &eventBase)) {
        return false;
    }
    int wanted[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_DEPTH_SIZE, 24, None};
    XVisualInfo* visual = glXChooseVisual(display, DefaultScreen(display), wanted);
    if (visual == nullptr) {
        return false;
    }
    XFree(visual);
    return true;
}

} // namespace

bool displayHasOpenGl() {
    return heldConnection != nullptr && glxVisualFound(heldConnection);
}

std::string displayName() {
    const char* name = std::getenv("DISPLAY");
    return name != nullptr ? name : "";
}

DisplayConnection connectToDisplay() {
    if (heldConnection != nullptr) {
        return DisplayConnection::connected;
    }
    if (displayName().empty()) {
        return DisplayConnection::noDisplay;
    }
    heldConnection = XOpenDisplay(nullptr);
    if (heldConnection == nullptr) {
        return DisplayConnection::refused;
    }
    if (!counting) {
        previousHandler = XSetErrorHandler(countError);
        counting = true;
    }
    return DisplayConnection::connected;
}

std::int32_t displayErrorsCounted() {
    if (heldConnection != nullptr) {
        XSync(heldConnection, False);
    }
    return errorsCounted;
}

void stopCountingDisplayErrors() {
    if (counting) {
        XSetErrorHandler(previousHandler);
        counting = false;
    }
}

void watchWindowExposures(unsigned long window) {
    if (heldConnection != nullptr && window != 0) {
        XSelectInput(heldConnection, static_cast<Window>(window), ExposureMask);
        XFlush(heldConnection);
    }
}

bool windowExposedSinceAsked() {
    bool exposed = false;
    // XPending reads what has arrived without waiting for more.
    while (heldConnection != nullptr && XPending(heldConnection) > 0) {
        XEvent event;
        XNextEvent(heldConnection, &event);
        exposed = exposed || event.type == Expose;
    }
    return exposed;
}
