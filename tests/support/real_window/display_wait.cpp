// The pixel tests' check that their X server answers. SFML aborts the whole
// binary with a bare message when it cannot reach the server, wherever it
// first needs it, a static constructor included; so this runs ahead of
// every static constructor. A server that is starting or busy
// may turn a client away for a moment: only one that stays unreachable for
// ten seconds ends the run, saying which display it was.
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <errno.h>
#include <thread>

namespace {

// Stays connected for the whole run.
Display* probe = nullptr;

__attribute__((constructor(101))) void waitForDisplay() {
    for (int attempt = 0; attempt < 100 && probe == nullptr; ++attempt) {
        probe = XOpenDisplay(nullptr);
        if (probe == nullptr) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (probe == nullptr) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr,
                     "%s: could not open the X display %s within 10 seconds; run it through "
                     "tools/with-display, which starts an Xvfb when DISPLAY is unset\n",
                     program_invocation_short_name,
                     name != nullptr && *name != '\0' ? name : "(DISPLAY is not set)");
        std::_Exit(1);
    }
}

} // namespace
