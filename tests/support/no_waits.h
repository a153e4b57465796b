// Clocks and sleeps that take no real time, for the song and pause hooks
// (setLyricTiming, setPauseHookForTests).
#pragma once

#include <cstdint>

double noTimeSpent();
void noSleep(std::int32_t milliseconds);
