// How large the game window may be. A pure rule, so that it is tested without
// a display: the window code reads the limits and applies it.
#pragma once

#include <cstdint>

struct WindowSize {
    std::int32_t width;
    std::int32_t height;
};

// The layout needs at least this; qvz.ini's reader raises smaller sizes to it.
constexpr WindowSize minimumWindowSize = {640, 480};
// Used when the graphics limit cannot be read: small enough for any driver's
// memory, large enough for the displays of today.
constexpr std::int32_t fallbackGraphicsLimit = 8192;

// The largest window per side: the display's size and the largest size the
// graphics can draw, whichever is smaller. A side of 0 or less is unknown
// (the display's is then ignored, the graphics' is the fallback). The
// minimum always wins: the layout cannot draw in less.
WindowSize windowSizeLimit(WindowSize display, WindowSize graphics);

// The configured size with each side held to the limit's.
WindowSize clampWindowSize(WindowSize configured, WindowSize limit);
