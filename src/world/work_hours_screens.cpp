/*
 * Passes the game's clock an hour at a time behind a fixed page of centred text: each hour draws
 * one frame, waits, runs the optional per-hour callback and then advances the clock.
 */
#include "world/work_hours_screens.h"

#include "shell/place_kit.h"
#include "shell/text_console.h"
#include "shell/window.h"
#include "world/clock.h"
#include "world/movement.h"

namespace {
// The real wait per game hour, in the milliseconds pauseGame takes.
constexpr std::int32_t realMillisecondsPerHour = 1000;
}

void workHours(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
               std::int32_t hours, void (*afterEachHour)()) {
    for (std::int32_t hour = 0; hour < hours; ++hour) {
        beginFrame();
        drawCentredLinesFrom(firstRow, text);
        presentFrame();
        pauseGame(realMillisecondsPerHour);
        if (afterEachHour != nullptr) {
            afterEachHour();
        }
        advanceHour();
    }
}
