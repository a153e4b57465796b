// Whether the X display can be reached, asked of Xlib itself: SFML aborts
// the program when it cannot reach it. Xlib's names stay in this file.
#include <X11/Xlib.h>

#include "platform/window_backend.h"

bool displayAvailable() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}
