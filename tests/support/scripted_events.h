// Scripted window events for tests: each step is what one poll of the
// window's queue delivers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/window_event.h"

// A press of the key the game knows by that name ("A", "7", "ESC", "left"),
// or of a key the game has no name for: "TAB", "F9" or "" (any such key). Any
// other name throws std::invalid_argument.
WindowEvent keyPressEvent(const std::string& name);
WindowEvent closeEvent();
WindowEvent textEvent(std::uint32_t code);

// Replaces the script. Each inner list is delivered by one poll.
void scriptSteps(const std::vector<std::vector<WindowEvent>>& steps);
// One step per key name (as keyPressEvent, or "QUIT" for a close request).
void scriptKeys(const std::vector<std::string>& names);
// True when every scripted step has been delivered.
bool scriptFinished();
// Polls that found the script empty; after too many the source throws, so a
// screen that never ends fails its test instead of hanging.
void setScriptExhaustionLimit(int emptyPolls);
// No script left and the limit back at its start value.
void resetScriptedWindowEvents();
