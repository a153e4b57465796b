// The exploration loop: one pass per frame, the game minute and the key
// table.
#pragma once

#include <cstdint>

#include "platform/frame_clock.h"

// Set while the loop runs; the quit confirmation clears it.
extern bool gameRunning;
// Set by the quit confirmation, so the loop's end knows nobody died.
extern bool quitToMenu;

// Restarted once per pass; frameTime is the length of the previous pass,
// every screen it opened included.
extern FrameClock frameClock;
extern GameDuration frameTime;
// Frame time summed since the last game minute; back to zero at 2.4 s.
extern GameDuration minuteTimer;
constexpr std::int64_t gameMinuteMicroseconds = 2400000;

// The pages of the information screen under the maze, 1 to this: "," and
// "." step through them, F1 to F8 pick one.
constexpr std::int32_t infoPageCount = 8;

// The location code of the cells where the smithy's hammer is heard.
constexpr int smithyHammerCode = 1000;

// Runs passes until the player quits or dies; a dead character goes to the
// death screen first.
void runGameLoop();

// Tests: every pass lasts this long instead of the measured time; zero
// goes back to the clock.
void setFixedFrameTimeForTests(GameDuration duration);
