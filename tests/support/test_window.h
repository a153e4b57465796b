// A real game window for screen tests (they run under Xvfb), opened once.
#pragma once

#include <cstdint>

// Opens the window at 1024 x 768 the first time, sets the display style and
// lays out the screen for it, loads the plain font sheet and switches off
// the frame pacing.
void useTestWindow(std::int32_t style = 0);
