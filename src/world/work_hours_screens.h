// Work hour by hour: the place kit's pages that pass the game's time.
#pragma once

#include <cstdint>
#include <string>

#include "shell/place_kit.h"

// One frame of the text centred from firstRow per hour, then a second of
// real time (through pauseGame, which tests speed up), then afterEachHour
// when given, then advanceHour. No key is read.
void workHours(FrameStarter beginFrame, std::int32_t firstRow, const std::string& text,
               std::int32_t hours, void (*afterEachHour)() = nullptr);
