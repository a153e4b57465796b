/*
 * Turns the display's and graphics' sizes into the largest window per side, and holds a configured
 * size to it; width and height each pass through sideLimit on their own.
 */
#include "platform/window_size.h"

#include <algorithm>

namespace {

// Example: display 1920, graphics 0 gives min(8192, 1920) = 1920; display 320, graphics 4096 gives
// max(320, 640) = 640 for a width.
std::int32_t sideLimit(std::int32_t display, std::int32_t graphics, std::int32_t minimum) {
    std::int32_t limit = graphics > 0 ? graphics : fallbackGraphicsLimit;
    if (display > 0) {
        limit = std::min(limit, display);
    }
    return std::max(limit, minimum);
}

} // namespace

WindowSize windowSizeLimit(WindowSize display, WindowSize graphics) {
    return {sideLimit(display.width, graphics.width, minimumWindowSize.width),
            sideLimit(display.height, graphics.height, minimumWindowSize.height)};
}

WindowSize clampWindowSize(WindowSize configured, WindowSize limit) {
    return {std::min(configured.width, limit.width), std::min(configured.height, limit.height)};
}
