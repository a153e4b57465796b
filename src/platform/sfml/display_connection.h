// The game's own connection to the X display, and the display's errors while
// the window comes up. Xlib's names stay in display_connection.cpp.
#pragma once

#include <cstdint>

// From connectToDisplay until stopCountingDisplayErrors, an error the
// display reports (a request for an OpenGL context it cannot make, say) is
// counted instead of ending the program with Xlib's report: the game says
// in its own words what failed.
std::int32_t displayErrorsCounted();
// Xlib's own handling again, for the rest of the run.
void stopCountingDisplayErrors();
// Has the display tell the game's own connection whenever the window (its X
// id) must be drawn again: uncovered, or mapped anew. SFML reports no such
// event.
void watchWindowExposures(unsigned long window);
// Whether the display asked for the window's picture since the last call.
bool windowExposedSinceAsked();
