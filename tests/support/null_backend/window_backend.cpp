// A window that opens nothing: it remembers the size it was opened at, and
// its queue is always empty (the tests script their events in
// support/scripted_window_events.cpp).
#include "platform/window_backend.h"

#include "platform/frame_recording.h"

namespace {
WindowSize openedSize{0, 0};
} // namespace

DisplayConnection connectToDisplay() {
    return DisplayConnection::connected;
}

bool displayHasOpenGl() {
    return true;
}

std::string displayName() {
    return ":0";
}

WindowSize desktopSize() {
    return WindowSize{1280, 1024};
}

WindowSize graphicsSizeLimit() {
    return WindowSize{0, 0};
}

void openWindow(WindowSize size, const std::string&, bool) {
    openedSize = size;
}

bool windowGraphicsStarted() {
    return true;
}

WindowSize openWindowSize() {
    return openedSize;
}

GraphicsSettings windowGraphicsSettings() {
    return GraphicsSettings{0, 0, 0, 1, 1};
}

void setUp3dView(std::int32_t, std::int32_t, std::int32_t, std::int32_t, double, float) {
    noteDrawingInputsChange();
}

void setWindowFrameLimit(std::int32_t) {}
void displayWindow() {}

bool pollWindowEvent(WindowEvent&) {
    return false;
}
