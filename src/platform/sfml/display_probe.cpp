// The X display, asked of Xlib itself: SFML aborts the program when it cannot
// reach it.
#include "platform/sfml/display_probe.h"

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

} // namespace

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
