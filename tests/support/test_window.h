// The game window for screen tests, opened once: a real one under Xvfb for
// the tests that compare pixels (tests/pixels), the null backend's of
// support/null_backend for those that read only the screen text (tests/screens).
#pragma once

#include <cstdint>

// Opens the window at 1024 x 768 the first time, sets the display style and
// lays out the screen for it, loads the plain font sheet and switches off
// the frame pacing.
void useTestWindow(std::int32_t style = 0);
