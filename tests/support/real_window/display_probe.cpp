// The real test window's check that its X server answers.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/test_window.h"

void ensureDisplayReachable() {
    // A server that is starting or busy may turn a client away for a moment;
    // only one that stays unreachable fails the test. The probe stays
    // connected for the whole run.
    static Display* probe = nullptr;
    if (probe != nullptr) {
        return;
    }
    for (int attempt = 0; attempt < 100 && probe == nullptr; ++attempt) {
        probe = XOpenDisplay(nullptr);
        if (probe == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (probe == nullptr) {
        const char* name = std::getenv("DISPLAY");
        throw std::runtime_error("the test window could not open the X display " +
                                 (name != nullptr && *name != '\0'
                                      ? "\"" + std::string(name) + "\""
                                      : std::string("(DISPLAY is not set)")) +
                                 " within 10 seconds; run the test through tools/with-display");
    }
}
